#include "datastorage/tiles/MonotoneCache.h"

#include "base/Samples.h"
#include "datastorage/tiles/TileStorage.h"

namespace Nirax::DataStorage {
namespace {

constexpr SampleValue zero;

std::string_view bytesOf(const void* value, int elementSize) {
    return {static_cast<const char*>(value), std::size_t(elementSize)};
}

SmartPtr<TileDescriptor> makeUniformTile(int elementSize, const void* value) {
    auto tile = makeSmart<TileDescriptor>(elementSize);
    const WritePin pin(tile.get());
    fillBySample(tile->data(), value, elementSize, tileSamples);
    tile->markAsChanged();
    tile->setMonotone(true);
    return tile;
}

} // namespace

void MonotoneCache::getMonotone(SmartPtr<TileDescriptor>& tile, int elementSize, const void* value) {
    MonotoneCache& cache = TileStorage::instance().uniformTiles;
    const std::string_view key = bytesOf(value ? value : &zero, elementSize);
    const std::lock_guard guard(cache.m_mutex);
    if (const auto found = cache.m_tiles.find(key); found != cache.m_tiles.end()) {
        tile = found->second;
        return;
    }
    const auto made = makeUniformTile(elementSize, key.data());
    // Only unused tiles of values asked for here would otherwise pile up without bound, so the sweep waits until the
    // map has grown by half since the last one.
    if (cache.m_tiles.size() > cache.m_trimSize)
        cache.trim();
    cache.insert(key, made);
    tile = made;
}

void MonotoneCache::cacheMonotone(SmartPtr<TileDescriptor>& tile) {
    MonotoneCache& cache = TileStorage::instance().uniformTiles;
    SampleValue value;
    tile->getMonotoneValue(&value);
    const std::string_view key = bytesOf(&value, tile->elementSize());
    const std::lock_guard guard(cache.m_mutex);
    if (const auto found = cache.m_tiles.find(key); found != cache.m_tiles.end()) {
        tile = found->second;
        return;
    }
    if (cache.m_tiles.size() > smallestTrimSize)
        cache.trim();
    cache.insert(key, tile);
}

int MonotoneCache::dropUnused() {
    MonotoneCache& cache = TileStorage::instance().uniformTiles;
    const std::lock_guard guard(cache.m_mutex);
    return cache.trim();
}

void MonotoneCache::insert(std::string_view value, const SmartPtr<TileDescriptor>& tile) {
    m_tiles.emplace(value, tile);
    tile->m_cached.store(true, std::memory_order_release);
}

int MonotoneCache::trim() {
    const auto dropped = std::erase_if(m_tiles, [](const auto& entry) {
        const bool unused = entry.second->refCount() == 1;
        if (unused)
            entry.second->m_cached = false;
        return unused;
    });
    m_trimSize = std::max(smallestTrimSize, m_tiles.size() + m_tiles.size() / 2);
    return int(dropped);
}

} // namespace Nirax::DataStorage
