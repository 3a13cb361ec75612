// The process-wide parts of pixel storage. They are made on first use and never destroyed, so that a picture may
// be released at any time, even by a static destructor; the swap file is deleted at exit.
#pragma once

#include "datastorage/tiles/MonotoneCache.h"
#include "datastorage/tiles/SwapFile.h"
#include "datastorage/tiles/TileDataAllocator.h"
#include "datastorage/tiles/TileDescriptorPool.h"

namespace Nirax::DataStorage {

class TileStorage {
public:
    /// The first call also deletes the swap files of earlier runs.
    static TileStorage& instance();

    SwapFile swap;
    TileDataAllocator allocator{swap};
    TileDescriptorPool descriptors;
    MonotoneCache uniformTiles;

private:
    TileStorage() : swap(swapFilePath()) {}
};

} // namespace Nirax::DataStorage
