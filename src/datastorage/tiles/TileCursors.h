// Cursors for loops that walk a channel tile by tile. Positions are tile columns and rows; a cursor keeps its tiles
// open until it is moved or destroyed, and belongs to one thread.
#pragma once

#include "datastorage/tiles/DataChannel.h"

#include <QFlags>

#include <type_traits>
#include <utility>

namespace Nirax::DataStorage {

template <class Accessor, class ChannelT>
class DataChannelPositionHolder {
public:
    explicit DataChannelPositionHolder(ChannelT* channel = nullptr) : m_tile(channel) {}
    explicit DataChannelPositionHolder(Accessor tile) : m_tile(std::move(tile)) {}

    void setChannel(ChannelT* channel) { m_tile = Accessor(channel); }
    void prepare(IPoint tile) { m_tile.switchTo(m_tile.channel()->tileIndex(tile)); }
    void unprepare() { m_tile.switchTo(Accessor::noTile); }

    ChannelT* channel() const { return m_tile.channel(); }
    const Accessor& tile() const { return m_tile; }
    /// A sample of the open tile, by row * 64 + column.
    template <class T>
    auto& element(int index) const {
        return m_tile.template samples<T>()[index];
    }

private:
    Accessor m_tile;
};

using RODataChannelPositionHolder = DataChannelPositionHolder<DataChannel::TileReadOnly, const DataChannel>;
using RWDataChannelPositionHolder = DataChannelPositionHolder<DataChannel::TileReadWrite, DataChannel>;

/// A cursor for a loop that writes every sample of each tile that it visits: a tile shared with others, such as the
/// zeros of a new channel, is not copied first.
inline RWDataChannelPositionHolder replacingCursor(DataChannel* channel) {
    using Writer = DataChannel::TileReadWrite;
    return RWDataChannelPositionHolder(
        Writer(channel, Writer::noTile, Writer::MonotoneStrategy::Probe, Writer::Content::Replaced));
}

enum class PositionOnBorder { Top = 1, Bottom = 2, Left = 4, Right = 8 };
using BorderFlags = QFlags<PositionOnBorder>;
Q_DECLARE_OPERATORS_FOR_FLAGS(BorderFlags)

/// A tile with the four beside it, for filters that look across tile edges.
class RODataChannelPosHolderWithNeighbors {
public:
    explicit RODataChannelPosHolderWithNeighbors(const DataChannel* channel = nullptr);

    void prepare(IPoint tile);
    void unprepare();

    /// A neighbour beyond the channel's edge is not valid().
    const DataChannel::TileReadOnly& tile() const { return m_center; }
    const DataChannel::TileReadOnly& above() const { return m_above; }
    const DataChannel::TileReadOnly& left() const { return m_left; }
    const DataChannel::TileReadOnly& right() const { return m_right; }
    const DataChannel::TileReadOnly& below() const { return m_below; }

    template <class T>
    T element(int index) const {
        return m_center.samples<T>()[index];
    }

    /// The sample one step (dx, dy) from a point of the tile. `border` is what the point driver passes: without a
    /// flag the neighbour is in this tile. Beyond the channel's edge, the edge sample is repeated.
    template <class T, int dx, int dy>
    T neighbor(int index, BorderFlags border) const {
        if (!border)
            return element<T>(index + dy * tileSide + dx);
        T value;
        readNeighbor(index, {dx, dy}, &value);
        return value;
    }
    // clang-format off
    template <class T> T elementN_T(int index, BorderFlags border) const { return neighbor<T, 0, -1>(index, border); }
    template <class T> T elementS_T(int index, BorderFlags border) const { return neighbor<T, 0, 1>(index, border); }
    template <class T> T elementW_T(int index, BorderFlags border) const { return neighbor<T, -1, 0>(index, border); }
    template <class T> T elementE_T(int index, BorderFlags border) const { return neighbor<T, 1, 0>(index, border); }
    template <class T> T elementNW_T(int index, BorderFlags border) const { return neighbor<T, -1, -1>(index, border); }
    template <class T> T elementNE_T(int index, BorderFlags border) const { return neighbor<T, 1, -1>(index, border); }
    template <class T> T elementSW_T(int index, BorderFlags border) const { return neighbor<T, -1, 1>(index, border); }
    template <class T> T elementSE_T(int index, BorderFlags border) const { return neighbor<T, 1, 1>(index, border); }
    // clang-format on

private:
    void readNeighbor(int index, IPoint step, void* value) const;

    DataChannel::TileReadOnly m_center, m_above, m_left, m_right, m_below;
    IPoint m_position{};
};

} // namespace Nirax::DataStorage
