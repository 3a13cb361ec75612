#include "datastorage/tiles/TileDescriptor.h"

#include "datastorage/tiles/TileStorage.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace Nirax::DataStorage {
namespace {

// A run is one value exactly when it equals itself moved by one sample.
bool isOneValue(const std::byte* samples, int elementSize, int count) {
    return std::memcmp(samples, samples + elementSize, std::size_t(count - 1) * elementSize) == 0;
}

} // namespace

TileDescriptor::TileDescriptor(int elementSize) : m_elementSize(std::uint8_t(elementSize)) {
    if (elementSize < 1 || elementSize > maxElementSize)
        throw std::runtime_error("TileDescriptor with element size = " + std::to_string(elementSize));
    TileDataAllocator::instance().allocateTileData(*this);
}

TileDescriptor::~TileDescriptor() {
    TileDataAllocator::instance().tileDropped(*this);
}

void* TileDescriptor::operator new(std::size_t) {
    return TileDescriptorPool::instance().newTileDescriptor();
}

void TileDescriptor::operator delete(void* storage) {
    TileDescriptorPool::instance().deleteTileDescriptor(storage);
}

std::size_t TileDescriptor::elementSizeOffset() {
    static_assert(std::is_standard_layout_v<TileDescriptor>);
    return offsetof(TileDescriptor, m_elementSize);
}

void TileDescriptor::release(std::uint64_t hold) const {
    if (m_holds.fetch_sub(hold, std::memory_order_acq_rel) == hold)
        delete this;
}

void TileDescriptor::lock(TileLock kind) {
    TileDataAllocator::instance().tileLocked(*this);
    m_holds.fetch_add(kind == TileLock::Read ? oneReader : oneWriter, std::memory_order_relaxed);
}

void TileDescriptor::unlock(TileLock kind) {
    TileDataAllocator::instance().tileUnlocked(*this, kind);
    release(kind == TileLock::Read ? oneReader : oneWriter);
}

std::byte* TileDescriptor::data() const {
    return m_chunk.load(std::memory_order_relaxed)->slotData(m_slot).data();
}

void TileDescriptor::markAsChanged() {
    TileDataAllocator::instance().tileChanged(*this);
}

void TileDescriptor::setMonotone(bool uniform) {
    if (uniform) {
        std::uint64_t value = 0;
        std::memcpy(&value, data(), std::min<std::size_t>(m_elementSize, sizeof value));
        m_singleValue.store(value, std::memory_order_relaxed);
    }
    m_state.store(uniform ? Uniformity::Uniform : Uniformity::Varied, std::memory_order_release);
}

bool TileDescriptor::checkMonotone() {
    if (m_state.load(std::memory_order_acquire) == Uniformity::Undetermined
        && isOneValue(data(), m_elementSize, tileSamples))
        setMonotone(true);
    return isKnownMonotone();
}

bool TileDescriptor::checkMonotone(const IRect& part) const {
    if (isKnownMonotone() || part.isEmpty())
        return true;
    const std::byte* first = data() + sampleIndex(part.left, part.top) * m_elementSize;
    if (!isOneValue(first, m_elementSize, part.width()))
        return false;
    for (int row = 1; row < part.height(); ++row)
        if (std::memcmp(first, first + row * tileSide * m_elementSize, std::size_t(part.width()) * m_elementSize) != 0)
            return false;
    return true;
}

bool TileDescriptor::endsLookMonotone() const {
    constexpr int probedBytes = 64;
    constexpr int fewestProbed = 3;
    const int count = std::max(probedBytes / m_elementSize, fewestProbed);
    const std::byte* head = data();
    const std::byte* tail = head + (tileSamples - count) * m_elementSize;
    return isOneValue(tail, m_elementSize, count) && std::memcmp(head, tail, std::size_t(count) * m_elementSize) == 0;
}

TileDescriptor::Uniformity TileDescriptor::monotoneState() {
    if (const Uniformity state = m_state.load(std::memory_order_acquire); state != Uniformity::Undetermined)
        return state;
    const ReadPin pin(this);
    const bool uniform = isOneValue(data(), m_elementSize, tileSamples);
    if (uniform) {
        std::uint64_t value = 0;
        std::memcpy(&value, data(), std::min<std::size_t>(m_elementSize, sizeof value));
        m_singleValue.store(value, std::memory_order_relaxed);
    }
    // A thread that examined the tile first has stored its answer, which stands.
    Uniformity expected = Uniformity::Undetermined;
    if (!m_state.compare_exchange_strong(expected, uniform ? Uniformity::Uniform : Uniformity::Varied,
                                         std::memory_order_acq_rel))
        return expected;
    return uniform ? Uniformity::JustProvedUniform : Uniformity::Varied;
}

void TileDescriptor::getMonotoneValue(void* value) {
    const std::uint64_t single = m_singleValue.load(std::memory_order_relaxed);
    if (m_elementSize <= sizeof single) {
        std::memcpy(value, &single, m_elementSize);
        return;
    }
    const ReadPin pin(this);
    std::memcpy(value, data(), m_elementSize);
}

} // namespace Nirax::DataStorage
