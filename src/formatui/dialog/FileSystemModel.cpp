#include "formatui/dialog/FileSystemModel.h"

#include "formatui/dialog/DisplayNames.h"
#include "formatui/dialog/FileInfoGatherer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileIconProvider>
#include <QFont>
#include <QLocale>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <tuple>

namespace Nirax::Document::FileFormat {
namespace {

QString fileNameOf(const QFileInfo& info) {
    const QString path = info.absoluteFilePath();
    if (path == QLatin1String("/"))
        return path;
    const QString name = path.section(QLatin1Char('/'), -1);
    return name.isEmpty() ? QStringLiteral("/") : name;
}

QFileIconProvider& plainIcons() {
    static QFileIconProvider provider;
    return provider;
}

/// Removes one entry below a folder being emptied; links are unlinked, never followed.
bool removeEntry(const QFileInfo& entry) {
    if (entry.isSymLink() || !entry.isDir())
        return QFile::remove(entry.absoluteFilePath());
    bool all = true;
    const QFileInfoList inside =
        QDir(entry.absoluteFilePath())
            .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& child : inside)
        all = removeEntry(child) && all;
    return QDir().rmdir(entry.absoluteFilePath()) && all;
}

} // namespace

NiraxFileSystemModel::NiraxFileSystemModel(QObject* parent)
    : QAbstractItemModel(parent), m_gatherer(std::make_unique<NiraxFileInfoGatherer>()),
      m_root(std::make_unique<Node>()) {
    setObjectName(QStringLiteral("NiraxFileSystemModel"));
    m_root->name = QStringLiteral("/");
    m_root->info = PFileExtInfo(QFileInfo(QStringLiteral("/")), {}, {});
    m_root->isDir = true;
    m_sortTimer.setSingleShot(true);
    connect(&m_sortTimer, &QTimer::timeout, this, &NiraxFileSystemModel::slotPerformDelayedSort, Qt::QueuedConnection);
    connect(m_gatherer.get(), &NiraxFileInfoGatherer::newListOfFiles, this,
            &NiraxFileSystemModel::slotDirectoryChanged);
    connect(m_gatherer.get(), &NiraxFileInfoGatherer::UpdateFile, this, &NiraxFileSystemModel::slotFileUpdate);
}

NiraxFileSystemModel::~NiraxFileSystemModel() {
    m_gatherer->close();
}

NiraxFileSystemModel::Node* NiraxFileSystemModel::node(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this)
        return m_root.get();
    return static_cast<Node*>(index.internalPointer());
}

int NiraxFileSystemModel::rowOf(const Node* folder, int visible) const {
    if (m_sortOrder == Qt::AscendingOrder)
        return visible;
    const int count = int(folder->visibleChildren.size());
    const int dirty = folder->dirtyChildrenIndex;
    if (dirty == -1)
        return count - 1 - visible;
    return visible < dirty ? dirty - 1 - visible : visible;
}

QModelIndex NiraxFileSystemModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || row >= rowCount(parent) || column >= columnCount(parent))
        return {};
    const Node* folder = node(parent);
    // The translation is its own inverse.
    const int visible = rowOf(folder, row);
    if (visible < 0 || visible >= int(folder->visibleChildren.size()))
        return {};
    return createIndex(row, column, folder->visibleChildren[size_t(visible)]);
}

QModelIndex NiraxFileSystemModel::indexOf(const Node* n, int column) const {
    if (!n || n == m_root.get() || !n->parent || !n->visible || n->visiblePosition < 0)
        return {};
    return createIndex(rowOf(n->parent, n->visiblePosition), column, const_cast<Node*>(n));
}

QModelIndex NiraxFileSystemModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.model() != this)
        return {};
    const Node* n = node(child);
    return n->parent ? indexOf(n->parent) : QModelIndex();
}

int NiraxFileSystemModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0)
        return 0;
    return int(node(parent)->visibleChildren.size());
}

int NiraxFileSystemModel::columnCount(const QModelIndex& parent) const {
    return parent.column() > 0 ? 0 : ColumnCount;
}

