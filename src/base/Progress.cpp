#include "base/Progress.h"

#include "base/Rounding.h"

#include <algorithm>

namespace Nirax::DataStorage {

void BaseProgressData::setEstimate(int steps) {
    const std::lock_guard lock(m_mutex);
    m_expected = steps;
    m_done = 0;
}

void ProgressData::addStep(int count) {
    BaseProgressData::addStep(count);
    UpdateDone();
}

void ProgressData::UpdateDone() {
    if (m_frozen)
        return;
    const std::lock_guard lock(m_mutex);
    const double counted = m_expected > 0 ? double(m_done) / m_expected : 0;
    m_overall = m_range.start + m_range.scale * std::min(1.0, m_range.accumulated + m_range.weight * counted);
}

void ProgressData::finishCounting() {
    if (m_done > 0 && m_expected > 0)
        m_range.accumulated += std::min(1.0, double(m_done.exchange(0)) / m_expected) * m_range.weight;
}

void ProgressData::nextStep(double weight) {
    if (m_frozen)
        return;
    const std::lock_guard lock(m_mutex);
    finishCounting();
    m_range.weight = m_range.accumulated + weight > 1 ? 1 - m_range.accumulated : weight;
}

void ProgressData::startIsolation() {
    const std::lock_guard lock(m_mutex);
    finishCounting();
    m_enclosing.push_back({m_expected, m_range});
    m_range = {.start = m_overall, .scale = m_range.scale * m_range.weight};
    m_done = 0;
}

void ProgressData::endIsolation() {
    const std::lock_guard lock(m_mutex);
    if (m_enclosing.empty())
        return;
    m_done = 0;
    m_expected = m_enclosing.back().expected;
    m_range = m_enclosing.back().range;
    m_enclosing.pop_back();

    // A caller that declared no share gave the whole range away, and gives it to its next routine again.
    m_range.accumulated += m_range.weight;
    if (m_range.accumulated == 1 && m_range.weight == 1)
        m_range.accumulated = 0;
}

void ProgressData::reset() {
    if (m_frozen)
        return;
    const std::lock_guard lock(m_mutex);
    m_expected = 0;
    m_done = 0;
    stopFlag = false;
    m_overall = 0;
    m_range = {};
    m_enclosing.clear();
}

void ProgressData::setBarRange(int base, int span) {
    if (m_frozen)
        return;
    const std::lock_guard lock(m_mutex);
    m_barBase = base;
    m_barSpan = span;
}

int ProgressData::progressBarDone() const {
    const std::lock_guard lock(m_mutex);
    return roundTo(m_barBase + m_overall * m_barSpan);
}

ProgressDataIsolation::ProgressDataIsolation(ProgressData* progress)
    : m_progress(progress && !progress->isFrozen() ? progress : nullptr) {
    if (m_progress)
        m_progress->startIsolation();
}

ProgressDataIsolation::~ProgressDataIsolation() {
    if (m_progress)
        m_progress->endIsolation();
}

} // namespace Nirax::DataStorage
