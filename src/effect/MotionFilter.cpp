#include "effect/MotionFilter.h"

#include "base/Rounding.h"
#include "effect/MotionKernels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Nirax::VirnFilter {
namespace {

/// [0, count) without the ends where `holds` is false.
template <class Predicate>
BlockRange trimmed(int count, const Predicate& holds) {
    BlockRange range{0, count};
    while (range.first < range.end && !holds(range.first))
        ++range.first;
    while (range.first < range.end && !holds(range.end - 1))
        --range.end;
    return range;
}

/// Rows of blocks of the turned square that are in memory at a time, besides one more: at least the whole square of a
/// preview, and more where the raster's own colours have room for them, since the stage's scratch memory holds those
/// anyway. Each part costs the columns a trip through memory for the state of their means, and the rows a run-up.
constexpr int fewestPartBlocks = 100;
constexpr int mostPartBlocks = 150;

int bundlesOf(int width, int height) {
    return divideRoundingUp(spanOfDiagonal(width, height) + 1, blockSide);
}

/// The most rows of blocks that a part holds, for a raster of that size.
int partBlocksLimit(int width, int height) {
    const std::size_t rowBytes = std::size_t(bundlesOf(width, height) | 1) * blockSide * blockSide * sizeof(Color);
    const std::size_t room = std::size_t(width) * std::size_t(height) * sizeof(Color);
    return int(std::clamp<std::size_t>(room / rowBytes, fewestPartBlocks + 1, mostPartBlocks + 1)) - 1;
}

/// The rows of blocks of the square that the way back reads: those of its rows that touch the image. The others are
/// never computed, and need no room.
BlockRange coveredRows(const Sweep& rows, int bundles) {
    const auto touches = [&](int bundle) {
        const BlockRange blocks = coveredBlocks(rows, bundle, bundles);
        return blocks.first < blocks.end;
    };
    return trimmed(bundles, touches);
}

/// Parts of one size, none larger than the limit: each costs a few waits for the slowest thread.
int partBlocksOf(const BlockRange& rows, int limit) {
    const int count = std::max(1, rows.end - rows.first);
    return divideRoundingUp(count, divideRoundingUp(count, limit));
}

/// Each angle gives two directions: the rows and the columns of the turned square.
constexpr int angleCount = 7;
constexpr float firstAngle = 0.0872664600610733f;

/// The three walks of one angle, between the image and a square that is turned by it around their common centre.
struct Turn {
    Turn(int index, int width, int height) {
        const float angle = float(index * std::numbers::pi / (2 * angleCount) + firstAngle);
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        const PointT<float> centre{float(width) / 2, float(height) / 2};
        const float middle = float(spanOfDiagonal(width, height)) / 2;
        rows = {centre, {cos, sin}, {-sin, cos}, middle, middle};
        columns = {centre, rows.across, rows.along, middle, middle};
        back = {{middle, middle}, {cos, -sin}, {sin, cos}, centre.x, centre.y};
    }

    Sweep rows;
    Sweep columns;
    Sweep back;
};

} // namespace

BlockRange coveredBlocks(const Sweep& sweep, int bundle, int blockCount) {
    constexpr float toCentre = (blockSide - 1) / 2.0f;
    constexpr float tapReach = 2;
    const float margin = (toCentre + tapReach) * (std::abs(sweep.along.x) + std::abs(sweep.along.y));
    const float across = float(bundle * blockSide) + toCentre - sweep.middleLine;
    const auto covered = [&](int block) {
        const float along = float(block * blockSide) + toCentre - sweep.middleStep;
        return std::abs(along * sweep.along.x + across * sweep.across.x) <= sweep.centre.x + margin
               && std::abs(along * sweep.along.y + across * sweep.across.y) <= sweep.centre.y + margin;
    };

    return trimmed(blockCount, covered);
}

std::array<int, 3> boxesForGauss(float sigma) {
    constexpr int passes = 3;
    const float spread = 12 * sigma * sigma / passes;
    const int ideal = floorTo(std::sqrt(spread + 1));
    const int narrow = ideal % 2 ? ideal : ideal - 1;
    const float width = float(narrow);
    const int narrowPasses =
        floorTo((spread - width * width - 4 * (width + 1) + 1) * passes / (-4 * (width + 1)) + 0.5f);

    std::array<int, passes> radii;
    for (int i = 0; i < passes; ++i)
        radii[i] = ((i < narrowPasses ? narrow : narrow + 2) - 1) / 2;
    return radii;
}

float diagonalOf(int width, int height) {
    return std::sqrt(float(std::int64_t(width) * width + std::int64_t(height) * height));
}

int spanOfDiagonal(int width, int height) {
    return truncateTo(diagonalOf(width, height) + 0.5f + 0.5f);
}

// The turned image is never stored. Columns and rows each sample the source for themselves, which is cheaper than a
// second square's trip through memory.
ISize squareSize(int width, int height) {
    const int bundles = bundlesOf(width, height);
    // An odd number of blocks in a row keeps the rows of one block apart in the cache.
    return {(bundles | 1) * blockSide, partRows(bundles, partBlocksLimit(width, height))};
}

bool motionFilter(const Crew& crew, RasterMemory& scratch, ConstColorView source, ColorView output, bool minimum,
                  float sigma) {
    const int side = spanOfDiagonal(source.width, source.height) + 1;
    const int bundles = bundlesOf(source.width, source.height);
    const ISize partSize = squareSize(source.width, source.height);
    const ColorView part = scratch.take<Color>(partSize.width, partSize.height);
    const int partLimit = partBlocksLimit(source.width, source.height);
    const BoxCascade boxes(boxesForGauss(sigma), side);
    const Extremum extremum = minimum ? Extremum::Minimum : Extremum::Maximum;

    const DataStorage::ProgressDataIsolation range(crew.progress);
    for (int angle = 0; angle < angleCount && !crew.stopped(); ++angle) {
        const Turn turn(angle, source.width, source.height);
        const BlockRange covered = coveredRows(turn.rows, bundles);
        filterTurn(crew, 1.0 / angleCount,
                   {source, &boxes, turn.columns, turn.rows, turn.back, extremum, angle == 0, bundles, covered,
                    partBlocksOf(covered, partLimit), part, output});
    }
    return !crew.stopped();
}

} // namespace Nirax::VirnFilter
