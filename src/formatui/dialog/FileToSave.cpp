#include "formatui/dialog/FileToSave.h"

#include "formatui/dialog/DialogChoice.h"
#include "formatui/dialog/NiraxFileDialog.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace Nirax::Document::FileFormat {
namespace {

QString askOwnDialog(QWidget* parent, const FileToSave& request) {
    const std::shared_ptr<NiraxFileDialog> dialog = GetFileDialog(parent);
    const QFileInfo start(request.startPath);
    const bool folder = start.isDir();
    dialog->OnAttention(0);
    dialog->setAcceptMode(NiraxFileDialog::AcceptSave);
    dialog->setFileMode(NiraxFileDialog::AnyFile);
    dialog->buttonOptions()->hide();
    dialog->setConfirmOverwrite(true);
    dialog->setNameFilters({request.filter});
    dialog->setDefaultSuffix(request.suffix);
    dialog->setDirectory(folder ? start.absoluteFilePath() : start.absolutePath());
    dialog->lineEdit()->clear();
    if (!folder)
        dialog->selectFile(start.fileName());
    const bool accepted = dialog->exec() == QDialog::Accepted;
    dialog->iconProvider().SetEnableJobContext(false);
    const QString chosen = accepted ? dialog->selectedFiles().value(0) : QString();
    return chosen.isEmpty() ? QString() : QFileInfo(chosen).absoluteFilePath();
}

QString askSystemDialog(QWidget* parent, const FileToSave& request) {
    QFileDialog dialog(parent, request.title, request.startPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the suffix before it asks whether to replace a file, so the file replaced is the one named.
    dialog.setDefaultSuffix(request.suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString askFileToSave(QWidget* parent, const FileToSave& request) {
    return usesSystemFileDialog() ? askSystemDialog(parent, request) : askOwnDialog(parent, request);
}

} // namespace Nirax::Document::FileFormat
