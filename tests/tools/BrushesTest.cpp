// The brushes in an image window, under real mouse events.
#include "Easel.h"

#include "gui/ParamRow.h"
#include "postfx/BasePostFilter.h"
#include "support/LanguageSwitch.h"
#include "support/Waiting.h"
#include "tools/brushes/BrushUndoRedo.h"
#include "tools/brushes/DodgeBurnTool.h"
#include "tools/brushes/HistoryTool.h"
#include "tools/brushes/SmudgeTool.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QTest>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace Nirax::Test {
namespace {

/// Hears one kind of event on its way to an object.
class EventRecorder : public QObject {
public:
    EventRecorder(QObject* watched, QEvent::Type type, std::function<void(QEvent*)> heard)
        : m_type(type), m_heard(std::move(heard)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == m_type)
            m_heard(event);
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(QEvent*)> m_heard;
};

/// Shows the source as it is.
struct CopyingFilter : GUI::PostFilter::BasePostFilter {
    void DisconnectData() override { connected = false; }
    bool MakeData(IRect rect) override { return MakeData(IRegion(rect)); }
    bool MakeData(const IRegion& region) override {
        copy(copied, *source, rgba, region, {});
        return true;
    }

    PixelPlane copied;
};

IRect boundsOfDifference(const PixelPlane& a, const PixelPlane& b) {
    IRect bounds;
    for (Channel channel : a.channelSet()) {
        const auto first = flat<std::uint8_t>(a, channel), second = flat<std::uint8_t>(b, channel);
        for (int i = 0; i < int(first.size()); ++i)
            if (first[i] != second[i])
                bounds |= IRect({i % a.width(), i / a.width()}, ISize{1, 1});
    }
    return bounds;
}

/// The window that holds the display's input focus.
WId displayFocus() {
    xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const std::unique_ptr<xcb_get_input_focus_reply_t, void (*)(void*)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), std::free);
    return reply ? reply->focus : 0;
}

/// Keeps the modifiers of the nodes it draws, and whether each application was the last of a stroke.
class RecordingBrush : public BrushTool {
public:
    RecordingBrush() : BrushTool(100, 50) {}
    ~RecordingBrush() override { shutDown(); }

    std::vector<int> modifiers; ///< Of each node, in order.
    std::vector<bool> finals;

protected:
    void DrawOne(const NodeInfo& node) override { modifiers.push_back(int(node.modifiers)); }
    void DrawPair(const NodeInfo&, const NodeInfo& node) override { modifiers.push_back(int(node.modifiers)); }
    void Apply(bool final) override { finals.push_back(final); }
    BrushPopup* MakeContextUI() override { return nullptr; }
};

class Brushes : public Easel {
protected:
    Brushes() {
        filter.ConnectData(picture, shown);
        filter.copied = picture;
    }

    template <class Brush, class... Arguments>
    Brush& take(Arguments... arguments) {
        auto* made = new Brush(arguments...);
        brush.reset(made);
        made->targetPlane = &picture;
        made->postFilter = &filter;
        made->undoStore = &undo;
        if constexpr (std::is_same_v<Brush, HistoryTool>)
            made->effectResult = &earlier;
        made->setBrushSize(40);
        window.SetTool(made);
        return *made;
    }

    void forEachBrush(const std::function<void()>& check) {
        take<HistoryTool>();
        check();
        take<SmudgeTool>();
        check();
        for (bool burn : {false, true}) {
            take<DodgeBurnTool>(burn);
            check();
        }
    }

    void stroke(IPoint from, IPoint to) {
        mouse.drag(at(from.x, from.y), at(to.x, to.y), 8);
        brush->WaitEndProcessing();
    }

    void takeBack() {
        IRegion region;
        undo.undo(picture, region);
        filter.SourceChanged(region);
    }

    QWidget* openPopup() {
        mouse.click(at(200, 150), Qt::RightButton);
        EXPECT_TRUE(eventually([] { return QApplication::activePopupWidget() != nullptr; }));
        return QApplication::activePopupWidget();
    }

