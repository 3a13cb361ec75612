// The owner's side of a background job: it lives on the GUI thread, hands data to one worker thread of its own, and
// receives that worker's messages through a blocking signal.
#pragma once

#include "base/Progress.h"

#include <QMutex>
#include <QThread>

#include <memory>

namespace Nirax::Document {

class WorkThread;

/// A user fills in the three hooks, and calls StopJobContext() in its own destructor, while they still exist.
/// Before the first InitJobContext() nothing here has an effect.
class WorkJobContext {
public:
    WorkJobContext();
    virtual ~WorkJobContext();

    /// Starts or restarts the worker. The first call connects its messages to `slot`, a SLOT(name(int, const void*)).
    void InitJobContext(const QObject* receiver, const char* slot, bool enable, QThread::Priority priority);
    /// Ends the worker after the running job, which only the stop flag cuts short.
    void StopJobContext();

    /// While disabled, the worker takes no job and filled data waits. Disabling waits for the running job.
    virtual void SetEnableJobContext(bool enable);
    bool IsEnabledJobContext() const;

    /// Hands over the data of a new job, which need only live during the call.
    void FillJobData(const void* data);
    bool JobInProcessing() const;
    /// Like StopJobContext(), this delivers events other than user input while it waits, so that a worker that is
    /// sending a message can finish.
    void WaitEndProcessing();

    /// For EvalJob(): returns when the receiver's slot has, so `userData` may point into the job's own state.
    void SendSignalToGUI(int tag, const void* userData);
    QMutex* JobMutex();

    /// Reset whenever the worker takes a job.
    DataStorage::ProgressData progress;

protected:
    /// Copies what it needs of `data`. On the caller's thread, with the job mutex held.
    virtual void DoFillJobData(const void* data) = 0;
    /// Makes that data the job's; true if there is a job. On the worker, with the job mutex held.
    virtual bool PrepareJobData() = 0;
    /// Runs the job. On the worker, without the job mutex.
    virtual void EvalJob() = 0;

private:
    friend class WorkThread;

    std::unique_ptr<WorkThread> m_thread;
};

} // namespace Nirax::Document
