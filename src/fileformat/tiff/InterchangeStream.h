// Old-style JPEG images often point to one whole JPEG stream of the picture beside their strips, whose own tables and
// markers tell its colours; the strips alone leave them to guesswork. Such a stream is decoded by the JPEG reader.
#pragma once

#include "fileformat/tiff/PixelDecoder.h"

#include <span>

namespace Nirax::Document::FileFormat {

struct TiffDirectory;

/// Decodes the current directory's whole stream into the sinks, as decodePixels() would. False, with the sinks
/// untouched, where there is no stream of the picture's size and colours.
bool decodeInterchangeStream(const TiffDirectory& image, std::span<const PixelSink> sinks, ProgressData* progress);

} // namespace Nirax::Document::FileFormat
