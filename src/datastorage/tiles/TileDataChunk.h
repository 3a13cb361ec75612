// One mebibyte of tile memory, cut into slots for tiles of one element size. Private to TileDataAllocator, which
// holds the chunk's mutex around every call but slotData.
#pragma once

#include "datastorage/tiles/TileDescriptor.h"
#include "datastorage/tiles/TileGrid.h"

#include <array>
#include <bitset>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

namespace Nirax::DataStorage {

class SwapFile;

class TileDataChunk {
public:
    static constexpr int blockBytes = 1 << 20;
    static constexpr int maxSlots = blockBytes / tileSamples;

    struct alignas(64) Block {
        std::byte bytes[blockBytes];
    };

    /// The chunk holds no tile. Without a new block, it keeps the one it has.
    void init(int elementSize, std::unique_ptr<Block> block = nullptr);
    /// The chunk is left without memory, and the caller gets its block.
    std::unique_ptr<Block> releaseBlock();

    int elementSize() const { return m_elementSize; }
    bool hasFreeSlot() const { return !m_freeSlots.empty(); }
    bool isUnused() const { return m_block && std::ssize(m_freeSlots) == slotCount(); }
    std::span<std::byte> slotData(int slot) const {
        return {m_block->bytes + slot * slotBytes(), std::size_t(slotBytes())};
    }

    /// Gives the tile a slot, and leaves the chunk pinned.
    void bind(TileDescriptor& tile);
    void unbind(int slot);
    void markDirty(int slot) { m_dirty.set(slot); }

    void pin() { ++m_pins; }
    void unpin();
    /// One step of the clock: a pinned chunk is no prey, and one used since the last step gets a second chance.
    bool isPrey() { return m_pins == 0 && !std::exchange(m_referenced, false); }
    bool isPinned() const { return m_pins != 0; }
    /// Writes a slot's tile to its swap chain, which the tile gets if it has none.
    void saveSlot(int slot, SwapFile& swap);
    /// Saves the changed tiles, which are then no longer marked changed.
    void saveDirties(SwapFile& swap);
    /// Saves the changed tiles and takes the slots from all.
    void evictTiles(SwapFile& swap);

    std::mutex mutex;

private:
    int slotBytes() const { return m_elementSize * tileSamples; }
    int slotCount() const { return blockBytes / slotBytes(); }

    std::unique_ptr<Block> m_block;
    int m_elementSize = 1;
    int m_pins = 0;
    bool m_referenced = false;
    std::vector<std::uint8_t> m_freeSlots; // a stack
    std::bitset<maxSlots> m_dirty;
    std::array<TileDescriptor*, maxSlots> m_owners{};
};

} // namespace Nirax::DataStorage
