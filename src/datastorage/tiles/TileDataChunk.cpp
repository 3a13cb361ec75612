#include "datastorage/tiles/TileDataChunk.h"

#include "datastorage/tiles/SwapFile.h"

#include <numeric>

namespace Nirax::DataStorage {

void TileDataChunk::init(int elementSize, std::unique_ptr<Block> block) {
    if (block)
        m_block = std::move(block);
    m_elementSize = elementSize;
    m_referenced = false;
    m_freeSlots.resize(slotCount());
    std::iota(m_freeSlots.rbegin(), m_freeSlots.rend(), std::uint8_t(0));
}

std::unique_ptr<TileDataChunk::Block> TileDataChunk::releaseBlock() {
    m_freeSlots.clear();
    return std::move(m_block);
}

void TileDataChunk::bind(TileDescriptor& tile) {
    tile.m_slot = m_freeSlots.back();
    m_freeSlots.pop_back();
    m_owners[tile.m_slot] = &tile;
    pin();
}

void TileDataChunk::unbind(int slot) {
    m_freeSlots.push_back(std::uint8_t(slot));
    m_dirty.reset(slot);
    // The last touch of the descriptor: whoever sees it without a chunk may restore or destroy it.
    std::exchange(m_owners[slot], nullptr)->m_chunk.store(nullptr, std::memory_order_release);
}

void TileDataChunk::unpin() {
    --m_pins;
    m_referenced = true;
}

void TileDataChunk::saveSlot(int slot, SwapFile& swap) {
    TileDescriptor& tile = *m_owners[slot];
    if (tile.m_swapBlock == SwapFile::noBlock)
        tile.m_swapBlock = swap.allocateBlocks(slotBytes());
    swap.saveToSwap(tile.m_swapBlock, slotData(slot));
}

void TileDataChunk::saveDirties(SwapFile& swap) {
    for (int slot = 0; slot < slotCount(); ++slot) {
        if (m_owners[slot] && m_dirty[slot]) {
            saveSlot(slot, swap);
            m_dirty.reset(slot);
        }
    }
}

void TileDataChunk::evictTiles(SwapFile& swap) {
    saveDirties(swap);
    for (int slot = 0; slot < slotCount(); ++slot)
        if (m_owners[slot])
            unbind(slot);
}

} // namespace Nirax::DataStorage
