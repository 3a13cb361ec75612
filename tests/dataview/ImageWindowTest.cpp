#include "Stage.h"
#include "dataview/AbstractFilter.h"
#include "dataview/AbstractTool.h"
#include "dataview/window/ImageWindowLayout.h"
#include "support/Waiting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace Nirax::DataView {
namespace {

using Log = std::vector<std::string>;

class Recorder : public AbstractTool {
public:
    Log take() { return std::exchange(m_log, {}); }

    int SupportedViewports() const override { return panes; }
    bool CanInternalToolInDragging() const override { return yields; }
    void UpdateCursor(eCursorUpdateMode mode) override { m_log.push_back(std::array{"refresh", "show", "hide"}[mode]); }
    void OnEnterEvent(const IPoint&) override { m_log.push_back("enter"); }
    void OnMousePress(const IPoint&, Qt::MouseButtons buttons, Qt::KeyboardModifiers, Qt::MouseButton, bool&,
                      unsigned long, const TabletInfo*) override {
        note("press", buttons);
    }
    void OnMouseRelease(const IPoint&, Qt::MouseButtons buttons, Qt::KeyboardModifiers, Qt::MouseButton, bool&,
                        unsigned long, const TabletInfo*) override {
        note("release", buttons);
    }
    void OnMouseMove(const IPoint&, Qt::MouseButtons buttons, Qt::KeyboardModifiers, bool&, unsigned long,
                     const TabletInfo*) override {
        note("move", buttons);
    }
    void OnKeyPress(unsigned key, Qt::KeyboardModifiers, bool, bool& handled, unsigned long) override {
        handled = key == Qt::Key_T;
    }

    bool yields = true;
    int panes = MasterPane;

private:
    void note(const std::string& what, Qt::MouseButtons buttons) {
        m_log.push_back(buttons & Qt::LeftButton ? what + " held" : what);
    }

