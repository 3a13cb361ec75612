#include "formatui/dialog/NiraxFileDialog.h"

#include "formatui/dialog/FileDialogThumbView.h"
#include "formatui/dialog/FileDialogWidgets.h"
#include "formatui/dialog/FileSystemModel.h"
#include "ui_NiraxFileDialog.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QHeaderView>

namespace Nirax::Document::FileFormat {

// ---- Navigation and views -----------------------------------------------------------------------------------------

void NiraxFileDialog::slotPathChanged(const QString& newPath) {
    emit pathChanged(newPath);
    m_ui->toParentButton->setEnabled(directory().exists());
    m_ui->sidebar->selectUrl(QUrl::fromLocalFile(newPath));
    setHistory(m_ui->lookInCombo->history());
    const QString native = QDir::toNativeSeparators(newPath);
    if (m_navigationPosition < 0 || m_navigation.value(m_navigationPosition) != native) {
        while (m_navigationPosition >= 0 && m_navigationPosition + 1 < m_navigation.size())
            m_navigation.removeLast();
        m_navigation << native;
        ++m_navigationPosition;
    }
    m_ui->forwardButton->setEnabled(m_navigation.size() - m_navigationPosition > 1);
    m_ui->backButton->setEnabled(m_navigationPosition > 0);
}

void NiraxFileDialog::slotNavigateBackward() {
    if (!m_navigation.isEmpty() && m_navigationPosition > 0)
        setDirectory(m_navigation[--m_navigationPosition]);
}

void NiraxFileDialog::slotNavigateForward() {
    if (!m_navigation.isEmpty() && m_navigationPosition < m_navigation.size() - 1)
        setDirectory(m_navigation[++m_navigationPosition]);
}

void NiraxFileDialog::slotNavigateToParent() {
    const QDir dir = directory();
    if (dir.isRoot())
        return;
    // The model cannot show a folder that is gone: one removed from under the folder shown is passed over to the
    // nearest one above it that is there, the root at last.
    QString path = dir.absolutePath();
    do
        path = QFileInfo(path).absolutePath();
    while (!QDir(path).exists() && !QDir(path).isRoot());
    setDirectory(path);
    emit directoryEntered(path);
}

void NiraxFileDialog::slotGoHome() {
    setDirectory(QDir::homePath());
}

void NiraxFileDialog::slotGoToUrl(const QUrl& url) {
    slotEnterDirectory(m_model->index(url.toLocalFile()));
}

void NiraxFileDialog::slotEnterDirectory(const QModelIndex& index) {
    const QString path = index.isValid() ? index.data(NiraxFileSystemModel::FilePathRole).toString() : QString();
    if (path.isEmpty() || m_model->isDir(index)) {
        const QString folder = path.isEmpty() ? QStringLiteral("/") : path;
        setDirectory(folder);
        emit directoryEntered(folder);
        if (m_fileMode == Directory || m_fileMode == DirectoryOnly) {
            m_ui->fileNameEdit->setText(QString());
            m_ui->fileNameEdit->clear();
        }
    } else {
        accept();
    }
}

void NiraxFileDialog::slotGoToDirectory(const QString& path) {
    const QModelIndex entry = m_ui->lookInCombo->model()->index(
        m_ui->lookInCombo->currentIndex(), m_ui->lookInCombo->modelColumn(), m_ui->lookInCombo->rootModelIndex());
    QString folderText = path;
    QModelIndex folder;
    if (!entry.isValid()) {
        folder = m_model->index(getEnvironmentVariable(path));
    } else {
        folderText = entry.data(FileUrlModel::UrlRole).toUrl().toLocalFile();
        folder = m_model->index(folderText);
    }
    QDir dir(folderText);
    if (!dir.exists())
        dir.setPath(getEnvironmentVariable(folderText));
    if (dir.exists() || folderText.isEmpty())
        slotEnterDirectory(folder.isValid() ? folder : m_model->index(dir.absolutePath()));
}

QStringList NiraxFileDialog::history() const {
    QStringList paths = m_ui->lookInCombo->history();
    const QString shown = QDir::toNativeSeparators(m_model->filePath(m_ui->listView->rootIndex()));
    if (!paths.contains(shown))
        paths << shown;
    return paths;
}

void NiraxFileDialog::setHistory(const QStringList& paths) {
    m_ui->lookInCombo->setHistory(paths);
}

void NiraxFileDialog::setViewMode(ViewMode mode) {
    QWidget* views[] = {m_ui->treeView, m_ui->listView, m_ui->thumbView};
    QToolButton* buttons[] = {m_ui->detailModeButton, m_ui->listModeButton, m_ui->thumbModeButton};
    QWidget* pages[] = {m_ui->page_2, m_ui->page, m_ui->page_3};
    const int shown = mode == Detail || mode == List ? int(mode) : int(Thumbnails);
    buttons[shown]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        views[i]->setVisible(i == shown);
    m_ui->m_Header->setVisible(shown == Thumbnails);
    m_ui->stackedWidget->setCurrentWidget(pages[shown]);
    static_cast<QAbstractItemView*>(views[shown])->doItemsLayout();
}

NiraxFileDialog::ViewMode NiraxFileDialog::viewMode() const {
    QWidget* page = m_ui->stackedWidget->currentWidget();
    return page == m_ui->page ? List : page == m_ui->page_2 ? Detail : Thumbnails;
}

QAbstractItemView* NiraxFileDialog::currentView() const {
    if (!m_ui->stackedWidget)
        return nullptr;
    switch (viewMode()) {
    case List: return m_ui->listView;
    case Detail: return m_ui->treeView;
    default: return m_ui->thumbView;
    }
}

void NiraxFileDialog::slotSort(QAction* action) {
    m_ui->treeView->header()->setSortIndicator(action->data().toInt(), Qt::AscendingOrder);
}

void NiraxFileDialog::slotSortOrder(QAction* action) {
    QHeaderView* header = m_ui->treeView->header();
    header->setSortIndicator(header->sortIndicatorSection(), action->data().toInt() == int(Qt::DescendingOrder)
                                                                 ? Qt::DescendingOrder
                                                                 : Qt::AscendingOrder);
}

void NiraxFileDialog::slotOnSortIndicatorChanged(int column, Qt::SortOrder order) {
    const QList<QAction*> actions = m_sortMenu.actions();
    if (column >= 0 && column < actions.size() && !actions[column]->isChecked())
        actions[column]->setChecked(true);
    QAction* byOrder = actions.value(order == Qt::DescendingOrder ? actions.size() - 1 : actions.size() - 2);
    if (byOrder && !byOrder->isChecked())
        byOrder->setChecked(true);
}

void NiraxFileDialog::slotShowHeader(QAction* action) {
    auto* group = qobject_cast<QActionGroup*>(sender());
    if (!group)
        return;
    const qsizetype position = group->actions().indexOf(action);
    if (position >= 0)
        m_ui->treeView->header()->setSectionHidden(int(position + 1), !action->isChecked());
}

void NiraxFileDialog::slotSelectionChanged() {
    QStringList names;
    const bool folders = m_fileMode == Directory || m_fileMode == DirectoryOnly;
    for (const QModelIndex& index : selectedRows())
        if (folders || !m_model->isDir(index))
            names << index.data().toString();
    if (names.size() > 1)
        for (QString& name : names)
            name = '"' + name + '"';
    const QString text = names.join(' ');
    if (!text.isEmpty() && !m_ui->fileNameEdit->hasFocus() && m_ui->fileNameEdit->isVisible())
        m_ui->fileNameEdit->setText(text);
    else
        slotUpdateOkButton();
}

void NiraxFileDialog::slotCurrentChanged(const QModelIndex& index) {
    slotUpdateOkButton();
    emit currentChanged(index.data(NiraxFileSystemModel::FilePathRole).toString());
}

HeaderWidget* NiraxFileDialog::header() const {
    return m_ui->m_Header;
}

int NiraxFileDialog::ThumbnailSize() const {
    return m_ui->m_Header->GetValue();
}

int NiraxFileDialog::MinThumbnailSize() const {
    return m_ui->m_Header->GetMinimum();
}

int NiraxFileDialog::MaxThumbnailSize() const {
    return m_ui->m_Header->GetMaximum();
}

} // namespace Nirax::Document::FileFormat
