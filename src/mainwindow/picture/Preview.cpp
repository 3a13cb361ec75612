#include "mainwindow/picture/Preview.h"

#include "effect/VirnFilter.h"

namespace Nirax {
using namespace DataStorage;

void FilterPreviewThread::prepare(PreviewRequest request) {
    m_source = m_data.source;
    m_request = std::move(request);
    m_request.rect &= m_source.rect();
}

bool FilterPreviewThread::work() {
    if (rect().isEmpty())
        return false;
    m_result = PixelPlane(m_source.pixelFormat(), rect().size(), m_source.profile());
    progress().nextStep(1);
    return VirnFilter::FilterCore(&m_data, m_request.option, rect(), m_source, m_result, &progress())
           && (!m_request.afterEffect || m_request.afterEffect(rect(), m_source.size(), m_result, &progress()));
}

Preview::Preview(DataUtils& data) : m_thread(data) {
    connect(&m_thread, &QThread::finished, this, &Preview::threadFinished);
}

void Preview::request(PreviewRequest request) {
    if (m_busy) {
        m_pending = std::move(request);
        progress().stopFlag = true;
    } else {
        start(std::move(request));
    }
}

void Preview::cancel() {
    m_pending.reset();
    m_thread.stop();
    m_busy = false;
}

void Preview::start(PreviewRequest request) {
    m_thread.prepare(std::move(request));
    progress().reset();
    m_busy = true;
    emit started();
    m_thread.start();
}

void Preview::threadFinished() {
    if (!m_busy || m_thread.isRunning())
        return; // The late word of a job that was cancelled.
    m_thread.wait();
    m_busy = false;
    if (auto pending = std::exchange(m_pending, {}))
        start(std::move(*pending));
    else
        emit finished(m_thread.rect(), m_thread.succeeded() ? m_thread.result() : PixelPlane());
}

} // namespace Nirax
