// The geometric steps that stand a freshly read picture upright. They swap a new plane in, on the caller's thread.
#pragma once

#include "fileformat/FormatTypes.h"

namespace Nirax::Document::FileFormat {

/// The Exif orientation codes, named by what has to be done to the stored picture.
namespace Orientation {
enum : unsigned short {
    AsStored = 1,
    MirrorLeftRight,
    Turn180,
    MirrorTopBottom,
    Transpose,
    TurnClockwise,
    Transverse,
    TurnCounterClockwise,
};
}

/// Whether Rotate() exchanges width and height.
constexpr bool swapsSides(unsigned orientation) {
    return orientation >= Orientation::Transpose && orientation <= Orientation::TurnCounterClockwise;
}

/// Turns and mirrors all channels as the code says. Any other code changes nothing.
void Rotate(PixelPlane& plane, unsigned short orientation);

/// Stretches a picture whose pixels are not square. Only colours and Alpha are carried over: other channels become
/// zero. The factors come from files, so a size that is no size throws "Damaged file!".
void AdjustToScale(PixelPlane& plane, float scaleH, float scaleV);

} // namespace Nirax::Document::FileFormat
