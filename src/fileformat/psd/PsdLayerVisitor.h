// Turns a document's layer tree into the records of a layered-format file, bottom layer first: a group becomes the
// divider that opens it, its children and its own record; every layer's channels are cut to its bounds.
#pragma once

#include "document/DocumentData.h"
#include "document/LayerVisitor.h"
#include "fileformat/psd/PsdLayers.h"

namespace Nirax::Document::FileFormat {

class PsdLayerVisitor : public LayerVisitor {
public:
    /// Text layers get their type-tool tree when `exportText`, with font sizes stored at `textResolution`, the
    /// file's vertical resolution.
    PsdLayerVisitor(const DocumentData& document, const ActiveLayers& active, bool exportText = false,
                    double textResolution = 72);

    void EnterLayerGroup(const LayerGroup* group) override;
    void ExitLayerGroup(const LayerGroup* group) override;
    void VisitAdjustLayer(const AdjustLayer* layer) override;
    void VisitRasterLayer(const RasterLayer* layer) override;
    void VisitArtisticLayer(const ArtisticLayer* layer) override;
    void VisitTextLayer(const TextLayer* layer) override;

    /// The single record of a flat picture.
    static PSDLayerStruct VisitPixelPlane(const DataStorage::PixelPlane& plane);

    std::vector<PSDLayerStruct> records;
    std::set<quint32> selectedIndices;

private:
    void visitLayer(PSDLayerStruct& record, const Layer* layer);
    void groupChannels(PSDLayerStruct& record) const;
    void addPixels(PSDLayerStruct& record, const Layer* layer, const DataStorage::PixelPlane* content, bool artistic);

    quint32 m_nextIndex = 1;
    DataStorage::ChannelSet m_exportChannels;
    IRect m_documentRect;
    const ActiveLayers& m_active;
    DataStorage::ChannelType m_maskType;
    DataStorage::ProfilePtr m_profile;
    bool m_exportText; ///< Whether text layers get their type-tool tree.
    double m_textResolution;
};

} // namespace Nirax::Document::FileFormat
