// The user's folders on the storage service, as the Dropbox client walks them: a tree of names and full paths, and
// the cache of each folder's listing hash through which an unchanged folder is answered without its listing. Paths
// are the service's: "/" for the root, then "/" and the names from the root down. Any thread; owned by the client.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace Nirax::Publish {

struct FolderItem {
    QString name;
    QString path;
    FolderItem* parent = nullptr;
    std::vector<std::unique_ptr<FolderItem>> children;

    FolderItem& add(const QString& childName, const QString& childPath);
};

/// The item of a folder path, looked up one name at a time from the root; null when a name is missing.
FolderItem* findFolderItem(FolderItem& root, const QString& path);
/// The first item at or below the item whose full path is the path, depth first; null when none is.
FolderItem* findItemByPath(FolderItem& item, const QString& path);

/// The hash cache: one map per folder, "/hash" holding the folder's hash and every other key a subfolder's map.
/// The root is the empty path.
void storeFolderHash(QVariantMap& cache, const QString& path, const QString& hash);
QString lookupFolderHash(const QVariantMap& cache, const QString& path);
QStringList listCachedSubfolders(const QVariantMap& cache, const QString& path);
/// Makes the folder's cached subfolders exactly those named, keeping what is cached below the ones that stay.
void keepCachedSubfolders(QVariantMap& cache, const QString& path, const QStringList& names);

} // namespace Nirax::Publish