    Log m_log;
};

using ImageWindowTest = Stage;

TEST_F(ImageWindowTest, AltWheelKeepsThePointAndBarsAndNavigatorFollow) {
    const IPoint pos{90, 300};
    const DPoint point = under(pos);
    mouse.with(Qt::AltModifier).wheel(pos, {120, 0}); // As X11 reports it.
    EXPECT_EQ(window->ImageZoom(), 1.25);
    EXPECT_LT(distance(under(pos), point), 1);
    EXPECT_EQ(child<QScrollBar>("HorzScroll")->value(), pane->ImageOrigin().x * 100);
    EXPECT_EQ(child<QScrollBar>("VertScroll")->maximum(), (1000 - pane->height()) * 100);
    EXPECT_EQ(child<QComboBox>("ZoomEdit")->currentText(), "125%");

    child<QScrollBar>("HorzScroll")->setValue(12300);
    EXPECT_EQ(pane->ImageOrigin().x, 123);
}

TEST_F(ImageWindowTest, ControlWheelZoomsAboutThePointerAndShiftWheelScrollsSideways) {
    struct Case {
        Qt::KeyboardModifiers modifiers;
        QPoint angle;
        double zoom;
        DPoint scrolled;
    };
    const Case cases[] = {
        {Qt::ControlModifier, {0, 120}, 1.25, {}},  {Qt::ControlModifier, {0, -120}, 0.66, {}},
        {Qt::AltModifier, {-120, 0}, 0.66, {}}, // Alt as X11 reports it
        {Qt::ShiftModifier, {0, -120}, 1, {20, 0}}, {Qt::ShiftModifier, {0, 120}, 1, {-20, 0}},
        {Qt::NoModifier, {-120, 0}, 1, {20, 0}}, // a wheel tilted sideways
        {Qt::NoModifier, {0, -120}, 1, {0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.modifiers.toInt() << " " << c.angle.x() << "," << c.angle.y());
        window->SetImagePivotZoom({400, 500}, 1);
        const IPoint pos{90, 300};
        const DPoint point = under(pos);
        const DPoint start = pane->ImageOrigin();
        mouse.with(c.modifiers).wheel(pos, c.angle);
        EXPECT_EQ(window->ImageZoom(), c.zoom);
        if (c.zoom != 1)
            EXPECT_LT(distance(under(pos), point), 1);
        else
            EXPECT_EQ(pane->ImageOrigin() - start, c.scrolled);
    }
}

TEST_F(ImageWindowTest, ABurstOfScrollingIsAnnouncedOnce) {
    const QSignalSpy settled(window, &ImageWindow::DefferedUpdate);
    const DPoint start = pane->ImageOrigin();
    for (int delta : {-120, -240, -30})
        mouse.wheel({50, 50}, {0, delta});
    mouse.with(Qt::ShiftModifier).wheel({50, 50}, {0, 120});
    EXPECT_EQ(pane->ImageOrigin() - start, (DPoint{-20, 60}));
    EXPECT_EQ(settled.count(), 0);
    settle();
    EXPECT_EQ(settled.count(), 1);

    mouse.wheel({50, 50}, {0, 120});
    EXPECT_TRUE(window->HasDefferedUpdate());
    mouse.wheel({50, 50}, {0, -120});
    EXPECT_FALSE(window->HasDefferedUpdate());
}

TEST_F(ImageWindowTest, SpaceDuringADragPansAndTheToolGoesOnSeeingItsButton) {
    Recorder tool;
    window->SetTool(&tool);
    mouse.press({100, 100});
    tool.take();
    const DPoint start = pane->ImageOrigin();

    mouse.keyDown(Qt::Key_Space);
    mouse.move({130, 90});
    mouse.release({130, 90});
    EXPECT_EQ(pane->ImageOrigin() - start, (DPoint{-30, 10}));
    EXPECT_EQ(tool.take(), Log{"hide"});

    mouse.keyUp(Qt::Key_Space);
    mouse.move({140, 90});
    mouse.click({140, 90});
    EXPECT_EQ(tool.take(), (Log{"enter", "show", "move held", "release"}));
}

TEST_F(ImageWindowTest, AButtonPressedUnderSpaceStaysHiddenAndABusyToolKeepsItsDrag) {
    Recorder tool;
    window->SetTool(&tool);
    mouse.keyDown(Qt::Key_Space);
    mouse.press({100, 100});
    mouse.keyUp(Qt::Key_Space);
    tool.take();
    mouse.move({110, 100});
    mouse.release({110, 100});
    EXPECT_EQ(tool.take(), Log{"move"});

    tool.yields = false;
    mouse.press({110, 100});
    mouse.keyDown(Qt::Key_Space);
    mouse.release({110, 100});
    EXPECT_EQ(tool.take(), (Log{"press held", "release"}));
}

// The hand ends while no one takes the input back: a tool that serves again, or is set then, still reads the button
// held when the hand started as held, up to its next press.
TEST_F(ImageWindowTest, AButtonHeldWhenTheHandStartedStaysHeldForAToolThatComesBackLater) {
    for (const bool serving : {false, true}) {
        SCOPED_TRACE(serving ? "a tool that did not serve the pane" : "no tool and no filter");
        Recorder tool;
        window->SetTool(serving ? &tool : nullptr);
        mouse.press({100, 100});
        mouse.keyDown(Qt::Key_Space);
        tool.panes = 0;
        mouse.release({120, 100});
        mouse.keyUp(Qt::Key_Space);
        tool.panes = MasterPane;
        window->SetTool(&tool);
        tool.take();
        mouse.move({130, 100});
        mouse.click({130, 100});
        mouse.move({140, 100});
        EXPECT_EQ(tool.take(), (Log{"move held", "release", "move"}));
        window->SetTool(nullptr);
    }
}

TEST_F(ImageWindowTest, TheFilterGetsTheKeysThatTheToolLeavesAndBothFollowTheNavigator) {
    struct Keys : AbstractFilter {
        void OnKeyPress(unsigned key, Qt::KeyboardModifiers, bool, bool&, unsigned long) override { seen += char(key); }
        std::string seen;
    } filter;
    Recorder tool;
    window->SetFilter(&filter);
    window->SetTool(&tool);
    mouse.keyDown(Qt::Key_T);
    mouse.keyDown(Qt::Key_F);
    EXPECT_EQ(filter.seen, "F");

    navigator->hide();
    EXPECT_FALSE(tool.GetNavigator() || filter.GetNavigator());
    navigator->show();
    EXPECT_TRUE(tool.NavigatorViewport() && filter.NavigatorViewport());
    window->SetFilter(&filter);
    EXPECT_FALSE(window->Tool() || tool.GetImageWindow());
}

// A new navigator size reaches the tools when the one that input goes to serves the active pane, and the filter when it
// serves that pane itself, whatever the tools serve.
TEST_F(ImageWindowTest, TheNavigatorsSizeReachesTheToolsWithTheReceiver) {
    struct SizedTool : AbstractTool {
        int SupportedViewports() const override { return panes; }
        void UpdateCursor(eCursorUpdateMode) override {}
        void OnNavigatorSize(const ISize&) override { ++heard; }
        int panes = MasterPane;
        int heard = 0;
    } local, current;
    struct SizedFilter : AbstractFilter {
        int SupportedViewports() const override { return BothPanes; }
        void OnNavigatorSize(const ISize&) override { ++heard; }
        int heard = 0;
    } filter;
    window->SetFilter(&filter);
    window->SetTool(&current);
    window->SetSplitMode(SplitDivided);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window->SlaveViewport(), &enter);
    ASSERT_EQ(window->ActiveViewportIndex(), SplitIndexSlave);
    int width = 200;
    for (const auto& [localPanes, heard] : {std::pair<int, int>(BothPanes, 1), {MasterPane, 0}, {0, 0}}) {
        local.panes = localPanes;
        if (localPanes)
            window->SetGuideTool(&local);
        local.heard = current.heard = filter.heard = 0;
        navigator->setFixedWidth(width += 10);
        settle();
        EXPECT_EQ(local.heard, localPanes ? heard : 0) << localPanes;
        EXPECT_EQ(current.heard, heard) << localPanes;
        EXPECT_EQ(filter.heard, 1) << localPanes;
        window->SetGuideTool(nullptr);
    }
    window->SetFilter(nullptr);
    window->SetTool(nullptr);
    window->SetSplitMode(SplitSingle);
}

TEST_F(ImageWindowTest, TheDividedViewIsContinuousWithImagesOfTwoSizes) {
    window->SetSplitMode(SplitDivided);
    GPU::FastViewport* slave = window->SlaveViewport();
    slave->Connect(&before);
    const auto expectContinuous = [&](const char* when) {
        SCOPED_TRACE(when);
        QCoreApplication::processEvents();
        const QWidget* first = window->SplitSwapped() ? pane : slave;
        const DPoint seam = window->SplitDirection() == SplitHorizontal ? DPoint{double(first->width()), 0}
                                                                        : DPoint{0, double(first->height())};
        const DPoint inMaster = pane->Viewport2Image(first == pane ? seam : DPoint());
        const DPoint inSlave = slave->Viewport2Image(first == slave ? seam : DPoint()) * 2;
        EXPECT_LT(distance(inMaster, inSlave) * pane->ImageZoom(), 1.5);
        EXPECT_NEAR(slave->ImageZoom(), 2 * pane->ImageZoom(), 1e-5);
    };
    expectContinuous("at first");
    const QSignalSpy zoomed(&window->SplitView(), &MultiViewport::ImageZoomed);
    window->SetImagePivotZoom({980, 100}, 100);
    window->SetImagePivotZoom({980, 100}, 2);
    expectContinuous("at the image's edge");
    EXPECT_EQ(zoomed.count(), 1);

    QWidget* line = child("SplitterLine");
    const MouseDriver inWindow(window);
    inWindow.drag(fromQt(line->geometry().center()), {2, 100});
    EXPECT_DOUBLE_EQ(window->SplitView().DivideFactor(), 0.9);
    expectContinuous("after a drag");
    const QRect where = line->geometry();
    window->SetSplitSwapped(true);
    EXPECT_EQ(line->geometry(), where);
    expectContinuous("swapped");
    window->SetSplitDirection(SplitVertical);
    expectContinuous("stacked");
    window->Fit2Viewport();
    expectContinuous("fitted");

    window->SetImagePivotZoom({400, 300}, 2);
    window->SetSplitMode(SplitSingle);
    EXPECT_LT(distance(window->ImagePivot(), {400, 300}), 1);
    EXPECT_FALSE(slave->isVisible());
}

TEST_F(ImageWindowTest, TheDividersMenuSetsTheShareOnlyWhileTheViewIsDivided) {
    window->SetSplitMode(SplitDivided);
    QWidget* line = child("SplitterLine");
    MouseDriver(line).press({1, 10}, Qt::RightButton);
    QMenu* menu = window->findChild<QMenu*>();
    ASSERT_TRUE(menu);
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{"25%", "33%", "50%", "66%", "75%"}));
    menu->actions().at(1)->trigger();
    EXPECT_DOUBLE_EQ(window->SplitView().DivideFactor(), 0.33);

    // An entry chosen after the view stopped being divided changes nothing.
    QAction* late = menu->actions().at(4);
    window->SetSplitMode(SplitSingle);
    EXPECT_TRUE(QMetaObject::invokeMethod(window, "OnMenuSplitDivider", Q_ARG(QAction*, late)));
    EXPECT_DOUBLE_EQ(window->SplitView().DivideFactor(), 0.33);
    delete menu;
    // Otherwise the button stays held for the mouse events of the tests that follow in this process.
    MouseDriver(line).release({1, 10}, Qt::RightButton);
}

