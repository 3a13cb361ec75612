// The free transform base through a small concrete tool: a table of presses and drags gives the stated modes and
// transforms, degenerate drags change nothing, commands flip, scale and clamp, and the cursors follow the mode.

#include "workspaceui/FreeTransform.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/aids/Assistant.h"
#include "gpu/FastViewport.h"
#include "support/Planes.h"
#include "support/Waiting.h"
#include "workspaceui/TransformCursors.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace Nirax::Document::XFormUtils {

/// The least concrete tool: it keeps what the base hands it.
class DragTool : public Transform {
    Q_OBJECT

public:
    DragTool(shared_ptr<DocumentData>& document, const sXFromLParam& restriction)
        : Transform(nullptr, document, restriction, true) {}

    bool eventFilter(QObject*, QEvent*) override { return false; }
    void ApplyXForm(bool final) override { applied.push_back(final); }
    void ApplyUndoItem(const XFormUndoItem*, bool) override {}
    void PushUndoItem(XFormUndoItem* item) override { pushed.emplace_back(item); }
    void PrepareCommand(bool) override {}

    /// A 200 x 100 content placed at (100, 100) of the image, the press state the state itself.
    void Place(const DataView::ImageWindow& window) {
        m_state.Set(window.MasterViewport(), IPoint{100, 100}, ISize{200, 100});
        UpdateContentRect(DRect(0, 0, 200, 100));
    }
    void Press(const IPoint& at) {
        m_pressPos = at;
        m_pressState = m_state;
        UpdateTransformModeByMouse(at);
    }
    void SetFreeTransform(bool on) { m_freeTransform = on; }
    void SetKeepProportions(bool on) { m_keepProportions = on; }
    void SetMode(unsigned mode) { m_mode = mode; }
    int PendingUndoKind() const { return m_pendingUndo.kind; }

    std::vector<bool> applied;
    std::vector<std::unique_ptr<XFormUndoItem>> pushed;
};

namespace {

using namespace DataStorage;

class Frame : public testing::Test {
protected:
    void SetUp() override {
        window->setGeometry(0, 0, 700, 500);
        window->show();
        ASSERT_TRUE(Nirax::Test::comesOnScreen(window.get()));
        window->MasterViewport()->Connect(&image);
        window->SetImagePivotZoom(DPoint{200, 150}, 1.0, false);
        QCoreApplication::processEvents();
        tool.InitContentViewport(window.get());
        tool.Place(*window);
    }
    void TearDown() override { tool.InitContentViewport(nullptr); }

    /// Screen pixels of an image point.
    IPoint at(double x, double y) const {
        const DPoint p = window->Image2Viewport(DPoint{x, y});
        return {int(std::lround(p.x)), int(std::lround(p.y))};
    }
    IPoint moved(const IPoint& from, int dx, int dy) const { return {from.x + dx, from.y + dy}; }

    DataPyramid image{
        PixelPlane(ChannelSet{Channel::Red, Channel::Green, Channel::Blue}, ChannelType::UInt8, ISize{400, 300})};
    std::unique_ptr<DataView::ImageWindow> window = std::make_unique<DataView::ImageWindow>();
    shared_ptr<DocumentData> document;
    DragTool tool{document, {}};
};

TEST_F(Frame, DragsGiveTheirModesAndTransforms) {
    struct Case {
        const char* name;
        DPoint press; // image pixels
        IPoint drag;  // screen pixels
        bool keepProportions;
        unsigned mode;
        DPoint scale;
        float rotation;
        DPoint imagePivot; // after the drag
    };
    const Case cases[] = {
        {"inside moves", {150, 150}, {10, 5}, false, 0x01, {1, 1}, 0, {210, 155}},
        {"right handle scales x", {300, 150}, {100, 0}, false, 0x1404, {2, 1}, 0, {200, 150}},
        {"bottom handle scales y", {200, 200}, {0, 50}, false, 0x2204, {1, 2}, 0, {200, 150}},
        {"corner keeps proportions by the vertical ratio",
         {300, 200},
         {100, 25},
         true,
         0x2404,
         {1.5, 1.5},
         0,
         {200, 150}},
        {"edge handle keeps the other axis by the absolute factor",
         {100, 150},
         {200, 0},
         true,
         0x1104,
         {-1, 1},
         0,
         {200, 150}},
        {"outside rotates", {320, 80}, {-50, 190}, false, 0xC02, {1, 1}, 90, {200, 150}},
        {"at the right handle's pivot line the scale stays",
         {300, 150},
         {-100, 0},
         false,
         0x1404,
         {1, 1},
         0,
         {200, 150}},
    };
    for (const Case& c : cases) {
        tool.Place(*window);
        tool.SetKeepProportions(c.keepProportions);
        const IPoint press = at(c.press.x, c.press.y);
        tool.Press(press);
        EXPECT_EQ(tool.Mode(), c.mode) << c.name;
        tool.UpdateShapeByMouse(moved(press, c.drag.x, c.drag.y));
        const sDocXForm& state = tool.State().transform;
        EXPECT_NEAR(state.scale.x, c.scale.x, 1e-9) << c.name;
        EXPECT_NEAR(state.scale.y, c.scale.y, 1e-9) << c.name;
        EXPECT_NEAR(state.rotation, c.rotation, 0.011) << c.name;
        EXPECT_NEAR(state.imagePivot.x, c.imagePivot.x, 1e-9) << c.name;
        EXPECT_NEAR(state.imagePivot.y, c.imagePivot.y, 1e-9) << c.name;
        // The matrices follow: the contents' corner (0, 0) lands where the parameters put it.
        const DPoint corner = state.forward.map(DPoint{0, 0});
        const DPoint back = state.inverse.map(corner);
        EXPECT_NEAR(back.x, 0, 1e-9) << c.name;
        EXPECT_NEAR(back.y, 0, 1e-9) << c.name;
        EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y)) << c.name;
    }
}

