#include "datastorage/resample/FilterLines.h"

#include "datastorage/kernels/Dispatch.h"
#include "datastorage/resample/Filters.h"
#include "datastorage/tiles/TileGrid.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "datastorage/resample/FilterLines.cpp"
#include <hwy/foreach_target.h> // before highway.h

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace Nirax::DataStorage::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

using Floats = hn::ScalableTag<float>;

template <class T>
HWY_INLINE hn::Vec<Floats> loadFloats(const T* samples) {
    const Floats df;
    if constexpr (std::is_same_v<T, float>) {
        return hn::LoadU(df, samples);
    } else {
        const hn::Rebind<std::int32_t, Floats> di;
        return hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(hn::Rebind<T, Floats>(), samples)));
    }
}

// One piece of `length` samples from `start` on, in every row.
template <int taps, class T>
HWY_INLINE void downPiece(const T* const* rows, std::ptrdiff_t pieces, const float* weights, int start, int length,
                          float* HWY_RESTRICT line) {
    const Floats df;
    const int lanes = int(hn::Lanes(df));
    int x = 0;
    for (; x + lanes <= length; x += lanes) {
        auto sum = hn::Zero(df);
        for (int tap = 0; tap < taps; ++tap)
            sum = hn::Add(sum, hn::Mul(loadFloats(rows[tap * pieces] + x), hn::Set(df, weights[tap])));
        hn::StoreU(sum, df, line + start + x);
    }
    for (; x < length; ++x) {
        float sum = 0;
        for (int tap = 0; tap < taps; ++tap)
            sum += float(rows[tap * pieces][x]) * weights[tap];
        line[start + x] = sum;
    }
}

template <int taps, class T>
void downBy(std::span<const T* const> rows, const float* weights, int width, float* line) {
    const auto pieces = std::ptrdiff_t(rows.size() / taps);
    for (std::ptrdiff_t piece = 0; piece < pieces; ++piece) {
        const int start = int(piece) * tileSide;
        downPiece<taps>(rows.data() + piece, pieces, weights, start, std::min(tileSide, width - start), line);
    }
}

template <class T>
void down(std::span<const T* const> rows, std::span<const float> weights, int width, float* line) {
    switch (weights.size()) {
    case 2: return downBy<2>(rows, weights.data(), width, line);
    case 4: return downBy<4>(rows, weights.data(), width, line);
    case 6: return downBy<6>(rows, weights.data(), width, line);
    default: HWY_ASSERT(false);
    }
}

void down8(std::span<const std::uint8_t* const> rows, std::span<const float> weights, int width, float* line) {
    down(rows, weights, width, line);
}
void down16(std::span<const std::uint16_t* const> rows, std::span<const float> weights, int width, float* line) {
    down(rows, weights, width, line);
}
void downFloat(std::span<const float* const> rows, std::span<const float> weights, int width, float* line) {
    down(rows, weights, width, line);
}

// The sums from `from` on, one at a time, in the same order of taps as the vector loops.
inline void acrossOneByOne(int taps, const float* line, std::span<const std::int32_t> first, const float* weights,
                           int from, float* HWY_RESTRICT sums) {
    const int count = int(first.size());
    for (int i = from; i < count; ++i) {
        float sum = 0;
        for (int tap = 0; tap < taps; ++tap)
            sum += line[first[i] + tap] * weights[std::ptrdiff_t(tap) * count + i];
        sums[i] = sum;
    }
}

template <int taps>
void acrossBy(const float* line, std::span<const std::int32_t> first, const float* weights, float* HWY_RESTRICT sums) {
    const Floats df;
    const hn::RebindToSigned<Floats> di;
    const int lanes = int(hn::Lanes(df));
    const int count = int(first.size());
    int i = 0;
    for (; i + lanes <= count; i += lanes) {
        const auto index = hn::LoadU(di, first.data() + i);
        auto sum = hn::Zero(df);
        for (int tap = 0; tap < taps; ++tap) {
            const auto samples = hn::GatherIndex(df, line, hn::Add(index, hn::Set(di, tap)));
            sum = hn::Add(sum, hn::Mul(samples, hn::LoadU(df, weights + std::ptrdiff_t(tap) * count + i)));
        }
        hn::StoreU(sum, df, sums + i);
    }
    acrossOneByOne(taps, line, first, weights, i, sums);
}

// Four taps are four neighbours, which one 128-bit load fetches: gathered one by one they would cost four times as
// much. Vector k holds in its block b the window of sum 4b + k; a transpose inside the blocks then gives each tap in
// a vector of its own, the sums in order. One lane has no blocks: there the taps are fetched one by one.
#if HWY_TARGET == HWY_SCALAR
void acrossByWindows(const float* line, std::span<const std::int32_t> first, const float* weights,
                     float* HWY_RESTRICT sums) {
    acrossBy<4>(line, first, weights, sums);
}
#else
template <class D>
HWY_INLINE hn::Vec<D> windowsOf(D d, const float* line, const std::int32_t* first) {
    if constexpr (hn::MaxLanes(d) == 4) {
        return hn::LoadU(d, line + *first);
    } else {
        const hn::Half<D> half;
        constexpr std::ptrdiff_t sumsInHalf = hn::MaxLanes(half);
        return hn::Combine(d, windowsOf(half, line, first + sumsInHalf), windowsOf(half, line, first));
    }
}

