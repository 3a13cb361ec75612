// The raster of one channel: a grid of tiles that are shared between channels until they are written, and the two
// accessors through which alone samples are reached. Threads may work on different tiles of a channel at once.
#pragma once

#include "base/RefCounted.h"
#include "base/Region.h"
#include "base/Samples.h"
#include "base/SpinLock.h"
#include "datastorage/tiles/TileDescriptor.h"
#include "datastorage/tiles/TileGrid.h"

#include <vector>

namespace Nirax::DataStorage {

using TilePtr = SmartPtr<TileDescriptor>;

/// Every `value` is one sample of the channel's type; a null value to be written stands for zero.
class DataChannel : public RefCounted<MultiThreadedLocks> {
public:
    class TileReadOnly;
    class TileReadWrite;

    DataChannel() = default;
    /// All zero. Throws std::runtime_error for a type that tiles cannot hold.
    DataChannel(const ISize& size, ChannelType type);
    DataChannel(const DataChannel& other);
    /// A copy converted to another sample type.
    DataChannel(const DataChannel& other, ChannelType type);
    DataChannel& operator=(const DataChannel& other);
    void swap(DataChannel& other);

    ChannelType type() const { return m_type; }
    int elementSize() const { return DataStorage::elementSize(m_type); }
    const ISize& size() const { return m_size; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    IRect rect() const { return IRect(m_size); }

    int tilesAcross() const { return tilesFor(m_size.width); }
    int tilesDown() const { return tilesFor(m_size.height); }
    int tileCount() const { return int(m_tiles.size()); }
    int tileIndex(IPoint tile) const { return tile.y * tilesAcross() + tile.x; }
    /// The part of a tile that lies inside the channel.
    IRect tileArea(IPoint tile) const { return tileRect(tile) & rect(); }

    void tileFill(int index, const void* value);
    void tileCopy(int index, const DataChannel& source, int sourceIndex);
    /// For a uniform tile, also writes its value when `value` is given.
    bool isTileMonotone(int index, void* value = nullptr) const;
    bool isTileMonotone(const TilePiece& piece, void* value = nullptr) const {
        return isTileMonotone(tileIndex(piece.tile), value);
    }
    void getTileMonotoneValue(int index, void* value) const { isTileMonotone(index, value); }
    /// Only a hint: starts bringing the record of a tile that is about to be opened into the cache.
    void fetchTile(int index) const;
    /// A resident tile of this channel's element size, not yet placed.
    TilePtr allocTile() const;
    /// Throws std::out_of_range.
    const TileDescriptor* pointer_by_number(int index) const;

    /// With `keep`, the tiles that both grids have are kept whole; all else is zero.
    void resize(const ISize& size, bool keep);
    /// These two compare tiles by identity and read no samples.
    bool fastIsClone(const DataChannel& other) const;
    void fastAddDifferences(const DataChannel& other, IRegion& region) const;

    /// Whether the area holds one value; false when it holds no sample of the channel.
    bool isMonotone(const IRect& area, void* value = nullptr) const;
    bool isMonotone(const IRegion& area, void* value = nullptr) const;
    bool isMonotone(void* value = nullptr) const { return isMonotone(rect(), value); }

    /// Both clip. `copy` puts the corner of `sourceRect` at `position`, converting the sample type.
    void fillRect(const IRect& area, const void* value);
    void copy(const DataChannel& source, const IRect& sourceRect, IPoint position);

private:
    /// The table entry, after a uniform tile has given way to the shared tile of its value. The lock is held.
    TilePtr& coalesced(int index) const;
    /// Both locks are held.
    bool sameTile(int index, const DataChannel& other) const;

    TilePtr sharedTile(int index) const;
    void place(int index, TilePtr tile);
    bool isPieceMonotone(const TilePiece& piece, void* value) const;
    void copyPiece(const TilePiece& piece, const DataChannel& source, IPoint offset);

    ChannelType m_type = ChannelType::UInt8;
    ISize m_size;
    mutable std::vector<TilePtr> m_tiles; // row by row
    mutable SpinLock m_lock;              // guards the entries of m_tiles
};

/// Read access to the 4096 samples of one tile, rows tileSide samples apart. An index outside the channel, or no
/// channel, opens nothing.
class DataChannel::TileReadOnly {
public:
    static constexpr int noTile = -1;

