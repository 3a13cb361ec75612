// The tree of named nodes in which a format keeps metadata while it reads or writes a file. Lookups never fail: what is
// missing comes back as a new, empty, detached node. Copies of a handle share its node; a tree belongs to one thread.
#pragma once

#include "metadata/MetaData.h"

#include <QMap>

#include <memory>
#include <vector>

namespace Nirax::Document::FileFormat {

struct TreeNode {
    QMap<QByteArray, QVariant> attributes;
    QByteArray name; ///< Compared byte for byte.
};

/// What both kinds of handle offer. A new handle holds a new, empty node.
template <class Node>
class NodeHandle {
public:
    Node* operator->() const { return m_node.get(); }

    const QByteArray& Name() const { return m_node->name; }
    void SetName(const QByteArray& name) { m_node->name = name; }

    QVariant GetAttribute(const QByteArray& key) const { return m_node->attributes.value(key); }
    void SetAttribute(const QByteArray& key, const QVariant& value) { m_node->attributes.insert(key, value); }

protected:
    std::shared_ptr<Node> m_node = std::make_shared<Node>();
};

struct DataNode : TreeNode {
    QVariantList values;
};

class PDataNode : public NodeHandle<DataNode> {
public:
    PDataNode() = default;
    PDataNode(const QByteArray& name, const QVariant& value);

    /// True for what a failed lookup returns.
    bool IsEmpty() const { return m_node->values.isEmpty() && m_node->attributes.isEmpty(); }
    int ValueCount() const { return int(m_node->values.size()); }

    /// Invalid when there is no such value.
    QVariant GetValue(int index = 0) const { return m_node->values.value(index); }
    void SetValue(const QVariant& value) { m_node->values = QVariantList(1, value); }
    void AddValue(const QVariant& value) { m_node->values.append(value); }

    /// A byte of the first value; 0 outside it.
    uchar GetUCharValue(int position) const;
    qint8 GetCharValue(int position) const { return qint8(GetUCharValue(position)); }
};

class PContainerNode;

struct ContainerNode : TreeNode {
    std::vector<PDataNode> dataNodes;
    std::vector<PContainerNode> containers;
};

class PContainerNode : public NodeHandle<ContainerNode> {
public:
    PContainerNode() = default;
    explicit PContainerNode(const QByteArray& name) { SetName(name); }

    /// No data nodes, no containers and no attributes.
    bool IsEmpty() const;
    int DataNodeCount() const { return int(m_node->dataNodes.size()); }
    int SubContainerCount() const { return int(m_node->containers.size()); }

    /// Appends the node, in place of one of the same name.
    void AddNode(const PContainerNode& container);
    void AddNode(const PDataNode& node);
    void RemoveContainer(const QByteArray& name);
    void RemoveDataNode(const QByteArray& name);

    PContainerNode GetSubContainer(const QByteArray& name) const;
    PContainerNode GetSubContainer(int index) const;

    /// The container at a path such as "/TMP/IFD0" below this one.
    PContainerNode FindContainer(const QByteArray& path) const;

    /// The child of that name, which is added if it is missing or empty.
    PContainerNode GetOrCreateContainer(const QByteArray& name);

    PDataNode GetDataNode(const QByteArray& name) const;
    PDataNode GetDataNode(int index) const;

    /// The first node with that attribute. Numbers, texts and bytes that spell the same are equal.
    PDataNode GetDataNode(const QByteArray& attribute, const QVariant& value) const;
};

// The conversions add and replace, and never remove. Several values make one list, and attributes are left behind.

/// Null metadata stays null.
void NodeContainerToMetaData(shared_ptr<MetaData>& metadata, const PContainerNode& root);
void NodeContainerToMetaDataSection(MetaDataSection& section, const PContainerNode& container);
void MetaDataToNodeContainer(PContainerNode root, const shared_ptr<MetaData>& metadata);
void MetaDataSectionToNodeContainer(PContainerNode container, const shared_ptr<MetaDataSection>& section);

} // namespace Nirax::Document::FileFormat
