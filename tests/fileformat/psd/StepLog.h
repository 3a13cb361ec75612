// A progress record that notes the steps that a load or save counts on it, and asks for a stop once it has a number.
#pragma once

#include "base/Progress.h"

namespace Nirax::Test {

class StepLog : public DataStorage::ProgressData {
public:
    /// 0: never asks for a stop.
    explicit StepLog(int stopAt = 0) : m_stopAt(stopAt) {}

    void addStep(int count) override {
        ProgressData::addStep(count);
        ++calls;
        total += count;
        if (m_stopAt > 0 && total >= m_stopAt)
            stopFlag = true;
    }

    int calls = 0; ///< How often steps were counted.
    int total = 0; ///< The steps counted in all.

private:
    int m_stopAt;
};

} // namespace Nirax::Test
