// Turns the layer tree of one document into the records that the layered document writer stores. Shapes layers have
// no record. A group's children are visited from the last to the first, so the file holds them in reverse.
#pragma once

#include "document/DocumentData.h"
#include "document/LayerVisitor.h"
#include "fileformat/native/NiraxRecords.h"

namespace Nirax::Document::FileFormat {

class NiraxLayerVisitor : public LayerVisitor {
public:
    explicit NiraxLayerVisitor(const ActiveLayers& active);

    void EnterLayerGroup(const LayerGroup* group) override;
    void ExitLayerGroup(const LayerGroup* group) override;
    void VisitAdjustLayer(const AdjustLayer* layer) override;
    void VisitRasterLayer(const RasterLayer* layer) override;
    void VisitArtisticLayer(const ArtisticLayer* layer) override;
    void VisitTextLayer(const TextLayer* layer) override;

    const PNiraxLayerStruct& Root() const { return m_root; }

private:
    PNiraxLayerStruct visit(unsigned kind, const Layer* layer);

    const ActiveLayers& m_active;
    std::vector<std::vector<PNiraxLayerStruct>*> m_stack;
    PNiraxLayerStruct m_root = std::make_shared<NiraxLayerStruct>();
};

} // namespace Nirax::Document::FileFormat
