// The node that every layer kind shares: its caches, dirty tracking and layer effects.
#include "document/SceneNodes.h"
#include "document/SceneNodeSupport.h"

#include "datastorage/color/ColorTransfer.h"
#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"
#include "datastorage/transfer/Transfer.h"
#include "document/AdjustLayer.h"
#include "document/DocumentData.h"
#include "document/Layer.h"

namespace Nirax::Document::Detail {

using namespace DataStorage;

IRect scaledToLevel(const IRect& rect, int level) {
    if (level <= 0 || rect.isEmpty())
        return rect;
    const int step = 1 << level;
    const auto down = [level](int v) { return v >> level; };
    const auto up = [step, level](int v) { return (v + step - 1) >> level; };
    return {down(rect.left), down(rect.top), up(rect.right), up(rect.bottom)};
}

void cEffectNodeSG::SwapWithOld(cEffectNodeSG& old) {
    cache.swap(old.cache);
    std::swap(disabled, old.disabled);
}

cBaseNodeSG::cBaseNodeSG(eKind kind, unsigned parentId, const Layer* layer)
    : kind(kind), parentId(parentId), layerId(layer ? layer->Id() : 0), initLayer(layer), layer(layer) {}

IRect cBaseNodeSG::canvas() const {
    return resultCache.isEmpty() ? IRect() : resultCache.rect();
}

ChannelSet cBaseNodeSG::levelChannels() const {
    return resultCache.isEmpty() ? ChannelSet()
                                 : resultCache.level(0).plane().channelSet(ChannelFilter::ColorAndAuxiliary);
}

cBaseNodeSG* cBaseNodeSG::LayerNode(unsigned id) const {
    return layerId == id && layer ? const_cast<cBaseNodeSG*>(this) : nullptr;
}

bool cBaseNodeSG::Invalidate(const ChannelSet& channels, const IRect& rect) {
    return Invalidate(channels, IRegion(rect));
}

bool cBaseNodeSG::Invalidate(const ChannelSet& channels, const IRegion& region) {
    return localDirty.Include(channels, region);
}

void cBaseNodeSG::Invalidate(const ChannelSet& channels, int effectIndex) {
    (effectIndex == -1 ? boundsDirtyChannels : wholeDirtyChannels) |= channels;
}

void cBaseNodeSG::UpdateInitLayerPtr() {
    if (initLayer != layer)
        initLayer = layer;
}

void cBaseNodeSG::ReinitLayerPtrs(const DocumentData* document) {
    initLayer = layer;
    const Layer* current = document ? document->GetLayer(layerId).get() : nullptr;
    if (current != layer.data())
        layer = current;
}

void cBaseNodeSG::ExpandEffectSourceBounds(int level, const IRect& requested, IRect& expanded) const {
    if (!visible || effectsOff || resultCache.isEmpty() || level >= resultCache.levelCount()
        || resultCache.level(level).dirty().isEmpty())
        return;
    const IRect bounds = resultCache.level(level).rect();
    const float scale = level <= 0 ? 1.0f : 1.0f / float(1 << level);
    for (const EffectList& list : effects)
        for (const SmartPtr<cEffectNodeSG>& node : list)
            if (!node->disabled && node->effect)
                node->effect->ExpandSourceBounds(bounds, requested, scale, expanded);
}

void cBaseNodeSG::SwapWithOld(cBaseNodeSG* old) {
    resultCache.swap(old->resultCache);
    localDirty.swap(old->localDirty);
    std::swap(wholeDirtyChannels, old->wholeDirtyChannels);
    std::swap(boundsDirtyChannels, old->boundsDirtyChannels);
    std::swap(visible, old->visible);
    std::swap(effectsOff, old->effectsOff);
    maskCache.swap(old->maskCache);
    std::swap(maskBounds, old->maskBounds);
    sourceCache.swap(old->sourceCache);
    std::swap(sourceBounds, old->sourceBounds);
    effectSource.swap(old->effectSource);
    std::swap(compositedRect, old->compositedRect);
    std::swap(coveredRect, old->coveredRect);
}

bool cBaseNodeSG::CreateCache(const PixelFormat& format, const ISize& size, const ProfilePtr& profile) {
    initLayer = layer;
    resultCache = PyramidPP(format, size, profile, minimumLevelSize);
    effectSource.SetEmpty();
    ChannelSet channels = levelChannels();
    if (layer && layer->Mask())
        channels.add(Channel::Mask);
    return localDirty.Include(channels, IRegion(canvas()));
}

int cBaseNodeSG::RestoreDirty(const cBaseNodeSG* old, bool maskOnly) {
    const Layer* current = layer.data();
    if (!current)
        return -1;
    if (!old || !old->initLayer || !old->layer) {
        if (maskOnly && !current->Mask())
            return -1;
        ChannelSet channels = levelChannels();
        if (current->Mask())
            channels.add(Channel::Mask);
        localDirty.Include(channels, IRegion(canvas()));
        return 1;
    }
    const Layer* previous = old == this ? initLayer.data() : old->layer.data();
    if (current == previous)
        return -1;

    // A mask that moved is a change even when it is the same channel object.
    int result = -1;
    const ChannelPtr &mask = current->Mask(), &oldMask = previous->Mask();
    const bool sameOffset = current->MaskOffset() == previous->MaskOffset();
    if (mask.get() != oldMask.get() || (mask && !sameOffset)) {
        if (mask && oldMask && sameOffset) {
            IRegion changed;
            mask->fastAddDifferences(*oldMask, changed);
            changed = changed.translated(current->MaskOffset());
            if (!changed.isEmpty()) {
                localDirty.Include(Channel::Mask, changed);
                result = 1;
            }
        } else {
            if (!canvas().isEmpty())
                localDirty.Include(Channel::Mask, IRegion(canvas()));
            result = 1;
        }
    }
    if (maskOnly)
        return result;

    if (current->Offset() != previous->Offset()) {
        localDirty.Include(levelChannels(), IRegion(canvas()));
        return 0;
    }
    if (!sameCombiner(current->Combiner().get(), previous->Combiner().get())
        || !sameFilter(current->CombinerFilter().get(), previous->CombinerFilter().get()))
        boundsDirtyChannels |= levelChannels();
    else if (current->BlendChannels() != previous->BlendChannels())
        boundsDirtyChannels |= (current->BlendChannels() - previous->BlendChannels())
                               | (previous->BlendChannels() - current->BlendChannels());
    if (!sameEffects(*current, *previous))
        wholeDirtyChannels |= levelChannels();
    return 0;
}

void cBaseNodeSG::InitEffectsCache(const PixelFormat& format, const ISize& size, const ProfilePtr& profile,
                                   cBaseNodeSG* old) {
    const Layer* current = layer.data();
    const Layer* previous = !old ? nullptr : old == this ? initLayer.data() : old->layer.data();
    const auto freshList = [&](int priority) {
        EffectList list;
        for (const LayerEffect* effect : effectsOfPriority(current, priority)) {
            SmartPtr<cEffectNodeSG> node = makeSmart<cEffectNodeSG>();
            node->effectType = int(effect->GetLayerEffectType());
            node->disabled = effect->IsDisabled();
            list.push_back(node);
        }
        return list;
    };
    const auto newCache = [&] { return PyramidPP(format, size, profile, minimumLevelSize); };

    if (!old) {
        bool any = false;
        for (int p = 0; p < 3; ++p) {
            EffectList list = freshList(p);
            for (SmartPtr<cEffectNodeSG>& node : list)
                node->cache = newCache();
            any = any || !list.empty() || !effects[p].empty();
            effects[p] = std::move(list);
        }
        if (any)
            wholeDirtyChannels |= format.channels();
        return;
    }
    if (current && current == previous) {
        if (old != this)
            std::swap(effects, old->effects);
        return;
    }

    bool changed = false;
    for (int p = 0; p < 3; ++p) {
        const std::vector<const LayerEffect*> now = effectsOfPriority(current, p);
        const std::vector<const LayerEffect*> before = effectsOfPriority(previous, p);
        // Reuse needs a partner at the same place for every effect: one effect of a new type among unchanged
        // ones would otherwise keep a stale cache.
        bool reuse = previous && now.size() == before.size() && current && !current->GetEffects().empty();
        for (std::size_t k = 0; reuse && k < now.size(); ++k) {
            std::size_t j = 0;
            while (j <= k && before[j]->GetLayerEffectType() != now[k]->GetLayerEffectType())
                ++j;
            reuse = j == k;
        }
        if (reuse && old->effects[p].size() == now.size()) {
            if (old != this)
                std::swap(effects[p], old->effects[p]);
            continue;
        }
        EffectList list = freshList(p);
        EffectList& oldList = old->effects[p];
        changed = changed || list.size() != oldList.size();
        std::vector<bool> taken(oldList.size(), false);
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::size_t j = 0;
            while (j < oldList.size() && (taken[j] || oldList[j]->effectType != list[i]->effectType))
                ++j;
            if (j < oldList.size()) {
                taken[j] = true;
                list[i]->SwapWithOld(*oldList[j]);
                changed = changed || j != i;
            } else {
                list[i]->cache = newCache();
                changed = true;
            }
        }
        effects[p] = std::move(list);
    }
    if (changed)
        wholeDirtyChannels |= format.channels();
}

