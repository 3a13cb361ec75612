// The vector loops between tiles and interleaved pixels of three or four samples of one size (1, 2 or 4 bytes).
// Pixels need no alignment. Safe from any thread.
#pragma once

#include "base/Geometry.h"

#include <cstddef>
#include <span>

namespace Nirax::DataStorage {

constexpr bool hasInterleavedLoop(int samplesPerPixel, int elementSize) {
    return (samplesPerPixel == 3 || samplesPerPixel == 4) && (elementSize == 1 || elementSize == 2 || elementSize == 4);
}

/// One channel's side of a block: its first sample, and the bytes from row to row (0 repeats one row).
template <class Byte>
struct SampleRows {
    Byte* first = nullptr;
    int stride = 0;
};

void joinSamples(std::byte* pixels, std::ptrdiff_t stride, std::span<const SampleRows<const std::byte>> channels,
                 int elementSize, const ISize& size);
/// How split samples are stored. Streamed stores go past the cache, for transfers too large for it to keep: no line
/// is then read only to be overwritten. Rows that are not aligned to the vectors are stored as usual.
enum class Placement { Cached, Streamed };

void splitSamples(std::span<const SampleRows<std::byte>> channels, const std::byte* pixels, std::ptrdiff_t stride,
                  int elementSize, const ISize& size, Placement placement = Placement::Cached);
/// Orders the streamed stores of this thread before its later stores, such as the release of a lock: until then,
/// other threads may not see them.
void finishStreaming();

} // namespace Nirax::DataStorage
