// The way from a file's pixels to those that the effect works on, and back. The window and the batch share it.
// Any thread. Both directions return false after a stop request or for samples that cannot be converted, leave a
// whole picture in the plane then, and can throw std::bad_alloc.
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"

namespace Nirax {

/// Whether a picture of that size holds more than `megaPixelLimit` x 2^20 pixels.
bool exceedsLimit(const ISize& size, double megaPixelLimit);

/// The size of the same shape that holds about `megaPixelLimit` x 2^20 pixels; a size within the limit stays.
ISize workingSize(const ISize& size, double megaPixelLimit);

/// How a plane that is already 8-bit RGB, untagged or in the registry's own sRGB, enters the effect.
enum class StandardRgb {
    Convert, ///< made 8-bit sRGB with Alpha like any other
    Keep,    ///< left as it is, with its channels and profile
};

/// Makes any loaded plane 8-bit sRGB with Alpha, of its workingSize(). A missing Alpha becomes opaque.
bool toWorkingImage(DataStorage::PixelPlane& plane, double megaPixelLimit, DataStorage::ProgressData* progress,
                    StandardRgb standard = StandardRgb::Convert);

/// Whether a needless Alpha goes before a result is written.
enum class OpaqueAlpha { Drop, Keep };

/// Brings a result to the size of the file to be written, without a needless Alpha unless it is kept.
bool toFileImage(DataStorage::PixelPlane& plane, const ISize& size, DataStorage::ProgressData* progress,
                 OpaqueAlpha alpha = OpaqueAlpha::Drop);

/// A plane of the size, channels and profile that toFileImage() would give, but blank: enough to choose save options.
DataStorage::PixelPlane fileImageOutline(DataStorage::PixelPlane plane, const ISize& size);

} // namespace Nirax
