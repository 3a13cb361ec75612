// Preset files of Levels and Curves, and the points that auto levels picks.

#include "document/adjustments/Presets.h"
#include "settings/SettingsXML.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace Nirax::Document {
namespace {

using namespace DataStorage;

template <class Store>
SmartPtr<typename Store::Preset> preset(ColorSpace space, std::map<Channel, typename Store::Param> params) {
    SmartPtr<typename Store::Preset> made(new typename Store::Preset);
    made->colorSpace = space;
    made->params = std::move(params);
    return made;
}

TEST(Presets, SavedRemovedAndReloadedPresetsEqualTheStore) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("levels.presets");
    {
        LevelsPresets store(path);
        store.Add("b", preset<LevelsPresets>(ColorSpace::RGB, {{Channel::Red, {0.1f, 0.9f, 10, 0, 1}}}));
        store.Add("A", preset<LevelsPresets>(ColorSpace::Gray, {{Channel::Gray, {0, 1, 0.5f, 0.2f, 1}}}));
        store.Add("c", preset<LevelsPresets>(ColorSpace::RGB, {{Channel::None, {0.2f, 0.8f, 1, 0, 1}},
                                                               {Channel::Green, {0, 0.5f, 1, 0, 1}}}));
        store.Add("gone", preset<LevelsPresets>(ColorSpace::Gray, {{Channel::Gray, {0.5f, 1, 1, 0, 1}}}));
        EXPECT_TRUE(store.Save());
        store.Remove("gone");
        store.Add("c", preset<LevelsPresets>(ColorSpace::RGB, {{Channel::Green, {0, 0.5f, 1, 0, 1}}}));
    } // written again as it goes: neither the removed preset nor the dropped channel may come back
    LevelsPresets loaded(path);
    ASSERT_EQ(loaded.presets().size(), 3u);
    auto it = loaded.presets().begin();
    EXPECT_EQ(it->first, "A");
    EXPECT_EQ((++it)->first, "b");
    // Gamma 10, which the panel offers, survives loading.
    EXPECT_EQ(it->second->params.at(Channel::Red), (LevelsParam{0.1f, 0.9f, 10, 0, 1}));
    const auto& c = (++it)->second->params;
    EXPECT_EQ(c.size(), 1u);
    EXPECT_EQ(c.count(Channel::None), 0u);
    EXPECT_FALSE(loaded.isModified());
}

TEST(Presets, CurvesKeepPointsUpToTheFirstOutOfOrderOne) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("curves.presets");
    {
        CurvesPresets store(path);
        store.Add("bent",
                  preset<CurvesPresets>(ColorSpace::RGB,
                                        {{Channel::Red, {true, {{0, 0}, {0.5f, 0.8f}, {0.4f, 0.9f}, {1, 1}}, {}}},
                                         {Channel::Blue, {false, {}, {0, 0.25f, 1}}}}));
        store.Add("diagonal", preset<CurvesPresets>(ColorSpace::RGB, {{Channel::Red, {true, {{0, 0}, {1, 1}}, {}}}}));
    }
    CurvesPresets loaded(path);
    ASSERT_EQ(loaded.presets().size(), 1u);
    const auto& params = loaded.presets().at("bent")->params;
    EXPECT_EQ(params.at(Channel::Red).points.size(), 2u);
    EXPECT_EQ(params.at(Channel::Blue).curve, (std::vector<float>{0, 0.25f, 1}));
}

