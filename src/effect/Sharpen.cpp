#include "effect/Sharpen.h"

#include "base/Parallel.h"
#include "base/Rounding.h"
#include "base/YCbCr.h"
#include "datastorage/kernels/Dispatch.h"
#include "datastorage/tiles/TileGrid.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "effect/Sharpen.cpp"
#include <hwy/foreach_target.h>
// After it, so that it is compiled for each instruction set.
#include "effect/Vectors-inl.h"

// With the guide in the fourth lane of each pixel, the fourteen box means of three guided filters become two box means
// of pixel pairs: first of (p, guide.p), then of the coefficients (a, b).

HWY_BEFORE_NAMESPACE();
namespace Nirax::VirnFilter::HWY_NAMESPACE {
namespace {

struct PixelPair {
    Pixel first;
    Pixel second;
};

HWY_INLINE Pixel guideOf(Pixel pixel) {
    return __builtin_shufflevector(pixel, pixel, 3, 3, 3, 3);
}

/// One over the number of samples that a window around `position` has inside `length`.
HWY_INLINE float windowWeight(int position, int radius, int length) {
    return 1 / float(std::min(position, radius) + 1 + std::min(length - 1 - position, radius));
}

template <class Read>
HWY_INLINE void addRow(PixelPair* columns, int width, Read read, int y, float sign) {
    for (int x = 0; x < width; ++x) {
        const PixelPair value = read(x, y);
        columns[x].first += sign * value.first;
        columns[x].second += sign * value.second;
    }
}

template <class Read>
HWY_INLINE void replaceRow(PixelPair* columns, int width, Read read, int leaving, int entering) {
    for (int x = 0; x < width; ++x) {
        const PixelPair out = read(x, leaving);
        const PixelPair in = read(x, entering);
        columns[x].first += in.first - out.first;
        columns[x].second += in.second - out.second;
    }
}

/// Calls `write(x, y, mean)` for the rows [top, bottom), with the mean of `read(x, y)` over the part of each window
/// that lies inside the raster.
template <class Read, class Emit>
HWY_INLINE void boxMeans(int width, int height, int radius, int top, int bottom, Read read, Emit write) {
    // Zeros on both sides stand for the columns beyond the edges.
    std::vector<PixelPair> padded(width + 2 * radius + 1);
    PixelPair* const columns = padded.data() + radius + 1;
    std::vector<float> weights(width);
    for (int x = 0; x < width; ++x)
        weights[x] = windowWeight(x, radius, width);

    for (int y = std::max(0, top - radius); y < std::min(height, top + radius); ++y)
        addRow(columns, width, read, y, 1);
    for (int y = top; y < bottom; ++y) {
        const bool leaves = y > top && y > radius;
        const bool enters = y + radius < height;
        if (leaves && enters)
            replaceRow(columns, width, read, y - radius - 1, y + radius);
        else if (leaves || enters)
            addRow(columns, width, read, enters ? y + radius : y - radius - 1, enters ? 1 : -1);

        const float rowWeight = windowWeight(y, radius, height);
        PixelPair sum{};
        for (int x = 0; x < radius; ++x)
            sum = {sum.first + columns[x].first, sum.second + columns[x].second};
        for (int x = 0; x < width; ++x) {
            sum.first += columns[x + radius].first - columns[x - radius - 1].first;
            sum.second += columns[x + radius].second - columns[x - radius - 1].second;
            const float weight = rowWeight * weights[x];
            write(x, y, PixelPair{sum.first * weight, sum.second * weight});
        }
    }
}

/// A colour with its guide in the fourth lane.
HWY_INLINE Pixel guided(const Color& color, float guide) {
    Pixel pixel = toPixel(color);
    pixel[3] = guide;
    return pixel;
}

/// All four floats from where a colour begins: for rasters that nobody writes meanwhile, whose memory reaches beyond
/// their last colour. The fourth lane is the next colour's red, and is never used.
HWY_INLINE Pixel widened(const Color* color) {
    return load<Pixel>(color);
}

} // namespace

/// Fits p = a.guide + b in the window of each pixel.
void fitWindows(ConstColorView source, RasterView<const float> guide, const Fits& fits, int radius, float eps, int top,
                int bottom) {
    const auto read = [=](int x, int y) {
        const Pixel pixel = guided(source.row(y)[x], guide.row(y)[x]);
        return PixelPair{pixel, guideOf(pixel) * pixel};
    };
    const auto write = [=](int x, int y, PixelPair mean) {
        const Pixel covariance = mean.second - guideOf(mean.first) * mean.first;
        const Pixel a = covariance / (max(guideOf(covariance), Pixel{}) + eps);
        fits.slopes.row(y)[x] = toColor(a);
        fits.offsets.row(y)[x] = toColor(mean.first - a * guideOf(mean.first));
    };
    boxMeans(source.width, source.height, radius, top, bottom, read, write);
}

/// The smoothed picture: the fits of the windows around each pixel, averaged and applied to its guide.
void smoothWindows(RasterView<const float> guide, const Fits& fits, ColorView smooth, int radius, int top, int bottom) {
    const auto read = [=](int x, int y) {
        return PixelPair{widened(fits.slopes.row(y) + x), widened(fits.offsets.row(y) + x)};
    };
    const auto write = [=](int x, int y, PixelPair mean) {
        smooth.row(y)[x] = toColor(clamp(mean.first * splat<Pixel>(guide.row(y)[x]) + mean.second, 0, 1));
    };
    boxMeans(smooth.width, smooth.height, radius, top, bottom, read, write);
}

} // namespace Nirax::VirnFilter::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace Nirax::VirnFilter {
namespace {

HWY_EXPORT(fitWindows);
HWY_EXPORT(smoothWindows);

using namespace DataStorage;

// The shares of the bar: the guide, the guided filter, and the detail added to the colour channels.
constexpr double guideWeight = 0.1;
constexpr double filterWeight = 0.8;
constexpr double detailWeight = 0.1;
constexpr int channels = 3;
// The guided filter counts the means and the variance of the guide, then for each channel the mean of p, the product
// with the guide, its mean, a, the mean of a, b, the mean of b, and the smoothed channel. The fits of the windows do
// the first four and five of each channel's eight; the smoothing does the remaining three.
constexpr int guideSteps = 4;
constexpr int fitSteps = guideSteps + 5 * channels;
constexpr int smoothSteps = 3 * channels;

/// The luminance of each pixel, a step a tile.
bool makeLuminance(const Crew& crew, ConstColorView source, RasterView<float> guide) {
    const TileRange tiles(IRect(ISize{source.width, source.height}));
    return crew.forEach(tiles.count(), [&](int index) {
        const IRect area = tiles[index].rect;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const Color& color = source.row(y)[x];
                guide.row(y)[x] = toYCbCr(color[0], color[1], color[2]).y;
            }
    });
}

