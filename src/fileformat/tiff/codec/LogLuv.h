// Turns the logarithmic pixels of the SGI Log encodings into display values: the square root of the linear value, with
// 1 at 65535. Any thread.
#pragma once

#include "fileformat/tiff/TiffDirectory.h"

namespace Nirax::Document::FileFormat::Codecs {

/// A sign and 15 bits of luminance.
quint16 DecodePixel16(quint16 pixel);

/// 10 bits of luminance and the number of a cell of chromaticity, in the encoding's published grid of cells.
RGBstruct<quint16> DecodePixel24(quint32 pixel);

/// The 16 bits of luminance, then 8 bits each of u' and v'.
RGBstruct<quint16> DecodePixel32(quint32 pixel);

} // namespace Nirax::Document::FileFormat::Codecs
