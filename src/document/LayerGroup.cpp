#include "document/LayerGroup.h"

#include "document/LayerVisitor.h"

namespace Nirax::Document {

LayerGroup::LayerGroup() {
    setObjectName(QStringLiteral("LayerGroup"));
}

LayerGroup* LayerGroup::Clone() const {
    return new LayerGroup(*this);
}

void LayerGroup::swap(LayerGroup& other) {
    Layer::swap(other);
    m_children.swap(other.m_children);
}

bool LayerGroup::IsVisible() const {
    return Layer::IsVisible()
           && std::any_of(m_children.begin(), m_children.end(), [](const ptr_t& child) { return child->IsVisible(); });
}

void LayerGroup::DoOpacityBounds(const IRect*) const {
    SetOpacityBounds({}, true);
}

const Layer::ptr_t& LayerGroup::GetChild(unsigned id) const {
    for (const ptr_t& child : m_children) {
        if (child->Id() == id)
            return child;
        if (const ptr_t& found = child->GetChild(id))
            return found;
    }
    return Layer::GetChild(id);
}

Layer::ptr_t& LayerGroup::rwGetChild(unsigned id) {
    for (ptr_t& child : m_children) {
        if (child->Id() == id)
            return child;
        if (child->GetChild(id))
            return child.rw()->rwGetChild(id);
    }
    return Layer::rwGetChild(id);
}

void LayerGroup::Accept(LayerVisitor* visitor) const {
    if (visitor->stop)
        return;
    visitor->EnterLayerGroup(this);
    const auto visit = [visitor](const ptr_t& child) {
        if (!visitor->stop)
            child->Accept(visitor);
    };
    if (visitor->forward)
        std::for_each(m_children.begin(), m_children.end(), visit);
    else
        std::for_each(m_children.rbegin(), m_children.rend(), visit);
    visitor->ExitLayerGroup(this);
}

IRect LayerGroup::ChildrenOpacityBounds() const {
    IRect bounds;
    for (const ptr_t& child : m_children) {
        if (!child->IsVisible())
            continue;
        const auto* group = qobject_cast<const LayerGroup*>(child.get());
        bounds |= (group ? group->ChildrenOpacityBounds() : child->OpacityBounds()).translated(child->Offset());
    }
    if (bounds.isEmpty())
        return {};
    return bounds.translated({-Offset().x, -Offset().y});
}

bool LayerGroup::HasManyLayers() const {
    if (m_children.size() >= 2)
        return true;
    if (m_children.size() == 1)
        if (const auto* group = qobject_cast<const LayerGroup*>(m_children.front().get()))
            return !group->m_children.empty();
    return false;
}

bool LayerGroup::HasLockedChildren(LayerLocks mask) const {
    for (const ptr_t& child : m_children) {
        if (child->Locks() & mask)
            return true;
        if (const auto* group = qobject_cast<const LayerGroup*>(child.get()); group && group->HasLockedChildren(mask))
            return true;
    }
    return false;
}

Layer::ptr_t& LayerGroup::AddChild(const ptr_t& layer, unsigned anchor, eInsertMode mode) {
    const std::size_t index = insertionIndex(m_children, anchor, mode);
    return *m_children.insert(m_children.begin() + std::ptrdiff_t(index), layer);
}

Layer::ptr_t LayerGroup::UnlinkChild(unsigned id) {
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if ((*it)->Id() == id) {
            ptr_t child = *it;
            m_children.erase(it);
            return child;
        }
    }
    return {};
}

} // namespace Nirax::Document
