// Builds the tree of layer nodes from the document, sets up its caches, and keeps its nodes in step with the layers.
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

namespace {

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

} // namespace Nirax::Document::Detail
