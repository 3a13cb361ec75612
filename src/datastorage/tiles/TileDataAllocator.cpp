#include "datastorage/tiles/TileDataAllocator.h"

#include "datastorage/tiles/TileStorage.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Nirax::DataStorage {
namespace {

constexpr int clockSteps = 3 * TileDataAllocator::maxChunkLimit;

bool tryBind(TileDataChunk& chunk, TileDescriptor& tile) {
    const std::lock_guard guard(chunk.mutex);
    if (!chunk.hasFreeSlot())
        return false;
    chunk.bind(tile);
    return true;
}

/// Takes the chunk off every bin of its size.
void eraseFromBins(std::span<std::vector<TileDataChunk*>> bins, TileDataChunk* chunk) {
    for (auto& bin : bins)
        std::erase(bin, chunk);
}

} // namespace

TileDataAllocator::Bin& TileDataAllocator::arenaBin(Bins& bins) {
    static std::atomic<int> threads = 0;
    thread_local const std::size_t arena = std::size_t(threads++ % arenaCount);
    return bins[arena];
}

TileDataAllocator& TileDataAllocator::instance() {
    return TileStorage::instance().allocator;
}

void TileDataAllocator::setLimit(int chunks) {
    TileDataAllocator& self = instance();
    const std::lock_guard guard(self.m_listLock);
    self.m_chunkLimit = std::clamp(chunks, minChunkLimit, maxChunkLimit);
    while (self.m_chunkCount > self.m_chunkLimit && self.shrinkTileData()) {
    }
}

int TileDataAllocator::chunkLimit() {
    return instance().m_chunkLimit;
}

int TileDataAllocator::chunkCount() {
    return instance().m_chunkCount;
}

void TileDataAllocator::allocateTileData(TileDescriptor& tile) {
    TileDataChunk& chunk = bindAndPin(tile);
    tile.m_chunk.store(&chunk, std::memory_order_release);
    const std::lock_guard guard(chunk.mutex);
    chunk.unpin();
}

void TileDataAllocator::tileLocked(TileDescriptor& tile) {
    for (;;) {
        if (TileDataChunk* chunk = tile.m_chunk.load(std::memory_order_acquire)) {
            const std::lock_guard guard(chunk->mutex);
            if (tile.m_chunk.load(std::memory_order_acquire) == chunk)
                return chunk->pin();
        } else if (restoreTileData(tile)) {
            return;
        }
    }
}

bool TileDataAllocator::tileUnlocked(TileDescriptor& tile, TileDescriptor::TileLock kind) {
    {
        TileDataChunk& chunk = *tile.m_chunk;
        const std::lock_guard guard(chunk.mutex);
        chunk.unpin();
    }
    // The descriptor counts this lock off after the call, in the one word that decides its release.
    const std::uint64_t locks = tile.m_holds.load(std::memory_order_acquire) % TileDescriptor::oneReference;
    return locks != (kind == TileDescriptor::TileLock::Read ? TileDescriptor::oneReader : TileDescriptor::oneWriter);
}

int TileDataAllocator::findPrey() {
    const std::lock_guard guard(m_listLock);
    return scanForPrey(false);
}

bool TileDataAllocator::dumpToSwap(TileDescriptor& tile) {
    TileDataChunk* chunk = tile.m_chunk.load(std::memory_order_acquire);
    if (!chunk)
        return false;
    const std::lock_guard guard(chunk->mutex);
    if (tile.m_chunk.load(std::memory_order_acquire) != chunk)
        return false;
    chunk->saveSlot(tile.m_slot, m_swap);
    return true;
}

bool TileDataAllocator::saveDirties(TileDataChunk& chunk) {
    const std::lock_guard guard(chunk.mutex);
    if (chunk.isPinned())
        return false;
    chunk.saveDirties(m_swap);
    return true;
}

bool TileDataAllocator::makeChunkFree(int index) {
    const std::lock_guard listGuard(m_listLock);
    if (index < 0 || index >= std::ssize(m_chunks))
        return false;
    TileDataChunk* chunk = m_chunks[index];
    const std::lock_guard guard(chunk->mutex);
    if (chunk->isPinned())
        return false;
    chunk->evictTiles(m_swap);
    if (!isInBin(chunk))
        arenaBin(m_bins[chunk->elementSize()]).push_back(chunk);
    return true;
}

