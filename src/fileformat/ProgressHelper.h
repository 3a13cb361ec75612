// How readers and writers count their work and notice a stop. It borrows a progress record, which may be null.
#pragma once

#include "fileformat/FileFormatError.h"
#include "fileformat/FormatTypes.h"

namespace Nirax::Document::FileFormat {

class ProgressHelper {
public:
    explicit ProgressHelper(ProgressData* progress) : m_progress(progress) {}

    void setEstimate(int steps) { DataStorage::setEstimate(m_progress, steps); }

    /// Counts one step, usually a row, or throws "Canceled by user".
    void NextStep() {
        require(!DataStorage::stopRequested(m_progress), ErrorText::Canceled);
        DataStorage::countStep(m_progress);
    }

    /// Starts the next stage of the work, which takes that share of the whole.
    void setComplexity(double weight) { DataStorage::nextStep(m_progress, weight); }

private:
    ProgressData* m_progress;
};

/// The next stage of the work, as a known number of steps, for as long as the object lives.
class CountedSteps : public ProgressHelper {
public:
    CountedSteps(ProgressData* progress, int steps) : ProgressHelper(progress), m_range(progress) {
        setEstimate(steps);
    }

private:
    DataStorage::ProgressDataIsolation m_range;
};

} // namespace Nirax::Document::FileFormat
