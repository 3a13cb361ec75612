// The texture library: a zip archive as a tree of its folder and file entries, with the roles of ZipData. It is opened
// on the GUI thread while nobody reads it; after that any thread may find entries and read their bytes.
#pragma once

#include "postfx/library/ZipData.h"

#include <QAbstractItemModel>

namespace Nirax {

class ZipModelTree : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit ZipModelTree(QObject* parent = nullptr);
    explicit ZipModelTree(const QString& fileName, QObject* parent = nullptr);
    ~ZipModelTree() override;

    /// A failure leaves the tree empty.
    bool open(const QString& fileName);
    void clear();
    /// Builds the nodes and the name map anew from the open archive; open() does so between its resets of the views.
    void initTree();

    const ZipData& archive() const { return m_archive; }
    /// Empty while no library is open.
    const QString& zipName() const { return m_archive.zipName(); }

    /// The whole stored name; that of a folder ends with a slash.
    QString getFileName(const QModelIndex& index) const;
    /// A folder is found with or without its slash.
    QModelIndex indexByName(const QString& name) const;

    using QObject::parent;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    bool hasChildren(const QModelIndex& parent = {}) const override { return rowCount(parent) > 0; }
    /// The display role gives only the last part of the name.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsSelectable | Qt::ItemIsEnabled; }

private:
    static constexpr int noNode = -1;

    /// Node i stands for entry i of the archive.
    struct TreeItem {
        int parent = noNode;
        int row = 0;
        std::vector<int> children;
    };

    int nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(int node) const;
    const std::vector<int>& childrenOf(const QModelIndex& parent) const;

    ZipData m_archive;
    std::vector<TreeItem> m_nodes;
    std::vector<int> m_topLevel;
    QHash<QString, int> m_nodeByName;
};

} // namespace Nirax
