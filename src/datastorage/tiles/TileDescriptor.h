// The record of one tile: where its samples live, who holds it and whether it is one single value. Channels share
// descriptors and copy a tile when they first write it. Any thread may hold, lock and release one.
#pragma once

#include "base/Geometry.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Nirax::DataStorage {

class TileDataChunk;

class TileDescriptor final {
public:
    /// Locks are counts, not exclusions: they pin the samples in memory.
    enum class TileLock { Read, Write };

    enum class Uniformity : std::uint8_t {
        Varied,
        Uniform,
        Undetermined,      // examined when somebody asks
        JustProvedUniform, // only as the answer of the monotoneState() that examined the tile
    };

    /// The new tile is resident; its samples are undefined.
    explicit TileDescriptor(int elementSize);
    ~TileDescriptor();
    TileDescriptor(const TileDescriptor&) = delete;
    TileDescriptor& operator=(const TileDescriptor&) = delete;

    static void* operator new(std::size_t);
    static void operator delete(void* storage);
    /// Where a descriptor keeps its element size; the pool sets that byte to 0 in the storage it takes back.
    static std::size_t elementSizeOffset();

    /// The descriptor lives while it has a reference or a lock.
    void addRef() const { m_holds.fetch_add(oneReference, std::memory_order_relaxed); }
    void decRef() const { release(oneReference); }
    int refCount() const { return int(m_holds.load(std::memory_order_acquire) / oneReference); }

    void lock(TileLock kind);
    void unlock(TileLock kind);
    int writeLockCount() const { return int(m_holds.load(std::memory_order_acquire) % oneReader); }

    int elementSize() const { return m_elementSize; }

    /// The caller of these holds a lock.
    std::byte* data() const;
    void markAsChanged();
    void setMonotone(bool uniform);
    void setUndetermined() { m_state.store(Uniformity::Undetermined, std::memory_order_release); }
    /// Examines an undetermined tile, and keeps a uniform answer: one that fails leaves the tile undetermined.
    bool checkMonotone();
    /// Whether a part of the tile, given in tile or raster coordinates, is one value.
    bool checkMonotone(const IRect& part) const;
    /// A cheap look at the first and the last samples.
    bool endsLookMonotone() const;

    /// Never answers Undetermined. Examines an undetermined tile and stores the answer either way.
    Uniformity monotoneState();
    bool isKnownMonotone() const { return m_state.load(std::memory_order_acquire) == Uniformity::Uniform; }
    /// Writes the one value of a uniform tile.
    void getMonotoneValue(void* value);
    /// True for the tile that stands for its value in the whole process.
    bool isCached() const { return m_cached.load(std::memory_order_acquire); }

private:
    friend class TileDataAllocator;
    friend class TileDataChunk;
    friend class MonotoneCache;

    /// References, readers and writers share one word, so that exactly one releaser sees it reach zero.
    static constexpr std::uint64_t oneWriter = 1;
    static constexpr std::uint64_t oneReader = std::uint64_t(1) << 12;
    static constexpr std::uint64_t oneReference = std::uint64_t(1) << 32;

    void release(std::uint64_t hold) const;

    mutable std::atomic<std::uint64_t> m_holds = 0;
    std::atomic<TileDataChunk*> m_chunk = nullptr; // null while evicted
    std::atomic<std::uint64_t> m_singleValue = 0;  // of a uniform tile whose sample fits
    int m_swapBlock = 0;                           // 0: no copy in the swap file
    std::uint8_t m_slot = 0;
    std::uint8_t m_elementSize;
    std::atomic<Uniformity> m_state = Uniformity::Varied;
    std::atomic<bool> m_cached = false;
};

/// Holds a lock on a tile, or nothing. A copy holds a lock of its own.
template <TileDescriptor::TileLock kind>
class TilePin {
public:
    TilePin() = default;
    explicit TilePin(TileDescriptor* tile) : m_tile(tile) {
        if (tile)
            tile->lock(kind);
    }
    TilePin(const TilePin& other) : TilePin(other.m_tile) {}
    TilePin(TilePin&& other) noexcept { std::swap(m_tile, other.m_tile); }
    TilePin& operator=(TilePin other) noexcept {
        std::swap(m_tile, other.m_tile);
        return *this;
    }
    ~TilePin() {
        if (m_tile)
            m_tile->unlock(kind);
    }

    TileDescriptor* get() const { return m_tile; }
    TileDescriptor* operator->() const { return m_tile; }

private:
    TileDescriptor* m_tile = nullptr;
};

using ReadPin = TilePin<TileDescriptor::TileLock::Read>;
using WritePin = TilePin<TileDescriptor::TileLock::Write>;

} // namespace Nirax::DataStorage
