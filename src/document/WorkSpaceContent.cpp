// The workspace's operations on what layers show: masks, rasterising and merging.
#include "document/WorkSpace.h"

#include "document/LayerCombiner.h"
#include "document/LayerCombinerFilter.h"

#include <QtGlobal>

#include <functional>
#include <optional>

namespace Nirax::Document {

namespace {

unsigned depthOf(const DocumentData& document, unsigned id) {
    std::vector<unsigned> path;
    document.GetPathToLayer(id, path, true);
    return unsigned(path.size());
}

/// Drops the cached opacity bounds that a change of `channels` in layer `id` makes stale.
void dirtyLayerBounds(const DocumentData::ptr_t& document, unsigned id, const DataStorage::ChannelSet& channels) {
    if (!document)
        return;
    if (const Layer::ptr_t& layer = document->GetLayer(id)) {
        if (channels.hasChannel(DataStorage::Channel::Mask))
            layer->SetDirtyMaskOpacityBounds();
        if (channels.hasChannel(DataStorage::Channel::Alpha))
            layer->SetDirtyOpacityBounds();
    }
}

} // namespace

const DataStorage::DataPyramid& WorkSpace::SG_DataPyramid() {
    m_sceneGraph->Validate(false);
    return m_sceneGraph->compositePyramid;
}

void WorkSpace::SetLayerMask(unsigned id, const ChannelPtr& mask, IPoint maskOffset, bool activate) {
    Layer* layer = rwGetLayer(rwDocument(), id, -2);
    if (!layer)
        return;
    layer->SetMask(mask);
    DataStorage::ChannelSet channels = layer->BlendChannels();
    if (mask) {
        if (!channels.hasChannel(DataStorage::Channel::Mask)) {
            channels.add(DataStorage::Channel::Mask);
            layer->SetBlendChannels(channels);
        }
        layer->SetMaskOffset(maskOffset);
        layer->InitValidation(m_document.get());
    } else if (channels.hasChannel(DataStorage::Channel::Mask)) {
        channels.remove(DataStorage::Channel::Mask);
        layer->SetBlendChannels(channels);
    }
    m_sceneGraph->InvalidateLayer(id, DataStorage::ChannelSet{DataStorage::Channel::Mask});
    unsigned flags = id == singleActiveLayer() ? (WS_ActiveLayer | WS_ActiveLayerProperties) : WS_LayerContent;
    if (m_activeLayers.ids.size() == 1) {
        const unsigned word = (mask && activate) ? 1 : 0;
        if (word != m_activeLayers.maskActive) {
            m_activeLayers.maskActive = word;
            // An activated mask is what is edited; a removed one gives the colours back where it was edited alone.
            std::optional<DataStorage::ChannelSet> working;
            if (activate)
                working = DataStorage::ChannelSet{DataStorage::Channel::Mask};
            else if (m_sceneGraph->WorkingChannels().count() == 1 && !mask)
                working = m_document->ChannelSet();
            if (working) {
                m_sceneGraph->SetWorkingChannels(*working);
                showWorkingChannels();
                flags |= WS_WorkingChannels;
            }
        }
    }
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(flags));
}

