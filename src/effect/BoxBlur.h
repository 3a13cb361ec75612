// One box mean of a float raster, written only inside a target rectangle: the plain form of the window means that the
// guided filter and the directional filter take in their own fused loops. It keeps no state; calls on the same rasters
// may run at once where their rectangles are disjoint bands along the pass.
#pragma once

#include "base/Geometry.h"

#include <span>

namespace Nirax::VirnFilter {

/// For every sample of `rect`, writes into `dst` the mean of those samples of `src` in its window of (2 rx + 1) x
/// (2 ry + 1) that lie inside the raster of `size`. `src` and `dst` are two rasters of that size in rows of its width,
/// and `rect` lies inside it; samples of `dst` outside `rect` keep their values. A horizontal pass (ry = 0) reads only
/// the rows of `rect`, a vertical one (rx = 0) only its columns.
void boxBlurPass(ISize radius, ISize size, std::span<const float> src, std::span<float> dst, IRect rect);

} // namespace Nirax::VirnFilter
