// Helpers shared by the files of the own file dialog.
#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

namespace Nirax::Document::FileFormat::Detail {

inline QString translated(const char* text, const char* comment = nullptr, int n = -1) {
    return QCoreApplication::translate("FileFormat", text, comment, n);
}

/// The folder last shown, shared by every dialog of the run.
inline QString& lastVisited() {
    static QString directory;
    return directory;
}

inline bool isExistingFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

} // namespace Nirax::Document::FileFormat::Detail