NiraxFileSystemModel::Node* NiraxFileSystemModel::node(const QString& path) const {
    if (path.isEmpty() || path == QLatin1String("/") || path.startsWith(QLatin1Char(':')))
        return m_root.get();
    const QString absolute = path == rootPath() ? m_rootDir.absolutePath() : QDir(path).absolutePath();
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    Node* current = m_root.get();
    QString running = QStringLiteral("/");
    for (const QString& part : parts) {
        running += part;
        if (Node* child = current->byName.value(part)) {
            current = child;
        } else {
            const QFileInfo info(running);
            if (!info.exists() && !info.isSymLink())
                return m_root.get();
            Node* added = addNode(current, info);
            if (accepts(added))
                addVisible(current, added);
            current = added;
        }
        if (!running.endsWith(QLatin1Char('/')))
            running += QLatin1Char('/');
    }
    return current;
}

QModelIndex NiraxFileSystemModel::index(const QString& path, int column) const {
    const Node* n = node(path);
    if (n == m_root.get())
        return {};
    return indexOf(n, column);
}

NiraxFileSystemModel::Node* NiraxFileSystemModel::addNode(Node* folder, const QFileInfo& info) const {
    auto made = std::make_unique<Node>();
    made->parent = folder;
    made->name = fileNameOf(info);
    made->foldedName = made->name.toCaseFolded();
    made->info = m_gatherer->getInfo(info);
    made->isDir = info.isDir();
    Node* n = made.get();
    folder->byName.insert(n->name, n);
    folder->children.push_back(std::move(made));
    return n;
}

void NiraxFileSystemModel::addVisible(Node* folder, Node* child) const {
    auto* self = const_cast<NiraxFileSystemModel*>(this);
    const bool announce = hasIndex(folder);
    const int count = int(folder->visibleChildren.size());
    if (folder->dirtyChildrenIndex == -1)
        folder->dirtyChildrenIndex = count;
    const int row = rowOf(folder, count);
    if (announce)
        self->beginInsertRows(indexOf(folder), row, row);
    child->visible = true;
    child->visiblePosition = count;
    folder->visibleChildren.push_back(child);
    if (announce)
        self->endInsertRows();
}

void NiraxFileSystemModel::removeNodes(Node* folder, const std::vector<Node*>& gone) {
    if (gone.empty())
        return;
    const bool announce = hasIndex(folder);
    const QModelIndex parentIndex = indexOf(folder);
    // Visible rows go one at a time so that views and persistent indexes follow; the nodes are then freed.
    for (Node* n : gone) {
        if (n->visible && n->visiblePosition >= 0) {
            const int v = n->visiblePosition;
            const int row = rowOf(folder, v);
            if (announce)
                beginRemoveRows(parentIndex, row, row);
            folder->visibleChildren.erase(folder->visibleChildren.begin() + v);
            for (size_t i = size_t(v); i < folder->visibleChildren.size(); ++i)
                folder->visibleChildren[i]->visiblePosition = int(i);
            if (folder->dirtyChildrenIndex > v)
                --folder->dirtyChildrenIndex;
            n->visible = false;
            n->visiblePosition = -1;
            if (announce)
                endRemoveRows();
        }
        folder->byName.remove(n->name);
    }
    const QSet<Node*> goneSet(gone.begin(), gone.end());
    std::erase_if(folder->children, [&](const std::unique_ptr<Node>& child) { return goneSet.contains(child.get()); });
}

bool NiraxFileSystemModel::passesNameFilters(const Node* n) const {
    if (m_patterns.empty() || (n->isDir && m_filters.testFlag(QDir::AllDirs)))
        return true;
    return std::ranges::any_of(m_patterns, [&](const QRegularExpression& p) { return p.match(n->name).hasMatch(); });
}

bool NiraxFileSystemModel::accepts(const Node* n) const {
    const QDir::Filters f = m_filters;
    const bool dotted = n->name == QLatin1String(".") || n->name == QLatin1String("..");
    // Some but not all of the permission kinds asked for: only entries that allow none of the others pass.
    const QDir::Filters kinds = f & (QDir::Readable | QDir::Writable | QDir::Executable);
    if (kinds && kinds != (QDir::Readable | QDir::Writable | QDir::Executable)) {
        const QFile::Permissions p = n->info->permissions();
        if ((!kinds.testFlag(QDir::Readable) && p.testFlag(QFile::ReadUser))
            || (!kinds.testFlag(QDir::Writable) && p.testFlag(QFile::WriteUser))
            || (!kinds.testFlag(QDir::Executable) && p.testFlag(QFile::ExeUser)))
            return false;
    }
    if (!dotted && !f.testFlag(QDir::Hidden) && n->info->fileInfo().isHidden())
        return false;
    if (!f.testFlag(QDir::System) && n->info->fileInfo().isSymLink() && !n->info->fileInfo().exists())
        return false;
    if (!f.testFlag(QDir::Dirs) && !f.testFlag(QDir::AllDirs) && n->isDir)
        return false;
    if (!f.testFlag(QDir::Files) && !n->isDir)
        return false;
    if (f.testFlag(QDir::NoSymLinks) && n->info->fileInfo().isSymLink())
        return false;
    if (f.testFlag(QDir::NoDotAndDotDot) && dotted)
        return false;
    return m_nameFilterDisables || passesNameFilters(n);
}

