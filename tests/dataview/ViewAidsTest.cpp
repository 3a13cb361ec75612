#include "Stage.h"
#include "dataview/aids/Assistant.h"
#include "dataview/aids/GuideTool.h"
#include "dataview/aids/Lines.h"
#include "dataview/aids/Ruler.h"
#include "dataview/aids/RulerScale.h"
#include "dataview/aids/Schemes.h"
#include "dataview/aids/SetOriginTool.h"

#include <QMenu>
#include <QPainter>

#include <gtest/gtest.h>

namespace Nirax::DataView {
namespace {

class ViewAids : public Stage {
protected:
    void SetUp() override {
        assistant.SetRulersEnabled(true);
        assistant.SetGuidelinesEnabled(true);
        assistant.SetGuideTool(&guideTool);
        Stage::SetUp();
    }

    /// Onto a point of the pane.
    void dragFrom(const char* name, const IPoint& to, Qt::KeyboardModifiers modifiers = {}) {
        const QWidget* source = child(name);
        mouse.with(modifiers).drag(fromQt(pane->mapFromGlobal(source->mapToGlobal(source->rect().center()))), to);
    }

    /// The columns that an inch ruler marks in one row, with the origin where the ruler's pixel `originAt` shows.
    std::vector<int> inchTicks(double originAt, double dpi, int row) const {
        const double origin = (originAt - pane->Image2Viewport(DPoint{0, 0}).x) / pane->ImageZoom();
        QImage image(600, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintRulerScale(painter, {Qt::Horizontal, 20, UnitInches, origin, dpi}, *pane, 0);
        painter.end();
        std::vector<int> ticks;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, row) != Qt::white)
                ticks.push_back(x);
        }
        return ticks;
    }

    /// Within a pixel along the row.
    static bool magentaAt(const QImage& frame, const IPoint& place) {
        for (int x = place.x - 1; x <= place.x + 1; ++x)
            if (frame.pixelColor(x, place.y) == QColor(Qt::magenta))
                return true;
        return false;
    }

    Assistant& assistant = *window->GetAssistantRW();
    GuideTool guideTool;
};

TEST_F(ViewAids, AGuideDraggedFromARulerSnapsWithinFiveScreenPixels) {
    window->SetImagePivotZoom({500, 400}, 2);
    const IPoint centre = at(500, 400);
    dragFrom("HorzRuler", centre + IPoint{50, 4});
    dragFrom("HorzRuler", centre + IPoint{50, -3}); // The same guide again.
    dragFrom("HorzRuler", centre + IPoint{50, 5});
    dragFrom("VertRuler", centre + IPoint{2, 50}, Qt::ControlModifier);
    dragFrom("VertRuler", centre + IPoint{38, 50}, Qt::ShiftModifier);
    dragFrom("VertRuler", {-5, 50});
    const std::vector<Guideline> expected{
        {400, Qt::Horizontal}, {402.5, Qt::Horizontal}, {501, Qt::Vertical}, {510, Qt::Vertical}};
    EXPECT_EQ(assistant.GetGuidelines(), expected);
    EXPECT_EQ(guideTool.GetImageWindow(), nullptr);
    EXPECT_EQ(pane->GrabFrame().pixelColor(20, centre.y - 1), QColor(Qt::cyan));
}

// The edge line belongs to the first pane; the ticks of the second reach down across it.
TEST_F(ViewAids, TheSecondPanesTicksCrossTheEdgeLine) {
    RulersScheme scheme;
    assistant.GetSchemeRulers(scheme);
    scheme.lineColor = Qt::red;
    assistant.SetSchemeRulers(scheme);
    window->SetSplitMode(SplitSideBySide);
    settle();
    QWidget* ruler = child("HorzRuler");
    const QImage image = ruler->grab().toImage();
    const int bottom = image.height() - 1;
    const int secondPane = window->SplitView().Viewport(window->SplitView().FirstIndex())->width() + 3;
    int crossed = 0, kept = 0;
    for (int x = 0; x < image.width(); ++x) {
        const bool tick = image.pixelColor(x, bottom - 1) == Qt::black;
        const QColor edge = image.pixelColor(x, bottom);
        if (x > secondPane && tick)
            crossed += int(edge == Qt::black);
        else if (x < secondPane - 3 && tick)
            kept += int(edge == Qt::red);
    }
    EXPECT_GT(crossed, 0);
    EXPECT_GT(kept, 0) << "the first pane's ticks stop above it";
}

