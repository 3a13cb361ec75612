// The inner loops of the directional filter, in the best instruction set of the processor. Each call does one bundle of
// lines; calls of one kind may run side by side.
#pragma once

#include "base/Geometry.h"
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

/// Smooths the source along the lines of a bundle and stores them as columns of the square.
void traceColumns(ConstPixelView source, const Sweep& sweep, const BoxCascade& boxes, int bundle, BlockRange blocks,
                  PixelView square);

/// Smooths the source along the lines of a bundle and folds them into rows of the square.
void foldRows(ConstPixelView source, const Sweep& sweep, const BoxCascade& boxes, int bundle, BlockRange blocks,
              Extremum extremum, PixelView square);

/// Samples the square along the lines of a bundle and folds them into rows of the output. With `fresh`, the output
/// counts as white for a minimum and as black for a maximum.
void foldBack(ConstPixelView square, const Sweep& sweep, int bundle, Extremum extremum, bool fresh, PixelView output);

} // namespace Nirax::VirnFilter
