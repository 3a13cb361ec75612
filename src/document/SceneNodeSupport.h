// Helpers that the files of the scene nodes share: zero filling, rectangle arithmetic and the comparisons that
// decide whether a node's cache still holds.
#pragma once

#include "document/Layer.h"
#include "document/SceneNodes.h"

#include <vector>

namespace Nirax::Document::Detail {

using namespace DataStorage;

inline const ChannelSet alphaOnly{Channel::Alpha};

inline void zeroFill(PixelPlane& plane, const ChannelSet& channels, const IRegion& region) {
    for (Channel channel : channels)
        if (DataChannel* data = plane.hasChannel(channel) ? plane.channelReadWrite(channel) : nullptr)
            for (const IRect& rect : region.rects())
                data->fillRect(rect, nullptr);
}

inline void zeroFill(PixelPlane& plane, const ChannelsDirty& dirty) {
    for (Channel channel : dirty.channels())
        zeroFill(plane, {channel}, dirty[channel]);
}

/// The children composite every channel over the union of the areas, so every channel is rebuilt there: a channel
/// left as it was would be composited twice.
inline void rebuildAllChannels(const PyramidLevelPP& own, ChannelsDirty& dirty) {
    if (!dirty.isEmpty())
        dirty.Include(own.plane().channelSet(ChannelFilter::ColorAndAuxiliary), dirty.TotalDirty());
}

inline IRect clippedTo(IRect rect, const IRect& bounds) {
    return rect & bounds;
}

inline IRect united(const IRect& a, const IRect& b) {
    return a.isEmpty() ? b : b.isEmpty() ? a : a | b;
}

inline bool sameCombiner(const LayerCombiner* a, const LayerCombiner* b) {
    return a == b || (a && b && a->IsEqualParameters(b));
}

inline const LayerCombinerFilter* neutralAsNull(const LayerCombinerFilter* filter) {
    return filter && !filter->isNeutral() ? filter : nullptr;
}

inline bool sameFilter(const LayerCombinerFilter* a, const LayerCombinerFilter* b) {
    a = neutralAsNull(a);
    b = neutralAsNull(b);
    return a == b || (a && b && a->IsEqualParameters(b));
}

inline bool sameEffects(const Layer& a, const Layer& b) {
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

inline std::vector<const LayerEffect*> effectsOfPriority(const Layer* layer, int priority) {
    std::vector<const LayerEffect*> list;
    if (layer)
        for (const shared_ptr<LayerEffect>& effect : layer->GetEffects())
            if (effect && int(effect->Priority()) == priority)
                list.push_back(effect.get());
    return list;
}

inline bool isMultipleOfTile(IPoint offset) {
    return offset.x % 64 == 0 && offset.y % 64 == 0;
}

} // namespace Nirax::Document::Detail
