#include "formatui/dialog/NiraxFileDialog.h"

#include "formatui/dialog/FileDialogThumbView.h"
#include "formatui/dialog/FileDialogWidgets.h"
#include "formatui/dialog/FileSystemModel.h"
#include "formatui/dialog/NiraxFileDialogCommon.h"
#include "formatui/dialog/PathCompleter.h"
#include "ui_NiraxFileDialog.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>

namespace Nirax::Document::FileFormat {

using Detail::isExistingFolder;
using Detail::lastVisited;

namespace {

const QRegularExpression& nameFilterPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^([^()]*)\\(([a-zA-Z0-9_.*? +;#\\-\\[\\]@\\{\\}/!<>\\$%&=^~:\\|]*)\\)$"));
    return pattern;
}

} // namespace

// ---- Name filters, folder and names -------------------------------------------------------------------------------

QStringList NiraxFileDialog::filterPatterns(const QString& filter) {
    const QRegularExpressionMatch match = nameFilterPattern().match(filter);
    const QString patterns = match.hasMatch() ? match.captured(2) : filter;
    return patterns.split(' ', Qt::SkipEmptyParts);
}

QStringList NiraxFileDialog::stripFilters(const QStringList& filters) {
    QStringList names;
    for (const QString& filter : filters) {
        const QRegularExpressionMatch match = nameFilterPattern().match(filter);
        names << (match.hasMatch() ? match.captured(1) : QString()).simplified();
    }
    return names;
}

QStringList NiraxFileDialog::splitFilterList(const QString& text) {
    if (text.isEmpty())
        return {};
    const QString separator =
        !text.contains(QLatin1String(";;")) && text.contains('\n') ? QStringLiteral("\n") : QStringLiteral(";;");
    return text.split(separator);
}

void NiraxFileDialog::setNameFilters(const QStringList& filters) {
    QStringList simplified;
    for (const QString& filter : filters)
        simplified << filter.simplified();
    m_nameFilters = simplified;
    m_ui->fileTypeCombo->clear();
    // Without file types, as when a folder is chosen, the box stays empty.
    if (simplified.isEmpty())
        return;
    m_ui->fileTypeCombo->addItems(testOption(HideNameFilterDetails) ? stripFilters(simplified) : simplified);
    slotUseNameFilter(0);
}

void NiraxFileDialog::slotUseNameFilter(int index) {
    useNameFilter(index, true);
}

void NiraxFileDialog::useNameFilter(int index, bool renameTyped) {
    if (index == m_nameFilters.size() && m_ui->fileTypeCombo->count() > 0)
        m_nameFilters << m_ui->fileTypeCombo->itemText(m_ui->fileTypeCombo->count() - 1);
    if (index < 0 || index >= m_nameFilters.size())
        return;
    const QStringList patterns = filterPatterns(m_nameFilters[index]);
    if (renameTyped && m_acceptMode == AcceptSave) {
        const QString newSuffix = patterns.isEmpty() ? QString() : QFileInfo(patterns.first()).suffix();
        const QString typed = m_ui->fileNameEdit->text();
        const QString oldSuffix = QFileInfo(typed).suffix();
        // A wildcard, as in "*.*", is no extension to give a file.
        if (!newSuffix.isEmpty() && !oldSuffix.isEmpty() && !newSuffix.contains('*'))
            m_ui->fileNameEdit->setText(typed.left(typed.size() - oldSuffix.size()) + newSuffix);
    }
    m_model->setNameFilters(patterns);
}

int NiraxFileDialog::nameFilterItem(const QString& filter) const {
    QString text = filter;
    if (testOption(HideNameFilterDetails)) {
        const QStringList names = stripFilters(splitFilterList(filter));
        if (names.isEmpty())
            return -1;
        text = names.first();
    }
    return m_ui->fileTypeCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void NiraxFileDialog::selectNameFilter(const QString& filter) {
    const int found = nameFilterItem(filter);
    if (found < 0)
        return;
    m_ui->fileTypeCombo->setCurrentIndex(found);
    slotUseNameFilter(m_ui->fileTypeCombo->currentIndex());
}

void NiraxFileDialog::showNameFilter(const QString& filter) {
    const int found = nameFilterItem(filter);
    if (found < 0)
        return;
    m_ui->fileTypeCombo->setCurrentIndex(found);
    useNameFilter(found, false);
}

QString NiraxFileDialog::selectedNameFilter() const {
    return m_nameFilters.value(m_ui->fileTypeCombo->currentIndex());
}

void NiraxFileDialog::setNameFilterDetailsVisible(bool visible) {
    setOption(HideNameFilterDetails, !visible);
}

void NiraxFileDialog::setDirectory(const QString& directory) {
    lastVisited() = directory;
    if (m_model->rootPath() == directory)
        return;
    m_ui->listView->selectionModel()->clear();
    const QModelIndex root = m_model->setRootPath(directory);
    if (root == m_ui->listView->rootIndex())
        return;
    m_completer->setCompletionPrefix(directory.endsWith('/') ? directory : directory + '/');
    m_ui->treeView->setRootIndex(root);
    m_ui->listView->setRootIndex(root);
    m_ui->thumbView->setRootIndex(root);
    m_ui->thumbView->updateGeometries();
}

QDir NiraxFileDialog::directory() const {
    return QDir(m_model->rootPath());
}

void NiraxFileDialog::setLastVisitedDirectory(const QString& path) {
    lastVisited() = path;
}

QString NiraxFileDialog::lastVisitedDirectory() {
    return lastVisited();
}

void NiraxFileDialog::selectFile(const QString& name) {
    if (name.isEmpty())
        return;
    m_ui->listView->selectionModel()->clear();
    QString absolute = name;
    const bool relative = QFileInfo(name).isRelative();
    if (relative) {
        absolute = QDir(m_model->rootPath()).absoluteFilePath(name);
    } else {
        const QString folder = QFileInfo(name).absolutePath();
        if (m_model->rootPath() != folder)
            setDirectory(folder);
    }
    const QModelIndex index = m_model->index(absolute);
    QString text;
    if (index.isValid()) {
        text = index.data().toString();
    } else if (relative) {
        text = name;
    } else {
        text = name;
        text.remove(m_model->rootPath());
        if (text.startsWith('/'))
            text.remove(0, 1);
    }
    if (!isVisible() || !m_ui->fileNameEdit->hasFocus())
        m_ui->fileNameEdit->setText(text);
}

QLineEdit* NiraxFileDialog::lineEdit() const {
    return m_ui->fileNameEdit;
}

QModelIndexList NiraxFileDialog::selectedRows() const {
    return m_ui->listView->selectionModel()->selectedRows();
}

QStringList NiraxFileDialog::selectedFiles() const {
    QStringList files;
    // What is typed decides when saving: a row selected before a change of format or name must not be the target.
    if (m_acceptMode == AcceptSave && !m_ui->fileNameEdit->text().trimmed().isEmpty())
        files = typedFiles();
    if (files.isEmpty())
        for (const QModelIndex& index : selectedRows())
            files << index.data(NiraxFileSystemModel::FilePathRole).toString();
    if (files.isEmpty() && !m_ui->fileNameEdit->text().isEmpty())
        files = typedFiles();
    if (files.isEmpty() && m_fileMode != ExistingFile && m_fileMode != ExistingFiles)
        files << m_model->filePath(m_ui->listView->rootIndex());
    return files;
}

QStringList NiraxFileDialog::typedFiles() const {
    const QString text = m_ui->fileNameEdit->text();
    QStringList names;
    if (!text.contains('"')) {
        names << text.trimmed();
    } else {
        const QStringList parts = text.split('"');
        for (qsizetype i = 1; i < parts.size(); i += 2)
            names << parts[i].trimmed();
    }
    // An empty box names nothing, not the folder shown.
    names.removeAll(QString());
    return addDefaultSuffixToFiles(names);
}

QStringList NiraxFileDialog::addDefaultSuffixToFiles(const QStringList& names) const {
    QStringList result;
    for (const QString& name : names) {
        QString full = name;
        if (QFileInfo(name).isRelative()) {
            QString root = m_model->rootPath();
            if (!root.endsWith('/'))
                root += '/';
            full = root + full;
        }
        // A typed name is a folder when the folder shown holds one of that name, not the program's working folder.
        if (!m_defaultSuffix.isEmpty() && !QFileInfo(full).isDir() && !name.contains('.'))
            full += '.' + m_defaultSuffix;
        result << full;
    }
    return result;
}

void NiraxFileDialog::setSidebarUrls(const QList<QUrl>& urls) {
    m_ui->sidebar->urlModel()->setUrls(urls);
}

QList<QUrl> NiraxFileDialog::sidebarUrls() const {
    return m_ui->sidebar->urlModel()->urls();
}

bool NiraxFileDialog::itemViewKeyboardEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape: hide(); return true;
    case Qt::Key_Backspace: slotNavigateToParent(); return true;
    case Qt::Key_Left:
        if (event->modifiers() == Qt::AltModifier) {
            slotNavigateBackward();
            return true;
        }
        return false;
    case Qt::Key_Back: slotNavigateBackward(); return true;
    default: return false;
    }
}

void NiraxFileDialog::slotUpdateOkButton() {
    QPushButton* button = acceptButton();
    if (!button)
        return;
    const QString typed = m_ui->fileNameEdit->text();
    button->setEnabled(canAccept(typed, selectedFiles()));
}

bool NiraxFileDialog::canAccept(const QString& typed, const QStringList& files) const {
    if (typed.startsWith(QLatin1String("//")) || typed.startsWith('\\'))
        return true;
    if (files.isEmpty())
        return false;
    if (typed == QLatin1String(".."))
        return true;
    const auto lookUp = [&](const QString& name) {
        QModelIndex index = m_model->index(name);
        if (!index.isValid())
            index = m_model->index(getEnvironmentVariable(name));
        return index;
    };
    switch (m_fileMode) {
    case AnyFile: return canAcceptNewName(typed, files.first());
    case Directory:
    case DirectoryOnly: {
        const QModelIndex index = lookUp(files.first());
        return index.isValid() && m_model->isDir(index);
    }
    case ExistingFile:
    case ExistingFiles:
        for (const QString& name : files) {
            const QModelIndex index = lookUp(name);
            if (!index.isValid())
                return false;
            if (m_model->isDir(index))
                return true;
        }
        return true;
    }
    return false;
}

/// A name that need not exist yet: a folder other than the one shown, a listed entry, or a name the file system takes.
bool NiraxFileDialog::canAcceptNewName(const QString& typed, const QString& first) const {
    QString folder, part;
    if (isExistingFolder(first)) {
        folder = QFileInfo(first).canonicalFilePath();
    } else {
        folder = first.left(first.lastIndexOf('/'));
        part = first.mid(first.lastIndexOf('/') + 1);
    }
    if (typed.contains(QLatin1String(".."))) {
        folder = QFileInfo(first).canonicalFilePath();
        part = QFileInfo(first).fileName();
    }
    if (folder == directory().canonicalPath() && part.isEmpty())
        return false;
    if (m_model->index(first).isValid())
        return true;
    const int longest = maxNameLength(folder);
    return longest < 0 || part.size() <= longest;
}

} // namespace Nirax::Document::FileFormat
