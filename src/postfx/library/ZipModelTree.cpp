#include "postfx/library/ZipModelTree.h"

#include <QDir>

namespace Nirax {
namespace {

QString withoutFinalSlash(const QString& name) {
    return name.endsWith('/') || name.endsWith('\\') ? name.chopped(1) : name;
}

} // namespace

ZipModelTree::ZipModelTree(QObject* parent) : QAbstractItemModel(parent) {
    ZipData::initFFMgr();
}

ZipModelTree::ZipModelTree(const QString& fileName, QObject* parent) : ZipModelTree(parent) {
    open(fileName);
}

ZipModelTree::~ZipModelTree() {
    ZipData::doneFFMgr();
}

bool ZipModelTree::open(const QString& fileName) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the argument may be zipName() itself.
    const QString name = fileName;
    beginResetModel();
    m_archive.clear();
    const bool opened = m_archive.open(name);
    initTree();
    endResetModel();
    return opened;
}

void ZipModelTree::clear() {
    open({});
}

void ZipModelTree::initTree() {
    const int count = m_archive.entriesCount();
    const auto nameOf = [&](int node) { return withoutFinalSlash(QString::fromLatin1(m_archive.entryName(node))); };
    m_nodes.assign(count, {});
    m_topLevel.clear();
    m_nodeByName.clear();
    for (int node = 0; node < count; ++node)
        m_nodeByName.insert(nameOf(node), node);

    // A parent's name is shorter than its child's, so no name in the archive can close a loop.
    for (int node = 0; node < count; ++node) {
        const QString name = nameOf(node);
        const QString folder = QFileInfo(name).dir().path();
        const bool nested = folder != "." && folder.size() < name.size();
        const int parent = nested ? m_nodeByName.value(folder, noNode) : noNode;
        std::vector<int>& siblings = parent == noNode ? m_topLevel : m_nodes[parent].children;
        m_nodes[node].parent = parent;
        m_nodes[node].row = int(siblings.size());
        siblings.push_back(node);
    }
}

int ZipModelTree::nodeOf(const QModelIndex& index) const {
    return index.isValid() && index.internalId() < m_nodes.size() ? int(index.internalId()) : noNode;
}

QModelIndex ZipModelTree::indexOf(int node) const {
    return node == noNode ? QModelIndex() : createIndex(m_nodes[node].row, 0, quintptr(node));
}

const std::vector<int>& ZipModelTree::childrenOf(const QModelIndex& parent) const {
    const int node = nodeOf(parent);
    return node == noNode ? m_topLevel : m_nodes[node].children;
}

QModelIndex ZipModelTree::index(int row, int column, const QModelIndex& parent) const {
    const std::vector<int>& nodes = childrenOf(parent);
    return indexOf(column == 0 && row >= 0 && row < int(nodes.size()) ? nodes[row] : noNode);
}

QModelIndex ZipModelTree::parent(const QModelIndex& child) const {
    const int node = nodeOf(child);
    return indexOf(node == noNode ? noNode : m_nodes[node].parent);
}

int ZipModelTree::rowCount(const QModelIndex& parent) const {
    return int(childrenOf(parent).size());
}

QVariant ZipModelTree::data(const QModelIndex& index, int role) const {
    const int node = nodeOf(index);
    if (node == noNode)
        return {};
    const QVariant value = m_archive.zipDataByRole(node, role);
    return role == Qt::DisplayRole ? QFileInfo(withoutFinalSlash(value.toString())).fileName() : value;
}

QVariant ZipModelTree::headerData(int section, Qt::Orientation orientation, int) const {
    return (orientation == Qt::Horizontal ? "Horz " : "Vert ") + QString::number(section);
}

QString ZipModelTree::getFileName(const QModelIndex& index) const {
    return data(index, ZipData::NameRole).toString();
}

QModelIndex ZipModelTree::indexByName(const QString& name) const {
    return indexOf(m_nodeByName.value(withoutFinalSlash(name), noNode));
}

} // namespace Nirax
