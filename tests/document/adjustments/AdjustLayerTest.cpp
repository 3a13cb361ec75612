// Adjustment layers composited by the scene graph, in documents of several colour spaces.

#include "document/AdjustLayer.h"
#include "cmm/GammaTable.h"
#include "datastorage/transfer/ChannelTransfer.h"
#include "document/LayerCombiner.h"
#include "document/RasterLayer.h"
#include "document/SceneGraph.h"
#include "document/adjustments/AdjustmentKinds.h"
#include "document/adjustments/ToneAdjustments.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Nirax::Document {
namespace {

using namespace DataStorage;
using Detail::cSceneGraph;

constexpr ISize canvas{100, 80};

DocumentData::ptr_t documentOf(ColorSpace space, std::uint8_t value, Adjustment* adjustment) {
    const ChannelSet channels = ChannelSet::standardChannels(space, true);
    DocumentData::ptr_t document(new DocumentData);
    document.rw()->SetSize(canvas);
    document.rw()->SetChannelSet(channels);
    document.rw()->SetChannelType(ChannelType::UInt8);
    auto* raster = new RasterLayer;
    raster->SetId(1);
    PixelPlane plane(channels, ChannelType::UInt8, canvas);
    const std::uint8_t opaque = 255;
    for (Channel channel : channels)
        plane.channelReadWrite(channel)->fillRect(plane.rect(), channel == Channel::Alpha ? &opaque : &value);
    raster->SetPlane(PlanePtr(new PixelPlane(plane)));
    raster->SetBlendChannels(channels);
    raster->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    Layer::ptr_t layer(raster);
    document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    auto* adjust = new AdjustLayer;
    adjust->SetId(2);
    adjust->SetBlendChannels(channels);
    adjust->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    adjust->SetAdjustment(shared_ptr<Adjustment>(adjustment));
    Layer::ptr_t handle(adjust);
    document.rw()->internalAddLayer(handle, 0, 0, InsertBefore);
    return document;
}

std::uint8_t compositeAt(const DocumentData::ptr_t& document, Channel channel) {
    cSceneGraph graph;
    graph.BuildTree(document, 0, {}, cSceneGraph::Rebuild);
    graph.Validate(false);
    std::uint8_t value = 0;
    getData(*graph.CompositeCache().level(0).plane().channelReadOnly(channel), {30, 30, 31, 31}, &value, 1);
    return value;
}

TEST(AdjustLayer, GreyAndCmykDocumentsTakeBrightnessAndContrast) {
    const auto brighter = [] {
        auto* adjustment = new Adjustment_BrightnessContrast;
        adjustment->SetParams({100, 0});
        return adjustment;
    };
    // RGB is adjusted in place: positive brightness counts double.
    EXPECT_EQ(compositeAt(documentOf(ColorSpace::RGB, 100, brighter()), Channel::Red), 200);
    // Grey and CMYK go through RGB and back, so the numbers follow the profiles; what must hold is the direction.
    EXPECT_GT(compositeAt(documentOf(ColorSpace::Gray, 100, brighter()), Channel::Gray), 150);
    // Ink runs the other way: brighter means less of it.
    EXPECT_LT(compositeAt(documentOf(ColorSpace::CMYK, 100, brighter()), Channel::Cyan), 60);
}

// Threshold works on the document's own numbers, in every space: the level of 50 % is 127, and a and b become the
// neutral 127. A working copy in another profile must not move a sample across the level.
TEST(AdjustLayer, ThresholdTurnsEverySpaceBlackAndWhite) {
    const auto middle = [] {
        auto* adjustment = new Adjustment_Threshold;
        adjustment->SetParams({50});
        return adjustment;
    };
    const std::tuple<ColorSpace, Channel, std::uint8_t, std::uint8_t> cases[] = {
        {ColorSpace::RGB, Channel::Red, 127, 0},   {ColorSpace::RGB, Channel::Green, 128, 255},
        {ColorSpace::Gray, Channel::Gray, 127, 0}, {ColorSpace::Gray, Channel::Gray, 128, 255},
        {ColorSpace::Lab, Channel::L, 127, 0},     {ColorSpace::Lab, Channel::L, 128, 255},
        {ColorSpace::Lab, Channel::A, 200, 127},   {ColorSpace::Lab, Channel::B, 20, 127},
    };
    for (const auto& [space, channel, value, expected] : cases)
        EXPECT_EQ(compositeAt(documentOf(space, value, middle()), channel), expected)
            << int(space) << ' ' << int(channel) << ' ' << int(value);

    // The same in a grey document of its own, linear profile: the copy in the RGB profile converts nothing.
    const float gamma = 1.0f;
    CMM::sCIExyY white;
    white.SetWhitePointFromTemp(CMM::D65Kelvin);
    const CMM::cGammaTable curve = CMM::cGammaTable().Build(256, CMM::Curve_Gamma, &gamma);
    const ProfilePtr linear = CMM::cProfile::CreateGray(&white, &curve);
    ASSERT_TRUE(linear);
    for (const auto& [value, expected] : {std::pair<std::uint8_t, std::uint8_t>{127, 0}, {128, 255}}) {
        DocumentData::ptr_t document = documentOf(ColorSpace::Gray, value, middle());
        document.rw()->SetProfile(linear);
        EXPECT_EQ(compositeAt(document, Channel::Gray), expected) << int(value);
    }
}

} // namespace
} // namespace Nirax::Document

namespace Nirax::Document {
namespace {

TEST(AdjustmentKinds, EveryKindWithAClassIsMadeWithItsNameAndIcon) {
    for (const Adjustment::MenuRow& row : Adjustment::MenuRows()) {
        const std::unique_ptr<Adjustment> made(MakeAdjustment(row.type));
        if (row.type == Adjustment::eType::ColorBalance) {
            EXPECT_FALSE(made);
            continue;
        }
        ASSERT_TRUE(made) << row.text;
        EXPECT_EQ(made->Type(), row.type);
        EXPECT_TRUE(made->IconName().startsWith("adjustment/"));
        EXPECT_FALSE(made->Name().isEmpty());
        const std::unique_ptr<Adjustment> copy(made->Clone());
        EXPECT_TRUE(made->IsEqualParameters(copy.get()));
    }
    EXPECT_EQ(std::unique_ptr<Adjustment>(MakeAdjustment(Adjustment::eType::BrightnessContrast))->Name(),
              "BrightnessContrast");
    // The menu's source text, which the catalogues translate, English included.
    const auto rows = Adjustment::MenuRows();
    const auto brightness = std::find_if(rows.begin(), rows.end(), [](const Adjustment::MenuRow& row) {
        return row.type == Adjustment::eType::BrightnessContrast;
    });
    ASSERT_NE(brightness, rows.end());
    EXPECT_STREQ(brightness->text, "Brigtness/Contrast");
}

} // namespace
} // namespace Nirax::Document
