#include "Stage.h"
#include "dataview/EyeDropperTool.h"
#include "dataview/MoveTool.h"
#include "dataview/PreviewRectTool.h"
#include "dataview/ZoomTool.h"
#include "support/Waiting.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Nirax::DataView {
namespace {

using ViewTools = Stage;

Qt::KeyboardModifiers modifierOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

TEST_F(ViewTools, ClicksZoomAboutThePoint) {
    ZoomTool zoom;
    MoveTool hand;
    const struct {
        AbstractTool* tool;
        Qt::Key key;
        double from, to;
    } cases[] = {{&zoom, Qt::Key_Shift, 1.1, 1.25},
                 {&zoom, Qt::Key_Alt, 3, 2},
                 {&zoom, Qt::Key_Shift, 16, 16},
                 {&hand, Qt::Key_Control, 2, 3},
                 {&hand, Qt::Key_Alt, 2, 1.75}};
    for (const auto& [tool, key, from, to] : cases) {
        window->SetTool(tool);
        window->SetImagePivotZoom({500, 400}, from);
        const DPoint point = under({119, 319});
        mouse.keyDown(key);
        mouse.with(modifierOf(key)).drag({100, 300}, {119, 319}); // Too short for a rubber band.
        mouse.keyUp(key);
        EXPECT_EQ(window->ImageZoom(), to);
        EXPECT_LT(distance(under({119, 319}), point), 1) << from;
        EXPECT_EQ(pane->cursor().shape(), Qt::BitmapCursor);
    }
}

TEST_F(ViewTools, KeyModesFollowTheModifiersThatHoldNow) {
    // A key press seen without its release (a dialog took it), or a key held that the view never saw pressed: the
    // mouse event's modifiers decide.
    ZoomTool zoom;
    MoveTool hand;
    const struct {
        AbstractTool* tool;
        Qt::Key seenPressed;
        Qt::KeyboardModifiers held;
        double to;
    } cases[] = {{&hand, Qt::Key_Control, {}, 2},
                 {&hand, Qt::Key_Alt, {}, 2},
                 {&hand, Qt::Key_unknown, Qt::ControlModifier, 3},
                 {&hand, Qt::Key_unknown, Qt::AltModifier, 1.75},
                 {&zoom, Qt::Key_Control, {}, 3},
                 {&zoom, Qt::Key_Alt, {}, 3},
                 {&zoom, Qt::Key_unknown, Qt::AltModifier, 1.75},
                 {&zoom, Qt::Key_unknown, Qt::ControlModifier, 2}};
    for (const auto& [tool, key, held, to] : cases) {
        SCOPED_TRACE(testing::Message() << (tool == &hand ? "hand " : "zoom ") << key << ' ' << held);
        window->SetTool(tool);
        if (key != Qt::Key_unknown)
            mouse.keyDown(key);
        for (int click = 0; click < 2; ++click) {
            window->SetImagePivotZoom({500, 400}, 2);
            mouse.with(held).drag({100, 300}, {119, 319});
            EXPECT_EQ(window->ImageZoom(), to);
        }
        window->SetTool(nullptr);
    }
}

TEST_F(ViewTools, TheEyeDroppersPointTypeFollowsTheHeldModifiers) {
    PixelPlane plane(ChannelSet{Channel::Gray}, ChannelType::UInt8, {1000, 800});
    plane.addChannel(Channel::Gray, Nirax::Test::channelOf<std::uint8_t>(plane.size(), [](int, int) { return 9; }));
    EyeDropperTool tool(&plane, true);
    window->SetTool(&tool);
    const QSignalSpy points(&tool, &EyeDropperTool::pointSelected);
    const QSignalSpy types(&tool, &EyeDropperTool::pointTypeChanged);
    mouse.keyDown(Qt::Key_Alt); // its release goes to another window
    ASSERT_FALSE(types.isEmpty());
    ASSERT_EQ(types.last().at(0), EyeDropperTool::PointSubtract);
    mouse.move(at(500, 400));
    EXPECT_EQ(types.last().at(0), EyeDropperTool::PointNormal) << "The cursor shows it before a click";
    mouse.drag(at(500, 400), at(501, 400));
    mouse.with(Qt::ShiftModifier).drag(at(500, 400), at(501, 400));
    ASSERT_EQ(points.count(), 2);
    EXPECT_EQ(points.at(0).at(1), EyeDropperTool::PointNormal);
    EXPECT_EQ(points.at(1).at(1), EyeDropperTool::PointAdd);
}

TEST_F(ViewTools, ARubberBandFillsTheViewUnlessItMissesTheImageOrIsCancelled) {
    ZoomTool zoom;
    window->SetTool(&zoom);
    mouse.drag(at(500, 450), at(400, 350));
    EXPECT_NEAR(window->ImageZoom(), pane->height() / 100.0, 0.001);
    EXPECT_LT(distance(window->ImagePivot(), {450, 400}), 1);

    window->SetImageZoom(0.1);
    mouse.drag({10, 10}, {60, 60});
    mouse.press(at(100, 100));
    mouse.move(at(900, 700));
    mouse.keyDown(Qt::Key_Escape);
    mouse.release(at(900, 700));
    EXPECT_EQ(window->ImageZoom(), 0.1);
}

class PreviewRect : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        window->SetTool(&tool);
        tool.setEffectRect({400, 300, 500, 400}, true);
    }

    PreviewRectTool tool;
    QSignalSpy moved{&tool, &PreviewRectTool::effectRectChanged};
};

