#include "document/SceneGraph.h"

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

namespace {

constexpr int minimumLevelSize = 512;
using NodeList = std::vector<SmartPtr<cBaseNodeSG>>;

IRect alignedOutward(const IRect& rect) {
    return rect.isEmpty() ? rect
                          : IRect(rect.left & ~63, rect.top & ~63, (rect.right + 63) & ~63, (rect.bottom + 63) & ~63);
}

void zeroFill(PixelPlane& plane, const IRegion& region) {
    for (Channel channel : plane.channelSet())
        for (const IRect& rect : region.rects())
            plane.channelReadWrite(channel)->fillRect(rect, nullptr);
}

void zeroFill(DataPyramid& pyramid, Channel channel, const IRegion& region) {
    const auto lock = pyramid.lock();
    if (DataChannel* data = pyramid.channelReadWrite(channel))
        for (const IRect& rect : region.rects())
            data->fillRect(rect, nullptr);
}

/// One node per composited layer, bottom first: the visitor walks every group's children from the last (the bottom
/// of the stack) to the first.
class BuildSceneGraph : public LayerVisitor {
public:
    explicit BuildSceneGraph(NodeList* list) : list(list) {
        stop = false;
        groupFirst = true;
        forward = false;
    }

    void EnterLayerGroup(const LayerGroup* layerGroup) override {
        if (layerGroup->Id() == 0)
            return;
        groupStack.push_back(group);
        SmartPtr<cGroupLayerSG> node = makeSmart<cGroupLayerSG>(parentId(), layerGroup);
        group = node;
        list->push_back(node);
        list->swap(node->children);
    }

    void ExitLayerGroup(const LayerGroup* layerGroup) override {
        if (layerGroup->Id() == 0 || !group || group->layerId != layerGroup->Id())
            return;
        SmartPtr<cGroupLayerSG> node = group;
        list->swap(node->children);
        group = groupStack.back();
        groupStack.pop_back();
        if (node->children.empty())
            list->pop_back();
    }

    void VisitAdjustLayer(const AdjustLayer* layer) override { add<cAdjustLayerSG>(layer); }
    void VisitRasterLayer(const RasterLayer* layer) override { add<cRasterLayerSG>(layer); }
    void VisitArtisticLayer(const ArtisticLayer* layer) override { add<cArtisticLayerSG>(layer); }
    void VisitTextLayer(const TextLayer* layer) override { add<cTextLayerSG>(layer); }
    void VisitShapesLayer(const ShapesLayer*) override {}

private:
    unsigned parentId() const { return group ? group->layerId : 0; }

    template <class Node>
    void add(const Layer* layer) {
        list->push_back(makeSmart<Node>(parentId(), layer));
    }

    NodeList* list;
    SmartPtr<cGroupLayerSG> group;
    std::vector<SmartPtr<cGroupLayerSG>> groupStack;
};

} // namespace

cSceneGraph::cSceneGraph() {
    connect(this, &cSceneGraph::DeferredValidate, this, qOverload<>(&cSceneGraph::Validate), Qt::QueuedConnection);
    InitJobContext(this, SLOT(SignalFromWorkThread(int, const void*)), false, QThread::NormalPriority);
}

cSceneGraph::~cSceneGraph() {
    disconnect(this, nullptr, this, nullptr);
    StopJobContext();
}

// ---- requests

void cSceneGraph::emitDeferredValidate() {
    if (validatePending || state < eState::NeedsValidation || pendingRevalidations != 0)
        return;
    if (restartRunningJob())
        return;
    state = eState::NeedsValidation;
    validatePending = true;
    emit DeferredValidate();
}

bool cSceneGraph::restartRunningJob() {
    if (!async || !JobInProcessing() || evalStages == -1)
        return false;
    if (pastFirstStage)
        abortFlags |= Restart;
    ++pendingRevalidations;
    return true;
}

bool cSceneGraph::isCompatiblePyramid() const {
    if (!imageViewport || compositeCache.isEmpty() || compositePyramid.isEmpty())
        return false;
    const PixelPlane& finest = compositeCache.level(0).plane();
    return compositePyramid.size() == finest.size()
           && compositePyramid.pixelFormat(ChannelFilter::ColorAndAuxiliary)
                  == finest.pixelFormat(ChannelFilter::ColorAndAuxiliary)
           && compositePyramid.profile() == finest.profile();
}

