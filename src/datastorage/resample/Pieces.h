// Work that falls into independent pieces, spread over the cores with progress and cancel.
#pragma once

#include "base/Parallel.h"
#include "base/Progress.h"

#include <vector>

namespace Nirax::DataStorage::Private {

/// Calls `work(piece, scratch)` for pieces 0 to count - 1 on all cores, with a Scratch for each thread from `scratch`,
/// and counts a step for each. The caller may keep the scratch between calls: it grows to one for each thread, and is
/// not cleared. False after a stop request.
template <class Scratch, class Work>
bool runPieces(int count, ProgressData* progress, std::vector<Scratch>& scratch, Work work) {
    if (int(scratch.size()) < idealThreadCount())
        scratch.resize(idealThreadCount());
    parallelForWorkers(count, [&](int piece, int worker) {
        if (!stopRequested(progress)) {
            work(piece, scratch[worker]);
            countStep(progress);
        }
    });
    return !stopRequested(progress);
}

/// The same with a new Scratch for each thread.
template <class Scratch, class Work>
bool runPieces(int count, ProgressData* progress, Work work) {
    std::vector<Scratch> scratch;
    return runPieces(count, progress, scratch, work);
}

} // namespace Nirax::DataStorage::Private
