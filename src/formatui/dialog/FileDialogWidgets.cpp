#include "formatui/dialog/FileDialogWidgets.h"

#include "formatui/dialog/FileSystemModel.h"
#include "formatui/dialog/NiraxFileDialog.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace Nirax::Document::FileFormat {
namespace {

constexpr int minimumRowHeight = 10;

QString localPath(const QUrl& url) {
    return url.toLocalFile();
}

/// The folder of a place: "/" stands for the whole file system, which the model shows at its root.
bool isTop(const QString& path) {
    return path.isEmpty() || path == QLatin1String("/");
}

} // namespace

// ---- FileUrlModel -------------------------------------------------------------------------------------------------

FileUrlModel::FileUrlModel(QObject* parent) : QStandardItemModel(parent) {}

void FileUrlModel::setFileSystemModel(NiraxFileSystemModel* model) {
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &QAbstractItemModel::dataChanged, this, &FileUrlModel::sourceDataChanged);
        connect(m_model, &QAbstractItemModel::layoutChanged, this, &FileUrlModel::sourceLayoutChanged);
        connect(m_model, &QAbstractItemModel::rowsRemoved, this, &FileUrlModel::sourceLayoutChanged);
    }
    clear();
    insertColumns(0, 1);
}

void FileUrlModel::setUrls(const QList<QUrl>& list) {
    removeRows(0, rowCount());
    m_unavailable.clear();
    m_watching.clear();
    addUrls(list, 0);
}

void FileUrlModel::addUrls(const QList<QUrl>& list, int row, bool move) {
    if (row == -1)
        row = rowCount();
    row = std::min(row, rowCount());
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const QUrl& url = *it;
        if (!url.isValid() || url.scheme() != QLatin1String("file"))
            continue;
        if (move)
            for (int r = 0; r < rowCount(); ++r)
                if (index(r, 0).data(UrlRole).toUrl() == url) {
                    removeRow(r);
                    if (r <= row)
                        --row;
                    break;
                }
        row = std::max(row, 0);
        const QString path = localPath(url);
        const QModelIndex folder = m_model ? m_model->index(path) : QModelIndex();
        // A file is never a place; a missing folder stays listed, shown as unavailable.
        if (folder.isValid() && !m_model->isDir(folder))
            continue;
        insertRows(row, 1);
        setUrl(index(row, 0), url, folder);
        m_watching.append({QPersistentModelIndex(folder), path});
    }
}

QList<QUrl> FileUrlModel::urls() const {
    QList<QUrl> list;
    for (int r = 0; r < rowCount(); ++r)
        list << index(r, 0).data(UrlRole).toUrl();
    return list;
}

void FileUrlModel::showUnavailable(const QModelIndex& index, const QUrl& url) {
    QStandardItemModel::setData(index, QFileInfo(localPath(url)).fileName());
    QStandardItemModel::setData(index, QFileIconProvider().icon(QFileIconProvider::Folder), Qt::DecorationRole);
    QStandardItemModel::setData(index, url, UrlRole);
    if (!m_unavailable.contains(url))
        m_unavailable << url;
}

QString FileUrlModel::placeName(const QModelIndex& folder) const {
    if (m_showFullPath)
        return folder.data(NiraxFileSystemModel::DisplayPathRole).toString();
    if (folder.data(NiraxFileSystemModel::FilePathRole).toString() == QDir::homePath())
        return QCoreApplication::translate("FileFormat", "Home");
    return folder.data().toString();
}

void FileUrlModel::setUrl(const QModelIndex& index, const QUrl& url, const QModelIndex& dirIndex) {
    const QString path = localPath(url);
    if (!isTop(path) && !dirIndex.isValid()) {
        showUnavailable(index, url);
        return;
    }
    setData(index, url, UrlRole);
    if (isTop(path) || !m_model)
        return;
    const QString name = placeName(dirIndex);
    QIcon icon = dirIndex.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull() && icon.actualSize(QSize(32, 32)).width() < 32)
        icon.addPixmap(icon.pixmap(32, 32).scaledToWidth(32, Qt::SmoothTransformation));
    if (index.data().toString() != name)
        QStandardItemModel::setData(index, name);
    if (index.data(Qt::DecorationRole).value<QIcon>().cacheKey() != icon.cacheKey())
        QStandardItemModel::setData(index, icon, Qt::DecorationRole);
}

