#include "effect/VirnFilterThread.h"

#include "effect/DataUtils.h"
#include "effect/VirnFilter.h"

#include <exception>

namespace Nirax {

VirnFilterThread::VirnFilterThread(DataUtils* utils, QObject* parent) : QThread(parent), m_utils(utils) {}

VirnFilterThread::~VirnFilterThread() {
    m_progress.stopFlag = true;
    wait();
}

void VirnFilterThread::initOption() {
    m_result = DataStorage::PixelPlane();
    m_lastOption.reset();
}

void VirnFilterThread::setFilterParam(const VirnOption& option) {
    m_option = option;
    m_changed = m_lastOption != option;
}

void VirnFilterThread::run() {
    try {
        m_outcome = render();
    } catch (const std::exception& error) {
        qCritical("The effect failed: %s", error.what());
        m_outcome = Outcome::Failed;
    }
}

VirnFilterThread::Outcome VirnFilterThread::render() {
    const DataStorage::ProgressDataIsolation range(&m_progress);
    DataStorage::PixelPlane& plane = m_utils->workPlane;
    if (!m_changed) {
        plane = m_result;
        return Outcome::Done;
    }

    // The flag stays: running again without a new option renders again.
    m_progress.nextStep(1);
    plane = m_utils->source;
    const bool rendered = VirnFilter::FilterCore(m_utils, m_option, plane.rect(), plane, plane, &m_progress);
    if (m_progress.stopFlag)
        return Outcome::Cancelled;
    if (!rendered)
        return Outcome::UnfitImage;
    m_result = plane;
    m_lastOption = m_option;
    return Outcome::Done;
}

} // namespace Nirax
