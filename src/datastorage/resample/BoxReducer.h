// Replaces a block by the means of its boxes, ahead of interpolation. One thread keeps it from tile to tile.
#pragma once

#include "datastorage/resample/BoxSums.h"
#include "datastorage/resample/Filters.h"
#include "datastorage/resample/SampleBlock.h"

#include <span>

namespace Nirax::DataStorage {

/// A weight or a coverage below this counts as none.
inline constexpr float negligibleWeight = 0.00001f;

/// Alpha as a weight from 0 to 1.
template <class T>
float opacityOf(float alpha) {
    return alpha / float(fullScale<T>);
}

template <class T>
class BoxReducer {
public:
    /// Plain means; those of integers truncate.
    void doBoxed(SampleBlock<T>& block, ISize box) {
        const ISize cells = start(m_plain, block.size(), box);
        m_plain.add(IRect(block.size()), block.row(0), block.stride());
        block.resize(cells);
        m_plain.writeMeans(block.row(0), block.stride(), MeanRounding::Down);
    }

    /// The mean colours of what is visible of each box, and then the plain means of `alpha`.
    void doBoxed(std::span<SampleBlock<T>> colors, SampleBlock<T>& alpha, ISize box) {
        const IRect area(alpha.size());
        const auto opacity = [&](int x, int y) { return opacityOf<T>(alpha.row(y)[x]); };
        const ISize cells = start(m_weights, area.size(), box);
        m_weights.add(area, opacity);

        for (SampleBlock<T>& color : colors) {
            start(m_weighted, area.size(), box);
            m_weighted.add(area, [&](int x, int y) { return float(color.row(y)[x]) * opacity(x, y); });
            color.resize(cells);
            for (int y = 0; y < cells.height; ++y) {
                for (int x = 0; x < cells.width; ++x) {
                    const float weight = m_weights.sum(x, y);
                    color.row(y)[x] = toSample<T>(m_weighted.sum(x, y) / (weight >= negligibleWeight ? weight : 1));
                }
            }
        }
        doBoxed(alpha, box);
    }

private:
    template <class Sums>
    static ISize start(Sums& sums, ISize size, ISize box) {
        const ISize cells{divideRoundingUp(size.width, box.width), divideRoundingUp(size.height, box.height)};
        sums.reset(cells, box, {}, IRect(size));
        return cells;
    }

    BoxSums<T> m_plain;
    BoxSums<float> m_weighted;
    BoxSums<float> m_weights;
};

} // namespace Nirax::DataStorage