// ---- the tree

int cSceneGraph::BuildTree(const DocumentData::ptr_t& documentHandle, unsigned selectionId,
                           const ActiveLayers& activeLayers, int mode) {
    const DocumentData* doc = documentHandle.get();
    if (!doc)
        return 0;
    if (mode & ForgetRoot) {
        builtRoot = nullptr;
        mode &= ~ForgetRoot;
    }
    if (mode != Rebuild && state < eState::NodesBuilt)
        mode = Rebuild;
    const unsigned activeId = activeLayers.ids.size() == 1 ? activeLayers.ids.front() : 0;
    const Selection* selection = doc->GetSelection(selectionId, false).get();
    const Selection* previousSelection = activeSelection.data();

    const PixelFormat format(doc->ChannelSet().filter(ChannelFilter::ColorAndAuxiliary), doc->Type());
    if (builtRoot == doc->Root().get() && state >= eState::NeedsValidation && !compositeCache.isEmpty()
        && compositeCache.size() == doc->Size()
        && compositeCache.level(0).plane().pixelFormat(ChannelFilter::ColorAndAuxiliary) == format
        && compositeCache.level(0).plane().profile() == doc->Profile()) {
        int result = 0;
        if (selection != activeSelection.data()) {
            if (drawMode == eSGDrawMode::Selection) {
                result = SetActiveSelection(selection);
            } else {
                activeSelectionId = selectionId;
                activeSelection = selection;
                result = InitSelection(doc->Size(), previousSelection);
                emitDeferredValidate();
            }
        }
        if (drawMode == eSGDrawMode::LayerChannel && activeId != activeLayerId)
            result |= SetActiveLayer(doc->GetLayer(activeId).get(), 0);
        return result;
    }

    document = doc;
    builtRoot = doc->Root().get();
    activeLayerId = activeId;
    activeLayer = doc->GetLayer(activeId).get();
    activeSelectionId = selectionId;
    activeSelection = selection;
    int result = InitSelection(doc->Size(), previousSelection);
    if (!selectionDirty.isEmpty() && state == eState::Valid)
        state = eState::NeedsValidation;

    NodeList previous;
    if (mode == Rebuild) {
        NodeList built;
        built.reserve(nodes.size());
        BuildSceneGraph visitor(&built);
        if (doc->Root())
            doc->Root()->Accept(&visitor);
        SetEnableJobContext(false);
        if (built.empty()) {
            nodes.clear();
            state = eState::NoNodes;
            clearComposite();
            return result;
        }
        previous.swap(nodes);
        nodes.swap(built);
        state = state <= eState::NodesBuilt ? eState::NodesBuilt : eState::NeedsValidation;
    } else if (mode == Restore) {
        for (SmartPtr<cBaseNodeSG>& node : nodes)
            node->ReinitLayerPtrs(doc);
    }
    result |= InitCaches(format, doc->Size(), doc->Profile(), mode == Rebuild ? &previous : &nodes);
    return result;
}

void cSceneGraph::clearComposite() {
    // With the last composited layer gone, the picture shows nothing rather than what was there before.
    if (!compositeCache.isEmpty()) {
        compositeCache.ClearDirty();
        for (int i = 0; i < compositeCache.levelCount(); ++i) {
            zeroFill(compositeCache.level(i).plane(), IRegion(compositeCache.level(i).rect()));
            levelBounds[std::size_t(i)] = IRect();
        }
    }
    if (!compositePyramid.isEmpty()) {
        for (Channel channel : compositePyramid.channelSet())
            zeroFill(compositePyramid, channel, IRegion(compositePyramid.baseRect()));
        compositePyramid.NotifyChanges();
    }
}

