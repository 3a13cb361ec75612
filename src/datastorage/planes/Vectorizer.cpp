#include "datastorage/planes/Vectorizer.h"

#include "base/Rounding.h"

#include <array>
#include <cmath>
#include <span>
#include <tuple>

namespace Nirax::DataStorage::Vectorizer {
namespace {

constexpr sPolyPoint header{sPolyPoint::headerX, sPolyPoint::headerX, sPolyPoint::headerCode};

} // namespace

// The window reaches one pixel beyond the rectangle, so that borders along its edges come from real neighbours.
Maker::Maker(const DataChannel& channel, const IRect& rect, std::uint8_t threshold, std::vector<sSegment>& segments)
    : m_channel(channel), m_rect(rect), m_window(rect.adjusted(1, 1) & channel.rect()), m_threshold(threshold),
      m_segments(segments), m_openSince(m_window.width() + 1, closed) {}

void Maker::Do() {
    for (int top = m_window.top, bottom; top < m_window.bottom; top = bottom) {
        bottom = std::min((tileOf(top) + 1) * tileSide, m_window.bottom);
        for (const TilePiece& piece : TileRange({m_window.left, top, m_window.right, bottom}))
            findTransitions(piece);
        for (int y = top; y < bottom; ++y)
            advance(m_band[withinTile(y)], y);
    }
    Transitions nothing;
    advance(nothing, m_window.bottom);
}

void Maker::findTransitions(const TilePiece& piece) {
    const auto note = [this](Transitions& row, int x, std::uint8_t sample) {
        if ((sample > m_threshold) != (row.size() % 2 == 1))
            row.push_back(x);
    };
    const IRect& area = piece.rect;
    if (std::uint8_t value; m_channel.isTileMonotone(piece, &value)) {
        for (int y = area.top; y < area.bottom; ++y)
            note(m_band[withinTile(y)], area.left, value);
        return;
    }
    const DataChannel::TileReadOnly tile(m_channel, piece);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            note(m_band[withinTile(y)], x, tile.samples<std::uint8_t>()[sampleIndex(x, y)]);
}

// Takes in row y, emits the borders of the row above it, and leaves `row` empty.
void Maker::advance(Transitions& row, int y) {
    if (row.size() % 2 == 1)
        row.push_back(m_window.right);
    for (std::size_t run = 0; run < m_current.size(); run += 2) {
        emitAlongGaps(m_current[run], m_current[run + 1], y - 1, m_above, true);
        emitAlongGaps(m_current[run], m_current[run + 1], y, row, false);
    }
    m_above.swap(m_current);
    m_current.swap(row);
    row.clear();
}

// The stretches of the run [from, to) beside which the neighbouring row is outside.
void Maker::emitAlongGaps(int from, int to, int line, const Transitions& neighbor, bool topSide) {
    std::size_t next = std::ranges::upper_bound(neighbor, from) - neighbor.begin();
    for (; from < to; ++next) {
        const int end = next < neighbor.size() ? std::min(neighbor[next], to) : to;
        if (next % 2 == 0)
            MakeHorizontalSegs(from, end, line, neighbor, topSide);
        from = end;
    }
}

// The piece is already cut to the gaps of the neighbouring row.
void Maker::MakeHorizontalSegs(int from, int to, int y, const std::vector<int>&, bool topSide) {
    turnAt(from, y, topSide ? West : East);
    turnAt(to, y, topSide ? East : West);
    add({std::max(from, m_rect.left), y, std::min(to, m_rect.right), y, topSide ? South : North});
}

// Each end of a horizontal border opens a vertical one, or closes the one that is open there.
void Maker::turnAt(int x, int y, InsideSide side) {
    int& since = m_openSince[x - m_window.left];
    if (since == closed)
        since = y;
    else
        add({x, std::max(std::exchange(since, closed), m_rect.top), x, std::min(y, m_rect.bottom), side});
}

// The segment is cut to the rectangle along its length; the rectangle's own edges count as inside.
void Maker::add(const sSegment& s) {
    if ((s.x0 < s.x1 || s.y0 < s.y1) && s.x0 >= m_rect.left && s.x1 <= m_rect.right && s.y0 >= m_rect.top
        && s.y1 <= m_rect.bottom)
        m_segments.push_back(s);
}

namespace {

// Finds, for a point, the segments that end there and have not been taken yet.
class EndpointIndex {
public:
    explicit EndpointIndex(std::vector<sSegment>& segments) : m_segments(segments) {
        m_ends.reserve(2 * segments.size());
        for (int number = 0; sSegment & segment : segments) {
            segment.code &= ~sSegment::usedMark;
            m_ends.push_back({segment.x0, segment.y0, number});
            m_ends.push_back({segment.x1, segment.y1, number++});
        }
        std::ranges::sort(m_ends, fnPolyPointLess);
    }

