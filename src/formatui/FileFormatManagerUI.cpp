#include "formatui/FileFormatManagerUI.h"

#include "document/DocumentData.h"
#include "formatui/dialog/LoadFileDialog.h"
#include "formatui/dialog/SaveFileDialog.h"
#include "settings/Locations.h"

#include <QApplication>
#include <QFileInfo>
#include <QThread>

namespace Nirax::Document::FileFormat {

FileFormatManagerUI::FileFormatManagerUI(const FileFormatManager& formats, QObject* parent)
    : QObject(parent), m_formats(formats) {
    // By name, so that this also works under an application object that shows no messages.
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && application->metaObject()->indexOfSlot("show_dialog(QString,QString)") >= 0)
        connect(this, SIGNAL(ShowWarning(QString, QString)), application, SLOT(show_dialog(QString, QString)));
}

void FileFormatManagerUI::ShowLoadError() const {
    if (!m_silent && QThread::currentThread() == thread())
        emit ShowWarning(QCoreApplication::translate("FileFormat", "Error"), m_lastError);
}

bool FileFormatManagerUI::outcome(bool success) const {
    m_lastError = success ? QString() : m_formats.LastError();
    if (!success)
        ShowLoadError();
    return success;
}

QStringList FileFormatManagerUI::GetOpenFileNames(QWidget* parent, const QString& path, bool single) const {
    LoadFileDialog dialog(parent, &m_formats, path, single);
    return dialog.exec() ? dialog.files() : QStringList();
}

bool FileFormatManagerUI::loadWithDialog(QWidget* parent, const QString& path,
                                         const std::function<bool(const QString&)>& load) const {
    LoadFileDialog dialog(parent, &m_formats, path, true);
    while (dialog.exec()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool success = load(dialog.files().first());
        QApplication::restoreOverrideCursor();
        if (outcome(success))
            return true;
    }
    m_lastError = errorText(ErrorText::Canceled);
    return false;
}

bool FileFormatManagerUI::LoadPlaneWithDialog(QWidget* parent, const QString& path, PixelPlane& plane,
                                              shared_ptr<MetaData>& metaData, QImage* thumbnail,
                                              ProgressData* progress) const {
    return loadWithDialog(parent, path, [&](const QString& file) {
        return m_formats.LoadPlane(file, plane, metaData, thumbnail, progress);
    });
}

bool FileFormatManagerUI::LoadRawDataWithDialog(QWidget* parent, const QString& path, PixelPlane& plane,
                                                shared_ptr<MetaData>& metaData, ProgressData* progress) const {
    return loadWithDialog(parent, path,
                          [&](const QString& file) { return m_formats.LoadRawData(file, plane, metaData, progress); });
}

bool FileFormatManagerUI::LoadDataWithDialog(QWidget* parent, const QString& path, snapshots_t& snapshots,
                                             ProgressData* progress) const {
    return loadWithDialog(parent, path,
                          [&](const QString& file) { return m_formats.LoadData(file, snapshots, progress); });
}

SaveOptionsPtr FileFormatManagerUI::askToSave(const QString& path, const PixelPlane& plane,
                                              const shared_ptr<MetaData>& metaData,
                                              const SaveDialogMaker& makeDialog) const {
    const QFileInfo proposed(path);
    const QString folder =
        path.isEmpty() ? Locations::existingOrHome(Locations::userDocumentsFolder()) : proposed.absolutePath();
    QString suffix = proposed.suffix();
    if (suffix.isEmpty() && metaData)
        suffix = metaData->GetValue("/TMP/FileHints", "FileFormat").toString();

    const FileFormatBase* format =
        m_formats.GetCodec(suffix, FileFormatManager::eAction::Save, saveSizeOf(plane), false);
    if (!format) {
        m_lastError = errorText(ErrorText::BadFileFormat);
        return {};
    }
    const std::unique_ptr<SaveFileDialog> dialog = makeDialog(format, folder, proposed.fileName());
    if (!dialog->exec()) {
        // Only a failure that says why replaces the last error text.
        if (!dialog->error().isEmpty())
            m_lastError = dialog->error();
        return {};
    }
    m_lastError.clear();
    return dialog->saveOptions();
}

SaveOptionsPtr FileFormatManagerUI::GetSaveOptions(QWidget* parent, const QString& path, const PixelPlane& plane,
                                                   const shared_ptr<MetaData>& metaData) const {
    return askToSave(
        path, plane, metaData, [&](const FileFormatBase* format, const QString& folder, const QString& name) {
            return std::make_unique<SaveFileDialog>(parent, &m_formats, format, folder, name, plane, metaData);
        });
}

SaveOptionsPtr FileFormatManagerUI::GetSaveOptions(QWidget* parent, const QString& path, const snapshots_t& snapshots,
                                                   const PixelPlane& plane) const {
    const SnapshotInfo* current = currentSnapshot(snapshots);
    const shared_ptr<MetaData> metaData =
        current && current->document ? current->document->GetMetaData() : shared_ptr<MetaData>();
    return askToSave(
        path, plane, metaData, [&](const FileFormatBase* format, const QString& folder, const QString& name) {
            return std::make_unique<SaveFileDialog>(parent, &m_formats, format, folder, name, snapshots, plane);
        });
}

bool FileFormatManagerUI::LoadPlane(QIODevice* device, const QString& extension, PixelPlane& plane,
                                    shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData* progress) const {
    return outcome(m_formats.LoadPlane(device, extension, plane, metaData, thumbnail, progress));
}

bool FileFormatManagerUI::LoadRawData(QIODevice* device, const QString& extension, PixelPlane& plane,
                                      shared_ptr<MetaData>& metaData, ProgressData* progress) const {
    return outcome(m_formats.LoadRawData(device, extension, plane, metaData, progress));
}

bool FileFormatManagerUI::LoadData(QIODevice* device, const QString& extension, snapshots_t& snapshots,
                                   ProgressData* progress) const {
    return outcome(m_formats.LoadData(device, extension, snapshots, progress));
}

bool FileFormatManagerUI::Save(const SaveOptionsPtr& options, ProgressData* progress) const {
    return options && outcome(m_formats.Save(options, progress));
}

} // namespace Nirax::Document::FileFormat
