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

namespace {

constexpr int minimumLevelSize = 512;
const ChannelSet alphaOnly{Channel::Alpha};

void zeroFill(PixelPlane& plane, const ChannelSet& channels, const IRegion& region) {
    for (Channel channel : channels)
        if (DataChannel* data = plane.hasChannel(channel) ? plane.channelReadWrite(channel) : nullptr)
            for (const IRect& rect : region.rects())
                data->fillRect(rect, nullptr);
}

void zeroFill(PixelPlane& plane, const ChannelsDirty& dirty) {
    for (Channel channel : dirty.channels())
        zeroFill(plane, {channel}, dirty[channel]);
}

/// The children composite every channel over the union of the areas, so every channel is rebuilt there: a channel
/// left as it was would be composited twice.
void rebuildAllChannels(const PyramidLevelPP& own, ChannelsDirty& dirty) {
    if (!dirty.isEmpty())
        dirty.Include(own.plane().channelSet(ChannelFilter::ColorAndAuxiliary), dirty.TotalDirty());
}

IRect clippedTo(IRect rect, const IRect& bounds) {
    return rect & bounds;
}

IRect united(const IRect& a, const IRect& b) {
    return a.isEmpty() ? b : b.isEmpty() ? a : a | b;
}

bool sameCombiner(const LayerCombiner* a, const LayerCombiner* b) {
    return a == b || (a && b && a->IsEqualParameters(b));
}

const LayerCombinerFilter* neutralAsNull(const LayerCombinerFilter* filter) {
    return filter && !filter->isNeutral() ? filter : nullptr;
}

bool sameFilter(const LayerCombinerFilter* a, const LayerCombinerFilter* b) {
    a = neutralAsNull(a);
    b = neutralAsNull(b);
    return a == b || (a && b && a->IsEqualParameters(b));
}

bool sameEffects(const Layer& a, const Layer& b) {
    const Layer::Effects &x = a.GetEffects(), &y = b.GetEffects();
    if (x.size() != y.size()
        || a.State().testFlag(eLayerState::EffectsDisabled) != b.State().testFlag(eLayerState::EffectsDisabled))
        return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const LayerEffect *e = x[i].get(), *f = y[i].get();
        if (e != f && (!e || !f || e->IsDisabled() != f->IsDisabled() || !e->IsEqualParameters(f)))
            return false;
    }
    return true;
}

std::vector<const LayerEffect*> effectsOfPriority(const Layer* layer, int priority) {
    std::vector<const LayerEffect*> list;
    if (layer)
        for (const shared_ptr<LayerEffect>& effect : layer->GetEffects())
            if (effect && int(effect->Priority()) == priority)
                list.push_back(effect.get());
    return list;
}

bool isMultipleOfTile(IPoint offset) {
    return offset.x % 64 == 0 && offset.y % 64 == 0;
}

} // namespace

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
}

bool cBaseNodeSG::CreateCache(const PixelFormat& format, const ISize& size, const ProfilePtr& profile) {
    initLayer = layer;
    resultCache = PyramidPP(format, size, profile, minimumLevelSize);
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
            if (!changed.isEmpty())
                localDirty.Include(Channel::Mask, changed);
        } else if (!canvas().isEmpty()) {
            localDirty.Include(Channel::Mask, IRegion(canvas()));
        }
        result = 1;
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
        IRegion gone(previous);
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

bool cBaseNodeSG::hasEnabledEffects() const {
    for (const EffectList& list : effects)
        for (const SmartPtr<cEffectNodeSG>& node : list)
            if (!node->disabled && node->effect)
                return true;
    return false;
}

void cBaseNodeSG::ApplyEffects(int fromPriority, int toPriority, PyramidLevelPP& level, const ChannelsDirty& requested,
                               IRect& resultRect, const StopFlag& stop, BufferMgr& buffers) {
    if (effectsOff || !hasEnabledEffects())
        return;
    const int index = level.index();
    const float scale = index <= 0 ? 1.0f : 1.0f / float(1 << index);
    PyramidLevelPP& own = resultCache.level(index);
    const DataChannel* sourceAlpha = own.plane().channelReadOnly(Channel::Alpha);
    if (!sourceAlpha)
        return;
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
            if (node->resultCombiner)
                node->resultCombiner->Apply(target, region, rendered.plane(), {}, channels,
                                            rendered.plane().channelReadOnly(Channel::Alpha), false);
        }
    }
}

SmartPtr<const LayerCombinerFilter> cBaseNodeSG::CurrentCombinerFilter() const {
    const Layer* current = layer.data();
    const LayerCombinerFilter* filter = current ? neutralAsNull(current->CombinerFilter().get()) : nullptr;
    return filter ? SmartPtr<const LayerCombinerFilter>(new LayerCombinerFilter(*filter)) : nullptr;
}