TEST_F(PreviewRect, ADragIsReportedOnceAndStaysInsideTheImage) {
    window->SetImageZoom(0.25);
    mouse.drag(at(452, 352), at(456, 352));
    EXPECT_EQ(moved.count(), 0);
    mouse.drag(at(452, 352), at(-200, 392));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0][0].toRect(), QRect(0, 340, 100, 100));

    mouse.doubleClick(at(992, 200));
    ASSERT_EQ(moved.count(), 2);
    EXPECT_EQ(moved[1][0].toRect(), QRect(900, 150, 100, 100));
}

TEST_F(PreviewRect, ThePreviewGivesWayWhileItIsPressed) {
    const auto red = [&] { return qRed(pane->GrabFrame().pixel(toQt(at(450, 350)))); };
    tool.setEffectImage(PixelPlane(ChannelSet{Channel::Gray}, ChannelType::UInt8, {100, 100}));
    EXPECT_TRUE(eventually([&] { return red() == 0; }));
    mouse.press(at(450, 350));
    EXPECT_TRUE(eventually([&] { return red() > 100; }));
    mouse.release(at(450, 350));
    EXPECT_TRUE(eventually([&] { return red() == 0; }));
    EXPECT_EQ(moved.count(), 0);
}

TEST_F(PreviewRect, TheViewScrollsAfterAMouseThatRestsBeyondIt) {
    const IPoint beyond{pane->width() + 10, at(450, 350).y};
    mouse.press(at(450, 350));
    mouse.move(beyond);
    EXPECT_TRUE(eventually([&] { return tool.effectRect().right == 1000; }));
    mouse.release(beyond);
    EXPECT_EQ(moved.count(), 1);
}

TEST_F(PreviewRect, LeavingTheWindowEndsTheDragAndRestoresTheNavigator) {
    SpecialScheme own, halved, restored;
    pane->GetSchemeAnts(own);
    mouse.press(at(450, 350));
    window->SetTool(nullptr);
    navigator->Viewport()->GetSchemeAnts(restored);
    mouse.release(at(450, 350));
    window->SetTool(&tool);
    navigator->Viewport()->GetSchemeAnts(halved);
    mouse.move(at(600, 450));
    EXPECT_EQ(tool.effectRect(), IRect(400, 300, 500, 400));
    EXPECT_EQ(restored.size, own.size);
    EXPECT_EQ(halved.size, own.size / 2);
}