TileDataChunk* TileDataAllocator::detachChunk(int index) {
    const std::lock_guard guard(m_listLock);
    if (index < 0 || index >= std::ssize(m_chunks))
        return nullptr;
    eraseFromBins(m_bins[m_chunks[index]->elementSize()], m_chunks[index]);
    return m_chunks[index];
}

void TileDataAllocator::attachChunk(int index) {
    const std::lock_guard listGuard(m_listLock);
    if (index < 0 || index >= std::ssize(m_chunks))
        return;
    TileDataChunk* chunk = m_chunks[index];
    const std::lock_guard guard(chunk->mutex);
    if (chunk->isUnused())
        chunk->init(chunk->elementSize());
    if (chunk->hasFreeSlot() && !isInBin(chunk))
        arenaBin(m_bins[chunk->elementSize()]).push_back(chunk);
}

bool TileDataAllocator::bindTileToChunk(TileDescriptor& tile, TileDataChunk& chunk) {
    if (chunk.elementSize() != tile.elementSize())
        return false;
    const std::lock_guard restoreGuard(m_restoreMutexes[std::uintptr_t(&tile) % m_restoreMutexes.size()]);
    {
        const std::lock_guard guard(chunk.mutex);
        if (tile.m_chunk.load(std::memory_order_acquire) || !chunk.hasFreeSlot())
            return false;
        chunk.bind(tile);
    }
    // An evicted tile comes back with its samples, as when it is locked.
    if (tile.m_swapBlock != SwapFile::noBlock)
        m_swap.restoreFromSwap(tile.m_swapBlock, chunk.slotData(tile.m_slot));
    tile.m_chunk.store(&chunk, std::memory_order_release);
    const std::lock_guard guard(chunk.mutex);
    chunk.unpin();
    return true;
}

void TileDataAllocator::initBins() {
    const std::lock_guard guard(m_listLock);
    for (Bins& bins : m_bins)
        for (Bin& bin : bins)
            bin.clear();
}

int TileDataAllocator::chunkNo(const TileDataChunk* chunk) {
    const std::shared_lock guard(m_listLock);
    const auto found = std::ranges::find(m_chunks, chunk);
    return found == m_chunks.end() ? -1 : int(found - m_chunks.begin());
}

bool TileDataAllocator::isInBin(TileDataChunk* chunk) {
    return std::ranges::any_of(m_bins[chunk->elementSize()],
                               [&](const Bin& bin) { return std::ranges::find(bin, chunk) != bin.end(); });
}

void TileDataAllocator::tileChanged(TileDescriptor& tile) {
    TileDataChunk& chunk = *tile.m_chunk;
    const std::lock_guard guard(chunk.mutex);
    chunk.markDirty(tile.m_slot);
}

void TileDataAllocator::tileDropped(TileDescriptor& tile) {
    deallocateTileData(tile);
    if (tile.m_swapBlock != SwapFile::noBlock)
        m_swap.dropFromSwap(std::exchange(tile.m_swapBlock, SwapFile::noBlock),
                            std::size_t(tile.elementSize()) * tileSamples);
}

// Leaves the tile pinned; false when another thread has restored it meanwhile. The slot is pinned while it is read
// back, and the tile learns of its chunk only afterwards.
bool TileDataAllocator::restoreTileData(TileDescriptor& tile) {
    const std::lock_guard guard(m_restoreMutexes[std::uintptr_t(&tile) % m_restoreMutexes.size()]);
    if (tile.m_chunk.load(std::memory_order_acquire))
        return false;
    TileDataChunk& chunk = bindAndPin(tile);
    if (tile.m_swapBlock != SwapFile::noBlock)
        m_swap.restoreFromSwap(tile.m_swapBlock, chunk.slotData(tile.m_slot));
    tile.m_chunk.store(&chunk, std::memory_order_release);
    return true;
}

