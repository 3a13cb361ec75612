// Turns a mask into outlines, as the viewport draws them around a selection: Make traces the borders,
// PolylineSegments chains them and Simplify thins the result. Plain functions, for any thread.
#pragma once

#include "datastorage/tiles/DataChannel.h"

#include <array>
#include <limits>
#include <vector>

namespace Nirax::DataStorage::Vectorizer {

/// On which side of a segment the inside lies.
enum InsideSide : int { East, West, South, North };

/// A vertical or horizontal border in pixel-edge coordinates: the line x = k runs between columns k - 1 and k.
struct sSegment {
    int x0, y0, x1, y1;
    int code; // an InsideSide, with `usedMark` once PolylineSegments has taken the segment

    /// Bit 30 of the code.
    static constexpr int usedMark = 0x40000000;

    bool operator==(const sSegment&) const = default;
};

/// A polyline list holds, for each polyline, a header whose y is the index of the next header, and then its points.
struct sPolyPoint {
    static constexpr int headerX = -777;
    static constexpr int headerCode = std::numeric_limits<int>::min();

    int x, y;
    int code; // of the segment that starts here

    bool isHeader() const { return code == headerCode; }
    bool operator==(const sPolyPoint&) const = default;
};

/// The order of the endpoint index: by y, then x, then the third field.
bool fnPolyPointLess(const sPolyPoint& a, const sPolyPoint& b);

/// The tracer of one call of Make: it reads the rectangle grown by a pixel, band of tiles by band, and emits a row's
/// borders once the row below it is known. `rect` lies inside the channel.
class Maker {
public:
    Maker(const DataChannel& channel, const IRect& rect, std::uint8_t threshold, std::vector<sSegment>& segments);

    void Do();
    /// The piece [a, b) of a border on line y, cut to the gaps of the neighbouring row: each end opens a vertical
    /// border or closes the one open there, then the piece itself is emitted; all cut to the rectangle.
    void MakeHorizontalSegs(int a, int b, int y, const std::vector<int>& gaps, bool topSide);

private:
    // The columns at which a row changes between outside and inside, starting outside.
    using Transitions = std::vector<int>;
    static constexpr int closed = -1;

    void findTransitions(const TilePiece& piece);
    void advance(Transitions& row, int y);
    void emitAlongGaps(int from, int to, int line, const Transitions& neighbor, bool topSide);
    void turnAt(int x, int y, InsideSide side);
    void add(const sSegment& s);

    const DataChannel& m_channel;
    const IRect m_rect;
    const IRect m_window;
    const std::uint8_t m_threshold;
    std::vector<sSegment>& m_segments;
    std::array<Transitions, tileSide> m_band;
    Transitions m_above, m_current;
    std::vector<int> m_openSince; // for each pixel-edge column, where its open vertical border began
};

/// Replaces `segments` by the borders, inside `rect`, of the samples above the threshold. Only 8-bit channels have any.
void Make(const DataChannel& channel, const IRect& rect, std::uint8_t threshold, std::vector<sSegment>& segments);

/// Replaces `points` by a polyline list whose vertices lie on the inside's border pixels; returns the polyline count.
/// Each segment's used mark is cleared first and set as the segment is taken, so afterwards all of them carry it.
int PolylineSegments(std::vector<sSegment>& segments, std::vector<sPolyPoint>& points);

/// Appends the first `count` polylines (all, if it is below 1) without the vertices on nearly straight stretches;
/// returns how many it went through.
int Simplify(std::vector<sPolyPoint>& out, const std::vector<sPolyPoint>& in, int count);

} // namespace Nirax::DataStorage::Vectorizer