/// Counts `steps` steps over `pieces` pieces of work, as each ends.
class StepShare {
public:
    StepShare(int pieces, int steps) : m_pieces(pieces), m_steps(steps) {}

    void pieceDone(ProgressData* progress) {
        const int done = ++m_done;
        countStep(progress, done * m_steps / m_pieces - (done - 1) * m_steps / m_pieces);
    }

private:
    const int m_pieces;
    const int m_steps;
    std::atomic<int> m_done = 0;
};

/// Smooths `source` under `guide` into `smooth`, in a range of its own.
bool guidedFilter(const Crew& crew, ConstColorView source, RasterView<const float> guide, const Fits& fits,
                  ColorView smooth, int radius, float eps) {
    // Each band first sums a window's worth of rows, so bands grow with the window where there are enough of them.
    constexpr int enoughBands = 32;
    const int bandHeight = std::max(plainBandHeight, std::min(4 * radius, source.height / enoughBands));
    const int bands = divideRoundingUp(source.height, bandHeight);
    // A band's smoothing reads the fits within the radius of its rows: it waits for the fits of the bands within that
    // reach, and no longer, so that threads that would otherwise wait for the last fits of the picture begin on it.
    const int reach = divideRoundingUp(radius, bandHeight);
    const std::unique_ptr<std::atomic<bool>[]> fitted(new std::atomic<bool>[std::size_t(bands)] {});
    const auto band = [&](int index) {
        return std::pair(index * bandHeight, std::min(source.height, (index + 1) * bandHeight));
    };

    const ProgressDataIsolation range(crew.progress);
    setEstimate(crew.progress, fitSteps + smoothSteps);
    StepShare fitting(bands, fitSteps), smoothing(bands, smoothSteps);
    prepareDispatch();
    // Pieces are handed out in order, so every fit has begun before the first smoothing waits.
    parallelFor(
        2 * bands,
        [&](int index) {
            if (crew.stopped())
                return;
            if (index < bands) {
                const auto [top, bottom] = band(index);
                HWY_DYNAMIC_DISPATCH(fitWindows)(source, guide, fits, radius, eps, top, bottom);
                fitted[std::size_t(index)].store(true, std::memory_order_release);
                fitting.pieceDone(crew.progress);
                return;
            }
            const int own = index - bands;
            for (int other = std::max(0, own - reach); other <= std::min(bands - 1, own + reach); ++other)
                while (!fitted[std::size_t(other)].load(std::memory_order_acquire)) {
                    if (crew.stopped())
                        return;
                    std::this_thread::yield();
                }
            const auto [top, bottom] = band(own);
            HWY_DYNAMIC_DISPATCH(smoothWindows)(guide, fits, smooth, radius, top, bottom);
            smoothing.pieceDone(crew.progress);
        },
        crew.threads);
    return !crew.stopped();
}