template <class D>
HWY_INLINE void tapsOf(D d, const float* line, const std::int32_t* first, hn::Vec<D> (&samples)[4]) {
    const hn::Repartition<std::uint64_t, D> pairs;
    const auto w0 = windowsOf(d, line, first), w1 = windowsOf(d, line, first + 1);
    const auto w2 = windowsOf(d, line, first + 2), w3 = windowsOf(d, line, first + 3);
    const auto lower01 = hn::BitCast(pairs, hn::InterleaveLower(d, w0, w1));
    const auto lower23 = hn::BitCast(pairs, hn::InterleaveLower(d, w2, w3));
    const auto upper01 = hn::BitCast(pairs, hn::InterleaveUpper(d, w0, w1));
    const auto upper23 = hn::BitCast(pairs, hn::InterleaveUpper(d, w2, w3));
    samples[0] = hn::BitCast(d, hn::InterleaveLower(pairs, lower01, lower23));
    samples[1] = hn::BitCast(d, hn::InterleaveUpper(pairs, lower01, lower23));
    samples[2] = hn::BitCast(d, hn::InterleaveLower(pairs, upper01, upper23));
    samples[3] = hn::BitCast(d, hn::InterleaveUpper(pairs, upper01, upper23));
}

void acrossByWindows(const float* line, std::span<const std::int32_t> first, const float* weights,
                     float* HWY_RESTRICT sums) {
    constexpr int taps = 4;
    const Floats df;
    const int lanes = int(hn::Lanes(df));
    const int count = int(first.size());
    int i = 0;
    for (; i + lanes <= count; i += lanes) {
        hn::Vec<Floats> samples[taps];
        tapsOf(df, line, first.data() + i, samples);
        auto sum = hn::Zero(df);
        for (int tap = 0; tap < taps; ++tap)
            sum = hn::Add(sum, hn::Mul(samples[tap], hn::LoadU(df, weights + std::ptrdiff_t(tap) * count + i)));
        hn::StoreU(sum, df, sums + i);
    }
    acrossOneByOne(taps, line, first, weights, i, sums);
}
#endif

void across(const float* line, std::span<const std::int32_t> first, const float* weights, int taps, float* sums) {
    switch (taps) {
    case 2: return acrossBy<2>(line, first, weights, sums);
    case 4: return acrossByWindows(line, first, weights, sums);
    case 6: return acrossBy<6>(line, first, weights, sums);
    default: HWY_ASSERT(false);
    }
}

// As toSample: the sum and a half, limited to the range, truncated.
template <class T>
void rounded(std::span<const float> sums, T* HWY_RESTRICT samples) {
    const Floats df;
    const hn::Rebind<std::int32_t, Floats> di;
    const hn::Rebind<T, Floats> dt;
    const int lanes = int(hn::Lanes(df));
    const int count = int(sums.size());
    const auto half = hn::Set(df, 0.5f), top = hn::Set(df, float(fullScale<T>));
    int i = 0;
    for (; i + lanes <= count; i += lanes) {
        const auto limited = hn::Min(hn::Max(hn::Add(hn::LoadU(df, sums.data() + i), half), hn::Zero(df)), top);
        hn::StoreU(hn::DemoteTo(dt, hn::ConvertTo(di, limited)), dt, samples + i);
    }
    for (; i < count; ++i)
        samples[i] = toSample<T>(sums[i]);
}

void rounded8(std::span<const float> sums, std::uint8_t* samples) {
    rounded(sums, samples);
}
void rounded16(std::span<const float> sums, std::uint16_t* samples) {
    rounded(sums, samples);
}

} // namespace Nirax::DataStorage::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace Nirax::DataStorage {

HWY_EXPORT(down8);
HWY_EXPORT(down16);
HWY_EXPORT(downFloat);
HWY_EXPORT(across);
HWY_EXPORT(rounded8);
HWY_EXPORT(rounded16);

void storeSums(std::span<const float> sums, std::uint8_t* samples) {
    prepareDispatch();
    HWY_DYNAMIC_DISPATCH(rounded8)(sums, samples);
}

void storeSums(std::span<const float> sums, std::uint16_t* samples) {
    prepareDispatch();
    HWY_DYNAMIC_DISPATCH(rounded16)(sums, samples);
}

void filterDown(std::span<const std::uint8_t* const> rows, std::span<const float> weights, int width, float* line) {
    prepareDispatch();
    HWY_DYNAMIC_DISPATCH(down8)(rows, weights, width, line);
}

void filterDown(std::span<const std::uint16_t* const> rows, std::span<const float> weights, int width, float* line) {
    prepareDispatch();
    HWY_DYNAMIC_DISPATCH(down16)(rows, weights, width, line);
}

void filterDown(std::span<const float* const> rows, std::span<const float> weights, int width, float* line) {
    prepareDispatch();
    HWY_DYNAMIC_DISPATCH(downFloat)(rows, weights, width, line);
}

void filterAcross(const float* line, std::span<const std::int32_t> first, const float* weights, int taps, float* sums) {
    prepareDispatch();
    HWY_DYNAMIC_DISPATCH(across)(line, first, weights, taps, sums);
}

} // namespace Nirax::DataStorage
#endif
