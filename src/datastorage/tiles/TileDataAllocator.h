// The owner of all tile memory. When the limit of chunks is reached, a clock picks a chunk without locked tiles,
// whose changed tiles go to the swap file until they are locked again. Owned by TileStorage; thread-safe.
//
// Locks nest in this order: a restore mutex, the list lock, one chunk's mutex, the swap file's mutex.
//
// A chunk whose tiles are all gone gives its block back at once, so that the memory held follows the pictures held.
#pragma once

#include "datastorage/tiles/TileDataChunk.h"

#include <cstdlib>
#include <deque>
#include <shared_mutex>

namespace Nirax::DataStorage {

class TileDataAllocator {
public:
    static constexpr int minChunkLimit = 32;
    static constexpr int maxChunkLimit = 1536;

    explicit TileDataAllocator(SwapFile& swap) : m_swap(swap) {}
    static TileDataAllocator& instance();

    /// In chunks of 1 MiB, clamped to the range above. Tiles are evicted at once to meet it.
    static void setLimit(int chunks);
    static int chunkLimit();
    static int chunkCount();

    /// What descriptors ask for. Getting a slot throws std::logic_error when every chunk holds locked tiles.
    void allocateTileData(TileDescriptor& tile);
    void tileLocked(TileDescriptor& tile);
    /// True while the tile stays locked in either way after this lock of `kind` goes.
    bool tileUnlocked(TileDescriptor& tile, TileDescriptor::TileLock kind);
    void tileChanged(TileDescriptor& tile);
    void tileDropped(TileDescriptor& tile);

    /// The steps of the clock and of the bins on their own, each taking the locks it needs. Chunks are named by their
    /// place in creation order, -1 for none.
    ///
    /// The chunk that the clock stops at next, passing over locked ones and giving used ones a second chance; nothing
    /// is evicted.
    int findPrey();
    /// Writes a resident tile to its swap chain, which it gets if it has none; false for a tile that is not resident.
    bool dumpToSwap(TileDescriptor& tile);
    /// Writes a chunk's changed tiles to the swap file; false while one of its tiles is locked.
    bool saveDirties(TileDataChunk& chunk);
    /// Saves a chunk's changed tiles and takes the slots from all its tiles; false while one is locked.
    bool makeChunkFree(int index);
    /// Takes a chunk out of the bins (null for no such chunk), and puts it back; a chunk that holds tiles is not made
    /// new by attaching.
    TileDataChunk* detachChunk(int index);
    void attachChunk(int index);
    /// Gives a tile that is not resident a free slot of the chunk, which must serve its element size, and reads its
    /// swap copy back into it; false for a resident tile or a full chunk.
    bool bindTileToChunk(TileDescriptor& tile, TileDataChunk& chunk);
    /// Empties every bin: chunks are then found again as tiles leave them.
    void initBins();
    int chunkNo(const TileDataChunk* chunk);

private:
    /// The chunks of one element size that may have free slots. Full ones are taken off when they come to the top.
    using Bin = std::vector<TileDataChunk*>;
    /// Each thread fills chunks of its own, so that threads writing new tiles side by side, as the steps of a picture
    /// do, do not queue for the mutex of one chunk, nor later for it again to lock their tiles. A chunk with free
    /// slots is in one bin.
    static constexpr int arenaCount = 16;
    using Bins = std::array<Bin, arenaCount>;

    /// This thread's bin among them.
    static Bin& arenaBin(Bins& bins);

    bool restoreTileData(TileDescriptor& tile);
    void deallocateTileData(TileDescriptor& tile);
    TileDataChunk& bindAndPin(TileDescriptor& tile);
    std::unique_ptr<TileDataChunk::Block> newBlock();

    /// The list lock is held for writing.
    TileDataChunk& chunkWithFreeSlot(int elementSize, std::unique_ptr<TileDataChunk::Block> block);
    TileDataChunk& addChunk();
    TileDataChunk* preparePrey();
    /// The list lock is held. With `evict`, the prey is emptied and taken out of the bins.
    int scanForPrey(bool evict);
    bool isInBin(TileDataChunk* chunk);
    bool shrinkTileData();
    void dropChunk(TileDataChunk& chunk);

    SwapFile& m_swap;
    std::shared_mutex m_listLock;
    /// A record outlives its block, since a thread may be about to lock the chunk that it last saw a tile in.
    std::deque<TileDataChunk> m_records;
    std::vector<TileDataChunk*> m_spareRecords;
    std::vector<TileDataChunk*> m_chunks;
    std::array<Bins, maxElementSize + 1> m_bins;
    std::size_t m_clock = 0;
    std::atomic<int> m_chunkCount = 0;
    std::atomic<int> m_chunkLimit = maxChunkLimit;
    std::array<std::mutex, 61> m_restoreMutexes; // chosen by the descriptor's address
};

/// Does nothing.
inline void fakeXX(int&) {}

} // namespace Nirax::DataStorage

namespace Nirax {

/// Gives a block back to the C library's heap.
inline void tileAwareDeallocate(void* block) {
    std::free(block);
}

} // namespace Nirax
