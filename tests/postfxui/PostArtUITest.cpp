#include "postfxui/PostArtUI.h"

#include "datastorage/pyramids/DataPyramid.h"
#include "gui/NiraxShift.h"
#include "postfx/PostArtFilter.h"
#include "postfxui/frame/PostFrameUI.h"
#include "support/Planes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Nirax;
using namespace Nirax::DataStorage;
using namespace Nirax::Test;
using Order = PostArtOption::Order;

template <class Option>
Option shownBy(const auto& panel) {
    Option option;
    panel.fromScreenTo(option);
    return option;
}

/// No field but the textures is at its default, and no two numbers of a style are equal.
PostFrameOption unusualFrame(const PostFrameOption& textures) {
    PostFrameOption option;
    option.isApply = true;
    option.style = PostFrameOption::Partout;
    option.classic = {textures.classic.texture, -1, 2, true, true, true, false};
    option.objects = {textures.objects.texture, -3, 4, true, true, false, false};
    option.strokes = {QColor(5, 6, 7), true, 8, 9, 300, 11, 9999, 13};
    option.vintage = {14, 15, -16, 17, 29, -57};
    option.partout = {QColor(18, 19, 20), 21, 1, 22, 23, QColor(24, 25, 26, 27), true, true, 28, 200, 30, true};
    return option;
}

auto allRecords(const PostFrameOption& o) {
    return std::tuple(o.isApply, o.style, o.classic, o.objects, o.strokes, o.vintage, o.partout);
}

TEST(PostFrameUI, EveryFieldSurvivesTheControlsAndAPreset) {
    PostFrameUI panel;
    QSignalSpy changes(&panel, &PostFrameUI::valueChanged);
    const auto fresh = shownBy<PostFrameOption>(panel);
    PostFrameOption defaults = fresh;
    defaults.setDefaults();
    EXPECT_TRUE(allRecords(fresh) == allRecords(defaults));

    panel.toScreenFrom(unusualFrame(fresh));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(panel.findChild<GUI::NiraxShift*>()->value(), QPointF(0.29, -0.57));
    const auto preset = shownBy<BasePreset>(panel);
    EXPECT_EQ(preset.entries.size(), 42);
    EXPECT_EQ(preset.get("kSFi"_key, ""), "4278519303");

    PostFrameOption read;
    PostFrameUI::fromPresetTo(preset, read);
    EXPECT_TRUE(allRecords(read) == allRecords(unusualFrame(fresh)));
    PostFrameUI::fromPresetTo(BasePreset(), read);
    EXPECT_TRUE(allRecords(read) == allRecords(defaults));

    BasePreset beyond;
    beyond.set("kCSz"_key, 1000);
    beyond.set("kVRn"_key, -300);
    PostFrameUI::fromPresetTo(beyond, read);
    EXPECT_EQ(std::pair(read.classic.width, read.vintage.roundness), std::pair(1000, -300));
}

TEST(PostFrameUI, AChangeSwitchesTheFrameOnAndResetUndoesOnlyItsOwnPage) {
    PostFrameUI panel;
    QSignalSpy changes(&panel, &PostFrameUI::valueChanged);
    auto* reset = panel.findChild<QPushButton*>("frameResetBtn");
    reset->click();
    EXPECT_EQ(changes.count(), 0);

    // What the program sets is no change; the change that switches the frame on is reported once.
    panel.findChild<QCheckBox*>("frameAverage")->setChecked(false);
    EXPECT_EQ(changes.count(), 0);
    const QSignalSpy switched(panel.findChild<QCheckBox*>("frameIsApply"), &QCheckBox::toggled);
    panel.findChild<QCheckBox*>("frameAloneMirror")->click();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(switched.count(), 0);
    EXPECT_TRUE(shownBy<PostFrameOption>(panel).isApply);
    QTest::mouseClick(panel.findChild<GUI::NiraxShift*>(), Qt::LeftButton, {}, {55, 5});
    EXPECT_EQ(changes.count(), 2);

    reset->click();
    EXPECT_EQ(changes.count(), 3);
    const auto option = shownBy<PostFrameOption>(panel);
    EXPECT_FALSE(option.classic.mirror);
    EXPECT_NE(option.vintage.shiftY, 0);
}

TEST(PostFrameUI, ResetWhileNoStyleIsChosenKeepsItUnchosen) {
    PostFrameUI panel;
    PostFrameOption option = shownBy<PostFrameOption>(panel);
    option.style = PostFrameOption::Strokes;
    panel.toScreenFrom(option);
    // A preset of no known style leaves the page as it was.
    option.style = PostFrameOption::NoStyle;
    option.strokes.color = Qt::red;
    panel.toScreenFrom(option);
    auto* styles = panel.findChild<QComboBox*>("comboFrame");
    ASSERT_EQ(styles->currentIndex(), -1);

    QSignalSpy changes(&panel, &PostFrameUI::valueChanged);
    panel.findChild<QPushButton*>("strokeResetBtn")->click();
    EXPECT_EQ(changes.count(), 1);
    const auto shown = shownBy<PostFrameOption>(panel);
    EXPECT_EQ(shown.strokes.color, QColor(Qt::white));
    EXPECT_TRUE(shown.isApply);
    EXPECT_EQ(shown.style, PostFrameOption::NoStyle);
    EXPECT_EQ(styles->currentIndex(), -1);
    EXPECT_EQ(panel.findChild<QStackedWidget*>("stackedFrame")->currentWidget()->objectName(), "pageStrokes");
}

