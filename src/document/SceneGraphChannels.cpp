// The active layer and selection, the working channels, the extra channel's drawing modes and the profile.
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

// ---- active objects and working channels

int cSceneGraph::showCompositeChannels() {
    const ChannelSet all = compositeCache.isEmpty()
                               ? ChannelSet()
                               : compositeCache.level(0).plane().channelSet(ChannelFilter::ColorAndAuxiliary);
    if (internalSetWorkingChannels(all) && state == eState::NeedsValidation)
        emitDeferredValidate();
    return WorkingChannelsChanged;
}

int cSceneGraph::SetActiveLayer(const Layer* layer, int maskActivated) {
    const unsigned id = layer ? layer->Id() : 0;
    if (id == activeLayerId) {
        if (activeLayer.data() != layer)
            activeLayer = layer;
        return 0;
    }
    activeLayerId = id;
    activeLayer = layer;
    if (drawMode == eSGDrawMode::LayerChannel) {
        const bool keeps =
            layer && LayerNode(id) && (!workingChannels.hasChannel(Channel::Mask) || (maskActivated && layer->Mask()))
            && (!workingChannels.hasChannel(Channel::Alpha) || layer->LayerCaps().testFlag(eLayerCaps::DirectPixels));
        if (keeps) {
            extraDirty = IRegion(extraPyramid.rect());
            emitDeferredValidate();
            return 0;
        }
        return showCompositeChannels();
    }
    emitDeferredValidate();
    return 0;
}

int cSceneGraph::SetActiveSelection(const Selection* selection) {
    const unsigned id = selection ? selection->Id() : 0;
    const Selection* previous = activeSelection.data();
    if (id == activeSelectionId) {
        if (selection == previous)
            return 0;
        activeSelection = selection;
        RestoreSelectionDirty(previous);
        emitDeferredValidate();
        return 0;
    }
    activeSelectionId = id;
    activeSelection = selection;
    if (drawMode == eSGDrawMode::Selection && (!selection || !selection->Raster())) {
        return showCompositeChannels();
    }
    const int result = InitSelection(compositeCache.size(), previous);
    emitDeferredValidate();
    return result;
}

int cSceneGraph::InitSelection(const ISize& size, const Selection* previous) {
    if (!activeSelection)
        return previous ? SelectionPresenceChanged : 0;
    const Selection* comparable = previous;
    if (selectionPyramid.isEmpty() || selectionPyramid.size() != size) {
        selectionPyramid = PixelPlane(ChannelSet{Channel::Selection}, ChannelType::UInt8, size);
        selectionBounds = IRect();
        comparable = nullptr;
    } else if (previous && previous->Id() != activeSelection->Id()) {
        comparable = nullptr;
    }
    RestoreSelectionDirty(comparable);
    return previous ? 0 : SelectionPresenceChanged;
}

void cSceneGraph::RestoreSelectionDirty(const Selection* previous) {
    const IRegion whole(selectionPyramid.rect());
    const Selection* current = activeSelection.data();
    if (!previous || !current) {
        selectionDirty = whole;
        return;
    }
    const ChannelPtr &now = current->Raster(), &before = previous->Raster();
    if (now.get() == before.get())
        return;
    if (!now || !before || current->Offset() != previous->Offset()) {
        selectionDirty = whole;
        return;
    }
    IRegion changed;
    now->fastAddDifferences(*before, changed);
    selectionDirty |= changed.translated(current->Offset());
}