    explicit TileReadOnly(const DataChannel* channel = nullptr, int index = noTile);
    TileReadOnly(const DataChannel& channel, int index) : TileReadOnly(&channel, index) {}
    TileReadOnly(const DataChannel& channel, const TilePiece& piece)
        : TileReadOnly(channel, channel.tileIndex(piece.tile)) {}

    void switchTo(int index);

    bool valid() const { return m_index != noTile; }
    const DataChannel* channel() const { return m_channel; }
    int index() const { return m_index; }

    /// The address of a sample, by its number in the tile.
    const std::byte* data(int sample = 0) const { return m_samples + sample * m_channel->elementSize(); }
    template <class T>
    const T* samples() const {
        return reinterpret_cast<const T*>(m_samples);
    }
    int rowStride() const { return tileSide * m_channel->elementSize(); }

    bool isMonotone() const { return valid() && m_pin->isKnownMonotone(); }
    void getMonotoneValue(void* value) const { m_pin->getMonotoneValue(value); }

private:
    const DataChannel* m_channel;
    int m_index = noTile;
    const std::byte* m_samples = nullptr;
    ReadPin m_pin;
    /// A tile that was shared when opened stays shared while it is read: its other holder, perhaps on another
    /// thread, must not take it for its own once this channel has let go of it.
    TilePtr m_share;
};

/// Write access to one tile. Opening gives the channel a tile of its own; when the last writer leaves, a tile that
/// has become uniform is given up for the shared tile of its value.
class DataChannel::TileReadWrite {
public:
    static constexpr int noTile = -1;

    enum class MonotoneStrategy {
        Probe, // look at both ends of the tile, and leave a full examination to whoever asks
        FullCheck,
    };

    /// What a tile shared with others brings into the tile of its own that writing gives the channel.
    enum class Content {
        Kept,
        Replaced, // nothing, where the tile lies wholly inside the channel: the caller writes every sample
    };

    explicit TileReadWrite(DataChannel* channel = nullptr, int index = noTile,
                           MonotoneStrategy strategy = MonotoneStrategy::Probe, Content content = Content::Kept);
    TileReadWrite(DataChannel& channel, int index, MonotoneStrategy strategy = MonotoneStrategy::Probe,
                  Content content = Content::Kept)
        : TileReadWrite(&channel, index, strategy, content) {}
    TileReadWrite(DataChannel& channel, const TilePiece& piece, MonotoneStrategy strategy = MonotoneStrategy::Probe,
                  Content content = Content::Kept)
        : TileReadWrite(channel, channel.tileIndex(piece.tile), strategy, content) {}
    TileReadWrite(const TileReadWrite&) = default;
    TileReadWrite& operator=(const TileReadWrite& other);
    ~TileReadWrite() { done(); }

    void switchTo(int index);
    void setMonotoneStrategy(MonotoneStrategy strategy) { m_strategy = strategy; }

    bool valid() const { return m_index != noTile; }
    DataChannel* channel() const { return m_channel; }
    int index() const { return m_index; }

    std::byte* data(int sample = 0) const { return m_samples + sample * m_channel->elementSize(); }
    template <class T>
    T* samples() const {
        return reinterpret_cast<T*>(m_samples);
    }
    int rowStride() const { return tileSide * m_channel->elementSize(); }

    bool isMonotone() const { return false; }
    /// Sets a part of the open tile, given in tile or raster coordinates, to one value.
    void fill(const IRect& part, const void* value) const;

private:
    WritePin prepareForWrite(int index);
    void done() noexcept;
    void settleUniformity();

    DataChannel* m_channel;
    int m_index = noTile;
    std::byte* m_samples = nullptr;
    WritePin m_pin;
    MonotoneStrategy m_strategy;
    Content m_content;
};

} // namespace Nirax::DataStorage
