// What all affine resamplers share: which source area a target tile needs, the walk over the tiles, the positions of
// their pixels, and the methods as policies.
#pragma once

#include "datastorage/resample/AffineResample.h"
#include "datastorage/resample/Filters.h"

#include <functional>

namespace Nirax::DataStorage::Private {

struct NearestSampler {
    static constexpr int reach = 1;
    static constexpr bool interpolates = false;
};

struct BilinearSampler : LinearFilter {
    static constexpr int reach = 1;
    static constexpr bool interpolates = true;
    /// A position is inside when it lies this far from the grid's first sample, and `reach` from its last.
    static constexpr int innerMargin = 0;
    /// Whether the colour of a pixel on the source's edge is taken from repeated edge samples.
    static constexpr bool repeatsEdges = false;
    static constexpr bool overshoots = false;
};

struct BicubicSampler : CubicFilter {
    static constexpr int reach = 2;
    static constexpr bool interpolates = true;
    static constexpr int innerMargin = 2;
    static constexpr bool repeatsEdges = true;
    static constexpr bool overshoots = true;
};

/// Calls `function(sampler, sample)` with the types that a method and a type of picture stand for.
template <class Function>
bool withSampler(Interpolation method, ChannelType type, Function function) {
    return withPictureType(type, [&](auto sample) {
        switch (method) {
        case Interpolation::Bilinear: return function(BilinearSampler(), sample);
        case Interpolation::Bicubic: return function(BicubicSampler(), sample);
        default: return function(NearestSampler(), sample);
        }
    });
}

template <class Sampler, class T>
T sampledValue(float sum, bool clamp = true) {
    return toSample<T>(std::is_floating_point_v<T> && Sampler::overshoots && clamp ? clampUnit(sum) : sum);
}

/// A target tile's part of the rectangle, and what it needs of the source.
struct AffineTile {
    TilePiece piece;
    IRect area;    ///< Cut to the source. It starts on a box of the reduction.
    bool isInside; ///< Whether nothing had to be cut.
};

/// The samples of a reduced area around a position, with their weights row by row.
template <class Sampler>
struct Footprint {
    static constexpr int side = Sampler::taps;
    using Weights = std::array<float, side * side>;

    Footprint(PointT<float> position, ISize grid) : sample{floorTo(position.x), floorTo(position.y)}, grid(grid) {
        const auto across = Sampler::weights(position.x - float(sample.x));
        const auto down = Sampler::weights(position.y - float(sample.y));
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i)
                weights[j * side + i] = across[i] * down[j];
    }

    bool isInner() const {
        return IRect(Sampler::innerMargin, Sampler::innerMargin, grid.width - Sampler::reach,
                     grid.height - Sampler::reach)
            .contains(sample);
    }
    IPoint tap(int number) const {
        return sample + IPoint{firstTap<Sampler> + number % side, firstTap<Sampler> + number / side};
    }
    bool isInGrid(int number) const { return IRect(grid).contains(tap(number)); }

    /// A tap's sample in a block of the grid's size, whose edges repeat.
    template <class T>
    T clampedTap(const T* block, int number) const {
        const IPoint at = tap(number);
        return block[std::ptrdiff_t(std::clamp(at.y, 0, grid.height - 1)) * grid.width
                     + std::clamp(at.x, 0, grid.width - 1)];
    }

    /// Calls `visit(number, value)` for the taps in their order.
    template <class T, class Visit>
    void forEachTap(const T* block, Visit visit) const {
        if (isInner()) {
            const T* row = block + std::ptrdiff_t(tap(0).y) * grid.width + tap(0).x;
            for (int j = 0; j < side; ++j, row += grid.width)
                for (int i = 0; i < side; ++i)
                    visit(j * side + i, float(row[i]));
        } else {
            for (int number = 0; number < side * side; ++number)
                visit(number, float(clampedTap(block, number)));
        }
    }

    template <class T>
    float sum(const T* block, const Weights& tapWeights) const {
        float total = 0;
        forEachTap(block, [&](int number, float value) { total += value * tapWeights[number]; });
        return total;
    }
    /// The sum over the taps that lie in the grid alone: an edge sample never stands in, not even with no weight, so
    /// that an infinite one cannot turn the sum into NaN.
    template <class T>
    float sumInGrid(const T* block, const Weights& tapWeights) const {
        if (isInner())
            return sum(block, tapWeights);
        float total = 0;
        forEachTap(block, [&](int number, float value) {
            if (isInGrid(number))
                total += value * tapWeights[number];
        });
        return total;
    }