bool WorkSpace::RasterizeLayer(const ActiveLayers& record) {
    if (!m_document || record.ids.size() != 1)
        return false;
    const unsigned id = record.ids.front();
    const Layer::ptr_t old = m_document->GetLayer(id);
    if (!old)
        return false;
    // Only generated content has something to render; anything else would come back empty.
    if (!old->LayerCaps().testFlag(eLayerCaps::Generated)) {
        qCritical("LayerId(%u) has no generated content to rasterize\n", id);
        return false;
    }
    const QString oldTag = genThumbnailTag(m_document.get(), old.get());
    rwDocument();
    auto* rendered = new DataStorage::PixelPlane;
    PlanePtr plane(rendered);
    IPoint offset = old->Offset();
    old->Rasterize(*rendered, offset);

    auto* raster = new RasterLayer;
    raster->SetId(id);
    raster->SetName(old->Name());
    raster->SetState(old->State() | eLayerState::BoundsUnknown | eLayerState::BoundsDirty);
    raster->SetLayerLocks(old->Locks());
    raster->SetBlendChannels(old->BlendChannels());
    raster->SetCombiner(old->Combiner());
    raster->rwEffects() = old->GetEffects();
    raster->SetPlane(plane);
    raster->SetOffset(offset);
    if (old->Mask()) {
        raster->SetMask(old->Mask());
        raster->SetMaskLinked(old->State().testFlag(eLayerState::MaskLinked));
        raster->SetMaskOffset(old->MaskOffset());
    }
    Layer::ptr_t replacement(raster);
    replacement->InitValidation(m_document.get());

    LayerGroup* parent = rwGetParentGroup(rwDocument(), id, 1);
    if (!parent)
        return false;
    for (Layer::ptr_t& child : parent->rwChildren())
        if (child->Id() == id)
            child = replacement;
    // Pictures of the content as it was are pictures of the raster too; stale ones are made anew.
    const QString newTag = genThumbnailTag(m_document.get(), raster);
    raster->TakeThumbnails(*old, false, oldTag, newTag);
    if (raster->Mask())
        raster->TakeThumbnails(*old, true, oldTag, newTag);
    const unsigned graphFlags = unsigned(m_sceneGraph->ChangeNodeLayerToRasterLayer(id, raster));
    m_sceneGraph->GenLayerThumbnails(m_document.get(), *raster, true);
    const eWorkSpaceChanges changed =
        id == singleActiveLayer() ? WS_ActiveLayer | WS_ActiveLayerProperties : eWorkSpaceChanges(WS_LayerContent);
    SendWorkSpaceChanges(changed | eWorkSpaceChanges::fromInt(graphFlags));
    return true;
}

/// Where a merged layer goes and which layers it replaces.
struct WorkSpace::MergePlacement {
    std::vector<unsigned> remove;
    unsigned id = 0; ///< The layer whose id and name the merged one takes; 0 for new ones.
    QString name;
    unsigned parentId = 0;
    unsigned anchor = 0;
    eInsertMode mode = InsertBefore;
};

void WorkSpace::MergeLayer(const ActiveLayers& record, bool mergeListed, bool visibleOnly) {
    if (!m_document)
        return;
    ActiveLayers normalized = record;
    m_document->NormalizeActiveLayers(normalized, 0);
    if (normalized.ids.empty())
        return;
    // Listing every layer of the top level in its order merges the whole image.
    if (mergeListed && listsTopLevel(normalized))
        mergeListed = false;
    editColoursForMerge();

    const DataStorage::ChannelSet channels = m_document->ChannelSet();
    auto* composite = new DataStorage::PixelPlane;
    PlanePtr pixels(composite);
    MergePlacement place;
    if (mergeListed) {
        compositeListed(normalized, *composite);
        if (!placeListedMerge(normalized, place))
            return;
    } else {
        *composite = SG_DataPyramid();
        placeImageMerge(place, visibleOnly);
    }
    for (unsigned id : place.remove) {
        LayerGroup* parent = rwGetParentGroup(rwDocument(), id, -4);
        if (!parent) {
            qCritical("Can't find parent group for LayerId(%u)\n", id);
            continue;
        }
        parent->UnlinkChild(id);
    }
    if (place.id == 0) {
        place.id = m_document->MakeLayerId();
        place.name = NextLayerName(eLayerType::Raster);
    }
    auto* merged = new RasterLayer;
    Layer::ptr_t mergedHandle(merged);
    merged->SetBlendChannels(channels);
    merged->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    merged->SetId(place.id);
    merged->SetName(place.name);
    merged->SetPlane(pixels);
    if (place.anchor && !m_document->GetLayer(place.anchor))
        place.anchor = 0;
    internalAddLayer(mergedHandle, true, place.parentId, place.anchor, place.mode);
    SendWorkSpaceChanges(WS_LayerTree | WS_LayerContent | WS_ActiveLayer | WS_ActiveLayerProperties
                         | eWorkSpaceChanges::fromInt(unsigned(m_sceneGraph->SetActiveLayer(
                             m_document->GetLayer(merged->Id()).get(), int(m_activeLayers.maskActive)))));
}

