#include "picture/Worker.h"

namespace Nirax {

void Worker::stop() {
    m_progress.stopFlag = true;
    wait();
}

bool Worker::fail(const QString& reason) {
    m_error = reason;
    return false;
}

QString Worker::reasonOf(const std::exception& error) {
    return dynamic_cast<const std::bad_alloc*>(&error) ? tr("There is not enough memory.")
                                                       : QString::fromUtf8(error.what());
}

void Worker::run() {
    m_error.clear();
    try {
        const DataStorage::ProgressDataIsolation range(&m_progress);
        m_succeeded = work();
    } catch (const std::exception& error) {
        m_succeeded = fail(reasonOf(error));
    }
}

} // namespace Nirax
