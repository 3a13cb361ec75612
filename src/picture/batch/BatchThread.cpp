#include "picture/batch/BatchThread.h"

#include "fileformat/FileFormatManager.h"

#include <QDir>

namespace Nirax {
using namespace Document::FileFormat;

namespace {

// The shares of a file's progress.
constexpr double loadShare = 0.15;
constexpr double makeShare = 0.7;
constexpr double saveShare = 0.15;

} // namespace

bool BatchThread::work() {
    if (!prepareFolders())
        return false;
    FileFormatManager formats;
    const QList<BatchItem> items = planBatch(settings, formats);
    const int count = m_report.pictures = int(items.size());
    progress().setBarRange(0, count * barPerFile);

    for (int index = 0; index < count && !m_report.fatal && !progress().stopFlag; ++index) {
        emit fileStarted(index, count, items[index].source);
        progress().nextStep(1.0 / count);
        Outcome outcome;
        try {
            outcome = process(items[index], formats);
        } catch (const std::exception& error) {
            outcome = Failure{items[index].source, reasonOf(error)};
        }
        if (outcome)
            skip(outcome->title, outcome->text);
    }
    m_report.cancelled = progress().stopFlag && m_report.written < count;
    return !m_report.fatal && !m_report.cancelled;
}

bool BatchThread::prepareFolders() {
    for (const QString& folder : std::as_const(settings.sourceFolders)) {
        if (!QDir(folder).exists() || !QDir(folder).isReadable())
            skip(folder, tr("The folder cannot be read."));
    }
    if (!QDir().mkpath(settings.targetFolder))
        m_report.fatal = {settings.targetFolder, tr("The folder cannot be created.")};
    else if (!QFileInfo(settings.targetFolder).isWritable())
        m_report.fatal = {settings.targetFolder, tr("The folder is write-protected.")};
    return !m_report.fatal;
}

Outcome BatchThread::process(const BatchItem& item, const FileFormatManager& formats) {
    const auto skipped = [&](const QString& reason) { return Failure{item.source, reason}; };
    const DataStorage::ProgressDataIsolation range(&progress());
    const QFileInfo target(item.target);
    if (!settings.replaceExisting && target.exists())
        return skipped(tr("\"%1\" exists already.").arg(target.fileName()));

    PixelPlane plane;
    auto metaData = Document::makeShared<Document::MetaData>();
    progress().nextStep(loadShare);
    if (!formats.LoadPlane(item.source, plane, metaData, nullptr, &progress()))
        return skipped(formats.LastError());
    // This load's warning, kept apart from the manager, whose calls are const but set its last results.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const QString warning = formats.LastWarning();

    progress().nextStep(makeShare);
    m_skipReason.reset();
    if (QString error; !makeImage(plane, progress(), error)) {
        if (m_skipReason)
            return skipped(*m_skipReason);
        if (!progress().stopFlag)
            m_report.fatal = {item.source, error};
        return {};
    }

    progress().nextStep(saveShare);
    const SaveOptionsPtr options = formats.GetNativeSaveOptions(item.target, plane, metaData);
    if (!options)
        return skipped(tr("The chosen format cannot hold this picture."));
    if (!formats.Save(options, &progress()))
        return skipped(tr("\"%1\" cannot be saved: %2").arg(target.fileName(), formats.LastError()));
    ++m_report.written;
    m_report.writtenFiles.append(item.target);
    if (!warning.isEmpty())
        m_report.warnings.append({item.target, warning});
    return {};
}

/// What fails because of a stop request is not the file's fault.
void BatchThread::skip(const QString& path, const QString& reason) {
    if (!progress().stopFlag)
        m_report.skipped.append({path, reason});
}

} // namespace Nirax