bool cSceneGraph::internalSetWorkingChannels(const ChannelSet& requested) {
    const ChannelSet wanted = requested.filter(ChannelFilter::ColorAndAuxiliary);
    const ChannelSet colours = wanted.filter(ChannelFilter::Color);
    const ChannelSet extras = wanted.filter(ChannelFilter::Auxiliary);
    const ChannelSet all = compositeCache.isEmpty()
                               ? ChannelSet()
                               : compositeCache.level(0).plane().channelSet(ChannelFilter::ColorAndAuxiliary);
    ChannelSet result = wanted;
    eSGDrawMode mode = eSGDrawMode::Composite;
    if (!colours.empty()) {
        if (colours.incompleteColorSpace() != all.colorSpace()) {
            qCritical("Set working channels from different color space ( old: %d, new: %d)\n", int(all.colorSpace()),
                      int(colours.incompleteColorSpace()));
            return false;
        }
    } else {
        if (extras.count() != 1) {
            qCritical(extras.empty() ? "Set empty working channels\n" : "Working extra channels must be one\n");
            return false;
        }
        const Channel extra = extras.first();
        const Layer* layer = activeLayer.data();
        if (extra == Channel::Selection && activeSelection && activeSelection->Raster())
            mode = eSGDrawMode::Selection;
        else if (layer && LayerNode(activeLayerId)
                 && ((extra == Channel::Mask && layer->Mask())
                     || (extra == Channel::Alpha && layer->LayerCaps().testFlag(eLayerCaps::DirectPixels))))
            mode = eSGDrawMode::LayerChannel;
        else
            result = all;
    }
    const bool changed = result != workingChannels;
    const bool modeChanged = mode != drawMode;
    drawMode = mode;
    workingChannels = result;
    if (mode == eSGDrawMode::Composite) {
        extraDirty = IRegion();
    } else {
        PrepareExtraPyramid();
        if (changed || modeChanged)
            extraDirty = IRegion(extraPyramid.rect());
    }
    return changed;
}

bool cSceneGraph::SetWorkingChannels(const ChannelSet& channels) {
    const ChannelSet wanted = channels.filter(ChannelFilter::ColorAndAuxiliary);
    if (wanted == workingChannels)
        return false;
    const bool changed = internalSetWorkingChannels(wanted);
    if (changed)
        emitDeferredValidate();
    return changed;
}

void cSceneGraph::PrepareExtraPyramid() {
    const ISize size = compositeCache.size();
    const PixelFormat format({Channel::Alpha}, ChannelType::UInt8);
    // A pyramid kept as it was keeps its bounds, so that the next refresh clears what it showed outside the new ones.
    if (!extraPyramid.isEmpty() && extraPyramid.size() == size && extraPyramid.pixelFormat() == format) {
        if (!extraPyramid.profile())
            return;
        extraPyramid.setProfile({});
    } else {
        extraPyramid = PixelPlane(ChannelSet{Channel::Alpha}, ChannelType::UInt8, size);
    }
    extraBounds = IRect();
}

bool cSceneGraph::setDrawExtraMode(eDrawExtraMode& stored, eDrawExtraMode mode, eSGDrawMode shownIn, Channel channel) {
    if (stored == mode)
        return false;
    stored = mode;
    if (drawMode != shownIn || !workingChannels.hasChannel(channel))
        return false;
    PrepareExtraPyramid();
    extraDirty = IRegion(extraPyramid.rect());
    return true;
}

bool cSceneGraph::SetDrawExtraMode_Alpha(eDrawExtraMode mode) {
    return setDrawExtraMode(alphaDrawMode, mode, eSGDrawMode::LayerChannel, Channel::Alpha);
}

bool cSceneGraph::SetDrawExtraMode_Mask(eDrawExtraMode mode) {
    return setDrawExtraMode(maskDrawMode, mode, eSGDrawMode::LayerChannel, Channel::Mask);
}

bool cSceneGraph::SetDrawExtraMode_Selection(eDrawExtraMode mode) {
    return setDrawExtraMode(selectionDrawMode, mode, eSGDrawMode::Selection, Channel::Selection);
}

cSceneGraph::eDrawExtraMode cSceneGraph::DrawExtraMode() const {
    switch (drawMode) {
    case eSGDrawMode::Selection: return selectionDrawMode;
    case eSGDrawMode::LayerChannel:
        return workingChannels.hasChannel(Channel::Mask)    ? maskDrawMode
               : workingChannels.hasChannel(Channel::Alpha) ? alphaDrawMode
                                                            : eDrawExtraMode::Instead4;
    default: return eDrawExtraMode::Instead4;
    }
}

void cSceneGraph::SetProfile(const ProfilePtr& profile) {
    if (state < eState::NodesBuilt || compositeCache.isEmpty() || compositeCache.level(0).plane().profile() == profile)
        return;
    // The job reads the cache: it ends before the cache changes.
    SetEnableJobContext(false);
    compositeCache.setProfile(profile);
    if (state > eState::NodesBuilt)
        emitDeferredValidate();
}

} // namespace Nirax::Document::Detail
