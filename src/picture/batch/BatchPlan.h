// What a batch is asked to do, and the list of files that follows from it. Any thread.
#pragma once

#include <QStringList>

namespace Nirax {

namespace Document::FileFormat {
class FileFormatManager;
}

struct BatchSettings {
    QStringList sourceFolders; ///< Their sub-folders are not entered.
    QString targetFolder;      ///< Made when it is missing.
    QString extension;         ///< Of the format to write, which uses the options that it has stored.
    bool replaceExisting = false;
};

struct BatchItem {
    QString source;
    QString target;
};

/// The pictures of the source folders, by name. Each keeps its name in the target folder, unless that is the name of a
/// source or of an earlier target: then "-virn" and, if need be, a number are added.
QList<BatchItem> planBatch(const BatchSettings& settings, const Document::FileFormat::FileFormatManager& formats);

} // namespace Nirax
