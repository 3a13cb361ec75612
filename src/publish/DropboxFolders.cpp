#include "publish/DropboxFolders.h"

#include "publish/Text.h"

namespace Nirax::Publish {

namespace {

const QString hashKey = QStringLiteral("/hash");

/// The first name of a path below a map and the rest of the path after it.
std::pair<QString, QString> firstName(const QString& path) {
    const QString key = path.section(u'/', 1, 1);
    return {key, path.mid(key.size() + 1)};
}

/// Applies the change to the map of the folder, creating the maps on the way.
template <class Change>
void atFolder(QVariantMap& map, const QString& path, const Change& change) {
    if (path.isEmpty()) {
        change(map);
        return;
    }
    const auto [key, rest] = firstName(path);
    QVariantMap sub = map.value(key).toMap();
    atFolder(sub, rest, change);
    map.insert(key, sub);
}

QVariantMap folderOf(const QVariantMap& map, const QString& path) {
    if (path.isEmpty())
        return map;
    const auto [key, rest] = firstName(path);
    return folderOf(map.value(key).toMap(), rest);
}

} // namespace

FolderItem& FolderItem::add(const QString& childName, const QString& childPath) {
    auto child = std::make_unique<FolderItem>();
    child->name = childName;
    child->path = childPath;
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

FolderItem* findFolderItem(FolderItem& root, const QString& path) {
    if (path == u"/")
        return &root;
    const QStringList parts = path.split(u'/');
    FolderItem* current = &root;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString name = UnescapeUtf8(parts[i]);
        FolderItem* next = nullptr;
        for (const auto& child : current->children)
            if (child->name == name) {
                next = child.get();
                break;
            }
        if (!next)
            return nullptr;
        current = next;
    }
    return current;
}

FolderItem* findItemByPath(FolderItem& item, const QString& path) {
    if (item.path == path)
        return &item;
    for (const auto& child : item.children)
        if (FolderItem* found = findItemByPath(*child, path))
            return found;
    return nullptr;
}

void storeFolderHash(QVariantMap& cache, const QString& path, const QString& hash) {
    atFolder(cache, path, [&](QVariantMap& folder) { folder.insert(hashKey, hash); });
}

QString lookupFolderHash(const QVariantMap& cache, const QString& path) {
    return folderOf(cache, path).value(hashKey).toString();
}

QStringList listCachedSubfolders(const QVariantMap& cache, const QString& path) {
    QStringList names = folderOf(cache, path).keys();
    names.removeAll(hashKey);
    return names;
}

void keepCachedSubfolders(QVariantMap& cache, const QString& path, const QStringList& names) {
    atFolder(cache, path, [&](QVariantMap& folder) {
        for (auto it = folder.begin(); it != folder.end();)
            it = it.key() == hashKey || names.contains(it.key()) ? std::next(it) : folder.erase(it);
    });
}

} // namespace Nirax::Publish
