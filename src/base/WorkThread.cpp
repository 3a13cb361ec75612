#include "base/WorkThread.h"

#include "base/WorkJobContext.h"

#include <QScopeGuard>

namespace Nirax::Document {

WorkThread::WorkThread(WorkJobContext* context, bool enabled) : m_context(context), m_enabled(enabled) {}

void WorkThread::StartThread(Priority priority) {
    {
        const auto lock = lockUnlessFiller();
        m_stop = false;
        m_alive = true;
    }
    start(priority);
}

void WorkThread::StopThread() {
    const auto lock = lockUnlessFiller();
    m_stop = true;
    m_enabled = false;
    m_woken.notify_all();
}

void WorkThread::SetEnable(bool enable) {
    // The worker itself changes the flag without the lock: it cannot race with its own look at the flags, and a
    // filler, who holds the mutex, may be waiting for the end of the job that disables itself.
    std::unique_lock<QMutex> lock;
    if (currentThread() != this)
        lock = lockUnlessFiller();
    m_enabled = enable;
    if (enable) {
        m_pending = true;
        m_woken.notify_all();
    }
}

void WorkThread::Wake(bool setPending) {
    // With the mutex held, the worker is either parked or has yet to look at the flags: no wake-up is lost.
    const auto lock = lockUnlessFiller();
    if (setPending)
        m_pending = true;
    m_woken.notify_all();
}

void WorkThread::run() {
    while (takeJob()) {
        // A job taken while the context was being disabled is not run. The progress record's mutex is never taken
        // inside the job mutex.
        if (m_enabled) {
            m_context->progress.reset();
            m_context->EvalJob();
        }
        m_evaluating = false;
    }
    m_alive = false;
}

bool WorkThread::takeJob() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (m_enabled && m_context->PrepareJobData()) {
            m_evaluating = true;
            m_pending = false;
            return true;
        }
        m_waiting = true;
        m_pending = false;
        m_woken.wait(lock);
        m_waiting = false;
    }
    return false;
}

void WorkThread::fill(const void* data) {
    if (calledByFiller())
        return;
    const std::lock_guard lock(m_mutex);
    m_filler = currentThreadId();
    const auto done = qScopeGuard([this] { m_filler = nullptr; });
    m_context->DoFillJobData(data);
    Wake(true);
}

std::unique_lock<QMutex> WorkThread::lockUnlessFiller() {
    return calledByFiller() ? std::unique_lock<QMutex>() : std::unique_lock(m_mutex);
}

bool WorkThread::isBusy() const {
    // A filler keeps the worker from taking anything, so only a job that is already running counts for it.
    if (calledByFiller())
        return m_evaluating;
    // In this order: the worker stops waiting before it clears the pending flag to run a job.
    return m_alive && ((m_enabled && m_pending) || !m_waiting);
}

} // namespace Nirax::Document
