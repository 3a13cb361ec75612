// The layer effect records of the layered document file: one list of fields serves reading and writing.
#include "document/LayerCombiner.h"
#include "document/LayerEffects.h"
#include "fileformat/native/NiraxFileStruct.h"

#include <algorithm>
#include <iterator>

namespace Nirax::Document::FileFormat {
namespace {

using DataStorage::ColorExchange;
using eType = LayerEffect::eType;

// The block tag of each effect kind, by type id.
constexpr unsigned effectTags[] = {18, 14, 16, 21, 24, 22, 20, 15, 17, 19};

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
    void combiner(LayerEffect& effect, bool stroke) {
        // Both values are read first: a short block throws before anything is made.
        const auto mode = LayerCombiner::eMode(block.ReadLong());
        const float opacity = block.ReadFloat();
        // The stroke blends through its own combiner, which also moves the layer's alpha under the stroke.
        LayerCombiner* combiner = stroke ? new ColorStroke::StrokeCombiner : new LayerCombiner;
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

} // namespace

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

} // namespace Nirax::Document::FileFormat
