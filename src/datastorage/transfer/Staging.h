// The bridge between tiles and colour conversion, which works on interleaved pixels: scratch buffers, of which every
// thread has its own, and the moves between them and a set of open tiles.
#pragma once

#include "datastorage/planes/PixelFormat.h"
#include "datastorage/tiles/DataChannel.h"

namespace Nirax::DataStorage {

/// At least `bytes` long, cleared that far on request. The address holds until the thread asks for the same buffer
/// again.
std::byte* GetCMMInpBuf(std::size_t bytes, bool zero);
std::byte* GetCMMOutBuf(std::size_t bytes, bool zero);

/// Move `count` samples, from sample number `index` on, unconverted. `tiles` holds one accessor for each entry of the
/// format that is no gap. Nothing moves unless the format and the tiles are all 8-bit, all 16-bit or all float.
void channels2Flat(void* flat, const DataChannel::TileReadOnly* tiles, const PixelFormat& format, int index, int count);
void flat2Channels(const DataChannel::TileReadWrite* tiles, const void* flat, const PixelFormat& format, int index,
                   int count);

} // namespace Nirax::DataStorage
