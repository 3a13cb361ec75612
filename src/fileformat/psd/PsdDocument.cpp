// Layered documents in the layered format: records to layers on loading, layers to records on saving.
#include "datastorage/color/QImageBridge.h"
#include "datastorage/planes/OpacityBounds.h"
#include "datastorage/transfer/Transfer.h"
#include "document/AdjustLayer.h"
#include "document/Adjustment.h"
#include "document/ArtisticLayer.h"
#include "document/LayerCombinerFilter.h"
#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/SceneGraph.h"
#include "document/TextLayer.h"
#include "document/adjustments/ToneAdjustments.h"
#include "fileformat/FileFormatBase.h"
#include "fileformat/OpaqueAlpha.h"
#include "fileformat/psd/PsdFileStruct.h"
#include "fileformat/psd/PsdLayerVisitor.h"
#include "fileformat/psd/text/TypeTool.h"

#include <QCoreApplication>

#include <cstring>
#include <memory>

namespace Nirax::Document::FileFormat {
namespace {

using DataStorage::ChannelFilter;

void fillOpaque(DataChannel& channel) {
    const std::uint8_t byte = 255;
    const std::uint16_t word = 65535;
    const float one = 1.0f;
    const void* value = channel.type() == ChannelType::UInt16  ? static_cast<const void*>(&word)
                        : channel.type() == ChannelType::Float ? static_cast<const void*>(&one)
                                                               : static_cast<const void*>(&byte);
    channel.fillRect(channel.rect(), value);
}

/// A channel of the area's size holding the source's samples of that area; zero where the source has none.
ChannelPtr cut(const DataChannel* source, const IRect& area, const ISize& size, ChannelType type) {
    ChannelPtr channel(new DataChannel(size, type));
    if (source) {
        if (source->type() == type)
            channel.exclusiveData()->copy(*source, area, {0, 0});
        else
            channel.exclusiveData()->copy(DataChannel(*source, type), area, {0, 0});
    }
    return channel;
}

ChannelStruct entryOf(qint16 psdId, Channel channel, ChannelPtr data) {
    ChannelStruct entry;
    entry.psdId = psdId;
    entry.channel = channel;
    entry.dataLength = data ? 0 : 2;
    entry.data = std::move(data);
    return entry;
}

} // namespace

// Loading ---------------------------------------------------------------------------------------------------------

/// Builds a document's layer tree from the records of a file.
class PsdLayerBuilder {
public:
    PsdLayerBuilder(const PsdFileStruct& file, DocumentData& document) : m_file(file), m_document(document) {}

    void build() {
        auto position = m_file.layers.begin();
        walk(position, 0, 0);
    }
    ActiveLayers active;

private:
    using Position = std::vector<PSDLayerStruct>::const_iterator;
    static constexpr int maxDepth = 64;

    /// The record that closes the group which the divider at `position` opens; the end when none does.
    Position closing(Position position) const {
        int open = 0;
        for (; position != m_file.layers.end(); ++position) {
            if (position->sectionType == ePSDSection::Divider)
                ++open;
            else if (position->sectionType != ePSDSection::None && --open == 0)
                return position; // any other kind closes, as the walk takes it
        }
        return position;
    }

