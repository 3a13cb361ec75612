// The layer that holds other layers; a document's root is a group with id 0. Children are front first. Copying a
// group shares every child. Threads as for Layer.
#pragma once

#include "document/Layer.h"

namespace Nirax::Document {

class LayerGroup : public Layer {
    Q_OBJECT

public:
    using Children = std::vector<ptr_t>;

    LayerGroup();
    LayerGroup(const LayerGroup& other) = default;
    LayerGroup* Clone() const override;
    void swap(LayerGroup& other);

    eLayerType LayerType() const override { return eLayerType::Group; }
    LayerCapabilities LayerCaps() const override { return {}; }
    /// Needs a visible child as well: an empty group is not visible.
    bool IsVisible() const override;
    void DoOpacityBounds(const IRect* changed) const override;
    const ptr_t& GetChild(unsigned id) const override;
    /// Makes exclusive every group on the way below this one; a matching child itself is left to the caller.
    ptr_t& rwGetChild(unsigned id) override;
    void Accept(LayerVisitor* visitor) const override;

    const Children& GetChildren() const { return m_children; }
    Children& rwChildren() { return m_children; }
    /// The bounds of the visible content, in this group's coordinates.
    IRect ChildrenOpacityBounds() const;
    bool HasManyLayers() const;
    bool HasLockedChildren(LayerLocks mask) const;

    /// Anchor 0, or one that is not a direct child, inserts at the front.
    ptr_t& AddChild(const ptr_t& layer, unsigned anchor, eInsertMode mode);
    ptr_t UnlinkChild(unsigned id);

private:
    Children m_children;
};

} // namespace Nirax::Document
