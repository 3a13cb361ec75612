#include "effect/MotionKernels.h"

#include "base/Rounding.h"
#include "datastorage/kernels/Dispatch.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <type_traits>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "effect/MotionKernels.cpp"
#include <hwy/foreach_target.h>
// After it, so that it is compiled for each instruction set.
#include "effect/Vectors-inl.h"

HWY_BEFORE_NAMESPACE();
namespace Nirax::VirnFilter::HWY_NAMESPACE {
namespace {

constexpr int blockArea = blockSide * blockSide;
constexpr int vectorsPerStep = blockSide / pixelsPerVector;

/// One step of all lines of a bundle.
struct alignas(64) Step {
    Pixel line[blockSide];
};
using Block = std::array<Step, blockSide>;

/// The rows of a raster that a sampler may read, when its memory holds only some of them: `first` is the row at which
/// the memory begins, and taps whose upper row lies outside [low, high) are not read. Edges still repeat at those of
/// the whole raster, `height` rows high.
struct RowWindow {
    int height;
    int first;
    int low;
    int high;
};

/// Reads a raster of pixels or colours bilinearly along the lines of a bundle, block after block. Outside it the edges
/// repeat. Nobody may write the raster meanwhile: a colour is read with the vector that it begins.
template <class Element, bool windowed = false>
class Sampler {
public:
    Sampler(RasterView<const Element> raster, const Sweep& sweep, int bundle, int firstStep,
            const RowWindow& window = {})
        : m_raster(raster), m_sweep(sweep), m_window(windowed ? window : RowWindow{raster.height, 0, 0, 0}),
          m_firstLine(bundle * blockSide), m_step(firstStep) {
        locate(m_taps[0]);
    }

    /// The processor cannot guess a slanted walk, so the pixels of the following block are requested meanwhile.
    void next(Block& block) {
        const Taps& taps = m_taps[m_current];
        m_current ^= 1;
        Taps& ahead = m_taps[m_current];
        locate(ahead);

        if (taps.atLastPair)
            sample<true>(block, taps, ahead);
        else
            sample<false>(block, taps, ahead);
    }

    /// For each position of the block that next() gave last: nonzero where it lies inside the window.
    const std::int32_t* inside() const { return m_taps[m_current ^ 1].inside; }

private:
    struct alignas(64) Taps {
        std::int32_t index[blockArea]; ///< Of the upper left of the four pixels.
        float right[blockArea];
        float down[blockArea];
        std::int32_t inside[windowed ? blockArea : 1];
        bool atLastPair; ///< Some tap is at m_lastPair.
    };

    /// mix() reads a colour with the vector that it begins, and so beyond the last one of the memory.
    static constexpr bool readsPast = std::is_same_v<Element, Color>;

    template <bool atLastPair>
    HWY_INLINE void sample(Block& block, const Taps& taps, const Taps& ahead) const {
        const Element* const upper = m_raster.row(0);
        const Element* const lower = m_raster.row(1);
        for (int step = 0; step < blockSide; ++step) {
#pragma GCC unroll 4
            for (int line = 0; line < blockSide; ++line) {
                const int i = step * blockSide + line;
                __builtin_prefetch(lower + ahead.index[i]);
                const std::int32_t index = taps.index[i];
                block[step].line[line] = atLastPair && index == m_lastPair
                                             ? mixExactly(upper + index, lower + index, taps.right[i], taps.down[i])
                                             : mix(upper + index, lower + index, taps.right[i], taps.down[i]);
            }
        }
    }

    /// Lane by lane, as for four floats; with colours the fourth lane is a neighbour's, and is never stored.
    static HWY_INLINE Pixel mix(const Element* upper, const Element* lower, float right, float down) {
        constexpr bool colors = std::is_same_v<Element, Color>;
        if constexpr (pixelsPerVector >= 2) {
            using Pair = float __attribute__((vector_size(2 * sizeof(Pixel))));
            Pair both, below;
            std::memcpy(&both, upper, sizeof both);
            std::memcpy(&below, lower, sizeof below);
            both += (below - both) * down;
            const Pixel west = __builtin_shufflevector(both, both, 0, 1, 2, 3);
            const Pixel east = colors ? __builtin_shufflevector(both, both, 3, 4, 5, 6)
                                      : __builtin_shufflevector(both, both, 4, 5, 6, 7);
            return west + (east - west) * right;
        } else {
            const Pixel upperWest = load<Pixel>(upper), upperEast = load<Pixel>(upper + 1);
            const Pixel lowerWest = load<Pixel>(lower), lowerEast = load<Pixel>(lower + 1);
            const Pixel west = upperWest + (lowerWest - upperWest) * down;
            const Pixel east = upperEast + (lowerEast - upperEast) * down;
            return west + (east - west) * right;
        }
    }

