// The node of an adjustment layer, which adjusts what lies below it.
#include "document/SceneNodeSupport.h"
#include "document/SceneNodes.h"

#include "datastorage/color/ColorTransfer.h"
#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"
#include "datastorage/transfer/Transfer.h"
#include "document/AdjustLayer.h"
#include "document/DocumentData.h"
#include "document/Layer.h"

namespace Nirax::Document::Detail {

using namespace DataStorage;

// ---- adjustment layers

void cAdjustLayerSG::InitCache(const PixelFormat& format, const ISize& size, const ProfilePtr& profile,
                               cBaseNodeSG* old, int shift) {
    if (!old) {
        CreateCache(format, size, profile);
        return;
    }
    if (old != this)
        SwapWithOld(old);
    RestoreDirty(static_cast<cAdjustLayerSG*>(old), shift != 0);
}

void cAdjustLayerSG::SwapWithOld(cBaseNodeSG* old) {
    cBaseNodeSG::SwapWithOld(old);
    workingCopy.swap(static_cast<cAdjustLayerSG*>(old)->workingCopy);
}

int cAdjustLayerSG::RestoreDirty(const cAdjustLayerSG* old, bool moved) {
    const int result = cBaseNodeSG::RestoreDirty(old, moved);
    const auto adjustmentOf = [](const Layer* layer) -> const Adjustment* {
        const auto* adjust = qobject_cast<const AdjustLayer*>(layer);
        return adjust ? adjust->GetAdjustment().get() : nullptr;
    };
    bool whole = result == -1 && moved;
    if (result == 0 && old) {
        const Layer* previous = old == this ? initLayer.data() : old->layer.data();
        const Adjustment *now = adjustmentOf(layer.data()), *before = adjustmentOf(previous);
        whole = now != before && (!now || !before || !now->IsEqualParameters(before));
    }
    if (whole)
        localDirty.Include(levelChannels(), IRegion(canvas()));
    return result;
}

void cAdjustLayerSG::EvalDirty(ChannelsDirty& out, bool parentVisible, bool) {
    const auto* adjust = qobject_cast<const AdjustLayer*>(layer.data());
    const Adjustment* current = adjust ? adjust->GetAdjustment().get() : nullptr;
    // A private copy: a panel may change the layer's adjustment in place, or roll it back, while a build reads it.
    adjustment = current ? SmartPtr<const Adjustment>(current->Clone()) : nullptr;
    ReadBlendSettings();
    ChannelsDirty dirty = out;
    SyncSourceMask(localDirty);
    sourceBounds = canvas();
    dirty.Include(localDirty);
    localDirty.clear();
    ApplyLocalDirty(out, dirty, parentVisible);

    // It composites over what the nodes beneath it cover, and covers nothing new.
    IRect composited = visible && adjustment ? beneathRect : IRect();
    if (maskInUse)
        composited = clippedTo(composited, maskBounds);
    noteCoverage(out, composited, IRect());
}

void cAdjustLayerSG::adjust(PixelPlane& own, const ChannelsDirty& dirty, int level, const StopFlag& stop) {
    ChannelSet channels = own.channelSet();
    ChannelType type = own.channelType();
    ProfilePtr profile = own.profile();
    adjustment->MakeOriginDataFormat(channels, type, profile);
    if (channels == own.channelSet() && type == own.channelType() && profile == own.profile()) {
        if (!workingCopy.isEmpty())
            workingCopy.SetEmpty();
        adjustment->Apply(own, own, dirty, level, nullptr, buffers);
        return;
    }
    const ISize size = resultCache.size();
    if (!workingCopy.isEmpty() && workingCopy.size() == size && workingCopy.level(0).plane().channelType() == type
        && workingCopy.level(0).plane().channelSet() == channels) {
        if (workingCopy.level(0).plane().profile() != profile)
            workingCopy.setProfile(profile);
    } else {
        workingCopy = PyramidPP(channels, type, size, profile, minimumLevelSize);
    }
    if (level >= workingCopy.levelCount())
        return;
    PyramidLevelPP& working = workingCopy.level(level);
    // The record names the cache's channels; the adjustment works on those of its copy, converted both ways.
    const IRegion area = dirty.TotalDirty();
    ChannelsDirty workingDirty;
    workingDirty.Include(channels.filter(ChannelFilter::ColorAndAuxiliary), area);
    IRegion refresh = working.dirty().TotalDirty();
    refresh |= area;
    copy(working.plane(), own, refresh, IPoint());
    if (stop)
        return;
    adjustment->Apply(working.plane(), working.plane(), workingDirty, level, nullptr, buffers);
    if (stop)
        return;
    working.dirty().clear();
    copy(own, working.plane(), area, IPoint());
}

void cAdjustLayerSG::clearBeyondMask(PyramidLevelPP& own, const ChannelsDirty& requested, const ChannelsDirty& area) {
    // Beyond the mask nothing is adjusted, and a build from scratch leaves the cache empty there. Stale pixels would
    // make the kernels take another path over their tiles, which rounds one step apart.
    ChannelsDirty beyond = own.dirty();
    beyond.ClipTo(requested);
    beyond.Exclude(area);
    if (beyond.isEmpty())
        return;
    zeroFill(own.plane(), beyond);
    own.dirty().Exclude(beyond);
}

void cAdjustLayerSG::BuildResult(PyramidLevelPP& level, const ChannelsDirty& requested, bool, IRect& resultRect,
                                 const StopFlag& stop, BufferMgr&) {
    const int index = level.index();
    if (!visible || !adjustment || index >= resultCache.levelCount())
        return;
    PyramidLevelPP& own = resultCache.level(index);
    PixelPlane& out = level.plane();
    ChannelsDirty area = requested;
    if (maskInUse) {
        area.ClipTo(scaledMaskBounds(index));
        clearBeyondMask(own, requested, area);
    }
    ChannelsDirty dirty = own.dirty();
    dirty.ClipTo(area);
    // Own holds the adjusted image outside what is rebuilt, and blend-if must test the unadjusted one: every channel
    // is rebuilt wherever any is.
    rebuildAllChannels(own, dirty);
    const IRegion alphaArea = dirty[Channel::Alpha];
    if (!dirty.isEmpty()) {
        const bool masked = dirty.channels().hasChannel(Channel::Alpha) && !scaledMaskBounds(index).isEmpty()
                            && maskInUse && out.hasChannel(Channel::Alpha);
        if (masked) {
            dirty.clear(Channel::Alpha);
            multiplyMask(index, own.plane(), *out.channelReadOnly(Channel::Alpha), alphaArea);
            if (stop)
                return;
        }
        copy(own.plane(), dirty, out, IPoint());
        if (stop)
            return;
        if (masked)
            dirty.Include(Channel::Alpha, alphaArea);
        dissolve(own.plane(), alphaArea);
        if (stop)
            return;
        applyBlendIf(own.plane(), out, alphaArea);
        if (stop)
            return;
        adjust(own.plane(), dirty, index, stop);
        if (stop)
            return;
        own.dirty().Exclude(dirty);
    }
    IRegion region = area.TotalDirty();
    region.ClipTo(resultRect);
    composite(out, own.plane(), requested, region);
}

} // namespace Nirax::Document::Detail