    IPoint sample; ///< At or before the position.
    ISize grid;
    Weights weights;
};

class AffineFrame {
public:
    template <class Sampler>
    AffineFrame(Sampler, const DAffineTransform& map, ISize source)
        : m_map(map), m_source(source), m_reach(Sampler::reach),
          m_box(Sampler::interpolates ? reductionBox(map) : ISize{1, 1}) {}

    /// The source samples that are averaged into one before they are interpolated.
    ISize box() const { return m_box; }
    bool reduces() const { return m_box != ISize{1, 1}; }
    ISize gridOf(const IRect& area) const {
        return {divideRoundingUp(area.width(), m_box.width), divideRoundingUp(area.height(), m_box.height)};
    }

    /// Calls `work(tile, worker)` for the tiles that see the source, and counts the area of all. `work` returns whether
    /// it computed pixels: only then is a stop request seen, which makes the result false. The tiles up to the first
    /// that computes pixels run one after another, the rest on all cores.
    bool forEachTile(const IRect& rect, ProgressData* progress,
                     const std::function<bool(const AffineTile& tile, int worker)>& work) const;

    /// Calls `visit(number in the target tile, place in the area)` for each pixel whose nearest sample lies in it.
    template <class Visit>
    void forEachNearest(const AffineTile& tile, Visit visit) const {
        stepOver(tile.piece.rect, {}, [&](int number, DPoint position) {
            if (const IPoint sample{truncateTo(position.x), truncateTo(position.y)}; tile.area.contains(sample))
                visit(number, std::ptrdiff_t(sample.y - tile.area.top) * tile.area.width() + sample.x - tile.area.left);
        });
    }

    /// Calls `visit(number in the target tile, footprint)` for each pixel less than one sample away from the source.
    template <class Sampler, class Visit>
    void forEachFootprint(const AffineTile& tile, Visit visit) const {
        const IRect& part = tile.piece.rect;
        const ISize grid = gridOf(tile.area);
        for (int y = part.top; y < part.bottom; ++y) {
            for (int x = part.left; x < part.right; ++x) {
                const DPoint at = centre(x, y) - halfSample;
                if (at.x > -1 && at.x < m_source.width && at.y > -1 && at.y < m_source.height)
                    visit(sampleIndex(x, y), Footprint<Sampler>(inGrid(at, tile.area), grid));
            }
        }
    }

    /// The same for a tile that lies inside the source, with positions advanced by addition.
    template <class Sampler, class Visit>
    void forEachInnerFootprint(const AffineTile& tile, Visit visit) const {
        const ISize grid = gridOf(tile.area);
        stepOver(tile.piece.rect, halfSample,
                 [&](int number, DPoint at) { visit(number, Footprint<Sampler>(inGrid(at, tile.area), grid)); });
    }

private:
    static constexpr DPoint halfSample{0.5, 0.5};

    static ISize reductionBox(const DAffineTransform& map);
    IRect withMargin(const IRect& bounds) const;

    DPoint centre(int x, int y) const { return m_map.map({x + 0.5, y + 0.5}); }

    /// A reduced sample stands at the first sample of its box.
    PointT<float> inGrid(DPoint at, const IRect& area) const {
        return {float((at.x - area.left) / m_box.width), float((at.y - area.top) / m_box.height)};
    }

    template <class Visit>
    void stepOver(const IRect& part, DPoint shift, Visit visit) const {
        DPoint rowStart = centre(part.left, part.top) - shift;
        const DPoint columnStep = (centre(part.right - 1, part.top) - shift - rowStart) / std::max(1, part.width() - 1);
        const DPoint rowStep = (centre(part.left, part.bottom - 1) - shift - rowStart) / std::max(1, part.height() - 1);
        for (int y = part.top; y < part.bottom; ++y, rowStart += rowStep) {
            DPoint position = rowStart;
            for (int x = part.left; x < part.right; ++x, position += columnStep)
                visit(sampleIndex(x, y), position);
        }
    }

    DAffineTransform m_map;
    ISize m_source;
    int m_reach;
    ISize m_box;
};

} // namespace Nirax::DataStorage::Private
