#include "datastorage/pyramids/LevelGeometry.h"

#include "base/Rounding.h"
#include "datastorage/tiles/TileGrid.h"

#include <bit>
#include <cmath>

namespace Nirax::DataStorage {

int CalcPyramidLevels(const ISize& size) {
    const int tiles = tilesFor(std::max(size.width, size.height));
    return tiles <= 0 ? 0 : 1 + int(std::bit_width(unsigned(tiles - 1)));
}

std::vector<ISize> levelSizes(const ISize& size, int minimumLevelSize) {
    const ISize given{std::max(size.width, 0), std::max(size.height, 0)};
    const int count = CalcPyramidLevels(given);
    int kept = std::max(count, 1);
    if (minimumLevelSize > tileSide)
        kept = std::max(1, kept - CalcPyramidLevels({minimumLevelSize, minimumLevelSize}) + 1);

    std::vector<ISize> sizes(kept);
    ISize level = count > 0 ? given : ISize{tileSide, tileSide};
    for (ISize& each : sizes) {
        each = level;
        level = {std::max(1, divideRoundingUp(level.width, 2)), std::max(1, divideRoundingUp(level.height, 2))};
    }
    return sizes;
}

IRect coarserRect(const IRect& rect, int steps) {
    const int factor = 1 << steps;
    return {rect.left / factor, rect.top / factor, divideRoundingUp(rect.right, factor),
            divideRoundingUp(rect.bottom, factor)};
}

IRect finerRect(const IRect& rect, int steps) {
    return {rect.left << steps, rect.top << steps, rect.right << steps, rect.bottom << steps};
}

int levelForScale(int levelCount, double& scale) {
    constexpr double tolerance = 1.0e-6f;
    const auto scaleOf = [](int level) { return std::ldexp(1.0, -level); };

    int level = 0;
    while (level < levelCount && scale + tolerance < scaleOf(level))
        ++level;
    if (level > 0 && (level == levelCount || std::abs(scale - scaleOf(level)) > tolerance))
        --level;
    scale /= scaleOf(level);
    return level;
}

int levelForSize(int levelCount, const ISize& finestSize, int side) {
    const int largerSide = std::max(finestSize.width, finestSize.height);
    for (int level = levelCount - 1; level > 0; --level)
        if (divideRoundingUp(largerSide, 1 << level) >= side)
            return level;
    return 0;
}

} // namespace Nirax::DataStorage