// Within the zoom ladder a rectangle that fits no way, inverted or empty, takes the farthest zoom out.
TEST_F(ImageWindowTest, FittingWithinTheLadderClampsASenselessZoom) {
    window->SetImagePivotZoom({400, 300}, 2);
    window->FitRect2Viewport({500, 400, 100, 100});
    settle();
    EXPECT_DOUBLE_EQ(window->ImageZoom(), 0.05);

    window->SetImagePivotZoom({400, 300}, 2);
    window->FitRect2Viewport({500, 400, 500, 400});
    settle();
    EXPECT_DOUBLE_EQ(window->ImageZoom(), 2) << "nothing to fit";

    pane->Disconnect(&image);
    settle();
    for (const auto fit : {&ImageWindow::FitWidth2Viewport, &ImageWindow::FitHeight2Viewport}) {
        window->SetImagePivotZoom({0, 0}, 2);
        settle();
        // Not (window->*fit)(true): under GCC's vptr check that form, with a function that is not virtual, reads the
        // fixture through a pointer that only the virtual branch has set.
        std::invoke(fit, window, true);
        settle();
        EXPECT_DOUBLE_EQ(window->ImageZoom(), 2) << "no image to fit";
    }
    pane->Connect(&image);
}

// The titles of two panes side by side or stacked sit in the outer corners, and follow the panes when they trade
// places.
TEST_F(ImageWindowTest, PaneTitlesSitInTheOuterCorners) {
    window->SetSplitMode(SplitSideBySide);
    const auto corner = [](const GPU::FastViewport* viewport) {
        TitleScheme scheme;
        viewport->GetTitleScheme(scheme);
        return scheme.alignment;
    };
    for (const auto& [direction, swapped, master, slave] :
         {std::tuple(SplitHorizontal, false, Qt::AlignBottom | Qt::AlignRight, Qt::AlignBottom | Qt::AlignLeft),
          {SplitHorizontal, true, Qt::AlignBottom | Qt::AlignLeft, Qt::AlignBottom | Qt::AlignRight},
          {SplitVertical, false, Qt::AlignBottom | Qt::AlignLeft, Qt::AlignTop | Qt::AlignLeft},
          {SplitVertical, true, Qt::AlignTop | Qt::AlignLeft, Qt::AlignBottom | Qt::AlignLeft}}) {
        window->SetSplitDirection(direction);
        window->SetSplitSwapped(swapped);
        EXPECT_EQ(corner(window->MasterViewport()), master) << direction << swapped;
        EXPECT_EQ(corner(window->SlaveViewport()), slave) << direction << swapped;
    }
    window->SetSplitMode(SplitSingle);
}

