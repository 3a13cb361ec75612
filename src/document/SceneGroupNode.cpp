// The node of a layer group, composited pass-through or isolated.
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

// ---- groups

bool cGroupLayerSG::isPassThrough() const {
    return !combiner || combiner->Mode() == LayerCombiner::eMode::PassThrough;
}

cBaseNodeSG* cGroupLayerSG::LayerNode(unsigned id) const {
    if (cBaseNodeSG* self = cBaseNodeSG::LayerNode(id))
        return self;
    for (const SmartPtr<cBaseNodeSG>& child : children)
        if (cBaseNodeSG* found = child->LayerNode(id))
            return found;
    return nullptr;
}

void cGroupLayerSG::UpdateInitLayerPtr() {
    if (initLayer == layer)
        return;
    initLayer = layer;
    for (SmartPtr<cBaseNodeSG>& child : children)
        child->UpdateInitLayerPtr();
}

void cGroupLayerSG::ReinitLayerPtrs(const DocumentData* document) {
    cBaseNodeSG::ReinitLayerPtrs(document);
    for (SmartPtr<cBaseNodeSG>& child : children)
        child->ReinitLayerPtrs(document);
}

void cGroupLayerSG::InitCache(const PixelFormat& format, const ISize& size, const ProfilePtr& profile, cBaseNodeSG* old,
                              int) {
    InitEffectsCache(format, size, profile, old);
    if (!old) {
        for (SmartPtr<cBaseNodeSG>& child : children)
            child->InitCache(format, size, profile, nullptr, 0);
        CreateCache(format, size, profile);
        return;
    }
    bool changed = false;
    if (old == this) {
        for (SmartPtr<cBaseNodeSG>& child : children)
            child->InitCache(format, size, profile, child.get(), 0);
    } else {
        auto* oldGroup = static_cast<cGroupLayerSG*>(old);
        changed = children.size() != oldGroup->children.size();
        for (std::size_t i = 0; i < children.size(); ++i) {
            cBaseNodeSG* partner = nullptr;
            int shift = 0;
            for (std::size_t j = 0; j < oldGroup->children.size(); ++j)
                if (oldGroup->children[j]->layerId == children[i]->layerId) {
                    if (oldGroup->children[j]->kind == children[i]->kind) {
                        partner = oldGroup->children[j].get();
                        shift = int(i) - int(j);
                    }
                    break;
                }
            changed = changed || shift != 0;
            children[i]->InitCache(format, size, profile, partner, shift);
        }
        SwapWithOld(old);
    }
    RestoreDirty(static_cast<cGroupLayerSG*>(old), changed);
}

int cGroupLayerSG::RestoreDirty(const cGroupLayerSG* old, bool changed) {
    const int result = cBaseNodeSG::RestoreDirty(old, changed);
    if (result == 1 || !changed)
        return result;
    return localDirty.Include(levelChannels(), IRegion(canvas())) ? 1 : 0;
}

void cGroupLayerSG::EvalDirty(ChannelsDirty& out, bool parentVisible, bool) {
    ReadBlendSettings();
    const ChannelsDirty beneath = out;
    ChannelsDirty dirty;
    SyncSourceMask(dirty);
    sourceBounds = canvas();
    dirty.Include(localDirty);
    localDirty.clear();
    // An isolated group's blend-if reads what lies beneath, as a layer's does.
    const bool passThrough = isPassThrough();
    if (blendIf && visible && !passThrough)
        dirty.Include(levelChannels(), beneath.TotalDirty());
    ApplyLocalDirty(out, dirty, parentVisible);

    // A masked Pass Through group starts from a copy of what lies beneath, and the children of any Pass Through group
    // composite onto it: a change beneath is theirs too.
    if (passThrough && visible)
        dirty.Include(beneath);
    ChannelsDirty childrenDirty = passThrough ? dirty : ChannelsDirty();
    IRect covered;
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->beneathRect = covered;
        children[i]->EvalDirty(passThrough ? childrenDirty : dirty, visible, i == 0);
        covered = united(covered, children[i]->coveredRect);
    }
    if (passThrough) {
        dirty.Include(childrenDirty);
    } else if (visible && !effectsOff) {
        // What the children changed reaches the group's effects.
        ChannelsDirty changedByChildren = dirty;
        DirtyEffects(out, changedByChildren);
        dirty.Include(changedByChildren);
    }
    resultCache.InvalidateData(dirty);
    out.Include(dirty);

    // As the build works it out; a Pass Through group blends back over all it rebuilds, or leaves it to its children.
    if (!visible)
        covered = IRect();
    if (!passThrough) {
        if (maskInUse && !maskCache.isEmpty() && !covered.isEmpty())
            covered = clippedTo(covered, maskBounds);
        const IRect composited = grownByEffects(covered, 0, 1);
        noteCoverage(out, composited, grownByEffects(composited, 2, 2));
    } else {
        if (maskInUse && !covered.isEmpty() && !maskCache.isEmpty())
            covered = clippedTo(covered, maskBounds);
        noteCoverage(out, IRect(), covered);
    }
}

void cGroupLayerSG::ExpandEffectSourceBounds(int level, const IRect& requested, IRect& expanded) const {
    if (!visible)
        return;
    cBaseNodeSG::ExpandEffectSourceBounds(level, requested, expanded);
    for (const SmartPtr<cBaseNodeSG>& child : children)
        child->ExpandEffectSourceBounds(level, requested, expanded);
}

