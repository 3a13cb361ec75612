#include "Easel.h"

#include "support/Waiting.h"
#include "tools/eyedropper/ColorRing.h"
#include "tools/eyedropper/ColorSampling.h"
#include "tools/eyedropper/EyeDropTool.h"

#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

class EyeDrop : public Easel {
protected:
    void SetUp() override {
        Easel::SetUp();
        dropper.dataSource = &source;
        QObject::connect(&dropper, &EyeDropTool::colorSelected,
                         [this](QColor color) { picked.push_back(color.rgba()); });
        window.SetTool(&dropper);
    }

    /// Red is the column, green the row.
    static PixelPlane coordinates() {
        PixelPlane plane = evenPlane(rgba, size, 255);
        plane.addChannel(Channel::Red, channelOf<std::uint8_t>(size, [](int x, int) { return x; }));
        plane.addChannel(Channel::Green, channelOf<std::uint8_t>(size, [](int, int y) { return y; }));
        return plane;
    }

    void paint(const IRect& rect, QRgb color) {
        PixelPlane plane(source);
        fill(plane, rect, &color, qrgbaFormat());
        source = plane;
    }

    using Picks = std::vector<QRgb>;
    Picks takePicks() { return std::exchange(picked, {}); }

    /// Opens the menu with a right click, which runs it until its entry is chosen. The checks it showed, in order.
    std::vector<bool> chooseInMenu(IPoint pos, int entry) {
        std::vector<bool> checks;
        QTimer poll;
        poll.callOnTimeout([&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            for (const QAction* action : menu->actions())
                if (!action->isSeparator())
                    checks.push_back(action->isChecked());
            menu->actions().at(entry)->trigger();
            menu->close();
        });
        poll.start(5);
        mouse.click(pos, Qt::RightButton);
        EXPECT_TRUE(eventually([&] { return !poll.isActive(); }));
        return checks;
    }

    DataPyramid source{coordinates()};
    Picks picked;
    EyeDropTool dropper;
};

TEST_F(EyeDrop, PicksAPixelOrTheSquareWeighedByOpacity) {
    mouse.click(at(30, 40));
    mouse.click(at(-5, 40));
    EXPECT_EQ(takePicks(), Picks{qRgb(30, 40, 255)});

    EXPECT_EQ(chooseInMenu(at(30, 40), 2), (std::vector{true, false, false, false, false, false, true}));
    mouse.click(at(0, 0));
    EXPECT_EQ(takePicks(), Picks{qRgb(1, 1, 255)}) << "Nine pixels of the square of five lie in the picture";

    paint({90, 90, 110, 110}, qRgba(0, 255, 0, 1));
    mouse.click(at(100, 100));
    EXPECT_EQ(takePicks(), Picks{});
    paint({100, 100, 101, 101}, qRgba(255, 0, 0, 200));
    paint({101, 100, 102, 101}, qRgba(0, 0, 255, 100));
    mouse.click(at(100, 100));
    EXPECT_EQ(takePicks(), Picks{qRgb(170, 0, 85)});
}

TEST_F(EyeDrop, AShiftDragAveragesTheWay) {
    mouse.with(Qt::ShiftModifier).drag(at(10, 10), at(14, 12), 1);
    EXPECT_EQ(takePicks(), (Picks{qRgb(10, 10, 255), qRgb(12, 11, 255)}));
}

TEST_F(EyeDrop, WithControlAClickPicksFromTheRing) {
    mouse.click(at(20, 30));
    takePicks();
    const IPoint centre = at(200, 150);
    mouse.move(centre);
    mouse.keyDown(Qt::Key_Control);
    for (IPoint offset : {IPoint{-30, -30}, {30, -30}, {40, 5}, {5, 40}, {0, 0}, {-30, 30}, {70, 0}, {-54, 0}})
        mouse.with(Qt::ControlModifier).click(centre + offset);
    mouse.keyUp(Qt::Key_Control);

    // Each pick becomes the current colour, of which the scale's left end is darker.
    const Picks picks = takePicks();
    ASSERT_EQ(picks.size(), 5u);
    EXPECT_EQ(Picks(picks.begin(), picks.end() - 1),
              (Picks{qRgb(20, 30, 255), qRgb(20, 30, 255), qRgb(200, 149, 255), qRgb(199, 150, 255)}));
    EXPECT_NEAR(QColor(picks[4]).lightnessF(), QColor(picks[3]).lightnessF() - 0.3, 0.01);
    EXPECT_NEAR(QColor(picks[4]).hslHueF(), QColor(picks[3]).hslHueF(), 0.01);
}