void cBaseNodeSG::SyncSourceMask(ChannelsDirty& out) {
    if (!localDirty.channels().hasChannel(Channel::Mask))
        return;
    const Layer* current = layer.data();
    const ISize size = resultCache.size();
    if (!current || !current->Mask() || current->Mask()->rect().isEmpty()) {
        if (!maskCache.isEmpty() && !canvas().isEmpty())
            out.Include(Channel::Alpha, IRegion(canvas()));
        localDirty.clear(Channel::Mask);
        maskCache.SetEmpty();
        maskBounds = IRect(0, 0, 0, 0);
        return;
    }
    const DataChannel& mask = *current->Mask();
    const PixelFormat format({Channel::Mask}, mask.type());
    if (!maskCache.isEmpty() && maskCache.size() == size && maskCache.level(0).plane().pixelFormat() == format) {
        maskCache.setProfile({});
    } else {
        maskCache = PyramidScaledPP(format, size, {}, minimumLevelSize);
        maskBounds = IRect(0, 0, 0, 0);
    }
    const IRect previous = maskBounds;
    const IRect bounds = current->MaskOpacityBounds().translated(current->MaskOffset());
    maskBounds = bounds.isEmpty() ? IRect(0, 0, 1, 1) : clippedTo(bounds, IRect(size));

    IRegion changed = localDirty[Channel::Mask];
    if (!previous.isEmpty()) {
        // A mask that turned wholly transparent keeps none of its old samples, not even the one pixel it shows.
        IRegion gone(previous);
        if (!bounds.isEmpty())
            gone.Exclude(maskBounds);
        if (!gone.isEmpty()) {
            changed |= gone;
            zeroFill(maskCache.level(0).plane(), {Channel::Mask}, gone);
            localDirty.Exclude(Channel::Mask, gone);
        }
    }
    out.Include(Channel::Alpha, changed);
    localDirty.ClipTo(Channel::Mask, maskBounds);
    if (!bounds.isEmpty() && !localDirty[Channel::Mask].isEmpty()) {
        IRegion area = localDirty[Channel::Mask];
        if (isMultipleOfTile(current->MaskOffset()))
            area.AlignTo(64, false);
        const PixelPlane source(mask, Channel::Mask);
        copy(maskCache.level(0).plane(), area, source, Channel::Mask, current->MaskOffset());
    }
    localDirty.clear(Channel::Mask);
    maskCache.InvalidateData(changed, {Channel::Mask}, true);
}

