// The arithmetic and the painting of a ruler's scale.
#pragma once

#include "base/Geometry.h"
#include "dataview/aids/Schemes.h"

class QPainter;

namespace Nirax::GPU {
class FastViewport;
}

namespace Nirax::DataView {

/// Screen pixels per unit. `extent` is the image's length on screen.
double GetZoom(double zoom, eRulerUnits unit, double dpi, double extent);

struct RulerSteps {
    std::int64_t step = 1; ///< Units from one numbered tick to the next.
    int mediumParts = 1;   ///< Of a step.
    int minorParts = 1;    ///< Of a medium part.

    bool operator==(const RulerSteps&) const = default;
};

/// The largest round step that stays within 70 pixels.
RulerSteps GetSteps(eRulerUnits unit, double pixelsPerUnit);

struct RulerScale {
    Qt::Orientation axis;
    int thickness;
    eRulerUnits unit;
    double origin; ///< In image pixels.
    double dpi;
};

/// Draws the ticks and numbers of one pane, which begins `offset` pixels along the ruler.
void PaintRulerScale(QPainter& painter, const RulerScale& scale, const GPU::FastViewport& pane, int offset);

} // namespace Nirax::DataView