void WorkSpace::editColoursForMerge() {
    // The merged layer has no mask, and the channel of a merged layer or the selection is no longer what is edited.
    if (m_sceneGraph->DrawMode() == Detail::cSceneGraph::eSGDrawMode::Composite
        || !m_sceneGraph->SetWorkingChannels(m_document->ChannelSet()))
        return;
    const unsigned word = m_sceneGraph->WorkingChannels().hasChannel(DataStorage::Channel::Mask) ? 1 : 0;
    unsigned flags = WS_WorkingChannels | WS_DeliverNow;
    if (word != m_activeLayers.maskActive) {
        m_activeLayers.maskActive = word;
        flags |= WS_ActiveLayer | WS_ActiveLayerProperties;
    }
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(flags));
}

bool WorkSpace::listsTopLevel(const ActiveLayers& listed) const {
    const LayerGroup::Children& top = m_document->Root()->GetChildren();
    if (listed.ids.size() != top.size())
        return false;
    for (std::size_t i = 0; i < top.size(); ++i)
        if (top[i]->Id() != listed.ids[i])
            return false;
    return true;
}

void WorkSpace::compositeListed(const ActiveLayers& listed, DataStorage::PixelPlane& composite) const {
    // The visible listed layers alone, in their order, composited in a workspace of their own.
    DocumentData::ptr_t copy = m_document;
    shared_ptr<LayerGroup>& root = copy.rw()->rwRoot();
    root.rw()->rwChildren().clear();
    for (auto it = listed.ids.rbegin(); it != listed.ids.rend(); ++it) {
        const Layer::ptr_t& layer = m_document->GetLayer(*it);
        if (!layer || !layer->IsVisible())
            continue;
        root.rw()->rwChildren().insert(root.rw()->rwChildren().begin(), layer);
    }
    WorkSpace scratch;
    scratch.SetScratchDocument(copy);
    composite = scratch.SG_DataPyramid();
}

bool WorkSpace::placeListedMerge(const ActiveLayers& listed, MergePlacement& place) const {
    // The merged layer takes the place, id and name of the listed layer nearest the top of the tree, the last of
    // them at that depth.
    unsigned target = 0, depth = ~0u;
    for (unsigned id : listed.ids) {
        if (!m_document->GetLayer(id))
            continue;
        const unsigned d = depthOf(*m_document, id);
        if (d <= depth)
            depth = d, target = id;
    }
    if (target == 0)
        return false;
    place.remove = listed.ids;
    place.id = target;
    place.name = m_document->GetLayer(target)->Name();
    const LayerGroup* parent = m_document->GetParentGroup(target).get();
    place.parentId = parent->Id();
    const LayerGroup::Children& children = parent->GetChildren();
    unsigned lastUnlisted = 0;
    std::size_t i = 0;
    for (; i < children.size(); ++i) {
        const unsigned id = children[i]->Id();
        if (id == target)
            break;
        if (!listed.ExistLayer(id))
            lastUnlisted = id;
    }
    if (lastUnlisted) {
        place.anchor = lastUnlisted;
        place.mode = InsertAfter;
    } else if (i > 0) {
        for (++i; i < children.size(); ++i)
            if (!listed.ExistLayer(children[i]->Id())) {
                place.anchor = children[i]->Id();
                break;
            }
    }
    return true;
}

void WorkSpace::placeImageMerge(MergePlacement& place, bool visibleOnly) {
    const LayerGroup::Children& top = m_document->Root()->GetChildren();
    for (const Layer::ptr_t& child : top)
        if (child->IsVisible())
            place.id = child->Id();
    if (place.id)
        place.name = m_document->GetLayer(place.id)->Name();
    if (visibleOnly) {
        unsigned before = 0;
        bool found = false;
        for (const Layer::ptr_t& child : top) {
            if (child->IsVisible()) {
                place.remove.push_back(child->Id());
                found = true;
            } else if (!found) {
                before = child->Id();
            }
        }
        place.anchor = before;
        place.mode = before ? InsertAfter : InsertBefore;
        keepHiddenLayers(place);
    } else {
        m_sceneGraph->ResetDocument();
        rwGetRoot(rwDocument(), 0)->rwChildren().clear();
    }
    m_sceneGraph->Clear();
}