    const PixelPlane original = seededPlane(rgba, ChannelType::UInt8, size, 1);
    PixelPlane picture = original;
    PixelPlane earlier = seededPlane(rgb, ChannelType::UInt8, size, 2);
    CopyingFilter filter;
    BrushUndoRedo undo;
    std::unique_ptr<BrushTool> brush;
};

TEST_F(Brushes, ChangeOnlyWhatLiesUnderTheStrokeAndUndoExactly) {
    forEachBrush([&] {
        stroke({60, 100}, {300, 100});
        const IRect changed = boundsOfDifference(picture, original);
        EXPECT_TRUE(IRect(39, 79, 322, 122).contains(changed));
        EXPECT_TRUE(changed.contains(IRect(50, 85, 310, 115)));
        EXPECT_EQ(difference(filter.copied, picture), "");

        const PixelPlane painted = picture;
        takeBack();
        EXPECT_EQ(difference(picture, original), "");
        EXPECT_FALSE(undo.canUndo());
        IRegion region;
        undo.redo(picture, region);
        EXPECT_EQ(difference(picture, painted), "");
        takeBack();
    });
}

TEST_F(Brushes, OneStrokeStopsAtTheStrengthAndTwoCompound) {
    const auto thereAndBackThenAgain = [&] {
        picture = evenPlane(rgb, size, 100);
        mouse.press(at(100, 100));
        for (int x : {200, 100, 200, 100})
            mouse.move(at(x, 100));
        mouse.release(at(100, 100));
        brush->WaitEndProcessing();
        const int once = sample(picture, 150, 100);
        stroke({100, 100}, {200, 100});
        return std::pair(once, sample(picture, 150, 100));
    };
    earlier = evenPlane(rgb, size, 200);
    take<HistoryTool>().setStrength(40);
    EXPECT_EQ(thereAndBackThenAgain(), std::pair(140, 164));
    take<DodgeBurnTool>(false);
    EXPECT_EQ(thereAndBackThenAgain(), std::pair(137, 169));
    take<DodgeBurnTool>(true).setRangeMode(int(TonalRange::Highlights));
    EXPECT_EQ(thereAndBackThenAgain(), std::pair(83, 69));
}

// A change of strength during a stroke reaches the part of the stroke that lies in the box of the next batch.
TEST_F(Brushes, TheHistorysStrengthOfThisMomentHoldsForTheStrokeSoFar) {
    const IRect early(0, 64, 64, 128); // Painted by the first part only, inside the box of the second.
    const auto paint = [&](bool onwards) {
        picture = original;
        mouse.press(at(40, 40));
        for (int y = 60; y <= 240; y += 20)
            mouse.move(at(40, y));
        brush->WaitEndProcessing();
        brush->setStrength(25);
        if (onwards)
            mouse.move(at(240, 40));
        mouse.release(onwards ? at(240, 40) : at(40, 240));
        brush->WaitEndProcessing();
        return picture;
    };
    take<HistoryTool>();
    const PixelPlane twoParts = paint(true);
    take<HistoryTool>().setStrength(25);
    const PixelPlane reference = paint(false);
    for (Channel channel : rgba) {
        const auto ours = flat<std::uint8_t>(twoParts, channel), theirs = flat<std::uint8_t>(reference, channel);
        for (int y = early.top; y < early.bottom; ++y)
            for (int x = early.left; x < early.right; ++x)
                ASSERT_EQ(ours[y * size.width + x], theirs[y * size.width + x]) << x << ", " << y;
    }
    EXPECT_NE(sample(reference, 40, 96), sample(earlier, 40, 96)) << "A quarter of the way only";
}

