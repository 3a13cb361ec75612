// From local coordinates to viewport pixels: what the shapes of decorations and of clippers share. Plain values.
#pragma once

#include "base/AffineTransform.h"
#include "gpu/DrawPasses.h"

#include <vector>

namespace Nirax::GPU {

/// Mapped, and rounded to a whole pixel.
FPoint ToPixel(const DAffineTransform& transform, DPoint point);
Quad ToPixels(const DAffineTransform& transform, const DRect& rect);
/// The length on screen of the longer unit vector.
double LargestScale(const DAffineTransform& transform);

/// Empty for empty bounds.
DRect ScreenBoundsOf(const DAffineTransform& transform, const DRect& localBounds);
/// The pixels that drawing within the bounds may touch.
IRect TouchedPixels(const DRect& screenBounds);
/// The same on a grid of 8 pixels, which keeps dirty regions simple.
IRect DirtyPixels(const DRect& screenBounds);

/// The half-open rectangle of two inclusive corners.
constexpr DRect InclusiveArea(double x1, double y1, double x2, double y2) {
    return {x1, y1, x2 + 1, y2 + 1};
}

/// A sector of an ellipse. Angles are radians, counter-clockwise on screen.
struct sPie {
    DPoint centre;
    double radius;
    double aspect;
    double startAngle;
    double endAngle;

    bool IsEmpty() const { return !(radius > 0 && startAngle < endAngle); }
    DPoint At(double angle) const;
    /// Of the whole ellipse.
    DRect Bounds() const;
    /// The curve on screen, closed by its chord, in 6 to 250 segments by its size.
    std::vector<FPoint> Tessellate(const DAffineTransform& transform) const;
};

} // namespace Nirax::GPU