void cBaseNodeSG::SyncSourceData(const PixelPlane& plane, ChannelsDirty& out) {
    if (localDirty.isEmpty())
        return;
    const Layer* current = layer.data();
    if (!current || plane.width() < 1 || plane.height() < 1) {
        if (!sourceCache.isEmpty())
            out.Include(levelChannels(), IRegion(sourceBounds));
        localDirty.clear();
        sourceCache.SetEmpty();
        sourceBounds = IRect(0, 0, 0, 0);
        return;
    }
    const ISize size = resultCache.size();
    const PixelFormat format = resultCache.level(0).plane().pixelFormat(ChannelFilter::ColorAndAuxiliary);
    const ProfilePtr& profile = resultCache.level(0).plane().profile();
    if (!sourceCache.isEmpty() && sourceCache.size() == size && sourceCache.level(0).plane().pixelFormat() == format) {
        if (sourceCache.level(0).plane().profile() != profile)
            sourceCache.setProfile(profile);
    } else {
        sourceCache = PyramidScaledPP(format, size, profile, minimumLevelSize);
        sourceBounds = IRect(0, 0, 0, 0);
    }
    const IRect previous = sourceBounds;
    const IRect bounds = current->OpacityBounds().translated(current->Offset());
    sourceBounds = bounds.isEmpty() ? bounds : clippedTo(bounds, IRect(size));

    ChannelsDirty changed = localDirty;
    if (!previous.isEmpty()) {
        IRegion gone(previous);
        if (!sourceBounds.isEmpty())
            gone.Exclude(sourceBounds);
        if (!gone.isEmpty()) {
            changed.Include(Channel::Alpha, gone);
            zeroFill(sourceCache.level(0).plane(), alphaOnly, gone);
            localDirty.Exclude(Channel::Alpha, gone);
        }
    }
    out.Include(changed);
    if (!sourceBounds.isEmpty() && !localDirty.isEmpty()) {
        if (isMultipleOfTile(current->Offset()))
            localDirty.AlignTo(64, false);
        copy(sourceCache.level(0).plane(), localDirty, plane, current->Offset());
    }
    localDirty.clear();
    sourceCache.InvalidateData(changed, true);
}

