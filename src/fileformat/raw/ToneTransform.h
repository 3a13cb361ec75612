// Linear camera colours through a 3 x 3 matrix (or two) and the tone curve into 16-bit samples, as a vector loop with
// the instruction set chosen at run time. Every instruction set gives the samples of the plain loop. Any thread.
#pragma once

#include "fileformat/raw/ToneLookup.h"

#include <array>
#include <cstdint>

namespace Nirax::Document::FileFormat {

/// For each of `count` pixels: the inputs limited to 1 (NaN as 1), the matrix applied in double precision, each result
/// rounded to float and looked up on the curve after limiting it to 0..1 (NaN as 0).
void transformToTone(const std::array<const float*, 3>& in, const std::array<std::uint16_t*, 3>& out, int count,
                     const std::array<double, 9>& matrix, const ToneTable& tone);
/// The same through two matrices: the first one's results are rounded to float and limited to 1 (NaN as 1) before the
/// second one takes them.
void transformToTone(const std::array<const float*, 3>& in, const std::array<std::uint16_t*, 3>& out, int count,
                     const std::array<double, 9>& first, const std::array<double, 9>& second, const ToneTable& tone);

} // namespace Nirax::Document::FileFormat
