// Asks the user which files to open, in the program's own dialog or, when the user chose so, in the system's. It lives
// for one request, on the GUI thread.
#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QWidget;

namespace Nirax::Document::FileFormat {

class FileFormatManager;
class NiraxFileDialog;

class LoadFileDialog : public QObject {
    Q_OBJECT

public:
    /// The start path is preselected. When it is empty or its folder is missing, the dialog starts among the documents.
    LoadFileDialog(QWidget* parent, const FileFormatManager* manager, const QString& startPath, bool singleFile);
    ~LoadFileDialog() override;

    /// True when the user chose at least one file. It may be run again.
    bool exec();

    /// Absolute paths.
    const QStringList& files() const { return m_files; }

public slots:
    void OnFinished(int result);

private:
    bool execOwn();
    bool execSystem();

    QWidget* m_parent;
    bool m_useSystemDialog;
    std::shared_ptr<NiraxFileDialog> m_dialog;
    QString m_startPath;
    QString m_selectName;
    bool m_singleFile;
    QStringList m_filters;
    QStringList m_files;
};

/// Asks for one existing folder, starting in `start`, in the dialog the user chose; empty when cancelled.
QString GetExistingDirectory(QWidget* parent, const QString& title, const QString& start);

} // namespace Nirax::Document::FileFormat
