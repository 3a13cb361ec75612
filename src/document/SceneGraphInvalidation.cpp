// Marks the areas of layers, their effects and selections dirty and asks for a validation.
#include "document/SceneGraph.h"
#include "document/SceneGraphSupport.h"

#include "datastorage/transfer/PyramidTransfer.h"
#include "datastorage/transfer/Transfer.h"
#include "document/AdjustLayer.h"
#include "document/ArtisticLayer.h"
#include "document/LayerGroup.h"
#include "document/LayerVisitor.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "document/ShapesLayer.h"
#include "document/TextLayer.h"

#include <QtGlobal>

#include <cmath>

namespace Nirax::Document::Detail {

using namespace DataStorage;

// ---- invalidation

void cSceneGraph::InvalidateLayer(unsigned id, const ChannelSet& channels) {
    cBaseNodeSG* node = LayerNode(id);
    if (!node || state < eState::NeedsValidation || channels.empty() || node->resultCache.isEmpty())
        return;
    node->Invalidate(channels, node->resultCache.rect());
    emitDeferredValidate();
}

void cSceneGraph::InvalidateLayer(unsigned id, const ChannelSet& channels, const IRect& rect) {
    cBaseNodeSG* node = LayerNode(id);
    if (!node || state < eState::NeedsValidation || channels.empty() || rect.isEmpty())
        return;
    node->Invalidate(channels, rect);
    emitDeferredValidate();
}

void cSceneGraph::InvalidateLayer(unsigned id, const ChannelSet& channels, const IRegion& region) {
    cBaseNodeSG* node = LayerNode(id);
    if (!node || state < eState::NeedsValidation || channels.empty() || region.isEmpty())
        return;
    node->Invalidate(channels, region);
    emitDeferredValidate();
}

void cSceneGraph::InvalidateLayerEffects(unsigned id, int effectIndex, const ChannelSet& channels) {
    cBaseNodeSG* node = LayerNode(id);
    if (!node || state < eState::NeedsValidation || channels.empty())
        return;
    node->Invalidate(channels, effectIndex);
    emitDeferredValidate();
}

void cSceneGraph::InvalidateSelection(unsigned id) {
    if (id != activeSelectionId || state < eState::NeedsValidation)
        return;
    selectionDirty = IRegion(selectionPyramid.rect());
    emitDeferredValidate();
}

void cSceneGraph::InvalidateSelection(unsigned id, const IRect& rect) {
    if (id != activeSelectionId || state < eState::NeedsValidation || rect.isEmpty())
        return;
    selectionDirty.Include(rect);
    emitDeferredValidate();
}

void cSceneGraph::InvalidateSelection(unsigned id, const IRegion& region) {
    if (id != activeSelectionId || state < eState::NeedsValidation || region.isEmpty())
        return;
    if (selectionDirty.isEmpty())
        selectionDirty = region;
    else
        selectionDirty |= region;
    emitDeferredValidate();
}

} // namespace Nirax::Document::Detail