bool NiraxFileSystemModel::canFetchMore(const QModelIndex& parent) const {
    const Node* n = node(parent);
    return n->isDir && !n->populated;
}

void NiraxFileSystemModel::fetchMore(const QModelIndex& parent) {
    if (!m_rootPathSet)
        return;
    Node* n = node(parent);
    if (!n->isDir || n->populated)
        return;
    n->populated = true;
    m_gatherer->list(filePath(parent));
}

QModelIndex NiraxFileSystemModel::setRootPath(const QString& newPath) {
    const QDir dir(newPath);
    m_rootPathSet = true;
    if (m_rootDir.path() == newPath && !newPath.isEmpty())
        return index(rootPath());
    if (!newPath.isEmpty() && !dir.exists())
        return index(rootPath());
    const QString old = rootPath();
    if (!old.isEmpty() && old != QLatin1String(".")) {
        m_gatherer->removePath(m_rootDir.absolutePath());
        node(old)->populated = false;
    }
    m_rootDir = dir;
    QModelIndex rootIndex;
    if (newPath.isEmpty())
        m_rootDir.setPath(QString());
    else
        rootIndex = index(newPath);
    m_rootChain.clear();
    if (!newPath.isEmpty())
        for (Node* n = node(newPath); n && n != m_root.get(); n = n->parent)
            m_rootChain.push_back(n);
    fetchMore(rootIndex);
    emit rootPathChanged(newPath);
    m_forceSort = true;
    delayedSort();
    return rootIndex;
}

void NiraxFileSystemModel::slotDirectoryChanged(const QString& directory, const QFileInfoList& listOfFiles,
                                                bool complete) {
    if (directory.trimmed().isEmpty())
        return;
    Node* folder = node(directory);
    if (folder == m_root.get() && QDir(directory).absolutePath() != QLatin1String("/"))
        return;
    QSet<Node*> seen;
    seen.reserve(listOfFiles.size());
    for (const QFileInfo& info : listOfFiles) {
        const QString name = fileNameOf(info);
        if (Node* known = folder->byName.value(name)) {
            seen.insert(known);
        } else {
            seen.insert(addNode(folder, info));
        }
    }
    // Only a complete listing tells what has gone; an interim or a stopped one keeps every known row.
    if (complete) {
        std::vector<Node*> gone;
        for (const auto& child : folder->children) {
            Node* n = child.get();
            if (seen.contains(n))
                continue;
            // The folder on the way down to the shown one stays whatever its parent's listing says.
            if (std::ranges::find(m_rootChain, n) != m_rootChain.end())
                continue;
            gone.push_back(n);
        }
        removeNodes(folder, gone);
    }
    m_forceSort = true;
    delayedSort();
}

void NiraxFileSystemModel::delayedSort() {
    if (!m_sortTimer.isActive())
        m_sortTimer.start(0);
}

void NiraxFileSystemModel::slotPerformDelayedSort() {
    sort(m_sortColumn, m_sortOrder);
}

void NiraxFileSystemModel::sort(int column, Qt::SortOrder order) {
    if (order == m_sortOrder && column == m_sortColumn && !m_forceSort)
        return;
    emit layoutAboutToBeChanged();
    const QModelIndexList persistent = persistentIndexList();
    std::vector<std::pair<Node*, int>> remembered;
    remembered.reserve(size_t(persistent.size()));
    for (const QModelIndex& i : persistent)
        remembered.emplace_back(node(i), i.column());
    if (column != m_sortColumn || m_forceSort) {
        sortChildren(node(rootPath()), column);
        m_sortColumn = column;
        m_forceSort = false;
    }
    m_sortOrder = order;
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (const auto& [n, col] : remembered)
        moved.append(n == m_root.get() ? QModelIndex() : indexOf(n, col));
    changePersistentIndexList(persistent, moved);
    emit layoutChanged();
}

