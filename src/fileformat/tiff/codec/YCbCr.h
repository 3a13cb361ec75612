// YCbCr as JPEG and TIFF's YCbCr codec hold it: the conversion of base/YCbCr.h on samples centred on 0, as JPEG's level
// shift leaves them, and the way back to a sample.
#pragma once

#include "base/YCbCr.h"

#include <algorithm>
#include <span>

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

/// Brings centred values from the codes of ReferenceBlackWhite (black and white of Y, then no and full chroma of Cb
/// and of Cr) to the full range of samples of 0 to `maximum`. Codes that span nothing leave their value alone.
inline YCbCr<float> fromReferenceRange(const YCbCr<float>& color, std::span<const double, 6> codes, int maximum) {
    const float centre = float(maximum + 1) / 2;
    const auto expand = [&](float value, double from, double to, float span) {
        return to > from ? (value + centre - float(from)) * span / float(to - from) : value;
    };
    return {expand(color.y, codes[0], codes[1], float(maximum)) - (codes[1] > codes[0] ? centre : 0),
            expand(color.cb, codes[2], codes[3], float(maximum) - centre),
            expand(color.cr, codes[4], codes[5], float(maximum) - centre)};
}

} // namespace Nirax::Document::FileFormat::Codecs