TEST_F(Brushes, HistoryRestoresTheLoadedPictureWithItsTransparency) {
    const DataPyramid loaded(evenPlane(rgba, size, 51));
    HistoryTool& history = take<HistoryTool>();
    history.setSourceOne(true);
    stroke({100, 100}, {200, 100});
    EXPECT_EQ(difference(picture, original), "") << "There is nothing to restore yet";

    history.loadedImage = &loaded;
    history.setStrength(50);
    picture = evenPlane(rgba, size, 255);
    stroke({100, 100}, {200, 100});
    EXPECT_NEAR(sample(picture, 150, 100, Channel::Alpha), 153, 1);
    EXPECT_NEAR(sample(picture, 150, 100), (255 + 0.2 * 51) / 1.2, 1);

    picture = evenPlane(rgb, size, 255);
    stroke({100, 100}, {200, 100});
    EXPECT_NEAR(sample(picture, 150, 100), 153, 1);
}

// A stroke keeps the blend of the source that it began with when the source is switched during it.
TEST_F(Brushes, HistoryBlendsAsTheStrokeBeganAfterASwitchOfSource) {
    const DataPyramid loaded(evenPlane(rgba, size, 51));
    PixelPlane opaqueResult = evenPlane(rgba, size, 200);
    const std::uint8_t opaque = 255;
    opaqueResult.channelReadWrite(Channel::Alpha)->fillRect(opaqueResult.rect(), &opaque);
    const struct {
        bool fromOriginal;
        PixelPlane result;
        int red, alpha; // At the end of the stroke.
    } cases[] = {
        {false, opaqueResult, 51, 255},              // Colours only, though the loaded picture is transparent.
        {true, evenPlane(rgb, size, 200), 200, 255}, // No Alpha to weigh by.
    };
    for (const auto& [fromOriginal, result, red, alpha] : cases) {
        earlier = result;
        HistoryTool& history = take<HistoryTool>();
        history.loadedImage = &loaded;
        history.setStrength(100);
        history.setInnerSize(100);
        history.setSourceOne(fromOriginal);
        picture = evenPlane(rgba, size, 255);
        mouse.press(at(60, 100));
        for (int x : {80, 100})
            mouse.move(at(x, 100));
        brush->WaitEndProcessing();
        history.setSourceOne(!fromOriginal);
        for (int x = 150; x <= 330; x += 30)
            mouse.move(at(x, 100));
        mouse.release(at(330, 100));
        brush->WaitEndProcessing();
        EXPECT_EQ(sample(picture, 300, 100), red) << fromOriginal;
        EXPECT_EQ(sample(picture, 300, 100, Channel::Alpha), alpha) << fromOriginal;
    }
}

TEST_F(Brushes, NodesCarryTheirEventsModifiersAndTheLastApplicationIsFinal) {
    auto& recorder = take<RecordingBrush>();
    mouse.with(Qt::AltModifier).drag(at(60, 100), at(200, 100), 4);
    brush->WaitEndProcessing();
    ASSERT_GE(recorder.modifiers.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(recorder.modifiers, [](int m) { return m == Qt::AltModifier; }));
    ASSERT_FALSE(recorder.finals.empty());
    EXPECT_TRUE(recorder.finals.back());
    EXPECT_EQ(std::ranges::count(recorder.finals, true), 1);
    EXPECT_GE(brush->metaObject()->indexOfSlot("Retranslate()"), 0);
}

TEST_F(Brushes, ShiftDrawsStraightLines) {
    take<DodgeBurnTool>(true);
    const MouseDriver shifted = mouse.with(Qt::ShiftModifier);
    shifted.click(at(50, 50));
    brush->WaitEndProcessing();
    EXPECT_TRUE(IRect(30, 30, 71, 71).contains(boundsOfDifference(picture, original)));

    const PixelPlane dabbed = picture;
    shifted.click(at(350, 50));
    brush->WaitEndProcessing();
    EXPECT_GT(boundsOfDifference(picture, dabbed).width(), 320);

    const PixelPlane lined = picture;
    mouse.press(at(100, 200));
    shifted.move(at(150, 210));
    shifted.move(at(300, 280));
    shifted.release(at(300, 280));
    brush->WaitEndProcessing();
    EXPECT_TRUE(IRect(80, 180, 321, 221).contains(boundsOfDifference(picture, lined)));
}

