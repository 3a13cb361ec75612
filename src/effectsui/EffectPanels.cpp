#include "effectsui/EffectPanels.h"

#include "effectsui/CombinerUI.h"
#include "effectsui/EffectPanelRows.h"

namespace Nirax::Document {

namespace {

using DataStorage::ColorExchange;
using PanelRows::Choice;

template <class P>
using Row = PanelRows::Row<P>;

template <class P>
constexpr Row<P> number(const char* name, const char* text, int low, int high, int P::*field, bool hidden = false) {
    return {.kind = Row<P>::Kind::Number,
            .name = name,
            .text = text,
            .low = low,
            .high = high,
            .number = field,
            .hidden = hidden};
}

/// A number row with a swatch beside it.
template <class P>
constexpr Row<P> tinted(const char* name, const char* text, int P::*field, ColorExchange P::*colour,
                        const char* colourName) {
    Row<P> row = number(name, text, 0, 100, field);
    row.colour = colour;
    row.colourName = colourName;
    return row;
}

// ---- the rows of each panel

constexpr Row<ShadowParams> dropShadowRows[] = {
    number("slDistance", QT_TRANSLATE_NOOP("DropShadowUIClass", "Distance"), 0, 300, &ShadowParams::distance),
    number("slAngle", QT_TRANSLATE_NOOP("DropShadowUIClass", "Angle"), 0, 360, &ShadowParams::angle),
    number("slSpread", QT_TRANSLATE_NOOP("DropShadowUIClass", "Spread"), 0, 100, &ShadowParams::spread),
    number("slSize", QT_TRANSLATE_NOOP("DropShadowUIClass", "Size"), 0, 300, &ShadowParams::size),
};
constexpr Row<ShadowParams> innerShadowRows[] = {
    number("slDistance", QT_TRANSLATE_NOOP("InnerShadowUIClass", "Distance"), 0, 300, &ShadowParams::distance),
    number("slAngle", QT_TRANSLATE_NOOP("InnerShadowUIClass", "Angle"), 0, 360, &ShadowParams::angle),
    number("slChoke", QT_TRANSLATE_NOOP("InnerShadowUIClass", "Choke"), 0, 100, &ShadowParams::spread),
    number("slSize", QT_TRANSLATE_NOOP("InnerShadowUIClass", "Size"), 0, 300, &ShadowParams::size),
};
constexpr Row<SatinParams> satinRows[] = {
    number("slDistance", QT_TRANSLATE_NOOP("SatinUIClass", "Distance"), 0, 300, &SatinParams::distance),
    number("slAngle", QT_TRANSLATE_NOOP("SatinUIClass", "Angle"), 0, 180, &SatinParams::angle),
    number("slSize", QT_TRANSLATE_NOOP("SatinUIClass", "Size"), 0, 300, &SatinParams::size),
    {.kind = Row<SatinParams>::Kind::Check,
     .name = "checkBoxInvert",
     .text = QT_TRANSLATE_NOOP("SatinUIClass", "Invert"),
     .flag = &SatinParams::invert},
};
constexpr Row<GlowParams> outerGlowRows[] = {
    number("slRange", QT_TRANSLATE_NOOP("OuterGlowUIClass", "Range"), 0, 100, &GlowParams::range, true),
    number("slSpread", QT_TRANSLATE_NOOP("OuterGlowUIClass", "Spread"), 0, 100, &GlowParams::spread),
    number("slSize", QT_TRANSLATE_NOOP("OuterGlowUIClass", "Size"), 0, 300, &GlowParams::size),
};
constexpr Row<GlowParams> innerGlowRows[] = {
    number("slRange", QT_TRANSLATE_NOOP("InnerGlowUIClass", "Range"), 0, 100, &GlowParams::range, true),
    number("slChoke", QT_TRANSLATE_NOOP("InnerGlowUIClass", "Choke"), 0, 100, &GlowParams::spread),
    number("slSize", QT_TRANSLATE_NOOP("InnerGlowUIClass", "Size"), 0, 300, &GlowParams::size),
};
constexpr Choice strokePositions[] = {
    {QT_TRANSLATE_NOOP("ColorStrokeUIClass", "Inner"), 0},
    {QT_TRANSLATE_NOOP("ColorStrokeUIClass", "Center"), 1},
    {QT_TRANSLATE_NOOP("ColorStrokeUIClass", "Outer"), 2},
};
constexpr Row<StrokeParams> strokeRows[] = {
    number("slSize", QT_TRANSLATE_NOOP("ColorStrokeUIClass", "Size"), 1, 200, &StrokeParams::size),
    number("slSmooth", QT_TRANSLATE_NOOP("ColorStrokeUIClass", "Smooth"), 0, 50, &StrokeParams::smooth),
    number("slBorder", QT_TRANSLATE_NOOP("ColorStrokeUIClass", "Border"), 1, 99, &StrokeParams::border),
    {.kind = Row<StrokeParams>::Kind::Choice,
     .name = "cbPosition",
     .text = QT_TRANSLATE_NOOP("ColorStrokeUIClass", "Position"),
     .number = &StrokeParams::position,
     .choices = strokePositions,
     .choiceContext = "ColorStrokeUIClass",
     .labelName = "label_2",
     .columns = 1},
};
constexpr Choice reliefPositions[] = {
    {QT_TRANSLATE_NOOP("EmbossEffect", "Bevel"), 0},
    {QT_TRANSLATE_NOOP("EmbossEffect", "BaseEmboss"), 1},
    {QT_TRANSLATE_NOOP("EmbossEffect", "Scarf"), 2},
};
constexpr Row<EmbossParams> reliefRows[] = {
    tinted("slShadowOpacity", QT_TRANSLATE_NOOP("EmbossUIClass", "Shadow Opacity"), &EmbossParams::shOpacity,
           &EmbossParams::shColor, "shadowColor"),
    tinted("slHighlightOpacity", QT_TRANSLATE_NOOP("EmbossUIClass", "Highlight Opacity"), &EmbossParams::hlOpacity,
           &EmbossParams::hlColor, "highlightColor"),
    number("slSmooth", QT_TRANSLATE_NOOP("EmbossUIClass", "Smooth"), 0, 50, &EmbossParams::smooth),
    number("slSize", QT_TRANSLATE_NOOP("EmbossUIClass", "Size"), 1, 200, &EmbossParams::size),
    number("slAngle", QT_TRANSLATE_NOOP("EmbossUIClass", "Angle"), 0, 360, &EmbossParams::angle),
    number("slAltitude", QT_TRANSLATE_NOOP("EmbossUIClass", "Altitude"), 0, 90, &EmbossParams::altitude),
    number("slDepth", QT_TRANSLATE_NOOP("EmbossUIClass", "Depth"), 1, 150, &EmbossParams::depth),
    number("slBorder", QT_TRANSLATE_NOOP("EmbossUIClass", "Border"), 1, 99, &EmbossParams::border),
    {.kind = Row<EmbossParams>::Kind::Choice,
     .name = "cbPosition",
     .text = QT_TRANSLATE_NOOP("EmbossUIClass", "Position"),
     .number = &EmbossParams::position,
     .choices = reliefPositions,
     .choiceContext = "EmbossEffect",
     .hidden = true,
     .labelName = "label_2"},
};

// ---- the panels

const PanelRows::Spec<ShadowParams> dropShadowSpec{.objectName = "DropShadowUIClass",
                                                   .colour = &ShadowParams::color,
                                                   .colourName = "shadowColor",
                                                   .opacity = true,
                                                   .rows = dropShadowRows,
                                                   .title = QT_TRANSLATE_NOOP("DropShadowUIClass", "DropShadowUI"),
                                                   .groupTitle = QT_TRANSLATE_NOOP("DropShadowUIClass", "Drop Shadow"),
                                                   .width = 250,
                                                   .height = 172,
                                                   .groupName = "groupBox_DropShadow"};
const PanelRows::Spec<ShadowParams> innerShadowSpec{.objectName = "InnerShadowUIClass",
                                                    .colour = &ShadowParams::color,
                                                    .colourName = "shadowColor",
                                                    .opacity = true,
                                                    .rows = innerShadowRows,
                                                    .title = QT_TRANSLATE_NOOP("InnerShadowUIClass", "InnerShadowUI"),
                                                    .groupTitle =
                                                        QT_TRANSLATE_NOOP("InnerShadowUIClass", "Inner Shadow"),
                                                    .width = 248,
                                                    .height = 173,
                                                    .groupName = "groupBox_DropShadow",
                                                    .outerGrid = true};
// Satin's least width is the panel's; the glows' are the group box's, the outer glow's the panel's too.
const PanelRows::Spec<SatinParams> satinSpec{.objectName = "SatinUIClass",
                                             .colour = &SatinParams::color,
                                             .colourName = "satinColor",
                                             .opacity = true,
                                             .rows = satinRows,
                                             .title = QT_TRANSLATE_NOOP("SatinUIClass", "SatinUI"),
                                             .groupTitle = QT_TRANSLATE_NOOP("SatinUIClass", "Satin"),
                                             .width = 250,
                                             .height = 175,
                                             .groupName = "groupBox_DropShadow",
                                             .minimumWidth = 220,
                                             .groupMinimumWidth = 0};
const PanelRows::Spec<GlowParams> outerGlowSpec{.objectName = "OuterGlowUIClass",
                                                .colour = &GlowParams::color,
                                                .colourName = "glowColor",
                                                .opacity = true,
                                                .rows = outerGlowRows,
                                                .title = QT_TRANSLATE_NOOP("OuterGlowUIClass", "OuterGlowUI"),
                                                .groupTitle = QT_TRANSLATE_NOOP("OuterGlowUIClass", "Outer Glow"),
                                                .width = 243,
                                                .height = 154,
                                                .groupName = "groupBox_DropShadow",
                                                .minimumWidth = 220};
const PanelRows::Spec<GlowParams> innerGlowSpec{.objectName = "InnerGlowUIClass",
                                                .colour = &GlowParams::color,
                                                .colourName = "glowColor",
                                                .opacity = true,
                                                .rows = innerGlowRows,
                                                .title = QT_TRANSLATE_NOOP("InnerGlowUIClass", "InnerGlowUI"),
                                                .groupTitle = QT_TRANSLATE_NOOP("InnerGlowUIClass", "Inner Glow"),
                                                .width = 274,
                                                .height = 153,
                                                .groupName = "groupBox_DropShadow"};
// The overlay's changes reach the workspace only through the invalidated effect.
const PanelRows::Spec<OverlayParams> overlaySpec{.objectName = "ColorOverlayUIClass",
                                                 .colour = &OverlayParams::color,
                                                 .colourName = "overlayColor",
                                                 .opacity = true,
                                                 .rows = {},
                                                 .settledOpacity = true,
                                                 .notifies = false,
                                                 .title = QT_TRANSLATE_NOOP("ColorOverlayUIClass", "ColorOverlayUI"),
                                                 .groupTitle =
                                                     QT_TRANSLATE_NOOP("ColorOverlayUIClass", "Color Overlay"),
                                                 .width = 250,
                                                 .height = 103,
                                                 .groupName = "groupBox_ColorOpacity",
                                                 .minimumWidth = 220,
                                                 .minimumHeight = 100,
                                                 .groupMinimumWidth = 0};
const PanelRows::Spec<StrokeParams> strokeSpec{.objectName = "ColorStrokeUIClass",
                                               .colour = &StrokeParams::color,
                                               .colourName = "satinColor",
                                               .opacity = true,
                                               .rows = strokeRows,
                                               .title = QT_TRANSLATE_NOOP("ColorStrokeUIClass", "ColorStrokeUI"),
                                               .groupTitle = QT_TRANSLATE_NOOP("ColorStrokeUIClass", "Color Stroke"),
                                               .width = 252,
                                               .height = 178,
                                               .groupName = "groupBox_ColorStroke",
                                               .groupMinimumWidth = 0};
const PanelRows::Spec<EmbossParams> reliefSpec{.objectName = "EmbossUIClass",
                                               .colour = nullptr,
                                               .colourName = nullptr,
                                               .opacity = false,
                                               .rows = reliefRows,
                                               .sharedDefaults = true,
                                               .title = QT_TRANSLATE_NOOP("EmbossUIClass", "EmbossUI"),
                                               .width = 249,
                                               .height = 259};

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
    return new PanelRows::Panel<Effect>(context, spec, defaults->params, [fresh] {
        return spec.groupTitle ? QCoreApplication::translate(spec.objectName, spec.groupTitle) : effectTitle(*fresh);
    });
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

// The shared form's texts, as each panel shows them in its own context. The emboss panel has no opacity row.
[[maybe_unused]] constexpr const char* sharedTexts[] = {
    QT_TRANSLATE_NOOP("DropShadowUIClass", "Blend Mode"),
    QT_TRANSLATE_NOOP("DropShadowUIClass", "Opacity"),
    QT_TRANSLATE_NOOP("DropShadowUIClass", "Default"),
    QT_TRANSLATE_NOOP("DropShadowUIClass", "HINT_ComponentCurrentColor"),
    QT_TRANSLATE_NOOP("InnerShadowUIClass", "Blend Mode"),
    QT_TRANSLATE_NOOP("InnerShadowUIClass", "Opacity"),
    QT_TRANSLATE_NOOP("InnerShadowUIClass", "Default"),
    QT_TRANSLATE_NOOP("InnerShadowUIClass", "HINT_ComponentCurrentColor"),
    QT_TRANSLATE_NOOP("SatinUIClass", "Blend Mode"),
    QT_TRANSLATE_NOOP("SatinUIClass", "Opacity"),
    QT_TRANSLATE_NOOP("SatinUIClass", "Default"),
    QT_TRANSLATE_NOOP("SatinUIClass", "HINT_ComponentCurrentColor"),
    QT_TRANSLATE_NOOP("OuterGlowUIClass", "Blend Mode"),
    QT_TRANSLATE_NOOP("OuterGlowUIClass", "Opacity"),
    QT_TRANSLATE_NOOP("OuterGlowUIClass", "Default"),
    QT_TRANSLATE_NOOP("OuterGlowUIClass", "HINT_ComponentCurrentColor"),
    QT_TRANSLATE_NOOP("InnerGlowUIClass", "Blend Mode"),
    QT_TRANSLATE_NOOP("InnerGlowUIClass", "Opacity"),
    QT_TRANSLATE_NOOP("InnerGlowUIClass", "Default"),
    QT_TRANSLATE_NOOP("InnerGlowUIClass", "HINT_ComponentCurrentColor"),
    QT_TRANSLATE_NOOP("ColorOverlayUIClass", "Blend Mode"),
    QT_TRANSLATE_NOOP("ColorOverlayUIClass", "Opacity"),
    QT_TRANSLATE_NOOP("ColorOverlayUIClass", "Default"),
    QT_TRANSLATE_NOOP("ColorOverlayUIClass", "HINT_ComponentCurrentColor"),
    QT_TRANSLATE_NOOP("ColorStrokeUIClass", "Blend Mode"),
    QT_TRANSLATE_NOOP("ColorStrokeUIClass", "Opacity"),
    QT_TRANSLATE_NOOP("ColorStrokeUIClass", "Default"),
    QT_TRANSLATE_NOOP("ColorStrokeUIClass", "HINT_ComponentCurrentColor"),
    QT_TRANSLATE_NOOP("EmbossUIClass", "Blend Mode"),
    QT_TRANSLATE_NOOP("EmbossUIClass", "Default"),
    QT_TRANSLATE_NOOP("EmbossUIClass", "HINT_ComponentCurrentColor"),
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
    LayerEffect::Panels::Install(&MakeEffectPanel);
    LayerCombiner::Panels::Install(
        [](const LayerCombiner&, const Layer& layer) -> QWidget* { return new CombinerUI(&layer, nullptr); });
}

} // namespace Nirax::Document
