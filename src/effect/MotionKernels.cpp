#include "effect/MotionKernels.h"

#include "base/Rounding.h"
#include "datastorage/kernels/Dispatch.h"

#include <algorithm>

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
constexpr int pixelsPerCacheLine = 64 / sizeof(Pixel);

/// One step of all lines of a bundle.
struct alignas(64) Step {
    Pixel line[blockSide];
};
using Block = std::array<Step, blockSide>;

/// Reads a raster bilinearly along the lines of a bundle, block after block. Outside it the edges repeat.
class Sampler {
public:
    Sampler(ConstPixelView raster, const Sweep& sweep, int bundle, int firstStep)
        : m_raster(raster), m_sweep(sweep), m_firstLine(bundle * blockSide), m_step(firstStep) {
        locate(m_taps[0]);
    }

    /// The processor cannot guess a slanted walk, so the pixels of the following block are requested meanwhile.
    void next(Block& block) {
        const Taps& taps = m_taps[m_current];
        m_current ^= 1;
        Taps& ahead = m_taps[m_current];
        locate(ahead);

        const Pixel* const upper = m_raster.row(0);
        const Pixel* const lower = m_raster.row(1);
        for (int step = 0; step < blockSide; ++step) {
#pragma GCC unroll 4
            for (int line = 0; line < blockSide; ++line) {
                const int i = step * blockSide + line;
                __builtin_prefetch(lower + ahead.index[i]);
                block[step].line[line] = mix(upper + taps.index[i], lower + taps.index[i], taps.right[i], taps.down[i]);
            }
        }
    }

private:
    struct alignas(64) Taps {
        std::int32_t index[blockArea]; ///< Of the upper left of the four pixels.
        float right[blockArea];
        float down[blockArea];
    };

    static HWY_INLINE Pixel mix(const Pixel* upper, const Pixel* lower, float right, float down) {
        if constexpr (pixelsPerVector >= 2) {
            using Pair = float __attribute__((vector_size(2 * sizeof(Pixel))));
            Pair both, below;
            std::memcpy(&both, upper, sizeof both);
            std::memcpy(&below, lower, sizeof below);
            both += (below - both) * down;
            const Pixel west = __builtin_shufflevector(both, both, 0, 1, 2, 3);
            return west + (__builtin_shufflevector(both, both, 4, 5, 6, 7) - west) * right;
        } else {
            const Pixel west = upper[0] + (lower[0] - upper[0]) * down;
            const Pixel east = upper[1] + (lower[1] - upper[1]) * down;
            return west + (east - west) * right;
        }
    }

    /// Every position comes from its own line and step: adding up steps would drift.
    void locate(Taps& taps) {
        const Sweep sweep = m_sweep;
        const int firstStep = m_step;
        const int stride = m_raster.stride;
        const float lastX = float(m_raster.width - 1);
        const float lastY = float(m_raster.height - 1);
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
                store(taps.index + i, row * stride + column);
                store(taps.right + i, x - toFloats(column));
                store(taps.down + i, y - toFloats(row));
            }
        }
        m_step += blockSide;
    }

    ConstPixelView m_raster;
    Sweep m_sweep;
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
    Tracer(ConstPixelView source, const Sweep& sweep, const BoxCascade& boxes, int bundle, int firstBlock)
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
    Sampler m_sampler;
    RunningMean m_means[3];
    Block m_block;
};

// The square is read again only by the next loop, long after it has left the cache: stores that stream past the cache
// spare the memory the reading of each line that they overwrite. The pixel's address is a multiple of its size.
HWY_INLINE void streamPixel(Pixel* to, Pixel value) {
#if defined(__SSE__)
    _mm_stream_ps(reinterpret_cast<float*>(to), value);
#else
    *to = value;
#endif
}

/// Makes the streamed pixels visible to the other threads before they read them.
HWY_INLINE void endStreaming() {
#if defined(__SSE__)
    _mm_sfence();
#endif
}

