// The layer tree of the layered document file: the records of groups, raster, text, adjustment and artistic layers,
// with their headers, masks and contents.
#include "datastorage/color/QImageBridge.h"
#include "datastorage/transfer/Transfer.h"
#include "document/Adjustment.h"
#include "document/DocumentData.h"
#include "document/LayerCombiner.h"
#include "document/LayerCombinerFilter.h"
#include "document/LayerEffects.h"
#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/adjustments/HueSaturation.h"
#include "document/adjustments/LevelsCurves.h"
#include "document/adjustments/ToneAdjustments.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/native/NiraxFileStruct.h"
#include "fileformat/native/NiraxLayerVisitor.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QThread>

namespace Nirax::Document::FileFormat {
namespace {

// The stored codes of the adjustment kinds differ from their type ids.
constexpr std::pair<Adjustment::eType, unsigned> adjustmentCodes[] = {
    {Adjustment::eType::Levels, 1},        {Adjustment::eType::Curves, 2}, {Adjustment::eType::BrightnessContrast, 4},
    {Adjustment::eType::HueSaturation, 5}, {Adjustment::eType::Invert, 6}, {Adjustment::eType::Threshold, 7},
    {Adjustment::eType::Posterize, 8},
};

/// The longest side of a text box, as long as that of text that sizes itself.
constexpr int maximumTextSide = 16000;

/// A layer or its mask lies at most this far from the canvas origin, so that its offset with its size, or negated,
/// is still an int.
constexpr qint64 farthestOffset = qint64(1) << 30;

bool withinReach(IPoint offset) {
    return std::abs(qint64(offset.x)) <= farthestOffset && std::abs(qint64(offset.y)) <= farthestOffset;
}

/// Loads nothing that the text names: no image, no style sheet, no file.
class ClosedTextDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

/// The stored HTML without images and without anything that would be fetched when shown.
QString withoutResources(const QString& html) {
    ClosedTextDocument parsed;
    parsed.setHtml(html);
    for (QTextBlock block = parsed.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (piece.isValid() && piece.charFormat().isImageFormat()) {
                QTextCursor cursor(&parsed);
                cursor.setPosition(piece.position());
                cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
                cursor.insertText(QString(piece.length(), QChar(' ')));
            }
        }
    QString cleaned = parsed.toHtml();
    static const QRegularExpression images(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression backgrounds(
        QStringLiteral("\\sbackground=\"[^\"]*\"|background-image:[^;\"]*;?|url\\([^)]*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    cleaned.remove(images);
    cleaned.remove(backgrounds);
    return cleaned;
}

bool isLayerKind(unsigned tag) {
    return tag == GroupRecord || tag == RasterRecord || tag == TextRecord || tag == AdjustRecord
           || tag == ArtisticRecord;
}

/// Makes the text document, which was built on the loading thread, belong to the thread that shows it.
void moveToInterfaceThread(QTextDocument& document) {
    if (const QCoreApplication* application = QCoreApplication::instance())
        if (document.thread() != application->thread())
            document.moveToThread(application->thread());
}

void applyLayerHeader(Layer& layer, const NiraxLayerStruct& record) {
    layer.SetName(record.name);
    layer.SetState(LayerStates::fromInt(record.state));
    layer.SetLayerLocks(LayerLocks::fromInt(record.locks));
    layer.SetOffset(record.offset);
    layer.SetMaskOffset(record.maskOffset);
    layer.SetBlendChannels(record.blendChannels);
    auto* combiner = new LayerCombiner;
    combiner->SetMode(LayerCombiner::eMode(record.blendMode));
    combiner->SetOpacityCoeff(record.opacity);
    layer.SetCombiner(shared_ptr<LayerCombiner>(combiner));
    if (record.blendIf != NiraxLayerStruct::neutralBlendIf) {
        auto* filter = new LayerCombinerFilter;
        const auto& l = record.blendIf;
        filter->thisLayer = {l[0], l[1], l[2], l[3]};
        filter->underlyingLayer = {l[4], l[5], l[6], l[7]};
        layer.SetCombinerFilter(LayerCombinerFilterPtr(filter));
    }
}

/// A plane that shows nothing, of one pixel or of the given size, for layers whose content is missing.
PixelPlane transparentPlane(const DataStorage::ChannelSet& channels, ChannelType type, ISize size) {
    DataStorage::ChannelSet withAlpha = channels.filter(ChannelFilter::Color);
    if (withAlpha.empty())
        withAlpha = DataStorage::ChannelSet::standardChannels(ColorSpace::RGB, false);
    withAlpha.add(Channel::Alpha);
    if (size.width <= 0 || size.height <= 0)
        size = ISize(1, 1);
    return PixelPlane(withAlpha, DataStorage::isSampleType(type) ? type : ChannelType::UInt8, size);
}

} // namespace

// The visitor -----------------------------------------------------------------------------------------------------

NiraxLayerVisitor::NiraxLayerVisitor(const ActiveLayers& active) : m_active(active) {
    groupFirst = true;
    forward = false;
}

PNiraxLayerStruct NiraxLayerVisitor::visit(unsigned kind, const Layer* layer) {
    auto record = std::make_shared<NiraxLayerStruct>();
    record->kind = kind;
    if (kind == GroupRecord)
        record->blendMode = 1;
    record->id = layer->Id();
    record->name = layer->Name();
    record->state = layer->State().toInt();
    record->locks = layer->Locks().toInt();
    record->blendChannels = layer->BlendChannels();
    record->offset = layer->Offset();
    record->maskOffset = layer->MaskOffset();
    if (const auto& combiner = layer->Combiner()) {
        record->blendMode = unsigned(combiner->Mode());
        record->opacity = combiner->OpacityCoeff();
    }
    if (const auto& filter = layer->CombinerFilter()) {
        const auto& a = filter->thisLayer;
        const auto& b = filter->underlyingLayer;
        record->blendIf = {a.lowStart, a.lowEnd, a.highStart, a.highEnd, b.lowStart, b.lowEnd, b.highStart, b.highEnd};
    }
    record->active = m_active.ExistLayer(layer->Id());
    record->effects = layer->GetEffects();
    record->mask = layer->Mask();
    if (kind != GroupRecord || layer->Id() != 0)
        if (!m_stack.empty())
            m_stack.back()->push_back(record);
    return record;
}

void NiraxLayerVisitor::EnterLayerGroup(const LayerGroup* group) {
    PNiraxLayerStruct record = visit(GroupRecord, group);
    if (group->Id() == 0 || m_stack.empty())
        m_root = record;
    m_stack.push_back(&record->children);
}

void NiraxLayerVisitor::ExitLayerGroup(const LayerGroup*) {
    if (!m_stack.empty())
        m_stack.pop_back();
}

void NiraxLayerVisitor::VisitRasterLayer(const RasterLayer* layer) {
    visit(RasterRecord, layer)->raster = layer->Plane().get();
}

void NiraxLayerVisitor::VisitArtisticLayer(const ArtisticLayer* layer) {
    visit(ArtisticRecord, layer)->artistic = layer->DataHolder();
}

void NiraxLayerVisitor::VisitAdjustLayer(const AdjustLayer* layer) {
    visit(AdjustRecord, layer)->adjustment = layer->GetAdjustment();
}

void NiraxLayerVisitor::VisitTextLayer(const TextLayer* layer) {
    visit(TextRecord, layer)->text = layer->DataHolder();
}

// Writing ---------------------------------------------------------------------------------------------------------

qint64 NiraxFileStruct::WriteLayerHeader(const NiraxLayerStruct& record) {
    qint64 written = WriteLong(record.id) + WriteText(record.name) + WriteLong(record.state) + WriteLong(record.locks)
                     + WriteLong(quint32(record.offset.x)) + WriteLong(quint32(record.offset.y))
                     + WriteLong(quint32(record.maskOffset.x)) + WriteLong(quint32(record.maskOffset.y))
                     + WriteChannelSet(record.blendChannels) + WriteLong(record.blendMode) + WriteFloat(record.opacity);
    for (const quint8 level : record.blendIf)
        written += PutChar(level);
    return written + PutChar(record.active ? 1 : 0);
}

qint64 NiraxFileStruct::writeKindHeader(const NiraxLayerStruct& record) {
    qint64 written = WriteLayerHeader(record);
    if (record.kind == TextRecord) {
        const TextLayer::sDataHolder fallback;
        const TextLayer::sDataHolder& text = record.text ? *record.text : fallback;
        written += WriteLong(quint32(text.fixedBounds.width)) + WriteLong(quint32(text.fixedBounds.height))
                   + WriteFloat(text.angle) + WriteDouble(text.scale.x) + WriteDouble(text.scale.y)
                   + WriteDouble(text.shear.x) + WriteDouble(text.shear.y) + WriteDouble(text.dpi.x)
                   + WriteDouble(text.dpi.y) + PutChar(text.antialias ? 1 : 0);
    } else if (record.kind == AdjustRecord) {
        // An adjustment layer may hold no adjustment yet: its code is 0, which no reader takes for a kind.
        unsigned code = 0;
        if (record.adjustment)
            for (const auto& [type, stored] : adjustmentCodes)
                if (type == record.adjustment->Type())
                    code = stored;
        written += WriteLong(code);
    } else if (record.kind == ArtisticRecord) {
        const ArtisticLayer::sDataHolder fallback;
        const ArtisticLayer::sDataHolder& art = record.artistic ? *record.artistic : fallback;
        written += WriteLong(quint32(art.flags)) + WriteFloat(art.textureScale) + WriteFloat(art.textureRelief)
                   + WriteFloat(art.backgroundOpacity) + WriteFloat(art.transition) + WriteColor(art.color1)
                   + WriteColor(art.color2);
    }
    return written;
}

qint64 NiraxFileStruct::WriteLayer(const PNiraxLayerStruct& handle) {
    const NiraxLayerStruct& record = *handle;
    qint64 written = writeKindHeader(record);
    TagList entries;
    const auto add = [&](unsigned tag, qint64 size) {
        if (size > 0)
            entries.emplace_back(tag, size);
        written += size;
    };
    if (record.mask)
        add(NiraxTag::Mask, WriteDataChannel(*record.mask));
    if (!record.effects.empty())
        add(NiraxTag::Effects, WriteLayerEffects(record.effects));
    if (record.kind == RasterRecord) {
        // A raster layer without pixels is stored as one transparent pixel, which every reader accepts.
        if (record.raster && !record.raster->isEmpty())
            add(NiraxTag::LayerPlane, WritePixelPlane(*record.raster));
        else
            add(NiraxTag::LayerPlane, WritePixelPlane(transparentPlane(record.blendChannels, ChannelType::UInt8, {})));
    }
    if (record.kind == ArtisticRecord) {
        // New artistic layers have no paint yet: they are stored as transparent paint of their raster's size.
        const ArtisticLayer::sDataHolder fallback;
        const ArtisticLayer::sDataHolder& art = record.artistic ? *record.artistic : fallback;
        const ISize size = art.paint && !art.paint->isEmpty() ? art.paint->size() : art.raster.size();
        if (art.paint && !art.paint->isEmpty())
            add(NiraxTag::ArtisticSource, WritePixelPlane(*art.paint));
        else
            add(NiraxTag::ArtisticSource,
                WritePixelPlane(transparentPlane(DataStorage::ChannelSet::standardChannels(ColorSpace::RGB, false),
                                                 ChannelType::UInt8, size)));
        const PixelPlane blank = transparentPlane({Channel::Gray}, ChannelType::UInt8, size);
        const DataChannel& zero = *blank.channelReadOnly(Channel::Alpha);
        add(NiraxTag::ArtisticA, WriteDataChannel(art.paintHeight ? *art.paintHeight : zero));
        add(NiraxTag::ArtisticB, WriteDataChannel(art.paintExtra ? *art.paintExtra : zero));
        if (art.texture)
            add(NiraxTag::ArtisticC, WriteDataChannel(*art.texture));
    }
    if (record.kind == AdjustRecord && record.adjustment)
        add(NiraxTag::AdjustmentParameters, WriteAdjustment(*record.adjustment));
    if (record.kind == TextRecord && record.text && record.text->document) {
        add(NiraxTag::Font, WriteFont(record.text->document->defaultFont()));
        add(NiraxTag::Html, WriteTextBlock(record.text->document->toHtml()));
    }
    for (const PNiraxLayerStruct& child : record.children)
        if (const qint64 size = WriteLayer(child); size > 0) {
            entries.emplace_back(child->kind, size);
            written += size;
        }
    return written + WriteTagsTable(entries);
}

// Reading ---------------------------------------------------------------------------------------------------------

NiraxLayerStruct BlockFileStruct::readLayerHeader() {
    NiraxLayerStruct record;
    record.id = ReadLong();
    record.name = ReadText();
    record.state = ReadLong();
    record.locks = ReadLong();
    record.offset.x = ReadInt();
    record.offset.y = ReadInt();
    record.maskOffset.x = ReadInt();
    record.maskOffset.y = ReadInt();
    requireSound(withinReach(record.offset) && withinReach(record.maskOffset));
    record.blendChannels = ReadChannelSet();
    record.blendMode = ReadLong();
    record.opacity = ReadFloat();
    for (quint8& level : record.blendIf)
        level = GetChar();
    record.active = GetChar() != 0;
    return record;
}

void BlockFileStruct::readLayerExtras(Layer& layer, const Table& table, qint64 contentStart, TilesDump& dump,
                                      bool effects, ProgressData* progress, double maskShare, bool oldMask) {
    const TableElement* mask = findEntry(table, NiraxTag::Mask, oldMask ? unsigned(NiraxTag::MaskOld) : 0u);
    if (mask) {
        if (progress && maskShare > 0)
            ProgressHelper(progress).setComplexity(maskShare);
        DataChannel channel;
        Open(*mask, contentStart)
            .ReadDataChannel(dump, channel, maskShare > 0 ? progress : nullptr, mask->tag == NiraxTag::MaskOld);
        const ChannelPtr shared(new DataChannel(channel));
        layer.SetMask(shared);
        QImage image;
        if (DataStorage::ThumbnailToQImage(image, shared.get(), Qt::white, 256))
            layer.UpdateThumbnail(image, true, QString());
    }
    if (effects)
        if (const TableElement* list = findEntry(table, NiraxTag::Effects)) {
            std::vector<shared_ptr<LayerEffect>> read;
            Open(*list, contentStart).ReadLayerEffects(read);
            for (const shared_ptr<LayerEffect>& effect : read)
                layer.AddEffect(effect, -1);
        }
}

/// What reading one layer record needs: its table and header, and the document and group it goes to.
struct LayerLoad {
    const Table& table;
    const NiraxLayerStruct& record;
    TilesDump& dump;
    DocumentData& document;
    ActiveLayers& active;
    unsigned parent;
    ProgressData* progress;
    QStringList& losses;

    /// Adds the layer under the parent, and to the active layers when its record says so; the id it was given.
    unsigned add(Layer::ptr_t layer) const {
        const unsigned id = document.internalAddLayer(layer, parent, 0, InsertBefore);
        requireSound(id != 0);
        if (record.active)
            active.ids.push_back(id);
        return id;
    }
};

void BlockFileStruct::ReadLayer(unsigned kind, TilesDump& dump, DocumentData& document, ActiveLayers& active,
                                unsigned parent, ProgressData* progress, QStringList& losses) {
    const Table table = ReadTable();
    Seek(0);
    NiraxLayerStruct record = readLayerHeader();
    record.kind = kind;
    const LayerLoad load{table, record, dump, document, active, parent, progress, losses};
    switch (kind) {
    case GroupRecord: readGroupLayer(load); break;
    case RasterRecord: readRasterLayer(load); break;
    case TextRecord: readTextLayer(load); break;
    case AdjustRecord: readAdjustLayer(load); break;
    case ArtisticRecord: readArtisticLayer(load); break;
    default: break;
    }
}

void BlockFileStruct::readGroupLayer(const LayerLoad& load) {
    const qint64 contentStart = Position();
    // A record of id 0 stands for the document's root wherever it is found: its children go there.
    unsigned self = 0;
    // Every entry but a mask that was read counts in the shares, the effects too.
    std::size_t entries = load.table.size();
    if (load.record.id != 0) {
        auto* group = new LayerGroup;
        Layer::ptr_t owner(group); // a damaged record below must not leak it
        applyLayerHeader(*group, load.record);
        readLayerExtras(*group, load.table, contentStart, load.dump, true, nullptr, 0);
        if (group->Mask() && entries > 0)
            --entries;
        self = load.add(owner);
    }
    DataStorage::ProgressDataIsolation range(load.progress);
    const double share = 1.0 / double(std::max<std::size_t>(entries, 1));
    for (const TableElement& entry : load.table)
        if (isLayerKind(entry.tag)) {
            ProgressHelper(load.progress).setComplexity(share);
            const bool withProgress = entry.tag != TextRecord && entry.tag != AdjustRecord;
            Open(entry, contentStart)
                .ReadLayer(entry.tag, load.dump, load.document, load.active, self,
                           withProgress ? load.progress : nullptr, load.losses);
        }
}

void BlockFileStruct::readRasterLayer(const LayerLoad& load) {
    const qint64 contentStart = Position();
    DataStorage::ProgressDataIsolation range(load.progress);
    const double maskShare = load.table.size() >= 2 ? 0.2 : 0;
    const TableElement* planeEntry = findEntry(load.table, NiraxTag::LayerPlane);
    requireSound(planeEntry != nullptr);
    auto* layer = new RasterLayer;
    Layer::ptr_t owner(layer);
    applyLayerHeader(*layer, load.record);
    ProgressHelper(load.progress).setComplexity(1 - maskShare);
    PlanePtr plane(new PixelPlane);
    Open(*planeEntry, contentStart).ReadPixelPlane(load.dump, *plane.exclusiveData(), load.progress);
    // Flat saves of pictures without Alpha hold such layers.
    addOpaqueAlpha(*plane.exclusiveData());
    layer->SetPlane(plane);
    {
        PixelPlane canvas(plane->channelSet(ChannelFilter::All), plane->colorChannelType(), load.document.Size());
        DataStorage::copy(canvas, *plane, plane->channelSet(ChannelFilter::All), plane->rect(), layer->Offset());
        canvas.setProfile(plane->profile());
        QImage image;
        if (DataStorage::ThumbnailToQImage(image, canvas, 256))
            layer->UpdateThumbnail(image, false, QString());
    }
    readLayerExtras(*layer, load.table, contentStart, load.dump, true, load.progress, maskShare);
    load.add(owner);
}

void BlockFileStruct::readTextLayer(const LayerLoad& load) {
    TextLayer::DataHolderPtr content(new TextLayer::sDataHolder);
    TextLayer::sDataHolder& text = *content.exclusiveData();
    text.fixedBounds.width = ReadInt();
    text.fixedBounds.height = ReadInt();
    text.angle = ReadFloat();
    text.scale.x = ReadDouble();
    text.scale.y = ReadDouble();
    text.shear.x = ReadDouble();
    text.shear.y = ReadDouble();
    const double dpiX = ReadDouble(), dpiY = ReadDouble();
    text.antialias = GetChar() != 0;
    const qint64 contentStart = Position();
    // The text is rendered at once: a box or a placement that no text layer has would take what memory there is.
    const auto moderate = [](double value, double limit) { return std::isfinite(value) && std::abs(value) <= limit; };
    requireSound(text.fixedBounds.width <= maximumTextSide && text.fixedBounds.height <= maximumTextSide
                 && moderate(text.angle, 1e6) && moderate(text.scale.x, 100) && moderate(text.scale.y, 100)
                 && moderate(text.shear.x, 100) && moderate(text.shear.y, 100) && moderate(dpiX, 1e5)
                 && moderate(dpiY, 1e5));
    text.SetDPI(DPoint(dpiX, dpiY));

    auto* layer = new TextLayer;
    Layer::ptr_t owner(layer);
    applyLayerHeader(*layer, load.record);
    QTextDocument& textDocument = *text.document;
    textDocument.setUndoRedoEnabled(false);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    textDocument.setDefaultTextOption(option);
    textDocument.setIndentWidth(40);
    textDocument.setDocumentMargin(0);
    if (text.fixedBounds.width > 0 && text.fixedBounds.height > 0)
        textDocument.setTextWidth(text.fixedBounds.width);
    if (const TableElement* font = findEntry(load.table, NiraxTag::Font))
        textDocument.setDefaultFont(Open(*font, contentStart).ReadFont());
    if (const TableElement* html = findEntry(load.table, NiraxTag::Html))
        textDocument.setHtml(withoutResources(Open(*html, contentStart).ReadTextBlock()));
    text.UpdateAntialias();
    readLayerExtras(*layer, load.table, contentStart, load.dump, true, nullptr, 0);
    textDocument.setUndoRedoEnabled(true);
    text.plane = PixelPlane(load.document.ChannelSet(), load.document.Type(), ISize(), load.document.Profile());
    QAbstractTextDocumentLayout::PaintContext context;
    text.UpdateRasterPlane(IRegion(), load.document.Size(), context, nullptr);
    moveToInterfaceThread(textDocument);
    layer->SetDataHolder(content);
    load.add(owner);
}

void BlockFileStruct::readAdjustLayer(const LayerLoad& load) {
    const unsigned code = ReadLong();
    const qint64 contentStart = Position();
    auto* layer = new AdjustLayer;
    Layer::ptr_t owner(layer);
    applyLayerHeader(*layer, load.record);
    // Code 0 is a layer saved without an adjustment; an unknown code is a kind this reader lacks.
    int type = -1;
    for (const auto& [kind, stored] : adjustmentCodes)
        if (stored == code)
            type = int(kind);
    if (std::unique_ptr<Adjustment> adjustment(type >= 0 ? Adjustment::Create(type) : nullptr); adjustment) {
        // Older files hold the kind only: its parameters are the defaults then, which is a loss, except for a kind
        // without parameters.
        if (const TableElement* entry = findEntry(load.table, NiraxTag::AdjustmentParameters))
            Open(*entry, contentStart).ReadAdjustment(*adjustment);
        else if (adjustment->Type() != Adjustment::eType::Invert)
            load.losses << QCoreApplication::translate("FileFormat",
                                                       "An adjustment layer was loaded with default parameters.");
        layer->SetAdjustment(shared_ptr<Adjustment>(adjustment.release()));
    } else if (code != 0) {
        load.losses << QCoreApplication::translate("FileFormat",
                                                   "An adjustment layer was loaded without its adjustment.");
    }
    // Adjustment layers keep their mask in the current layout only, and their effects are not read.
    readLayerExtras(*layer, load.table, contentStart, load.dump, false, nullptr, 0, false);
    load.add(owner);
}

void BlockFileStruct::readArtisticLayer(const LayerLoad& load) {
    ArtisticLayer::DataHolderPtr content(new ArtisticLayer::sDataHolder);
    ArtisticLayer::sDataHolder& art = *content.exclusiveData();
    art.flags = int(ReadLong());
    art.textureScale = ReadFloat();
    art.textureRelief = ReadFloat();
    art.backgroundOpacity = ReadFloat();
    art.transition = ReadFloat();
    ReadColor(art.color1);
    ReadColor(art.color2);
    const qint64 contentStart = Position();

    auto* layer = new ArtisticLayer;
    Layer::ptr_t owner(layer);
    applyLayerHeader(*layer, load.record);
    DataStorage::ProgressDataIsolation range(load.progress);
    const double share = 1.0 / std::max<std::size_t>(load.table.size(), 1);
    const TableElement* source = findEntry(load.table, NiraxTag::ArtisticSource);
    requireSound(source != nullptr);
    ProgressHelper(load.progress).setComplexity(share);
    PlanePtr paint(new PixelPlane);
    Open(*source, contentStart).ReadPixelPlane(load.dump, *paint.exclusiveData(), load.progress);
    art.paint = paint;
    const auto channel = [&](unsigned tag, unsigned oldTag, bool required) -> ChannelPtr {
        const TableElement* entry = findEntry(load.table, tag, oldTag);
        requireSound(entry || !required);
        if (!entry)
            return {};
        ProgressHelper(load.progress).setComplexity(share);
        DataChannel read;
        Open(*entry, contentStart).ReadDataChannel(load.dump, read, load.progress, entry->tag == oldTag);
        return ChannelPtr(new DataChannel(read));
    };
    art.paintHeight = channel(NiraxTag::ArtisticA, NiraxTag::ArtisticAOld, true);
    art.paintExtra = channel(NiraxTag::ArtisticB, NiraxTag::ArtisticBOld, true);
    art.texture = channel(NiraxTag::ArtisticC, NiraxTag::ArtisticCOld, false);
    readLayerExtras(*layer, load.table, contentStart, load.dump, true, load.progress, share);
    // The raster is rendered again from the paint, in the document's format; it keeps its transparency.
    art.raster = PixelPlane(load.document.ChannelSet() | DataStorage::ChannelSet{Channel::Alpha}, load.document.Type(),
                            paint->size(), load.document.Profile());
    art.UpdateRasterPlane(IRect(paint->size()), nullptr);
    layer->SetDataHolder(content);
    load.add(owner);
}

} // namespace Nirax::Document::FileFormat