int cSceneGraph::InitCaches(const PixelFormat& format, const ISize& size, const ProfilePtr& profile, NodeList* old) {
    if (state < eState::NodesBuilt)
        return 0;
    const ChannelSet cacheChannels = compositeCache.isEmpty()
                                         ? ChannelSet()
                                         : compositeCache.level(0).plane().channelSet(ChannelFilter::ColorAndAuxiliary);
    const ChannelSet working = format.channels() == cacheChannels ? workingChannels : format.channels();
    SetEnableJobContext(false);

    bool invalidateAll = false;
    if (!compositeCache.isEmpty() && compositeCache.size() == size
        && compositeCache.level(0).plane().pixelFormat(ChannelFilter::ColorAndAuxiliary) == format) {
        if (compositeCache.level(0).plane().profile() != profile)
            compositeCache.setProfile(profile);
        state = eState::NeedsValidation;
        if (!old || old->empty()) {
            for (SmartPtr<cBaseNodeSG>& node : nodes)
                node->InitCache(format, size, profile, nullptr, 0);
            invalidateAll = true;
        } else if (old == &nodes) {
            for (SmartPtr<cBaseNodeSG>& node : nodes)
                node->InitCache(format, size, profile, node.get(), 0);
        } else if (nodes.empty()) {
            invalidateAll = true;
        } else {
            bool changed = nodes.size() != old->size();
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                cBaseNodeSG* partner = nullptr;
                int shift = 0;
                for (std::size_t j = 0; j < old->size(); ++j)
                    if ((*old)[j]->layerId == nodes[i]->layerId) {
                        if ((*old)[j]->kind == nodes[i]->kind) {
                            partner = (*old)[j].get();
                            shift = int(i) - int(j);
                        }
                        break;
                    }
                changed = changed || shift != 0;
                nodes[i]->InitCache(format, size, profile, partner, shift);
            }
            invalidateAll = changed;
            // What lies beneath the nodes changed: adjustments, blend-if layers and Pass Through groups that read
            // it must hear of it in the dirty pass.
            orderChanged = changed;
        }
    } else {
        compositeCache = PyramidPP(format, size, profile, minimumLevelSize);
        levelBounds.assign(std::size_t(compositeCache.levelCount()), IRect());
        state = eState::NeedsValidation;
        for (SmartPtr<cBaseNodeSG>& node : nodes)
            node->InitCache(format, size, profile, nullptr, 0);
        invalidateAll = true;
    }
    if (invalidateAll)
        compositeCache.InvalidateData(IRegion(compositeCache.rect()),
                                      compositeCache.level(0).plane().channelSet(ChannelFilter::ColorAndAuxiliary));
    const int result = !working.empty() && internalSetWorkingChannels(working) ? WorkingChannelsChanged : 0;
    emitDeferredValidate();
    return result;
}

void cSceneGraph::Clear() {
    // The job reads the nodes: it ends before they go.
    SetEnableJobContext(false);
    state = eState::Nothing;
    builtRoot = nullptr;
    document = nullptr;
    nodes.clear();
}

void cSceneGraph::UpdateInitLayerPtr() {
    for (SmartPtr<cBaseNodeSG>& node : nodes)
        node->UpdateInitLayerPtr();
}

void cSceneGraph::UpdateLayersPtr(unsigned id, const Layer* layer, bool changed, const DocumentData::ptr_t& doc,
                                  int thumbnailKind) {
    if (state < eState::NodesBuilt)
        return;
    document = doc.get();
    if (changed) {
        std::vector<std::pair<unsigned, const Layer*>> walk{{id, layer}};
        if (doc) {
            std::vector<const LayerGroup*> parents;
            doc->GetParentsToLayer(id, parents, true);
            for (const LayerGroup* parent : parents)
                walk.emplace_back(parent->Id(), parent);
        }
        for (const auto& [step, object] : walk) {
            if (step == activeLayerId)
                activeLayer = object;
            cBaseNodeSG* node = LayerNode(step);
            if (node && node->layer == object)
                break;
            if (node)
                node->layer = object;
        }
        builtRoot = thumbnailKind > 0 && builtRoot && doc ? doc->Root().get() : nullptr;
        if (thumbnailKind > 0)
            return;
    } else {
        if (thumbnailKind > 0)
            return;
        builtRoot = nullptr;
    }
    if (generateThumbnails) {
        const int kind = std::abs(thumbnailKind);
        if (!(kind & 3)) {
            AddThumbnailInfo(eThumbnailType::Content, doc.get(), 0);
        } else {
            if (kind & 1)
                AddThumbnailInfo(eThumbnailType::Content, doc.get(), id);
            if (kind & 2)
                AddThumbnailInfo(eThumbnailType::Mask, doc.get(), id);
        }
    }
}