/// x + (x - g) amount, for one channel, a step a tile. Only a result below 0 or above 1 is limited.
bool addDetail(const Crew& crew, ConstColorView source, ConstColorView smooth, ColorView work, int channel,
               float amount) {
    const TileRange tiles(IRect(ISize{source.width, source.height}));
    return crew.forEach(tiles.count(), [&](int index) {
        const IRect area = tiles[index].rect;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const float value = source.row(y)[x][channel];
                const float sharpened = value + (value - smooth.row(y)[x][channel]) * amount;
                work.row(y)[x][channel] = limitToUnit(sharpened);
            }
    });
}

bool sharpen(const Crew& crew, ConstColorView source, ColorView work, const Fits& fits, int radius, float eps,
             float amount) {
    const ProgressDataIsolation range(crew.progress);
    RasterMemory guideMemory, smoothMemory;
    const RasterView<float> guide = guideMemory.take<float>(source.width, source.height);
    const ColorView smooth = smoothMemory.take<Color>(source.width, source.height);

    crew.nextStep(guideWeight);
    if (!makeLuminance(crew, source, guide))
        return false;
    crew.nextStep(filterWeight);
    if (!guidedFilter(crew, source, guide, fits, smooth, radius, eps))
        return false;
    for (int channel = 0; channel < channels; ++channel) {
        crew.nextStep(detailWeight / channels);
        if (!addDetail(crew, source, smooth, work, channel, amount))
            return false;
    }
    return true;
}

} // namespace

bool sharpenRect(const Crew& crew, ConstColorView source, ColorView work, const Fits& fits, float sigma, float amount) {
    return sharpen(crew, source, work, fits, std::max(1, roundTo(3 * sigma)), sigma * sigma, amount);
}

bool sharpenFineDetail(const Crew& crew, ColorView plane, const Fits& fits, float amount) {
    constexpr int radius = 3;
    return sharpen(crew, plane, plane, fits, radius, 0.1f * 0.1f, amount);
}

} // namespace Nirax::VirnFilter
#endif