    /// Adds the records from `position` to the group; true when it stops at the record that closes the group.
    bool walk(Position& position, unsigned parentId, int depth) {
        for (; position != m_file.layers.end(); ++position) {
            const PSDLayerStruct& record = *position;
            if (record.sectionType == ePSDSection::None) {
                // Text the model shows comes first, whatever else the record holds; then the invert, then pixels.
                const shared_ptr<TextLayer> text = importedText(record);
                if (!text && record.adjustmentKey == psdKey("nvrt"))
                    invert(record, parentId);
                else
                    raster(record, parentId, text);
            } else if (record.sectionType == ePSDSection::Divider) {
                require(depth < maxDepth, ErrorText::DamagedFile);
                // The group's settings come with the record that closes it, after its children.
                const Position end = closing(position);
                auto* group = new LayerGroup;
                Layer::ptr_t handle(group);
                if (end != m_file.layers.end()) {
                    common(*group, *end);
                    blendAndMask(*group, *end);
                    combiner(*group, *end);
                }
                const unsigned id = m_document.internalAddLayer(handle, parentId, 0, InsertBefore);
                require(id != 0, ErrorText::DamagedFile);
                ++position;
                const bool closed = walk(position, id, depth + 1);
                // A group counts among the active layers by the record that closes it, after its children.
                if (end != m_file.layers.end())
                    activate(*end, id);
                if (!closed)
                    return false;
            } else {
                // A group's closing record outside any group.
                require(depth > 0, ErrorText::DamagedFile);
                return true;
            }
        }
        return false;
    }

    /// A new layer takes the record's state word whole, before its content: what it then gets marks its bounds. A
    /// text layer comes with its content, and keeps the marks that its content made.
    void common(Layer& layer, const PSDLayerStruct& record, bool built = false) const {
        const LayerStates marks = eLayerState::MaskBoundsUnknown | eLayerState::MaskBoundsDirty
                                  | eLayerState::BoundsUnknown | eLayerState::BoundsDirty;
        layer.SetState(built ? record.state | (layer.State() & marks) : record.state);
        layer.SetLayerLocks(record.locks);
        layer.SetName(record.name);
    }

    /// The blend channels, with the mask read from the first Mask entry.
    void blendAndMask(Layer& layer, const PSDLayerStruct& record) const {
        DataStorage::ChannelSet blend = m_document.ChannelSet();
        blend.remove(Channel::Mask);
        const auto mask = std::find_if(record.channelEntries.begin(), record.channelEntries.end(),
                                       [](const ChannelStruct& entry) { return entry.channel == Channel::Mask; });
        if (mask != record.channelEntries.end()) {
            readMask(layer, *mask, record);
            if (!(record.maskFlags & PSDLayerStruct::MaskDisabled))
                blend.add(Channel::Mask);
        }
        for (const ChannelStruct& entry : record.channelEntries)
            if (entry.channel != Channel::Mask && record.blendRestrictions.contains(quint32(qint32(entry.psdId))))
                blend.remove(entry.channel);
        layer.SetBlendChannels(blend);
    }

    void combiner(Layer& layer, const PSDLayerStruct& record) const {
        auto* combiner = new LayerCombiner;
        combiner->SetMode(record.blendMode);
        combiner->SetOpacityCoeff(record.opacity);
        layer.SetCombiner(shared_ptr<LayerCombiner>(combiner));
    }

    void readMask(Layer& layer, const ChannelStruct& entry, const PSDLayerStruct& record) const {
        IRect area = record.maskRect;
        if (entry.dataLength >= 3 && area.isEmpty())
            area = record.rect;
        // The mask covers the canvas and its own rectangle both, so that no part of either is cut or left bare.
        const IRect canvas(m_document.Size());
        const IRect covered = area.isEmpty() ? canvas : canvas | area;
        ChannelPtr mask(new DataChannel(covered.size(), ChannelType::UInt8));
        DataChannel& channel = *mask.exclusiveData();
        channel.fillRect(channel.rect(), &record.maskDefaultColor);
        if (entry.data && !area.isEmpty()) {
            const IPoint at(area.left - covered.left, area.top - covered.top);
            if (entry.data->type() == ChannelType::UInt8)
                channel.copy(*entry.data, entry.data->rect(), at);
            else
                channel.copy(DataChannel(*entry.data, ChannelType::UInt8), entry.data->rect(), at);
        }
        layer.SetMask(mask);
        layer.SetMaskOffset(covered.topLeft());
        DataChannel visible(canvas.size(), ChannelType::UInt8);
        visible.copy(channel,
                     IRect(canvas.left - covered.left, canvas.top - covered.top, canvas.right - covered.left,
                           canvas.bottom - covered.top),
                     {0, 0});
        QImage image;
        if (DataStorage::ThumbnailToQImage(image, &visible, Qt::white, 256))
            layer.UpdateThumbnail(image, true, QString());
    }

