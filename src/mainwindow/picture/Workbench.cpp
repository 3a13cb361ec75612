#include "mainwindow/picture/Workbench.h"

#include "effect/VirnFilter.h"
#include "fileformat/raw/UnopenedRaw.h"

#include <QFileInfo>

namespace Nirax {

Workbench::Workbench() {
    for (const QThread* thread : std::initializer_list<QThread*>{&m_filter, &m_loader, &m_saver})
        connect(thread, &QThread::finished, this, &Workbench::threadFinished);
    connect(&m_picture, &OpenPicture::sourceAboutToChange, this, [this] {
        m_preview.cancel();
        m_filter.initOption();
    });
}

void Workbench::load(const QString& path, double megaPixelLimit, Sequel sequel) {
    if (!isIdle())
        return;
    m_loader.prepare(path, megaPixelLimit);
    start({Activity::Loading, &m_loader, &m_loader.progress(), [=, this] { return concludeLoad(path); },
           std::move(sequel)});
}

void Workbench::render(const VirnOption& option, Sequel sequel) {
    if (!isIdle())
        return;
    m_filter.setFilterParam(option);
    start({Activity::Rendering, &m_filter, &m_filter.progress(), [=, this] { return concludeRender(option); },
           std::move(sequel)});
}

void Workbench::save(Document::FileFormat::SaveOptionsPtr options, Sequel sequel) {
    if (!isIdle())
        return;
    const QString path = options->fileName;
    const quint64 changes = m_picture.resultChanges();
    m_saver.prepare(std::move(options), DataStorage::PixelPlane(m_picture.data().resultPyramid));
    start({Activity::Saving, &m_saver, &m_saver.progress(), [=, this] { return concludeSave(path, changes); },
           std::move(sequel)});
}

bool Workbench::refusesByName(const QString& path) {
    using namespace Document::FileFormat;
    const FileFormatBase* format =
        m_formats.GetCodec(QFileInfo(path).suffix(), FileFormatManager::eAction::Open, 0, true);
    ImageInfoStruct info;
    if (!isIdle() || !format || !isRefusedByName(*format) || m_formats.GetImageInfo(path, info))
        return false;
    const Failure failure = loadFailure(path, m_formats.LastError());
    emit failed(failure.title, failure.text);
    return true;
}

void Workbench::cancel() {
    if (m_job.progress)
        m_job.progress->stopFlag = true;
}

void Workbench::cancelAndWait() {
    cancel();
    if (!isIdle())
        finish();
}

void Workbench::start(Job job) {
    m_preview.cancel();
    if (job.activity != Activity::Rendering)
        m_picture.data().wholeCache.releaseWorkMemory(); // Room for a file at its full size.
    m_job = std::move(job);
    m_job.progress->reset();
    emit activityChanged();
    m_job.thread->start();
}

void Workbench::threadFinished() {
    // The word of a job that was waited for comes late.
    if (!isIdle() && !m_job.thread->isRunning())
        finish();
}

void Workbench::finish() {
    m_job.thread->wait();
    const Outcome failure = m_job.conclude();
    const Job job = std::exchange(m_job, {});
    const bool cancelled = job.progress->stopFlag;
    if (!cancelled && failure)
        qCritical("%s: %s", qUtf8Printable(failure->title), qUtf8Printable(failure->text));

    emit activityChanged();
    if (cancelled)
        return;
    if (failure)
        emit failed(failure->title, failure->text);
    else if (job.sequel)
        job.sequel();
}

Workbench::Outcome Workbench::concludeLoad(const QString& path) {
    LoadedPicture loaded = m_loader.takePicture();
    if (!m_loader.succeeded() || m_loader.progress().stopFlag) {
        return loadFailure(path, m_loader.error());
    }
    m_picture.open(std::move(loaded));
    return {};
}

Failure Workbench::loadFailure(const QString& path, const QString& reason) const {
    const QString text = tr("\"%1\" cannot be opened.").arg(QFileInfo(path).fileName());
    return Failure{tr("Load Error"), text + "\n\n" + reason};
}

Workbench::Outcome Workbench::concludeRender(const VirnOption& option) {
    if (m_filter.outcome() == VirnFilterThread::Outcome::UnfitImage) {
        const QString text = tr("The picture is too small. The effect needs at least %1 pixels on each side.");
        return Failure{tr("Processing Error"), text.arg(VirnFilter::smallestSide)};
    }
    if (!m_filter.succeeded() || m_filter.progress().stopFlag) {
        return Failure{tr("Processing Error"), tr("There is not enough memory to process the picture. A lower "
                                                  "processing size limit in the options may help.")};
    }
    m_picture.acceptResult(option);
    return {};
}

Workbench::Outcome Workbench::concludeSave(const QString& path, quint64 changes) {
    if (!m_saver.succeeded()) {
        const QString text = tr("\"%1\" cannot be saved.").arg(QFileInfo(path).fileName());
        return Failure{tr("Save Error"), text + "\n\n" + m_saver.error()};
    }
    m_picture.markSaved(changes);
    return {};
}

} // namespace Nirax
