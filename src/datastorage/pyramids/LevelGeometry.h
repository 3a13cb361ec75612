// The arithmetic that all pyramids share: level i holds the image at the scale 1/2^i, its sides rounded up.
#pragma once

#include "base/Geometry.h"

#include <vector>

namespace Nirax::DataStorage {

inline constexpr int noMinimumLevelSize = -1;

/// The number of levels down to the first that fits into one tile; 0 for 0 x 0.
int CalcPyramidLevels(const ISize& size);

/// The sizes of the levels, finest first, each side halved and rounded up but at least 1. A size that reaches into no
/// tile, as 0 x 0, counts as one tile; one with a single side of 0 keeps it on the finest level. A minimum larger than
/// a tile drops the coarsest levels, so that the last is about that large.
std::vector<ISize> levelSizes(const ISize& size, int minimumLevelSize = noMinimumLevelSize);

/// A rectangle without negative coordinates on the level `steps` coarser, rounded outward, or `steps` finer.
IRect coarserRect(const IRect& rect, int steps = 1);
IRect finerRect(const IRect& rect, int steps = 1);

/// The coarsest level that is at least as fine as `scale`, which becomes the scale still to be applied to that level.
int levelForScale(int levelCount, double& scale);

/// The coarsest level whose larger side is at least `side`, or else 0.
int levelForSize(int levelCount, const ISize& finestSize, int side);

} // namespace Nirax::DataStorage
