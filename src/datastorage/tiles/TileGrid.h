// The 64 x 64 grid in which every raster is stored, and the walk over the tiles that a rectangle touches.
#pragma once

#include "base/Geometry.h"

#include <algorithm>
#include <cstddef>

namespace Nirax::DataStorage {

inline constexpr int tileShift = 6;
inline constexpr int tileSide = 1 << tileShift;
inline constexpr int tileSamples = tileSide * tileSide;
/// The largest sample that a tile can hold, in bytes.
inline constexpr int maxElementSize = 127;

/// The tile column (or row) of a coordinate, and the coordinate's place inside that tile.
constexpr int tileOf(int coordinate) {
    return coordinate >> tileShift;
}
constexpr int withinTile(int coordinate) {
    return coordinate & (tileSide - 1);
}
/// How many tiles cover this many samples.
constexpr int tilesFor(int length) {
    return tileOf(length) + (withinTile(length) != 0);
}
/// The number of sample (x, y) among the 4096 of its tile.
constexpr int sampleIndex(int x, int y) {
    return withinTile(y) * tileSide + withinTile(x);
}

constexpr IRect tileRect(IPoint tile) {
    return {tile.x * tileSide, tile.y * tileSide, (tile.x + 1) * tileSide, (tile.y + 1) * tileSide};
}

/// The part of a rectangle that lies in one tile.
struct TilePiece {
    IPoint tile; // column and row
    IRect rect;  // in the raster's coordinates

    constexpr int firstSample() const { return sampleIndex(rect.left, rect.top); }
    constexpr bool isWholeTile() const { return rect.width() == tileSide && rect.height() == tileSide; }
};

/// The pieces of a rectangle, row by row; none when it is empty. Clip the rectangle to the raster first.
///
///     for (const TilePiece& piece : TileRange(rect)) {
///         const DataChannel::TileReadOnly tile(channel, piece);
///         const float* first = tile.samples<float>() + piece.firstSample(); // rows lie tileSide samples apart
///     }
class TileRange {
public:
    class Iterator {
    public:
        constexpr Iterator(const TileRange& range, int number) : m_range(&range), m_number(number) {}
        constexpr TilePiece operator*() const { return (*m_range)[m_number]; }
        constexpr Iterator& operator++() {
            ++m_number;
            return *this;
        }
        constexpr bool operator==(const Iterator&) const = default;

    private:
        const TileRange* m_range;
        int m_number;
    };

    constexpr explicit TileRange(const IRect& rect) : m_rect(rect) {
        if (!rect.isEmpty())
            m_tiles = {tileOf(rect.left), tileOf(rect.top), tilesFor(rect.right), tilesFor(rect.bottom)};
    }

    /// The columns and rows touched.
    constexpr const IRect& tiles() const { return m_tiles; }
    constexpr int count() const { return m_tiles.width() * m_tiles.height(); }

    /// The piece that the walk reaches after `number` others: the way to spread a walk over threads.
    constexpr TilePiece operator[](int number) const {
        const IPoint tile{m_tiles.left + number % m_tiles.width(), m_tiles.top + number / m_tiles.width()};
        return {tile, tileRect(tile) & m_rect};
    }
    constexpr Iterator begin() const { return {*this, 0}; }
    constexpr Iterator end() const { return {*this, count()}; }

private:
    IRect m_rect;
    IRect m_tiles{};
};

/// Room for one sample of any type; zero at first.
struct SampleValue {
    alignas(double) std::byte bytes[maxElementSize]{};
};

} // namespace Nirax::DataStorage
