// The coverage of one dab of a brush, and its placement between pixels. The brush builds it on the GUI thread while
// its worker waits; the worker only reads it.
#pragma once

#include "base/Geometry.h"
#include "base/Samples.h"
#include "tools/brushes/BrushShape.h"

#include <vector>

namespace Nirax::Document::Tool {

inline constexpr std::uint32_t fullCoverage = DataStorage::fullScale<std::uint16_t>;

class s_MaskBuild {
public:
    /// How the mask is sampled so that its centre lands exactly on a point.
    struct Placement {
        static constexpr std::uint32_t unit = 10000;

        IPoint anchor;                    ///< The pixel on which the central cell lies.
        IPoint step;                      ///< Towards the neighbouring cells that take part: -1 or 1.
        std::uint32_t w00, w10, w01, w11; ///< The bilinear weights, in units.
    };

    /// Rebuilds the mask, unless it would look the same.
    void update(const BrushShape& shape);

    /// The side of the square mask.
    int side() const { return m_side; }
    /// The size of the box around all cells that are not zero.
    ISize extent() const { return m_extent; }

    /// The cell at an offset from the central one. Rows are contiguous, and a few cells beyond the mask read as zero.
    const std::uint16_t* cell(IPoint offset) const { return &m_mask[indexOf(offset + IPoint{m_side / 2, m_side / 2})]; }

    Placement place(PointT<float> centre) const;
    /// The pixels that a dab there may touch.
    IRect footprint(PointT<float> centre) const;

private:
    /// Covers the farthest that a footprint, its anchor and the step can reach together.
    static constexpr int border = 4;

    bool isBuiltFor(const BrushShape& shape) const;
    void buildMaskForBrush();
    std::size_t indexOf(IPoint cell) const {
        return std::size_t(cell.y + border) * (m_side + 2 * border) + (cell.x + border);
    }

    BrushShape m_shape;
    int m_side = 0;
    ISize m_extent;
    std::vector<std::uint16_t> m_mask;
};

} // namespace Nirax::Document::Tool