void cSceneGraph::UpdateSelectionPtr(unsigned id, const Selection* selection, bool changed,
                                     const DocumentData::ptr_t& doc, int thumbnailKind) {
    if (!changed || id != activeSelectionId)
        return;
    activeSelection = selection;
    if (thumbnailKind == 0 && generateThumbnails)
        AddThumbnailInfo(eThumbnailType::Selection, doc.get(), id);
}

// ---- active objects and working channels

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
        const ChannelSet all = compositeCache.isEmpty()
                                   ? ChannelSet()
                                   : compositeCache.level(0).plane().channelSet(ChannelFilter::ColorAndAuxiliary);
        if (internalSetWorkingChannels(all) && state == eState::NeedsValidation)
            emitDeferredValidate();
        return WorkingChannelsChanged;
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
        const ChannelSet all = compositeCache.isEmpty()
                                   ? ChannelSet()
                                   : compositeCache.level(0).plane().channelSet(ChannelFilter::ColorAndAuxiliary);
        if (internalSetWorkingChannels(all) && state == eState::NeedsValidation)
            emitDeferredValidate();
        return WorkingChannelsChanged;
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
    if (!extraPyramid.isEmpty() && extraPyramid.size() == size && extraPyramid.pixelFormat() == format) {
        if (extraPyramid.profile())
            extraPyramid.setProfile({});
    } else {
        extraPyramid = PixelPlane(ChannelSet{Channel::Alpha}, ChannelType::UInt8, size);
    }
    extraBounds = IRect();
}

namespace {

bool setExtraMode(cSceneGraph::eDrawExtraMode& stored, cSceneGraph::eDrawExtraMode mode) {
    if (stored == mode)
        return false;
    stored = mode;
    return true;
}

} // namespace

bool cSceneGraph::SetDrawExtraMode_Alpha(eDrawExtraMode mode) {
    if (!setExtraMode(alphaDrawMode, mode))
        return false;
    if (drawMode != eSGDrawMode::LayerChannel || !workingChannels.hasChannel(Channel::Alpha))
        return false;
    PrepareExtraPyramid();
    extraDirty = IRegion(extraPyramid.rect());
    return true;
}

bool cSceneGraph::SetDrawExtraMode_Mask(eDrawExtraMode mode) {
    if (!setExtraMode(maskDrawMode, mode))
        return false;
    if (drawMode != eSGDrawMode::LayerChannel || !workingChannels.hasChannel(Channel::Mask))
        return false;
    PrepareExtraPyramid();
    extraDirty = IRegion(extraPyramid.rect());
    return true;
}