// A scaling drag snaps the dragged corner alone, an edge with the corners at its ends, and a drag that names no
// handle the pivot.
TEST_F(Frame, ScaleDragsSnapTheDraggedHandle) {
    struct Case {
        const char* name;
        DPoint press;  // image pixels
        IPoint drag;   // screen pixels
        unsigned mode; // set after the press
        double x, y;   // the guides
        DPoint scale;
    };
    const Case cases[] = {
        {"bottom right corner", {300, 200}, {50, 25}, 0x2404, 351, 227, {1.51, 1.54}},
        {"right edge", {300, 150}, {50, 0}, 0x1404, 353, 90, {1.53, 1}},
        {"no handle: the pivot", {300, 200}, {50, 25}, 0x04, 202, 152, {1.52, 1.54}},
    };
    DataView::Assistant& assistant = *window->GetAssistantRW();
    assistant.SetGuidelinesEnabled(true);
    assistant.SetSnapEnabled(true);
    for (const Case& c : cases) {
        assistant.SetGuidelines({{c.x, Qt::Vertical}, {c.y, Qt::Horizontal}});
        tool.Place(*window);
        const IPoint press = at(c.press.x, c.press.y);
        tool.Press(press);
        tool.SetMode(c.mode);
        ASSERT_TRUE(tool.CanSnap()) << c.name;
        tool.UpdateShapeByMouse(moved(press, c.drag.x, c.drag.y));
        EXPECT_NEAR(tool.State().transform.scale.x, c.scale.x, 1e-9) << c.name;
        EXPECT_NEAR(tool.State().transform.scale.y, c.scale.y, 1e-9) << c.name;
    }
}

TEST_F(Frame, TheModeDependsOnWhereThePressIs) {
    struct Case {
        const char* name;
        bool freeTransform;
        unsigned restriction;
        DPoint press;
        unsigned mode;
    };
    const Case cases[] = {
        {"pivot beats a nearer handle", true, 0, {200, 150}, 0x4001},
        {"just outside an edge shears", true, 0, {150, 96.6}, 0xA08},
        {"just outside an edge scales without free transform", false, 0, {150, 96.6}, 0xA04},
        {"inside near an edge still shears", true, 0, {150, 102}, 0xA08},
        {"inside is nothing without free transform", false, 0, {150, 130}, 0},
        {"outside moves without free transform", false, 0, {350, 250}, 0x01},
        {"a restriction keeps inside a move", true, 0x04, {150, 130}, 0x01},
        {"a restriction on an edge", true, 0x04, {150, 96.6}, 0xA04},
        {"a restriction outside takes the nearest handle", true, 0x04, {330, 230}, 0x2404},
    };
    for (const Case& c : cases) {
        tool.SetFreeTransform(c.freeTransform);
        tool.ChangeRestrictMode(c.restriction);
        tool.UpdateTransformModeByMouse(at(c.press.x, c.press.y));
        EXPECT_EQ(tool.Mode(), c.mode) << c.name;
    }
}

TEST_F(Frame, DegenerateDragsChangeNothing) {
    // A scale pressed on the pivot's own line, and a shear of contents without height, have no ratio to take.
    tool.Place(*window);
    tool.SetMode(0x1404);
    const IPoint onPivotLine = at(200, 120);
    tool.Press(onPivotLine);
    tool.SetMode(0x1404);
    tool.UpdateShapeByMouse(moved(onPivotLine, 50, 0));
    EXPECT_EQ(tool.State().transform.scale, DPoint(1, 1));

    tool.UpdateContentRect(DRect(0, 0, 200, 0));
    tool.Press(at(150, 100));
    tool.SetMode(0xA08);
    tool.UpdateShapeByMouse(moved(at(150, 100), 30, 0));
    EXPECT_EQ(tool.State().transform.shear, DPoint(0, 0));
    EXPECT_TRUE(std::isfinite(tool.State().transform.forward.m11));
}

