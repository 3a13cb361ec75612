// Finds where the content of a layer, a mask or a selection lies. Only reads the channel.
#pragma once

#include "datastorage/tiles/DataChannel.h"

namespace Nirax::DataStorage {

/// The smallest rectangle that holds every non-zero sample inside `rect`. With no such sample, the clipped `rect`
/// with its corners swapped; with nothing to look at, or a raw sample type, (0, 0, 0, 0).
IRect opacityBounds(const DataChannel& channel, const IRect& rect);

} // namespace Nirax::DataStorage
