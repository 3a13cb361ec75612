#include "formatui/dialog/NiraxFileDialog.h"

#include "formatui/dialog/FileDialogThumbView.h"
#include "formatui/dialog/FileDialogWidgets.h"
#include "formatui/dialog/FileSystemModel.h"
#include "formatui/dialog/NiraxFileDialogCommon.h"
#include "ui_NiraxFileDialog.h"

#include <QFileInfo>
#include <QMessageBox>

#include <unistd.h>

namespace Nirax::Document::FileFormat {

using Detail::isExistingFolder;
using Detail::translated;

namespace {

/// The entry a typed name stands for: the name itself or, when nothing is there, the environment variable it names.
QFileInfo typedInfo(const QString& name) {
    QFileInfo info(name);
    if (!info.exists())
        info = QFileInfo(NiraxFileDialog::getEnvironmentVariable(name));
    return info;
}

} // namespace

// ---- Accepting ----------------------------------------------------------------------------------------------------

QString NiraxFileDialog::getEnvironmentVariable(const QString& text) {
    if (text.size() > 1 && text.startsWith('$'))
        return QString::fromLocal8Bit(qgetenv(text.mid(1).toLatin1().constData()));
    return text;
}

int NiraxFileDialog::maxNameLength(const QString& path) {
    const long longest = ::pathconf(QFile::encodeName(path).constData(), _PC_NAME_MAX);
    return longest < 0 ? -1 : int(longest);
}

void NiraxFileDialog::emitFilesSelected(const QStringList& files) {
    emit filesSelected(files);
    if (files.size() == 1)
        emit fileSelected(files.first());
}

void NiraxFileDialog::accept() {
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    QLineEdit* edit = m_ui->fileNameEdit;
    if (edit->text() == QLatin1String("..")) {
        slotNavigateToParent();
        const QSignalBlocker blocker(edit);
        edit->selectAll();
        return;
    }
    switch (m_fileMode) {
    case AnyFile: acceptAnyFile(files.first()); return;
    case ExistingFile:
    case ExistingFiles: acceptExistingFiles(files); return;
    case Directory:
    case DirectoryOnly: acceptDirectory(files); return;
    }
}

void NiraxFileDialog::finishAccept(const QStringList& chosen) {
    emitFilesSelected(chosen);
    QDialog::accept();
}

/// A folder is entered; a new name must fit the file system; an existing file is replaced only when confirmed.
void NiraxFileDialog::acceptAnyFile(const QString& name) {
    const QFileInfo info(name);
    if (info.isDir()) {
        setDirectory(info.absoluteFilePath());
        return;
    }
    if (!info.exists()) {
        const int longest = maxNameLength(info.absolutePath());
        if (longest >= 0 && info.fileName().size() > longest)
            return;
    }
    if (!info.exists() || testOption(DontConfirmOverwrite) || m_acceptMode == AcceptOpen) {
        finishAccept({name});
        return;
    }
    const auto answer = QMessageBox::warning(
        this, windowTitle(),
        translated(QT_TRANSLATE_NOOP("FileFormat", "%1 already exists.\nDo you want to replace it?"))
            .arg(info.fileName()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        finishAccept({name});
}

/// Every name must exist; a folder among them is entered instead.
void NiraxFileDialog::acceptExistingFiles(const QStringList& files) {
    QLineEdit* edit = m_ui->fileNameEdit;
    if (files.size() == 1 && isExistingFolder(files.first())) {
        slotEnterDirectory(m_model->index(files.first()));
        edit->clear();
        return;
    }
    for (const QString& file : files) {
        const QFileInfo info = typedInfo(file);
        if (!info.exists()) {
            QMessageBox::warning(
                this, windowTitle(),
                translated(QT_TRANSLATE_NOOP("FileFormat",
                                             "%1\nFile not found.\nPlease verify the correct file name was given."))
                    .arg(info.fileName()),
                QMessageBox::Ok, QMessageBox::NoButton);
            return;
        }
        if (info.isDir()) {
            setDirectory(info.absoluteFilePath());
            edit->clear();
            return;
        }
    }
    finishAccept(files);
}

void NiraxFileDialog::acceptDirectory(const QStringList& files) {
    const QFileInfo info = typedInfo(files.first());
    if (info.exists() && info.isDir())
        finishAccept(files);
}

void NiraxFileDialog::slotAutoCompleteFileName(const QString& text) {
    QItemSelectionModel* selection = m_ui->listView->selectionModel();
    if (text.startsWith(QLatin1String("//")) || text.startsWith('\\')) {
        selection->clearSelection();
        return;
    }
    const QStringList names = typedFiles();
    if (names.isEmpty())
        return;
    QModelIndexList old = selectedRows();
    QModelIndexList added;
    for (const QString& name : names) {
        const QModelIndex index = m_model->index(name);
        if (old.contains(index))
            old.removeAll(index);
        else
            added << index;
    }
    for (const QModelIndex& index : std::as_const(added))
        if (index.isValid() && !selection->isSelected(index))
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (m_ui->fileNameEdit->hasFocus())
        for (const QModelIndex& index : std::as_const(old))
            selection->select(index, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

} // namespace Nirax::Document::FileFormat
