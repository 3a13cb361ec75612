#include "effect/Sharpen.h"

#include "base/Rounding.h"
#include "base/YCbCr.h"
#include "datastorage/kernels/Dispatch.h"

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

/// A colour with its luminance, the guide, in the fourth lane.
HWY_INLINE Pixel guided(const Color& color) {
    Pixel pixel = toPixel(color);
    pixel[3] = toYCbCr(pixel[0], pixel[1], pixel[2]).y;
    return pixel;
}

/// All four floats from where a colour begins: for rasters that nobody writes meanwhile, whose memory reaches beyond
/// their last colour. The fourth lane is the next colour's red, and is never used.
HWY_INLINE Pixel widened(const Color* color) {
    return load<Pixel>(color);
}

} // namespace

/// Fits p = a.guide + b in the window of each pixel.
void fitWindows(ConstColorView source, const Fits& fits, int radius, float eps, int top, int bottom) {
    const auto read = [=](int x, int y) {
        const Pixel pixel = guided(source.row(y)[x]);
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

/// `work` may be `source`: a pixel is read just before it is written.
void boostDetail(ConstColorView source, const Fits& fits, ColorView work, int radius, float amount, int top,
                 int bottom) {
    const auto read = [=](int x, int y) {
        return PixelPair{widened(fits.slopes.row(y) + x), widened(fits.offsets.row(y) + x)};
    };
    const auto write = [=](int x, int y, PixelPair mean) {
        const Pixel pixel = guided(source.row(y)[x]);
        const Pixel smooth = clamp(mean.first * guideOf(pixel) + mean.second, 0, 1);
        work.row(y)[x] = toColor(clamp(pixel + (pixel - smooth) * amount, 0, 1));
    };
    boxMeans(source.width, source.height, radius, top, bottom, read, write);
}

} // namespace Nirax::VirnFilter::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace Nirax::VirnFilter {
namespace {

HWY_EXPORT(fitWindows);
HWY_EXPORT(boostDetail);

bool sharpen(const Crew& crew, ConstColorView source, ColorView work, const Fits& fits, int radius, float eps,
             float amount) {
    // Each band first sums a window's worth of rows, so bands grow with the window where there are enough of them.
    constexpr int enoughBands = 32;
    const int bandHeight = std::max(plainBandHeight, std::min(4 * radius, work.height / enoughBands));
    const int bands = divideRoundingUp(work.height, bandHeight);
    // A band's detail reads the fits within the radius of its rows, and may overwrite the rows that their windows
    // read: it waits for the fits of the bands within that reach, and no longer, so that threads that would otherwise
    // wait for the last fits of the picture begin on the details.
    const int reach = divideRoundingUp(radius, bandHeight);
    const std::unique_ptr<std::atomic<bool>[]> fitted(new std::atomic<bool>[std::size_t(bands)] {});
    const auto band = [&](int index) {
        return std::pair(index * bandHeight, std::min(work.height, (index + 1) * bandHeight));
    };

    DataStorage::prepareDispatch();
    // Pieces are handed out in order, so every fit has begun before the first detail waits.
    return crew.forEach(2 * bands, [&](int index) {
        if (index < bands) {
            const auto [top, bottom] = band(index);
            HWY_DYNAMIC_DISPATCH(fitWindows)(source, fits, radius, eps, top, bottom);
            fitted[std::size_t(index)].store(true, std::memory_order_release);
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
        HWY_DYNAMIC_DISPATCH(boostDetail)(source, fits, work, radius, amount, top, bottom);
    });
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