TEST(PostFrameUI, ATypedShiftMovesThePickerAndRendersAsItIsTyped) {
    PostFrameUI panel;
    QSignalSpy changes(&panel, &PostFrameUI::valueChanged);
    auto* boxX = panel.findChild<QDoubleSpinBox*>("vintageShift_X");
    boxX->selectAll();
    QTest::keyClicks(boxX, "0.4");
    EXPECT_EQ(panel.findChild<GUI::NiraxShift*>()->value().x(), 0.4) << "Before Enter";
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(shownBy<PostFrameOption>(panel).vintage.shiftX, 40);
}

TEST(PostArtUI, TheOrderOfTheTabsReachesThePictureAndSurvivesAPreset) {
    PostArtUI panel;
    auto* tabs = panel.findChild<QTabWidget*>("tabPostArt");
    auto option = shownBy<PostArtOption>(panel);
    option.sign.isApply = option.frame.isApply = true;
    option.sign.text.body = "Signed";
    option.frame.style = PostFrameOption::Partout;
    panel.toScreenFrom(option);

    const PixelPlane photo = seededPlane(standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, {300, 200}, 1);
    DataPyramid shown(photo);
    PostArtFilter filter;
    const auto recalcResult = [&](const IRegion& region) {
        return filter.recalcResult(region, [&](PostArtOption& shownOption) { panel.fromScreenTo(shownOption); });
    };
    filter.ConnectData(photo, shown);
    ASSERT_TRUE(recalcResult(photo.rect()));
    const PixelPlane frameLast(shown);

    QSignalSpy changes(&panel, &PostArtUI::valueChanged);
    tabs->tabBar()->moveTab(2, 0);
    EXPECT_EQ(changes.count(), 1);
    ASSERT_TRUE(recalcResult(photo.rect()));
    EXPECT_NE(difference(PixelPlane(shown), frameLast), "");
    const auto preset = shownBy<BasePreset>(panel);

    QWidget* current = tabs->currentWidget();
    const QSignalSpy refreshed(tabs, &QTabWidget::currentChanged);
    option.order = {2, 3, 1};
    panel.toScreenFrom(option);
    EXPECT_EQ(shownBy<PostArtOption>(panel).order, option.order);
    // The moved tabs are shown anew, through the next tab and back to the frame.
    ASSERT_GE(refreshed.count(), 2);
    EXPECT_EQ(refreshed.at(refreshed.count() - 2).at(0).toInt(), 2);
    EXPECT_EQ(refreshed.last().at(0).toInt(), 1);
    panel.toScreenFrom(preset);
    EXPECT_EQ(shownBy<PostArtOption>(panel), filter.lastOption);
    EXPECT_EQ(filter.lastOption.order, (Order{3, 1, 2}));
    EXPECT_EQ(tabs->currentWidget(), current);
    EXPECT_EQ(changes.count(), 1);
}

TEST(PostArtUI, ARegionThatArrivesDuringARenderingFollowsIt) {
    PostArtUI panel;
    PixelPlane source(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {300, 200});
    DataPyramid shown(source);
    PostArtFilter filter;
    const auto recalcResult = [&](const IRegion& region) {
        return filter.recalcResult(region, [&](PostArtOption& shownOption) { panel.fromScreenTo(shownOption); });
    };
    filter.ConnectData(source, shown);
    source = seededPlane(source.channelSet(), ChannelType::UInt8, source.size(), 1);
    QObject::connect(
        &shown, &DataPyramid::Updated, &panel, [&] { recalcResult(IRect(0, 100, 300, 200)); },
        Qt::SingleShotConnection);
    EXPECT_TRUE(recalcResult(IRect(0, 0, 300, 100)));
    EXPECT_EQ(difference(PixelPlane(shown), source), "");
}

TEST(PostArtUI, ABadOrderBecomesTheDefaultAndADroppedFrameComesLastAndOff) {
    const auto read = [](const Order& order) {
        BasePreset preset;
        preset.set("kPap"_key, true);
        for (std::size_t step = 0; step < order.size(); ++step)
            preset.set(PostArtOption::orderKeys[step], order[step]);
        PostArtOption option;
        PostArtUI::fromPresetTo(preset, option);
        return option;
    };
    EXPECT_EQ(read({2, 2, 1}).order, (Order{1, 2, 3}));
    const PostArtOption framed = read({3, 2, 1});

    PostArtUI panel;
    panel.dropFrameTab();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    panel.Retranslate();
    panel.toScreenFrom(framed);
    for (const PostArtOption& option : {read({3, 2, 1}), shownBy<PostArtOption>(panel)}) {
        EXPECT_EQ(option.order, (Order{2, 1, 3}));
        EXPECT_FALSE(option.frame.isApply);
    }
    PostArtUI::useFrameTab_ = true;
}

} // namespace
