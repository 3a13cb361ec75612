#include "dataview/aids/Lines.h"

#include "base/Rounding.h"
#include "dataview/Axes.h"
#include "gpu/Decoration.h"

namespace Nirax::DataView {

namespace {

constexpr double leastSpacing = 5;

/// The most parts, among the divisors of those wanted, that are far enough apart.
int partsThatFit(double spacing, int wanted) {
    for (int parts = std::min(wanted, ceilTo(spacing / leastSpacing) - 1); parts > 1; --parts) {
        if (wanted % parts == 0)
            return parts;
    }
    return 1;
}

} // namespace

void AddGuideLine(std::vector<DPoint>& points, Qt::Orientation orientation, const DPoint& pos, const DSize& paneSize) {
    const double across = oriented(orientation, pos).y - 1;
    points.push_back(oriented(orientation, DPoint{0, across}));
    points.push_back(oriented(orientation, DPoint{oriented(orientation, paneSize).width, across}));
}

void AddGridLines(const GridAxis& grid, std::vector<DPoint>& major, std::vector<DPoint>& minor) {
    if (!(grid.spacing > 0) || !std::isfinite(grid.spacing) || grid.subdivisions < 1)
        return;
    const DRect image = oriented(grid.axis, grid.image), visible = oriented(grid.axis, grid.visible);
    const int parts = partsThatFit(grid.spacing, grid.subdivisions);
    double spacing = grid.spacing;
    while (spacing < leastSpacing)
        spacing *= 2;

    // Lines are counted from the origin, so the same ones remain however the view is scrolled.
    const double step = spacing / parts;
    const double zero = image.left + grid.origin - 1;
    for (auto line = floorTo<std::int64_t>((visible.left - zero) / step);; ++line) {
        const double x = zero + double(line) * step;
        if (!(x < std::min(visible.right, image.right)))
            return;
        if (x > image.left) {
            std::vector<DPoint>& points = line % parts == 0 ? major : minor;
            points.push_back(oriented(grid.axis, DPoint{x, visible.top}));
            points.push_back(oriented(grid.axis, DPoint{x, visible.bottom}));
        }
    }
}

void ShowLinesIn(GPU::Decoration& decoration, int id, std::span<const DPoint> points, const QColor& color,
                 LineStyle style) {
    decoration.BeginUpdate();
    decoration.UpdateLineColor(id, color);
    decoration.UpdateLineStyle(id, style);
    decoration.UpdateLines(id, points);
    decoration.EndUpdate();
}

} // namespace Nirax::DataView
