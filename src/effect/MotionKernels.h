// The inner loops of the directional filter, in the best instruction set of the processor. Each call does one bundle of
// lines; calls of one kind may run side by side.
#pragma once

#include "base/Geometry.h"
#include "effect/Crew.h"
#include "effect/Raster.h"

#include <array>
#include <vector>

namespace Nirax::VirnFilter {

/// Lines are handled in bundles of this many, and cut into square blocks, which stay in the first-level cache.
constexpr int blockSide = 16;

/// Lays lines over a raster: step s of line l is at centre + (s - middleStep).along + (l - middleLine).across.
struct Sweep {
    PointT<float> centre;
    PointT<float> along;
    PointT<float> across;
    float middleStep;
    float middleLine;
};

/// The blocks [first, end) of a bundle.
struct BlockRange {
    int first = 0;
    int end = 0;
};

/// Three box means in a row along lines of one length. Each is the mean of the part of its window inside the line.
class BoxCascade {
public:
    BoxCascade(const std::array<int, 3>& radii, int length);

    int radius(int pass) const { return m_radii[pass]; }
    int reach() const { return m_radii[0] + m_radii[1] + m_radii[2]; }

    /// For each position, 1 / the samples in its window; 0 outside the line, as far as a kernel can run beyond it.
    const float* weights(int pass) const { return m_weights[pass].data() + m_margin; }

private:
    std::array<int, 3> m_radii;
    int m_margin;
    std::array<std::vector<float>, 3> m_weights;
};

enum class Extremum { Minimum, Maximum };

/// The blocks of a bundle that the way back can read: those that touch the image. The others are never computed.
BlockRange coveredBlocks(const Sweep& sweep, int bundle, int blockCount);

/// One angle of the directional filter. The turned square is never whole in memory: its rows of blocks that the way
/// back reads are worked through in parts of `partBlocks` of them, top to bottom. The columns of the square keep their
/// running means from one part to the next, and each part also computes the first row of blocks of the next, which the
/// way back reads across the seam and which the next part takes over.
struct TurnJob {
    ConstColorView source;
    const BoxCascade* boxes;
    Sweep columns;
    Sweep rows;
    Sweep back;
    Extremum extremum;
    bool fresh;         ///< The output counts as white for a minimum and as black for a maximum.
    int bundles;        ///< Of lines in each direction of the square, and so its rows of blocks.
    BlockRange covered; ///< The rows of blocks that the way back reads, which the parts divide among themselves.
    int partBlocks;     ///< Rows of blocks that a part hands to the way back.
    ColorView part;     ///< Room for the rows of blocks of a part and one more, or for the whole square.
    ColorView output;
};

/// The rows of the square that a part of that many rows of blocks needs, for a square of `bundles` of them.
int partRows(int bundles, int partBlocks);

/// Folds the answers of the rows and the columns of the square, turned back, into the output. `share` is that of the
/// current progress range that it covers. False after a stop request.
bool filterTurn(const Crew& crew, double share, const TurnJob& job);

} // namespace Nirax::VirnFilter
