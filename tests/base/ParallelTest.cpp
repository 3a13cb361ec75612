#include "base/Parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace Nirax;

TEST(Parallel, NestedLoopsVisitEveryIndexOnce) {
    std::vector<std::atomic<int>> visits(40 * 50);
    parallelFor(40, [&](int outer) { parallelFor(50, [&](int inner) { ++visits[outer * 50 + inner]; }); });
    for (const auto& count : visits)
        ASSERT_EQ(count, 1);
}

// Short loops from several threads, some after a pause long enough for the helpers to fall asleep: every loop must
// see all its pieces before it returns, and none may be touched after.
TEST(Parallel, ShortLoopsFromSeveralThreadsEachEndWhole) {
    std::atomic<int> wrong = 0;
    const auto callLoops = [&](int caller) {
        for (int round = 0; round < 400; ++round) {
            if (round % 100 == caller)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            std::vector<std::atomic<int>> visits(std::size_t(1 + round % 9));
            parallelFor(
                int(visits.size()), [&](int index) { ++visits[std::size_t(index)]; }, 1 + round % 5);
            wrong += int(std::ranges::count_if(visits, [](const auto& count) { return count != 1; }));
        }
    };
    std::vector<std::jthread> callers;
    for (int caller = 0; caller < 4; ++caller)
        callers.emplace_back(callLoops, caller);
    callers.clear();
    EXPECT_EQ(wrong, 0);
}

TEST(Parallel, AWorkerNumberBelongsToOneThreadAtATime) {
    std::vector<int> sums(3);
    const auto count = [&](int, int worker) { ++sums.at(worker); };
    parallelForWorkers(300000, count, 3);
    EXPECT_EQ(sums[0] + sums[1] + sums[2], 300000);
}

TEST(Parallel, AnExceptionReachesTheCaller) {
    const auto failing = [](int index) {
        if (index == 77)
            throw std::bad_alloc();
    };
    EXPECT_THROW(parallelFor(100, failing), std::bad_alloc);
}

TEST(Parallel, ALimitKeepsLoopsOnFewerThreadsWhileItLives) {
    const auto threadsUsed = [](int threads) {
        auto byWorker = std::vector<std::atomic<int>>(std::size_t(idealThreadCount()));
        parallelForWorkers(
            2000, [&](int, int worker) { ++byWorker.at(std::size_t(worker)); }, threads);
        return std::ranges::count_if(byWorker, [](const auto& count) { return count > 0; });
    };
    {
        const ThreadLimit one(1);
        EXPECT_EQ(threadsUsed(0), 1);
        {
            const ThreadLimit two(2);
            EXPECT_LE(threadsUsed(0), 2);
        }
        EXPECT_EQ(threadsUsed(3), 1);
    }
    EXPECT_LE(threadsUsed(3), 3);
}
