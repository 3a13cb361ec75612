// YCbCr as JPEG and TIFF's YCbCr codec hold it: the conversion of base/YCbCr.h on samples centred on 0, as JPEG's level
// shift leaves them, and the way back to a sample.
#pragma once

#include "base/YCbCr.h"

#include <algorithm>

namespace Nirax::Document::FileFormat::Codecs {

/// From samples of 0 to 255 to centred values.
constexpr YCbCr<float> centredYCbCr(float r, float g, float b) {
    YCbCr<float> color = toYCbCr(r, g, b);
    color.y -= 128;
    return color;
}

/// The nearest sample of 0 to `maximum` for a centred value.
constexpr int uncentred(float value, int maximum) {
    return int(std::clamp(value + float(maximum + 2) * 0.5f, 0.0f, float(maximum)));
}

} // namespace Nirax::Document::FileFormat::Codecs
