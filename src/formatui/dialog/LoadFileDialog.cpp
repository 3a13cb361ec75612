#include "formatui/dialog/LoadFileDialog.h"

#include "fileformat/FileFormatManager.h"
#include "fileformat/raw/UnopenedRaw.h"
#include "formatui/dialog/DialogChoice.h"
#include "formatui/dialog/NiraxFileDialog.h"
#include "settings/Locations.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QToolButton>

namespace Nirax::Document::FileFormat {
namespace {

/// The types that open, each with its own entry, after one entry for all of them. A camera raw type that the program
/// refuses by its name is left out, so that no filter offers a file that only meets a refusal.
QStringList openFilters(const FileFormatManager& manager) {
    QStringList filters, patterns;
    for (const auto& format : manager.Formats()) {
        if (const QString own = patternsOf(*format); !own.isEmpty() && !isRefusedByName(*format)) {
            filters.append(QCoreApplication::translate("FileFormat", format->SupportedExtensions()));
            patterns.append(own);
        }
    }
    if (manager.Formats().size() > 1)
        filters.prepend(QCoreApplication::translate("FileFormat", "Image types") + " (" + patterns.join(' ') + ')');
    filters.append(QCoreApplication::translate("FileFormat", "All files (*)"));
    return filters;
}

} // namespace

LoadFileDialog::LoadFileDialog(QWidget* parent, const FileFormatManager* manager, const QString& startPath,
                               bool singleFile)
    : m_parent(parent), m_useSystemDialog(usesSystemFileDialog()), m_singleFile(singleFile),
      m_filters(openFilters(*manager)) {
    if (!m_useSystemDialog) {
        m_dialog = GetFileDialog(parent);
        connect(m_dialog.get(), &QDialog::finished, this, &LoadFileDialog::OnFinished);
    }
    const QFileInfo info(startPath);
    if (startPath.isEmpty() || !info.absoluteDir().exists()) {
        m_startPath = Locations::existingOrHome(Locations::userDocumentsFolder());
    } else if (m_useSystemDialog) {
        m_startPath = info.absoluteFilePath();
    } else {
        m_startPath = info.absolutePath();
        m_selectName = info.fileName();
    }
}

LoadFileDialog::~LoadFileDialog() {
    if (!m_dialog)
        return;
    // Letting go of the dialog may end it, which delivers events: none of them may reach this half-gone wrapper.
    disconnect(m_dialog.get(), nullptr, this, nullptr);
    m_dialog.reset();
}

bool LoadFileDialog::exec() {
    if (!(m_useSystemDialog ? execSystem() : execOwn()))
        return false;
    for (QString& file : m_files)
        file = QFileInfo(file).absoluteFilePath();
    return true;
}

bool LoadFileDialog::execOwn() {
    NiraxFileDialog& dialog = *m_dialog;
    dialog.OnAttention(0);
    dialog.setAcceptMode(NiraxFileDialog::AcceptOpen);
    dialog.buttonOptions()->hide();
    dialog.buttonOptions()->setText(QCoreApplication::translate("FileFormat", "Show Options"));
    dialog.setDirectory(m_startPath);
    dialog.setNameFilters(m_filters);
    dialog.selectFile(m_selectName);
    dialog.setFileMode(m_singleFile ? NiraxFileDialog::ExistingFile : NiraxFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_files = dialog.selectedFiles();
    if (m_singleFile && (m_files.isEmpty() || m_files.first().isEmpty())) {
        m_files.clear();
        return false;
    }
    return !m_files.isEmpty();
}

bool LoadFileDialog::execSystem() {
    const QString filter = m_filters.join(";;");
    if (m_singleFile) {
        const QString title = QCoreApplication::translate("FileFormat", "Select file to open");
        m_files.clear();
        const QString chosen = QFileDialog::getOpenFileName(m_parent, title, m_startPath, filter);
        if (chosen.isEmpty())
            return false;
        m_files << chosen;
        return true;
    }
    const QString title = QCoreApplication::translate("FileFormat", "Select one or more files to open");
    m_files = QFileDialog::getOpenFileNames(m_parent, title, m_startPath, filter);
    return !m_files.isEmpty();
}

void LoadFileDialog::OnFinished(int) {
    m_dialog->iconProvider().SetEnableJobContext(false);
}

QString GetExistingDirectory(QWidget* parent, const QString& title, const QString& start) {
    if (usesSystemFileDialog())
        return QFileDialog::getExistingDirectory(parent, title, start);
    const std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(parent);
    dialog->OnAttention(0);
    dialog->setAcceptMode(NiraxFileDialog::AcceptOpen);
    dialog->buttonOptions()->hide();
    dialog->setDirectory(start);
    dialog->setNameFilters({});
    dialog->setFileMode(NiraxFileDialog::Directory);
    dialog->lineEdit()->clear();
    dialog->setWindowTitle(title);
    const bool chosen = dialog->exec() == QDialog::Accepted;
    dialog->iconProvider().SetEnableJobContext(false);
    const QStringList folders = chosen ? dialog->selectedFiles() : QStringList();
    return folders.isEmpty() ? QString() : QFileInfo(folders.first()).absoluteFilePath();
}

} // namespace Nirax::Document::FileFormat