TEST_F(EyeDrop, AMissOnTheRingLeavesNoColourUntilTheRingIsMadeAgain) {
    mouse.click(at(20, 30));
    const IPoint centre = at(200, 150), current{30, -30}, previous{-30, -30}, scale{0, -54}, firstNeighbour{40, 5};
    mouse.warp(centre);
    mouse.move(centre);
    mouse.keyDown(Qt::Key_Control);
    mouse.with(Qt::ControlModifier).click(centre); // in the hole
    mouse.keyUp(Qt::Key_Control);                  // over the same pixel: the ring is not made again
    mouse.keyDown(Qt::Key_Control);
    for (IPoint offset : {current, scale, previous, current})
        mouse.with(Qt::ControlModifier).click(centre + offset);
    EXPECT_EQ(takePicks(), (Picks{qRgb(20, 30, 255), qRgb(20, 30, 255), qRgb(20, 30, 255)}));

    mouse.keyUp(Qt::Key_Control);

    // A refresh while the ring stands still makes its colours for the pixel under the pointer, and hides the pointer.
    mouse.warp(at(60, 50));
    mouse.move(centre);
    mouse.keyDown(Qt::Key_Control);
    EXPECT_FALSE(pane->IsBlankCursor());
    dropper.UpdateCursor(DataView::CursorRefresh);
    EXPECT_TRUE(pane->IsBlankCursor());
    mouse.with(Qt::ControlModifier).click(centre + firstNeighbour);
    mouse.with(Qt::ControlModifier).click(centre + current);
    EXPECT_EQ(takePicks(), (Picks{qRgb(60, 49, 255), qRgb(60, 49, 255)})) << "The frozen colour was the last pick";
    mouse.keyUp(Qt::Key_Control);
}

TEST_F(EyeDrop, AButtonPressedOnTheRingPicksFromThePictureOnceControlIsLetGo) {
    const IPoint centre = at(200, 150);
    mouse.warp(centre);
    mouse.move(centre);
    mouse.keyDown(Qt::Key_Control);
    mouse.with(Qt::ControlModifier).press(centre); // in the hole: no colour
    mouse.keyUp(Qt::Key_Control);
    mouse.move(at(60, 50));
    mouse.move(at(70, 55));
    mouse.release(at(80, 60));
    EXPECT_EQ(takePicks(), (Picks{qRgb(60, 50, 255), qRgb(70, 55, 255), qRgb(80, 60, 255)}));

    // Held until the release, Control keeps the press on the ring: the picture gives nothing.
    mouse.warp(centre);
    mouse.move(centre);
    mouse.keyDown(Qt::Key_Control);
    mouse.with(Qt::ControlModifier).press(centre);
    mouse.with(Qt::ControlModifier).move(centre + IPoint{5, 5});
    mouse.with(Qt::ControlModifier).release(centre + IPoint{7, 5});
    mouse.keyUp(Qt::Key_Control);
    mouse.move(at(90, 70));
    EXPECT_EQ(takePicks(), Picks{});
}

TEST_F(EyeDrop, AControlKeyThatAnotherWindowTookStartsAndEndsTheRingPick) {
    mouse.move(at(200, 150));
    mouse.keyDown(Qt::Key_Control); // its release goes to a dialog
    mouse.move(at(60, 50));
    mouse.click(at(30, 40));
    EXPECT_EQ(takePicks(), Picks{qRgb(30, 40, 255)});

    // A Control press that another window took: the ring's current colour, not the pixel under the pointer.
    mouse.with(Qt::ControlModifier).move(at(200, 150));
    mouse.with(Qt::ControlModifier).click(at(200, 150) + IPoint{-30, -30});
    EXPECT_EQ(takePicks(), Picks{qRgb(30, 40, 255)});
}

// Without a picture, a move with Control held leaves the pane its arrow.
TEST_F(EyeDrop, OverAnEmptyPaneControlStartsNoPick) {
    window.SetTool(nullptr);
    pane->Disconnect(&shown);
    QCoreApplication::processEvents();
    window.SetTool(&dropper);
    mouse.move(at(100, 100));
    ASSERT_EQ(pane->cursor().shape(), Qt::ArrowCursor);
    mouse.with(Qt::ControlModifier).move(at(110, 100));
    EXPECT_EQ(pane->cursor().shape(), Qt::ArrowCursor);
    mouse.move(at(120, 100));
    EXPECT_EQ(pane->cursor().shape(), Qt::ArrowCursor);
    pane->Connect(&shown);
}

