// Moves one picture towards another, as far as a mask says. Any thread.
//
// All rasters have one size. `out` may be `a`. A channel that one of the planes lacks is left alone.
#pragma once

#include "datastorage/planes/PixelPlane.h"

namespace Nirax {

struct MaskedMix {
    const IRegion& region;
    const DataStorage::DataChannel& mask;
    float strength = 1;

    /// out = a + (b - a) * mask * strength, in each of the channels.
    void plain(const DataStorage::ChannelSet& channels, const DataStorage::PixelPlane& a,
               const DataStorage::PixelPlane& b, DataStorage::PixelPlane& out) const;

    /// The same for Alpha and for the colours, which count as much as they are opaque. All three planes have Alpha.
    void weighedByAlpha(const DataStorage::PixelPlane& a, const DataStorage::PixelPlane& b,
                        DataStorage::PixelPlane& out) const;
};

} // namespace Nirax