void cGroupLayerSG::BuildResult(PyramidLevelPP& level, const ChannelsDirty& requested, bool, IRect& resultRect,
                                const StopFlag& stop, BufferMgr& buffers) {
    if (!visible || level.index() >= resultCache.levelCount())
        return;
    ChannelsDirty dirty = resultCache.level(level.index()).dirty();
    dirty.ClipTo(requested);
    IRect covered;
    if (isPassThrough() && !maskInUse) {
        for (std::size_t i = 0; i < children.size() && !stop; ++i)
            children[i]->BuildResult(level, requested, i == 0, covered, stop, buffers);
    } else if (isPassThrough()) {
        buildPassThroughMasked(level, requested, dirty, covered, stop, buffers);
    } else {
        buildIsolated(level, requested, dirty, covered, stop, buffers);
    }
    if (!stop && !covered.isEmpty())
        resultRect = united(resultRect, covered);
}

void cGroupLayerSG::buildPassThroughMasked(PyramidLevelPP& level, const ChannelsDirty& requested, ChannelsDirty& dirty,
                                           IRect& covered, const StopFlag& stop, BufferMgr& buffers) {
    const int index = level.index();
    PyramidLevelPP& own = resultCache.level(index);
    PixelPlane& out = level.plane();
    rebuildAllChannels(own, dirty);
    copy(own.plane(), dirty, out, IPoint());
    if (stop)
        return;
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->BuildResult(own, dirty, i == 0, covered, stop, buffers);
        if (stop)
            return;
    }
    // Without a mask there are no mask bounds: the children's area stays what they covered.
    if (!covered.isEmpty() && !maskCache.isEmpty())
        covered = clippedTo(covered, scaledMaskBounds(index));
    if (index < maskCache.levelCount() && !dirty[Channel::Alpha].isEmpty()) {
        const DataChannel* alpha = own.plane().channelReadOnly(Channel::Alpha);
        if (alpha) {
            const DataChannel ownAlpha(*alpha);
            multiplyMask(index, own.plane(), ownAlpha, dirty[Channel::Alpha]);
        }
        if (stop)
            return;
    }
    // The copy is blended back wherever the level is being rebuilt, not only where the copy changed: a layer above
    // that changed has cleared the level there.
    const float opacity = combiner ? combiner->OpacityCoeff() : 1.0f;
    const DataChannel* ownAlpha = own.plane().channelReadOnly(Channel::Alpha);
    DataChannel* outAlpha = out.hasChannel(Channel::Alpha) ? out.channelReadWrite(Channel::Alpha) : nullptr;
    if (ownAlpha && outAlpha) {
        const IRegion colourRegion = requested.TotalDirty(requested.channels().filter(ChannelFilter::Color));
        for (Channel channel : blendChannels& requested.channels()) {
            if (!isColorChannel(channel) || !own.plane().hasChannel(channel) || !out.hasChannel(channel))
                continue;
            DataChannel* target = out.channelReadWrite(channel);
            const DataChannel* source = own.plane().channelReadOnly(channel);
            const KernelPtr kernel = GetDataProcessing_blend(target->type(), target->type(), outAlpha->type(),
                                                             source->type(), ownAlpha->type());
            if (!kernel)
                continue;
            kernel->SetMasterCoeff(opacity);
            DataProcessing(*kernel, {target, colourRegion}, {target}, {outAlpha}, {source}, {ownAlpha}, nullptr);
        }
        if (stop)
            return;
        if (requested.channels().hasChannel(Channel::Alpha)) {
            const KernelPtr kernel =
                GetDataProcessing_alpha_blend(outAlpha->type(), outAlpha->type(), ownAlpha->type());
            if (kernel) {
                kernel->SetMasterCoeff(opacity);
                DataProcessing(*kernel, {outAlpha, requested[Channel::Alpha]}, {outAlpha}, {ownAlpha}, nullptr);
            }
        }
        if (stop)
            return;
    }
    own.dirty().Exclude(dirty);
}

void cGroupLayerSG::buildIsolated(PyramidLevelPP& level, const ChannelsDirty& requested, ChannelsDirty& dirty,
                                  IRect& covered, const StopFlag& stop, BufferMgr& buffers) {
    const int index = level.index();
    PyramidLevelPP& own = resultCache.level(index);
    rebuildAllChannels(own, dirty);
    // The effects drawn into the group's image take their channels from its record.
    own.dirty().Include(dirty);
    if (!dirty.isEmpty())
        zeroFill(own.plane(), dirty);
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->BuildResult(own, dirty, i == 0, covered, stop, buffers);
        if (stop)
            return;
    }
    const IRect maskRect = scaledMaskBounds(index);
    if (maskInUse && !maskCache.isEmpty() && !covered.isEmpty())
        covered = clippedTo(covered, maskRect);
    if (!dirty.isEmpty()) {
        if (!dirty[Channel::Alpha].isEmpty() && !maskRect.isEmpty() && maskInUse) {
            if (const DataChannel* alpha = own.plane().channelReadOnly(Channel::Alpha)) {
                const DataChannel ownAlpha(*alpha);
                multiplyMask(index, own.plane(), ownAlpha, dirty[Channel::Alpha]);
            }
        }
        applyBlendIf(own.plane(), level.plane(), dirty[Channel::Alpha]);
        if (stop)
            return;
    }
    ApplyEffects(0, 1, level, requested, covered, stop, buffers);
    if (stop)
        return;
    own.dirty().Exclude(dirty);
    IRegion region = requested.TotalDirty();
    region.ClipTo(covered);
    composite(level.plane(), own.plane(), requested, region);
    ApplyEffects(2, 2, level, requested, covered, stop, buffers);
}

} // namespace Nirax::Document::Detail
