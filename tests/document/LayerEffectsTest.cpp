// The effect records: defaults, copies, comparison, rescaling and the table by type id.

#include "document/LayerEffects.h"

#include <gtest/gtest.h>

namespace Nirax::Document {
namespace {

using eType = LayerEffect::eType;
using ePriority = LayerEffect::ePriority;

TEST(LayerEffects, TheTableMakesEveryTypeWithItsNameAndPriority) {
    const struct {
        eType type;
        const char* name;
        ePriority priority;
    } expected[] = {
        {eType::Emboss, "Emboss", ePriority::AboveLayer},
        {eType::ColorOverlay, "Color Overlay", ePriority::OnLayer},
        {eType::DropShadow, "Drop Shadow", ePriority::BelowLayer},
        {eType::InnerShadow, "Inner Shadow", ePriority::OnLayer},
        {eType::Satin, "Satin", ePriority::OnLayer},
        {eType::OuterGlow, "Outer Glow", ePriority::BelowLayer},
        {eType::InnerGlow, "Inner Glow", ePriority::OnLayer},
        {eType::ColorStroke, "Color Stroke", ePriority::OnLayer},
        {eType::Bevel, "Bevel", ePriority::AboveLayer},
        {eType::Scarf, "Scarf", ePriority::AboveLayer},
    };
    for (const auto& row : expected) {
        const shared_ptr<LayerEffect> effect = CreateLayerEffect(int(row.type));
        ASSERT_TRUE(effect) << row.name;
        EXPECT_EQ(effect->GetLayerEffectType(), row.type);
        EXPECT_EQ(effect->Name(), QString(row.name));
        EXPECT_TRUE(effect->IconName().isNull());
        EXPECT_EQ(effect->Priority(), row.priority);
        EXPECT_FALSE(effect->IsDisabled());
        ASSERT_TRUE(effect->ResultCombiner());
        EXPECT_EQ(effect->ResultCombiner()->Mode(), LayerCombiner::eMode::Normal);
    }
    EXPECT_FALSE(CreateLayerEffect(10));
    EXPECT_FALSE(CreateLayerEffect(-1));
    EXPECT_EQ(LayerEffectTypes().size(), 10u);
}

TEST(LayerEffects, CopiesOwnTheirCombinerAndCompareByValue) {
    OuterGlow glow;
    glow.SetDisabled(true);
    const std::unique_ptr<LayerEffect> copy(glow.Clone());
    EXPECT_TRUE(copy->IsDisabled());
    EXPECT_NE(copy->ResultCombiner().get(), glow.ResultCombiner().get());
    EXPECT_TRUE(copy->IsEqualParameters(&glow));
    copy->rwResultCombiner()->rw()->SetMode(LayerCombiner::eMode::Screen);
    EXPECT_FALSE(copy->IsEqualParameters(&glow));
    EXPECT_EQ(glow.ResultCombiner()->Mode(), LayerCombiner::eMode::Normal);

    // The record's own comparison takes combiners by identity; the effect's by value. Another class never matches,
    // but the relief kinds match each other.
    const GlowParams defaults;
    EXPECT_FALSE(glow.params == defaults);
    EXPECT_TRUE(glow.params.IsEqualParameters(defaults));
    InnerGlow inner;
    EXPECT_FALSE(inner.IsEqualParameters(&glow));
    Bevel bevel;
    Emboss emboss;
    EXPECT_FALSE(bevel.IsEqualParameters(&emboss)); // the position differs
    emboss.params.position = bevel.params.position;
    EXPECT_TRUE(bevel.IsEqualParameters(&emboss));

    // Swapping exchanges the combiners themselves.
    OuterGlow other;
    const LayerCombiner* mine = glow.ResultCombiner().get();
    other.swap(glow);
    EXPECT_EQ(other.ResultCombiner().get(), mine);
    EXPECT_TRUE(other.IsDisabled());
}

TEST(LayerEffects, EachReliefKindSetsItsPositionAndTheKernelsAreTheBellCurve) {
    const Emboss emboss;
    const Bevel bevel;
    const Scarf scarf;
    const std::pair<const BaseEmboss*, int> kinds[] = {{&emboss, 1}, {&bevel, 0}, {&scarf, 2}};
    for (const auto& [kind, position] : kinds) {
        EXPECT_EQ(kind->params.position, position);
        EmbossParams record;
        record.position = 7;
        kind->ChangePosition(record);
        EXPECT_EQ(record.position, position);
        record.position = 7;
        kind->BaseEmboss::ChangePosition(record);
        EXPECT_EQ(record.position, 7) << "the base leaves it";
    }
    EXPECT_FLOAT_EQ(gauss(0, 2), 1);
    EXPECT_FLOAT_EQ(gauss(2, 2), std::exp(-0.5f));
    EXPECT_FLOAT_EQ(gauss(-2, 2), gauss(2, 2));
    EXPECT_FLOAT_EQ(dGauss(2, 2), -2 * gauss(2, 2) / 4);
    EXPECT_FLOAT_EQ(meanGauss(1, 2), (gauss(1, 2) + gauss(1.5f, 2) + gauss(0.5f, 2)) / 3);
}

TEST(LayerEffects, RescalingRoundsAndKeepsEachRange) {
    Satin satin;
    satin.params.distance = 45;
    satin.RescaleParameters(10);
    EXPECT_EQ(satin.params.distance, 300);
    OuterGlow glow;
    glow.RescaleParameters(0.01f);
    EXPECT_EQ(glow.params.size, 1);
    ColorStroke stroke;
    stroke.params.size = 50;
    stroke.params.smooth = 10;
    stroke.RescaleParameters(10);
    EXPECT_EQ(stroke.params.size, 200);
    EXPECT_EQ(stroke.params.smooth, 50);
    Emboss emboss;
    emboss.RescaleParameters(0.01f);
    EXPECT_EQ(emboss.params.size, 1);
    DropShadow shadow;
    shadow.params.distance = 5;
    shadow.RescaleParameters(0.5f); // 2.5 rounds away from zero
    EXPECT_EQ(shadow.params.distance, 3);
    EXPECT_EQ(shadow.params.angle, 45);
}

} // namespace
} // namespace Nirax::Document
