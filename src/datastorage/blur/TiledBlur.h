// Gaussian blur of channels and planes by three extended boxes in each direction, at a cost that does not depend on
// sigma. The calls spread their work over the cores and return when it is done.
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"

namespace Nirax::DataStorage {

/// Writes the blurred source into `rect` of the target, which may be the source. Only `bounds` is read: beyond it, its
/// edges repeat. Without a positive sigma the rectangle is copied. Integers are rounded and limited to their range;
/// floats are limited to 0..1 with `clamp`. Uniform tiles far enough from any other stay uniform.
///
/// False, and nothing is written, unless both hold the same sample type: 8-bit, 16-bit or float. Also false after a
/// stop request, which leaves the target written in the bands of 64 rows finished from the top of the processed area
/// down, and as it was below them.
bool Bluring_CLT(const DataChannel* source, DataChannel* target, PointT<float> sigma, const IRect& rect,
                 const IRect& bounds, ProgressData* progress = nullptr, bool clamp = true);

/// The same for channels that both planes hold.
bool Bluring_CLT(const PixelPlane* source, PixelPlane* target, PointT<float> sigma, const IRect& rect,
                 const ChannelSet& channels, const IRect& bounds, ProgressData* progress = nullptr, bool clamp = true);

/// How far beyond its rectangle a blur of this sigma reads, in samples; 0 without a positive sigma.
int BlurReach(float sigma);

} // namespace Nirax::DataStorage