// Far below a pixel an inch the steps cannot grow with the ruler any more: a scale of ticks closer than a pixel would
// take millions of them, and the ruler shows none. A step far longer than the ruler still shows its tick at the origin.
TEST_F(ViewAids, ARulerAtASenselessResolutionShowsNoScale) {
    EXPECT_EQ(inchTicks(300, 1e-13, 19), std::vector<int>());
    EXPECT_EQ(inchTicks(300, 1e12, 19), std::vector<int>{301});
}

// A numbered tick stands on the pixel its place falls in, whatever fraction the place has: here a step of 62.5 pixels.
TEST_F(ViewAids, ANumberedTickDropsTheFractionOfItsPlace) {
    EXPECT_EQ(inchTicks(300.25, 62.5 / pane->ImageZoom(), 12),
              (std::vector<int>{51, 113, 176, 238, 301, 363, 426, 488}));
}

// A smaller tick's pixel is its place plus a half with the fraction dropped, so a place up to a pixel and a half before
// the ruler's start marks its first pixel: here a minor tick of an inch at 62.5 pixels lies at -0.5625.
TEST_F(ViewAids, ASmallerTickJustBeforeTheStartMarksTheFirstPixel) {
    const std::vector<int> ticks = inchTicks(287, 62.5 / pane->ImageZoom(), 18);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), 0);
}

// A left release on a ruler reaches the pane also when its press began no drag; other buttons' releases do not.
TEST_F(ViewAids, ALeftReleaseOnARulerReachesThePane) {
    struct ReleaseCount : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            count += int(event->type() == QEvent::MouseButtonRelease);
            return false;
        }
        int count = 0;
    } releases;
    pane->installEventFilter(&releases);
    assistant.SetGuidelinesEnabled(false);
    const MouseDriver ruler(child("HorzRuler"));
    ruler.click({40, 5});
    ruler.click({40, 5}, Qt::MiddleButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(releases.count, 1);
    EXPECT_EQ(assistant.GetGuidelines(), std::vector<Guideline>());
}

// A request for the context menu shows the units with the current one checked; each unit's action sets it, and so
// does each unit's slot reached by its name.
TEST_F(ViewAids, TheRulersMenuOffersTheUnits) {
    auto* ruler = dynamic_cast<Ruler*>(child("HorzRuler"));
    ASSERT_TRUE(ruler);
    RulersScheme scheme;
    const std::pair<const char*, eRulerUnits> unitSlots[] = {
        {"OnActionSetPercent_triggered", UnitPercent},         {"OnActionSetPixels_triggered", UnitPixels},
        {"OnActionSetCentimeters_triggered", UnitCentimeters}, {"OnActionSetMillimeters_triggered", UnitMillimeters},
        {"OnActionSetPoints_triggered", UnitPoints},           {"OnActionSetPicas_triggered", UnitPicas},
        {"OnActionSetInches_triggered", UnitInches},
    };
    for (const auto& [slot, units] : unitSlots) {
        EXPECT_TRUE(QMetaObject::invokeMethod(ruler, slot)) << slot;
        assistant.GetSchemeRulers(scheme);
        EXPECT_EQ(scheme.units, units) << slot;
    }
    ASSERT_TRUE(QMetaObject::invokeMethod(ruler, "showContextMenu", Q_ARG(QPoint, QPoint(10, 5))));
    ASSERT_TRUE(ruler->findChild<QMenu*>());
    delete ruler->findChild<QMenu*>();
    emit ruler->customContextMenuRequested({10, 5});
    QMenu* menu = ruler->findChild<QMenu*>();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 7);
    EXPECT_TRUE(menu->actions().at(UnitInches)->isChecked());
    menu->actions().at(UnitPicas)->trigger();
    assistant.GetSchemeRulers(scheme);
    EXPECT_EQ(scheme.units, UnitPicas);
    menu->close();
}