void cBaseNodeSG::ApplyLocalDirty(ChannelsDirty& out, ChannelsDirty& local, bool parentVisible) {
    const Layer* current = layer.data();
    const bool shouldBeVisible = current && current->State().testFlag(eLayerState::Visible) && parentVisible;
    if (visible == shouldBeVisible) {
        if (!visible)
            return;
    } else {
        // The whole canvas, not only the content: effects such as a shadow reach beyond it, and their caches were
        // not kept while the node was hidden.
        visible = shouldBeVisible;
        local.Include(levelChannels(), IRegion(canvas()));
        if (!visible) {
            out.Include(local);
            resultCache.InvalidateData(local);
            return;
        }
    }
    if (!boundsDirtyChannels.empty()) {
        ChannelSet channels = boundsDirtyChannels;
        // Mask and Dissolve change the coverage: Alpha and every blended channel, besides the channels that
        // changed themselves.
        if (channels.hasChannel(Channel::Mask) || (combiner && combiner->Mode() == LayerCombiner::eMode::Dissolve))
            channels = (channels | blendChannels | alphaOnly) - ChannelSet{Channel::Mask};
        local.Include(channels, IRegion(sourceBounds));
        boundsDirtyChannels.clear();
    }
    if (blendIf)
        local.Include(Channel::Alpha, local.TotalDirty(blendChannels));

    bool changed = false;
    if (const bool off = current->State().testFlag(eLayerState::EffectsDisabled); off != effectsOff) {
        effectsOff = off;
        changed = true;
    }
    if (!effectsOff) {
        for (EffectList& list : effects)
            for (SmartPtr<cEffectNodeSG>& node : list) {
                const LayerEffect* effect = nullptr;
                for (const shared_ptr<LayerEffect>& candidate : current->GetEffects())
                    if (candidate && int(candidate->GetLayerEffectType()) == node->effectType) {
                        effect = candidate.get();
                        break;
                    }
                const bool disabled = !effect || effect->IsDisabled();
                if (node->disabled != disabled) {
                    node->disabled = disabled;
                    node->cache.ClearDirty();
                    changed = true;
                }
                if (disabled) {
                    node->effect.reset();
                    node->resultCombiner.reset();
                } else {
                    // A private copy: a panel may change the layer's effect in place while a build renders it.
                    SmartPtr<LayerEffect> copy(effect->Clone());
                    node->resultCombiner = SmartPtr<const LayerCombiner>(copy->ResultCombiner().get());
                    node->effect = SmartPtr<const LayerEffect>(copy.get());
                }
            }
    }
    if (changed)
        wholeDirtyChannels |= levelChannels();
    if (!wholeDirtyChannels.empty()) {
        local.Include(wholeDirtyChannels, IRegion(canvas()));
        wholeDirtyChannels.clear();
    }
    out.Include(local);
    // What lies above sees the composite, whose colours follow this layer's coverage as well as its colours.
    if (local.channels().hasChannel(Channel::Alpha))
        out.Include(blendChannels.filter(ChannelFilter::Color), local[Channel::Alpha]);
    if (!effectsOff)
        DirtyEffects(out, local);
    resultCache.InvalidateData(local);
}