    // False when the segment was taken before.
    bool take(int number) {
        int& code = m_segments[number].code;
        return !(code & sSegment::usedMark) && (code |= sSegment::usedMark);
    }

    // -1 when none is left.
    int takeAt(IPoint point) {
        for (auto end = std::ranges::lower_bound(m_ends, sPolyPoint{point.x, point.y, 0}, fnPolyPointLess);
             end != m_ends.end(); ++end) {
            if (end->x != point.x || end->y != point.y)
                break;
            if (take(end->code))
                return end->code;
        }
        return -1;
    }

private:
    std::vector<sSegment>& m_segments;
    std::vector<sPolyPoint> m_ends; // each end of each segment, with the segment's number as its third field
};

// Borders with the inside to the west or north move onto the last inside column or row.
void moveOntoBorderPixels(std::span<sPolyPoint> line) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i].code == West || line[i].code == North) {
            int sPolyPoint::*axis = line[i].code == West ? &sPolyPoint::x : &sPolyPoint::y;
            --(line[i].*axis);
            --(line[i + 1].*axis);
        }
    }
}

// Whether every point lies within about a pixel of the chord from the first to the last.
bool isNearlyStraight(std::span<const sPolyPoint> stretch) {
    const sPolyPoint& p = stretch.front();
    const std::int64_t dx = stretch.back().x - p.x, dy = stretch.back().y - p.y;
    const auto tolerance = roundTo<std::int64_t>(std::sqrt(double(dx * dx + dy * dy)));
    return std::ranges::all_of(stretch, [&](const sPolyPoint& s) {
        const std::int64_t sx = p.x - s.x, sy = p.y - s.y;
        return dx == 0 && dy == 0 ? sx * sx + sy * sy <= 1 : std::abs(dx * sy - sx * dy) <= tolerance;
    });
}

// Appends what is kept of a stretch, without its last point.
void thin(std::vector<sPolyPoint>& out, std::span<const sPolyPoint> stretch) {
    if (stretch.size() <= 2 || isNearlyStraight(stretch)) {
        out.push_back(stretch.front());
        return;
    }
    const std::size_t middle = (stretch.size() - 1) / 2;
    thin(out, stretch.first(middle + 1));
    thin(out, stretch.subspan(middle));
}

} // namespace

void Make(const DataChannel& channel, const IRect& rect, std::uint8_t threshold, std::vector<sSegment>& segments) {
    constexpr std::size_t usualSegments = 1024;
    segments.clear();
    const IRect area = rect & channel.rect();
    if (area.isEmpty() || channel.type() != ChannelType::UInt8)
        return;
    segments.reserve(usualSegments);
    Maker(channel, area, threshold, segments).Do();
}

bool fnPolyPointLess(const sPolyPoint& a, const sPolyPoint& b) {
    return std::tie(a.y, a.x, a.code) < std::tie(b.y, b.x, b.code);
}

int PolylineSegments(std::vector<sSegment>& segments, std::vector<sPolyPoint>& points) {
    points.clear();
    EndpointIndex index(segments);
    int polylines = 0;
    for (int first = 0; first < std::ssize(segments); ++first) {
        if (!index.take(first))
            continue;
        const std::size_t start = points.size();
        points.push_back(header);
        IPoint at{segments[first].x0, segments[first].y0};
        for (int number = first; number >= 0; number = index.takeAt(at)) {
            const sSegment& segment = segments[number];
            points.push_back({at.x, at.y, segment.code & ~sSegment::usedMark});
            at = at == IPoint{segment.x0, segment.y0} ? IPoint{segment.x1, segment.y1} : IPoint{segment.x0, segment.y0};
        }
        points.push_back({at.x, at.y, points.back().code});
        moveOntoBorderPixels(std::span(points).subspan(start + 1));
        points[start].y = int(points.size());
        ++polylines;
    }
    return polylines;
}

int Simplify(std::vector<sPolyPoint>& out, const std::vector<sPolyPoint>& in, int count) {
    out.reserve(in.size());
    int visited = 0;
    for (std::size_t start = 0; start < in.size() && (count < 1 || visited < count); start = in[start].y, ++visited) {
        const auto line = std::span(in).subspan(start + 1, in[start].y - start - 1);
        if (line.size() < 2)
            continue;
        const std::size_t outStart = out.size();
        out.push_back(header);
        thin(out, line);
        out.push_back(line.back());
        out[outStart].y = int(out.size());
    }
    return visited;
}

} // namespace Nirax::DataStorage::Vectorizer
