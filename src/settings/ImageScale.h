// A view's zoom factor, and the ladder of steps along which buttons, keys and the zoom slider move it. A plain value.
#pragma once

#include "base/Geometry.h"

namespace Nirax {

class ImageScale {
public:
    /// At 1.0 an image pixel covers one screen pixel.
    constexpr ImageScale(double scale = 1.0) : m_scale(scale) {}
    constexpr operator double() const { return m_scale; }
    constexpr double value() const { return m_scale; }

    static ImageScale MaxZoomOut();
    static ImageScale MaxZoomIn();

    /// The scale at which the content just fits into the area, on the ladder or not; 1.0 for empty content.
    static ImageScale Fit(const IRect& area, const IRect& content);

    [[nodiscard]] ImageScale ZoomIn() const;
    [[nodiscard]] ImageScale ZoomOut() const;

    /// The slider runs from 0 to 1 with the scale 1.0 in its middle; the steps of each half share that half equally.
    double AsPos() const;
    void SetByPos(double position);

private:
    double m_scale;
};

} // namespace Nirax
