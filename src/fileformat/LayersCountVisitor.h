// Counts the layers of a document before it is saved: every layer but a group, and the artistic layers apart, since
// formats that store only flat pictures lose those.
#pragma once

#include "document/LayerVisitor.h"

namespace Nirax::Document::FileFormat {

class LayersCountVisitor : public LayerVisitor {
public:
    LayersCountVisitor() {
        groupFirst = true;
        forward = true;
    }

    void VisitLayerGroup(const LayerGroup*) override {}
    void VisitArtisticLayer(const ArtisticLayer*) override {
        ++layers;
        ++artisticLayers;
    }
    void UnhandledVisit(const Layer*) override { ++layers; }

    unsigned layers = 0;
    unsigned artisticLayers = 0;
};

} // namespace Nirax::Document::FileFormat