bool FileUrlModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (value.typeId() != QMetaType::QUrl)
        return QStandardItemModel::setData(index, value, role);
    const QUrl url = value.toUrl();
    const QString path = localPath(url);
    const QModelIndex folder = m_model && !isTop(path) ? m_model->index(path) : QModelIndex();
    if (!m_model) {
        QStandardItemModel::setData(index, path);
    } else if (isTop(path) || !folder.isValid()) {
        QStandardItemModel::setData(index, m_model->data(QModelIndex(), Qt::DisplayRole));
        QStandardItemModel::setData(index, m_model->data(QModelIndex(), Qt::DecorationRole), Qt::DecorationRole);
    } else {
        if (!m_showFullPath)
            QStandardItemModel::setData(index, folder.data(NiraxFileSystemModel::FilePathRole), Qt::ToolTipRole);
        QStandardItemModel::setData(index, placeName(folder));
        QStandardItemModel::setData(index, folder.data(Qt::DecorationRole), Qt::DecorationRole);
    }
    QStandardItemModel::setData(index, url, UrlRole);
    return true;
}

QStringList FileUrlModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

QMimeData* FileUrlModel::mimeData(const QModelIndexList& indexes) const {
    QList<QUrl> list;
    for (const QModelIndex& index : indexes)
        if (index.column() == 0)
            list << index.data(UrlRole).toUrl();
    auto* data = new QMimeData;
    data->setUrls(list);
    return data;
}

bool FileUrlModel::canDrop(QDragEnterEvent* event) const {
    const QMimeData* data = event->mimeData();
    if (!data->formats().contains(mimeTypes().constFirst()) || !m_model)
        return false;
    const QList<QUrl> list = data->urls();
    // The model has no row for the top nor for a folder it hides, and counts both as folders, as adding does.
    return !list.isEmpty() && std::ranges::all_of(list, [&](const QUrl& url) {
        return url.isLocalFile() && m_model->isDir(m_model->index(url.toLocalFile()));
    });
}

bool FileUrlModel::dropMimeData(const QMimeData* data, Qt::DropAction, int row, int, const QModelIndex&) {
    if (!data->formats().contains(mimeTypes().constFirst()))
        return false;
    addUrls(data->urls(), row, true);
    return true;
}

Qt::ItemFlags FileUrlModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QStandardItemModel::flags(index);
    if (!index.isValid())
        return flags;
    flags &= ~(Qt::ItemIsEditable | Qt::ItemIsDropEnabled);
    if (index.data(Qt::DecorationRole).isNull() || m_unavailable.contains(index.data(UrlRole).toUrl()))
        flags &= ~Qt::ItemIsEnabled;
    return flags;
}

void FileUrlModel::sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    for (const auto& [watched, path] : std::as_const(m_watching))
        if (watched.isValid() && watched.parent() == topLeft.parent() && watched.row() >= topLeft.row()
            && watched.row() <= bottomRight.row() && watched.column() >= topLeft.column()
            && watched.column() <= bottomRight.column())
            changed(path);
}

void FileUrlModel::sourceLayoutChanged() {
    if (!m_model)
        return;
    const auto paths = m_watching;
    m_watching.clear();
    for (const auto& [old, path] : paths) {
        const QModelIndex now = m_model->index(path);
        m_watching.append({QPersistentModelIndex(now), path});
        if (now.isValid())
            changed(path);
    }
}

