// Edge-preserving sharpening: what the guided filter (He, Sun and Tang, 2010) smooths away, under the luminance as its
// guide, is the detail, and is added back `amount` times. All return false after a stop request.
#pragma once

#include "effect/Crew.h"
#include "effect/Raster.h"

namespace Nirax::VirnFilter {

/// Room for the fits of the windows, a and b of p = a.guide + b: two rasters of the size of the one sharpened, apart
/// from it and from its source. What they held is lost. A caller lends rasters that the next step writes anyway, so
/// that the sharpening takes memory of its own only for the luminance and the smoothed picture.
struct Fits {
    ColorView slopes;
    ColorView offsets;
};

/// Sharpens at the scale `sigma`. `source` and `work` have one size and may be the same raster.
bool sharpenRect(const Crew& crew, ConstColorView source, ColorView work, const Fits& fits, float sigma, float amount);

/// Sharpens in place at a fixed, small scale.
bool sharpenFineDetail(const Crew& crew, ColorView plane, const Fits& fits, float amount);

} // namespace Nirax::VirnFilter