void WorkSpace::keepHiddenLayers(MergePlacement& place) {
    // Hidden layers survive, those inside visible groups at the top level, one after the other from the anchor.
    std::vector<unsigned> hidden;
    std::function<void(const LayerGroup*)> collect = [&](const LayerGroup* group) {
        for (const Layer::ptr_t& child : group->GetChildren()) {
            const auto* nested = qobject_cast<const LayerGroup*>(child.get());
            if (!child->IsVisible())
                hidden.push_back(child->Id());
            else if (nested)
                collect(nested);
        }
    };
    collect(m_document->Root().get());
    for (unsigned id : hidden) {
        if (m_document->GetParentGroup(id)->Id() != 0) {
            LayerGroup* from = rwGetParentGroup(rwDocument(), id, 1);
            const Layer::ptr_t moved = from->UnlinkChild(id);
            rwGetRoot(rwDocument(), 1)->AddChild(moved, place.anchor, place.mode);
        }
        place.anchor = id;
        place.mode = InsertAfter;
    }
}

} // namespace Nirax::Document

namespace Nirax::Document {

DataStorage::DataChannel* WorkSpace::rwLayerMask(unsigned id) {
    Layer* layer = rwGetLayer(rwDocument(), id, -2);
    if (!layer || !layer->Mask())
        return nullptr;
    return layer->rwMask().exclusiveData();
}

void WorkSpace::ApplyLayerMask(const ActiveLayers& record) {
    if (record.ids.size() != 1 || !m_document || !m_document->GetLayer(record.ids.front()))
        return;
    const unsigned id = record.ids.front();
    rwGetLayer(rwDocument(), id, -1)->ApplyMask();
    m_sceneGraph->InvalidateLayer(id, DataStorage::ChannelSet{DataStorage::Channel::Alpha});
    SetLayerMask(id, ChannelPtr(), IPoint(), false);
}

void WorkSpace::SetLayerCombiner(unsigned id, const shared_ptr<LayerCombiner>& combiner) {
    if (!m_document || !m_document->GetLayer(id) || m_document->GetLayer(id)->Combiner() == combiner)
        return;
    Layer* layer = rwGetLayer(rwDocument(), id, 0);
    layer->SetCombiner(combiner);
    m_sceneGraph->InvalidateLayerEffects(id, -1, layer->BlendChannels());
    SendWorkSpaceChanges(
        eWorkSpaceChanges::fromInt(id == singleActiveLayer() ? WS_ActiveLayerProperties : WS_LayerContent));
}

LayerCombiner* WorkSpace::rwLayerCombiner(unsigned id) {
    Layer* layer = rwGetLayer(rwDocument(), id, 0);
    if (!layer || !layer->Combiner())
        return nullptr;
    shared_ptr<LayerCombiner> combiner = layer->Combiner();
    LayerCombiner* own = combiner.rw();
    layer->SetCombiner(combiner);
    return own;
}

LayerCombinerFilter* WorkSpace::rwLayerCombinerFilter(unsigned id) {
    Layer* layer = rwGetLayer(rwDocument(), id, 0);
    if (!layer || !layer->CombinerFilter())
        return nullptr;
    LayerCombinerFilterPtr filter = layer->CombinerFilter();
    LayerCombinerFilter* own = filter.exclusiveData();
    layer->SetCombinerFilter(filter);
    return own;
}

void WorkSpace::SetLayerCombinerFilter(unsigned id, const LayerCombinerFilterPtr& filter) {
    Layer* layer = rwGetLayer(rwDocument(), id, 0);
    if (!layer)
        return;
    layer->SetCombinerFilter(filter);
    if (!layer->Combiner())
        return;
    m_sceneGraph->InvalidateLayerEffects(id, -1, DataStorage::ChannelSet{DataStorage::Channel::Alpha});
    SendWorkSpaceChanges(
        eWorkSpaceChanges::fromInt(id == singleActiveLayer() ? WS_ActiveLayerProperties : WS_LayerContent));
}

void WorkSpace::SetLayerBlendChannels(unsigned id, const DataStorage::ChannelSet& channels) {
    Layer* layer = rwGetLayer(rwDocument(), id, 0);
    if (!layer)
        return;
    const DataStorage::ChannelSet old = layer->BlendChannels();
    layer->SetBlendChannels(channels);
    DataStorage::ChannelSet changed;
    for (DataStorage::Channel channel : old | channels)
        if (old.hasChannel(channel) != channels.hasChannel(channel))
            changed.add(channel);
    if (!changed.empty())
        m_sceneGraph->InvalidateLayerEffects(id, -1, changed);
    SendWorkSpaceChanges(eWorkSpaceChanges::fromInt(
        id == singleActiveLayer() ? (WS_ActiveLayer | WS_ActiveLayerProperties) : WS_LayerContent));
}

void WorkSpace::InvalidateLayer(unsigned id, const DataStorage::ChannelSet& channels, const IRect& rect,
                                bool dirtyBounds) {
    if (dirtyBounds)
        dirtyLayerBounds(m_document, id, channels);
    m_sceneGraph->InvalidateLayer(id, channels, rect);
}

void WorkSpace::InvalidateLayer(unsigned id, const DataStorage::ChannelSet& channels, const IRegion& region,
                                bool dirtyBounds) {
    if (dirtyBounds)
        dirtyLayerBounds(m_document, id, channels);
    m_sceneGraph->InvalidateLayer(id, channels, region);
}

void WorkSpace::InvalidateLayer(unsigned id, const DataStorage::ChannelSet& channels, bool dirtyBounds) {
    if (dirtyBounds)
        dirtyLayerBounds(m_document, id, channels);
    m_sceneGraph->InvalidateLayer(id, channels);
}

void WorkSpace::InvalidateLayer(unsigned id, bool dirtyBounds) {
    InvalidateLayer(id, WorkingChannels(), dirtyBounds);
}

void WorkSpace::InvalidateLayer(unsigned id, const IRect& rect, bool dirtyBounds) {
    InvalidateLayer(id, WorkingChannels(), rect, dirtyBounds);
}

void WorkSpace::InvalidateLayer(unsigned id, const IRegion& region, bool dirtyBounds) {
    InvalidateLayer(id, WorkingChannels(), region, dirtyBounds);
}

PlanePtr WorkSpace::RasterLayerPlane(unsigned id) const {
    const shared_ptr<RasterLayer> layer = Get<RasterLayer>(id);
    return layer ? layer->Plane() : PlanePtr();
}

shared_ptr<Adjustment> WorkSpace::LayerAdjustment(unsigned id) const {
    const shared_ptr<AdjustLayer> layer = Get<AdjustLayer>(id);
    return layer ? layer->GetAdjustment() : shared_ptr<Adjustment>();
}

ArtisticLayer::DataHolderPtr WorkSpace::ArtisticLayerDataHolder(unsigned id) const {
    const shared_ptr<ArtisticLayer> layer = Get<ArtisticLayer>(id);
    return layer ? layer->DataHolder() : ArtisticLayer::DataHolderPtr();
}

TextLayer::DataHolderPtr WorkSpace::TextLayerDataHolder(unsigned id) const {
    const shared_ptr<TextLayer> layer = Get<TextLayer>(id);
    return layer ? layer->DataHolder() : TextLayer::DataHolderPtr();
}

Adjustment* WorkSpace::rwLayerAdjustment(unsigned id, int thumbnailKind) {
    auto* adjust = qobject_cast<AdjustLayer*>(rwGetLayer(rwDocument(), id, thumbnailKind));
    if (!adjust || !adjust->GetAdjustment())
        return nullptr;
    return adjust->rwAdjustment().rw();
}

TextLayer::sDataHolder* WorkSpace::rwTextLayerDataHolder(unsigned id, int thumbnailKind) {
    auto* text = qobject_cast<TextLayer*>(rwGetLayer(rwDocument(), id, thumbnailKind));
    if (!text || !text->DataHolder())
        return nullptr;
    return text->rwDataHolder().exclusiveData();
}

DataStorage::PixelPlane* WorkSpace::rwRasterLayerPlane(unsigned id, int thumbnailKind) {
    auto* raster = qobject_cast<RasterLayer*>(rwGetLayer(rwDocument(), id, thumbnailKind));
    if (!raster || !raster->Plane())
        return nullptr;
    raster->SetDirtyOpacityBounds();
    return raster->rwPlane().exclusiveData();
}

ArtisticLayer::sDataHolder* WorkSpace::rwArtisticLayerDataHolder(unsigned id, int thumbnailKind) {
    auto* artistic = qobject_cast<ArtisticLayer*>(rwGetLayer(rwDocument(), id, thumbnailKind));
    if (!artistic || !artistic->DataHolder())
        return nullptr;
    return artistic->rwDataHolder().exclusiveData();
}

} // namespace Nirax::Document