TEST_F(Frame, ThePivotMovesWithoutChangingTheTransformAndIsUndoable) {
    tool.Press(at(200, 150));
    ASSERT_EQ(tool.Mode(), 0x4001u);
    const sDocXForm before = tool.State().transform;
    tool.UpdateShapeByMouse(moved(at(200, 150), 30, 0));
    EXPECT_NEAR(tool.PivotOffset().x, 30, 1e-9);
    EXPECT_TRUE(tool.State().transform == before);
    EXPECT_EQ(tool.PendingUndoKind(), XFormUndoItem::PivotMoved);
    tool.LocalCommit();
    ASSERT_EQ(tool.pushed.size(), 1u);
    EXPECT_EQ(tool.PendingUndoKind(), 0);
    tool.ResetPivot();
    EXPECT_EQ(tool.pushed.size(), 2u);
    EXPECT_NEAR(tool.pushed.back()->points[3].x, 30, 1e-9);
    EXPECT_NEAR(tool.PivotOffset().x, 0, 1e-9);
}

TEST_F(Frame, CommandsFlipScaleAndClamp) {
    struct Case {
        unsigned mode;
        DPoint value;
        DPoint scale;
    };
    for (const Case& c : {Case{0x04, {-1, 0}, {-1, 1}}, Case{0x04, {0, -1}, {1, -1}}, Case{0x04, {0, 0}, {1, -1}},
                          Case{0x04, {2, 0.5}, {2, 0.5}}}) {
        tool.Place(*window);
        tool.RunCommand({c.mode, c.value}, false);
        EXPECT_EQ(tool.State().transform.scale, c.scale) << c.value.x << ", " << c.value.y;
        EXPECT_TRUE(tool.applied.back());
    }
    tool.Place(*window);
    tool.RunCommand({0x08, {88, 0}}, false);
    tool.RunCommand({0x08, {5, 0}}, false);
    EXPECT_NEAR(tool.State().transform.ShearToAngles().x, 89, 1e-6);
    tool.RunCommand({0x02, {190, 0}}, false);
    EXPECT_NEAR(tool.State().transform.rotation, -170, 1e-4);
}

TEST_F(Frame, CursorsFollowTheMode) {
    // Rotating: straight right of the pivot is sector 0, straight below sector 2.
    tool.SetMode(0xC02);
    tool.UpdateTransformModeByMouse(at(360, 150));
    EXPECT_EQ(tool.Mode() & 0xFF, 0x02u);
    EXPECT_EQ(tool.CursorId(), 0 * 16 + 2);
    tool.UpdateTransformModeByMouse(at(200, 260));
    EXPECT_EQ(tool.CursorId(), 2 * 16 + 2);
    tool.UpdateTransformModeByMouse(at(300, 150));
    EXPECT_EQ(tool.CursorId(), 0 * 16 + 4); // the right handle: the horizontal size cursor
    tool.UpdateTransformModeByMouse(at(150, 130));
    EXPECT_EQ(tool.CursorId(), 0x01);
}

/// With VIRN_SCREENSHOTS set, saves the frame at 100 % and 200 % with the cursors drawn beneath.
TEST_F(Frame, Screenshot) {
    const QString folder = qEnvironmentVariable("VIRN_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "VIRN_SCREENSHOTS names no folder";
    const TransformCursors& cursors = TransformCursors::Get();
    const std::vector<QCursor> all = {cursors.Move(),
                                      cursors.MoveCut(),
                                      cursors.MovePivot(),
                                      cursors.Rotate(0),
                                      cursors.Rotate(3),
                                      cursors.Size(TransformCursors::Horizontal),
                                      cursors.Size(TransformCursors::ForwardDiagonal),
                                      cursors.Size(TransformCursors::Vertical),
                                      cursors.Size(TransformCursors::BackwardDiagonal),
                                      cursors.Skew(TransformCursors::Horizontal),
                                      cursors.Skew(TransformCursors::ForwardDiagonal),
                                      cursors.Skew(TransformCursors::Vertical),
                                      cursors.Skew(TransformCursors::BackwardDiagonal)};
    for (const double zoom : {1.0, 2.0}) {
        window->SetImagePivotZoom(DPoint{200, 150}, zoom, false);
        tool.RunCommand({0x02, {20, 0}}, false);
        QTest::qWait(300);
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 700, 500);
        QImage sheet(700, 560, QImage::Format_ARGB32);
        sheet.fill(Qt::lightGray);
        QPainter painter(&sheet);
        painter.drawPixmap(0, 0, screen);
        int x = 8;
        for (const QCursor& cursor : all) {
            painter.drawPixmap(x, 520, cursor.pixmap());
            painter.setPen(Qt::red);
            painter.drawPoint(x + cursor.hotSpot().x(), 520 + cursor.hotSpot().y());
            x += 40;
        }
        painter.end();
        EXPECT_TRUE(sheet.save(QStringLiteral("%1/transform-%2.png").arg(folder).arg(int(zoom * 100))));
    }
}

} // namespace
} // namespace Nirax::Document::XFormUtils

#include "FreeTransformTest.moc"
