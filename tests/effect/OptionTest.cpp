#include "effect/VirnPlugin.h"
#include "shared/Pictures.h"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

static_assert(virnOptionFields.rangeOf(&VirnOption::radius2).maximum == 25);

QString textOf(const VirnOption& option) {
    BasePreset preset;
    virnOptionFields.writePreset(option, preset);
    QStringList entries;
    for (const auto& [key, value] : preset.entries)
        entries << QString::fromStdString(unpackCode(key)) + '=' + value;
    return entries.join(' ');
}

TEST(VirnOption, PresetsHoldTheDefaultsUnderTheirKeys) {
    EXPECT_EQ(textOf({}).toStdString(),
              "kAOI=0 kAOS=30 kAOA=15 kAOL=30 kAOR=10 kAOd=0 kATI=0 kATS=30 kATA=15 kATL=30 kATR=10 kATd=0 kABr=0 "
              "kACn=0 kASt=0 kACz=50 kACv=RGB(255/255/0) kACi=0 kAWS=0 kABS=0 kASH=0 kANA=0 kANS=20 kANG=45");
    EXPECT_EQ(textOf(optionWith({})), textOf({}));
}

TEST(VirnOption, PresetValuesAreBroughtIntoRange) {
    const VirnOption option = optionWith({{"kAOR"_key, 40}, {"kANG"_key, -120}, {"kACz"_key, 0}, {"kATI"_key, 7}});
    EXPECT_EQ(option.radius1, 25);
    EXPECT_EQ(option.noiseAngle, -90);
    EXPECT_EQ(option.colorizeAmount, 1);
    EXPECT_TRUE(option.invert2);
}

TEST(VirnOption, ColorTexts) {
    const std::pair<const char*, QRgb> cases[] = {
        {"rgb(10/20/30)", 0xFF0A141E},
        {"RGB(10/20/30/40)", 0xFF0A141E},
        {"RGB(//)", 0xFF000000},
        {"RGB(300/-1/x)", 0xFFFF0000},
        {"RGB(99999999999/7/-99999999999)", 0xFFFF0700},
        {"RGB(10/20)", 0},
        {"RGB(10/20/30) ", 0},
        {"RGB(", 0},
        {"green", 0},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(VirnOption::StrToColor(text).rgba(), color) << text;
}

TEST(VirnOption, EveryFieldCountsUnlessItsStepIsOff) {
    for (const bool on : {false, true}) {
        const VirnOption original = optionWith({{"kACi"_key, on}, {"kANA"_key, on ? 50 : 0}});
        BasePreset preset;
        virnOptionFields.writePreset(original, preset);
        for (int i = 0; i < preset.entries.size(); ++i) {
            auto entries = preset.entries;
            entries[i].value = QString::number(entries[i].value.toInt() ^ 1);
            const std::string key = unpackCode(entries[i].key);
            const bool detail = key == "kACz" || key == "kACv" || key == "kANS" || key == "kANG";
            EXPECT_EQ(optionWith(entries) == original, detail && !on) << key;
        }
    }
}

TEST(VirnPlugin, FieldsSurviveTheHost) {
    const VirnPlugin sent{optionWith({{"kAOI"_key, true}, {"kABS"_key, -70}, {"kACv"_key, "RGB(1/2/3)"}})};
    ptree tree;
    sent.unloadTo(tree);
    ASSERT_EQ(tree.size(), 24u);
    EXPECT_EQ(tree.front().second.get<std::string>("t"), "bool");
    EXPECT_EQ(std::next(tree.begin(), 16)->second.get<std::string>("t"), "TEXT");
    EXPECT_EQ(tree.back().second.get<std::string>("t"), "long");

    VirnPlugin received;
    received.loadFrom(tree);
    EXPECT_EQ(textOf(received), textOf(sent));
}

TEST(VirnPlugin, BadParametersAreSkippedAndAbsentOnesReset) {
    ptree tree;
    glue_addStringParam(tree, "kAOS"_key, "abc");
    glue_addIntParam(tree, "none"_key, 5);
    glue_addIntParam(tree, "kAOR"_key, 20);
    glue_addIntParam(tree, "kAOR"_key, 1);
    glue_addIntParam(tree, "kAOI"_key, 7);

    VirnPlugin plugin{optionWith({{"kAOS"_key, 99}, {"kASH"_key, 9}})};
    plugin.loadFrom(tree);
    EXPECT_EQ(textOf(plugin), textOf(optionWith({{"kAOR"_key, 2}, {"kAOI"_key, true}})));
}

// A host's text is its own 8-bit characters, not UTF-8: the byte 0xA0 is a no-break space, which the number may carry.
TEST(VirnPlugin, TheColourTextIsReadAsEightBitCharacters) {
    ptree tree;
    glue_addStringParam(tree, "kACv"_key,
                        "RGB(255/0/\xA0"
                        "7)");
    VirnPlugin plugin;
    plugin.loadFrom(tree);
    EXPECT_EQ(plugin.colorizeColor, QColor(255, 0, 7));
}

} // namespace
} // namespace Nirax::Test