TEST_F(ViewAids, TheCornerMovesAndResetsTheOrigin) {
    dragFrom("RulersCorner", at(497, 320));
    EXPECT_EQ(assistant.GetOrigin(), (IPoint{500, 320}));
    MouseDriver(child("RulersCorner")).doubleClick({4, 4});
    EXPECT_EQ(assistant.GetOrigin(), IPoint());
}

// Whichever button drags the cross-hair, its release puts the origin there and ends the tool.
TEST_F(ViewAids, AnyButtonPlacesTheOrigin) {
    SetOriginTool tool;
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        window->SetGuideTool(&tool);
        mouse.press(at(400, 300), button);
        mouse.move(at(450, 350));
        mouse.release(at(450, 350), button);
        EXPECT_EQ(assistant.GetOrigin(), (IPoint{450, 350}));
        EXPECT_EQ(tool.GetImageWindow(), nullptr);
        assistant.SetOrigin({});
    }
}

TEST_F(ViewAids, TheWheelLeavesTheViewAloneWhileTheOriginIsPlaced) {
    const QWidget* corner = child("RulersCorner");
    const IPoint start = fromQt(pane->mapFromGlobal(corner->mapToGlobal(corner->rect().center())));
    for (const bool snapping : {true, false}) {
        SCOPED_TRACE(snapping);
        assistant.SetSnapEnabled(snapping);
        mouse.press(start);
        mouse.move(at(450, 350));
        const DPoint pivot = window->ImagePivot();
        const double zoom = window->ImageZoom();
        mouse.wheel(at(450, 350), {0, -120});
        mouse.with(Qt::ControlModifier).wheel(at(450, 350), {0, 120});
        EXPECT_EQ(window->ImagePivot(), pivot);
        EXPECT_EQ(window->ImageZoom(), zoom);
        mouse.release(at(450, 350));
        EXPECT_EQ(assistant.GetOrigin(), (IPoint{450, 350}));
    }
}

TEST_F(ViewAids, TheNearestTargetOfEachAxisWins) {
    assistant.SetGuidelines({{100, Qt::Vertical}, {300, Qt::Vertical}, {50, Qt::Horizontal}});
    IPoint snapped;
    EXPECT_EQ(assistant.SnapToGuides(DRect(103, 200, 298, 600), snapped), (DPoint{2, 0}));
    EXPECT_EQ(snapped, (IPoint{1, 0}));
    EXPECT_EQ(assistant.SnapToGuides(std::vector<DPoint>{{104, 51}, {301, 797}}, snapped), (DPoint{-1, -1}));
    EXPECT_EQ(assistant.SnapToGuides(DPoint{101, 51}, snapped, SnapGuides | SnapNotY), (DPoint{-1, 0}));

    assistant.SetGridEnabled(true);
    assistant.SetOrigin({3, 0});
    assistant.SetSchemeGrid({.spacing = 1, .subdivisions = 9, .units = UnitInches});
    EXPECT_EQ(assistant.SnapToGuides(DPoint{-1, 17}, snapped, SnapGrid), (DPoint{-4, -1}));
    for (const GridScheme& senseless : {GridScheme{.spacing = 0}, GridScheme{.subdivisions = 0}}) {
        assistant.SetSchemeGrid(senseless);
        assistant.Update(true, true, true);
        EXPECT_EQ(assistant.SnapToGuides(DPoint{4, 1}, snapped, SnapGrid), DPoint());
    }
}

// Of several points, each is highlighted where its own snapping puts it, though another gives the shift across.
TEST_F(ViewAids, EachSnappedPointIsHighlightedWhereItsOwnSnapPutsIt) {
    window->SetImagePivotZoom({200, 150}, 1);
    settle();
    assistant.SetGuidelines({{100, Qt::Vertical}, {50, Qt::Horizontal}, {200, Qt::Horizontal}});
    IPoint snapped;
    // The first point snaps to x 100 and, by itself, to y 50; the second gives the shift across, -1.
    EXPECT_EQ(assistant.SnapToGuides(std::vector<DPoint>{{101, 54}, {150, 201}}, snapped), (DPoint{-1, -1}));
    const QImage frame = pane->GrabFrame();
    const IPoint centre = at(100, 50);
    // From the guide's find at y 54 and the point snapped to y 50, each end carried 50 screen pixels past the other.
    EXPECT_TRUE(magentaAt(frame, centre + IPoint{0, 48})) << "50 screen pixels below its own snapped point";
    EXPECT_FALSE(magentaAt(frame, centre + IPoint{0, 52}));
}

