// The luma and chroma of a pixel (base/YCbCr.h), for effects that change only a colour's brightness. Plain values, on
// the scale of 0 to 255.
#pragma once

#include "base/Rounding.h"
#include "base/YCbCr.h"

#include <QRgb>

namespace Nirax {

constexpr YCbCr<float> ycbcrOf(QRgb pixel) {
    return toYCbCr(float(qRed(pixel)), float(qGreen(pixel)), float(qBlue(pixel)));
}

/// Rounded, and limited to the scale.
constexpr QRgb pixelOf(YCbCr<float> color, int alpha) {
    const auto [red, green, blue] = toRgb(color);
    return qRgba(roundTo<uchar>(red), roundTo<uchar>(green), roundTo<uchar>(blue), alpha);
}

} // namespace Nirax