/// Asks for the pixels that a block is about to be written to.
HWY_INLINE void prefetch(PixelView part) {
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; x += pixelsPerCacheLine)
            __builtin_prefetch(part.row(y) + x, 1);
}

template <Extremum extremum, bool fresh>
HWY_INLINE void foldLines(const Block& block, PixelView rows) {
    constexpr bool minimum = extremum == Extremum::Minimum;
    for (int line = 0; line < rows.height; ++line) {
        Pixel* const row = rows.row(line);
#pragma GCC unroll 4
        for (int step = 0; step < rows.width; ++step) {
            const Pixel kept = fresh ? splat<Pixel>(minimum ? 1 : 0) : row[step];
            row[step] = minimum ? min(block[step].line[line], kept) : max(block[step].line[line], kept);
        }
    }
}

template <bool fresh>
HWY_INLINE void foldLines(const Block& block, Extremum extremum, PixelView rows) {
    if (extremum == Extremum::Minimum)
        foldLines<Extremum::Minimum, fresh>(block, rows);
    else
        foldLines<Extremum::Maximum, fresh>(block, rows);
}

} // namespace

void traceColumns(ConstPixelView source, const Sweep& sweep, const BoxCascade& boxes, int bundle, BlockRange blocks,
                  PixelView square) {
    Tracer tracer(source, sweep, boxes, bundle, blocks.first);
    for (int index = blocks.first; index < blocks.end; ++index) {
        const PixelView target = square.part(bundle * blockSide, index * blockSide, blockSide, blockSide);
        const Block& block = tracer.next();
        for (int step = 0; step < blockSide; ++step)
            for (int line = 0; line < blockSide; ++line)
                streamPixel(target.row(step) + line, block[step].line[line]);
    }
    endStreaming();
}

void foldRows(ConstPixelView source, const Sweep& sweep, const BoxCascade& boxes, int bundle, BlockRange blocks,
              Extremum extremum, PixelView square) {
    Tracer tracer(source, sweep, boxes, bundle, blocks.first);
    for (int index = blocks.first; index < blocks.end; ++index) {
        const PixelView target = square.part(index * blockSide, bundle * blockSide, blockSide, blockSide);
        prefetch(target);
        foldLines<false>(tracer.next(), extremum, target);
    }
}

void foldBack(ConstPixelView square, const Sweep& sweep, int bundle, Extremum extremum, bool fresh, PixelView output) {
    const int top = bundle * blockSide;
    Sampler sampler(square, sweep, bundle, 0);
    Block block;
    for (int left = 0; left < output.width; left += blockSide) {
        const PixelView target =
            output.part(left, top, std::min(blockSide, output.width - left), std::min(blockSide, output.height - top));
        prefetch(target);
        sampler.next(block);
        if (fresh)
            foldLines<true>(block, extremum, target);
        else
            foldLines<false>(block, extremum, target);
    }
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

HWY_EXPORT(traceColumns);
HWY_EXPORT(foldRows);
HWY_EXPORT(foldBack);

void traceColumns(ConstPixelView source, const Sweep& sweep, const BoxCascade& boxes, int bundle, BlockRange blocks,
                  PixelView square) {
    DataStorage::prepareDispatch();
    HWY_DYNAMIC_DISPATCH(traceColumns)(source, sweep, boxes, bundle, blocks, square);
}

void foldRows(ConstPixelView source, const Sweep& sweep, const BoxCascade& boxes, int bundle, BlockRange blocks,
              Extremum extremum, PixelView square) {
    DataStorage::prepareDispatch();
    HWY_DYNAMIC_DISPATCH(foldRows)(source, sweep, boxes, bundle, blocks, extremum, square);
}

void foldBack(ConstPixelView square, const Sweep& sweep, int bundle, Extremum extremum, bool fresh, PixelView output) {
    DataStorage::prepareDispatch();
    HWY_DYNAMIC_DISPATCH(foldBack)(square, sweep, bundle, extremum, fresh, output);
}

} // namespace Nirax::VirnFilter
#endif