TEST_F(EyeDrop, TheMenuRunsUntilItClosesAndItsKeysSetTheSizeAndTheRing) {
    mouse.move(at(100, 100));
    EXPECT_TRUE(pane->IsBlankCursor());
    EXPECT_EQ(chooseInMenu(at(100, 100), 7), (std::vector{true, false, false, false, false, false, true}));
    // The pointer comes back from the closed menu in an event of its own.
    EXPECT_TRUE(eventually([&] { return !pane->IsBlankCursor(); })) << "No ring: the dropper shows";
    EXPECT_EQ(chooseInMenu(at(100, 100), 7), (std::vector{true, false, false, false, false, false, false}));
    EXPECT_TRUE(eventually([&] { return pane->IsBlankCursor(); }));

    for (const char* ignored : {"s7", "", "---", "SRI"})
        dropper.setAroundSize(ignored);
    mouse.click(at(0, 0));
    dropper.setAroundSize("s3");
    mouse.click(at(0, 0));
    EXPECT_EQ(takePicks(), (Picks{qRgb(0, 0, 255), qRgb(1, 1, 255)})) << "Of the square of three, four pixels lie in "
                                                                         "the picture, half a step on";

    // Run directly, the menu has been shown and closed when the call returns.
    bool shown = false;
    QTimer::singleShot(20, [&] {
        if (auto* menu = QApplication::activePopupWidget()) {
            shown = true;
            menu->close();
        }
    });
    dropper.paramMenuExec();
    EXPECT_TRUE(shown);
}

TEST_F(EyeDrop, NeedsNoSourceAndMayBeRemovedByItsReceiver) {
    dropper.dataSource = nullptr;
    mouse.with(Qt::ShiftModifier).drag(at(10, 10), at(50, 50));
    mouse.click(at(10, 10));
    EXPECT_EQ(takePicks(), Picks{});

    dropper.dataSource = &source;
    QObject::connect(&dropper, &EyeDropTool::colorSelected, [this] { window.SetTool(nullptr); });
    mouse.drag(at(10, 10), at(50, 50));
    EXPECT_EQ(takePicks(), Picks{qRgb(10, 10, 255)});
    EXPECT_FALSE(pane->IsBlankCursor());
}

TEST(ColorRingColours, ANeighbourKeepsAFloatPixelsOwnSamplesWhereAveragesAreLimited) {
    const ISize size{9, 9};
    PixelPlane plane(standardChannels(ColorSpace::RGB, true), ChannelType::Float, size);
    for (const auto& [channel, value] :
         {std::pair(Channel::Red, 1.5f), {Channel::Green, -0.25f}, {Channel::Blue, 0.5f}, {Channel::Alpha, 1.f}})
        plane.addChannel(channel, channelOf<float>(size, [value](int, int) { return value; }));
    const DataPyramid picture(plane);
    ColorRing ring;
    const IPoint centre{200, 150};
    ring.SetCursorPos(centre);
    ring.MakeCursor(picture, {4, 4}, 3);

    const auto colours = [&](IPoint offset) {
        const ColorExchange color = ring.SelectColorByPos(centre + offset);
        return std::vector<float>(color.components.begin(), color.components.begin() + 4);
    };
    EXPECT_EQ(colours({40, 5}), (std::vector<float>{1.5f, -0.25f, 0.5f, 1})) << "a neighbour";
    EXPECT_EQ(colours({57, 5}), (std::vector<float>{1, 0, 0.5f, 1})) << "an area";
}

TEST(ColorRingColours, OnePassGivesTheMeanOfEachSquareAsEachSquareAlone) {
    // Colours and opacity vary by pixel, some pixels fully transparent; centres inside, at the edges and off it.
    const ISize size{120, 90};
    PixelPlane plane(standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, size);
    plane.addChannel(Channel::Red, channelOf<std::uint8_t>(size, [](int x, int y) { return (x * 7 + y * 3) % 256; }));
    plane.addChannel(Channel::Green, channelOf<std::uint8_t>(size, [](int x, int y) { return (x * y) % 251; }));
    plane.addChannel(Channel::Blue, channelOf<std::uint8_t>(size, [](int x, int) { return 255 - x; }));
    plane.addChannel(Channel::Alpha, channelOf<std::uint8_t>(size, [](int x, int y) { return (x + y) % 5 * 60; }));
    const DataPyramid picture(plane);
    constexpr std::array sides = {3, 5, 11, 31, 51, 101};
    std::vector<float> buffer;
    for (IPoint centre : {IPoint{60, 45}, {0, 0}, {119, 89}, {2, 70}, {-30, 45}, {60, -49}, {150, 120}}) {
        SCOPED_TRACE(testing::Message() << centre.x << ", " << centre.y);
        const SampledBlock block(picture, squareAround(centre, sides.back()), buffer);
        const std::array<ColorExchange, 6> means = block.meansAround(centre, sides);
        for (std::size_t square = 0; square < sides.size(); ++square) {
            const ColorExchange alone = block.meanOf(squareAround(centre, sides[square]));
            EXPECT_EQ(means[square].components, alone.components) << sides[square];
        }
    }
}

} // namespace
} // namespace Nirax::Test
