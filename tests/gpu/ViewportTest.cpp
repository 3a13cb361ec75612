// The viewport's model: order, base image, transform and hit tests.
#include "ViewportFixture.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "gpu/items/VectorSelection.h"
#include "support/Planes.h"
#include "support/Waiting.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <tuple>

namespace Nirax::GPU {
namespace {

using Test::eventually;
using Viewport = ViewportFixture;

TEST_F(Viewport, PaintsByRankAndThenByInsertMode) {
    const auto add = [&](QRgb color, DrawEffect effect, eInsertMode mode,
                         const FastViewport::Pyramid* relative = nullptr) {
        viewport.Connect(&pyramids.emplace_back(solidPlane({400, 300}, color | ~RGB_MASK)), {}, effect, 1, mode,
                         relative);
        return &pyramids.back();
    };
    auto* top = add(6, DrawEffect::OverlayTop, InsertAfter);
    auto* third = add(3, DrawEffect::Overlay, InsertAfter);
    auto* base = add(0, DrawEffect::MainPlane, InsertAfter);
    auto* fifth = add(5, DrawEffect::Overlay, InsertBefore, top);
    auto* second = add(2, DrawEffect::Overlay, InsertBefore);
    auto* fourth = add(4, DrawEffect::Overlay, InsertAfter, third);
    auto* first = add(1, DrawEffect::Overlay, InsertAfter, base);

    int expected = 6;
    for (auto* pyramid : {top, fifth, fourth, third, second, first}) {
        EXPECT_EQ(qBlue(pixel(10, 10)), expected--);
        viewport.SetVisible(pyramid, false);
    }
}

TEST_F(Viewport, KeepsAtMostOneBaseImageVisible) {
    const QSignalSpy announced(&viewport, &FastViewport::SetBaseImage);
    auto* first = connect(solidPlane({800, 600}, 0));
    auto* second = connect(solidPlane({1600, 1200}, 0));
    auto* selection = connect(solidPlane({10, 10}, 0), DrawEffect::Selection);
    EXPECT_EQ(viewport.BaseImage(), first);
    EXPECT_EQ(announced.size(), 1);

    viewport.SetImagePivot(IPoint{300, 200}, false);
    viewport.SetVisible(second, true);
    EXPECT_FALSE(viewport.IsVisible(first));
    EXPECT_EQ(viewport.ImagePivot(), (DPoint{600, 400})); // The same part of a picture twice as large.

    viewport.SetDrawEffect(selection, DrawEffect::MainPlane);
    EXPECT_FALSE(viewport.IsVisible(selection));
    viewport.SetDrawEffect(second, DrawEffect::Overlay);
    EXPECT_EQ(viewport.BaseImage(), first);
    viewport.Disconnect(first);
    EXPECT_EQ(viewport.BaseImageSize(), ISize());
    EXPECT_EQ(announced.size(), 4);
}

// A picture that a new rank hides is taken off the screen at once, not left there until something else is drawn.
TEST_F(Viewport, APictureHiddenByItsNewRankLeavesTheScreen) {
    connect(solidPlane({400, 300}, 2 | ~RGB_MASK));
    auto* over = connect(solidPlane({400, 300}, 9 | ~RGB_MASK), DrawEffect::Overlay);
    ASSERT_EQ(qBlue(pixel(10, 10)), 9);
    viewport.SetDrawEffect(over, DrawEffect::MainPlane, true);
    ASSERT_FALSE(viewport.IsVisible(over));
    EXPECT_EQ(qBlue(pixel(10, 10)), 2);
}

TEST_F(Viewport, ClampsCentresSnapsAndFits) {
    connect(solidPlane({500, 199}, 0));
    viewport.SetImagePivot(IPoint{100, 0}, false);
    EXPECT_EQ(viewport.ImageOrigin(), (DPoint{0, -51}));
    EXPECT_EQ(viewport.ImagePivot().x, 200);
    viewport.SetImagePivot(IPoint{900, 0}, false);
    EXPECT_EQ(viewport.ImageOrigin().x, 100);
    viewport.SetSpecialPivot(1);
    viewport.SetImagePivot(IPoint{900, 0}, false);
    EXPECT_EQ(viewport.ImageOrigin().x, 700);
    viewport.SetSpecialPivot(0);

    for (const auto& [asked, snap, zoom] :
         {std::tuple{0.04, true, 0.05}, {20, true, 16}, {1.23456, true, 1.235}, {0.9999995, false, 1}}) {
        viewport.SetImageZoom(asked, snap);
        EXPECT_EQ(viewport.ImageZoom(), zoom);
    }

    viewport.FitRect2Viewport({0, 0, 200, 50}, false);
    EXPECT_EQ(viewport.ImageZoom(), 2);
    EXPECT_EQ(viewport.Viewport2Image(IPoint{-1, 3}), (IPoint{0, 1}));
    EXPECT_EQ(viewport.ImageViewRect(), DRect(0, 0, 200, 150));
    auto* layer = connect(solidPlane({10, 10}, 0), DrawEffect::Overlay, 1, {10.25, 0});
    EXPECT_EQ(viewport.Image2Viewport(IPoint{1, 1}, layer), (IPoint{23, 2}));
    EXPECT_EQ(viewport.Viewport2Image(layer).map({22.5, 2}), (DPoint{1, 1}));
}

TEST_F(Viewport, ADeferredTransformWaitsForAVisibleBaseImage) {
    FastViewport hidden;
    QString heard;
    QObject::connect(&hidden, &FastViewport::ViewportMoved, [&] { heard += "moved "; });
    QObject::connect(&hidden, &FastViewport::ImageZoomed, [&] { heard += "zoomed "; });
    QObject::connect(&hidden, &FastViewport::SetBaseImage, [&] { heard += "base "; });
    QObject::connect(&hidden, &FastViewport::ViewportSized, [&] { heard += "sized "; });
    hidden.resize(200, 100);
    hidden.SetDefferedImagePivotScale({300, 200}, {2, 2});
    hidden.Connect(&pyramids.emplace_back(solidPlane({800, 600}, 0)));
    EXPECT_EQ(heard.toStdString(), "");

    hidden.show();
    EXPECT_EQ(heard.toStdString(), "moved zoomed base sized ");
    EXPECT_EQ(hidden.ImageOrigin(), (DPoint{500, 350}));
    hidden.resize(400, 100);
    EXPECT_TRUE(eventually([&] { return hidden.ImageOrigin().x == 400; }));
}

TEST_F(Viewport, HitsOnlyVisibleShapesWithNegativeIds) {
    decoration.BeginConstruct(DrawEffect::Overlay, 1, true, Decoration::PriorityTool);
    decoration.DrawArea(0, 0, 19, 9, false, true, -1);
    decoration.DrawArea(0, 0, 199, 199, false, true, 7);
    decoration.DrawArea(0, 0, 199, 199, false, false, -7);
    decoration.DrawPie({100, 100}, 20, 1, 0, std::numbers::pi, true, true, -2);
    decoration.DrawLines(std::array<DPoint, 3>{{{0, 50}, {20, 50}, {20, 90}}}, true, -3);
    decoration.DrawDots(std::array{DPoint{150, 150}}, true, -4);
    decoration.EndConstruct();
    decoration.SetTransform(DAffineTransform::scaling(2, 2));
    viewport.Connect(&decoration);

    constexpr auto inside = Decoration::HitInside;
    constexpr auto outline = Decoration::HitOutline;
    const auto hit = [&](DPoint local, Decoration::eHitTestType type) {
        const auto hits = viewport.HitTest(local * 2, type);
        return hits.empty() ? 0 : hits[0].ids.back();
    };
    const std::tuple<DPoint, Decoration::eHitTestType, int> cases[] = {
        {{19.9, 9.9}, inside, -1}, {{20, 0}, inside, 0},    {{21, 5}, outline, -1},    {{10, 5}, outline, 0},
        {{100, 90}, inside, -2},   {{100, 110}, inside, 0}, {{100, 122}, outline, -2}, {{10, 52}, inside, -3},
        {{20, 70}, inside, 0},     {{152, 152}, inside, -4}};
    for (const auto& [point, type, id] : cases)
        EXPECT_EQ(hit(point, type), id) << point.x << ", " << point.y;

    clipper.BeginConstruct(false);
    clipper.SetArea(-10, -10, 500, 500);
    clipper.EndConstruct();
    decoration.SetClipperItem(&clipper);
    EXPECT_EQ(hit({5, 5}, inside), 0);
}

TEST_F(Viewport, ADecorationAsksForOneRepaintForEachBatch) {
    decoration.BeginConstruct(DrawEffect::Overlay, 1, true, Decoration::PriorityTool);
    decoration.DrawLine(0, 0, 9, 9, true, 5);
    decoration.DrawArea(0, 0, 9, 9, true, true, 5);
    decoration.EndConstruct();
    viewport.Connect(&decoration);
    frame();

    const QSignalSpy repaints(&decoration, &Decoration::Repaint);
    decoration.BeginUpdate();
    decoration.UpdateVisible(5, false);
    decoration.UpdateArea(5, 10, 10, 29, 19, true);
    decoration.SetTransform(DAffineTransform::translation(5, 0));
    decoration.EndUpdate();
    EXPECT_EQ(repaints, QList<QVariantList>{{false}});
    EXPECT_EQ(decoration.ScreenBounds(), DRect(15, 10, 35, 20));
}

// A picture drawn as ants is traced at once; the shape keeps none of its pixels, and the ants still march.
TEST_F(Viewport, APictureDrawnAsAntsKeepsOnlyItsOutline) {
    using namespace DataStorage;
    const PixelPlane selected(
        Nirax::Test::channelOf<uchar>({40, 40},
                                      [](int x, int y) { return x >= 10 && x < 30 && y >= 10 && y < 30 ? 255 : 0; }),
        Channel::Selection);
    const QImage before = frame();
    decoration.BeginConstruct(DrawEffect::Selection, 1, true, Decoration::PriorityTool);
    decoration.DrawImage(selected, selected.rect(), {}, true, 1);
    decoration.EndConstruct();
    viewport.Connect(&decoration);
    ASSERT_NE(decoration.internalGetPyramid(1), nullptr);
    EXPECT_TRUE(decoration.internalGetPyramid(1)->isEmpty());
    EXPECT_NE(frame(), before) << "the ants are drawn";
}

// Every shape of marching ants keeps the animation going while its decoration is shown, drawn or not.
TEST_F(Viewport, EveryShapeOfAntsAsksForAnimation) {
    decoration.BeginConstruct(DrawEffect::Selection, 1, true, Decoration::PriorityTool);
    decoration.DrawArea(0, 0, 9, 9, false, true, 1);
    decoration.DrawArea(0, 0, 19, 19, false, false, 2);
    decoration.SetDrawEffect(DrawEffect::Overlay);
    decoration.DrawLine(0, 0, 9, 9, true, 3);
    decoration.EndConstruct();
    viewport.Connect(&decoration);
    IRegion dirty;
    int ants = 0;
    decoration.AddDirtyBackgroundGPU(&viewport, dirty, {0, 0, 400, 300}, false, ants);
    EXPECT_EQ(ants, 2);
}

// A plane is traced by the channel that a pyramid's would be: here its first, as it has one auxiliary channel only.
TEST(SelectionOutline, TracesAPlaneByTheChannelOfItsKind) {
    using namespace DataStorage;
    const auto square = [](int from) {
        return Nirax::Test::channelOf<uchar>(
            {8, 8}, [from](int x, int y) { return x >= from && x < 6 && y >= from && y < 6 ? 255 : 0; });
    };
    PixelPlane plane(ChannelSet{Channel::Red, Channel::Mask}, ChannelType::UInt8, {8, 8});
    plane.addChannel(Channel::Red, square(2));
    plane.addChannel(Channel::Mask, square(4));
    cVectorSelection outline;
    ASSERT_TRUE(outline.Init(&plane));
    EXPECT_EQ(outline.GroupsBounds(), DRect(2, 2, 6, 6));
    cVectorSelection none;
    EXPECT_TRUE(none.Init(static_cast<const PixelPlane*>(nullptr)));
    EXPECT_TRUE(none.GroupsBounds().isEmpty());
}

// One pixel in every other column for each outline, at scale 1.
cVectorSelection dotsShown(int count) {
    const DataStorage::DataChannel dots =
        Nirax::Test::channelOf<uchar>({2 * count, 3}, [](int x, int y) { return y == 1 && x % 2 == 0 ? 255 : 0; });
    cVectorSelection outline;
    EXPECT_TRUE(outline.Init(&dots));
    outline.Transform({0, 0, 2 * count, 3}, DAffineTransform{});
    return outline;
}

TEST(SelectionOutline, BatchesManyOutlinesIntoFiftyShapes) {
    struct Case {
        int outlines, shapes, drawn, strips, segmentsOfLast;
    };
    // A pixel's outline has four corners, so a strip of five points or four segments of two.
    const Case cases[] = {{49, 49, 49, 49, 0}, {50, 50, 50, 0, 8}, {51, 50, 26, 0, 8}, {1, 1, 1, 1, 0}};
    for (const Case& each : cases) {
        const cVectorSelection outline = dotsShown(each.outlines);
        const auto shapes = std::ranges::distance(outline);
        int drawn = 0, strips = 0;
        std::size_t lastPoints = 0;
        for (const cVectorSelection::sShape& shape : outline) {
            drawn += !shape.points.empty();
            strips += shape.strip && !shape.points.empty();
            if (!shape.points.empty())
                lastPoints = shape.points.size();
        }
        EXPECT_EQ(shapes, each.shapes) << each.outlines;
        EXPECT_EQ(drawn, each.drawn) << each.outlines;
        EXPECT_EQ(strips, each.strips) << each.outlines;
        if (each.segmentsOfLast) {
            EXPECT_EQ(lastPoints, std::size_t(each.segmentsOfLast)) << each.outlines;
        }
    }
}

// Clearing forgets the outline without tracing it again; marking it dirty traces it anew. Either way the screen
// areas of the old shapes are handed over once.
TEST(SelectionOutline, ClearingHandsOverTheOldAreaAndWaitsForAMark) {
    const DataStorage::DataChannel dots =
        Nirax::Test::channelOf<uchar>({8, 3}, [](int x, int y) { return y == 1 && x % 4 == 0 ? 255 : 0; });
    const IRect clip(0, 0, 100, 100);
    const auto shownAtTwo = [&](cVectorSelection& outline) {
        EXPECT_TRUE(outline.Init(&dots));
        outline.Transform({0, 0, 8, 3}, DAffineTransform{2, 0, 0, 2, 10, 0});
        IRegion shown;
        EXPECT_TRUE(outline.AddDirtyBackground(shown, clip));
        return shown.BoundsBox();
    };
    for (const int way : {0, 1, 2}) {
        cVectorSelection outline;
        const IRect shown = shownAtTwo(outline);
        ASSERT_EQ(shown, IRect(10, 2, 20, 4)) << way;
        if (way == 0)
            outline.ClearPolyGroups();
        else if (way == 1)
            outline.MarkFullDirty(7);
        else
            outline.MarkPartialDirty(7, nullptr);
        EXPECT_EQ(outline.begin(), outline.end()) << way;
        EXPECT_TRUE(outline.GroupsBounds().isEmpty()) << way;
        IRegion last;
        EXPECT_TRUE(outline.AddLastDirtyBackground(last, clip)) << way;
        EXPECT_EQ(last.BoundsBox(), shown) << way;
        EXPECT_FALSE(outline.AddLastDirtyBackground(last, clip)) << way;

        EXPECT_TRUE(outline.Init(&dots));
        EXPECT_EQ(outline.GroupsBounds(), way == 0 ? DRect() : DRect(0, 1, 5, 2)) << way;
    }
}

// Groups come from the first polylines of a list; a list shorter than the count leaves the others empty.
TEST(SelectionOutline, GroupsAreMadeFromAsManyPolylinesAsAsked) {
    const DataStorage::DataChannel dots =
        Nirax::Test::channelOf<uchar>({8, 3}, [](int x, int y) { return y == 1 && x % 4 == 0 ? 255 : 0; });
    std::vector<DataStorage::Vectorizer::sSegment> segments;
    DataStorage::Vectorizer::Make(dots, dots.rect(), 127, segments);
    std::vector<cVectorSelection::PolyPoint> points;
    ASSERT_EQ(DataStorage::Vectorizer::PolylineSegments(segments, points), 2);

    cVectorSelection outline;
    ASSERT_TRUE(outline.Init(&dots));
    outline.Transform({0, 0, 8, 3}, DAffineTransform{});
    ASSERT_EQ(std::ranges::distance(outline), 2);
    outline.FillGroups(points, 1);
    EXPECT_EQ(outline.begin(), outline.end());
    EXPECT_EQ(outline.GroupsBounds(), DRect(0, 1, 1, 2));
    outline.FillGroups(points, 5);
    EXPECT_EQ(outline.GroupsBounds(), DRect(0, 1, 5, 2));
    outline.Transform({0, 0, 8, 3}, DAffineTransform{2, 0, 0, 2, 0, 0});
    EXPECT_EQ(std::ranges::distance(outline), 5);
    EXPECT_EQ(std::ranges::count_if(outline, [](const auto& shape) { return !shape.points.empty(); }), 2);
}

TEST(SelectionOutline, GroupsAndShapesSwapWhole) {
    cVectorSelection::sGroup group{3, 4, {1, 2, 5, 6}}, noGroup;
    group.Swap(noGroup);
    EXPECT_EQ(std::tuple(noGroup.first, noGroup.count, noGroup.bounds), std::tuple(3, 4, IRect(1, 2, 5, 6)));
    EXPECT_EQ(std::tuple(group.first, group.count, group.bounds), std::tuple(0, 0, IRect()));

    cVectorSelection::sShape shape{{0, 0, 2, 2}, true, {{1, 1}, {2, 2}}}, noShape;
    const FPoint* held = shape.points.data();
    shape.Swap(noShape);
    EXPECT_EQ(std::tuple(noShape.bounds, noShape.strip, noShape.points.data()),
              std::tuple(IRect(0, 0, 2, 2), true, held));
    EXPECT_TRUE(shape.points.empty() && !shape.strip && shape.bounds.isEmpty());
}

// The outline keeps its shapes while the view moves by less than half a pixel, though a point would round otherwise.
TEST(SelectionOutline, KeepsItsShapesWhileTheRoundedOriginStays) {
    const DataStorage::DataChannel selected = Nirax::Test::channelOf<uchar>(
        {8, 8}, [](int x, int y) { return x >= 3 && x < 6 && y >= 3 && y < 6 ? 255 : 0; });
    cVectorSelection outline;
    ASSERT_TRUE(outline.Init(&selected));
    const auto pointsAt = [&](double shift) {
        outline.Transform({0, 0, 8, 8}, DAffineTransform{1.5, 0, 0, 1.5, shift, 0});
        std::vector<FPoint> points;
        for (const auto& shape : outline)
            points.insert(points.end(), shape.points.begin(), shape.points.end());
        return points;
    };
    const std::vector<FPoint> first = pointsAt(0);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(pointsAt(-0.1), first) << "its left side at 4.5 would round to 4 now";
    EXPECT_NE(pointsAt(-0.6), first);
}

} // namespace
} // namespace Nirax::GPU
