#include "fileformat/NodeTree.h"

#include <algorithm>

namespace Nirax::Document::FileFormat {
namespace {

template <class Handle>
Handle named(const std::vector<Handle>& nodes, const QByteArray& name) {
    const auto found = std::ranges::find(nodes, name, &Handle::Name);
    return found != nodes.end() ? *found : Handle();
}

template <class Handle>
Handle at(const std::vector<Handle>& nodes, int index) {
    return index >= 0 && index < std::ssize(nodes) ? nodes[std::size_t(index)] : Handle();
}

template <class Handle>
void removeNamed(std::vector<Handle>& nodes, const QByteArray& name) {
    if (const auto found = std::ranges::find(nodes, name, &Handle::Name); found != nodes.end())
        nodes.erase(found);
}

/// By value, because the node may be the very element that is removed.
template <class Handle>
void replaceNamed(std::vector<Handle>& nodes, Handle node) {
    removeNamed(nodes, node.Name());
    nodes.push_back(std::move(node));
}

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray;
}

bool equivalent(const QVariant& a, const QVariant& b) {
    const bool spelt = a.isValid() && b.isValid() && (isText(a) || isText(b));
    return spelt ? a.toByteArray() == b.toByteArray() : a == b;
}

} // namespace

PDataNode::PDataNode(const QByteArray& name, const QVariant& value) {
    SetName(name);
    SetValue(value);
}

uchar PDataNode::GetUCharValue(int position) const {
    const QByteArray bytes = GetValue().toByteArray();
    return position >= 0 && position < bytes.size() ? uchar(bytes[position]) : 0;
}

bool PContainerNode::IsEmpty() const {
    return m_node->dataNodes.empty() && m_node->containers.empty() && m_node->attributes.isEmpty();
}

void PContainerNode::AddNode(const PContainerNode& container) {
    replaceNamed(m_node->containers, container);
}

void PContainerNode::AddNode(const PDataNode& node) {
    replaceNamed(m_node->dataNodes, node);
}

void PContainerNode::RemoveContainer(const QByteArray& name) {
    removeNamed(m_node->containers, name);
}

void PContainerNode::RemoveDataNode(const QByteArray& name) {
    removeNamed(m_node->dataNodes, name);
}

PContainerNode PContainerNode::GetSubContainer(const QByteArray& name) const {
    return named(m_node->containers, name);
}

PContainerNode PContainerNode::GetSubContainer(int index) const {
    return at(m_node->containers, index);
}

PContainerNode PContainerNode::FindContainer(const QByteArray& path) const {
    QByteArrayList steps = path.split('/');
    const QByteArray last = steps.takeLast();
    PContainerNode container = *this;
    for (const QByteArray& step : steps)
        if (!step.isEmpty())
            container = container.GetSubContainer(step);
    return container.GetSubContainer(last);
}

PContainerNode PContainerNode::GetOrCreateContainer(const QByteArray& name) {
    PContainerNode container = GetSubContainer(name);
    if (container.IsEmpty()) {
        container.SetName(name);
        AddNode(container);
    }
    return container;
}

PDataNode PContainerNode::GetDataNode(const QByteArray& name) const {
    return named(m_node->dataNodes, name);
}

PDataNode PContainerNode::GetDataNode(int index) const {
    return at(m_node->dataNodes, index);
}

PDataNode PContainerNode::GetDataNode(const QByteArray& attribute, const QVariant& value) const {
    for (const PDataNode& node : m_node->dataNodes)
        if (equivalent(node.GetAttribute(attribute), value))
            return node;
    return {};
}

void NodeContainerToMetaData(shared_ptr<MetaData>& metadata, const PContainerNode& root) {
    if (metadata)
        NodeContainerToMetaDataSection(*metadata.rw()->rwGetSection("/").rw(), root);
}

void NodeContainerToMetaDataSection(MetaDataSection& section, const PContainerNode& container) {
    for (const PContainerNode& child : container->containers)
        if (shared_ptr<MetaDataSection>& subsection = section.rwGetSection(child.Name()))
            NodeContainerToMetaDataSection(*subsection.rw(), child);
    for (const PDataNode& node : container->dataNodes)
        section.SetValue(node.Name(), node.ValueCount() > 1 ? QVariant(node->values) : node.GetValue());
}

void MetaDataToNodeContainer(PContainerNode root, const shared_ptr<MetaData>& metadata) {
    if (metadata)
        MetaDataSectionToNodeContainer(root, metadata->GetSection("/"));
}

void MetaDataSectionToNodeContainer(PContainerNode container, const shared_ptr<MetaDataSection>& section) {
    if (!section)
        return;
    for (const shared_ptr<MetaDataSection>& subsection : section->Sections()) {
        const PContainerNode child(subsection->Name());
        MetaDataSectionToNodeContainer(child, subsection);
        container.AddNode(child);
    }
    for (const MetaDataSection::Entry& entry : section->Values()) {
        PDataNode node(entry.name, entry.value);
        if (entry.value.typeId() == QMetaType::QVariantList)
            node->values = entry.value.toList();
        container.AddNode(node);
    }
}

} // namespace Nirax::Document::FileFormat
