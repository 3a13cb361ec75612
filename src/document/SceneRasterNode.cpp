// The node of a layer with raster content.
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

// ---- layers with raster content

void cBaseRasterLayerSG::InitCache(const PixelFormat& format, const ISize& size, const ProfilePtr& profile,
                                   cBaseNodeSG* old, int) {
    InitEffectsCache(format, size, profile, old);
    if (!old) {
        CreateCache(format, size, profile);
        return;
    }
    if (old != this)
        SwapWithOld(old);
    RestoreDirty(static_cast<cBaseRasterLayerSG*>(old));
}

int cBaseRasterLayerSG::RestoreDirty(const cBaseRasterLayerSG* old) {
    const int result = cBaseNodeSG::RestoreDirty(old, false);
    if (result != 0)
        return result;
    const Layer* previous = old == this ? initLayer.data() : old->layer.data();
    const PixelPlane& now = layer->RasterPlane();
    const PixelPlane& before = previous->RasterPlane();
    if (&now == &before)
        return 0;
    for (Channel channel : now.channelSet()) {
        IRegion changed;
        const DataChannel* mine = now.channelReadOnly(channel);
        const DataChannel* theirs = before.channelReadOnly(channel);
        if (!theirs || mine->size() != theirs->size())
            changed = IRegion(mine->rect());
        else
            mine->fastAddDifferences(*theirs, changed);
        if (!changed.isEmpty())
            localDirty.Include(channel, changed.translated(layer->Offset()));
    }
    return 0;
}

void cBaseRasterLayerSG::EvalDirty(ChannelsDirty& out, bool parentVisible, bool) {
    ReadBlendSettings();
    ChannelsDirty dirty;
    SyncSourceMask(dirty);
    if (const Layer* current = layer.data())
        SyncSourceData(current->RasterPlane(), dirty);
    // A blend-if layer reads what lies beneath: a change there changes its coverage.
    if (blendIf && visible)
        dirty.Include(levelChannels(), out.TotalDirty());
    ApplyLocalDirty(out, dirty, parentVisible);

    // As the build works it out.
    IRect covered = visible ? sourceBounds : IRect();
    if (maskInUse && !maskCache.isEmpty() && !covered.isEmpty())
        covered = clippedTo(covered, maskBounds);
    const IRect composited = grownByEffects(covered, 0, 1);
    noteCoverage(out, composited, grownByEffects(composited, 2, 2));
}

void cBaseRasterLayerSG::BuildResult(PyramidLevelPP& level, const ChannelsDirty& requested, bool, IRect& resultRect,
                                     const StopFlag& stop, BufferMgr& buffers) {
    const int index = level.index();
    if (!visible || index >= resultCache.levelCount())
        return;
    PyramidLevelPP& own = resultCache.level(index);
    ChannelsDirty dirty = own.dirty();
    dirty.ClipTo(requested);
    if (hasEnabledEffects(LayerEffect::ePriority::OnLayer)) {
        // The effects drawn into the layer's image cover every channel, and the stroke's moves Alpha wherever it
        // draws: each channel is rebuilt wherever one is.
        rebuildAllChannels(own, dirty);
        own.dirty().Include(dirty);
    }
    const IRegion alphaArea = dirty[Channel::Alpha];
    const PixelPlane emptyPlane;
    const PixelPlane& source =
        index < sourceCache.levelCount() ? sourceCache.level(index).ValidateData(dirty) : emptyPlane;
    // The covered area does not depend on what is dirty: compositing over more than it would round the colours
    // beneath where the coverage is 0, and differently from one build to the next.
    IRect covered = scaledToLevel(sourceBounds, index);
    if (maskInUse && !maskCache.isEmpty() && !covered.isEmpty())
        covered = clippedTo(covered, scaledMaskBounds(index));
    bool alphaTaken = false;
    if (!dirty.isEmpty()) {
        if (!alphaArea.isEmpty() && !scaledMaskBounds(index).isEmpty() && maskInUse
            && source.hasChannel(Channel::Alpha)) {
            dirty.clear(Channel::Alpha);
            alphaTaken = true;
            multiplyMask(index, own.plane(), *source.channelReadOnly(Channel::Alpha), alphaArea);
            if (stop)
                return;
        }
        if (source.isEmpty())
            zeroFill(own.plane(), dirty);
        else
            copy(own.plane(), dirty, source, IPoint());
        if (stop)
            return;
        dissolve(own.plane(), alphaArea);
        if (stop)
            return;
        applyBlendIf(own.plane(), level.plane(), alphaArea);
        if (stop)
            return;
    }
    ApplyEffects(0, 1, level, requested, covered, stop, buffers);
    if (stop)
        return;
    if (alphaTaken)
        dirty.Include(Channel::Alpha, alphaArea);
    own.dirty().Exclude(dirty);
    IRegion region = requested.TotalDirty();
    region.ClipTo(covered);
    composite(level.plane(), own.plane(), requested, region);
    ApplyEffects(2, 2, level, requested, covered, stop, buffers);
    if (!stop && !covered.isEmpty())
        resultRect = united(resultRect, covered);
}

} // namespace Nirax::Document::Detail
