// Runs a point operation of the value steps over a rectangle, one row of tiles a piece, on all cores. Each piece
// makes its own operation, and so its own tile cursors. The caller's thread waits; the progress record counts one
// step a tile, whichever piece does it, and once it is stopped the tiles not yet begun are skipped.
#pragma once

#include "base/Parallel.h"
#include "base/Progress.h"
#include "datastorage/planes/PointProcessing.h"
#include "datastorage/tiles/TileGrid.h"

namespace Nirax::Document::FileFormat {

template <class MakeOp>
void processInBands(const IRect& rect, DataStorage::ProgressData* progress, MakeOp makeOp) {
    using namespace DataStorage;
    const IRect tiles = TileRange(rect).tiles();
    const ProgressDataIsolation range(progress);
    setEstimate(progress, tiles.width() * tiles.height());
    parallelFor(tiles.height(), [&](int row) {
        const int top = (tiles.top + row) * tileSide;
        auto op = makeOp();
        SimplePointProcessingT processing(op);
        for (int column = tiles.left; column < tiles.right; ++column) {
            if (stopRequested(progress))
                return;
            const int left = column * tileSide;
            processing.processRect(IRect(left, top, left + tileSide, top + tileSide) & rect, nullptr);
            countStep(progress);
        }
    });
}

/// Counts the steps that processInBands() counts over the rectangle, for work that needs nothing done: a step a tile,
/// none once the record is stopped.
inline void countBands(const IRect& rect, DataStorage::ProgressData* progress) {
    using namespace DataStorage;
    if (!progress)
        return;
    const IRect tiles = TileRange(rect).tiles();
    const ProgressDataIsolation range(progress);
    setEstimate(progress, tiles.width() * tiles.height());
    for (int tile = 0; tile < tiles.width() * tiles.height(); ++tile) {
        if (stopRequested(progress))
            return;
        countStep(progress);
    }
}

} // namespace Nirax::Document::FileFormat
