// Brings the radiances of a picture into 0 to 1, by points that its own histogram chooses. One thread.
#pragma once

#include "fileformat/FormatTypes.h"
#include "fileformat/hdr/Rgbe.h"

#include <optional>
#include <vector>

namespace Nirax::Document::FileFormat {

/// The values that become 0, 0.5 and 1.
struct TonePoints {
    float lo, mid, hi;
};

/// Counts samples by their mantissa and exponent, which between them have only 65536 values.
class RadianceHistogram {
public:
    void add(const Rgbe& pixel) {
        for (const uchar mantissa : pixel.mantissas)
            ++m_counts[pixel.exponent == 0 ? 0 : pixel.exponent << 8 | mantissa];
    }

    /// The lowest and the highest 128th are cut off, but never the mean. Nothing where that leaves a single value.
    std::optional<TonePoints> tonePoints() const;

private:
    std::vector<quint64> m_counts = std::vector<quint64>(1 << 16);
};

/// Maps the colour channels, which hold floats, through a power curve.
void Correction(PixelPlane& plane, const TonePoints& points);

} // namespace Nirax::Document::FileFormat
