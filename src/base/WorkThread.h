// The worker of a WorkJobContext, which owns it: it takes jobs under the job mutex, runs them outside it, and parks
// when there is none.
#pragma once

#include <QMutex>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Nirax::Document {

class WorkJobContext;

class WorkThread : public QThread {
    Q_OBJECT

public:
    WorkThread(WorkJobContext* context, bool enabled);

    void StartThread(Priority priority);
    void StopThread();
    void SetEnable(bool enable);
    void Wake(bool setPending);
    void SendSignalToGUI(int tag, const void* userData) { emit SignalToGUI(tag, userData); }

signals:
    void SignalToGUI(int tag, const void* userData);

protected:
    void run() override;

private:
    friend class WorkJobContext;

    bool takeJob();
    void fill(const void* data);
    bool calledByFiller() const { return m_filler == currentThreadId(); }
    std::unique_lock<QMutex> lockUnlessFiller();
    bool isBusy() const;

    WorkJobContext* const m_context;
    QMutex m_mutex;
    std::condition_variable_any m_woken;
    std::atomic<Qt::HANDLE> m_filler = nullptr; ///< The thread that is inside DoFillJobData, holding the mutex.
    std::atomic<bool> m_enabled;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_alive = false;
    std::atomic<bool> m_pending = false; ///< Data or an enabling has come since the worker last looked.
    std::atomic<bool> m_waiting = false;
    std::atomic<bool> m_evaluating = false;
};

} // namespace Nirax::Document
