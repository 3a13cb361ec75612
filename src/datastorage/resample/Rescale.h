// Brings a whole image to another size. The calls spread their work over the cores and return when it is done.
//
// The target has the size wanted and every channel of the source in that channel's type (8-bit, 16-bit or float).
// If not, or if either is empty, the result is false and nothing is written. It is also false after a stop request,
// which leaves the target unfinished. Channels are treated alike and one by one: nothing is premultiplied. Integers are
// rounded and limited to their range; floats are limited to 0..1 only with `clamp`.
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"

namespace Nirax::DataStorage {

/// Cubic convolution, for opening a picture. No filter is ever widened: to half the size or less, a picture is shrunk
/// by boxes or by area instead.
bool rescaleBSpline(const PixelPlane& source, PixelPlane& target, ProgressData* progress = nullptr, bool clamp = false);

/// The same with Lanczos-3, for saving one. A pyramid gives its level 0.
bool rescaleLanczos(const PixelPlane& source, PixelPlane& target, ProgressData* progress = nullptr, bool clamp = false);
bool rescaleLanczos(const DataPyramid& source, PixelPlane& target, ProgressData* progress = nullptr,
                    bool clamp = false);

/// Each target sample becomes the mean of the source area that it covers. The target is not larger than the source.
bool rescaleSumming(const PixelPlane& source, PixelPlane& target, ProgressData* progress = nullptr, bool clamp = false);
bool rescaleSumming(const DataPyramid& source, PixelPlane& target, ProgressData* progress = nullptr,
                    bool clamp = false);
bool rescaleSumming(const DataPyramid& source, DataPyramid& target, ProgressData* progress = nullptr,
                    bool clamp = false);

/// Each target sample becomes the rounded mean of a box of factorX x factorY samples, or of what the source holds of
/// it. Every box holds some.
bool reduceBoxed(const DataChannel& source, DataChannel& target, int factorX, int factorY,
                 ProgressData* progress = nullptr);

/// Interleaved 8-bit pixels of 1 to 4 bytes, in rows without gaps.
template <class Byte>
struct PixelBuffer {
    Byte* pixels;
    ISize size;
};
using SourceBuffer = PixelBuffer<const std::uint8_t>;
using TargetBuffer = PixelBuffer<std::uint8_t>;

/// The same three for buffers. A stop request leaves the target as it was.
bool rescaleBSpline(SourceBuffer source, TargetBuffer target, int pixelSize, ProgressData* progress = nullptr);
bool rescaleSumming(SourceBuffer source, TargetBuffer target, int pixelSize, ProgressData* progress = nullptr);
bool reduceBoxed(SourceBuffer source, TargetBuffer target, int pixelSize, int factorX, int factorY,
                 ProgressData* progress = nullptr);

} // namespace Nirax::DataStorage
