// The item model behind the file dialog's views: the file system as a tree rooted at "/", listed lazily in the
// background, merged as listings arrive and sorted once per pass of the event loop.
#pragma once

#include "fileformat/FormatTypes.h"
#include "formatui/dialog/FileInfoGatherer.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QRegularExpression>
#include <QTimer>

#include <memory>
#include <vector>

class QFileIconProvider;

namespace Nirax::Document::FileFormat {

class NiraxFileSystemModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Roles {
        FilePathRole = 33,
        FileNameRole = 34,
        FilePermissions = 35,
        DisplayPathRole = 36,
        RelativePathRole = 37,
    };
    enum Column { NameColumn, SizeColumn, KindColumn, DateColumn, ImageColumn, ColumnCount };

    explicit NiraxFileSystemModel(QObject* parent = nullptr);
    ~NiraxFileSystemModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Renames the entry on disk; false, with nothing changed, for a name that is empty, holds "/" or fails.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    /// Looks the path up, making nodes for the entries on the way that exist on disk; invalid for a missing entry.
    QModelIndex index(const QString& path, int column = 0) const;
    QString filePath(const QModelIndex& index) const;
    bool isDir(const QModelIndex& index) const;
    /// The columns' values, empty for the top of the tree, and the entry's icon.
    QString name(const QModelIndex& index) const;
    QString size(const QModelIndex& index) const;
    QString type(const QModelIndex& index) const;
    QString time(const QModelIndex& index) const;
    /// Width x height x bits per pixel; empty for a folder, and for a file until its picture facts have arrived.
    QString imageSize(const QModelIndex& index) const;
    QIcon icon(const QModelIndex& index) const;
    /// Without the write bits in read-only mode.
    QFile::Permissions permissions(const QModelIndex& index) const;
    /// What the top of the tree, "/", shows: its name and the drive icon.
    QVariant RootNodeData(int role) const;

    QModelIndex setRootPath(const QString& path);
    QString rootPath() const { return m_rootDir.path(); }
    QDir rootDirectory() const { return m_rootDir; }

    /// Names and paths are never resolved through symbolic links: the setting is accepted and changes nothing.
    void setResolveSymlinks(bool) {}
    bool resolveSymlinks() const { return false; }

    void setFilter(QDir::Filters filters);
    QDir::Filters filter() const { return m_filters; }
    void setNameFilters(const QStringList& filters);
    QStringList nameFilters() const { return m_nameFilters; }
    void setNameFilterDisables(bool disables);
    bool nameFilterDisables() const { return m_nameFilterDisables; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

    /// The icons and kinds of the entries; null for the plain one. Not owned.
    void setIconProvider(QFileIconProvider* provider);
    QFileIconProvider* iconProvider() const;

    /// Makes a folder and shows it at once; invalid when that fails.
    QModelIndex mkdir(const QModelIndex& parent, const QString& name);

    /// Removes a file, a link (never what it points to) or a folder tree with its hidden entries. True only when
    /// everything went; a path that does not exist removes nothing and answers false.
    bool remove(const QString& path);
    /// As remove(), for a folder only.
    bool removeDirectory(const QString& path);
    /// Removes an empty folder; the tree follows at the folder's next listing.
    bool rmdir(const QModelIndex& index);

    /// Text for a byte count, as the size column shows it.
    static QString sizeText(qint64 bytes);

signals:
    void rootPathChanged(const QString& newPath);
    void fileRenamed(const QString& path, const QString& oldName, const QString& newName);
    void UpdateThumbIndex(const QModelIndex& index);
    void UpdateIndex(const QModelIndex& index);

public slots:
    /// A view shows the file: its picture facts are read next.
    void OnGetIndex(const QModelIndex& index);
    /// A thumbnail of the file has arrived: its icon is repainted.
    void OnUpdateThumbnail(const QString& path);

private slots:
    void slotDirectoryChanged(const QString& directory, const QFileInfoList& listOfFiles, bool complete);
    void slotPerformDelayedSort();
    void slotFileUpdate(const QString& path);

private:
    struct Node {
        Node* parent = nullptr;
        QString name;
        QString foldedName; ///< The name's case-folded form, which orders the name column.
        PFileExtInfo info;  ///< Kind, icon and permissions from when the node was made; the facts when they arrive.
        bool isDir = false;
        bool visible = false;
        bool populated = false;
        int visiblePosition = -1;
        int dirtyChildrenIndex = -1;
        std::vector<std::unique_ptr<Node>> children; ///< In insertion order.
        QHash<QString, Node*> byName;                ///< Exact names: the folders are case-sensitive.
        std::vector<Node*> visibleChildren;
    };

    Node* node(const QModelIndex& index) const;
    Node* node(const QString& path) const;
    QModelIndex indexOf(const Node* node, int column = 0) const;
    int rowOf(const Node* folder, int visible) const;
    bool hasIndex(const Node* folder) const { return folder == m_root.get() || indexOf(folder).isValid(); }
    /// The node's record comes from the gatherer, which queues a file's picture facts.
    Node* addNode(Node* folder, const QFileInfo& info) const;
    void addVisible(Node* folder, Node* child) const;
    void removeNodes(Node* folder, const std::vector<Node*>& gone);
    bool accepts(const Node* node) const;
    bool passesNameFilters(const Node* node) const;
    void sortChildren(Node* folder, int column);
    void delayedSort();

    std::unique_ptr<NiraxFileInfoGatherer> m_gatherer;
    std::unique_ptr<Node> m_root;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_sortColumn = 0;
    QDir m_rootDir{QString()};
    bool m_rootPathSet = false;
    bool m_forceSort = true;
    QTimer m_sortTimer;
    QDir::Filters m_filters = QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot;
    bool m_nameFilterDisables = true;
    QStringList m_nameFilters;
    std::vector<QRegularExpression> m_patterns;
    bool m_readOnly = true;
    std::vector<Node*> m_rootChain; ///< The shown folder's node, then its ancestors below "/".
};

/// The path as the model takes it: unchanged.
QString CleanPath(const QString& path);
/// A text of the catalogues, translated in that context.
QString translateText(const char* context, const char* text, const char* comment = nullptr);

} // namespace Nirax::Document::FileFormat
