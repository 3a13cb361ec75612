#include "base/Progress.h"

#include <gtest/gtest.h>

using namespace Nirax::DataStorage;

namespace {

int countInOwnRange(ProgressData& progress, int done, int expected) {
    const ProgressDataIsolation range(&progress);
    progress.setEstimate(expected);
    progress.addStep(done);
    return progress.progressBarDone();
}

} // namespace

TEST(Progress, NestedWorkFillsItsShare) {
    ProgressData progress;
    progress.nextStep(0.3);
    EXPECT_EQ(countInOwnRange(progress, 5, 10), 15);
    progress.nextStep(0.9); // More than is left.
    progress.setEstimate(2);
    progress.incStep();
    EXPECT_EQ(progress.progressBarDone(), 65);
    progress.addStep(7);
    EXPECT_EQ(progress.progressBarDone(), 100);
}

TEST(Progress, WithoutAShareTheRangeStartsOver) {
    ProgressData progress;
    EXPECT_EQ(countInOwnRange(progress, 4, 4), 100);
    progress.setEstimate(3);
    progress.incStep();
    EXPECT_EQ(progress.progressBarDone(), 33);
}

TEST(Progress, ResetClearsTheStopFlagUnlessFrozen) {
    for (const bool frozen : {false, true}) {
        ProgressData progress(frozen);
        EXPECT_EQ(countInOwnRange(progress, 1, 2), frozen ? 0 : 50);
        progress.stopFlag = true;
        EXPECT_FALSE(countStep(&progress));
        progress.reset();
        EXPECT_EQ(stopRequested(&progress), frozen);
        EXPECT_EQ(progress.progressBarDone(), 0);
    }
}
