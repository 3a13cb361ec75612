#include "datastorage/transfer/Interleave.h"

#include "datastorage/kernels/Dispatch.h"
#include "datastorage/tiles/TileGrid.h"

#include <cstring>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "datastorage/transfer/Interleave.cpp"
#include <hwy/foreach_target.h> // before highway.h

#include <hwy/cache_control.h>
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace Nirax::DataStorage::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

using SourceRows = std::span<const SampleRows<const std::byte>>;
using TargetRows = std::span<const SampleRows<std::byte>>;

// Only a hint, so the address need not be valid.
HWY_INLINE void fetchAhead(const std::byte* address, std::ptrdiff_t distance, int bytes) {
    constexpr int cacheLine = 64;
    constexpr int forReading = 0, usedOnce = 0;
    for (int offset = 0; offset < bytes; offset += cacheLine) {
        const std::uintptr_t ahead = std::uintptr_t(address) + distance + offset;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): pointer arithmetic may not leave the buffer.
        __builtin_prefetch(reinterpret_cast<const void*>(ahead), forReading, usedOnce);
    }
}

// A block is a narrow column of the picture, a pattern that the processor does not foresee, so each row fetches its
// counterpart in the next block. Those pixels lie to the right, and tiles written together lie in turn in memory.
// Channels that are about to be streamed are not fetched: that would read the very lines that streaming spares.
template <class T, int count, class Rows>
HWY_INLINE void fetchNextBlock(const std::byte* pixelRow, Rows channels, int y, ISize size, bool samples = true) {
    if (size.height == 1)
        return;
    const int rowBytes = size.width * sizeof(T);
    fetchAhead(pixelRow, count * rowBytes, count * rowBytes);
    if (samples)
        for (int c = 0; c < count; ++c)
            fetchAhead(channels[c].first + y * channels[c].stride, count * tileSide * channels[c].stride, rowBytes);
}

template <class T, int count>
void joinBlock(std::byte* pixels, std::ptrdiff_t stride, SourceRows channels, ISize size) {
    const hn::ScalableTag<T> d;
    const int lanes = int(hn::Lanes(d));
    for (int y = 0; y < size.height; ++y) {
        std::byte* row = pixels + y * stride;
        fetchNextBlock<T, count>(row, channels, y, size);
        const T* in[count];
        for (int c = 0; c < count; ++c)
            in[c] = reinterpret_cast<const T*>(channels[c].first + y * channels[c].stride);

        int x = 0;
        for (; x + lanes <= size.width; x += lanes) {
            T* out = reinterpret_cast<T*>(row + x * count * sizeof(T));
            const auto v0 = hn::LoadU(d, in[0] + x), v1 = hn::LoadU(d, in[1] + x), v2 = hn::LoadU(d, in[2] + x);
            if constexpr (count == 3)
                hn::StoreInterleaved3(v0, v1, v2, d, out);
            else
                hn::StoreInterleaved4(v0, v1, v2, hn::LoadU(d, in[3] + x), d, out);
        }
        for (; x < size.width; ++x)
            for (int c = 0; c < count; ++c)
                std::memcpy(row + (x * count + c) * sizeof(T), in[c] + x, sizeof(T));
    }
}

template <class T, int count, bool streamed>
HWY_INLINE void splitRow(T* const* out, const std::byte* row, int width) {
    const hn::ScalableTag<T> d;
    const int lanes = int(hn::Lanes(d));
    const auto store = [&](hn::Vec<decltype(d)> v, T* target) {
        if constexpr (streamed)
            hn::Stream(v, d, target);
        else
            hn::StoreU(v, d, target);
    };
    int x = 0;
    for (; x + lanes <= width; x += lanes) {
        const T* in = reinterpret_cast<const T*>(row + x * count * sizeof(T));
        hn::Vec<decltype(d)> v0, v1, v2;
        if constexpr (count == 3) {
            hn::LoadInterleaved3(d, in, v0, v1, v2);
        } else {
            hn::Vec<decltype(d)> v3;
            hn::LoadInterleaved4(d, in, v0, v1, v2, v3);
            store(v3, out[3] + x);
        }
        store(v0, out[0] + x);
        store(v1, out[1] + x);
        store(v2, out[2] + x);
    }
    for (; x < width; ++x)
        for (int c = 0; c < count; ++c)
            std::memcpy(out[c] + x, row + (x * count + c) * sizeof(T), sizeof(T));
}

template <class T, int count>
void splitBlock(TargetRows channels, const std::byte* pixels, std::ptrdiff_t stride, ISize size, Placement placement) {
    const hn::ScalableTag<T> d;
    const std::uintptr_t vectorBytes = hn::Lanes(d) * sizeof(T);
    const bool streamed = placement == Placement::Streamed;
    for (int y = 0; y < size.height; ++y) {
        const std::byte* row = pixels + y * stride;
        fetchNextBlock<T, count>(row, channels, y, size, !streamed);
        T* out[count];
        bool aligned = true;
        for (int c = 0; c < count; ++c) {
            out[c] = reinterpret_cast<T*>(channels[c].first + y * channels[c].stride);
            aligned &= channels[c].stride != 0 && std::uintptr_t(out[c]) % vectorBytes == 0;
        }
        // Streaming needs aligned rows. The first row stays in the cache: the check whether the tile holds one value,
        // which follows the writing, starts there and seldom reads further.
        if (streamed && aligned && y > 0)
            splitRow<T, count, true>(out, row, size.width);
        else
            splitRow<T, count, false>(out, row, size.width);
    }
}

template <class Function>
void withLayout(std::size_t count, int elementSize, Function function) {
    const auto withCount = [&]<class T>(T) {
        count == 3 ? function.template operator()<T, 3>() : function.template operator()<T, 4>();
    };
    switch (elementSize) {
    case sizeof(std::uint8_t): return withCount(std::uint8_t());
    case sizeof(std::uint16_t): return withCount(std::uint16_t());
    default: return withCount(std::uint32_t());
    }
}

void join(std::byte* pixels, std::ptrdiff_t stride, SourceRows channels, int elementSize, ISize size) {
    withLayout(channels.size(), elementSize,
               [&]<class T, int count>() { joinBlock<T, count>(pixels, stride, channels, size); });
}

void split(TargetRows channels, const std::byte* pixels, std::ptrdiff_t stride, int elementSize, ISize size,
           Placement placement) {
    withLayout(channels.size(), elementSize,
               [&]<class T, int count>() { splitBlock<T, count>(channels, pixels, stride, size, placement); });
}

} // namespace Nirax::DataStorage::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace Nirax::DataStorage {

HWY_EXPORT(join);
HWY_EXPORT(split);

void joinSamples(std::byte* pixels, std::ptrdiff_t stride, std::span<const SampleRows<const std::byte>> channels,
                 int elementSize, const ISize& size) {
    prepareDispatch();
    HWY_DYNAMIC_DISPATCH(join)(pixels, stride, channels, elementSize, size);
}

void splitSamples(std::span<const SampleRows<std::byte>> channels, const std::byte* pixels, std::ptrdiff_t stride,
                  int elementSize, const ISize& size, Placement placement) {
    prepareDispatch();
    HWY_DYNAMIC_DISPATCH(split)(channels, pixels, stride, elementSize, size, placement);
}

void finishStreaming() {
    hwy::FlushStream();
}

} // namespace Nirax::DataStorage
#endif