    /// The same from the four elements alone; the lanes that are stored come out as from mix().
    static Pixel mixExactly(const Element* upper, const Element* lower, float right, float down) {
        const Pixel upperWest = widen(upper[0]), upperEast = widen(upper[1]);
        const Pixel lowerWest = widen(lower[0]), lowerEast = widen(lower[1]);
        const Pixel west = upperWest + (lowerWest - upperWest) * down;
        const Pixel east = upperEast + (lowerEast - upperEast) * down;
        return west + (east - west) * right;
    }

    static HWY_INLINE Pixel widen(const Element& element) {
        if constexpr (std::is_same_v<Element, Color>)
            return toPixel(element);
        else
            return element;
    }

    /// Every position comes from its own line and step: adding up steps would drift.
    void locate(Taps& taps) {
        const Sweep sweep = m_sweep;
        const int firstStep = m_step;
        const int stride = m_raster.stride;
        const float lastX = float(m_raster.width - 1);
        const float lastY = float(m_window.height - 1);
        Ints lastPair{};
        for (int line = 0; line < blockSide; line += lanes) {
            const Floats across = laneNumbers() + (float(m_firstLine + line) - sweep.middleLine);
            const Floats lineX = sweep.centre.x + across * sweep.across.x;
            const Floats lineY = sweep.centre.y + across * sweep.across.y;
            for (int step = 0; step < blockSide; ++step) {
                const float along = float(firstStep + step) - sweep.middleStep;
                const Floats x = clamp(lineX + along * sweep.along.x, 0, lastX);
                const Floats y = clamp(lineY + along * sweep.along.y, 0, lastY);
                const Ints column = toInts(min(x, splat(lastX - 1)));
                const Ints row = toInts(min(y, splat(lastY - 1)));
                const int i = step * blockSide + line;
                Ints index = (windowed ? row - m_window.first : row) * stride + column;
                if constexpr (windowed) {
                    // Outside the window a tap reads the first pixel of the memory, and is then ignored.
                    const Ints inside = (row >= m_window.low) & (row < m_window.high);
                    index &= inside;
                    store(taps.inside + i, inside);
                }
                store(taps.index + i, index);
                if constexpr (readsPast)
                    lastPair |= index == m_lastPair;
                store(taps.right + i, x - toFloats(column));
                store(taps.down + i, y - toFloats(row));
            }
        }
        taps.atLastPair = false;
        for (int lane = 0; lane < lanes; ++lane)
            taps.atLastPair |= lastPair[lane] != 0;
        m_step += blockSide;
    }

    RasterView<const Element> m_raster;
    /// The tap whose lower two elements end the memory: mixExactly() reads it, and only in blocks that hold it, so that
    /// the others keep the plain loop.
    std::int32_t m_lastPair = (m_raster.height - 2) * m_raster.stride + m_raster.width - 2;
    Sweep m_sweep;
    RowWindow m_window;
    int m_firstLine;
    int m_step;
    int m_current = 0;
    Taps m_taps[2];
};

/// One box mean over the lines of a bundle as they stream past. What comes out lags behind by the radius.
class RunningMean {
public:
    RunningMean(const BoxCascade& boxes, int pass, int firstOutput)
        : m_window(2 * boxes.radius(pass) + 1), m_weights(boxes.weights(pass) + firstOutput) {}

