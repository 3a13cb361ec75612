// A progress record that notes the steps that work counts on it, with the estimate and the bar at each, and asks for
// a stop once it has a number.
#pragma once

#include "base/Progress.h"

#include <mutex>
#include <vector>

namespace Nirax::Test {

class StepLog : public DataStorage::ProgressData {
public:
    /// 0: never asks for a stop. Any thread may count.
    explicit StepLog(int stopAt = 0) : m_stopAt(stopAt) {}

    void addStep(int count) override {
        // One lock over the step and its reading, so that the log stands in the order of the steps of all threads.
        const std::lock_guard lock(m_log);
        ProgressData::addStep(count);
        ++calls;
        total += count;
        seen.push_back({expectedSteps(), doneSteps(), progressBarDone()});
        if (m_stopAt > 0 && total >= m_stopAt)
            stopFlag = true;
    }

    struct Step {
        int expected; ///< The estimate of the counting that the step belongs to.
        int done;     ///< The steps of that counting so far.
        int bar;      ///< Where the bar stands after it.
    };

    int calls = 0; ///< How often steps were counted.
    int total = 0; ///< The steps counted in all.
    std::vector<Step> seen;

private:
    int m_stopAt;
    std::mutex m_log;
};

} // namespace Nirax::Test
