#include "gpu/shapes/ScreenGeometry.h"

#include "base/GeometryRounding.h"

#include <cmath>

namespace Nirax::GPU {

FPoint ToPixel(const DAffineTransform& transform, DPoint point) {
    return rounded(transform.map(point)).as<float>();
}

Quad ToPixels(const DAffineTransform& transform, const DRect& rect) {
    return {ToPixel(transform, rect.topLeft()), ToPixel(transform, {rect.right, rect.top}),
            ToPixel(transform, rect.bottomRight()), ToPixel(transform, {rect.left, rect.bottom})};
}

double LargestScale(const DAffineTransform& transform) {
    return std::max(std::hypot(transform.m11, transform.m12), std::hypot(transform.m21, transform.m22));
}

DRect ScreenBoundsOf(const DAffineTransform& transform, const DRect& localBounds) {
    return localBounds.isEmpty() ? DRect() : transform.mapBounds(localBounds);
}

IRect TouchedPixels(const DRect& screenBounds) {
    constexpr double far = 1 << 28; // Beyond any screen, and leaves room for integer arithmetic.
    const DRect near = screenBounds & DRect(-far, -far, far, far);
    return near.isEmpty() ? IRect() : enclosing(near).adjusted(1, 1);
}

IRect DirtyPixels(const DRect& screenBounds) {
    return TouchedPixels(screenBounds).aligned(8);
}

DPoint sPie::At(double angle) const {
    return {centre.x + radius * std::cos(angle), centre.y - radius * aspect * std::sin(angle)};
}

DRect sPie::Bounds() const {
    return radius > 0 ? DRect(centre, {}).adjusted(radius, std::max(radius * std::abs(aspect), 1e-5)) : DRect();
}

std::vector<FPoint> sPie::Tessellate(const DAffineTransform& transform) const {
    if (IsEmpty())
        return {};
    constexpr int fewestSegments = 6;
    constexpr int mostSegments = 250;
    constexpr double radiusForMost = 600;
    const double screenRadius = std::hypot(transform.m11, transform.m12) * radius;
    const int segments = std::clamp(roundTo(float(mostSegments * std::sqrt(screenRadius / radiusForMost))),
                                    fewestSegments, mostSegments);

    std::vector<FPoint> rim;
    rim.reserve(segments + 2);
    const double step = (endAngle - startAngle) / segments;
    for (int k = 0; k <= segments; ++k)
        rim.push_back(transform.map(At(startAngle + k * step)).as<float>());
    if (rounded(rim.back()) != rounded(rim.front()))
        rim.push_back(rim.front());
    return rim;
}

} // namespace Nirax::GPU
