// Work that falls into independent pieces, spread over the cores with progress and cancel.
#pragma once

#include "base/Parallel.h"
#include "base/Progress.h"

#include <atomic>
#include <vector>

namespace Nirax::DataStorage::Private {

/// Where a piece looks at the stop flag, and where its step falls.
enum class StopCheck {
    BeforePiece, ///< a piece starts only while no stop is asked; its step follows it
    AfterPiece,  ///< the first piece always runs; after each, a stop ends the work before its step is counted
    AfterStep,   ///< the first piece always runs; after each, its step is counted and then the flag is read
};

/// Calls `work(piece, scratch)` for pieces 0 to count - 1 on all cores, with a Scratch for each thread from `scratch`,
/// and counts a step for each, looking at the stop flag as `check` says. The caller may keep the scratch between
/// calls: it grows to one for each thread, and is not cleared. False after a stop request.
template <class Scratch, class Work>
bool runPieces(int count, ProgressData* progress, std::vector<Scratch>& scratch, Work work,
               StopCheck check = StopCheck::BeforePiece) {
    if (int(scratch.size()) < idealThreadCount())
        scratch.resize(idealThreadCount());
    if (check == StopCheck::BeforePiece) {
        parallelForWorkers(count, [&](int piece, int worker) {
            if (!stopRequested(progress)) {
                work(piece, scratch[worker]);
                countStep(progress);
            }
        });
        return !stopRequested(progress);
    }

    // Pieces that run while the flag rises still finish; none starts after a finished one has seen it.
    std::atomic<bool> ended = false;
    const auto finish = [&](int piece, Scratch& own) {
        work(piece, own);
        if (check == StopCheck::AfterStep)
            countStep(progress);
        if (stopRequested(progress))
            ended = true;
        else if (check == StopCheck::AfterPiece)
            countStep(progress);
    };
    if (count > 0)
        finish(0, scratch[0]);
    if (count > 1 && !ended)
        parallelForWorkers(count - 1, [&](int piece, int worker) {
            if (!ended)
                finish(piece + 1, scratch[worker]);
        });
    return !ended && !stopRequested(progress);
}

/// The same with a new Scratch for each thread.
template <class Scratch, class Work>
bool runPieces(int count, ProgressData* progress, Work work, StopCheck check = StopCheck::BeforePiece) {
    std::vector<Scratch> scratch;
    return runPieces(count, progress, scratch, work, check);
}

} // namespace Nirax::DataStorage::Private
