#include "datastorage/resample/AffineFrame.h"

#include "base/Parallel.h"

namespace Nirax::DataStorage {
namespace {

// Both leave room to add margins and take widths without overflow.
constexpr double farthestCoordinate = 1 << 29;
constexpr int largestBoxSide = 1 << 26;

} // namespace

IRect transformBounds(const IRect& rect, const DAffineTransform& map) {
    // A corner counts as a speck of this size, so that one which rounding left just short of an edge reaches it.
    constexpr double thickness = 0.00001;

    const DRect r = rect.as<double>();
    const DPoint a = map.map(r.topLeft()), b = map.map(r.bottomRight());
    const DPoint c = map.map({r.right, r.top}), d = map.map({r.left, r.bottom});
    if (!std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y + d.x + d.y))
        return {};

    const auto whole = [](double value) {
        return truncateTo(std::clamp(value, -farthestCoordinate, farthestCoordinate));
    };
    const auto end = [&](double first, double opposite, double third, double fourth) {
        const double diagonal = first == opposite ? first + thickness : std::max(first, opposite);
        return whole(std::max({diagonal, third + thickness, fourth + thickness})) + 1;
    };
    return {whole(std::min({a.x, b.x, c.x, d.x})), whole(std::min({a.y, b.y, c.y, d.y})), end(a.x, b.x, c.x, d.x),
            end(a.y, b.y, c.y, d.y)};
}

namespace Private {

ISize AffineFrame::reductionBox(const DAffineTransform& map) {
    const auto side = [&](DPoint unit) {
        const DPoint step = map.map(unit) - map.map({});
        return std::clamp(truncateTo(std::sqrt(step.x * step.x + step.y * step.y)), 2, largestBoxSide) - 1;
    };
    return {side({1, 0}), side({0, 1})};
}

/// The boxes of all tiles lie on one grid, anchored at the source's origin, so that tiles join without seams.
IRect AffineFrame::withMargin(const IRect& bounds) const {
    const auto down = [](int edge, int side) { return edge - std::max(0, edge % side); };
    const auto up = [](int edge, int side) { return edge % side > 0 ? edge + side - edge % side : edge; };
    const IRect grown = bounds.adjusted(m_reach * m_box.width, m_reach * m_box.height);
    return {down(grown.left, m_box.width), down(grown.top, m_box.height), up(grown.right, m_box.width),
            up(grown.bottom, m_box.height)};
}

bool AffineFrame::forEachTile(const IRect& rect, ProgressData* progress,
                              const std::function<bool(const AffineTile&, int)>& work) const {
    // Progress is counted in pixels, or in groups of them where their number is no int.
    const std::int64_t pixelsPerStep = rect.area() / std::numeric_limits<int>::max() + 1;
    setEstimate(progress, int(rect.area() / pixelsPerStep));

    const IRect source(m_source);
    const TileRange tiles(rect);
    std::atomic<bool> stopped = false;
    // Whether the tile's pixels were computed; a stop is seen only after such a tile, which is then not counted.
    const auto visit = [&](int number, int worker) {
        const TilePiece piece = tiles[number];
        const IRect bounds = transformBounds(piece.rect, m_map);
        const IRect area = withMargin(bounds);
        const bool computed = bounds.intersects(source) && work({piece, area & source, source.contains(area)}, worker);
        if (computed && stopRequested(progress))
            stopped = true;
        else
            countStep(progress, int(piece.rect.area() / pixelsPerStep));
        return computed;
    };

    // The tiles up to the first that is computed run alone, so that a stop asked beforehand lets that one through
    // and no other.
    int first = 0;
    while (first < tiles.count())
        if (visit(first++, 0))
            break;
    if (stopped)
        return false;
    parallelForWorkers(tiles.count() - first, [&](int number, int worker) {
        if (!stopped)
            visit(first + number, worker);
    });
    return !stopped;
}

} // namespace Private
} // namespace Nirax::DataStorage
