// The record through which long work reports its progress and learns that it should stop. Its owner (a thread object
// or a window) resets it between jobs; any thread may count on it, read it and raise the stop flag.
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

namespace Nirax::DataStorage {

/// Steps, their expected number, and the stop flag.
class BaseProgressData {
public:
    virtual ~BaseProgressData() = default;

    void incStep() { addStep(1); }
    virtual void addStep(int count) { m_done += count; }
    /// Starts a new counting of `steps` steps.
    void setEstimate(int steps);

    int doneSteps() const { return m_done; }
    int expectedSteps() const { return m_expected; }

    std::atomic<bool> stopFlag = false;

protected:
    mutable std::mutex m_mutex;
    std::atomic<int> m_expected = 0;
    std::atomic<int> m_done = 0;
};

/// Maps nested countings onto one bar. A routine opens a ProgressDataIsolation, and for each portion of its work calls
/// nextStep() with that portion's share and then either counts steps or hands the record to another routine.
class ProgressData : public BaseProgressData {
public:
    /// A frozen record does no arithmetic and ignores reset(): it is only a stop flag for a family of tasks.
    explicit ProgressData(bool frozen = false) : m_frozen(frozen) {}

    void addStep(int count) override;
    /// Ends the present counting; the next one, or the next nested range, covers `weight` of the present range.
    void nextStep(double weight);
    /// Returns to the initial state. No range may be open.
    void reset();

    bool isFrozen() const { return m_frozen; }
    /// What progressBarDone() gives at the start, and how much more at the end. A frozen record ignores it.
    void setBarRange(int base, int span);
    /// How far the whole job is: from 0 to 100, or within the range that was set.
    int progressBarDone() const;

private:
    friend class ProgressDataIsolation;

    struct Range {
        double start = 0;       ///< Where the range begins on the bar.
        double scale = 1;       ///< How much of the bar it covers.
        double accumulated = 0; ///< The share of the range that is finished.
        double weight = 1;      ///< The share of the range that the present counting covers.
    };
    struct sIsolationInfo {
        int expected;
        Range range;
    };

    void UpdateDone();
    void startIsolation();
    void endIsolation();
    void finishCounting();

    const bool m_frozen;
    int m_barBase = 0;
    int m_barSpan = 100;
    double m_overall = 0;
    Range m_range;
    std::vector<sIsolationInfo> m_enclosing;
};

/// Holds a nested range open on a record, which may be null.
class ProgressDataIsolation {
public:
    explicit ProgressDataIsolation(ProgressData* progress);
    ~ProgressDataIsolation();
    ProgressDataIsolation(const ProgressDataIsolation&) = delete;
    ProgressDataIsolation& operator=(const ProgressDataIsolation&) = delete;

private:
    ProgressData* m_progress;
};

// Every routine accepts a null record, and then neither counts nor stops.

inline bool stopRequested(const BaseProgressData* progress) {
    return progress && progress->stopFlag;
}

inline void setEstimate(BaseProgressData* progress, int steps) {
    if (progress)
        progress->setEstimate(steps);
}

inline void nextStep(ProgressData* progress, double weight) {
    if (progress)
        progress->nextStep(weight);
}

/// Counts finished steps. False when the work should stop.
inline bool countStep(BaseProgressData* progress, int count = 1) {
    if (progress)
        progress->addStep(count);
    return !stopRequested(progress);
}

} // namespace Nirax::DataStorage