TEST(Presets, ArraySizesThatAFileClaimsBoundOnlyWhatItHolds) {
    // Each array says it has two thousand million elements; the file holds one, three or none after a gap.
    const QTemporaryDir folder;
    const QString path = folder.filePath("curves.presets");
    {
        SettingsXML file(path);
        const QString red = "CurvesPreset/presets/3/Channels/" + QString::fromLatin1(channelName(Channel::Red));
        const QString blue = "CurvesPreset/presets/3/Channels/" + QString::fromLatin1(channelName(Channel::Blue));
        file.setValue("CurvesPreset/presets/size", 2'000'000'000);
        file.setValue("CurvesPreset/presets/3/Name", "far");
        file.setValue("CurvesPreset/presets/3/ColorSpace", int(ColorSpace::RGB));
        file.setValue(red + "/SplineMode", true);
        file.setValue(red + "/Points/size", 2'000'000'000);
        for (int i = 1; i <= 3; ++i) {
            file.setValue(red + QString("/Points/%1/X").arg(i), 0.25 * i);
            file.setValue(red + QString("/Points/%1/Y").arg(i), 0.5);
        }
        file.setValue(blue + "/SplineMode", false);
        file.setValue(blue + "/Curves/size", 2'000'000'000);
        file.setValue(blue + "/Curves/1/M", 0.75);
    }
    CurvesPresets loaded(path);
    ASSERT_EQ(loaded.presets().size(), 1u);
    const auto& params = loaded.presets().at("far")->params;
    EXPECT_EQ(params.at(Channel::Red).points.size(), 3u);
    EXPECT_EQ(params.at(Channel::Blue).curve, std::vector<float>{0.75f});
}

TEST(Presets, AMissingCurvesValueReadsAsZero) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("curves.presets");
    {
        SettingsXML file(path);
        const QString channels = "CurvesPreset/presets/1/Channels/";
        const QString red = channels + QString::fromLatin1(channelName(Channel::Red));
        const QString blue = channels + QString::fromLatin1(channelName(Channel::Blue));
        file.setValue("CurvesPreset/presets/size", 1);
        file.setValue("CurvesPreset/presets/1/Name", "sparse");
        file.setValue("CurvesPreset/presets/1/ColorSpace", int(ColorSpace::RGB));
        file.setValue(red + "/Points/size", 3);
        file.setValue(red + "/Points/1/X", 0.2); // no Y
        file.setValue(red + "/Points/2/X", 0.5);
        file.setValue(red + "/Points/2/Y", 0.8);
        file.setValue(red + "/Points/3/Y", 1.0); // no X: 0, out of order, which ends the list
        file.setValue(blue + "/SplineMode", false);
        file.setValue(blue + "/Curves/size", 3);
        file.setValue(blue + "/Curves/1/M", 0.5);
        file.setValue(blue + "/Curves/2/Note", 1); // no M
        file.setValue(blue + "/Curves/3/M", 1.0);
    }
    CurvesPresets loaded(path);
    ASSERT_EQ(loaded.presets().size(), 1u);
    const auto& params = loaded.presets().at("sparse")->params;
    ASSERT_TRUE(params.count(Channel::Red));
    const std::vector<PointT<float>> points = params.at(Channel::Red).points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, 0.2f);
    EXPECT_EQ(points[0].y, 0.0f);
    EXPECT_EQ(points[1].y, 0.8f);
    ASSERT_TRUE(params.count(Channel::Blue));
    EXPECT_EQ(params.at(Channel::Blue).curve, (std::vector<float>{0.5f, 0, 1}));
}

TEST(Presets, ValuesAreJudgedAsTheFloatsTheyAreKept) {
    // A gamma too small for a float would be 0, which a saved preset could not be read back with; a value a hair
    // outside the range that narrows onto its end is the end.
    const struct {
        const char* key;
        double stored;
        std::optional<LevelsParam> loaded;
    } cases[] = {
        {"Gamma", 5e-123, std::nullopt},
        {"Gamma", 10.0000001, LevelsParam{0, 1, 10, 0.2f, 1}},
        {"Gamma", 10.001, std::nullopt},
        {"SrcLight", 1.00000001, LevelsParam{0, 1, 1, 0.2f, 1}},
        {"SrcDark", -1e-50, LevelsParam{0, 1, 1, 0.2f, 1}},
        {"SrcDark", -1e-9, std::nullopt},
        {"DstLight", 1e300, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " " << c.stored);
        const QTemporaryDir folder;
        const QString path = folder.filePath("levels.presets");
        {
            SettingsXML file(path);
            const QString gray = "LevelsPreset/presets/1/Channels/" + QString::fromLatin1(channelName(Channel::Gray));
            file.setValue("LevelsPreset/presets/size", 1);
            file.setValue("LevelsPreset/presets/1/Name", "edge");
            file.setValue("LevelsPreset/presets/1/ColorSpace", int(ColorSpace::Gray));
            const std::pair<const char*, double> values[] = {
                {"SrcDark", 0.0}, {"SrcLight", 1.0}, {"DstDark", 0.2}, {"DstLight", 1.0}, {"Gamma", 1.0}};
            for (const auto& [key, value] : values)
                file.setValue(gray + "/" + key, std::strcmp(key, c.key) == 0 ? c.stored : value);
        }
        const LevelsPresets loaded(path);
        if (!c.loaded) {
            EXPECT_TRUE(loaded.presets().empty());
            continue;
        }
        ASSERT_EQ(loaded.presets().size(), 1u);
        EXPECT_EQ(loaded.presets().at("edge")->params.at(Channel::Gray), *c.loaded);
    }

    // Curves: a point and a sample just above 1 are kept at 1.
    const QTemporaryDir folder;
    const QString path = folder.filePath("curves.presets");
    {
        SettingsXML file(path);
        const QString red = "CurvesPreset/presets/1/Channels/" + QString::fromLatin1(channelName(Channel::Red));
        const QString blue = "CurvesPreset/presets/1/Channels/" + QString::fromLatin1(channelName(Channel::Blue));
        file.setValue("CurvesPreset/presets/size", 1);
        file.setValue("CurvesPreset/presets/1/Name", "edge");
        file.setValue("CurvesPreset/presets/1/ColorSpace", int(ColorSpace::RGB));
        file.setValue(red + "/Points/size", 3);
        const double points[][2] = {{0, 0}, {0.5, 0.8}, {1.00000001, 1.00000001}};
        for (int i = 0; i < 3; ++i) {
            file.setValue(red + QString("/Points/%1/X").arg(i + 1), points[i][0]);
            file.setValue(red + QString("/Points/%1/Y").arg(i + 1), points[i][1]);
        }
        file.setValue(blue + "/SplineMode", false);
        file.setValue(blue + "/Curves/size", 2);
        file.setValue(blue + "/Curves/1/M", 0.5);
        file.setValue(blue + "/Curves/2/M", 1.00000001);
    }
    const CurvesPresets loaded(path);
    ASSERT_EQ(loaded.presets().size(), 1u);
    const auto& params = loaded.presets().at("edge")->params;
    ASSERT_TRUE(params.count(Channel::Red));
    const std::vector<PointT<float>> read = params.at(Channel::Red).points;
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[2].x, 1.0f);
    EXPECT_EQ(read[2].y, 1.0f);
    ASSERT_TRUE(params.count(Channel::Blue));
    EXPECT_EQ(params.at(Channel::Blue).curve, (std::vector<float>{0.5f, 1}));
}

