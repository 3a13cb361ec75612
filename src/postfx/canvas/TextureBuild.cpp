#include "postfx/canvas/TextureBuild.h"

#include "base/Rounding.h"
#include "postfx/canvas/Correlator.h"

#include <array>
#include <limits>

namespace Nirax {
namespace {

ISize halved(ISize size, int times) {
    return {size.width >> times, size.height >> times};
}

/// Level 0 and its halvings.
class Pyramid {
public:
    Pyramid(ISize size, int levels) {
        for (int level = 0; level <= levels; ++level)
            m_levels.emplace_back(halved(size, level));
    }

    Pyramid& read(const Heights& heights, IPoint origin) {
        m_levels[0].fill([&](int x, int y) { return heights.clamped(origin.x + x, origin.y + y); });
        for (std::size_t level = 1; level < m_levels.size(); ++level)
            m_levels[level].fill([&finer = m_levels[level - 1]](int x, int y) {
                return 0.25f
                       * (finer(2 * x, 2 * y) + finer(2 * x + 1, 2 * y) + finer(2 * x, 2 * y + 1)
                          + finer(2 * x + 1, 2 * y + 1));
            });
        return *this;
    }

    const Grid<float>& operator[](int level) const { return m_levels[level]; }

private:
    std::vector<Grid<float>> m_levels;
};

/// The sum of the squares of any rectangle of a raster, in four look-ups.
class SummedSquares {
public:
    explicit SummedSquares(const Grid<float>& raster) : m_sums({raster.size().width + 1, raster.size().height + 1}) {
        m_sums.fill([&](int x, int y) {
            if (x == 0 || y == 0)
                return 0.0;
            const double sample = raster(x - 1, y - 1);
            return sample * sample + m_sums(x - 1, y) + m_sums(x, y - 1) - m_sums(x - 1, y - 1);
        });
    }

    double over(const IRect& r) const {
        return m_sums(r.right, r.bottom) - m_sums(r.left, r.bottom) - m_sums(r.right, r.top) + m_sums(r.left, r.top);
    }

private:
    Grid<double> m_sums;
};

class Quilter {
public:
    Quilter(const Heights& source, Heights& target, const Quilting& quilting)
        : m_source(source), m_target(target), m_patch(quilting.patch), m_coarsest(quilting.levels),
          m_sourceLevels(std::move(Pyramid(source.size(), m_coarsest).read(source, {}))),
          m_written(m_patch, m_coarsest), m_squares(m_sourceLevels[m_coarsest]),
          m_correlator(m_sourceLevels[m_coarsest].size(), std::cref(m_sourceLevels[m_coarsest])) {}

    /// `overlap` is 0 towards a side that has no neighbour.
    void addPatch(IPoint origin, ISize overlap) {
        IPoint match;
        if (origin != IPoint()) {
            m_written.read(m_target, origin);
            match = searchCoarsest(stripsOf(overlap, m_coarsest));
            for (int level = m_coarsest - 1; level >= 0; --level)
                match = refine(match, level, stripsOf(overlap, level));
        }
        paste(match, origin, overlap);
    }

private:
    /// The part of a patch that is compared: the top strip, and the left one below it.
    using Strips = std::array<IRect, 2>;

    Strips stripsOf(ISize overlap, int level) const {
        const ISize patch = halved(m_patch, level), strip = halved(overlap, level);
        return {IRect(0, 0, patch.width, strip.height), IRect(0, strip.height, strip.width, patch.height)};
    }

    IPoint lastOffset(int level) const {
        const ISize source = m_sourceLevels[level].size(), patch = m_written[level].size();
        return {source.width - patch.width, source.height - patch.height};
    }