void NiraxFileSystemModel::sortChildren(Node* folder, int column) {
    if (!folder->isDir || folder->children.empty())
        return;
    std::vector<Node*> shown;
    shown.reserve(folder->children.size());
    for (const auto& child : folder->children) {
        child->visiblePosition = -1;
        child->visible = accepts(child.get());
        if (child->visible)
            shown.push_back(child.get());
    }
    const auto before = [column](const Node* l, const Node* r) {
        switch (column) {
        case SizeColumn:
            if (l->isDir != r->isDir)
                return l->isDir;
            return !l->isDir && l->info->fileInfo().size() < r->info->fileInfo().size();
        case ImageColumn: {
            if (l->isDir != r->isDir)
                return l->isDir;
            const auto key = [](const Node* n) {
                const ImageInfoStruct& i = *n->info->imageInfo();
                return std::tuple(i.channelCount * i.bitsPerSample, qint64(i.width) * i.height, i.width);
            };
            return key(l) < key(r);
        }
        case KindColumn: return l->info->type() < r->info->type();
        case DateColumn: return l->info->fileInfo().lastModified() < r->info->fileInfo().lastModified();
        default: return QString::compare(l->name, r->name, Qt::CaseInsensitive) < 0;
        }
    };
    std::ranges::stable_sort(shown, before);
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->visiblePosition = int(i);
    folder->visibleChildren = std::move(shown);
    folder->dirtyChildrenIndex = -1;
}

QString NiraxFileSystemModel::filePath(const QModelIndex& index) const {
    const Node* n = node(index);
    if (n == m_root.get())
        return QStringLiteral("/");
    return n->info->fileInfo().absoluteFilePath();
}

bool NiraxFileSystemModel::isDir(const QModelIndex& index) const {
    return node(index)->isDir;
}

QString NiraxFileSystemModel::name(const QModelIndex& index) const {
    return node(index)->name;
}

QString NiraxFileSystemModel::sizeText(qint64 bytes) {
    constexpr qint64 kb = 1024, mb = kb * 1024, gb = mb * 1024, tb = gb * 1024;
    const QLocale locale;
    const auto text = [](const char* source) { return QCoreApplication::translate("QFileSystemModel", source); };
    if (bytes >= tb)
        return text(QT_TRANSLATE_NOOP("QFileSystemModel", "%1 TB"))
            .arg(locale.toString(double(bytes) / double(tb), 'f', 3));
    if (bytes >= gb)
        return text(QT_TRANSLATE_NOOP("QFileSystemModel", "%1 GB"))
            .arg(locale.toString(double(bytes) / double(gb), 'f', 2));
    if (bytes >= mb)
        return text(QT_TRANSLATE_NOOP("QFileSystemModel", "%1 MB"))
            .arg(locale.toString(double(bytes) / double(mb), 'f', 1));
    if (bytes < kb)
        return text(QT_TRANSLATE_NOOP("QFileSystemModel", "%1 bytes")).arg(locale.toString(bytes));
    return text(QT_TRANSLATE_NOOP("QFileSystemModel", "%1 KB")).arg(locale.toString(bytes / kb));
}

QString NiraxFileSystemModel::size(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    const Node* n = node(index);
    return n->isDir ? QStringLiteral("--") : sizeText(n->info->fileInfo().size());
}

QString NiraxFileSystemModel::type(const QModelIndex& index) const {
    return index.isValid() ? node(index)->info->type() : QString();
}

QString NiraxFileSystemModel::time(const QModelIndex& index) const {
    return index.isValid() ? QLocale().toString(node(index)->info->fileInfo().lastModified(), QLocale::ShortFormat)
                           : QString();
}

QString NiraxFileSystemModel::imageSize(const QModelIndex& index) const {
    const Node* n = node(index);
    const ImageInfoStruct& facts = *n->info->imageInfo();
    // A folder, a file that is no picture, or one whose facts have not arrived yet.
    if (!index.isValid() || n->isDir || facts.width <= 0 || facts.height <= 0)
        return {};
    return QStringLiteral("%1 x %2 x %3")
        .arg(facts.width)
        .arg(facts.height)
        .arg(facts.channelCount * facts.bitsPerSample);
}