TEST_F(ImageWindowTest, TheLayoutTellsOfTitlesAndShowsOrHidesTheTabs) {
    auto& layout = dynamic_cast<ImageWindowLayout&>(*window->layout());
    const auto tabs = window->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(tabs.size(), 2);
    for (const auto& [mode, titled, shown] : {std::tuple(SplitSingle, false, false),
                                              {SplitTabbed, false, true},
                                              {SplitSideBySide, true, false},
                                              {SplitDivided, true, false}}) {
        window->SetSplitMode(mode);
        EXPECT_EQ(layout.IsNeedTitles(), titled) << mode;
        EXPECT_EQ(tabs[0]->isVisible(), shown) << mode;
    }
    window->SetSplitMode(SplitTabbed);
    layout.SetVisibleTabs(false);
    EXPECT_FALSE(tabs[0]->isVisible() || tabs[1]->isVisible());
    layout.SetVisibleTabs(true);
    EXPECT_TRUE(tabs[0]->isVisible() && tabs[1]->isVisible());
}

TEST_F(ImageWindowTest, AnEmptyPaneDoesNotSpoilTheView) {
    for (eSplitMode mode : {SplitDivided, SplitSideBySide, SplitTabbed, SplitDivided, SplitSingle})
        window->SetSplitMode(mode);
    EXPECT_LT(distance(window->ImagePivot(), {500, 400}), 2);
    EXPECT_EQ(window->SlaveViewport()->DefferedImageScale(), (DPoint{1, 1}));
}

