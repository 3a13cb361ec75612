#include "datastorage/tiles/TileDescriptorPool.h"

#include "datastorage/tiles/TileStorage.h"

#include <algorithm>
#include <stdexcept>

namespace Nirax::DataStorage {

class TileDescriptorChunk {
public:
    bool isFull() const { return m_used == capacity; }
    bool isUnused() const { return m_used == 0; }
    bool holds(const void* storage) const {
        return !std::less<const void*>()(storage, m_slots) && std::less<const void*>()(storage, m_slots + capacity);
    }

    // Slots are taken in order of address until one has been freed, so untouched pages cost nothing.
    void* allocateElement() {
        Slot* slot = m_freeHead ? std::exchange(m_freeHead, m_freeHead->next) : &m_slots[m_used];
        ++m_used;
        return slot;
    }

    void freeElement(void* storage) {
        m_freeHead = new (storage) Slot{m_freeHead};
        // A free slot's element size reads 0 whatever the making of the list entry wrote around it.
        static_cast<std::uint8_t*>(storage)[TileDescriptor::elementSizeOffset()] = 0;
        --m_used;
    }

private:
    static constexpr int capacity = TileDescriptorPool::descriptorsPerChunk;

    union Slot {
        Slot* next;
        alignas(TileDescriptor) std::byte descriptor[sizeof(TileDescriptor)];
    };

    int m_used = 0;
    Slot* m_freeHead = nullptr;
    Slot m_slots[capacity];
};

namespace {

/// The pool's mutex is held.
template <class Chunks>
auto chunkHolding(Chunks& chunks, const void* storage) {
    return std::ranges::find_if(chunks, [storage](const auto& each) { return each->holds(storage); });
}

} // namespace

TileDescriptorPool::TileDescriptorPool() = default;
TileDescriptorPool::~TileDescriptorPool() = default;

TileDescriptorPool& TileDescriptorPool::instance() {
    return TileStorage::instance().descriptors;
}

void* TileDescriptorPool::newTileDescriptor() {
    const std::lock_guard guard(m_mutex);
    for (const auto& chunk : m_chunks)
        if (!chunk->isFull())
            return chunk->allocateElement();
    if (std::ssize(m_chunks) == maxChunks)
        throw std::logic_error("TileDescriptor limit reached");
    return m_chunks.emplace_back(std::make_unique_for_overwrite<TileDescriptorChunk>())->allocateElement();
}

const TileDescriptorChunk* TileDescriptorPool::findChunk(const void* storage) const {
    const std::lock_guard guard(m_mutex);
    const auto chunk = chunkHolding(m_chunks, storage);
    return chunk == m_chunks.end() ? nullptr : chunk->get();
}

void TileDescriptorPool::deleteTileDescriptor(void* storage) {
    const std::lock_guard guard(m_mutex);
    const auto chunk = chunkHolding(m_chunks, storage);
    (*chunk)->freeElement(storage);
    if ((*chunk)->isUnused() && m_chunks.size() > 1)
        m_chunks.erase(chunk);
}

int TileDescriptorPool::chunkCount() const {
    const std::lock_guard guard(m_mutex);
    return int(m_chunks.size());
}

} // namespace Nirax::DataStorage
