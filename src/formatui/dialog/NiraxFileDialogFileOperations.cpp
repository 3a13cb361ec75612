#include "formatui/dialog/NiraxFileDialog.h"

#include "formatui/dialog/FileDialogThumbView.h"
#include "formatui/dialog/FileDialogWidgets.h"
#include "formatui/dialog/FileSystemModel.h"
#include "formatui/dialog/NiraxFileDialogCommon.h"
#include "ui_NiraxFileDialog.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>

namespace Nirax::Document::FileFormat {

using Detail::translated;

namespace {

/// The user may change the entries of the folder that holds the row.
bool inWritableFolder(const QModelIndex& index) {
    const auto permissions = QFile::Permissions(index.parent().data(NiraxFileSystemModel::FilePermissions).toInt());
    return permissions.testFlag(QFile::WriteUser);
}

} // namespace

// ---- File operations ----------------------------------------------------------------------------------------------

void NiraxFileDialog::slotCreateDirectory() {
    m_ui->listView->clearSelection();
    const QString base = QCoreApplication::translate("QFileDialog", "New Folder");
    const QString prefix = directory().absolutePath() + QDir::separator();
    QString name = base;
    for (int number = 2; QFileInfo::exists(prefix + name); ++number)
        name = base + QString::number(number);
    const QModelIndex made = m_model->mkdir(m_ui->listView->rootIndex(), name);
    if (!made.isValid())
        return;
    QItemSelectionModel* selection = m_ui->listView->selectionModel();
    if (!selection->isSelected(made))
        selection->select(made, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_ui->treeView->setCurrentIndex(made);
    if (QAbstractItemView* view = currentView())
        view->edit(made);
}

void NiraxFileDialog::slotRenameCurrent() {
    QModelIndex index = m_ui->listView->currentIndex();
    index = index.siblingAtColumn(0);
    if (QAbstractItemView* view = currentView(); view && index.isValid())
        view->edit(index);
}

bool NiraxFileDialog::removeDirectory(const QString& path) {
    return m_model->remove(path);
}

bool NiraxFileDialog::confirmDelete(const QStringList& paths) const {
    qint64 files = 0;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isDir() || info.isSymLink()) {
            ++files;
            continue;
        }
        // Links inside are counted as the entries they are: the delete unlinks them and never follows them.
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (!it.fileInfo().isDir() || it.fileInfo().isSymLink())
                ++files;
        }
    }
    const QString what =
        paths.size() == 1
            ? translated(QT_TRANSLATE_NOOP("FileFormat", "Delete \"%1\" for good?"))
                  .arg(QFileInfo(paths.first()).fileName())
            : QCoreApplication::translate("FileFormat", "Delete these %n items for good?", nullptr, int(paths.size()));
    const QString count = QCoreApplication::translate(
        "FileFormat", "%n file(s) will be removed. This cannot be undone.", nullptr, int(files));
    return QMessageBox::warning(const_cast<NiraxFileDialog*>(this), windowTitle(), what + '\n' + count,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void NiraxFileDialog::slotDeleteCurrent() {
    if (m_model->isReadOnly())
        return;
    const QModelIndexList rows = selectedRows();
    // Paths, not indexes: the question runs an event loop in which the listing may change the rows.
    QStringList paths;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it == m_ui->listView->rootIndex())
            continue;
        const QModelIndex index = it->siblingAtColumn(0);
        if (!index.isValid())
            continue;
        if (!inWritableFolder(index))
            break;
        paths << index.data(NiraxFileSystemModel::FilePathRole).toString();
    }
    if (paths.isEmpty() || !confirmDelete(paths))
        return;
    for (const QString& path : std::as_const(paths))
        removeDirectory(path);
}

void NiraxFileDialog::slotShowContextMenu(const QPoint& position) {
    QAbstractItemView* view = currentView();
    if (!view)
        return;
    const QModelIndex index = view->indexAt(position).siblingAtColumn(0);
    QMenu menu(view);
    if (index.isValid()) {
        const bool writable = inWritableFolder(index) && !m_model->isReadOnly();
        m_renameAction->setEnabled(writable);
        m_deleteAction->setEnabled(writable);
        menu.addAction(m_renameAction);
        menu.addAction(m_deleteAction);
        menu.addSeparator();
    }
    menu.addAction(m_showHiddenAction);
    if (m_ui->newFolderButton->isVisible()) {
        m_newFolderAction->setEnabled(m_ui->newFolderButton->isEnabled());
        menu.addAction(m_newFolderAction);
    }
    menu.exec(view->viewport()->mapToGlobal(position));
}

void NiraxFileDialog::slotShowHidden() {
    QDir::Filters filters = m_model->filter();
    filters.setFlag(QDir::Hidden, m_showHiddenAction->isChecked());
    setFilter(filters);
}

void NiraxFileDialog::slotFileRenamed(const QString& path, const QString& oldName, const QString& newName) {
    if (m_fileMode != Directory && m_fileMode != DirectoryOnly)
        return;
    if (path == m_model->rootPath() && m_ui->fileNameEdit->text() == oldName)
        m_ui->fileNameEdit->setText(newName);
}

} // namespace Nirax::Document::FileFormat
