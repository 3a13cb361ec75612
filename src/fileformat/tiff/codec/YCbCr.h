// The conversion between RGB and YCbCr that JFIF and TIFF share. Values are centred on 0, but for incoming RGB.
#pragma once

#include "fileformat/tiff/TiffDirectory.h"

#include <algorithm>

namespace Nirax::Document::FileFormat::Codecs {

struct YCbCr {
    float y;
    float cb;
    float cr;
};

constexpr RGBstruct<float> YCbCr_RGB(YCbCr c) {
    return {c.y + 1.402f * c.cr, c.y - 0.34414f * c.cb - 0.71414f * c.cr, c.y + 1.772f * c.cb};
}

/// From samples of 0 to 255.
constexpr YCbCr RGB_YCbCr(float r, float g, float b) {
    return {0.299f * r + 0.587f * g + 0.114f * b - 128, -0.16874f * r - 0.33126f * g + 0.5f * b,
            0.5f * r - 0.41869f * g - 0.08131f * b};
}

/// The nearest sample of 0 to `maximum` for a centred value.
constexpr int uncentred(float value, int maximum) {
    return int(std::clamp(value + float(maximum + 2) * 0.5f, 0.0f, float(maximum)));
}

} // namespace Nirax::Document::FileFormat::Codecs
