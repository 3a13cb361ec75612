#include "document/ThumbnailThread.h"

#include "datastorage/color/QImageBridge.h"

#include <QMutexLocker>
#include <QThread>

namespace Nirax::Document::Detail {

ThumbnailThread::~ThumbnailThread() {
    StopJobContext();
}

std::size_t ThumbnailThread::QueuedJobs() {
    const QMutexLocker lock(JobMutex());
    return m_jobs.size();
}

void ThumbnailThread::DoFillJobData(const void* data) {
    // The jobs of one validation come in one hand-over: the worker, woken by it, finds them all and starts with the
    // newest, however fast it wakes.
    for (const sJob& job : *static_cast<const std::vector<sJob>*>(data))
        queue(job);
}

void ThumbnailThread::queue(const sJob& job) {
    // A newer picture of an object already waiting replaces the waiting one's source.
    for (const std::unique_ptr<sJob>& queued : m_jobs)
        if (queued->document && queued->document == job.document && queued->type == job.type
            && queued->object == job.object) {
            queued->source = job.source;
            return;
        }
    m_jobs.push_back(std::make_unique<sJob>(job));
}

bool ThumbnailThread::PrepareJobData() {
    // Under the job mutex: the newest job whose document and object live is taken out; the older ones are done or
    // orphaned and go. The guarded pointers are read here only, never while the GUI thread may change them.
    m_running.reset();
    while (!m_jobs.empty()) {
        std::unique_ptr<sJob> newest = std::move(m_jobs.back());
        m_jobs.pop_back();
        if (newest->IsLive()) {
            m_running = std::move(newest);
            break;
        }
    }
    return m_running != nullptr;
}

void ThumbnailThread::EvalJob() {
    sJob& job = *m_running;
    const bool made = job.source.width() > 0 && job.source.height() > 0
                      && DataStorage::ThumbnailToQImage(job.image, job.source, thumbnailSide);
    if (!made) {
        job.image = QImage(thumbnailSide, thumbnailSide, QImage::Format_ARGB32);
        job.image.fill(job.type == eThumbnailType::Content ? 0x00FFFFFFu : 0xFF000000u);
    }
    // Returns once the workspace has stored the picture; the job is then done.
    SendSignalToGUI(0, &job);
    m_running.reset();
    // Two jobs or more, the one just done counted: the window gets a moment before the next.
    bool more = false;
    {
        const QMutexLocker lock(JobMutex());
        more = !m_jobs.empty();
    }
    if (more)
        QThread::msleep(100);
}

void ThumbnailThread::SignalFromWorkThread(int, const void*) {}

} // namespace Nirax::Document::Detail