QIcon NiraxFileSystemModel::icon(const QModelIndex& index) const {
    if (!index.isValid())
        return plainIcons().icon(QFileIconProvider::Drive);
    const Node* n = node(index);
    if (n->info->icon().isNull())
        n->info->setIcon(iconProvider()->icon(n->info->fileInfo()));
    const QIcon made = n->info->icon();
    if (made.isNull())
        return plainIcons().icon(n->isDir ? QFileIconProvider::Folder : QFileIconProvider::File);
    return made;
}

QFile::Permissions NiraxFileSystemModel::permissions(const QModelIndex& index) const {
    QFile::Permissions p = node(index)->info->permissions();
    if (m_readOnly)
        p &= ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther);
    return p;
}

QVariant NiraxFileSystemModel::RootNodeData(int role) const {
    if (role == Qt::DisplayRole)
        return m_root->name;
    if (role == Qt::DecorationRole)
        return plainIcons().icon(QFileIconProvider::Drive);
    return {};
}

QVariant NiraxFileSystemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this)
        return RootNodeData(role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case NameColumn: return name(index);
        case SizeColumn: return size(index);
        case KindColumn: return type(index);
        case DateColumn: return time(index);
        case ImageColumn: {
            const QString text = imageSize(index);
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        default: return {};
        }
    case Qt::DecorationRole: return index.column() == NameColumn ? QVariant(icon(index)) : QVariant();
    case Qt::TextAlignmentRole: return index.column() == SizeColumn ? QVariant(int(Qt::AlignRight)) : QVariant();
    case FilePathRole: return filePath(index);
    case FileNameRole: return name(index);
    case FilePermissions: return int(permissions(index));
    case DisplayPathRole: return GetDisplayPath(filePath(index));
    case RelativePathRole: return GetRelativePath(rootPath(), filePath(index));
    default: return {};
    }
}

QVariant NiraxFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const {
    switch (role) {
    case Qt::DecorationRole: return QIcon();
    case Qt::TextAlignmentRole: return int(Qt::AlignLeft);
    case Qt::FontRole:
        if (section == m_sortColumn) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::DisplayRole:
        if (orientation != Qt::Horizontal)
            return {};
        switch (section) {
        case NameColumn: return QCoreApplication::translate("NiraxFileSystemModel", "Name");
        case SizeColumn: return QCoreApplication::translate("NiraxFileSystemModel", "Size");
        case KindColumn: return QCoreApplication::translate("NiraxFileSystemModel", "Kind", "Match OS X Finder");
        case DateColumn: return QCoreApplication::translate("NiraxFileSystemModel", "Date Modified");
        case ImageColumn: return QCoreApplication::translate("NiraxFileSystemModel", "Image Properties");
        default: return {};
        }
    default: return {};
    }
}

Qt::ItemFlags NiraxFileSystemModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractItemModel::flags(index);
    if (!index.isValid())
        return flags;
    const Node* n = node(index);
    if (m_nameFilterDisables && !passesNameFilters(n))
        return flags & ~Qt::ItemIsEnabled;
    if (index.column() == NameColumn) {
        flags |= Qt::ItemIsDragEnabled;
        if (!m_readOnly && n->info->permissions().testFlag(QFile::WriteUser)) {
            flags |= Qt::ItemIsEditable;
            if (n->isDir)
                flags |= Qt::ItemIsDropEnabled;
        }
    }
    return flags;
}

bool NiraxFileSystemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != NameColumn || role != Qt::EditRole
        || !flags(index).testFlag(Qt::ItemIsEditable))
        return false;
    Node* n = node(index);
    const QString newName = value.toString();
    const QString oldName = n->name;
    if (newName == oldName)
        return true;
    Node* folder = n->parent;
    const QString folderPath = filePath(parent(index));
    if (newName.isEmpty() || newName.contains(QLatin1Char('/')) || folder->byName.contains(newName))
        return false;
    // A rename never replaces another entry, listed or not.
    const QFileInfo target(QDir(folderPath), newName);
    if (target.exists() || target.isSymLink() || !QDir(folderPath).rename(oldName, newName))
        return false;
    folder->byName.remove(oldName);
    n->name = newName;
    n->foldedName = newName.toCaseFolded();
    n->info = m_gatherer->getInfo(QFileInfo(QDir(folderPath), newName));
    folder->byName.insert(newName, n);
    emit dataChanged(index, index.siblingAtColumn(ImageColumn));
    delayedSort();
    emit fileRenamed(folderPath, oldName, newName);
    return true;
}

