// Whether an alpha channel is opaque throughout, so a format can leave it out.
#pragma once

#include "datastorage/tiles/DataChannel.h"
#include "fileformat/FormatTypes.h"

#include <cstdint>
#include <cstring>

namespace Nirax::Document::FileFormat {

/// Whether every tile of the channel holds the fully opaque value of its sample type.
inline bool uniformlyOpaque(const DataChannel& alpha) {
    std::uint64_t value = 0;
    if (!alpha.isMonotone(&value))
        return false;
    switch (alpha.type()) {
    case ChannelType::UInt8: return std::uint8_t(value) == 255;
    case ChannelType::UInt16: return std::uint16_t(value) == 65535;
    case ChannelType::Float: {
        float sample;
        std::memcpy(&sample, &value, sizeof sample);
        return sample == 1.0f;
    }
    default: return false;
    }
}

} // namespace Nirax::Document::FileFormat