void FileUrlModel::changed(const QString& path) {
    for (int r = 0; r < rowCount(); ++r) {
        const QModelIndex row = index(r, 0);
        const QUrl url = row.data(UrlRole).toUrl();
        if (url.toLocalFile() == path) {
            m_unavailable.removeAll(url);
            setData(row, url, UrlRole);
        }
    }
}

// ---- FileSideBar --------------------------------------------------------------------------------------------------

FileSideBar::FileSideBar(QWidget* parent) : QListView(parent) {}

void FileSideBar::init(NiraxFileSystemModel* model, const QList<QUrl>& newUrls) {
    setIconSize(QSize(24, 24));
    setUniformItemSizes(true);
    m_urlModel = new FileUrlModel(this);
    m_urlModel->setFileSystemModel(model);
    setModel(m_urlModel);
    m_selecting = connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                          [this](const QModelIndex& current) { currentRowChanged(current); });
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &FileSideBar::showContextMenu);
    m_urlModel->setUrls(newUrls);
    setCurrentIndex(m_urlModel->index(0, 0));
}

void FileSideBar::currentRowChanged(const QModelIndex& current) {
    clicked(current);
}

void FileSideBar::clicked(const QModelIndex& index) {
    const QUrl url = index.isValid() ? m_urlModel->index(index.row(), 0).data(FileUrlModel::UrlRole).toUrl() : QUrl();
    emit goToUrl(url);
    selectUrl(url);
}

void FileSideBar::selectUrl(const QUrl& url) {
    disconnect(m_selecting);
    selectionModel()->clear();
    for (int r = 0; r < m_urlModel->rowCount(); ++r)
        if (m_urlModel->index(r, 0).data(FileUrlModel::UrlRole).toUrl() == url) {
            selectionModel()->select(m_urlModel->index(r, 0), QItemSelectionModel::Select);
            break;
        }
    m_selecting = connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                          [this](const QModelIndex& current) { currentRowChanged(current); });
}

void FileSideBar::showContextMenu(const QPoint& position) {
    const QModelIndex index = indexAt(position);
    if (!index.isValid())
        return;
    QMenu menu(this);
    QAction* remove = menu.addAction(QCoreApplication::translate("FileFormat", "Remove"));
    remove->setEnabled(!index.data(FileUrlModel::UrlRole).toUrl().path().isEmpty());
    connect(remove, &QAction::triggered, this, &FileSideBar::removeEntry);
    menu.exec(mapToGlobal(position));
}

void FileSideBar::removeEntry() {
    QList<QPersistentModelIndex> rows;
    for (const QModelIndex& index : selectedIndexes())
        rows << index;
    for (const QPersistentModelIndex& index : rows)
        if (index.isValid() && !index.data(FileUrlModel::UrlRole).toUrl().path().isEmpty())
            m_urlModel->removeRow(index.row());
}

bool FileSideBar::event(QEvent* event) {
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeEntry();
        return true;
    }
    return QListView::event(event);
}

QSize FileSideBar::sizeHint() const {
    if (model())
        return QListView::sizeHintForIndex(model()->index(0, 0));
    return QAbstractScrollArea::sizeHint();
}

void FileSideBar::focusInEvent(QFocusEvent* event) {
    // Past the item view's own handling, which would make the first place current on focus.
    QAbstractScrollArea::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    viewport()->update();
}

void FileSideBar::dragEnterEvent(QDragEnterEvent* event) {
    if (m_urlModel->canDrop(event))
        QListView::dragEnterEvent(event);
    else
        event->ignore();
}

// ---- FileDialogComboBox -------------------------------------------------------------------------------------------

void FileDialogComboBox::init(NiraxFileDialog* dialog) {
    m_dialog = dialog;
    m_urlModel = new FileUrlModel(this);
    m_urlModel->setShowFullPath(true);
    m_urlModel->setFileSystemModel(dialog->fileSystemModel());
    setModel(m_urlModel);
}

