// The small documents and histories that the document tests build their workspaces from.
#pragma once

#include "document/RasterLayer.h"
#include "document/WorkSpace.h"

namespace Nirax::Document::Fixture {

inline const DataStorage::ChannelSet rgba{DataStorage::Channel::Red, DataStorage::Channel::Green,
                                          DataStorage::Channel::Blue, DataStorage::Channel::Alpha};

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

} // namespace Nirax::Document::Fixture