void cBaseNodeSG::DirtyEffects(ChannelsDirty& out, ChannelsDirty& local) {
    for (int p = 0; p < 3; ++p)
        for (SmartPtr<cEffectNodeSG>& node : effects[p]) {
            if (local.isEmpty())
                return;
            if (node->disabled || !node->effect)
                continue;
            ChannelsDirty reach = local;
            node->cache.InvalidateData(reach);
            node->effect->EvalLayerDirty(canvas(), blendChannels, reach);
            if (p == int(LayerEffect::ePriority::OnLayer))
                local.Include(reach);
            out.Include(reach);
        }
}

IRect cBaseNodeSG::grownByEffects(IRect area, int fromPriority, int toPriority) const {
    if (effectsOff || resultCache.isEmpty())
        return area;
    for (int p = fromPriority; p <= toPriority; ++p)
        for (const SmartPtr<cEffectNodeSG>& node : effects[p])
            if (!node->disabled && node->effect)
                node->effect->ExpandResultArea(canvas(), 1.0f, area);
    return area;
}

void cBaseNodeSG::noteCoverage(ChannelsDirty& out, const IRect& composited, const IRect& covered) {
    if (composited != compositedRect) {
        IRegion changed = IRegion(compositedRect) ^ IRegion(composited);
        changed |= IRegion(composited) ^ IRegion(compositedRect);
        out.Include(levelChannels(), changed);
        compositedRect = composited;
    }
    // What the node covers only moves where the nodes above it composite, and they note that themselves.
    coveredRect = covered;
}

bool cBaseNodeSG::hasEnabledEffects() const {
    for (const EffectList& list : effects)
        for (const SmartPtr<cEffectNodeSG>& node : list)
            if (!node->disabled && node->effect)
                return true;
    return false;
}

/// The stroke's combiner moves the layer's Alpha towards its own opacity under the band.
static bool changesAlpha(const cEffectNodeSG& node) {
    return node.effectType == int(LayerEffect::eType::ColorStroke);
}

bool cBaseNodeSG::hasEnabledEffects(LayerEffect::ePriority priority) const {
    if (effectsOff)
        return false;
    for (const SmartPtr<cEffectNodeSG>& node : effects[std::size_t(priority)])
        if (!node->disabled && node->effect)
            return true;
    return false;
}

