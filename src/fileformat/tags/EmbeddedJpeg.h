// The JPEG stream that a directory may carry in place of strips: a thumbnail, or a camera's preview. It is taken from
// the copy in the node tree where there is one, else from the file, whose position it moves. The file's thread.
#pragma once

#include "base/Geometry.h"
#include "fileformat/FormatTypes.h"

#include <optional>

namespace Nirax::Document::FileFormat {

class BaseReadWrite;
class PContainerNode;

bool hasEmbeddedJpeg(const PContainerNode& directory);
unsigned embeddedJpegOffset(const PContainerNode& directory);

/// Where the stream is read: the copy goes no further than the length that the directory gives.
enum class JpegSource { CopyFirst, File };

/// Nothing when there is no stream, or its header cannot be read.
std::optional<ISize> embeddedJpegSize(BaseReadWrite& file, const PContainerNode& directory,
                                      JpegSource source = JpegSource::CopyFirst);

/// Decodes at full size and without Alpha, or throws FileFormatError.
void readEmbeddedJpeg(BaseReadWrite& file, const PContainerNode& directory, PixelPlane& plane, quint16 orientation,
                      ProgressData* progress);

} // namespace Nirax::Document::FileFormat