    void activate(const PSDLayerStruct& record, unsigned id) {
        const bool chosen = m_file.selectedLayerIds.empty() ? record.layerId == quint32(qint16(m_file.targetLayer))
                                                            : m_file.selectedLayerIds.contains(record.layerId);
        if (chosen)
            active.ids.push_back(id);
    }

    /// An invert adjustment layer; it blends by the record's mode and opacity like any other layer.
    void invert(const PSDLayerStruct& record, unsigned parentId) {
        auto* layer = new AdjustLayer;
        Layer::ptr_t handle(layer);
        common(*layer, record);
        layer->SetAdjustment(shared_ptr<Adjustment>(new Adjustment_Invert));
        layer->SetOffset(record.offset);
        layer->SetOpacityBounds(IRect(), true);
        blendAndMask(*layer, record);
        combiner(*layer, record);
        const unsigned id = m_document.internalAddLayer(handle, parentId, 0, InsertBefore);
        require(id != 0, ErrorText::DamagedFile);
        activate(record, id);
    }

    /// The editable text layer of the record when text is imported and its text is one the model shows faithfully.
    shared_ptr<TextLayer> importedText(const PSDLayerStruct& record) const {
        if (!m_file.importTextLayers)
            return {};
        return GetTextLayer(record.textData, {record.offset, {m_file.xResolution, m_file.yResolution}, &m_document});
    }

    /// A pixel layer, or the record's text layer, which renders its own pixels; both take the record's settings alike.
    void raster(const PSDLayerStruct& record, unsigned parentId, shared_ptr<TextLayer> text) {
        auto* pixelLayer = text ? nullptr : new RasterLayer;
        Layer& layer = text ? static_cast<Layer&>(*text.rw()) : *pixelLayer;
        Layer::ptr_t handle = text ? Layer::ptr_t(text) : Layer::ptr_t(pixelLayer);
        common(layer, record, bool(text));
        if (pixelLayer)
            loadPixels(pixelLayer, record);
        else
            blendAndMask(layer, record);
        combiner(layer, record);
        if (!record.grayRanges.isNeutral()) {
            auto* filter = new LayerCombinerFilter;
            const auto& [source, destination] = record.grayRanges;
            filter->thisLayer = {source[0], source[1], source[2], source[3]};
            filter->underlyingLayer = {destination[0], destination[1], destination[2], destination[3]};
            layer.SetCombinerFilter(LayerCombinerFilterPtr(filter));
        }
        const unsigned id = m_document.internalAddLayer(handle, parentId, 0, InsertBefore);
        require(id != 0, ErrorText::DamagedFile);
        activate(record, id);
    }

    /// The record's pixels, offset, blend channels and mask, and the thumbnail they give.
    void loadPixels(RasterLayer* layer, const PSDLayerStruct& record) const {
        const DataStorage::ChannelSet channels = m_document.ChannelSet() - DataStorage::ChannelSet{Channel::Mask};
        // A record none of whose channels holds samples has no pixels.
        const bool stored =
            std::any_of(record.channelEntries.begin(), record.channelEntries.end(),
                        [](const ChannelStruct& entry) { return entry.data && entry.channel != Channel::Mask; });
        PlanePtr plane(new PixelPlane(channels, m_document.Type(), stored ? record.rect.size() : ISize()));
        PixelPlane& pixels = *plane.exclusiveData();
        if (stored) {
            fillOpaque(*pixels.channelReadWrite(Channel::Alpha));
            for (const ChannelStruct& entry : record.channelEntries)
                if (entry.channel != Channel::None && entry.channel != Channel::Mask && entry.data
                    && pixels.hasChannel(entry.channel))
                    pixels.channelReadWrite(entry.channel)->copy(*entry.data, entry.data->rect(), {0, 0});
            CheckMonotone(pixels);
        }
        layer->SetPlane(plane);
        layer->SetOffset(record.offset);
        blendAndMask(*layer, record);
        // A layer without pixels shows as an empty canvas.
        PixelPlane canvas(channels, m_document.Type(), m_document.Size());
        if (layer->Plane())
            DataStorage::copy(canvas, *layer->Plane(), channels, layer->Plane()->rect(), record.offset);
        canvas.setProfile(m_document.Profile());
        QImage image;
        if (DataStorage::ThumbnailToQImage(image, canvas, 256))
            layer->UpdateThumbnail(image, false, QString());
    }