// A side shorter than five screen pixels has each end carried 50 pixels past the other: 4 pixels give 96.
TEST_F(ViewAids, AShortSnappedSideShowsWithItsEndsCarriedPastEachOther) {
    window->SetImagePivotZoom({200, 150}, 1);
    settle();
    assistant.SetSnapLayers({DRect(100, 50, 200, 54)});
    IPoint snapped;
    EXPECT_EQ(assistant.SnapToGuides(DPoint{101, 52}, snapped, SnapLayers | SnapNotY), (DPoint{-1, 0}));
    const QImage frame = pane->GrabFrame();
    const IPoint top = at(100, 50);
    for (const int y : {-44, 0, 48})
        EXPECT_TRUE(magentaAt(frame, top + IPoint{0, y})) << y;
    for (const int y : {-48, 52})
        EXPECT_FALSE(magentaAt(frame, top + IPoint{0, y})) << y;
}

TEST_F(ViewAids, TheWheelPushesASnappedPointOffItsTarget) {
    window->SetGuideTool(&guideTool);
    EXPECT_EQ(guideTool.SnapToGuides(DPoint{1, 401}), (DPoint{0, -1}));
    for (int notch = 0; notch < 6; ++notch)
        guideTool.CreateSnapShift(120, true);
    EXPECT_EQ(guideTool.SnapToGuides(DPoint{1, 401}), (DPoint{0, -6}));
    window->SetGuideTool(nullptr);
    guideTool.CreateSnapShift(-120, true);
    guideTool.ResetSnapShift();
    EXPECT_EQ(guideTool.SnapToGuides(DPoint{1, 401}), DPoint());
    window->SetGuideTool(&guideTool);
    EXPECT_EQ(guideTool.SnapToGuides(DPoint{1, 401}), (DPoint{0, -6})) << "kept while the tool was away";
    EXPECT_EQ(guideTool.SnapToGuides(DPoint{1, 300}), DPoint());
    EXPECT_EQ(guideTool.SnapToGuides(DPoint{1, 401}), (DPoint{0, -1}));
}

TEST(GridLines, AreThinnedOutToFivePixels) {
    const struct {
        double spacing;
        int subdivisions;
        std::size_t major, minor;
        double firstMajor;
    } cases[] = {{4, 10, 7, 0, 7}, {30, 10, 2, 8, 29}, {30, 7, 2, 0, 29}, {30, 2, 2, 2, 29}};
    for (const auto& each : cases) {
        std::vector<DPoint> major, minor;
        AddGridLines({Qt::Vertical, {0, 0, 90, 60}, {10, 0, 50, 60}, 0, each.spacing, each.subdivisions}, major, minor);
        ASSERT_EQ(major.size(), 2 * each.major);
        EXPECT_EQ(minor.size(), 2 * each.minor);
        EXPECT_EQ(major[1], (DPoint{50, each.firstMajor}));
    }
}

TEST(RulerSteps, StayWithinSeventyPixels) {
    EXPECT_EQ(GetSteps(UnitPixels, 1), (RulerSteps{50, 5, 2}));
    EXPECT_EQ(GetSteps(UnitPixels, 0.1), (RulerSteps{500, 5, 2}));
    EXPECT_EQ(GetSteps(UnitPixels, 16), (RulerSteps{2, 2, 1}));
    EXPECT_EQ(GetSteps(UnitPixels, 100), (RulerSteps{1, 1, 1}));
    EXPECT_EQ(GetSteps(UnitInches, 72), (RulerSteps{1, 4, 4}));
    EXPECT_EQ(GetSteps(UnitPoints, 0.05), (RulerSteps{720, 2, 5}));
}

} // namespace
} // namespace Nirax::DataView
