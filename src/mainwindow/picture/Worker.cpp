#include "mainwindow/picture/Worker.h"

namespace Nirax {

void Worker::stop() {
    m_progress.stopFlag = true;
    wait();
}

bool Worker::fail(const QString& reason) {
    m_error = reason;
    return false;
}

void Worker::run() {
    m_error.clear();
    try {
        const DataStorage::ProgressDataIsolation range(&m_progress);
        m_succeeded = work();
    } catch (const std::bad_alloc&) {
        m_succeeded = fail(tr("There is not enough memory."));
    } catch (const std::exception& error) {
        m_succeeded = fail(QString::fromUtf8(error.what()));
    }
}

} // namespace Nirax
