#include "formatui/dialog/SaveFileDialog.h"

#include "fileformat/FileFormatManager.h"
#include "formatui/dialog/SaveOptionsDialog.h"
#include "formatui/options/SaveOptionsPanels.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace Nirax::Document::FileFormat {
namespace {

using eAction = FileFormatManager::eAction;

QString filterOf(const FileFormatBase& format) {
    return QString::fromUtf8(format.SupportedExtensions());
}

QString withExtension(const QString& path, const FileFormatBase& format) {
    return path + (path.endsWith('.') ? "" : ".") + format.Extension();
}

QString title() {
    return QCoreApplication::translate("FileFormat", "Save as");
}

} // namespace

SaveFileDialog::SaveFileDialog(QWidget* parent, const FileFormatManager* manager, const FileFormatBase* format,
                               const QString& folder, const QString& name, const PixelPlane& plane,
                               const shared_ptr<MetaData>& metaData)
    : m_parent(parent), m_manager(manager), m_format(format), m_plane(plane), m_metaData(metaData) {
    if (!name.isEmpty())
        m_selectedPath = QDir(folder).absoluteFilePath(withExtension(QFileInfo(name).completeBaseName(), *format));
}

/// Empty when cancelled.
QString SaveFileDialog::askForPath() {
    QStringList filters;
    for (const auto& format : m_manager->Formats())
        if (format->CanSave(saveSizeOf(m_plane)))
            filters.append(filterOf(*format));

    for (;;) {
        QString filter = filterOf(*m_format);
        const QString typed =
            QFileDialog::getSaveFileName(m_parent, title(), m_selectedPath, filters.join(";;"), &filter);
        if (typed.isEmpty())
            return {};
        const QFileInfo chosen(typed);
        if (m_manager->IsSupportedExtension(chosen.suffix(), eAction::Open))
            return chosen.absoluteFilePath();

        // The system's dialog may add no extension. It has then not asked about replacing the file that is meant.
        for (const auto& format : m_manager->Formats())
            if (filterOf(*format) == filter)
                m_format = format.get();
        m_selectedPath = withExtension(chosen.absoluteFilePath(), *m_format);
        if (!QFileInfo::exists(m_selectedPath) || confirmReplacing(m_selectedPath))
            return m_selectedPath;
    }
}

bool SaveFileDialog::confirmReplacing(const QString& path) const {
    const QString question =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    return QMessageBox::warning(m_parent, title(), question.arg(QFileInfo(path).fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

bool SaveFileDialog::exec() {
    const auto fail = [this](ErrorText text) {
        m_error = errorText(text);
        return false;
    };
    const QString path = askForPath();
    if (path.isEmpty())
        return fail(ErrorText::Canceled);

    // The extension decides, whichever filter was selected: a file's name never lies about its content.
    const FileFormatBase* format =
        m_manager->GetCodec(QFileInfo(path).suffix(), eAction::Save, saveSizeOf(m_plane), true);
    SaveOptionsPtr options = format ? format->MakeSaveOptions(m_plane, m_metaData, false) : nullptr;
    if (!options)
        return fail(ErrorText::BadFileFormat);
    options->OptionsToLostFeatures();
    if (SaveOptionsPanel* panel = CreateSaveOptionsPanel(options);
        panel && SaveOptionsDialog(*options, panel, m_parent).exec() != QDialog::Accepted)
        return fail(ErrorText::Canceled);

    format->FinalizeSaveOptions(options, m_plane, m_plane.profile(), m_metaData);
    options->fileName = path;
    options->device = nullptr;
    m_saveOptions = options;
    return true;
}

} // namespace Nirax::Document::FileFormat