    // The sum of (s - w)^2 is that of s^2, less twice that of s w, plus that of w^2, which is the same everywhere.
    IPoint searchCoarsest(const Strips& strips) {
        const Grid<float>& written = m_written[m_coarsest];
        m_correlator.correlate(written.size(), [&](int x, int y) {
            return strips[0].contains(IPoint{x, y}) || strips[1].contains(IPoint{x, y}) ? written(x, y) : 0;
        });
        const IPoint last = lastOffset(m_coarsest);
        IPoint best;
        float lowest = 2e8f;
        for (IPoint offset; offset.y <= last.y; ++offset.y)
            for (offset.x = 0; offset.x <= last.x; ++offset.x) {
                const double squares =
                    m_squares.over(strips[0].translated(offset)) + m_squares.over(strips[1].translated(offset));
                if (const auto cost = float(squares - 2 * m_correlator.at(offset)); cost < lowest) {
                    lowest = cost;
                    best = offset;
                }
            }
        return best;
    }

    IPoint refine(IPoint coarser, int level, const Strips& strips) const {
        const IPoint last = lastOffset(level);
        IPoint best;
        double lowest = std::numeric_limits<double>::infinity();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const IPoint offset{std::clamp(2 * coarser.x + dx, 0, last.x),
                                    std::clamp(2 * coarser.y + dy, 0, last.y)};
                if (const double cost = mismatch(offset, level, strips); cost < lowest) {
                    lowest = cost;
                    best = offset;
                }
            }
        return best;
    }

    double mismatch(IPoint offset, int level, const Strips& strips) const {
        const Grid<float>& source = m_sourceLevels[level];
        const Grid<float>& written = m_written[level];
        double sum = 0;
        for (const IRect& strip : strips)
            for (int y = strip.top; y < strip.bottom; ++y)
                for (int x = strip.left; x < strip.right; ++x) {
                    const float difference = source(offset.x + x, offset.y + y) - written(x, y);
                    sum += difference * difference;
                }
        return sum;
    }

    void paste(IPoint match, IPoint origin, ISize overlap) {
        const auto ramp = [](int step, int length) { return step < length ? (float(step) + 0.5f) / float(length) : 1; };
        const ISize size = (IRect(origin, m_patch) & IRect(m_target.size())).size();
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const float weight = std::min(ramp(x, overlap.width), ramp(y, overlap.height));
                std::uint8_t& sample = m_target(origin.x + x, origin.y + y);
                sample = roundTo<std::uint8_t>(weight * m_source(match.x + x, match.y + y) + (1 - weight) * sample);
            }
    }

    const Heights& m_source;
    Heights& m_target;
    ISize m_patch;
    int m_coarsest;
    Pyramid m_sourceLevels;
    Pyramid m_written; ///< What the target holds under the patch in hand.
    SummedSquares m_squares;
    Correlator m_correlator;
};

bool holds(ISize outer, ISize inner) {
    return IRect(outer).contains(IRect(inner));
}

} // namespace

bool TextureBuild(const Heights& source, Heights& target, const Quilting& quilting,
                  DataStorage::ProgressData* progress) {
    const DataStorage::ProgressDataIsolation isolation(progress);
    const ISize size = target.size();
    if (holds(source.size(), size)) {
        const IPoint corner{(source.size().width - size.width) / 2, (source.size().height - size.height) / 2};
        target.fill([&](int x, int y) { return source(corner.x + x, corner.y + y); });
        return true;
    }

    const auto& [patch, overlap, levels] = quilting;
    const ISize step{patch.width - overlap.width, patch.height - overlap.height};
    if (!holds(source.size(), patch) || step.isEmpty() || levels < 0 || halved(patch, levels).isEmpty())
        return false;

    Quilter quilter(source, target, quilting);
    setEstimate(progress, (size.width / step.width + 1) * (size.height / step.height + 1));
    for (IPoint origin; origin.y <= size.height; origin.y += step.height)
        for (origin.x = 0; origin.x <= size.width; origin.x += step.width) {
            quilter.addPatch(origin, {origin.x > 0 ? overlap.width : 0, origin.y > 0 ? overlap.height : 0});
            countStep(progress);
        }
    return true;
}

} // namespace Nirax
