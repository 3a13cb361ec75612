// The layer tree of the layered document file: the records of groups, raster, text, adjustment and artistic layers,
// their masks and effects, and the colour and font records inside them.
#include "datastorage/color/ProfileRegistry.h"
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
#include <QFontInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QThread>

namespace Nirax::Document::FileFormat {
namespace {

using DataStorage::ColorExchange;
using eType = LayerEffect::eType;

// The stored codes of the adjustment kinds differ from their type ids.
constexpr std::pair<Adjustment::eType, unsigned> adjustmentCodes[] = {
    {Adjustment::eType::Levels, 1},        {Adjustment::eType::Curves, 2}, {Adjustment::eType::BrightnessContrast, 4},
    {Adjustment::eType::HueSaturation, 5}, {Adjustment::eType::Invert, 6}, {Adjustment::eType::Threshold, 7},
    {Adjustment::eType::Posterize, 8},
};

/// The longest side of a text box, as long as that of text that sizes itself.
constexpr int maximumTextSide = 16000;

// The block tag of each effect kind, by type id.
constexpr unsigned effectTags[] = {18, 14, 16, 21, 24, 22, 20, 15, 17, 19};

// Font weights are stored on the old 0 to 99 scale.
constexpr std::pair<int, int> weightScale[] = {{0, 100},  {12, 200}, {25, 300}, {50, 400}, {57, 500},
                                               {63, 600}, {75, 700}, {81, 800}, {87, 900}};

int storedWeight(int weight) {
    const auto nearest = std::min_element(std::begin(weightScale), std::end(weightScale), [&](auto a, auto b) {
        return std::abs(a.second - weight) < std::abs(b.second - weight);
    });
    return nearest->first;
}

int fontWeight(int stored) {
    const auto nearest = std::min_element(std::begin(weightScale), std::end(weightScale), [&](auto a, auto b) {
        return std::abs(a.first - stored) < std::abs(b.first - stored);
    });
    return nearest->second;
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

/// The reading and the writing of an effect record share one list of its fields.
struct EffectWriter {
    NiraxFileStruct& file;
    qint64 written = 0;

    void flag(bool& value) { written += file.PutChar(value ? 1 : 0); }
    void integer(int& value) { written += file.WriteLong(quint32(value)); }
    void color(ColorExchange& value) { written += file.WriteColor(value); }
    void position(int& value, bool) { written += file.PutChar(uchar(value + 1)); }
    void combiner(LayerEffect& effect, bool stroke) {
        const shared_ptr<LayerCombiner> held = effect.ResultCombiner();
        const LayerCombiner fallback;
        const LayerCombiner& combiner = held ? *held : fallback;
        (void)stroke;
        written += file.WriteLong(quint32(combiner.Mode())) + file.WriteFloat(combiner.OpacityCoeff());
    }
};

struct EffectReader {
    BlockFileStruct& block;

    void flag(bool& value) { value = block.GetChar() != 0; }
    void integer(int& value) { value = qint32(block.ReadLong()); }
    void color(ColorExchange& value) { block.ReadColor(value); }
    void position(int& value, bool stroke) {
        const uchar code = block.GetChar();
        if (stroke)
            value = code == 2 ? 1 : code == 3 ? 2 : 0;
        else if (code >= 1 && code <= 3)
            value = code - 1;
    }
    void combiner(LayerEffect& effect, bool) {
        // Both values are read first: a short block throws before anything is made.
        const auto mode = LayerCombiner::eMode(block.ReadLong());
        const float opacity = block.ReadFloat();
        auto* combiner = new LayerCombiner;
        combiner->SetMode(mode);
        combiner->SetOpacityCoeff(opacity);
        *effect.rwResultCombiner() = shared_ptr<LayerCombiner>(combiner);
    }
};

template <class Fields>
void effectFields(Fields& io, LayerEffect& effect) {
    bool disabled = effect.IsDisabled();
    io.flag(disabled);
    effect.SetDisabled(disabled);
    const eType type = effect.GetLayerEffectType();
    io.combiner(effect, type == eType::ColorStroke);
    switch (type) {
    case eType::Emboss:
    case eType::Bevel:
    case eType::Scarf: {
        // The further parameter comes before the position here, unlike in the effect.
        EmbossParams& p = static_cast<BaseEmboss&>(effect).params;
        io.color(p.hlColor);
        io.color(p.shColor);
        for (int* field :
             {&p.hlOpacity, &p.shOpacity, &p.size, &p.smooth, &p.angle, &p.altitude, &p.depth, &p.border, &p.reserved})
            io.integer(*field);
        io.position(p.position, false);
        break;
    }
    case eType::ColorOverlay: io.color(static_cast<ColorOverlay&>(effect).params.color); break;
    case eType::DropShadow:
    case eType::InnerShadow: {
        ShadowParams& p = type == eType::DropShadow ? static_cast<DropShadow&>(effect).params
                                                    : static_cast<InnerShadow&>(effect).params;
        io.color(p.color);
        for (int* field : {&p.distance, &p.angle, &p.spread, &p.size})
            io.integer(*field);
        break;
    }
    case eType::Satin: {
        SatinParams& p = static_cast<Satin&>(effect).params;
        io.color(p.color);
        for (int* field : {&p.distance, &p.angle, &p.size})
            io.integer(*field);
        io.flag(p.invert);
        break;
    }
    case eType::OuterGlow:
    case eType::InnerGlow: {
        GlowParams& p =
            type == eType::OuterGlow ? static_cast<OuterGlow&>(effect).params : static_cast<InnerGlow&>(effect).params;
        io.color(p.color);
        for (int* field : {&p.spread, &p.range, &p.size})
            io.integer(*field);
        break;
    }
    case eType::ColorStroke: {
        StrokeParams& p = static_cast<ColorStroke&>(effect).params;
        io.color(p.color);
        for (int* field : {&p.size, &p.reserved, &p.smooth, &p.border})
            io.integer(*field);
        io.position(p.position, true);
        break;
    }
    }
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

qint64 NiraxFileStruct::WriteFont(const QFont& font) {
    uchar style = 0;
    if (font.style() != QFont::StyleNormal)
        style |= 1;
    if (font.underline())
        style |= 2;
    if (font.strikeOut())
        style |= 4;
    if (font.styleStrategy() & QFont::PreferAntialias)
        style |= 8;
    return WriteText(font.family()) + WriteFloat(float(font.pointSizeF()))
           + WriteLong(quint32(storedWeight(font.weight()))) + PutChar(uchar(font.capitalization())) + PutChar(style);
}

qint64 NiraxFileStruct::WriteAdjustment(const Adjustment& adjustment) {
    using eType = Adjustment::eType;
    qint64 written = 0;
    switch (adjustment.Type()) {
    case eType::Levels: {
        const auto& params = static_cast<const Adjustment_Levels&>(adjustment).Params();
        written += WriteLong(quint32(params.size()));
        for (const auto& [channel, level] : params) {
            written += WriteLong(quint32(channel));
            for (const float value : {level.SrcDark, level.SrcLight, level.Gamma, level.DstDark, level.DstLight})
                written += WriteFloat(value);
        }
        break;
    }
    case eType::Curves: {
        const auto& params = static_cast<const Adjustment_Curves&>(adjustment).Params();
        written += WriteLong(quint32(params.size()));
        for (const auto& [channel, curve] : params) {
            written += WriteLong(quint32(channel)) + PutChar(curve.splineMode ? 1 : 0)
                       + WriteLong(quint32(curve.points.size()));
            for (const auto& point : curve.points)
                written += WriteFloat(point.x) + WriteFloat(point.y);
            written += WriteLong(quint32(curve.curve.size()));
            for (const float value : curve.curve)
                written += WriteFloat(value);
        }
        break;
    }
    case eType::BrightnessContrast: {
        const auto& params = static_cast<const Adjustment_BrightnessContrast&>(adjustment).Params();
        written += WriteFloat(params.brightness) + WriteFloat(params.contrast);
        break;
    }
    case eType::HueSaturation:
        for (const auto& range : static_cast<const Adjustment_HueSaturation&>(adjustment).Params().ranges) {
            written += WriteFloat(range.hue) + WriteFloat(range.saturation) + WriteFloat(range.lightness);
            for (const float bound : range.bounds)
                written += WriteFloat(bound);
        }
        break;
    case eType::Threshold:
        written += WriteLong(quint32(static_cast<const Adjustment_Threshold&>(adjustment).Params().threshold));
        break;
    case eType::Posterize: {
        const auto& params = static_cast<const Adjustment_Posterize&>(adjustment).Params();
        written += WriteLong(quint32(params.step)) + WriteLong(quint32(params.passes));
        break;
    }
    case eType::Invert:
    case eType::ColorBalance: break; // no parameters
    }
    return written;
}

qint64 NiraxFileStruct::WriteLayerEffects(const std::vector<shared_ptr<LayerEffect>>& effects) {
    qint64 written = 0;
    TagList entries;
    for (const shared_ptr<LayerEffect>& effect : effects) {
        if (!effect)
            continue;
        const int type = int(effect->GetLayerEffectType());
        if (type < 0 || type >= int(std::size(effectTags)))
            continue;
        if (const qint64 size = WriteEffect(*effect); size > 0) {
            entries.emplace_back(effectTags[type], size);
            written += size;
        }
    }
    return written + WriteTagsTable(entries);
}

qint64 NiraxFileStruct::WriteEffect(const LayerEffect& effect) {
    // The field list takes its effect for writing as well as for reading: a copy is written.
    const SmartPtr<LayerEffect> copy(static_cast<LayerEffect*>(effect.Clone()));
    EffectWriter writer{*this};
    effectFields(writer, *copy);
    return writer.written;
}

qint64 NiraxFileStruct::WriteColor(const ColorExchange& original) {
    ColorExchange color = original;
    if (color.colorSpace != ColorSpace::None && color.profile) {
        const auto& registry = DataStorage::ManagerCMM_Profile();
        if (color.profile != registry->Get(registry->ProfileName(color.colorSpace))) {
            ColorExchange lab;
            lab.colorSpace = ColorSpace::Lab;
            original.ConvertTo(lab);
            lab.profile = {};
            color = lab;
        }
    }
    const int space = int(color.colorSpace);
    // A colour that no reader could take back fails the save instead of making a file that does not load.
    require((space >= 1 && space <= 4)
                || (space == 0 && color.channel >= Channel::Alpha && color.channel <= Channel::Extra),
            ErrorText::UnsupportedColorSpace);
    const qint64 start = Position();
    PutChar(0);
    PutChar(uchar(space));
    if (space >= 1 && space <= 4) {
        const int components = space == 1 ? 1 : space == 3 ? 4 : 3;
        for (int i = 0; i < components; ++i)
            WriteFloat(color.components[std::size_t(i)]);
        if (color.components[std::size_t(components)] != 1.0f)
            WriteFloat(color.components[std::size_t(components)]);
    } else {
        PutChar(uchar(int(color.channel)));
        WriteFloat(color.components[0]);
    }
    const qint64 end = Position();
    require(Seek(start), ErrorText::WriteError);
    PutChar(uchar(end - start));
    require(Seek(end), ErrorText::WriteError);
    return end - start;
}

// Reading ---------------------------------------------------------------------------------------------------------

void BlockFileStruct::ReadColor(ColorExchange& color) {
    const qint64 start = Position();
    const int length = GetChar();
    require(start + length <= Size(), QT_TRANSLATE_NOOP("FileFormat", "Read beyond of file!"));
    const int space = GetChar();
    requireSound(space <= 4);
    ColorExchange read;
    read.profile = {};
    if (space == 0) {
        const int channel = GetChar();
        requireSound(channel >= int(Channel::Alpha) && channel <= int(Channel::Extra));
        read.colorSpace = ColorSpace::None;
        read.channel = Channel(channel);
        read.components = {ReadFloat(), 0, 0, 0, 0};
    } else {
        read.colorSpace = ColorSpace(space);
        read.channel = Channel::None;
        const int components = space == 1 ? 1 : space == 3 ? 4 : 3;
        read.components = {0, 0, 0, 0, 0};
        for (int i = 0; i < components; ++i)
            read.components[std::size_t(i)] = ReadFloat();
        read.components[std::size_t(components)] = Position() - start < length ? ReadFloat() : 1.0f;
    }
    color = read;
}

QFont BlockFileStruct::ReadFont() {
    const QString family = ReadText();
    const float points = ReadFloat();
    const int weight = int(ReadLong());
    const int capitalization = GetChar();
    const int style = GetChar();
    QFont font(family, -1, fontWeight(weight), (style & 1) != 0);
    if (std::isfinite(points) && points > 0 && points < 10000)
        font.setPointSizeF(points);
    if (QFontInfo(font).family().isEmpty())
        font = QGuiApplication::font();
    if (capitalization <= int(QFont::Capitalize))
        font.setCapitalization(QFont::Capitalization(capitalization));
    font.setUnderline(style & 2);
    font.setStrikeOut(style & 4);
    if (style & 8)
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality));
    return font;
}

void BlockFileStruct::ReadLayerEffects(std::vector<shared_ptr<LayerEffect>>& effects) {
    const Table table = ReadTable();
    for (const TableElement& entry : table)
        if (shared_ptr<LayerEffect> effect = Open(entry, 0).ReadEffect(entry.tag))
            effects.push_back(effect);
}

shared_ptr<LayerEffect> BlockFileStruct::ReadEffect(unsigned tag) {
    const auto* found = std::find(std::begin(effectTags), std::end(effectTags), tag);
    if (found == std::end(effectTags))
        return {};
    shared_ptr<LayerEffect> effect = CreateLayerEffect(int(found - std::begin(effectTags)));
    if (!effect)
        return {};
    EffectReader reader{*this};
    effectFields(reader, *effect.rw());
    return effect;
}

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
    record.blendChannels = ReadChannelSet();
    record.blendMode = ReadLong();
    record.opacity = ReadFloat();
    if (!std::isfinite(record.opacity))
        record.opacity = 1;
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
        const ChannelPtr shared(new DataChannel(std::move(channel)));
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
    unsigned self = load.parent;
    if (load.record.id != 0) {
        auto* group = new LayerGroup;
        Layer::ptr_t owner(group); // a damaged record below must not leak it
        applyLayerHeader(*group, load.record);
        readLayerExtras(*group, load.table, contentStart, load.dump, true, nullptr, 0);
        self = load.add(owner);
    }
    DataStorage::ProgressDataIsolation range(load.progress);
    const int children = int(std::count_if(load.table.begin(), load.table.end(),
                                           [](const TableElement& entry) { return isLayerKind(entry.tag); }));
    for (const TableElement& entry : load.table)
        if (isLayerKind(entry.tag)) {
            ProgressHelper(load.progress).setComplexity(1.0 / std::max(children, 1));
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

void BlockFileStruct::ReadAdjustment(Adjustment& adjustment) {
    using eType = Adjustment::eType;
    // The records are small: more entries than channels, or points than a curve table has, are damage.
    constexpr quint32 maximumPoints = 4096 + 1;
    const auto readChannel = [this] {
        const quint32 id = ReadLong();
        requireSound(id > 0 && id < quint32(DataStorage::channelIdCount));
        return Channel(int(id));
    };
    const auto readIn = [this](float low, float high) {
        const float value = ReadFloat();
        requireSound(std::isfinite(value) && value >= low && value <= high);
        return value;
    };
    switch (adjustment.Type()) {
    case eType::Levels: {
        const quint32 count = ReadLong();
        requireSound(count <= quint32(DataStorage::channelIdCount));
        DataStorage::LevelsParams params;
        for (quint32 i = 0; i < count; ++i) {
            const Channel channel = readChannel();
            DataStorage::LevelsParam& level = params[channel];
            level.SrcDark = readIn(0, 1);
            level.SrcLight = readIn(0, 1);
            level.Gamma = readIn(0.01f, 100);
            level.DstDark = readIn(0, 1);
            level.DstLight = readIn(0, 1);
        }
        static_cast<Adjustment_Levels&>(adjustment).SetParams(params);
        break;
    }
    case eType::Curves: {
        const quint32 count = ReadLong();
        requireSound(count <= quint32(DataStorage::channelIdCount));
        DataStorage::CurvesParams params;
        for (quint32 i = 0; i < count; ++i) {
            const Channel channel = readChannel();
            DataStorage::CurvesParam& curve = params[channel];
            curve.splineMode = GetChar() != 0;
            const quint32 points = ReadLong();
            requireSound(points <= maximumPoints);
            curve.points.resize(points);
            for (auto& point : curve.points) {
                point.x = readIn(0, 1);
                point.y = readIn(0, 1);
            }
            const quint32 samples = ReadLong();
            requireSound(samples <= maximumPoints && samples != 1);
            curve.curve.resize(samples);
            for (float& value : curve.curve)
                value = readIn(0, 1);
            // A spline needs two points to draw through, a free-hand curve its samples.
            requireSound(curve.splineMode ? points >= 2 || points == 0 : samples >= 2);
        }
        static_cast<Adjustment_Curves&>(adjustment).SetParams(params);
        break;
    }
    case eType::BrightnessContrast: {
        Adjustment_BrightnessContrast::sParams params;
        params.brightness = readIn(-200, 200);
        params.contrast = readIn(-200, 200);
        static_cast<Adjustment_BrightnessContrast&>(adjustment).SetParams(params);
        break;
    }
    case eType::HueSaturation: {
        Adjustment_HueSaturation::sParams params;
        for (auto& range : params.ranges) {
            range.hue = readIn(-8, 8);
            range.saturation = readIn(-1, 1);
            range.lightness = readIn(-1, 1);
            for (float& bound : range.bounds)
                bound = readIn(-8, 8);
        }
        static_cast<Adjustment_HueSaturation&>(adjustment).SetParams(params);
        break;
    }
    case eType::Threshold: {
        const quint32 threshold = ReadLong();
        requireSound(threshold <= 100);
        static_cast<Adjustment_Threshold&>(adjustment).SetParams({int(threshold)});
        break;
    }
    case eType::Posterize: {
        Adjustment_Posterize::sParams params;
        const quint32 step = ReadLong(), passes = ReadLong();
        requireSound(step >= 1 && step <= 255 && passes <= 8);
        params.step = int(step);
        params.passes = int(passes);
        static_cast<Adjustment_Posterize&>(adjustment).SetParams(params);
        break;
    }
    case eType::Invert:
    case eType::ColorBalance: break;
    }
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
        return ChannelPtr(new DataChannel(std::move(read)));
    };
    art.paintHeight = channel(NiraxTag::ArtisticA, NiraxTag::ArtisticAOld, true);
    art.paintExtra = channel(NiraxTag::ArtisticB, NiraxTag::ArtisticBOld, true);
    art.texture = channel(NiraxTag::ArtisticC, NiraxTag::ArtisticCOld, false);
    readLayerExtras(*layer, load.table, contentStart, load.dump, true, load.progress, share);
    // The raster is rendered again from the paint; it is always 8-bit RGB with Alpha.
    art.raster = PixelPlane(DataStorage::ChannelSet::standardChannels(ColorSpace::RGB, true), ChannelType::UInt8,
                            paint->size(), load.document.Profile());
    art.UpdateRasterPlane(IRect(paint->size()), nullptr);
    layer->SetDataHolder(content);
    load.add(owner);
}

} // namespace Nirax::Document::FileFormat
