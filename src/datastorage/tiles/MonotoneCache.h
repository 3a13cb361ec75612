// One shared tile for each single value, so that uniform areas cost no memory and compare equal by identity.
// Thread-safe; its lock comes after a channel's and before those of the pool and the allocator.
#pragma once

#include "base/RefCounted.h"
#include "datastorage/tiles/TileDescriptor.h"

#include <map>
#include <mutex>
#include <string>

namespace Nirax::DataStorage {

class MonotoneCache {
public:
    /// Sets `tile` to the shared tile of the value; null stands for zero.
    static void getMonotone(SmartPtr<TileDescriptor>& tile, int elementSize, const void* value);
    /// Replaces a uniform tile by the shared tile of its value, or makes it that tile.
    static void cacheMonotone(SmartPtr<TileDescriptor>& tile);
    /// Releases the tiles that only the cache holds, and counts them.
    static int dropUnused();
    static bool isExist(const TileDescriptor* tile) { return tile && tile->isCached(); }

private:
    /// A miss of cacheMonotone sweeps the map when it holds more entries than this.
    static constexpr std::size_t smallestTrimSize = 100;

    /// The mutex is held.
    void insert(std::string_view value, const SmartPtr<TileDescriptor>& tile);
    /// Drops what only the map holds, and raises the size at which getMonotone sweeps again.
    int trim();

    std::map<std::string, SmartPtr<TileDescriptor>, std::less<>> m_tiles; // by the bytes of the value
    std::size_t m_trimSize = smallestTrimSize;                            ///< For the misses of getMonotone.
    std::mutex m_mutex;
};

} // namespace Nirax::DataStorage
