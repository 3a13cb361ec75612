#include "../shared/WideGamut.h"
#include "datastorage/color/DragAndDropColorExchange.h"
#include "datastorage/color/ProfileRegistry.h"
#include "settings/SettingsXML.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::DataStorage;
using enum Channel;

namespace {

ColorExchange colorOf(std::initializer_list<Channel> channels, std::array<float, 5> samples,
                      const CMM::cProfile::ptr_t& profile = {}) {
    return {PixelFormat(channels, ChannelType::Float), profile, samples.data()};
}

/// The color as 8-bit samples; 7 where nothing is written.
std::vector<int> written(const ColorExchange& color, std::initializer_list<Channel> channels) {
    std::vector<std::uint8_t> pixel(channels.size(), 7);
    color.ConvertTo(PixelFormat(channels, ChannelType::UInt8), {}, pixel.data());
    return {pixel.begin(), pixel.end()};
}

} // namespace

TEST(ColorExchange, SRGBColoursHaveTheirPublishedLabValues) {
    const std::pair<QColor, CMM::sCIELab> cases[] = {
        {Qt::red, {54.29f, 80.81f, 69.89f}}, {Qt::white, {100, 0, 0}}, {QColor(128, 128, 128), {53.59f, 0, 0}}};
    for (const auto& [color, expected] : cases) {
        const CMM::sCIELab lab = ColorExchange(color).GetCIELab();
        EXPECT_NEAR(lab.L, expected.L, 0.1);
        // The float Lab channels hold a and b with a scale that shifts them by (a + 128) / 256.
        EXPECT_NEAR(lab.a, expected.a + (expected.a + 128) / 256, 0.15);
        EXPECT_NEAR(lab.b, expected.b + (expected.b + 128) / 256, 0.15);

        CMM::sCIELab direct;
        QColorToCIELab(color, direct);
        EXPECT_EQ(direct, lab);
        QColor back;
        CIELabToQColor(lab, back);
        EXPECT_EQ(back.rgba(), color.rgba());
    }
}

TEST(ColorExchange, GreySurvivesTheWayThroughLab) {
    for (int gray = 0; gray < 256; ++gray) {
        const ColorExchange lab(colorOf({Gray}, {gray / 255.0f}).GetCIELab());
        EXPECT_NEAR(written(lab, {Gray})[0], gray, 1);
    }
}

TEST(ColorExchange, WritesPixelsByChannelWithinItsOwnSpace) {
    const ColorExchange color = colorOf({Blue, Green, Red}, {1.5f, 0.25f, 0.5f});
    EXPECT_EQ(written(color, {Red, Green, Blue, Alpha}), (std::vector{128, 64, 255, 255}));
    EXPECT_EQ(written(color, {Blue, Green, Red, None, Mask}), (std::vector{255, 64, 128, 7, 255}));
    EXPECT_EQ(color.GetQColor().spec(), QColor::Rgb);

    const ColorExchange mask = colorOf({Selection, Mask}, {1, 0.25f});
    EXPECT_EQ(mask.channel, Mask);
    EXPECT_EQ(written(mask, {Alpha, Selection, UserType0}), (std::vector{64, 64, 7}));
    EXPECT_EQ(written(mask, {Gray, Alpha}), (std::vector{64, 255}));
    EXPECT_EQ(written(mask, {Red, Green, Blue}), written(colorOf({Gray}, {0.25f}), {Red, Green, Blue}));
}

TEST(ColorExchange, EqualityKnowsTheDefaultProfile) {
    const ColorExchange plain = colorOf({Red, Alpha}, {1, 0.5f});
    EXPECT_TRUE(plain.IsEqual(colorOf({Red, Alpha}, {1, 0.5f}, DefaultProfile(ColorSpace::RGB))));
    EXPECT_FALSE(plain.IsEqual(colorOf({Red, Alpha}, {1, 0.5f}, Nirax::Test::wideGamutProfile())));
    EXPECT_FALSE(plain.IsEqual(QColor(Qt::red)));
    EXPECT_TRUE(plain.IsEqual(QColor(Qt::red), true));
}

TEST(ColorExchange, IsSavedAndLoaded) {
    SettingsXML settings(Nirax::Test::scratchPath("colors.xml"));
    const std::pair<ColorExchange, QStringList> cases[] = {
        {colorOf({Cyan, Black, Alpha}, {0.1f, 0.3f, 0.5f}), {"C", "K", "M", "T", "Y", "colorSpace"}},
        {colorOf({Red, Green, Blue}, {0.5f, 0.25f, 1}), {"B", "G", "R", "colorSpace"}},
        {colorOf({Mask}, {0.25f}), {"Extra", "L", "colorSpace"}},
    };
    for (const auto& [color, keys] : cases) {
        SaveColorExchange(settings, "c", color);
        EXPECT_TRUE(LoadColorExchange(settings, "c", {}).IsEqual(color));
        const SettingsGroup group(settings, "c");
        EXPECT_EQ(settings.childKeys(), keys);
    }

    const ColorExchange wide = colorOf({Red, Green, Alpha}, {0.6f, 0.4f, 0.5f}, Nirax::Test::wideGamutProfile());
    SaveColorExchange(settings, "c", wide);
    const ColorExchange lab = LoadColorExchange(settings, "c", {});
    EXPECT_EQ(lab.colorSpace, ColorSpace::Lab);
    EXPECT_EQ(lab.GetCIELab(), wide.GetCIELab());
    EXPECT_NEAR(lab.components[3], 0.5, 1e-4);

    settings.setValue("c/colorSpace", 7);
    settings.setValue("d/Extra", 12);
    for (const char* group : {"c", "d", "missing"})
        EXPECT_TRUE(LoadColorExchange(settings, group, wide).IsEqual(wide)) << group;
}

TEST(ColorExchange, TravelsInADrag) {
    const DragAndDropColorExchange drag{QColor(Qt::blue)};
    const QMimeData plain;
    EXPECT_TRUE(drag.hasFormat("application/nirax-color-drag&drop"));
    EXPECT_EQ(cast_to_ColorExchange(&drag)->GetQColor(), Qt::blue);
    EXPECT_EQ(cast_to_ColorExchange(&plain), nullptr);
}