TEST_F(ImageWindowTest, HoldingTheButtonPeeksAtTheOtherTab) {
    window->SetSplitMode(SplitTabbed);
    window->SlaveViewport()->Connect(&before);
    window->SetImagePivotZoom({300, 500}, 2);
    mouse.click({100, 100});
    EXPECT_TRUE(pane->isVisible());

    window->SetMouseAutoSwitchTabs(true);
    mouse.press({100, 100});
    EXPECT_FALSE(pane->isVisible());
    EXPECT_EQ(window->ImageZoom(), 4);
    EXPECT_LT(distance(window->ImagePivot(), {150, 250}), 1);
    mouse.release({100, 100});
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(window->SplitTabbedIndex(), SplitIndexMaster);
}

TEST_F(ImageWindowTest, TheProgressWidgetSurvivesHidingAndReturnsToItsParent) {
    const QPointer<QLabel> label = new QLabel("Working", top.get());
    window->SetProgressWidget(label, 1);
    EXPECT_FALSE(label->isVisible());
    ASSERT_TRUE(eventually([&] { return label->isVisible(); }));
    EXPECT_EQ(window->childAt(pane->pos() + QPoint(pane->width() - 1, 0)), label);

    window->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->show();
    ASSERT_TRUE(label && label->isVisible());
    window->SetProgressWidget(nullptr);
    EXPECT_EQ(label->parentWidget(), top.get());
    EXPECT_FALSE(label->isVisible());
}

// Each call has a timer of its own: a later call with a long delay leaves the earlier short one running, which then
// shows the widget that the window holds by then.
TEST_F(ImageWindowTest, EachProgressWidgetCallStartsATimerOfItsOwn) {
    const QPointer<QLabel> first = new QLabel("Loading", top.get());
    const QPointer<QLabel> second = new QLabel("Saving", top.get());
    window->SetProgressWidget(first, 1);
    window->SetProgressWidget(second, 24 * 3600 * 1000);
    EXPECT_TRUE(eventually([&] { return second->isVisible(); }));
    EXPECT_FALSE(first->isVisible());
    window->SetProgressWidget(nullptr);
}

TEST_F(ImageWindowTest, TheNavigatorZoomsByTextAndSlider) {
    QLineEdit* edit = child<QComboBox>("ZoomEdit")->lineEdit();
    const std::pair<const char*, double> cases[] = {{"250%abc", 2.5}, {"nan", 2.5},     {"inf", 2.5},
                                                    {"wide", 2.5},    {"33.33", 0.333}, {"1e30", 16}};
    for (const auto& [text, zoom] : cases) {
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(window->ImageZoom(), zoom) << text;
    }
    edit->setText(child<QComboBox>("ZoomEdit")->itemText(0));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_NEAR(window->ImageZoom(), pane->height() / 800.0, 1e-5);

    child<QSlider>("ZoomSlider")->setValue(0);
    EXPECT_EQ(edit->text(), "5%");
    pane->Disconnect(&image);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->text(), "100%");
}

