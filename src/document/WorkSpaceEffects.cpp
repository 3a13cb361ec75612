// The workspace's operations on layer effects.
#include "document/LayerEffect.h"
#include "document/WorkSpace.h"

#include <algorithm>

namespace Nirax::Document {

bool WorkSpace::effectsValid(unsigned id, const std::vector<int>& indices) const {
    const Layer::ptr_t& layer = m_document ? m_document->GetLayer(id) : Layer::ptr_t();
    if (!layer || layer->LayerType() == eLayerType::Adjust)
        return false;
    const int count = int(layer->GetEffects().size());
    return std::all_of(indices.begin(), indices.end(), [&](int i) { return i >= 0 && i < count; });
}

int WorkSpace::AddLayerEffect(unsigned id, const shared_ptr<LayerEffect>& effect, int index) {
    if (!effect || !effectsValid(id, {}))
        return -1;
    for (const shared_ptr<LayerEffect>& present : m_document->GetLayer(id)->GetEffects())
        if (present && present->GetLayerEffectType() == effect->GetLayerEffectType())
            return -1;
    const int added = rwGetLayer(rwDocument(), id, 0)->AddEffect(effect, index);
    m_activeLayers.SetActiveEffect(id, added);
    SendWorkSpaceChanges(WS_LayerContent | eWorkSpaceChanges::fromInt(nodeFlag(id)));
    return added;
}

void WorkSpace::RemoveLayerEffects(const ActiveLayers& record) {
    if (record.ids.size() != 1)
        return;
    const unsigned id = record.ids.front();
    if (!effectsValid(id, record.effectIndices))
        return;
    Layer::Effects& effects = rwGetLayer(rwDocument(), id, 0)->rwEffects();
    const std::vector<int>& listed = record.effectIndices;
    std::vector<int> unique = listed;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    if (unique.empty() || effects.size() == 1 || unique.size() == effects.size()) {
        effects.clear();
    } else {
        for (auto it = unique.rbegin(); it != unique.rend(); ++it)
            effects.erase(effects.begin() + *it);
    }
    if (effects.empty())
        m_activeLayers.SetSingleActiveLayer(id);
    else
        m_activeLayers.SetActiveEffect(id, std::min(listed.empty() ? 0 : listed.front(), int(effects.size()) - 1));
    SendWorkSpaceChanges(WS_ActiveLayerProperties | eWorkSpaceChanges::fromInt(nodeFlag(id)));
}

void WorkSpace::MoveLayerEffects(const ActiveLayers& record, int newIndex) {
    if (record.ids.size() != 1 || record.effectIndices.empty())
        return;
    const unsigned id = record.ids.front();
    if (!effectsValid(id, record.effectIndices))
        return;
    std::vector<int> listed = record.effectIndices;
    {
        std::vector<int> sorted = listed;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
            return; // an effect listed twice has no one place
    }
    const int count = int(m_document->GetLayer(id)->GetEffects().size());
    if (newIndex < 0 || newIndex >= count)
        newIndex = count - 1;
    // A block that would run past the end starts where it still fits.
    newIndex = std::min(newIndex, count - int(listed.size()));
    if (listed.size() == 1 && listed.front() == newIndex)
        return;
    Layer::Effects& effects = rwGetLayer(rwDocument(), id, 0)->rwEffects();
    Layer::Effects block, rest;
    for (int i : listed)
        block.push_back(effects[std::size_t(i)]);
    for (int i = 0; i < count; ++i)
        if (std::find(listed.begin(), listed.end(), i) == listed.end())
            rest.push_back(effects[std::size_t(i)]);
    rest.insert(rest.begin() + newIndex, block.begin(), block.end());
    effects = rest;
    if (listed.size() == 1) {
        m_activeLayers.SetActiveEffect(id, newIndex);
    } else {
        std::vector<int> positions;
        positions.reserve(block.size());
        for (int i = 0; i < int(block.size()); ++i)
            positions.push_back(newIndex + i);
        m_activeLayers.SetActiveEffects(id, positions);
    }
    SendWorkSpaceChanges(WS_ActiveLayerProperties | eWorkSpaceChanges::fromInt(nodeFlag(id)));
}

void WorkSpace::SetLayerEffectDisabled(unsigned id, int index, bool disabled) {
    if (!effectsValid(id, {index}))
        return;
    Layer* layer = rwGetLayer(rwDocument(), id, 0);
    shared_ptr<LayerEffect>& effect = layer->rwEffects()[std::size_t(index)];
    if (!effect)
        return;
    effect.rw()->SetDisabled(disabled);
    m_sceneGraph->InvalidateLayerEffects(id, index, layer->BlendChannels());
    SendWorkSpaceChanges(
        eWorkSpaceChanges::fromInt(id == singleActiveLayer() ? WS_ActiveLayerProperties : WS_LayerContent));
}

void WorkSpace::SetLayerAllEffectsDisabled(unsigned id, bool disabled) {
    Layer* layer = rwGetLayer(rwDocument(), id, 0);
    if (!layer)
        return;
    layer->SetAllEffectsDisabled(disabled);
    m_sceneGraph->InvalidateLayerEffects(id, -2, layer->BlendChannels());
    SendWorkSpaceChanges(WS_LayerContent);
}

void WorkSpace::InvalidateLayerEffects(unsigned id, int index) {
    if (const Layer* layer = m_document ? m_document->GetLayer(id).get() : nullptr)
        InvalidateLayerEffects(id, index, layer->BlendChannels());
}

void WorkSpace::InvalidateLayerEffects(unsigned id, int index, const DataStorage::ChannelSet& channels) {
    m_sceneGraph->InvalidateLayerEffects(id, index, channels);
}

LayerEffect* WorkSpace::rwLayerEffect(unsigned id, int index) {
    if (!effectsValid(id, {index}))
        return nullptr;
    shared_ptr<LayerEffect>& effect = rwGetLayer(rwDocument(), id, 0)->rwEffects()[std::size_t(index)];
    return effect ? effect.rw() : nullptr;
}

void WorkSpace::ChangeLayerEffect(unsigned id, int index, const shared_ptr<LayerEffect>& effect) {
    if (!effect) {
        ActiveLayers record;
        record.SetActiveEffect(id, index);
        RemoveLayerEffects(record);
        return;
    }
    if (!effectsValid(id, {index}))
        return;
    const shared_ptr<LayerEffect>& current = m_document->GetLayer(id)->GetEffects()[std::size_t(index)];
    if (current && current->IsDisabled() == effect->IsDisabled() && current->IsEqualParameters(effect.get()))
        return;
    Layer* layer = rwGetLayer(rwDocument(), id, 0);
    layer->rwEffects()[std::size_t(index)] = effect;
    m_sceneGraph->InvalidateLayerEffects(id, index, layer->BlendChannels());
    SendWorkSpaceChanges(
        eWorkSpaceChanges::fromInt(id == singleActiveLayer() ? WS_ActiveLayerProperties : WS_LayerContent));
}

} // namespace Nirax::Document