// Whatever ends a press, the rectangle stays where the owner put it and the preview stays away until it is shown again.
TEST_F(PreviewRect, AnEndedPressLeavesThePreviewAwayAndTheRectangleInPlace) {
    const auto red = [&] { return qRed(pane->GrabFrame().pixel(toQt(at(450, 350)))); };
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"disabled", [&] { tool.setEnabled(false, false), tool.setEnabled(true, false); }},
        {"left", [&] { window->SetTool(nullptr), window->SetTool(&tool); }}};
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        tool.setEffectImage(PixelPlane(ChannelSet{Channel::Gray}, ChannelType::UInt8, {100, 100}));
        ASSERT_TRUE(eventually([&] { return red() == 0; }));
        mouse.press(at(450, 350));
        mouse.move(at(480, 350));
        end();
        mouse.release(at(480, 350));
        EXPECT_EQ(tool.effectRect(), IRect(400, 300, 500, 400));
        QCoreApplication::processEvents();
        EXPECT_GT(red(), 100);
        mouse.click(at(450, 350));
        EXPECT_TRUE(eventually([&] { return red() == 0; }));
    }
    EXPECT_EQ(moved.count(), 0);
}

// The mask that comes with a window waits for the next rectangle or preview: until then the image shows through a
// clear preview.
TEST_F(PreviewRect, TheMaskOfANewWindowWaitsForTheNextPreview) {
    const auto blue = [&] { return qBlue(pane->GrabFrame().pixel(toQt(at(450, 350)))); };
    tool.setMaskEnabled(true);
    window->SetTool(nullptr);
    window->SetTool(&tool);
    tool.setEffectImage(PixelPlane(ChannelSet{Channel::Gray, Channel::Alpha}, ChannelType::UInt8, {100, 100}));
    ASSERT_TRUE(eventually([&] { return blue() > 0; })) << "the chessboard beneath the clear preview";
    window->SetTool(nullptr);
    window->SetTool(&tool);
    EXPECT_TRUE(eventually([&] { return blue() == 0; }));
    tool.setEffectRect({400, 300, 500, 400}, true);
    EXPECT_TRUE(eventually([&] { return blue() > 0; }));
}

// A slave tool may come before the slave pane: the pane gets the preview when the tool is enabled again.
TEST_F(ViewTools, ASlaveToolEnabledAfterTheSplitDrawsInTheNewPane) {
    PreviewRectTool tool(true, nullptr);
    window->SetTool(&tool);
    window->SetSplitMode(SplitSideBySide);
    GPU::FastViewport* slave = window->SlaveViewport();
    slave->Connect(&before);
    tool.setEffectRect({100, 100, 200, 200}, true);
    tool.setEffectImage(PixelPlane(ChannelSet{Channel::Gray}, ChannelType::UInt8, {100, 100}));
    const auto red = [&] { return qRed(slave->GrabFrame().pixel(toQt(slave->Image2Viewport(IPoint{150, 150})))); };
    ASSERT_TRUE(eventually([&] { return red() > 50; })) << "the slave pane shows its image";
    tool.setEnabled(false, false);
    tool.setEnabled(true, false);
    EXPECT_TRUE(eventually([&] { return red() == 0; }));
    window->SetTool(nullptr);
    EXPECT_TRUE(eventually([&] { return red() > 50; }));
}