// A view without a picture at a zoom other than 1 leaves the disabled controls as they were; no view shows 1.
TEST_F(ImageWindowTest, TheNavigatorOfAViewWithoutAPictureKeepsItsZoomUnlessItIsOne) {
    QLineEdit* edit = child<QComboBox>("ZoomEdit")->lineEdit();
    auto* slider = child<QSlider>("ZoomSlider");
    slider->setValue(0);
    ASSERT_EQ(edit->text(), "5%");
    ImageWindow empty(top.get());
    empty.SetImageZoom(3);
    ASSERT_EQ(empty.ImageZoom(), 3);
    empty.SetNavigator(navigator);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(edit->text(), "5%");
    EXPECT_EQ(slider->value(), 0);
    empty.SetNavigator(nullptr);
    EXPECT_EQ(edit->text(), "100%");
    EXPECT_EQ(slider->value(), slider->maximum() / 2);
}

TEST_F(ImageWindowTest, TheNavigatorsZoomListShowsEveryEntryWhole) {
    auto* box = child<QComboBox>("ZoomEdit");
    box->showPopup();
    const QAbstractItemView* list = box->view();
    ASSERT_TRUE(eventually([&] { return list->isVisible(); }));
    for (int row = 0; row < box->count(); ++row) {
        const QString text = box->itemText(row);
        EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(text)) << text.toStdString();
    }
    box->hidePopup();
}

TEST_F(ImageWindowTest, TheNavigatorPansByClickAndByDraggingItsFrame) {
    window->SetImageZoom(4);
    const GPU::FastViewport& thumbnail = *navigator->Viewport();
    const MouseDriver there(navigator->Viewport());
    const double pixel = 2 / thumbnail.ImageZoom(); // Of the thumbnail, in the image.
    const IPoint target = thumbnail.Image2Viewport(IPoint{100, 300});
    there.click(target);
    EXPECT_LT(distance(window->ImagePivot(), {200, 600}), pixel);

    const DPoint pivot = window->ImagePivot();
    there.press(target + IPoint{5, 5});
    EXPECT_EQ(window->ImagePivot(), pivot);
    there.move(target + IPoint{25, 5});
    there.release(target + IPoint{25, 5});
    EXPECT_LT(distance(window->ImagePivot(), pivot + DPoint{20 * pixel, 0}), pixel);
}

TEST(TabletCache, EachTabletEventServesOneMouseEventAndAStrokeEndsWithPenData) {
    Tablet2MouseCache cache;
    const auto pen = [&](QEvent::Type type, double pressure, unsigned long time) {
        const QTabletEvent event(type, QPointingDevice::primaryPointingDevice(), {}, {}, pressure, 0, 0, 0, 0, 0, {},
                                 {}, {});
        cache.Record(&event, time);
    };
    const auto pressure = [&](QEvent::Type type, unsigned long time) {
        const QMouseEvent event(type, QPointF(), QPointF(), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                Qt::LeftButton, {});
        const TabletInfo* info = cache.Find(&event, time);
        return info ? info->pressure : -1;
    };
    pen(QEvent::TabletPress, 0.25, 1000);
    EXPECT_EQ(pressure(QEvent::MouseButtonPress, 1010), 0.25);
    EXPECT_EQ(pressure(QEvent::MouseButtonDblClick, 1059), 0.25);
    EXPECT_EQ(pressure(QEvent::MouseButtonDblClick, 1060), -1);
    pen(QEvent::TabletMove, 0.5, 1100);
    EXPECT_EQ(pressure(QEvent::MouseMove, 1200), 0.5);
    EXPECT_EQ(pressure(QEvent::MouseMove, 1201), -1);
    pen(QEvent::TabletMove, 0.75, 1300);
    EXPECT_EQ(pressure(QEvent::MouseMove, 1500), -1);
    EXPECT_EQ(pressure(QEvent::MouseButtonRelease, 2000), 0.75);
    EXPECT_EQ(pressure(QEvent::MouseButtonRelease, 2001), -1);
}

} // namespace
} // namespace Nirax::DataView
