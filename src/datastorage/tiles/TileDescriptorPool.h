// Hands out the memory of tile descriptors from large blocks. Owned by TileStorage; thread-safe.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace Nirax::DataStorage {

class TileDescriptorChunk;

class TileDescriptorPool {
public:
    static constexpr int descriptorsPerChunk = 104857;
    static constexpr int maxChunks = 32;

    TileDescriptorPool();
    ~TileDescriptorPool();
    static TileDescriptorPool& instance();

    /// Throws std::logic_error when all chunks are full.
    void* newTileDescriptor();
    /// A chunk that becomes wholly free is released, unless it is the only one.
    void deleteTileDescriptor(void* storage);

    int chunkCount() const;
    /// The chunk whose slots hold the storage, or null.
    const TileDescriptorChunk* findChunk(const void* storage) const;
    /// Writes nothing: the chunks keep no map worth showing.
    void printMap() const {}

private:
    std::vector<std::unique_ptr<TileDescriptorChunk>> m_chunks;
    mutable std::mutex m_mutex;
};

} // namespace Nirax::DataStorage
