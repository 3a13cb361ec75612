#include "effectsui/EffectPanels.h"

#include "effectsui/CombinerUI.h"
#include "effectsui/EffectPanelRows.h"

namespace Nirax::Document {

namespace {

using PanelRows::Choice;
using Kind = PanelRows::Row<ShadowParams>::Kind; // the same enumeration for every record
using DataStorage::ColorExchange;

template <class P>
using Row = PanelRows::Row<P>;

template <class P>
constexpr Row<P> number(const char* name, const char* text, int low, int high, int P::*field) {
    return {.kind = Row<P>::Kind::Number, .name = name, .text = text, .low = low, .high = high, .number = field};
}

// ---- the rows of each panel

constexpr Row<ShadowParams> dropShadowRows[] = {
    number("slDistance", "Distance", 0, 300, &ShadowParams::distance),
    number("slAngle", "Angle", 0, 360, &ShadowParams::angle),
    number("slSpread", "Spread", 0, 100, &ShadowParams::spread),
    number("slSize", "Size", 0, 300, &ShadowParams::size),
};
constexpr Row<ShadowParams> innerShadowRows[] = {
    number("slDistance", "Distance", 0, 300, &ShadowParams::distance),
    number("slAngle", "Angle", 0, 360, &ShadowParams::angle),
    number("slChoke", "Choke", 0, 100, &ShadowParams::spread),
    number("slSize", "Size", 0, 300, &ShadowParams::size),
};
constexpr Row<SatinParams> satinRows[] = {
    number("slDistance", "Distance", 0, 300, &SatinParams::distance),
    number("slAngle", "Angle", 0, 180, &SatinParams::angle),
    number("slSize", "Size", 0, 300, &SatinParams::size),
    {.kind = Row<SatinParams>::Kind::Check, .name = "checkBoxInvert", .text = "Invert", .flag = &SatinParams::invert},
};
constexpr Row<GlowParams> outerGlowRows[] = {
    {.kind = Row<GlowParams>::Kind::Number,
     .name = "slRange",
     .text = "Range",
     .low = 0,
     .high = 100,
     .number = &GlowParams::range,
     .hidden = true},
    number("slSpread", "Spread", 0, 100, &GlowParams::spread),
    number("slSize", "Size", 0, 300, &GlowParams::size),
};
constexpr Row<GlowParams> innerGlowRows[] = {
    {.kind = Row<GlowParams>::Kind::Number,
     .name = "slRange",
     .text = "Range",
     .low = 0,
     .high = 100,
     .number = &GlowParams::range,
     .hidden = true},
    number("slChoke", "Choke", 0, 100, &GlowParams::spread),
    number("slSize", "Size", 0, 300, &GlowParams::size),
};
constexpr Choice strokePositions[] = {{"Inner", 0}, {"Center", 1}, {"Outer", 2}};
constexpr Row<StrokeParams> strokeRows[] = {
    number("slSize", "Size", 1, 200, &StrokeParams::size),
    number("slSmooth", "Smooth", 0, 50, &StrokeParams::smooth),
    number("slBorder", "Border", 1, 99, &StrokeParams::border),
    {.kind = Row<StrokeParams>::Kind::Choice,
     .name = "cbPosition",
     .text = "Position",
     .number = &StrokeParams::position,
     .choices = strokePositions},
};
constexpr Choice reliefPositions[] = {
    {QT_TRANSLATE_NOOP("EmbossEffect", "Bevel"), 0},
    {QT_TRANSLATE_NOOP("EmbossEffect", "BaseEmboss"), 1},
    {QT_TRANSLATE_NOOP("EmbossEffect", "Scarf"), 2},
};
constexpr Row<EmbossParams> reliefRows[] = {
    {.kind = Row<EmbossParams>::Kind::Number,
     .name = "slShadowOpacity",
     .text = "Shadow Opacity",
     .low = 0,
     .high = 100,
     .number = &EmbossParams::shOpacity,
     .colour = &EmbossParams::shColor,
     .colourName = "shadowColor"},
    {.kind = Row<EmbossParams>::Kind::Number,
     .name = "slHighlightOpacity",
     .text = "Highlight Opacity",
     .low = 0,
     .high = 100,
     .number = &EmbossParams::hlOpacity,
     .colour = &EmbossParams::hlColor,
     .colourName = "highlightColor"},
    number("slSmooth", "Smooth", 0, 50, &EmbossParams::smooth),
    number("slSize", "Size", 1, 200, &EmbossParams::size),
    number("slAngle", "Angle", 0, 360, &EmbossParams::angle),
    number("slAltitude", "Altitude", 0, 90, &EmbossParams::altitude),
    number("slDepth", "Depth", 1, 150, &EmbossParams::depth),
    number("slBorder", "Border", 1, 99, &EmbossParams::border),
    {.kind = Row<EmbossParams>::Kind::Choice,
     .name = "cbPosition",
     .text = "Position",
     .number = &EmbossParams::position,
     .choices = reliefPositions,
     .choiceContext = "EmbossEffect",
     .hidden = true},
};

// ---- the panels

const PanelRows::Spec<ShadowParams> dropShadowSpec{
    "DropShadowUIClass", "DropShadowUIClass", &ShadowParams::color, "shadowColor", true, dropShadowRows};
const PanelRows::Spec<ShadowParams> innerShadowSpec{
    "InnerShadowUIClass", "InnerShadowUIClass", &ShadowParams::color, "shadowColor", true, innerShadowRows};
const PanelRows::Spec<SatinParams> satinSpec{"SatinUIClass", "SatinUIClass", &SatinParams::color,
                                             "satinColor",   true,           satinRows};
const PanelRows::Spec<GlowParams> outerGlowSpec{
    "OuterGlowUIClass", "OuterGlowUIClass", &GlowParams::color, "glowColor", true, outerGlowRows};
const PanelRows::Spec<GlowParams> innerGlowSpec{
    "InnerGlowUIClass", "InnerGlowUIClass", &GlowParams::color, "glowColor", true, innerGlowRows};
const PanelRows::Spec<OverlayParams> overlaySpec{
    "ColorOverlayUIClass", "ColorOverlayUIClass", &OverlayParams::color, "overlayColor", true, {}};
const PanelRows::Spec<StrokeParams> strokeSpec{
    "ColorStrokeUIClass", "ColorStrokeUIClass", &StrokeParams::color, "satinColor", true, strokeRows};
const PanelRows::Spec<EmbossParams> reliefSpec{"EmbossUIClass", "EmbossUIClass", nullptr, nullptr, false, reliefRows};

QString effectTitle(const LayerEffect& effect) {
    switch (effect.GetLayerEffectType()) {
    case LayerEffect::eType::Emboss: return QCoreApplication::translate("EmbossEffect", "BaseEmboss");
    case LayerEffect::eType::Bevel: return QCoreApplication::translate("EmbossEffect", "Bevel");
    case LayerEffect::eType::Scarf: return QCoreApplication::translate("EmbossEffect", "Scarf");
    default: return effect.Name();
    }
}

/// A panel of `Effect` whose defaults are those of a new effect of the same type (for a relief, of its kind).
template <class Effect, const auto& spec>
QWidget* make(const LayerEffect& effect, const LayerEffect::DataPointers& context) {
    const shared_ptr<LayerEffect> fresh = CreateLayerEffect(int(effect.GetLayerEffectType()));
    const auto* defaults = dynamic_cast<const Effect*>(fresh.get());
    if (!defaults)
        return nullptr;
    return new PanelRows::Panel<Effect>(context, spec, defaults->params, effectTitle(effect));
}

using eType = LayerEffect::eType;

constexpr EffectPanelType panelTypes[] = {
    {eType::Emboss, make<BaseEmboss, reliefSpec>},
    {eType::ColorOverlay, make<ColorOverlay, overlaySpec>},
    {eType::DropShadow, make<DropShadow, dropShadowSpec>},
    {eType::InnerShadow, make<InnerShadow, innerShadowSpec>},
    {eType::Satin, make<Satin, satinSpec>},
    {eType::OuterGlow, make<OuterGlow, outerGlowSpec>},
    {eType::InnerGlow, make<InnerGlow, innerGlowSpec>},
    {eType::ColorStroke, make<ColorStroke, strokeSpec>},
    {eType::Bevel, make<BaseEmboss, reliefSpec>},
    {eType::Scarf, make<BaseEmboss, reliefSpec>},
};

// The texts of the rows, for the translation tools.
[[maybe_unused]] constexpr const char* rowTexts[] = {
    QT_TRANSLATE_NOOP("EffectPanelClass", "HINT_ComponentCurrentColor"),
};

} // namespace

std::span<const EffectPanelType> EffectPanelTypes() {
    return panelTypes;
}

QWidget* MakeEffectPanel(const LayerEffect& effect, const LayerEffect::DataPointers& context) {
    for (const EffectPanelType& row : panelTypes)
        if (row.type == effect.GetLayerEffectType())
            return row.make(effect, context);
    return nullptr;
}

void InstallEffectPanels() {
    LayerEffect::SetPanelMaker(&MakeEffectPanel);
    LayerCombiner::SetPanelMaker([](const Layer* layer) -> QWidget* { return new CombinerUI(layer, nullptr); });
}

} // namespace Nirax::Document