TEST_F(Brushes, SmudgeIgnoresAClickAndMayComeFromOutside) {
    take<SmudgeTool>();
    mouse.click(at(100, 100));
    brush->WaitEndProcessing();
    EXPECT_FALSE(undo.canUndo());

    picture = evenPlane(rgba, size, 77);
    stroke({-80, -60}, {450, 330});
    EXPECT_TRUE(undo.canUndo());
    EXPECT_EQ(difference(picture, evenPlane(rgba, size, 77)), "") << "Nothing comes in from beyond the edge";

    undo.clear();
    picture = seededPlane(rgba, ChannelType::Double, size, 3);
    const PixelPlane doubles = picture;
    stroke({100, 100}, {200, 100});
    EXPECT_EQ(difference(picture, doubles), "") << "Double samples are not mixed";
    EXPECT_TRUE(undo.canUndo()) << "Yet the stroke is a step";
}

// Where the last click rested does not matter to a stroke that begins beyond the picture.
TEST_F(Brushes, ASmudgeFromOutsideStartsWhereItEntersThePicture) {
    take<SmudgeTool>();
    picture = seededPlane(rgba, ChannelType::UInt8, size, 4);
    stroke({-30, 200}, {120, 200});
    const PixelPlane alone = picture;
    takeBack();
    mouse.click(at(300, 60));
    brush->WaitEndProcessing();
    stroke({-30, 200}, {120, 200});
    EXPECT_EQ(difference(picture, alone), "");
}

TEST_F(Brushes, AStrokeSurvivesAChangeOfSizeOfToolAndTheBrushsEnd) {
    for (const bool destroy : {false, true}) {
        forEachBrush([&] {
            mouse.press(at(100, 100));
            ASSERT_TRUE(eventually([&] { return brush->strokeOpen(); }));
            for (int x = 120; x < 300; x += 20) {
                mouse.move(at(x, 100));
                brush->setBrushSize(x);
                brush->setStrength(x / 3);
            }
            destroy ? brush.reset() : window.SetTool(nullptr);
            mouse.release(at(300, 100));

            EXPECT_LE(boundsOfDifference(picture, original).height(), 42);
            ASSERT_TRUE(undo.canUndo());
            takeBack();
            EXPECT_EQ(difference(picture, original), "");
        });
    }
}

TEST_F(Brushes, DisablingRollsBackOnlyAnOpenStroke) {
    take<DodgeBurnTool>(false);
    stroke({100, 100}, {200, 100});
    const PixelPlane committed = picture;
    brush->SignalFromWorkThread(BrushTool::RollbackRequest, nullptr);
    EXPECT_EQ(difference(picture, committed), "");

    mouse.press(at(100, 200));
    brush->WaitEndProcessing();
    EXPECT_NE(difference(picture, committed), "");
    brush->SignalFromWorkThread(BrushTool::RollbackRequest, nullptr);
    mouse.move(at(200, 200));
    mouse.release(at(200, 200));
    brush->WaitEndProcessing();
    EXPECT_EQ(difference(picture, committed), "");
    EXPECT_EQ(difference(filter.copied, committed), "");
}

TEST_F(Brushes, RefuseToPaintOnAScaledResult) {
    take<HistoryTool>();
    filter.changesScale = true;
    EXPECT_TRUE(messageDuring([&] { mouse.press(at(100, 100)); }).contains("scale", Qt::CaseInsensitive));
    mouse.release(at(100, 100));
    brush->WaitEndProcessing();
    EXPECT_EQ(difference(picture, original), "");
}