TEST_F(ViewTools, TheEyeDropperAveragesByAlpha) {
    PixelPlane plane(ChannelSet{Channel::Gray, Channel::Alpha}, ChannelType::UInt8, {1000, 800});
    plane.addChannel(Channel::Gray,
                     Nirax::Test::channelOf<std::uint8_t>(plane.size(), [](int x, int) { return x % 5 * 51; }));
    plane.addChannel(Channel::Alpha, Nirax::Test::channelOf<std::uint8_t>(plane.size(), [](int x, int) {
                         return x < 502 ? 255 : x == 502 ? 51 : 9;
                     }));
    EyeDropperTool tool(&plane, true);
    window->SetTool(&tool);
    ColorExchange color;
    ASSERT_TRUE(tool.MarkColor({0, 0}, color));
    EXPECT_NEAR(color.components[0], 0.1, 1e-6);
    EXPECT_FALSE(tool.MarkColor({1000, 0}, color));

    const QSignalSpy pressed(&tool, &EyeDropperTool::mousePress), dragged(&tool, &EyeDropperTool::colorSelected);
    const QSignalSpy points(&tool, &EyeDropperTool::pointSelected), released(&tool, &EyeDropperTool::mouseRelease);
    tool.SetDefaultPointType(EyeDropperTool::PointSubtract);
    mouse.drag(at(502, 400), at(542, 400));
    ASSERT_EQ(pressed.count(), 1);
    color = pressed[0][0].value<ColorExchange>();
    EXPECT_NEAR(color.components[0], (0.2 + 0.4 * 0.2) / 1.2, 1e-6);
    EXPECT_EQ(color.components[1], 1);
    EXPECT_EQ(dragged.count(), 0); // All transparent.
    EXPECT_EQ(points.at(0).at(1), EyeDropperTool::PointSubtract);
    EXPECT_EQ(released.count(), 1);
}

TEST_F(ViewTools, TheEyeDropperTakesThePlainMeanOfALoneChannel) {
    PixelPlane plane(ChannelSet{Channel::Mask}, ChannelType::UInt8, {3, 3});
    plane.addChannel(Channel::Mask,
                     Nirax::Test::channelOf<std::uint8_t>(plane.size(), [](int x, int y) { return (y * 3 + x) * 20; }));
    EyeDropperTool tool(&plane);
    window->SetTool(&tool);
    const struct {
        IRect rect;
        int mean;
    } cases[] = {{{0, 0, 3, 3}, 80}, {{0, 0, 2, 1}, 10}, {{1, 1, 3, 3}, 120}};
    for (const auto& [rect, mean] : cases) {
        const ColorExchange color = tool.getDataColor(rect);
        ASSERT_TRUE(color.IsSingleChannel());
        EXPECT_NEAR(color.components[0], mean / 255., 1e-6) << rect.left << rect.right;
        EXPECT_EQ(color.components[1], 1);
    }
}

enum class Victim { Tool, Window, Navigator };
class Closing : public Stage, public testing::WithParamInterface<Victim> {};

TEST_P(Closing, AnyPartyMayGoFirstInTheMiddleOfADrag) {
    auto preview = std::make_unique<PreviewRectTool>();
    auto zoom = std::make_unique<ZoomTool>();
    window->SetTool(zoom.get());
    mouse.press({10, 10});
    mouse.move({90, 90});
    zoom.reset();
    EXPECT_EQ(window->Tool(), nullptr);
    mouse.release({90, 90});

    preview->setMaskEnabled(true);
    window->SetTool(preview.get());
    preview->setEffectRect({400, 300, 500, 400}, true);
    preview->setEffectImage(ramps({100, 100}));
    mouse.click(at(450, 350));
    mouse.keyDown(Qt::Key_Space);
    if (GetParam() == Victim::Window) {
        delete window;
        EXPECT_FALSE(preview->GetImageWindow() || navigator->SyncBaseImageExist());
    } else if (GetParam() == Victim::Navigator) {
        delete navigator;
        EXPECT_FALSE(preview->GetNavigator() || window->Navigator());
    }
    preview.reset();
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(ViewTools, Closing, testing::Values(Victim::Tool, Victim::Window, Victim::Navigator));

} // namespace
} // namespace Nirax::DataView