bool cBaseNodeSG::hasEnabledAlphaEffect() const {
    for (int p = 0; p <= int(LayerEffect::ePriority::OnLayer); ++p)
        for (const SmartPtr<cEffectNodeSG>& node : effects[p])
            if (!node->disabled && node->effect && node->resultCombiner && changesAlpha(*node))
                return true;
    return false;
}

const DataChannel* cBaseNodeSG::snapshotEffectSource(int index, const ChannelsDirty& requested) {
    PyramidLevelPP& own = resultCache.level(index);
    const DataChannel* alpha = own.plane().channelReadOnly(Channel::Alpha);
    const PixelFormat format({Channel::Alpha}, alpha->type());
    // Every enabling of an effect makes the whole canvas dirty, so a new snapshot is filled wholly as each level is
    // built.
    if (effectSource.isEmpty() || effectSource.size() != resultCache.size()
        || effectSource.level(0).plane().pixelFormat() != format)
        effectSource = PyramidPP(format, resultCache.size(), {}, minimumLevelSize);
    ChannelsDirty rebuilt = own.dirty();
    rebuilt.ClipTo(requested);
    PixelPlane& snapshot = effectSource.level(index).plane();
    if (!rebuilt[Channel::Alpha].isEmpty())
        copy(snapshot, rebuilt[Channel::Alpha], own.plane(), Channel::Alpha, IPoint());
    return snapshot.channelReadOnly(Channel::Alpha);
}

void cBaseNodeSG::ApplyEffects(int fromPriority, int toPriority, PyramidLevelPP& level, const ChannelsDirty& requested,
                               IRect& resultRect, const StopFlag& stop, BufferMgr& buffers) {
    if (effectsOff || !hasEnabledEffects())
        return;
    const int index = level.index();
    const float scale = index <= 0 ? 1.0f : 1.0f / float(1 << index);
    PyramidLevelPP& own = resultCache.level(index);
    const DataChannel* ownAlpha = own.plane().channelReadOnly(Channel::Alpha);
    if (!ownAlpha)
        return;
    // Until the effect that changes Alpha has drawn, the effects read Alpha as the layer made it.
    const DataChannel* sourceAlpha = ownAlpha;
    if (fromPriority == int(LayerEffect::ePriority::BelowLayer) && hasEnabledAlphaEffect())
        sourceAlpha = snapshotEffectSource(index, requested);
    for (int p = fromPriority; p <= toPriority; ++p) {
        if (stop)
            return;
        if (effects[p].empty())
            continue;
        const bool onLayer = p == int(LayerEffect::ePriority::OnLayer);
        IRegion region = requested.TotalDirty();
        ChannelSet channels = requested.channels();
        if (onLayer) {
            IRegion ownRegion = own.dirty().TotalDirty();
            ownRegion.ClipTo(region);
            region = ownRegion;
            channels = own.dirty().channels() - alphaOnly;
        }
        PixelPlane& target = onLayer ? own.plane() : level.plane();
        for (SmartPtr<cEffectNodeSG>& node : effects[p]) {
            if (stop)
                return;
            if (node->disabled || !node->effect || index >= node->cache.levelCount())
                continue;
            PyramidLevelPP& rendered = node->cache.level(index);
            ChannelsDirty pending = rendered.dirty();
            if (!requested.isEmpty())
                pending.ClipTo(requested);
            node->effect->Apply(pending, *sourceAlpha, scale, rendered.plane(), resultRect, stop, buffers);
            if (stop)
                return;
            rendered.dirty().Exclude(pending);
            if (node->resultCombiner) {
                node->resultCombiner->Apply(target, region, rendered.plane(), {}, channels,
                                            rendered.plane().channelReadOnly(Channel::Alpha), false);
                if (changesAlpha(*node))
                    sourceAlpha = ownAlpha;
            }
        }
    }
}

} // namespace Nirax::Document::Detail