void cBaseNodeSG::ReadBlendSettings() {
    const Layer* current = layer.data();
    const LayerCombiner* layerCombiner = current ? current->Combiner().get() : nullptr;
    combiner = layerCombiner ? SmartPtr<const LayerCombiner>(layerCombiner->Clone()) : nullptr;
    blendIf = CurrentCombinerFilter();
    blendChannels = current ? current->BlendChannels() : ChannelSet();
    // A mask enabled on a layer that has none leaves the layer as it is, rather than hiding it.
    maskInUse = blendChannels.hasChannel(Channel::Mask) && current && current->Mask();
    blendChannels.remove(Channel::Mask);
}

IRect cBaseNodeSG::scaledMaskBounds(int level) const {
    return scaledToLevel(maskBounds, level);
}

void cBaseNodeSG::multiplyMask(int level, PixelPlane& own, const DataChannel& sourceAlpha, const IRegion& area) {
    if (level >= maskCache.levelCount())
        return;
    const PixelPlane& mask = maskCache.level(level).ValidateData(area, {Channel::Mask});
    const DataChannel* maskChannel = mask.channelReadOnly(Channel::Mask);
    DataChannel* alpha = own.channelReadWrite(Channel::Alpha);
    if (!maskChannel || !alpha)
        return;
    const KernelPtr kernel = GetDataProcessing_mul(alpha->type(), sourceAlpha.type(), maskChannel->type());
    if (kernel)
        DataProcessing(*kernel, {alpha, area}, {&sourceAlpha}, {maskChannel}, nullptr);
}

void cBaseNodeSG::dissolve(PixelPlane& own, const IRegion& area) const {
    if (!combiner || combiner->Mode() != LayerCombiner::eMode::Dissolve || area.isEmpty())
        return;
    DataChannel* alpha = own.channelReadWrite(Channel::Alpha);
    if (!alpha)
        return;
    const KernelPtr kernel = GetDataProcessing_alpha_dissolve(alpha->type(), alpha->type(), int(layerId));
    if (!kernel)
        return;
    kernel->SetMasterCoeff(combiner->OpacityCoeff());
    DataProcessing(*kernel, {alpha, area}, {alpha}, nullptr);
}

void cBaseNodeSG::applyBlendIf(PixelPlane& own, const PixelPlane& out, const IRegion& alphaArea) const {
    // Over the area whose alpha was just rebuilt: the dirty pass widens it to every changed colour, and attenuating
    // anywhere else would attenuate twice.
    if (!blendIf || alphaArea.isEmpty() || !own.hasChannel(Channel::Alpha))
        return;
    blendIf->Apply(*own.channelReadWrite(Channel::Alpha), alphaArea, own, {}, out, {});
}

void cBaseNodeSG::composite(PixelPlane& out, const PixelPlane& own, const ChannelsDirty& requested,
                            const IRegion& region) const {
    if (region.isEmpty() || !combiner || combiner->OpacityCoeff() <= 0)
        return;
    const ChannelSet channels = blendChannels & requested.channels();
    if (!channels.empty())
        combiner->Apply(out, region, own, {}, channels, own.channelReadOnly(Channel::Alpha), false);
}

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
    ApplyLocalDirty(out, dirty, parentVisible);

    // A masked Pass Through group starts from a copy of what lies beneath, and the children of any Pass Through group
    // composite onto it: a change beneath is theirs too.
    const bool passThrough = isPassThrough();
    if (passThrough && visible)
        dirty.Include(beneath);
    ChannelsDirty childrenDirty = passThrough ? dirty : ChannelsDirty();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->EvalDirty(passThrough ? childrenDirty : dirty, visible, i == 0);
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

void cAdjustLayerSG::BuildResult(PyramidLevelPP& level, const ChannelsDirty& requested, bool, IRect& resultRect,
                                 const StopFlag& stop, BufferMgr&) {
    const int index = level.index();
    if (!visible || !adjustment || index >= resultCache.levelCount())
        return;
    PyramidLevelPP& own = resultCache.level(index);
    PixelPlane& out = level.plane();
    ChannelsDirty area = requested;
    if (maskInUse)
        area.ClipTo(scaledMaskBounds(index));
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
}

void cBaseRasterLayerSG::BuildResult(PyramidLevelPP& level, const ChannelsDirty& requested, bool, IRect& resultRect,
                                     const StopFlag& stop, BufferMgr& buffers) {
    const int index = level.index();
    if (!visible || index >= resultCache.levelCount())
        return;
    PyramidLevelPP& own = resultCache.level(index);
    ChannelsDirty dirty = own.dirty();
    dirty.ClipTo(requested);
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
