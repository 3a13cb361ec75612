// The walk on which the frame makers draw: the tiles of a rectangle, spread over the cores. Any thread.
#pragma once

#include "base/Parallel.h"
#include "base/Progress.h"
#include "datastorage/tiles/DataChannel.h"

namespace Nirax {

/// Calls visit(piece) for each tile's part of the rectangle, in a progress range of its own. False when stopped.
bool forEachTilePiece(const IRect& rect, DataStorage::ProgressData* progress, auto visit) {
    const DataStorage::TileRange tiles(rect);
    const DataStorage::ProgressDataIsolation range(progress);
    setEstimate(progress, tiles.count());
    parallelFor(tiles.count(), [&](int number) {
        if (countStep(progress))
            visit(tiles[number]);
    });
    return !stopRequested(progress);
}

/// Calls edit(x, y, sample) for each sample of the piece, which has the type T.
template <class T>
void editSamples(DataStorage::DataChannel& channel, const DataStorage::TilePiece& piece, auto edit) {
    const DataStorage::DataChannel::TileReadWrite tile(channel, channel.tileIndex(piece.tile));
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