void FileDialogComboBox::setHistory(const QStringList& paths) {
    m_history = paths;
    NiraxFileSystemModel* model = m_dialog->fileSystemModel();
    const QModelIndex shown = model->index(model->rootPath());
    // The root folder has no index of its own, and is shown all the same.
    const bool atRoot = model->rootPath() == QLatin1String("/");
    QList<QUrl> list;
    const QUrl url = QUrl::fromLocalFile(atRoot ? model->rootPath() : model->filePath(shown));
    if ((shown.isValid() || atRoot) && url.isValid())
        list << url;
    m_urlModel->setUrls(list);
}

void FileDialogComboBox::showPopup() {
    if (model()->rowCount() > 1)
        QComboBox::showPopup();
    m_urlModel->setUrls({});
    NiraxFileSystemModel* model = m_dialog->fileSystemModel();
    QList<QUrl> chain;
    for (QModelIndex index = model->index(model->rootPath()); index.isValid(); index = index.parent())
        chain << QUrl::fromLocalFile(model->filePath(index));
    chain << QUrl::fromLocalFile(QStringLiteral("/"));
    m_urlModel->addUrls(chain, 0);

    QList<QUrl> recent;
    for (const QString& path : std::as_const(m_history)) {
        const QUrl url = QUrl::fromLocalFile(path);
        if (!recent.contains(url))
            recent.prepend(url);
    }
    if (!recent.isEmpty()) {
        auto* label = new QStandardItem(QCoreApplication::translate("FileFormat", "Recent Places"));
        label->setFlags(label->flags() & ~Qt::ItemIsEnabled);
        m_urlModel->appendRow(label);
        m_urlModel->addUrls(recent, -1, false);
    }
    setCurrentIndex(0);
    QComboBox::showPopup();
}

void FileDialogComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int width = field.width() - option.iconSize.width() - 4;
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, std::max(width, 0));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// ---- Views and the file-name box ----------------------------------------------------------------------------------

namespace {

int firstRowHeight(const QAbstractItemView& view) {
    return view.model() ? std::max(view.sizeHintForRow(0), minimumRowHeight) : minimumRowHeight;
}

/// The file views ask for room to show this many rows.
constexpr int hintedRows = 30;

/// The height that the file views ask for.
int hintedHeight(const QAbstractItemView& view) {
    return firstRowHeight(view) * hintedRows;
}

} // namespace

void initFileView(QAbstractItemView& view) {
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setEditTriggers(QAbstractItemView::EditKeyPressed);
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    view.setDragDropMode(QAbstractItemView::DragOnly);
}

void FileDialogListView::init(NiraxFileDialog* dialog) {
    m_dialog = dialog;
    initFileView(*this);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
}

QSize FileDialogListView::sizeHint() const {
    return QSize(QAbstractScrollArea::sizeHint().width() * 2, hintedHeight(*this));
}

void FileDialogListView::keyPressEvent(QKeyEvent* event) {
    if (!m_dialog || !m_dialog->itemViewKeyboardEvent(event))
        QListView::keyPressEvent(event);
    event->accept();
}

void FileDialogTreeView::init(NiraxFileDialog* dialog) {
    m_dialog = dialog;
    initFileView(*this);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setSortingEnabled(true);
    header()->setSortIndicator(0, Qt::AscendingOrder);
    header()->setStretchLastSection(false);
    setTextElideMode(Qt::ElideMiddle);
    setUniformRowHeights(true);
}

QSize FileDialogTreeView::sizeHint() const {
    return QSize(header()->sizeHint().width() * 4, hintedHeight(*this));
}

void FileDialogTreeView::keyPressEvent(QKeyEvent* event) {
    if (!m_dialog || !m_dialog->itemViewKeyboardEvent(event))
        QTreeView::keyPressEvent(event);
    event->accept();
}

void FileDialogTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    emit const_cast<FileDialogTreeView*>(this)->SendIndex(index);
    QTreeView::drawRow(painter, option, index);
}

void FileDialogLineEdit::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    if (event->key() != Qt::Key_Escape)
        event->accept();
}

} // namespace Nirax::Document::FileFormat
