// The walk on which the post-effects draw: the tiles of a rectangle, spread over the cores. Any thread.
#pragma once

#include "base/Parallel.h"
#include "base/Progress.h"
#include "datastorage/tiles/TileGrid.h"

namespace Nirax {

/// Calls visit(piece, worker) for each tile's part of the rectangle, in a progress range of its own; `worker` is that
/// of parallelForWorkers(). False when stopped.
bool forEachTilePieceOnWorkers(const IRect& rect, DataStorage::ProgressData* progress, auto visit) {
    const DataStorage::TileRange tiles(rect);
    const DataStorage::ProgressDataIsolation range(progress);
    setEstimate(progress, tiles.count());
    parallelForWorkers(tiles.count(), [&](int number, int worker) {
        if (countStep(progress))
            visit(tiles[number], worker);
    });
    return !stopRequested(progress);
}

/// The same with visit(piece), for work that keeps no scratch memory.
bool forEachTilePiece(const IRect& rect, DataStorage::ProgressData* progress, auto visit) {
    return forEachTilePieceOnWorkers(rect, progress, [&](const DataStorage::TilePiece& piece, int) { visit(piece); });
}

} // namespace Nirax
