// The directional extremum filter, which draws the lines: the image is smoothed along each of fourteen directions, and
// every sample keeps the largest or the smallest of the answers. A line survives its own direction; nothing else does.
#pragma once

#include "base/Geometry.h"
#include "effect/Crew.h"
#include "effect/Raster.h"

#include <array>

namespace Nirax::VirnFilter {

/// The radii of three box means that together approximate a Gaussian.
std::array<int, 3> boxesForGauss(float sigma);

float diagonalOf(int width, int height);

/// The whole part of the diagonal, and one more: a square that wide holds the raster at any angle.
int spanOfDiagonal(int width, int height);

/// The part of the turned square that motionFilter() takes from its scratch memory for a raster of that size.
ISize squareSize(int width, int height);

/// `source` and `output` are distinct, of one size and at least 2 x 2. False after a stop request.
bool motionFilter(const Crew& crew, RasterMemory& scratch, ConstColorView source, ColorView output, bool minimum,
                  float sigma);

} // namespace Nirax::VirnFilter
