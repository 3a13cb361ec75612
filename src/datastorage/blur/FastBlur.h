// Gaussian blur of a raster in memory, at a cost that does not depend on sigma: the recursive filter of Young and
// van Vliet (1995), or a direct convolution where lines are too short or sigma too small for it. Any thread may call.
#pragma once

#include "base/Progress.h"

#include <vector>

namespace Nirax::DataStorage {

namespace ns_FastBlur {

/// The normalised, sampled Gaussian: an odd number of taps, about 6 sigma + 1, limited by `maxLength`.
void BuildGaussKernel1D(std::vector<float>& kernel, float sigma, int maxLength);

} // namespace ns_FastBlur

/// Blurs along each axis whose sigma is positive. Built for float.
///
/// Strides count samples. `src` and `dst` may be one raster. `work` is null or holds width x height floats; it is used
/// only when both axes are blurred. `clamp` limits the results to 0..1. A stop request leaves `dst` partly written.
template <class T>
void Bluring_fast(int width, int height, const T* src, int srcStride, T* dst, int dstStride, float* work, float sigmaX,
                  float sigmaY, ProgressData* progress, bool clamp);

/// The same with one sigma, for pixels of interleaved integer samples. Built for <uchar, uchar, 1>.
///
/// A channel whose flag in `channelOn` is false is copied; null stands for all channels. Results are always rounded and
/// limited to the range of the type, whatever the last argument.
template <class Source, class Target, int Channels>
void Bluring_fast(int width, int height, const Source* src, int srcStride, Target* dst, int dstStride,
                  const bool* channelOn, float* work, float sigma, ProgressData* progress, bool clamp = true);

} // namespace Nirax::DataStorage
