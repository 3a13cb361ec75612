// The flag sets of layers and of their geometric operations, as stored in layered files and read by the scene graph.
#pragma once

#include <QFlags>

#include <cstddef>

namespace Nirax::Document {

/// The state of a layer. The four bounds bits are a cache outside copy-on-write.
enum class eLayerState : unsigned {
    Visible = 0x01,
    MaskLinked = 0x02,
    EffectsDisabled = 0x04,
    MaskBoundsUnknown = 0x08, // the next refresh scans the whole mask
    MaskBoundsDirty = 0x10,   // mask, mask offset or mask handle changed
    BoundsUnknown = 0x20,     // the next refresh scans the whole content
    BoundsDirty = 0x40,       // content, offset or content handle changed
};
Q_DECLARE_FLAGS(LayerStates, eLayerState)
Q_DECLARE_OPERATORS_FOR_FLAGS(LayerStates)

inline constexpr LayerStates defaultLayerState =
    eLayerState::Visible | eLayerState::MaskLinked | eLayerState::MaskBoundsUnknown | eLayerState::BoundsUnknown;

/// A layer's effective locks are its own with those of its enclosing groups.
enum class eLayerLocks : unsigned {
    Position = 0x01,
    Color = 0x02,
    Alpha = 0x04,
    Mask = 0x08,
    All = 0x10,
};
Q_DECLARE_FLAGS(LayerLocks, eLayerLocks)
Q_DECLARE_OPERATORS_FOR_FLAGS(LayerLocks)

/// Where a new layer or selection goes relative to its anchor: 0 before it, any other value after it.
enum eInsertMode : int { InsertBefore = 0, InsertAfter = 1 };

/// Where an item goes in a list of items with ids: before or after the one with the id `anchor`, and first when
/// `anchor` is 0 or names none.
template <class List>
std::size_t insertionIndex(const List& list, unsigned anchor, eInsertMode mode) {
    if (anchor != 0) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->Id() == anchor)
                return mode == InsertBefore ? i : i + 1;
        }
    }
    return 0;
}

enum class eLayerCaps : unsigned {
    DirectPixels = 0x01, // pixels are edited directly
    Caps2 = 0x02,
    Generated = 0x04, // content is generated from other data and can be rasterized
    Caps8 = 0x08,
};
Q_DECLARE_FLAGS(LayerCapabilities, eLayerCaps)
Q_DECLARE_OPERATORS_FOR_FLAGS(LayerCapabilities)

enum class eLayerType : int { Group = 0, Raster = 1, Text = 3, Adjust = 4, Shapes = 5, Artistic = 6 };

enum class eXFormStrategy : unsigned {
    XFormCrop = 0x1,       // the rebuilt raster is exactly the canvas
    XFormFast = 0x2,       // translate: move the offset only; transform: nearest or bilinear
    XFormBilinear = 0x800, // with XFormFast: bilinear instead of nearest
};
Q_DECLARE_FLAGS(XFormStrategies, eXFormStrategy)
Q_DECLARE_OPERATORS_FOR_FLAGS(XFormStrategies)

enum class eThumbnailType : int { Content = 0, Mask = 1, Selection = 2 };

} // namespace Nirax::Document
