// Work that falls into independent pieces, spread over the cores with progress and cancel.
#pragma once

#include "base/Parallel.h"
#include "base/Progress.h"

#include <vector>

namespace Nirax::DataStorage::Private {

/// Calls `work(piece, scratch)` for pieces 0 to count - 1 on all cores, with a Scratch for each thread, and counts a
/// step for each. False after a stop request.
template <class Scratch, class Work>
bool runPieces(int count, ProgressData* progress, Work work) {
    std::vector<Scratch> scratch(idealThreadCount());
    parallelForWorkers(count, [&](int piece, int worker) {
        if (!stopRequested(progress)) {
            work(piece, scratch[worker]);
            countStep(progress);
        }
    });
    return !stopRequested(progress);
}

} // namespace Nirax::DataStorage::Private
