// Edge-preserving sharpening: what the guided filter (He, Sun and Tang, 2010) smooths away, under the luminance as its
// guide, is the detail, and is added back `amount` times. All return false after a stop request.
#pragma once

#include "effect/Crew.h"
#include "effect/Raster.h"

namespace Nirax::VirnFilter {

/// Sharpens at the scale `sigma`. `source` and `work` have one size and may be the same raster.
bool sharpenRect(const Crew& crew, ConstColorView source, ColorView work, float sigma, float amount);

/// Sharpens in place at a fixed, small scale.
bool sharpenFineDetail(const Crew& crew, ColorView plane, float amount);

} // namespace Nirax::VirnFilter
