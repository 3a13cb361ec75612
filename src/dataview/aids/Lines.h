// The lines of guides and grid, as pairs of points in a pane.
#pragma once

#include "base/Geometry.h"
#include "dataview/aids/Schemes.h"

#include <span>
#include <vector>

namespace Nirax::GPU {
class Decoration;
}

namespace Nirax::DataView {

/// A line across the whole pane, one pixel above or left of `pos`.
void AddGuideLine(std::vector<DPoint>& points, Qt::Orientation orientation, const DPoint& pos, const DSize& paneSize);

/// The lines of a grid along one axis, all in screen pixels.
struct GridAxis {
    Qt::Orientation axis; ///< Along which the lines follow each other.
    DRect image;
    DRect visible;
    double origin; ///< From the image's edge.
    double spacing;
    int subdivisions;
};

/// Lines are thinned out to five pixels apart. A spacing that is not positive and finite gives none, and so do no
/// subdivisions.
void AddGridLines(const GridAxis& grid, std::vector<DPoint>& major, std::vector<DPoint>& minor);

/// Replaces the points and the pen of a decoration's lines.
void ShowLinesIn(GPU::Decoration& decoration, int id, std::span<const DPoint> points, const QColor& color,
                 LineStyle style);

} // namespace Nirax::DataView