    void apply(Block& block) {
        Floats sums[vectorsPerStep];
        std::memcpy(sums, &m_sum, sizeof sums);
        Step* const window = m_window.data();
        const std::size_t width = m_window.size();
        std::size_t oldest = m_oldest;
        const float* weights = m_weights;

        for (Step& step : block) {
            const float weight = *weights++;
            for (int i = 0; i < vectorsPerStep; ++i) {
                Pixel* const entering = step.line + i * pixelsPerVector;
                Pixel* const leaving = window[oldest].line + i * pixelsPerVector;
                const Floats value = load(entering);
                sums[i] += value - load(leaving);
                store(leaving, value);
                store(entering, sums[i] * weight);
            }
            oldest = oldest + 1 == width ? 0 : oldest + 1;
        }

        std::memcpy(&m_sum, sums, sizeof sums);
        m_oldest = oldest;
        m_weights = weights;
    }

private:
    Step m_sum{};
    std::vector<Step> m_window;
    std::size_t m_oldest = 0;
    const float* m_weights;
};

/// The smoothed lines of a bundle, block after block: sampled and put through all three boxes while in the cache.
class Tracer {
public:
    Tracer(ConstColorView source, const Sweep& sweep, const BoxCascade& boxes, int bundle, int firstBlock)
        : m_inside(boxes.weights(0)), m_step(runUpStart(boxes, firstBlock)),
          m_sampler(source, sweep, bundle, m_step), m_means{{boxes, 0, m_step - boxes.radius(0)},
                                                            {boxes, 1, m_step - boxes.radius(0) - boxes.radius(1)},
                                                            {boxes, 2, m_step - boxes.reach()}} {
        while (m_step < firstBlock * blockSide + boxes.reach())
            next();
    }

    const Block& next() {
        m_sampler.next(m_block);
        for (Step& step : m_block)
            if (m_inside[m_step++] == 0)
                step = {};
        for (RunningMean& mean : m_means)
            mean.apply(m_block);
        return m_block;
    }

private:
    /// The blocks that must stream in before the boxes are full.
    static int runUp(const BoxCascade& boxes) { return divideRoundingUp(2 * boxes.reach(), blockSide); }

    /// The first step of the run-up. Its blocks that lie wholly before the line hold zeros, and leave the boxes as
    /// empty as they were, so the run-up begins after them with the same result.
    static int runUpStart(const BoxCascade& boxes, int firstBlock) {
        const float* const inside = boxes.weights(0);
        const int end = firstBlock * blockSide + boxes.reach();
        int step = end - runUp(boxes) * blockSide;
        while (step < end && std::all_of(inside + step, inside + step + blockSide, [](float w) { return w == 0; }))
            step += blockSide;
        return step;
    }

