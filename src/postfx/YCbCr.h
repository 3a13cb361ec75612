// Luma and chroma as JPEG defines them, without the offset of the chroma, for effects that change only a colour's
// brightness. A plain value, on the scale of 0 to 255.
#pragma once

#include "base/Rounding.h"

#include <QRgb>

namespace Nirax {

struct YCbCr {
    static constexpr YCbCr of(QRgb pixel) {
        const auto red = float(qRed(pixel)), green = float(qGreen(pixel)), blue = float(qBlue(pixel));
        return {0.299f * red + 0.587f * green + 0.114f * blue, -0.16874f * red - 0.33126f * green + 0.5f * blue,
                0.5f * red - 0.41869f * green - 0.08131f * blue};
    }

    /// Rounded, and limited to the scale.
    constexpr QRgb toPixel(int alpha) const {
        return qRgba(roundTo<uchar>(y + 1.402f * cr), roundTo<uchar>(y - 0.34414f * cb - 0.71414f * cr),
                     roundTo<uchar>(y + 1.772f * cb), alpha);
    }

    float y;
    float cb;
    float cr;
};

} // namespace Nirax
