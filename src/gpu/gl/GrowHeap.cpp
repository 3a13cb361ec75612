#include "gpu/gl/GrowHeap.h"

#include <QtGlobal>

#include <algorithm>

namespace Nirax::GPU {

namespace {

cGrowHeap& heap() {
    static cGrowHeap instance;
    return instance;
}

} // namespace

std::uint8_t* cGrowHeap::Lock(std::size_t bytes) {
    bytes = std::max<std::size_t>(bytes, 1); // Buffers are told apart by their addresses.

    // The first free slot that is large enough, or else the smallest free one.
    Slot* chosen = nullptr;
    for (Slot& slot : m_slots) {
        if (slot.locked)
            continue;
        if (slot.buffer.size() >= bytes) {
            chosen = &slot;
            break;
        }
        if (!chosen || slot.buffer.size() < chosen->buffer.size())
            chosen = &slot;
    }
    if (!chosen)
        qFatal("Heap is full\n");

    if (chosen->buffer.size() < bytes)
        chosen->buffer = std::vector<std::uint8_t>(bytes);
    chosen->locked = true;
    return chosen->buffer.data();
}

void cGrowHeap::Unlock(const std::uint8_t* buffer) {
    const auto slot = std::ranges::find(m_slots, buffer, [](const Slot& s) { return s.buffer.data(); });
    if (slot == m_slots.end())
        qFatal("Invalid heap pointer\n");
    slot->locked = false;
}

void UnlockTmpBuffer::operator()(const std::uint8_t* buffer) const {
    heap().Unlock(buffer);
}

TmpBuffer LockTmpBuffer(std::size_t bytes) {
    return TmpBuffer(heap().Lock(bytes));
}

} // namespace Nirax::GPU
