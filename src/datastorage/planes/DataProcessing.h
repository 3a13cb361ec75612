// Runs a pixel kernel over a region of a channel, tile by tile, on the caller's thread. Uniform input tiles are
// computed from one sample and plain copies share tiles.
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/BaseDataProcessing.h"
#include "datastorage/tiles/DataChannel.h"

#include <array>
#include <span>

namespace Nirax::DataStorage {

struct DataProcessingResult {
    DataProcessingResult(DataChannel* channel, IRegion region, bool fillOutside = false, std::uint8_t fillValue = 0)
        : channel(channel), region(std::move(region)), fillOutside(fillOutside), fillValue(fillValue) {}

    DataChannel* channel;
    IRegion region;
    bool fillOutside;       // fill the part of the region that some input does not reach...
    std::uint8_t fillValue; // ...with this value, given on the 8-bit scale
};

struct DataProcessingArgument {
    DataProcessingArgument(const DataChannel* channel, IPoint offset = {}) : channel(channel), offset(offset) {}

    const DataChannel* channel; // may be the result's
    IPoint offset;              // where the input's origin lies in the result
};

/// Counts one step a tile and returns after the tile in hand when asked to stop. A channel whose type is not the one
/// that the kernel expects is a programming error, and fatal.
void DataProcessing(const BaseDataProcessing& kernel, const DataProcessingResult& result,
                    std::span<const DataProcessingArgument> inputs, BaseProgressData* progress);

inline void DataProcessing(const BaseDataProcessing& kernel, const DataProcessingResult& result,
                           const DataProcessingArgument& a1, BaseProgressData* progress) {
    DataProcessing(kernel, result, std::array{a1}, progress);
}

inline void DataProcessing(const BaseDataProcessing& kernel, const DataProcessingResult& result,
                           const DataProcessingArgument& a1, const DataProcessingArgument& a2,
                           BaseProgressData* progress) {
    DataProcessing(kernel, result, std::array{a1, a2}, progress);
}

inline void DataProcessing(const BaseDataProcessing& kernel, const DataProcessingResult& result,
                           const DataProcessingArgument& a1, const DataProcessingArgument& a2,
                           const DataProcessingArgument& a3, BaseProgressData* progress) {
    DataProcessing(kernel, result, std::array{a1, a2, a3}, progress);
}

inline void DataProcessing(const BaseDataProcessing& kernel, const DataProcessingResult& result,
                           const DataProcessingArgument& a1, const DataProcessingArgument& a2,
                           const DataProcessingArgument& a3, const DataProcessingArgument& a4,
                           BaseProgressData* progress) {
    DataProcessing(kernel, result, std::array{a1, a2, a3, a4}, progress);
}

inline void DataProcessing(const BaseDataProcessing& kernel, const DataProcessingResult& result,
                           const DataProcessingArgument& a1, const DataProcessingArgument& a2,
                           const DataProcessingArgument& a3, const DataProcessingArgument& a4,
                           const DataProcessingArgument& a5, BaseProgressData* progress) {
    DataProcessing(kernel, result, std::array{a1, a2, a3, a4, a5}, progress);
}

} // namespace Nirax::DataStorage
