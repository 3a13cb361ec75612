#include "document/LayerVisitor.h"

#include "document/AdjustLayer.h"
#include "document/ArtisticLayer.h"
#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/ShapesLayer.h"
#include "document/TextLayer.h"

namespace Nirax::Document {

void LayerVisitor::EnterLayerGroup(const LayerGroup* group) {
    if (groupFirst)
        VisitLayerGroup(group);
}

void LayerVisitor::ExitLayerGroup(const LayerGroup* group) {
    if (!groupFirst)
        VisitLayerGroup(group);
}

void LayerVisitor::VisitLayerGroup(const LayerGroup* group) {
    UnhandledVisit(group);
}

void LayerVisitor::VisitAdjustLayer(const AdjustLayer* layer) {
    UnhandledVisit(layer);
}

void LayerVisitor::VisitRasterLayer(const RasterLayer* layer) {
    UnhandledVisit(layer);
}

void LayerVisitor::VisitArtisticLayer(const ArtisticLayer* layer) {
    UnhandledVisit(layer);
}

void LayerVisitor::VisitShapesLayer(const ShapesLayer* layer) {
    UnhandledVisit(layer);
}

void LayerVisitor::VisitTextLayer(const TextLayer* layer) {
    UnhandledVisit(layer);
}

} // namespace Nirax::Document
