#include "picture/batch/BatchPlan.h"

#include "fileformat/FileFormatManager.h"
#include "settings/AppVars.h"

#include <QDir>
#include <QSet>

namespace Nirax {
using Document::FileFormat::FileFormatManager;

namespace {

/// The same for all paths to one file. Case is ignored, since on a memory card "A.JPG" and "A.jpg" are one.
QString identityOf(const QFileInfo& file) {
    const QString path =
        file.exists() ? file.canonicalFilePath() : QDir(file.dir().canonicalPath()).filePath(file.fileName());
    return path.toCaseFolded();
}

QFileInfoList picturesIn(const QStringList& folders, const FileFormatManager& formats) {
    QFileInfoList pictures;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
            if (formats.IsSupportedExtension(file.suffix(), FileFormatManager::eAction::Open)
                && !seen.contains(file.canonicalFilePath())) {
                seen.insert(file.canonicalFilePath());
                pictures.append(file);
            }
        }
    }
    return pictures;
}

QString freeTarget(const QFileInfo& source, const BatchSettings& settings, const QSet<QString>& taken) {
    const QString mark = '-' + AppVars::applicationName().toLower();
    for (int attempt = 0;; ++attempt) {
        const QString addition = attempt == 0 ? QString() : attempt == 1 ? mark : mark + '-' + QString::number(attempt);
        const QString name = source.completeBaseName() + addition + '.' + settings.extension;
        const QFileInfo target(QDir(settings.targetFolder), name);
        if (!taken.contains(identityOf(target)))
            return target.absoluteFilePath();
    }
}

} // namespace

QList<BatchItem> planBatch(const BatchSettings& settings, const FileFormatManager& formats) {
    const QFileInfoList sources = picturesIn(settings.sourceFolders, formats);
    QSet<QString> taken;
    for (const QFileInfo& source : sources)
        taken.insert(identityOf(source));

    QList<BatchItem> items;
    for (const QFileInfo& source : sources) {
        items.append({source.absoluteFilePath(), freeTarget(source, settings, taken)});
        taken.insert(identityOf(QFileInfo(items.last().target)));
    }
    return items;
}

} // namespace Nirax
