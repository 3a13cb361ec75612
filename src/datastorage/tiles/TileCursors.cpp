#include "datastorage/tiles/TileCursors.h"

#include <cstring>

namespace Nirax::DataStorage {

using Reader = DataChannel::TileReadOnly;

RODataChannelPosHolderWithNeighbors::RODataChannelPosHolderWithNeighbors(const DataChannel* channel)
    : m_center(channel), m_above(channel), m_left(channel), m_right(channel), m_below(channel) {}

void RODataChannelPosHolderWithNeighbors::prepare(IPoint tile) {
    const DataChannel& channel = *m_center.channel();
    const IRect grid{0, 0, channel.tilesAcross(), channel.tilesDown()};
    const auto open = [&](Reader& reader, IPoint step) {
        reader.switchTo(grid.contains(tile + step) ? channel.tileIndex(tile + step) : Reader::noTile);
    };
    m_position = tile;
    open(m_center, {0, 0});
    open(m_above, {0, -1});
    open(m_left, {-1, 0});
    open(m_right, {1, 0});
    open(m_below, {0, 1});
}

void RODataChannelPosHolderWithNeighbors::unprepare() {
    for (Reader* reader : {&m_center, &m_above, &m_left, &m_right, &m_below})
        reader->switchTo(Reader::noTile);
}

void RODataChannelPosHolderWithNeighbors::readNeighbor(int index, IPoint step, void* value) const {
    const DataChannel& channel = *m_center.channel();
    const int x = std::clamp(m_position.x * tileSide + withinTile(index) + step.x, 0, channel.width() - 1);
    const int y = std::clamp(m_position.y * tileSide + tileOf(index) + step.y, 0, channel.height() - 1);
    const IPoint tile{tileOf(x), tileOf(y)};
    const auto read = [&](const Reader& reader) {
        std::memcpy(value, reader.data(sampleIndex(x, y)), channel.elementSize());
    };

    if (tile.x == m_position.x)
        read(tile.y == m_position.y ? m_center : step.y < 0 ? m_above : m_below);
    else if (tile.y == m_position.y)
        read(step.x < 0 ? m_left : m_right);
    else
        read(Reader(channel, channel.tileIndex(tile)));
}

} // namespace Nirax::DataStorage
