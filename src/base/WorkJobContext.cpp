#include "base/WorkJobContext.h"

#include "base/WorkThread.h"

#include <QCoreApplication>
#include <QPointer>

namespace Nirax::Document {
namespace {

/// One of the delivered events may destroy the context, so the condition sees only the thread.
void deliverEventsWhile(const QPointer<WorkThread>& thread, auto condition) {
    if (QThread::currentThread() == thread)
        return;
    while (thread && condition(*thread)) {
        QThread::msleep(10);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace

WorkJobContext::WorkJobContext() = default;

WorkJobContext::~WorkJobContext() {
    StopJobContext();
}

void WorkJobContext::InitJobContext(const QObject* receiver, const char* slot, bool enable,
                                    QThread::Priority priority) {
    if (!m_thread) {
        m_thread = std::make_unique<WorkThread>(this, enable);
        QObject::connect(m_thread.get(), SIGNAL(SignalToGUI(int, const void*)), receiver, slot,
                         Qt::BlockingQueuedConnection);
    } else if (enable != m_thread->m_enabled) {
        m_thread->SetEnable(enable);
    }
    if (!m_thread->isRunning())
        m_thread->StartThread(priority);
}

void WorkJobContext::StopJobContext() {
    if (!m_thread)
        return;
    m_thread->StopThread();
    deliverEventsWhile(m_thread.get(), [](WorkThread& thread) {
        if (thread.calledByFiller())
            return thread.isBusy(); // The worker cannot leave before the filler lets go of the mutex.
        return thread.m_alive || !thread.wait();
    });
}

void WorkJobContext::SetEnableJobContext(bool enable) {
    if (!m_thread || enable == m_thread->m_enabled)
        return;
    m_thread->SetEnable(enable);
    if (!enable)
        WaitEndProcessing();
}

bool WorkJobContext::IsEnabledJobContext() const {
    return m_thread && m_thread->m_enabled;
}

void WorkJobContext::FillJobData(const void* data) {
    if (m_thread)
        m_thread->fill(data);
}

bool WorkJobContext::JobInProcessing() const {
    return m_thread && m_thread->isBusy();
}

void WorkJobContext::WaitEndProcessing() {
    deliverEventsWhile(m_thread.get(), [](const WorkThread& thread) { return thread.isBusy(); });
}

void WorkJobContext::SendSignalToGUI(int tag, const void* userData) {
    if (m_thread)
        m_thread->SendSignalToGUI(tag, userData);
}

QMutex* WorkJobContext::JobMutex() {
    return m_thread ? &m_thread->m_mutex : nullptr;
}

} // namespace Nirax::Document