TEST(Presets, NamesAndSignals) {
    const QTemporaryDir folder;
    LevelsPresets store(folder.filePath("levels.presets"));
    QSignalSpy spy(&store, &PresetsBase::changed);
    store.Add("Custom1", preset<LevelsPresets>(ColorSpace::Gray, {{Channel::Gray, {0.5f, 1, 1, 0, 1}}}));
    store.Add("Custom3", preset<LevelsPresets>(ColorSpace::Gray, {{Channel::Gray, {0.5f, 1, 1, 0, 1}}}));
    EXPECT_EQ(store.GenPresetName(), "Custom2");
    EXPECT_EQ(store.GenPresetName(), "Custom4");
    store.Remove("nothing");
    store.Remove("Custom1");
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(2).at(1).toInt(), int(PresetsBase::Removed));
}

TEST(Presets, ASlotMayChangeTheStoreItIsToldAbout) {
    const QTemporaryDir folder;
    LevelsPresets store(folder.filePath("levels.presets"));
    // A slot that answers an addition by removing what was added, and takes the shared store, which locks.
    QObject::connect(&store, &PresetsBase::changed, [&store](const QString& name, int action) {
        SmartPtr<LevelsPresets> shared = LevelsPresets::Acquire();
        LevelsPresets::Release(shared);
        if (action == PresetsBase::Added)
            store.Remove(name);
    });
    store.Add("Custom1", preset<LevelsPresets>(ColorSpace::Gray, {{Channel::Gray, {0.5f, 1, 1, 0, 1}}}));
    EXPECT_TRUE(store.presets().empty());
}

HistogramData::Statistic statistic(Channel id, std::vector<int> bins) {
    HistogramData::Statistic s;
    s.SetId(id);
    s.bins = std::move(bins);
    return s;
}

TEST(AutoLevels, ClipsTheRequestedShareAndSharesPointsForMonochromatic) {
    std::vector<int> bins(256, 0);
    bins[0] = 400, bins[1] = 300, bins[2] = 200, bins[3] = 150, bins[128] = 1000000 - 1050;
    AutoLevelsParam perChannel;
    perChannel.algorithm = 2;
    LevelsParams params;
    perChannel.ToParams(ChannelSet{Channel::Gray}, {statistic(Channel::Gray, bins)}, params);
    EXPECT_FLOAT_EQ(params[Channel::Gray].SrcDark, 3.0f / 256);
    EXPECT_FLOAT_EQ(params[Channel::Gray].SrcLight, 128.0f / 256);

    params.clear();
    perChannel.ToParams(ChannelSet{Channel::Gray}, {statistic(Channel::Gray, std::vector<int>(256, 0))}, params);
    EXPECT_FLOAT_EQ(params[Channel::Gray].SrcDark, 0);
    EXPECT_FLOAT_EQ(params[Channel::Gray].SrcLight, 255.0f / 256);

    // Black points 0.1, 0.2, 0.3 of 10 bins become one weighted point.
    const auto at = [](int bin) {
        std::vector<int> b(10, 0);
        b[bin] = 100000;
        return b;
    };
    const ChannelSet rgb{Channel::Red, Channel::Green, Channel::Blue};
    params.clear();
    AutoLevelsParam().ToParams(
        rgb, {statistic(Channel::Red, at(1)), statistic(Channel::Green, at(2)), statistic(Channel::Blue, at(3))},
        params);
    for (Channel channel : rgb)
        EXPECT_NEAR(params[channel].SrcDark, 0.181f, 1e-5f);
}

TEST(AutoLevels, OptionsReadTheSettingsDefaultsWhenAbsent) {
    const QTemporaryDir folder;
    SettingsXML settings(folder.filePath("options.xml"));
    AutoLevelsParam read;
    AutoLevelsParam::RestoreParameters(settings, read);
    EXPECT_EQ(read.algorithm, 2);
    AutoLevelsParam written;
    written.shadowsClip = 0.5f;
    AutoLevelsParam::SaveParameters(settings, written);
    AutoLevelsParam::RestoreParameters(settings, read);
    EXPECT_EQ(read, written);
}

} // namespace
} // namespace Nirax::Document
