// The one walk over the strips or tiles of a TIFF directory, which fills the picture and its preview alike. It runs on
// the caller's thread and holds one row or one tile at a time.
#pragma once

#include "fileformat/FormatTypes.h"

#include <span>

namespace Nirax::Document::FileFormat {

class TiffFileStruct;
struct SampleLayout;
struct TiffDirectory;

/// A plane that receives the pixels whose coordinates are both multiples of the step.
struct PixelSink {
    PixelPlane* plane;
    unsigned step;
};

/// How the current directory's samples are stored. Throws FileFormatError for a colour space or a sample width that
/// is not read.
const SampleLayout& layoutToDecode(const TiffDirectory& image);

/// Decodes the current directory, as stored in `layout`, into new planes of the colour space with Alpha, and with
/// straight colours. The first sink's step divides the others'. True when float samples outside their range were
/// clipped. Throws FileFormatError: for a directory that cannot be right, before anything is allocated.
bool decodePixels(TiffFileStruct& file, ColorSpace space, const SampleLayout& layout, std::span<const PixelSink> sinks,
                  ProgressData* progress);

} // namespace Nirax::Document::FileFormat