    const PsdFileStruct& m_file;
    DocumentData& m_document;
};

void buildPsdLayers(const PsdFileStruct& file, DocumentData& document, ActiveLayers& active) {
    PsdLayerBuilder builder(file, document);
    builder.build();
    active = builder.active;
}

namespace {

void validateLayers(const LayerGroup& group, const DocumentData& document) {
    for (const Layer::ptr_t& child : group.GetChildren()) {
        child->InitValidation(&document);
        if (const auto* nested = qobject_cast<const LayerGroup*>(child.get()))
            validateLayers(*nested, document);
    }
}

} // namespace

PixelPlane composedPicture(const DocumentData::ptr_t& document) {
    // The scene graph composes on this thread when asked to validate at once; it keeps no thumbnails here.
    validateLayers(*document->Root(), *document);
    Detail::cSceneGraph graph;
    graph.generateThumbnails = false;
    graph.BuildTree(document, 0, ActiveLayers(), Detail::cSceneGraph::Rebuild);
    graph.Validate(false);
    if (graph.CompositeCache().isEmpty())
        return PixelPlane(document->ChannelSet(), document->Type(), document->Size());
    PixelPlane picture = graph.CompositeCache().level(0).plane();
    picture.setProfile({});
    return picture;
}

// Saving ----------------------------------------------------------------------------------------------------------

PsdLayerVisitor::PsdLayerVisitor(const DocumentData& document, const ActiveLayers& active, bool exportText,
                                 double textResolution)
    : m_exportChannels(document.ChannelSet() - DataStorage::ChannelSet{Channel::Alpha, Channel::Mask}),
      m_documentRect(document.Size()), m_active(active), m_maskType(document.Type()), m_profile(document.Profile()),
      m_exportText(exportText), m_textResolution(textResolution) {
    stop = false;
    forward = false; // children bottom first, as the file lists them
}

void PsdLayerVisitor::visitLayer(PSDLayerStruct& record, const Layer* layer) {
    record.layerId = m_nextIndex++;
    record.name = layer->Name();
    record.rect = layer->OpacityBounds().translated(layer->Offset());
    record.offset = layer->Offset();
    if (m_active.ExistLayer(layer->Id()))
        selectedIndices.insert(record.layerId);
    if (const auto& combiner = layer->Combiner()) {
        record.blendMode = combiner->Mode();
        record.opacity = combiner->OpacityCoeff();
    }
    record.locks = layer->Locks();
    record.state = layer->State() & (eLayerState::Visible | eLayerState::MaskLinked);
    if (!layer->State().testFlag(eLayerState::Visible))
        record.flags |= PSDLayerStruct::Hidden;
    if (record.locks & (eLayerLocks::Color | eLayerLocks::Alpha | eLayerLocks::All))
        record.flags |= PSDLayerStruct::TransparencyProtected;
    if (const ChannelPtr& mask = layer->Mask()) {
        // A mask that hides everything is stored whole, lest it come back as no mask at all.
        IRect maskBounds = DataStorage::opacityBounds(*mask, mask->rect());
        if (maskBounds.isEmpty())
            maskBounds = mask->rect();
        if (!maskBounds.isEmpty()) {
            record.maskRect = IRect(maskBounds.topLeft() + layer->MaskOffset(), maskBounds.size());
            record.channelEntries.push_back(
                entryOf(-2, Channel::Mask, cut(mask.get(), maskBounds, maskBounds.size(), m_maskType)));
        }
        if (!layer->State().testFlag(eLayerState::MaskLinked))
            record.maskFlags |= PSDLayerStruct::MaskUnlinked;
        if (!layer->BlendChannels().hasChannel(Channel::Mask))
            record.maskFlags |= PSDLayerStruct::MaskDisabled;
    }
}

void PsdLayerVisitor::groupChannels(PSDLayerStruct& record) const {
    record.channelEntries.push_back(entryOf(-1, Channel::Alpha, {}));
    qint16 index = 0;
    for (const Channel channel : m_exportChannels)
        record.channelEntries.push_back(entryOf(index++, channel, {}));
}

void PsdLayerVisitor::EnterLayerGroup(const LayerGroup* group) {
    if (group->Id() == 0)
        return;
    PSDLayerStruct record;
    record.layerId = m_nextIndex++;
    record.name = QStringLiteral("</Layer group>");
    record.nameSource = psdKey("lset");
    record.sectionType = ePSDSection::Divider;
    record.flags = PSDLayerStruct::PixelsFlagged | PSDLayerStruct::PixelsIrrelevant;
    groupChannels(record);
    records.push_back(std::move(record));
}

void PsdLayerVisitor::ExitLayerGroup(const LayerGroup* group) {
    if (group->Id() == 0)
        return;
    PSDLayerStruct record;
    record.nameSource = psdKey("lset");
    record.sectionType = ePSDSection::ClosedGroup;
    record.flags = PSDLayerStruct::PixelsFlagged | PSDLayerStruct::PixelsIrrelevant;
    record.blendMode = LayerCombiner::eMode::PassThrough;
    visitLayer(record, group);
    groupChannels(record);
    qint16 index = 0;
    for (const Channel channel : m_exportChannels) {
        if (!group->BlendChannels().hasChannel(channel))
            record.blendRestrictions.insert(quint32(index));
        ++index;
    }
    records.push_back(std::move(record));
}

void PsdLayerVisitor::addPixels(PSDLayerStruct& record, const Layer* layer, const PixelPlane* content, bool artistic) {
    record.nameSource = psdKey("bgnd");
    record.flags = PSDLayerStruct::PixelsFlagged;
    visitLayer(record, layer);
    if (record.rect.isEmpty()) {
        if (artistic)
            return; // nothing to show: no record, though the index is used up
        record.rect = m_documentRect;
    }
    if (const auto& filter = layer->CombinerFilter()) {
        const auto& a = filter->thisLayer;
        const auto& b = filter->underlyingLayer;
        record.grayRanges.source = {a.lowStart, a.lowEnd, a.highStart, a.highEnd};
        record.grayRanges.destination = {b.lowStart, b.lowEnd, b.highStart, b.highEnd};
    }
    const IRect source = layer->OpacityBounds();
    const ChannelType type = content ? content->colorChannelType() : m_maskType;
    const DataChannel* alpha = content ? content->channelReadOnly(Channel::Alpha) : nullptr;
    // Without an Alpha the pixels are opaque; without a plane there are none.
    const bool opaque = content && (!alpha || uniformlyOpaque(*alpha));
    if (record.layerId == 1 && record.rect == m_documentRect && opaque) {
        // The background keeps its name source and has no transparency.
    } else if (!content) {
        record.nameSource = psdKey("layr");
        record.rect = IRect();
        record.channelEntries.push_back(entryOf(-1, Channel::Alpha, {}));
    } else {
        record.nameSource = psdKey("layr");
        ChannelPtr transparency = cut(alpha, source, record.rect.size(), type);
        if (!alpha)
            fillOpaque(*transparency.exclusiveData());
        record.channelEntries.push_back(entryOf(-1, Channel::Alpha, std::move(transparency)));
    }
    qint16 index = 0;
    for (const Channel channel : m_exportChannels) {
        const DataChannel* samples = content ? content->channelReadOnly(channel) : nullptr;
        record.channelEntries.push_back(
            entryOf(index, channel, content ? cut(samples, source, record.rect.size(), type) : ChannelPtr()));
        if (!layer->BlendChannels().hasChannel(channel))
            record.blendRestrictions.insert(quint32(index));
        ++index;
    }
    records.push_back(std::move(record));
}

void PsdLayerVisitor::VisitRasterLayer(const RasterLayer* layer) {
    PSDLayerStruct record;
    addPixels(record, layer, layer->Plane().get(), false);
}

void PsdLayerVisitor::VisitArtisticLayer(const ArtisticLayer* layer) {
    PSDLayerStruct record;
    const PixelPlane content = layer->RasterPlane();
    addPixels(record, layer, content.size().isEmpty() ? nullptr : &content, true);
}

void PsdLayerVisitor::VisitTextLayer(const TextLayer* layer) {
    // Text goes as the pixels it shows and, when asked, as its type-tool tree too, so that it stays editable. A layer
    // whose text was never rendered is rendered on a copy first, lest it leave no record and its text be lost.
    std::unique_ptr<TextLayer> rendered;
    if (layer->DataHolder() && layer->RasterPlane().size().isEmpty()) {
        rendered.reset(layer->Clone());
        TextLayer::sDataHolder& content = *rendered->rwDataHolder().exclusiveData();
        const ISize canvas = m_documentRect.size();
        PixelPlane plane(m_exportChannels | DataStorage::ChannelSet{Channel::Alpha}, m_maskType, canvas, m_profile);
        content.plane.swap(plane);
        QAbstractTextDocumentLayout::PaintContext context;
        content.UpdateRasterPlane({}, canvas, context, nullptr);
        layer = rendered.get();
    }
    PSDLayerStruct record;
    if (m_exportText && layer->DataHolder())
        record.textData = BuildTypeToolData(*layer->DataHolder(), layer->Offset(), m_textResolution);
    const PixelPlane content = layer->RasterPlane();
    addPixels(record, layer, content.size().isEmpty() ? nullptr : &content, true);
}

void PsdLayerVisitor::VisitAdjustLayer(const AdjustLayer* layer) {
    const auto& adjustment = layer->GetAdjustment();
    if (!adjustment || adjustment->Type() != Adjustment::eType::Invert)
        return;
    PSDLayerStruct record;
    record.nameSource = psdKey("cont");
    record.flags = PSDLayerStruct::PixelsFlagged | PSDLayerStruct::PixelsIrrelevant;
    record.adjustmentKey = psdKey("nvrt");
    visitLayer(record, layer);
    // An empty transparency, as groups have: a record without one would read as a locked background.
    record.channelEntries.insert(record.channelEntries.begin(), entryOf(-1, Channel::Alpha, {}));
    records.push_back(std::move(record));
}

PSDLayerStruct PsdLayerVisitor::VisitPixelPlane(const PixelPlane& plane) {
    PSDLayerStruct record;
    record.layerId = 1;
    record.name = QCoreApplication::translate("Document", "Layer %1").arg(QStringLiteral("1"));
    record.rect = plane.rect();
    record.nameSource = psdKey("layr");
    record.flags = PSDLayerStruct::PixelsFlagged;
    record.state = eLayerState::Visible;
    const ChannelType type = plane.colorChannelType();
    if (const DataChannel* alpha = plane.channelReadOnly(Channel::Alpha)) {
        record.rect = DataStorage::opacityBounds(*alpha, alpha->rect());
        record.channelEntries.push_back(entryOf(-1, Channel::Alpha, cut(alpha, record.rect, record.rect.size(), type)));
    }
    record.offset = record.rect.topLeft();
    qint16 index = 0;
    for (const Channel channel : plane.channelSet(ChannelFilter::Color))
        record.channelEntries.push_back(
            entryOf(index++, channel, cut(plane.channelReadOnly(channel), record.rect, record.rect.size(), type)));
    return record;
}

} // namespace Nirax::Document::FileFormat