TEST_F(Brushes, ThePopupActsAtOnceAndEscapeRestores) {
    const HistoryTool& history = take<HistoryTool>();
    QWidget* popup = openPopup();
    ASSERT_TRUE(popup);
    QStringList hints; // As the window hears them.
    EventRecorder recorder(popup->parentWidget(), QEvent::StatusTip,
                           [&](QEvent* event) { hints.append(static_cast<QStatusTipEvent*>(event)->tip()); });
    QStatusTipEvent pointedAt("Restore");
    QApplication::sendEvent(popup->findChild<QCheckBox*>(), &pointedAt);
    popup->findChild<QCheckBox*>()->click();
    popup->findChild<QPushButton*>()->click();
    EXPECT_TRUE(history.restoreOriginal());
    EXPECT_EQ(history.shape().brushSize, 100);
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(history.restoreOriginal());
    EXPECT_EQ(history.shape().brushSize, 40);
    EXPECT_EQ(hints, (QStringList{"Restore", ""})) << "The hint goes with the popup";

    popup = openPopup();
    ASSERT_TRUE(popup);
    popup->findChildren<GUI::ParamRow*>().at(2)->spinBox()->setValue(25);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(history.strength(), 0.25f);
    EXPECT_FALSE(QApplication::activePopupWidget());
}

TEST_F(Brushes, OnlyTheHistoryBrushWaitsForItsPopupToReset) {
    take<HistoryTool>().setDefaults();
    EXPECT_EQ(brush->shape().brushSize, 40) << "There is no popup";
    take<DodgeBurnTool>(false).setDefaults();
    EXPECT_EQ(brush->shape().brushSize, 100);
}

// No border: the controls lie 6 pixels inside the popup and 2 apart, and so does the button "Default".
TEST_F(Brushes, ThePopupHoldsItsControlsSixPixelsInsideAndTwoApart) {
    forEachBrush([&] {
        QWidget* popup = openPopup();
        ASSERT_TRUE(popup);
        const QList<QWidget*> controls = popup->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(controls.isEmpty());
        EXPECT_EQ(controls.front()->pos(), QPoint(6, 6));
        if (const auto* button = popup->findChild<QPushButton*>()) {
            int above = 0;
            for (const QWidget* control : controls)
                if (control != button)
                    above = std::max(above, control->geometry().bottom() + 1);
            EXPECT_EQ(button->y() - above, 2);
        }
        QTest::keyClick(popup, Qt::Key_Escape);
    });
}

// The display's focus goes to the popup, and on leaving it must come back to the window: left with no window, the
// application turns inactive a moment later and closes the popup that the next right click opens.
TEST_F(Brushes, LeavingThePopupGivesTheFocusBackToTheWindow) {
    take<SmudgeTool>();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        QWidget* popup = openPopup();
        ASSERT_TRUE(popup);
        const WId popupId = popup->winId();
        ASSERT_TRUE(eventually([&] { return displayFocus() == popupId; }));
        QTest::keyClick(popup, key);
        ASSERT_EQ(displayFocus(), window.winId()) << key;
        EXPECT_TRUE(eventually([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }));
        EXPECT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    }
}

// An open popup's texts follow the application's language signal, and the toolkit's events after it set none again.
TEST_F(Brushes, ThePopupTakesTheApplicationsLanguageAtOnceAndOnce) {
    forEachBrush([&] {
        QWidget* popup = openPopup();
        ASSERT_TRUE(popup);
        auto* size = popup->findChild<GUI::ParamRow*>();
        const SwitchedText german = switchLanguage("de", size);
        EXPECT_EQ(german.text.toStdString(), "Größe, px");
        EXPECT_TRUE(german.setOnce);
        EXPECT_EQ(switchLanguage("en", size).text.toStdString(), "Size, px");
        QTest::keyClick(popup, Qt::Key_Escape);
    });
}

TEST_F(Brushes, AnOpenPopupHidesTheOutlineAndComesBackToThePointer) {
    take<SmudgeTool>();
    QWidget* popup = openPopup();
    ASSERT_TRUE(popup);
    brush->OnLeaveEvent({});
    EXPECT_EQ(pane->cursor().shape(), Qt::ArrowCursor) << "The outline left with the pointer";

    const QPoint placed = popup->pos();
    popup->move(placed + QPoint(50, 40));
    brush->ExecContextUI();
    EXPECT_EQ(QApplication::activePopupWidget(), popup);
    EXPECT_EQ(popup->pos(), placed);
    EXPECT_EQ(window.findChildren<BrushPopup*>().size(), 1);
    QTest::keyClick(popup, Qt::Key_Escape);
}

} // namespace
} // namespace Nirax::Test
