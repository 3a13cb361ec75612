// The worker that reduces layer, mask, selection and document pictures to thumbnails for a workspace. The workspace
// queues jobs on the GUI thread; the worker takes the newest live one out of the queue under the job mutex and works
// on it alone, and the workspace stores the result on the GUI thread, where the job's guarded pointers are read.
#pragma once

#include "base/WorkJobContext.h"
#include "datastorage/planes/PixelPlane.h"
#include "document/DocumentData.h"

#include <QImage>
#include <QPointer>

#include <memory>
#include <vector>

namespace Nirax::Document::Detail {

class ThumbnailThread : public WorkJobContext {
public:
    struct sJob {
        eThumbnailType type = eThumbnailType::Content;
        unsigned id = 0;
        QPointer<const DocumentData> document;
        QPointer<const QObject> object; ///< the layer, root group or selection
        QString tag;                    ///< the outdated tag of the request
        DataStorage::PixelPlane source; ///< canvas-sized
        QImage image;

        bool IsLive() const { return document && object; }
    };

    /// The side of the square that every picture is reduced to fit.
    static constexpr int thumbnailSide = 256;

    ThumbnailThread() = default;
    ~ThumbnailThread() override;

    /// The number of queued jobs, for tests; GUI thread.
    std::size_t QueuedJobs();

protected:
    /// `data` is a `std::vector<sJob>`: the jobs of one validation, in the order of their requests.
    void DoFillJobData(const void* data) override;
    bool PrepareJobData() override;
    void EvalJob() override;
    /// Nothing comes from the worker but finished jobs, which go to the workspace's slot.
    virtual void SignalFromWorkThread(int code, const void* userData);

private:
    void queue(const sJob& job);

    std::vector<std::unique_ptr<sJob>> m_jobs;
    /// The job being rendered, out of the queue: only the worker touches it.
    std::unique_ptr<sJob> m_running;
};

} // namespace Nirax::Document::Detail