    const float* m_inside; ///< 0 for the steps beyond the ends of the lines.
    int m_step;
    Sampler<Color> m_sampler;
    RunningMean m_means[3];
    Block m_block;
};

// The square is read again only by the next loop, long after it has left the cache: stores that stream past the cache
// spare the memory the reading of each line that they overwrite. Four pixels become three vectors of their colours;
// the first colour's address is a multiple of the vector's size.
HWY_INLINE void streamColors(Color* to, const Pixel* from) {
#if defined(__SSE__)
    float* const floats = to->channels;
    _mm_stream_ps(floats, __builtin_shufflevector(from[0], from[1], 0, 1, 2, 4));
    _mm_stream_ps(floats + 4, __builtin_shufflevector(from[1], from[2], 1, 2, 4, 5));
    _mm_stream_ps(floats + 8, __builtin_shufflevector(from[2], from[3], 2, 4, 5, 6));
#else
    for (int i = 0; i < 4; ++i)
        to[i] = toColor(from[i]);
#endif
}

/// Makes the streamed pixels visible to the other threads before they read them.
HWY_INLINE void endStreaming() {
#if defined(__SSE__)
    _mm_sfence();
#endif
}

/// Asks for the pixels or colours that a block is about to be written to.
template <class Element>
HWY_INLINE void prefetch(RasterView<Element> part) {
    constexpr int perCacheLine = 64 / sizeof(Element);
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; x += perCacheLine)
            __builtin_prefetch(part.row(y) + x, 1);
}

[[maybe_unused]] HWY_INLINE Pixel loadElement(const Pixel& pixel, bool) {
    return pixel;
}

/// Exactly the three floats, unless the next colour is the caller's too: it may belong to another thread. Otherwise the
/// fourth lane holds that colour's red.
HWY_INLINE Pixel loadElement(const Color& color, bool nextIsOwn) {
    return nextIsOwn ? load<Pixel>(&color) : toPixel(color);
}

[[maybe_unused]] HWY_INLINE void storeElement(Pixel& to, Pixel pixel) {
    to = pixel;
}

HWY_INLINE void storeElement(Color& to, Pixel pixel) {
    to = toColor(pixel);
}

/// Where each answer meets what a position holds. Turning back, the output takes the answer where the output is above
/// it (a minimum) or where it is not (a maximum). The rows fold onto the columns the other way round: the row's answer
/// stays unless it is above the column's (a minimum), or the column's is above it (a maximum). The comparisons decide
/// where NaN goes.
enum class Fold { Back, RowsOntoColumns };

template <Extremum extremum, Fold fold = Fold::Back>
HWY_INLINE Pixel folded(Pixel held, Pixel answer) {
    if constexpr (extremum == Extremum::Maximum)
        return held > answer ? held : answer;
    else if constexpr (fold == Fold::Back)
        return held > answer ? answer : held;
    else
        return answer > held ? held : answer;
}

template <Extremum extremum, bool fresh, Fold fold, class Element>
HWY_INLINE void foldLines(const Block& block, RasterView<Element> rows) {
    constexpr bool minimum = extremum == Extremum::Minimum;
    for (int line = 0; line < rows.height; ++line) {
        Element* const row = rows.row(line);
#pragma GCC unroll 4
        for (int step = 0; step < rows.width; ++step) {
            const bool nextIsOwn = step + 1 < rows.width;
            const Pixel kept = fresh ? splat<Pixel>(minimum ? 1 : 0) : loadElement(row[step], nextIsOwn);
            storeElement(row[step], folded<extremum, fold>(kept, block[step].line[line]));
        }
    }
}

template <bool fresh, Fold fold = Fold::Back, class Element>
HWY_INLINE void foldLines(const Block& block, Extremum extremum, RasterView<Element> rows) {
    if (extremum == Extremum::Minimum)
        foldLines<Extremum::Minimum, fresh, fold>(block, rows);
    else
        foldLines<Extremum::Maximum, fresh, fold>(block, rows);
}

/// The same for the positions where `inside` is nonzero; the others keep their pixel.
template <Extremum extremum, bool fresh>
HWY_INLINE void foldLinesInside(const Block& block, const std::int32_t* inside, ColorView rows) {
    constexpr bool minimum = extremum == Extremum::Minimum;
    for (int line = 0; line < rows.height; ++line) {
        Color* const row = rows.row(line);
        for (int step = 0; step < rows.width; ++step) {
            if (inside[step * blockSide + line] == 0)
                continue;
            const Pixel kept = fresh ? splat<Pixel>(minimum ? 1 : 0) : toPixel(row[step]);
            row[step] = toColor(folded<extremum>(kept, block[step].line[line]));
        }
    }
}

HWY_INLINE void foldLinesInside(const Block& block, const std::int32_t* inside, Extremum extremum, bool fresh,
                                ColorView rows) {
    if (extremum == Extremum::Minimum)
        fresh ? foldLinesInside<Extremum::Minimum, true>(block, inside, rows)
              : foldLinesInside<Extremum::Minimum, false>(block, inside, rows);
    else
        fresh ? foldLinesInside<Extremum::Maximum, true>(block, inside, rows)
              : foldLinesInside<Extremum::Maximum, false>(block, inside, rows);
}

/// The rows of the square that the taps of an output block read, found from its corners and widened by one against
/// the rounding of the sampler.
struct TapRows {
    int lowest;
    int highest;
};

TapRows tapRows(const Sweep& sweep, int bundle, int block, int height) {
    const float lastY = float(height - 1);
    const auto rowAt = [&](int step, int line) {
        const float y = sweep.centre.y + (float(line) - sweep.middleLine) * sweep.across.y
                        + (float(step) - sweep.middleStep) * sweep.along.y;
        return std::min(floorTo(std::clamp(y, 0.0f, lastY)), height - 2);
    };
    const int top = bundle * blockSide;
    const int left = block * blockSide;
    const int corners[] = {rowAt(left, top), rowAt(left + blockSide - 1, top), rowAt(left, top + blockSide - 1),
                           rowAt(left + blockSide - 1, top + blockSide - 1)};
    return {*std::ranges::min_element(corners) - 1, *std::ranges::max_element(corners) + 1};
}

/// Folds back the output pixels of a bundle whose upper tap lies in the window's rows. Along a bundle the rows of the
/// taps only rise or only fall, so the blocks that read the window follow each other.
void foldBack(ConstColorView part, const RowWindow& window, const Sweep& sweep, int bundle, Extremum extremum,
              bool fresh, ColorView output) {
    const int blocks = divideRoundingUp(output.width, blockSide);
    const auto reads = [&](int block) {
        const TapRows rows = tapRows(sweep, bundle, block, window.height);
        return rows.highest >= window.low && rows.lowest < window.high;
    };
    int first = 0;
    while (first < blocks && !reads(first))
        ++first;
    int end = first;
    while (end < blocks && reads(end))
        ++end;
    if (first == end)
        return;

    const int top = bundle * blockSide;
    Sampler<Color, true> sampler(part, sweep, bundle, first * blockSide, window);
    Block block;
    for (int index = first; index < end; ++index) {
        const int left = index * blockSide;
        const ColorView target =
            output.part(left, top, std::min(blockSide, output.width - left), std::min(blockSide, output.height - top));
        prefetch(target);
        sampler.next(block);
        // No tap lies above the first row or below the last but one.
        const TapRows rows = tapRows(sweep, bundle, index, window.height);
        if ((window.low > 0 && rows.lowest < window.low)
            || (window.high < window.height - 1 && rows.highest >= window.high))
            foldLinesInside(block, sampler.inside(), extremum, fresh, target);
        else if (fresh)
            foldLines<true>(block, extremum, target);
        else
            foldLines<false>(block, extremum, target);
    }
}

/// Hands out the bundles from the middle outward: the short ones come last and even out the threads.
int middleOut(int index, int count) {
    return count / 2 + (index % 2 ? -(index + 1) / 2 : index / 2);
}

/// The rows of blocks of one part of a turn: those it holds, and those it computes.
struct TurnPart {
    int index;
    int first;    ///< The part's first row of blocks.
    int end;      ///< One past its last.
    int computed; ///< One past the last row of blocks that it computes, the next part's first included.
    int begin;    ///< The first row of blocks that it computes.
};

TurnPart turnPart(const TurnJob& job, int index) {
    const int first = job.covered.first + index * job.partBlocks;
    const int end = std::min(job.covered.end, first + job.partBlocks);
    return {index, first, end, std::min(job.covered.end, end + 1), index == 0 ? first : first + 1};
}

/// Traces the columns of blocks into the part; each column's tracer runs on from one part to the next.
void traceColumns(const Crew& crew, const TurnJob& job, const TurnPart& at,
                  std::vector<std::optional<Tracer>>& columns) {
    const ColorView part = job.part;
    crew.forEach(job.bundles, [&](int order) {
        const int bundle = middleOut(order, job.bundles);
        if (at.index > 0) {
            // The previous part computed this part's first row of blocks.
            const ColorView from = part.part(bundle * blockSide, job.partBlocks * blockSide, blockSide, blockSide);
            for (int y = 0; y < blockSide; ++y)
                std::copy_n(from.row(y), blockSide, part.row(y) + bundle * blockSide);
        }
        const BlockRange covered = coveredBlocks(job.columns, bundle, job.bundles);
        const BlockRange blocks{std::max(covered.first, at.begin), std::min(covered.end, at.computed)};
        if (blocks.first >= blocks.end)
            return;
        std::optional<Tracer>& tracer = columns[std::size_t(bundle)];
        if (!tracer)
            tracer.emplace(job.source, job.columns, *job.boxes, bundle, covered.first);
        for (int block = blocks.first; block < blocks.end; ++block) {
            const ColorView target =
                part.part(bundle * blockSide, (block - at.first) * blockSide, blockSide, blockSide);
            const Block& traced = tracer->next();
            for (int step = 0; step < blockSide; ++step)
                for (int line = 0; line < blockSide; line += 4)
                    streamColors(target.row(step) + line, traced[step].line + line);
        }
        endStreaming();
        if (blocks.end == covered.end)
            tracer.reset();
    });
}

/// Traces the rows of blocks that the part computes and folds them into it.
void traceRows(const Crew& crew, const TurnJob& job, const TurnPart& at) {
    // The longest rows first, so that the short ones even out the threads.
    std::vector<std::pair<int, BlockRange>> rows;
    for (int bundle = at.begin; bundle < at.computed; ++bundle)
        rows.emplace_back(bundle, coveredBlocks(job.rows, bundle, job.bundles));
    std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return row.second.end - row.second.first; });
    crew.forEach(int(rows.size()), [&](int order) {
        const auto [bundle, blocks] = rows[std::size_t(order)];
        if (blocks.first >= blocks.end)
            return;
        Tracer tracer(job.source, job.rows, *job.boxes, bundle, blocks.first);
        for (int block = blocks.first; block < blocks.end; ++block) {
            const ColorView target =
                job.part.part(block * blockSide, (bundle - at.first) * blockSide, blockSide, blockSide);
            prefetch(target);
            foldLines<false, Fold::RowsOntoColumns>(tracer.next(), job.extremum, target);
        }
    });
}

