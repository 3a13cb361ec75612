// The form of a brush's tip, as its user sets it. A plain value.
#pragma once

namespace Nirax {

struct BrushShape {
    int brushSize = 100;   ///< The diameter, in image pixels.
    int innerSize = 50;    ///< The hardness: the diameter of the opaque core, in percent of the size.
    bool isEllipse = true; ///< Otherwise a rectangle.
    float aspectY = 1;     ///< Height over width.
    int rotate = 0;        ///< In degrees.

    constexpr float innerRadius() const { return float(brushSize * innerSize) / 200; }
    constexpr float outerRadius() const { return float(brushSize) / 2; }

    /// The distance between the dabs of a stroke. A hard edge needs them closer, or it would look scalloped.
    constexpr float spacing() const { return float(brushSize) * (float(innerSize) * -0.01f * 0.1f + 0.2f) * aspectY; }
};

} // namespace Nirax
