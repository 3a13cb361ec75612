// The small documents and histories that the document tests build their workspaces from.
#pragma once

#include "document/LayerCombiner.h"
#include "document/RasterLayer.h"
#include "document/WorkSpace.h"
#include "support/Planes.h"

#include <utility>
#include <vector>

namespace Nirax::Document::Fixture {

inline const DataStorage::ChannelSet rgba{DataStorage::Channel::Red, DataStorage::Channel::Green,
                                          DataStorage::Channel::Blue, DataStorage::Channel::Alpha};

using ThumbnailRequest = std::pair<eThumbnailType, unsigned>;

/// The scene graph's pending thumbnail requests, as type and object.
inline std::vector<ThumbnailRequest> thumbnailRequests(WorkSpace& workspace) {
    std::vector<ThumbnailRequest> list;
    for (const Detail::cSceneGraph::sThumbnailInfo& request : workspace.SceneGraph().thumbnailRequests)
        list.emplace_back(request.type, request.id);
    return list;
}

/// A history of one state, the document itself.
inline snapshots_t single(const DocumentData::ptr_t& document) {
    snapshots_t snapshots;
    snapshots.list.push_back({document, QString()});
    return snapshots;
}

/// An RGBA document of `size` holding one empty raster layer, id 1.
inline DocumentData::ptr_t oneLayerDocument(const ISize& size) {
    DocumentData::ptr_t document(new DocumentData);
    document.rw()->SetSize(size);
    document.rw()->SetChannelSet(rgba);
    auto* raster = new RasterLayer;
    raster->SetId(1);
    Layer::ptr_t layer(raster);
    document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    return document;
}

/// Gives the single active layer `id` an empty mask of `size` in a step of its own and makes the mask what is edited,
/// compositing between.
inline void editNewMask(WorkSpace& workspace, unsigned id, const ISize& size) {
    workspace.BeginTransaction("Mask", {}, BusyCommand);
    workspace.SetLayerMask(id, ChannelPtr(new DataStorage::DataChannel(size, DataStorage::ChannelType::UInt8)), {},
                           false);
    workspace.Commit();
    workspace.SG_DataPyramid();
    workspace.SetMaskActivated(1);
}

/// One 8-bit sample as a number.
inline int sampleAt(const DataStorage::PixelPlane& plane, DataStorage::Channel channel, int x, int y) {
    return Nirax::Test::sampleAt<std::uint8_t>(plane, channel, x, y);
}

/// A raster layer named after its id, filled with seeded 8-bit RGBA noise of `size` at `offset`.
inline Layer::ptr_t seededLayer(unsigned id, IPoint offset, const ISize& size, unsigned seed) {
    using namespace DataStorage;
    auto* layer = new RasterLayer;
    layer->SetId(id);
    layer->SetName(QStringLiteral("Layer %1").arg(id));
    layer->SetPlane(PlanePtr(new PixelPlane(Nirax::Test::seededPlane(rgba, ChannelType::UInt8, size, seed))));
    layer->SetOffset(offset);
    layer->SetBlendChannels(rgba);
    layer->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    return Layer::ptr_t(layer);
}

/// A 100 x 80 RGBA document: layer 1 (60 x 50 at (0, 0)) above layer 2 (50 x 40 at (40, 30)), both seeded noise.
inline DocumentData::ptr_t overlappingLayersDocument() {
    DocumentData::ptr_t doc(new DocumentData);
    doc.rw()->SetSize({100, 80});
    doc.rw()->SetChannelSet(rgba);
    Layer::ptr_t lower = seededLayer(2, {40, 30}, {50, 40}, 2), upper = seededLayer(1, {0, 0}, {60, 50}, 1);
    doc.rw()->internalAddLayer(lower, 0, 0, InsertBefore);
    doc.rw()->internalAddLayer(upper, 0, 0, InsertBefore);
    return doc;
}

} // namespace Nirax::Document::Fixture