/// Turns the part back onto the output's rows that it covers.
void foldPartBack(const Crew& crew, const TurnJob& job, const TurnPart& at, int parts) {
    const RowWindow window{job.bundles * blockSide, at.first * blockSide, at.first * blockSide,
                           at.index + 1 == parts ? INT_MAX : at.end * blockSide};
    crew.forEach(divideRoundingUp(job.output.height, blockSide), [&](int bundle) {
        foldBack(job.part, window, job.back, bundle, job.extremum, job.fresh, job.output);
    });
}

} // namespace

bool filterTurn(const Crew& crew, double share, const TurnJob& job) {
    const int parts = divideRoundingUp(job.covered.end - job.covered.first, job.partBlocks);
    // The columns' means run on from one part to the next.
    std::vector<std::optional<Tracer>> columns(std::size_t(job.bundles));
    // Of a turn, turning the source and smoothing its rows take 0.25 and 0.2, its columns 0.25, folding the columns
    // into the rows 0.15 and turning back 0.15. The columns turn the source for themselves, the rows are folded as
    // they are traced.
    constexpr double columnsShare = 0.25 + 0.25, rowsShare = 0.2 + 0.15, backShare = 0.15;
    for (int index = 0; index < parts && !crew.stopped(); ++index) {
        const TurnPart at = turnPart(job, index);
        crew.nextStep(columnsShare * share / parts);
        traceColumns(crew, job, at, columns);
        crew.nextStep(rowsShare * share / parts);
        traceRows(crew, job, at);
        crew.nextStep(backShare * share / parts);
        foldPartBack(crew, job, at, parts);
    }
    return !crew.stopped();
}

} // namespace Nirax::VirnFilter::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace Nirax::VirnFilter {

BoxCascade::BoxCascade(const std::array<int, 3>& radii, int length)
    : m_radii(radii), m_margin(2 * reach() + 2 * blockSide) {
    for (std::size_t pass = 0; pass < radii.size(); ++pass) {
        m_weights[pass].resize(length + 2 * m_margin);
        for (int i = 0; i < length; ++i) {
            const int samples = std::min(i, radii[pass]) + 1 + std::min(length - 1 - i, radii[pass]);
            m_weights[pass][m_margin + i] = 1 / float(samples);
        }
    }
}

int partRows(int bundles, int partBlocks) {
    return std::min(bundles, partBlocks + 1) * blockSide;
}

HWY_EXPORT(filterTurn);

bool filterTurn(const Crew& crew, double share, const TurnJob& job) {
    DataStorage::prepareDispatch();
    return HWY_DYNAMIC_DISPATCH(filterTurn)(crew, share, job);
}

} // namespace Nirax::VirnFilter
#endif