bool cSceneGraph::SetDrawExtraMode_Selection(eDrawExtraMode mode) {
    if (!setExtraMode(selectionDrawMode, mode))
        return false;
    if (drawMode != eSGDrawMode::Selection || !workingChannels.hasChannel(Channel::Selection))
        return false;
    PrepareExtraPyramid();
    extraDirty = IRegion(extraPyramid.rect());
    return true;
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

// ---- nodes

cBaseNodeSG* cSceneGraph::LayerNode(unsigned id) const {
    for (const SmartPtr<cBaseNodeSG>& node : nodes)
        if (cBaseNodeSG* found = node->LayerNode(id))
            return found;
    return nullptr;
}

bool cSceneGraph::FindLayerNode(unsigned id, NodeList*& list, int& index) {
    NodeList* start = list;
    for (std::size_t i = 0; i < start->size(); ++i) {
        cBaseNodeSG* node = (*start)[i].get();
        if (node->layerId == id) {
            index = int(i);
            return true;
        }
        if (node->kind == cBaseNodeSG::eKind::Group) {
            list = &static_cast<cGroupLayerSG*>(node)->children;
            if (FindLayerNode(id, list, index))
                return true;
            list = start;
        }
    }
    return false;
}

void cSceneGraph::replaceNode(NodeList& list, int index, const RasterLayer* raster, unsigned parent, bool insertAfter) {
    SmartPtr<cBaseNodeSG> node = makeSmart<cRasterLayerSG>(parent, raster);
    if (insertAfter)
        list.insert(list.begin() + index + 1, node);
    else
        list[std::size_t(index)] = node;
    const PixelPlane& finest = compositeCache.level(0).plane();
    node->InitCache(finest.pixelFormat(ChannelFilter::ColorAndAuxiliary), finest.size(), finest.profile(), nullptr, 0);
}

int cSceneGraph::ChangeNodeLayerToRasterLayer(unsigned id, const RasterLayer* raster) {
    NodeList* list = &nodes;
    int index = 0;
    if (!raster || compositeCache.isEmpty() || !FindLayerNode(id, list, index))
        return 0;
    // The job reads the node that is replaced.
    SetEnableJobContext(false);
    activeLayerId = id;
    if (id != 0)
        activeLayer = raster;
    replaceNode(*list, index, raster, (*list)[std::size_t(index)]->parentId, false);
    const bool changed = internalSetWorkingChannels(workingChannels);
    emitDeferredValidate();
    return changed ? WorkingChannelsChanged : 0;
}

void cSceneGraph::PlaceVirtualLayer(unsigned id, const RasterLayer* raster) {
    NodeList* list = &nodes;
    int index = 0;
    if (!raster || compositeCache.isEmpty() || !FindLayerNode(id, list, index))
        return;
    WaitEndProcessing();
    SetEnableJobContext(false);
    replaceNode(*list, index, raster, (*list)[std::size_t(index)]->parentId, true);
    if (id == activeLayerId) {
        activeLayerId = raster->Id();
        activeLayer = raster;
    }
    emitDeferredValidate();
}

void cSceneGraph::ClearVirtualLayer(const RasterLayer* raster) {
    NodeList* list = &nodes;
    int index = 0;
    if (!raster || !FindLayerNode(raster->Id(), list, index) || index == 0)
        return;
    cBaseNodeSG* covered = (*list)[std::size_t(index - 1)].get();
    if (raster->Id() == activeLayerId) {
        activeLayerId = covered->layerId;
        activeLayer = covered->layer;
    }
    WaitEndProcessing();
    SetEnableJobContext(false);
    const unsigned coveredId = covered->layerId;
    list->erase(list->begin() + index);
    InvalidateLayer(coveredId, compositeCache.level(0).plane().channelSet(ChannelFilter::ColorAndAuxiliary));
}

// ---- thumbnails

void cSceneGraph::AddThumbnailInfo(eThumbnailType type, const DocumentData* doc, unsigned id) {
    bool hasDocument = false;
    for (const sThumbnailInfo& request : thumbnailRequests) {
        if (request.document != doc)
            continue;
        if (request.type == type && request.id == id)
            return;
        hasDocument = hasDocument || (request.type == eThumbnailType::Content && request.id == 0);
    }
    const auto tag = [doc](eThumbnailType kind, unsigned of) {
        return doc ? doc->GetThumbnailTag(kind, of) : QString();
    };
    if ((type == eThumbnailType::Content || type == eThumbnailType::Mask) && !hasDocument) {
        thumbnailRequests.push_back({eThumbnailType::Content, doc, 0, tag(eThumbnailType::Content, 0)});
        if (id == 0)
            return;
    }
    thumbnailRequests.push_back({type, doc, id, tag(type, id)});
}

void cSceneGraph::GenLayersThumbnail(const DocumentData* doc, unsigned id, int thumbnailKind) {
    if (thumbnailKind > 0 || !generateThumbnails)
        return;
    const int kind = std::abs(thumbnailKind);
    if (!(kind & 3)) {
        AddThumbnailInfo(eThumbnailType::Content, doc, 0);
        return;
    }
    if (kind & 1)
        AddThumbnailInfo(eThumbnailType::Content, doc, id);
    if (kind & 2)
        AddThumbnailInfo(eThumbnailType::Mask, doc, id);
}

void cSceneGraph::GenOthersThumbnail(eThumbnailType, const DocumentData* doc, unsigned id) {
    if (generateThumbnails)
        AddThumbnailInfo(eThumbnailType::Selection, doc, id);
}

// ---- validation

void cSceneGraph::refreshSelectionPyramid() {
    const Selection* selection = activeSelection.data();
    if (!selection || selectionDirty.isEmpty() || selectionPyramid.isEmpty())
        return;
    if (drawMode == eSGDrawMode::Selection)
        extraDirty |= selectionDirty;
    const IRect previous = selectionBounds;
    IRect bounds = selection->OpacityBounds().translated(selection->Offset());
    if (!bounds.isEmpty())
        bounds = bounds & selectionPyramid.rect();
    selectionBounds = bounds;
    if (!previous.isEmpty()) {
        IRegion gone(previous);
        if (!bounds.isEmpty())
            gone.Exclude(bounds);
        if (!gone.isEmpty()) {
            zeroFill(selectionPyramid, Channel::Selection, gone);
            for (const IRect& rect : gone.rects())
                selectionDirty.Exclude(rect);
        }
    }
    selectionDirty.ClipTo(bounds);
    if (!selectionDirty.isEmpty() && selection->Raster()) {
        if (selection->Offset().x % 64 == 0 && selection->Offset().y % 64 == 0)
            selectionDirty.AlignTo(64, false);
        const PixelPlane raster(*selection->Raster(), Channel::Selection);
        const auto lock = selectionPyramid.lock();
        copy(selectionPyramid, selectionDirty, raster, Channel::Selection, selection->Offset());
    }
    selectionPyramid.NotifyChanges();
    selectionDirty = IRegion();
}

void cSceneGraph::refreshExtraPyramid() {
    if (drawMode == eSGDrawMode::Composite || extraPyramid.isEmpty())
        return;
    const IRect previous = extraBounds;
    const DataChannel* source = nullptr;
    PixelPlane sourcePlane;
    if (drawMode == eSGDrawMode::Selection) {
        if (!extraDirty.isEmpty()) {
            extraBounds = selectionBounds;
            source = selectionPyramid.channelReadOnly(Channel::Selection);
        }
    } else if (cBaseNodeSG* node = LayerNode(activeLayerId)) {
        const bool mask = workingChannels.hasChannel(Channel::Mask);
        PyramidScaledPP& cache = mask ? node->maskCache : node->sourceCache;
        const Channel channel = mask ? Channel::Mask : Channel::Alpha;
        if (!cache.isEmpty()) {
            extraDirty |= cache.level(0).dirty()[channel];
            if (!extraDirty.isEmpty()) {
                extraBounds = mask ? node->maskBounds : node->sourceBounds;
                sourcePlane = cache.level(0).ValidateData(extraDirty, ChannelSet{channel});
                source = sourcePlane.channelReadOnly(channel);
            }
        }
    }
    if (extraDirty.isEmpty())
        return;
    if (!previous.isEmpty()) {
        IRegion gone(previous);
        if (!extraBounds.isEmpty())
            gone.Exclude(extraBounds);
        if (!gone.isEmpty()) {
            zeroFill(extraPyramid, Channel::Alpha, gone);
            for (const IRect& rect : gone.rects())
                extraDirty.Exclude(rect);
        }
    }
    extraDirty.ClipTo(extraBounds);
    if (source && !extraDirty.isEmpty()) {
        extraDirty.AlignTo(64, false);
        const PixelPlane plane(*source, Channel::Alpha);
        const auto lock = extraPyramid.lock();
        copy(extraPyramid, extraDirty, plane, Channel::Alpha, IPoint());
    }
    extraDirty = IRegion();
    extraPyramid.NotifyChanges();
}

void cSceneGraph::Validate(bool wantAsync) {
    if (state < eState::NeedsValidation)
        return;
    validatePending = false;
    const bool compatible = wantAsync && isCompatiblePyramid();
    if (state == eState::Valid) {
        if ((compatible || compositePyramid.baseLevel() == 0) && pendingRevalidations == 0)
            return;
        state = eState::NeedsValidation;
    }
    if (async) {
        if (!compatible && JobInProcessing()) {
            SetEnableJobContext(false);
            pendingRevalidations = 0;
        } else if (compatible && restartRunningJob()) {
            return;
        }
    }
    async = compatible;

    ChannelsDirty dirty;
    if (orderChanged && !compositeCache.isEmpty())
        dirty.Include(compositeCache.level(0).plane().channelSet(ChannelFilter::ColorAndAuxiliary),
                      IRegion(compositeCache.rect()));
    orderChanged = false;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->EvalDirty(dirty, true, i == 0);
    if (!compositeCache.isEmpty())
        compositeCache.InvalidateData(dirty);
    refreshSelectionPyramid();
    refreshExtraPyramid();

    const eDrawExtraMode extraMode = DrawExtraMode();
    if (!generateThumbnails && drawMode != eSGDrawMode::Composite
        && (extraMode == eDrawExtraMode::Instead4 || extraMode == eDrawExtraMode::Instead5)) {
        pendingRevalidations = 0;
        state = eState::Valid;
        emit Validated(document.data());
        return;
    }
    if (async) {
        FillJobData(nullptr);
        return;
    }
    evalLevel = 0;
    forcedLevel = -1;
    visibleRect = IRect();
    abortFlags = 0;
    jobDocument = document;
    pastFirstStage = false;
    evalStages = !compositeCache.isEmpty() && !compositeCache.level(0).dirty().isEmpty() ? 1 : 0;
    EvalJob();
}

// ---- the job

void cSceneGraph::SetEnableJobContext(bool enable) {
    abortFlags = enable ? 0 : Disabled;
    WorkJobContext::SetEnableJobContext(enable);
}

void cSceneGraph::DoFillJobData(const void*) {
    FillAsyncData();
    SetEnableJobContext(true);
}

bool cSceneGraph::PrepareJobData() {
    return evalStages != -1;
}

int cSceneGraph::levelForZoom(double zoom) const {
    double scale = zoom;
    return compositeCache.GetLevelForScale(scale);
}

void cSceneGraph::FillAsyncData() {
    jobDocument = document;
    if (forcedLevel >= 0) {
        evalLevel = forcedLevel;
        forcedLevel = -1;
    } else {
        evalLevel = imageViewport ? levelForZoom(imageViewport->ImageZoom()) : 0;
    }
    const ISize size = compositeCache.size();
    const DRect view = imageViewport ? imageViewport->ImageViewRect() : DRect(0, 0, size.width, size.height);
    const double area = view.isEmpty() ? 0 : (view.right - view.left) * (view.bottom - view.top);
    if (area > 0.5 * double(size.width) * double(size.height))
        visibleRect = IRect();
    else
        visibleRect = alignedOutward(IRect(int(std::floor(view.left)), int(std::floor(view.top)),
                                           int(std::ceil(view.right)), int(std::ceil(view.bottom))));
    CalcEvalStages();
}

void cSceneGraph::CalcEvalStages() {
    pastFirstStage = false;
    const bool dirty = evalLevel < compositeCache.levelCount() && !compositeCache.level(evalLevel).dirty().isEmpty();
    evalStages = (dirty ? 1 : 0) + (visibleRect.isEmpty() ? 0 : 1);
}

bool cSceneGraph::buildStage(int stage, PyramidLevelPP& level) {
    ChannelsDirty& levelDirty = level.dirty();
    ChannelsDirty requested = levelDirty;
    IRegion total = requested.TotalDirty();
    requested.Include(level.plane().channelSet(ChannelFilter::ColorAndAuxiliary), total);
    ChannelsDirty done = requested;
    if (!visibleRect.isEmpty()) {
        done.ClipTo(visibleRect);
        IRect expanded = visibleRect;
        const IRect wanted = visibleRect;
        for (const SmartPtr<cBaseNodeSG>& node : nodes)
            node->ExpandEffectSourceBounds(level.index(), wanted, expanded);
        if (!expanded.isEmpty())
            expanded = alignedOutward(expanded & compositeCache.rect());
        requested.ClipTo(expanded);
        total.ClipTo(expanded);
        visibleRect = IRect();
    }
    if (!requested.isEmpty()) {
        IRect& bounds = levelBounds[std::size_t(level.index())];
        if (!bounds.isEmpty()) {
            total.ClipTo(bounds);
            zeroFill(level.plane(), total);
        }
        IRect resultRect;
        for (std::size_t i = 0; i < nodes.size() && abortFlags == 0; ++i)
            nodes[i]->BuildResult(level, requested, i == 0, resultRect, abortFlags, buffers);
        if (abortFlags == 0 && resultRect != bounds) {
            IRegion stale(bounds);
            if (!resultRect.isEmpty())
                stale.Exclude(resultRect);
            if (!stale.isEmpty())
                zeroFill(level.plane(), stale);
            bounds = resultRect;
        }
    }
    if (abortFlags != 0)
        return false;
    levelDirty.Exclude(done);
    SendSignalToGUI(stage, &requested);
    return evalStages != -1;
}

void cSceneGraph::EvalJob() {
    const int index = evalLevel;
    int count = 0;
    if (evalStages >= 1 && index < compositeCache.levelCount()) {
        PyramidLevelPP& level = compositeCache.level(index);
        while (count < evalStages) {
            if (abortFlags != 0)
                break;
            if (!level.dirty().isEmpty() && !buildStage(count + 1, level))
                break;
            if (abortFlags != 0)
                break;
            pastFirstStage = evalStages > 1;
            ++count;
        }
    }
    pastFirstStage = false;
    if (evalStages != -1) {
        if (abortFlags == Disabled) {
            evalStages = -1;
        } else {
            evalStages = count;
            SendSignalToGUI(count, nullptr);
        }
    }
    if (abortFlags != 0)
        pendingRevalidations = 0;
}

void cSceneGraph::SendSignalToGUI(int code, const void* userData) {
    if (async)
        WorkJobContext::SendSignalToGUI(code, userData);
    else
        SignalFromWorkThread(code, userData);
}

void cSceneGraph::SignalFromWorkThread(int code, const void* userData) {
    const int index = evalLevel;
    if (index >= compositeCache.levelCount())
        return;
    const PixelPlane& plane = compositeCache.level(index).plane();
    if (const auto* built = static_cast<const ChannelsDirty*>(userData)) {
        if (isCompatiblePyramid()
            || (!async && !compositePyramid.isEmpty() && compositePyramid.size() == plane.size()
                && compositePyramid.pixelFormat(ChannelFilter::ColorAndAuxiliary)
                       == plane.pixelFormat(ChannelFilter::ColorAndAuxiliary)
                && compositePyramid.profile() == plane.profile())) {
            if (compositePyramid.baseLevel() != index)
                compositePyramid.SetBaseLevel(index, false);
            if (!built->isEmpty())
                compositePyramid.FastUpdate(plane, built->TotalDirty());
        } else {
            compositePyramid = plane;
        }
    }
    if (code != evalStages)
        return;
    if (code == 0 && !compositePyramid.isEmpty()) {
        if (compositePyramid.baseLevel() < index) {
            compositePyramid.SetBaseLevel(index, true);
        } else if (compositePyramid.baseLevel() > index) {
            compositePyramid.SetBaseLevel(index, false);
            compositePyramid.FastUpdate(plane, IRegion(plane.rect()));
        }
    }
    evalStages = -1;
    if (pendingRevalidations != 0) {
        pendingRevalidations = 0;
        state = eState::NeedsValidation;
        emit DeferredValidate();
    } else {
        state = eState::Valid;
        emit Validated(jobDocument.data());
    }
}

void cSceneGraph::ViewportZoomed(double imageZoom) {
    if ((state <= eState::NodesBuilt && compositeCache.levelCount() < 2) || !isCompatiblePyramid())
        return;
    const int level = levelForZoom(imageZoom);
    if (level >= compositePyramid.baseLevel())
        return;
    if (forcedLevel >= 0 && level >= forcedLevel)
        return;
    forcedLevel = level;
    if (restartRunningJob())
        return;
    async = true;
    FillJobData(nullptr);
}

void cSceneGraph::ViewportPanned() {
    if (!pastFirstStage || !imageViewport || evalLevel >= compositeCache.levelCount())
        return;
    const DRect view = imageViewport->ImageViewRect();
    const IRect visible = alignedOutward(IRect(int(std::floor(view.left)), int(std::floor(view.top)),
                                               int(std::ceil(view.right)), int(std::ceil(view.bottom))));
    const ChannelsDirty& dirty = compositeCache.level(evalLevel).dirty();
    IRegion total = dirty.TotalDirty();
    total.ClipTo(visible);
    if (!dirty.isEmpty() && !total.isEmpty() && async && JobInProcessing() && evalStages != -1) {
        abortFlags |= Restart;
        ++pendingRevalidations;
    }
}

} // namespace Nirax::Document::Detail
