// What the frame makers draw with: the samples of a tile, the bands of a border, and a soft edge. Any thread.
#pragma once

#include "datastorage/tiles/DataChannel.h"
#include "postfx/TileWalk.h"

namespace Nirax {

/// Calls edit(x, y, sample) for each sample of the piece, which has the type T.
template <class T>
void editSamples(DataStorage::DataChannel& channel, const DataStorage::TilePiece& piece, auto edit) {
    const DataStorage::DataChannel::TileReadWrite tile(channel, piece);
    for (int y = piece.rect.top; y < piece.rect.bottom; ++y) {
        T* sample = tile.samples<T>() + DataStorage::sampleIndex(piece.rect.left, y);
        for (int x = piece.rect.left; x < piece.rect.right; ++x)
            edit(x, y, *sample++);
    }
}

/// The four disjoint bands that run along the inside of a rectangle's edges.
inline std::array<IRect, 4> borderBands(const IRect& rect, int width) {
    const IRect inner = rect.adjusted(-width, -width);
    return {IRect(rect.left, rect.top, rect.right, inner.top), IRect(rect.left, inner.bottom, rect.right, rect.bottom),
            IRect(rect.left, inner.top, inner.left, inner.bottom),
            IRect(inner.right, inner.top, rect.right, inner.bottom)};
}

/// Rises from 0 to 1 and starts and ends level.
template <std::floating_point F>
constexpr F smoothStep(F t) {
    return 3 * t * t - 2 * t * t * t;
}

} // namespace Nirax