void TileDataAllocator::deallocateTileData(TileDescriptor& tile) {
    TileDataChunk* chunk = tile.m_chunk.load(std::memory_order_acquire);
    if (!chunk)
        return;
    {
        const std::lock_guard guard(chunk->mutex);
        if (tile.m_chunk.load(std::memory_order_acquire) != chunk)
            return; // evicted meanwhile
        const bool wasFull = !chunk->hasFreeSlot();
        chunk->unbind(tile.m_slot);
        if (!wasFull && !chunk->isUnused())
            return;
    }

    // Anything may have happened to the chunk between the two locks, so its state is read afresh.
    const std::lock_guard listGuard(m_listLock);
    const std::lock_guard guard(chunk->mutex);
    Bins& bins = m_bins[chunk->elementSize()];
    if (chunk->isUnused())
        dropChunk(*chunk);
    else if (chunk->hasFreeSlot()
             && std::ranges::none_of(bins, [&](const Bin& bin) { return std::ranges::find(bin, chunk) != bin.end(); }))
        arenaBin(bins).push_back(chunk);
}

TileDataChunk& TileDataAllocator::bindAndPin(TileDescriptor& tile) {
    Bins& bins = m_bins[tile.elementSize()];
    Bin& own = arenaBin(bins);
    {
        const std::shared_lock guard(m_listLock);
        if (!own.empty() && tryBind(*own.back(), tile))
            return *own.back();
    }

    auto block = newBlock();
    const std::lock_guard guard(m_listLock);
    for (; !own.empty(); own.pop_back())
        if (tryBind(*own.back(), tile))
            return *own.back(); // and the new block goes back
    // Without a new block a free slot in another thread's chunk is better than an eviction.
    if (!block)
        for (Bin& bin : bins)
            for (; !bin.empty(); bin.pop_back())
                if (tryBind(*bin.back(), tile))
                    return *bin.back();
    // The list lock keeps the chunk for this tile.
    TileDataChunk& chunk = chunkWithFreeSlot(tile.elementSize(), std::move(block));
    own.push_back(&chunk);
    tryBind(chunk, tile);
    return chunk;
}

// Null at the limit or when memory has run out; eviction then makes room.
std::unique_ptr<TileDataChunk::Block> TileDataAllocator::newBlock() {
    if (m_chunkCount >= m_chunkLimit)
        return nullptr;
    return std::unique_ptr<TileDataChunk::Block>(new (std::nothrow) TileDataChunk::Block);
}

TileDataChunk& TileDataAllocator::chunkWithFreeSlot(int elementSize, std::unique_ptr<TileDataChunk::Block> block) {
    if (m_chunkCount >= m_chunkLimit)
        block.reset();
    else if (!block)
        block = newBlock();

    TileDataChunk* chunk = block ? &addChunk() : preparePrey();
    if (!chunk) {
        qCritical("findPrey() failed\n");
        throw std::logic_error("findPrey() failed");
    }
    const std::lock_guard guard(chunk->mutex);
    chunk->init(elementSize, std::move(block));
    return *chunk;
}

TileDataChunk& TileDataAllocator::addChunk() {
    if (m_spareRecords.empty())
        m_spareRecords.push_back(&m_records.emplace_back());
    m_chunks.push_back(m_spareRecords.back());
    m_spareRecords.pop_back();
    ++m_chunkCount;
    return *m_chunks.back();
}

// The prey comes back empty and in no bin; null when there is none.
TileDataChunk* TileDataAllocator::preparePrey() {
    const int index = scanForPrey(true);
    return index < 0 ? nullptr : m_chunks[index];
}

int TileDataAllocator::scanForPrey(bool evict) {
    for (int step = 0; step < clockSteps && !m_chunks.empty(); ++step) {
        m_clock = (m_clock + 1) % m_chunks.size();
        TileDataChunk* chunk = m_chunks[m_clock];
        const std::lock_guard guard(chunk->mutex);
        if (chunk->isPrey()) {
            if (evict) {
                chunk->evictTiles(m_swap);
                eraseFromBins(m_bins[chunk->elementSize()], chunk);
            }
            return int(m_clock);
        }
    }
    return -1;
}

bool TileDataAllocator::shrinkTileData() {
    TileDataChunk* prey = preparePrey();
    if (!prey)
        return false;
    const std::lock_guard guard(prey->mutex);
    dropChunk(*prey);
    return true;
}

// The chunk is unused, and its mutex is held too.
void TileDataAllocator::dropChunk(TileDataChunk& chunk) {
    eraseFromBins(m_bins[chunk.elementSize()], &chunk);
    std::erase(m_chunks, &chunk);
    --m_chunkCount;
    chunk.releaseBlock();
    m_spareRecords.push_back(&chunk);
}

} // namespace Nirax::DataStorage