QModelIndex NiraxFileSystemModel::mkdir(const QModelIndex& parent, const QString& name) {
    if (!parent.isValid())
        return parent;
    const QDir dir(filePath(parent));
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || !dir.mkdir(name))
        return {};
    Node* folder = node(parent);
    Node* made = folder->byName.value(name);
    if (!made)
        made = addNode(folder, QFileInfo(dir, name));
    if (!made->visible)
        addVisible(folder, made);
    return indexOf(made);
}

QStringList NiraxFileSystemModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

QMimeData* NiraxFileSystemModel::mimeData(const QModelIndexList& indexes) const {
    QList<QUrl> urls;
    for (const QModelIndex& i : indexes)
        if (i.column() == NameColumn)
            urls << QUrl::fromLocalFile(filePath(i));
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

void NiraxFileSystemModel::setIconProvider(QFileIconProvider* provider) {
    m_gatherer->setIconProvider(provider);
}

QFileIconProvider* NiraxFileSystemModel::iconProvider() const {
    return m_gatherer->iconProvider();
}

void NiraxFileSystemModel::slotFileUpdate(const QString& path) {
    // The facts are in the node's record already.
    const Node* n = node(path);
    if (n == m_root.get() || n->isDir)
        return;
    const QModelIndex changed = indexOf(n, ImageColumn);
    if (!changed.isValid())
        return;
    emit UpdateIndex(changed);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void NiraxFileSystemModel::OnGetIndex(const QModelIndex& index) {
    if (index.isValid() && !isDir(index))
        m_gatherer->MoveToBegin(filePath(index));
}

void NiraxFileSystemModel::OnUpdateThumbnail(const QString& path) {
    const QModelIndex changed = index(path);
    if (!changed.isValid())
        return;
    emit UpdateThumbIndex(changed);
    emit dataChanged(changed, changed, {Qt::DecorationRole});
}

void NiraxFileSystemModel::setFilter(QDir::Filters filters) {
    if (filters == m_filters)
        return;
    m_filters = filters;
    setNameFilters(m_nameFilters);
}

void NiraxFileSystemModel::setNameFilters(const QStringList& filters) {
    m_nameFilters = filters;
    m_patterns.clear();
    const auto options = m_filters.testFlag(QDir::CaseSensitive) ? QRegularExpression::NoPatternOption
                                                                 : QRegularExpression::CaseInsensitiveOption;
    for (const QString& f : filters)
        m_patterns.emplace_back(QRegularExpression::wildcardToRegularExpression(f), options);
    m_forceSort = true;
    delayedSort();
}

void NiraxFileSystemModel::setNameFilterDisables(bool disables) {
    if (disables == m_nameFilterDisables)
        return;
    m_nameFilterDisables = disables;
    m_forceSort = true;
    delayedSort();
}

bool NiraxFileSystemModel::remove(const QString& path) {
    // A path that does not exist is never mistaken for the top of the tree.
    if (path.isEmpty())
        return false;
    const QFileInfo info(QDir(path).absolutePath());
    if ((!info.exists() && !info.isSymLink()) || info.absoluteFilePath() == QLatin1String("/"))
        return false;
    m_gatherer->removePath(info.absoluteFilePath());
    Node* gone = node(info.absoluteFilePath());
    const bool removed = removeEntry(info);
    // The row goes at once: no listing of the folder may be due for a while.
    if (gone != m_root.get() && !QFileInfo(info.absoluteFilePath()).exists()
        && !QFileInfo(info.absoluteFilePath()).isSymLink())
        removeNodes(gone->parent, {gone});
    return removed;
}

bool NiraxFileSystemModel::rmdir(const QModelIndex& index) {
    // The tree is left as it is: the folder's next listing merges the change.
    return QDir().rmdir(filePath(index));
}

bool NiraxFileSystemModel::removeDirectory(const QString& path) {
    const QFileInfo info(QDir(path).absolutePath());
    if (path.isEmpty() || info.isSymLink() || !info.isDir())
        return false;
    return remove(path);
}

QString CleanPath(const QString& path) {
    return path;
}

QString translateText(const char* context, const char* text, const char* comment) {
    return QCoreApplication::translate(context, text, comment);
}

} // namespace Nirax::Document::FileFormat
