// Asks the user which files to open. It lives for one request, on the GUI thread.
#pragma once

#include <QStringList>

class QWidget;

namespace Nirax::Document::FileFormat {

class FileFormatManager;

class LoadFileDialog {
public:
    /// The start path is preselected. When it is empty or its folder is missing, the dialog starts among the documents.
    LoadFileDialog(QWidget* parent, const FileFormatManager* manager, const QString& startPath, bool singleFile);

    /// True when the user chose at least one file. It may be run again.
    bool exec();

    /// Absolute paths.
    const QStringList& files() const { return m_files; }

private:
    QWidget* m_parent;
    QString m_startPath;
    bool m_singleFile;
    QStringList m_filters;
    QStringList m_files;
};

} // namespace Nirax::Document::FileFormat
