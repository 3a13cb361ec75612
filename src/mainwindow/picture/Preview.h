// Renders a rectangle of the source in the background. The newest request wins, and nobody waits for it. The workbench
// owns it; GUI thread.
#pragma once

#include "effect/DataUtils.h"
#include "effect/VirnOption.h"
#include "picture/Worker.h"

#include <functional>
#include <optional>

namespace Nirax {

struct PreviewRequest {
    /// Draws on the plane, which holds `rect` of an image of `imageSize`. It runs on the preview thread.
    using Step = std::function<bool(const IRect& rect, const ISize& imageSize, DataStorage::PixelPlane& plane,
                                    DataStorage::ProgressData* progress)>;

    VirnOption option;
    IRect rect;            ///< May reach beyond the source.
    Step afterEffect = {}; ///< May be empty.
};

class FilterPreviewThread : public Worker {
    Q_OBJECT

public:
    explicit FilterPreviewThread(DataUtils& data) : m_data(data) {}
    ~FilterPreviewThread() override { stop(); }

    void prepare(PreviewRequest request);

    /// The request's rectangle within the source, and its pixels.
    const IRect& rect() const { return m_request.rect; }
    const DataStorage::PixelPlane& result() const { return m_result; }

private:
    bool work() override;

    DataUtils& m_data;
    PreviewRequest m_request;
    DataStorage::PixelPlane m_source;
    DataStorage::PixelPlane m_result;
};

class Preview : public QObject {
    Q_OBJECT

public:
    explicit Preview(DataUtils& data);

    void request(PreviewRequest request);

    /// Drops all requests. When it returns, the source and the caches are no longer in use.
    void cancel();

    bool isBusy() const { return m_busy; }
    DataStorage::ProgressData& progress() { return m_thread.progress(); }

signals:
    /// The progress record has been reset for a request.
    void started();

    /// The newest request is done; the plane is empty when it could not be rendered.
    void finished(const Nirax::IRect& rect, const Nirax::DataStorage::PixelPlane& plane);

private:
    void start(PreviewRequest request);
    void threadFinished();

    FilterPreviewThread m_thread;
    std::optional<PreviewRequest> m_pending;
    bool m_busy = false;
};

} // namespace Nirax
