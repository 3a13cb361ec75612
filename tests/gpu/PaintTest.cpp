// What reaches the framebuffer.
#include "ViewportFixture.h"
#include "cmm/GammaTable.h"
#include "datastorage/color/ProfileRegistry.h"
#include "gpu/RepaintTimer.h"
#include "gpu/gl/GPUCaps.h"
#include "support/Planes.h"
#include "support/Waiting.h"

#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <numbers>

namespace Nirax::GPU {
namespace {

using Test::becomesActive;
using Test::comesOnScreen;
using Test::eventually;
using namespace DataStorage;

constexpr QRgb black = 0xFF000000;
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb background = 0xFF888888;
constexpr QRgb ground = 0xFF66A0C8;

using Paint = ViewportFixture;

TEST_F(Paint, ShowsThePicturesPixelsAtEveryZoomAndPosition) {
    // At a quarter, every level pixel is the mean of four by four equal ones.
    for (const auto& [zoom, block] : {std::pair{0.25, 4}, {1, 1}, {4, 1}}) {
        const QImage picture = noiseImage({2000, 1600}, block);
        viewport.DisconnectAll();
        connect(planeOf(picture));
        for (const DPoint pivot : {DPoint{0, 0}, {917, 733}, {1001, 745}, {2000, 1600}}) {
            viewport.SetImagePivotZoom(pivot, zoom, false);
            const QImage shown = frame();
            int wrong = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    const IPoint source = viewport.Viewport2Image(IPoint{x, y});
                    wrong += shown.pixel(x, y) != picture.pixel(source.x, source.y);
                }
            }
            EXPECT_EQ(wrong, 0) << "zoom " << zoom << " at " << pivot.x;
        }
    }
}

TEST_F(Paint, FramesASmallPictureAndShowsTheChessboardThroughIt) {
    QImage picture(200, 160, QImage::Format_ARGB32);
    picture.fill(0);
    picture.setPixel(9, 0, 0x80000000);
    picture.setPixel(199, 159, red);
    connect(planeOf(picture));

    const QImage shown = frame().copy(100 - 2, 70 - 2, 204, 164);
    for (const QPoint corner : {QPoint(1, 1), {202, 1}, {202, 162}, {1, 162}})
        EXPECT_EQ(shown.pixel(corner), black);
    EXPECT_EQ(shown.pixel(0, 80), background);
    EXPECT_EQ(shown.pixel(203, 80), background);
    EXPECT_EQ(shown.pixel(201, 161), red);
    EXPECT_TRUE(isNear(shown.pixel(2 + 9, 2), qRgb(107, 107, 107)));
    for (int x = 0; x < 200; ++x)
        ASSERT_EQ(shown.pixel(2 + x, 2 + 3), x & 8 ? qRgb(214, 214, 214) : white) << x;
}

TEST_F(Paint, EachDrawEffectHasItsLook) {
    struct Case {
        DrawEffect effect;
        float opacity;
        QRgb unset, half, set;
    };
    const auto tinted = [](QRgb color, double alpha) {
        const auto mix = [&](int under, int over) { return qRound(under + (over - under) * alpha); };
        return qRgb(mix(qRed(ground), qRed(color)), mix(qGreen(ground), qGreen(color)),
                    mix(qBlue(ground), qBlue(color)));
    };
    constexpr QRgb protect = qRgb(15, 15, 15);
    const Case cases[] = {
        {DrawEffect::Protected, 1, ground, tinted(protect, 0.5), protect},
        {DrawEffect::Protected, 0.5, ground, tinted(protect, 0.25), tinted(protect, 0.5)},
        {DrawEffect::Overlay, 1.5, ground, tinted(black, 0.5), black},
        {DrawEffect::Overlay, 0.000005, ground, ground, ground},
        {DrawEffect::OverlayTop, 0.5, ground, tinted(black, 0.25), tinted(black, 0.5)},
        {DrawEffect::Direct, 1, black, 0xFF808080, white},
        {DrawEffect::Direct3Map, 1, black, 0xFF808080, white},
        {DrawEffect::Mask, 1, tinted(red, 0.5), tinted(red, 0.25), ground},
        {DrawEffect::MaskInverted, 1, ground, tinted(red, 0.25), tinted(red, 0.5)},
        {DrawEffect::Selection, 1, ground, ground, ground},
        {DrawEffect::Contrast, 1, ground, qRgb(128, 128, 0), red},
        {DrawEffect(10), 1, ground, ground, ground},
    };
    connect(solidPlane({400, 300}, ground));
    for (const Case& each : cases) {
        SCOPED_TRACE(int(each.effect));
        auto* mask = connect(bandedPlane({384, 300}, Channel::Alpha, {0, 128, 255}), each.effect, each.opacity);
        const QImage shown = frame();
        EXPECT_TRUE(isNear(shown.pixel(64, 128), each.unset));
        EXPECT_TRUE(isNear(shown.pixel(192, 128), each.half, 2));
        EXPECT_TRUE(isNear(shown.pixel(320, 128), each.set));
        EXPECT_EQ(shown.pixel(390, 128), ground);
        viewport.Disconnect(mask);
    }

    connect(bandedPlane({384, 300}, Channel::Mask, {0, 255}), DrawEffect::Mask);
    viewport.SetSchemeMaskColor(Qt::transparent);
    EXPECT_EQ(pixel(8, 0), qRgb(214, 214, 214));
    EXPECT_EQ(pixel(300, 0), ground);
}

TEST_F(Paint, AntsMarchAroundASelectionUntilItIsEmptied) {
    connect(solidPlane({400, 300}, ground));
    auto* selection =
        connect(bandedPlane({300, 100}, Channel::Selection, {0, 255, 0}), DrawEffect::Selection, 1, {0, 50});
    const auto topEdge = [&] { return frame().copy(100, 50, 100, 1); };

    const QImage before = topEdge();
    for (int x = 0; x + 4 < before.width(); ++x)
        ASSERT_EQ(before.pixel(x, 0) ^ before.pixel(x + 4, 0), RGB_MASK) << x;
    EXPECT_EQ(viewport.AntsBounds(), DRect(100, 50, 200, 150));
    // Animation rests once nobody has touched the program for a while, which a slow start under load may take: the
    // user moves the mouse while watching.
    QObject somewhere;
    const auto userMoves = [&] {
        QMouseEvent move(QEvent::MouseMove, QPointF(), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&somewhere, &move);
    };
    EXPECT_TRUE(eventually([&] {
        userMoves();
        return topEdge() != before;
    }));

    selection->channelWriteOnly(Channel::Selection)->fillRect(selection->rect(), nullptr);
    selection->NotifyChanges();
    EXPECT_EQ(pixel(150, 50), ground);
    EXPECT_TRUE(eventually([&] { return !viewport.IsAnimationTimerRunning(); }));
}

// A pixel a quarter of which is in view still has its outline drawn: here the left side of a block that starts in the
// last image column shown, at the viewport's last screen column.
TEST_F(Paint, AntsOfAPartlyShownPixelAreDrawn) {
    connect(solidPlane({400, 300}, ground));
    viewport.FitRect2Viewport({0, 0, 100, 75}, false);
    ASSERT_EQ(viewport.ImageZoom(), 4);
    const PixelPlane block(
        Nirax::Test::channelOf<uchar>({120, 75}, [](int x, int y) { return x >= 100 && y >= 10 && y < 60 ? 255 : 0; }),
        Channel::Selection);
    const auto* selection = connect(block, DrawEffect::Selection, 1, {-0.25, 0});
    ASSERT_EQ(viewport.ImageViewRect(selection, true), DRect(0.25, 0, 100.25, 75));
    EXPECT_NE(pixel(399, 150), ground);
    EXPECT_EQ(pixel(398, 150), ground);
}

TEST_F(Paint, ClippersKeepTheInsideOrTheOutside) {
    connect(solidPlane({300, 200}, ground));
    decoration.BeginConstruct(DrawEffect::Overlay, 1, true, Decoration::PriorityShield);
    decoration.SetLineColor(Qt::red);
    decoration.DrawArea(0, 0, 399, 299, true, true, 1);
    decoration.EndConstruct();
    decoration.SetClipperItem(&clipper);
    viewport.Connect(&decoration);

    for (const bool inside : {true, false}) {
        clipper.BeginConstruct(inside);
        clipper.SetArea(10, 100, 119, 139);
        clipper.SetPie({250, 150}, 40, 0.5, 0, 2 * std::numbers::pi);
        clipper.EndConstruct();
        const QImage shown = frame();
        for (const QPoint point : {QPoint(10, 100), {119, 139}, {285, 150}})
            EXPECT_EQ(shown.pixel(point) == red, inside) << point.x();
        for (const QPoint point : {QPoint(9, 100), {120, 139}, {119, 140}, {250, 175}})
            EXPECT_EQ(shown.pixel(point) == red, !inside) << point.x();
    }
}

TEST_F(Paint, ShapesLandOnTheirPixels) {
    connect(solidPlane({400, 300}, 0xFF666666));
    decoration.BeginConstruct(DrawEffect::Overlay, 1, true, Decoration::PriorityTool);
    decoration.SetLineColor(Qt::red);
    decoration.DrawArea(0, 0, 19, 9, false, true, 1);
    decoration.DrawDots(std::array{DPoint{30, 5}}, true, 2);
    decoration.DrawImage(solidPlane({50, 50}, 0xFF00FF00), {10, 10, 20, 30}, {-40, 0}, true, 3);
    decoration.SetLineStyle(DataView::LineStyle::Dotted);
    decoration.DrawLine(0, 20, 16, 20, true, 4);
    decoration.SetLineStyle(DataView::LineStyle::Solid);
    decoration.SetDrawEffect(DrawEffect::Contrast);
    decoration.DrawLine(0, 30, 16, 30, true, 5);
    decoration.EndConstruct();
    decoration.SetTransform(DAffineTransform::translation(100, 100));
    viewport.Connect(&decoration);

    const QImage shown = frame().copy(100, 100, 60, 40);
    for (const QPoint point : {QPoint(0, 0), {19, 0}, {19, 9}, {0, 9}, {30, 5}, {0, 20}, {1, 20}, {4, 20}})
        EXPECT_EQ(shown.pixel(point), red) << point.x() << ", " << point.y();
    for (const QPoint point : {QPoint(1, 1), {20, 9}, {19, 10}, {2, 20}, {3, 20}, {39, 0}, {50, 19}, {49, 20}})
        EXPECT_EQ(shown.pixel(point), 0xFF666666) << point.x() << ", " << point.y();
    EXPECT_EQ(shown.pixel(40, 0), 0xFF00FF00);
    EXPECT_EQ(shown.pixel(49, 19), 0xFF00FF00);
    EXPECT_EQ(shown.pixel(8, 30), white);
}

TEST_F(Paint, APartialRepaintEqualsAFullOne) {
    decoration.BeginConstruct(DrawEffect::Overlay, 0.4f, true, Decoration::PriorityTool);
    decoration.DrawPie({0, 0}, 30, 1, 0, 5, true, true, 1);
    decoration.SetDrawEffect(DrawEffect::Contrast);
    decoration.DrawArea(-35, -35, 35, 35, false, true, 2);
    decoration.EndConstruct();
    viewport.SetTitle("Before");

    for (const ISize size : {ISize{1000, 800}, {300, 200}}) {
        viewport.DisconnectAll();
        auto* picture = connect(planeOf(noiseImage(size)));
        connect(solidPlane({170, 150}, 0x6000FF00), DrawEffect::Overlay, 0.8f,
                {size.width / 2 - 90.5, size.height / 2.0 - 70});
        viewport.Connect(&decoration);
        for (int step = 0; step < 12; ++step) {
            frame();
            if (step % 2 == 0) {
                const QRgb color = qRgb(20 * step, 0, 255);
                fill(*picture, IRect({size.width / 2 - 15 * step, size.height / 2}, {40, 40}), &color, qrgbaFormat());
                picture->NotifyChanges();
            }
            if (step % 3 == 0)
                decoration.SetTransform(DAffineTransform::rotation(step)
                                        * DAffineTransform::translation(40 * step, 25 * step));
            if (step % 4 == 3)
                viewport.SetImagePivotZoom(DPoint{size.width / 2.0 + step, size.height / 2.0}, step == 7 ? 15.3 : 0.7,
                                           true);

            const QImage partial = frame();
            viewport.RepaintAll();
            ASSERT_TRUE(partial == frame()) << "step " << step << " of width " << size.width;
        }
    }
}

TEST_F(Paint, HoldsTexturesOnlyForTheViewAndUploadsOnlyWhatChanged) {
    constexpr int patterns = 3;
    auto* picture = connect(hugePlane({10000, 10000}));
    picture->NotifyChanges(); // A new pyramid counts as wholly changed.
    for (int step = 0; step < 5; ++step) {
        viewport.SetImagePivot(IPoint{5000 + 150 * step, 5000}, false);
        frame();
        EXPECT_LE(statisticsOf(viewport).textures, 5 * 4 + patterns);
    }

    long uploads = statisticsOf(viewport).uploads;
    fill(*picture, IRect(5600, 5000, 5601, 5001), &red, qrgbaFormat());
    picture->NotifyChanges();
    EXPECT_EQ(pixel(200, 150), red);
    EXPECT_EQ(statisticsOf(viewport).uploads, ++uploads);

    // The tiles of a uniform overlay share one texture.
    connect(solidPlane({10000, 10000}, 0x80FFFFFF), DrawEffect::Overlay);
    frame();
    EXPECT_EQ(statisticsOf(viewport).uploads, ++uploads);

    viewport.DisconnectAll();
    EXPECT_EQ(statisticsOf(viewport).textures, patterns + 1);
}

CMM::cProfile::ptr_t linearProfile() {
    CMM::sCIExyY d65;
    d65.SetWhitePointFromTemp(6504);
    const CMM::sCIExyYTriple primaries{{0.64, 0.33, 1}, {0.3, 0.6, 1}, {0.15, 0.06, 1}};
    constexpr float gamma = 1;
    CMM::cGammaTable curves[3];
    for (auto& curve : curves)
        curve.Build(256, 1, &gamma);
    return CMM::cProfile::CreateRGB(&d65, &primaries, curves);
}

TEST_F(Paint, FollowsTheMonitorProfile) {
    constexpr QRgb grey = 0xFF808080;
    constexpr QRgb linearGrey = 0xFF373737;
    const auto sRGB = DefaultProfile(ColorSpace::RGB);
    QImage picture = noiseImage({400, 300});
    picture.setPixel(300, 200, grey);
    auto* photo = connect(planeOf(picture));
    photo->setProfile(sRGB);
    const PalettePtr palette(makeSmart<DataPalette>(std::array<std::uint32_t, 1>{grey}));
    connect(PixelPlane(palette, {50, 50}, sRGB), DrawEffect::Overlay);
    connect(bandedPlane({50, 50}, Channel::Gray, {128}), DrawEffect::Overlay, 1, {50, 0});
    const QImage before = frame();

    ManagerCMM_Profile()->Register("*SCREEN0", linearProfile());
    EXPECT_TRUE(isNear(pixel(300, 200), linearGrey));
    EXPECT_TRUE(isNear(pixel(25, 25), linearGrey));
    EXPECT_EQ(pixel(75, 25), grey);

    ManagerCMM_Profile()->Register("*SCREEN0", sRGB);
    EXPECT_TRUE(frame() == before);

    // The converted copy follows edits.
    photo->setProfile(linearProfile());
    frame();
    fill(*photo, IRect(128, 128, 200, 200), &linearGrey, qrgbaFormat());
    photo->NotifyChanges();
    EXPECT_TRUE(isNear(pixel(130, 130), grey));
    EXPECT_TRUE(isNear(pixel(199, 199), grey));
}

TEST_F(Paint, WorkTooHeavyForOneFrameIsFinishedInLaterOnes) {
    viewport.resize(1900, 1100);
    ASSERT_TRUE(eventually([&] { return viewport.GrabFrame().width() == 1900; }));
    connect(hugePlane({8192, 2048}))->setProfile(linearProfile());
    const DPoint start{1000, 600};
    viewport.SetImagePivot(start, false);
    const QImage atOnce = frame(); // The first frame makes all tiles, and measures how many fit into one.

    // The picture repeats every 1024 pixels. The view moves on before the tiles of each stop are made.
    for (const DPoint offset : {DPoint{3000, 700}, {3500, 300}, {4096, 0}}) {
        viewport.SetImagePivot(start + offset, false);
        viewport.GrabFrame();
    }
    EXPECT_TRUE(frame() == atOnce);
}

TEST_F(Paint, WorkLeftForTheNextFrameIsDrawnAlsoWhileTheUserRests) {
    viewport.resize(1900, 1100);
    ASSERT_TRUE(eventually([&] { return viewport.GrabFrame().width() == 1900; }));
    ASSERT_TRUE(becomesActive(&viewport));
    connect(hugePlane({8192, 2048}))->setProfile(linearProfile());
    const DPoint start{1000, 600};
    viewport.SetImagePivot(start, false);
    const QImage atOnce = frame();

    QTest::qWait(RepaintTimer::restAfterMS + 200); // Nobody touches the program.
    viewport.SetImagePivot(start + DPoint{4096, 0}, false);
    ASSERT_TRUE(viewport.IsAnimationTimerRunning());
    ASSERT_TRUE(eventually([&] { return !viewport.IsAnimationTimerRunning(); }));
    const long uploads = statisticsOf(viewport).uploads;
    EXPECT_TRUE(viewport.GrabFrame().convertToFormat(QImage::Format_ARGB32) == atOnce);
    EXPECT_EQ(statisticsOf(viewport).uploads, uploads); // The timer stopped only once every tile was made.
}

TEST_F(Paint, ShowsEveryColorSpaceSampleTypeAndChannelFilter) {
    using enum Channel;
    struct Case {
        ColorSpace space;
        std::vector<float> samples;
        ChannelSet filter;
        QRgb expected;
    };
    constexpr float neutral = 128.f / 255;
    const Case cases[] = {
        {ColorSpace::Gray, {0.2f}, {}, 0xFF333333},
        {ColorSpace::RGB, {0.2f, 0.4f, 0.6f}, {}, 0xFF336699},
        {ColorSpace::RGB, {0.2f, 0.4f, 0.6f}, {Red, Green}, 0xFF336600},
        {ColorSpace::RGB, {0.2f, 0.4f, 0.6f}, {Blue}, 0xFF999999},
        {ColorSpace::RGB, {0.2f, 0.4f, 0.6f}, {Red, Cyan}, 0xFF336699}, // of two models: all colours
        {ColorSpace::CMYK, {0, 0, 0, 0}, {}, white},
        {ColorSpace::CMYK, {0, 0, 1, 1}, {Cyan, Magenta}, white},
        {ColorSpace::CMYK, {0, 0, 0, 0.8f}, {Black}, 0xFF333333},
        {ColorSpace::Lab, {0.5f, neutral, neutral}, {}, 0xFF777777},
        {ColorSpace::Lab, {1, neutral, neutral}, {A, B}, 0xFF777777},
    };
    auto* picture = connect(solidPlane({10, 10}, red));
    for (const Case& each : cases) {
        for (const ChannelType type : {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float}) {
            const ChannelSet channels = standardChannels(each.space, false);
            PixelPlane plane(channels, type, {400, 300});
            fill(plane, plane.rect(), each.samples.data(), PixelFormat(channels, ChannelType::Float));
            *picture = plane;
            viewport.SetChannelsFilter(picture, each.filter);
            EXPECT_TRUE(isNear(pixel(200, 150), each.expected, 3))
                << "case " << &each - cases << ", type " << int(type);
        }
    }
}

TEST_F(Paint, TheTitleMovesToItsCorner) {
    connect(solidPlane({400, 300}, white));
    const auto isMarked = [&](const QRect& area) {
        return frame().copy(area) != frame().copy(area.translated(0, 110 - area.y()));
    };
    const QRect top(150, 0, 100, 50);
    const QRect corner(300, 250, 100, 50);

    viewport.SetTitle("After");
    EXPECT_TRUE(isMarked(top));
    EXPECT_FALSE(isMarked(corner));

    const long uploads = statisticsOf(viewport).uploads;
    DataView::TitleScheme scheme;
    viewport.GetTitleScheme(scheme);
    scheme.alignment = Qt::AlignRight | Qt::AlignBottom;
    viewport.SetTitleScheme(scheme);
    EXPECT_FALSE(isMarked(top));
    EXPECT_TRUE(isMarked(corner));
    EXPECT_EQ(statisticsOf(viewport).uploads, uploads);

    viewport.SetTitle({});
    EXPECT_FALSE(isMarked(corner));
}

TEST_F(Paint, ThePictureSurvivesHidingAndAnotherWindow) {
    connect(planeOf(noiseImage({600, 200})));
    viewport.SetTitle("Title");
    const QImage before = frame();

    viewport.hide();
    EXPECT_FALSE(viewport.IsValidGPU());
    viewport.show();
    ASSERT_TRUE(comesOnScreen(&viewport));
    EXPECT_TRUE(frame() == before);

    // Qt replaces the native context, under one that we keep.
    viewport.SetDestroyContextOnHide(false);
    QWidget window;
    window.resize(viewport.size());
    viewport.setParent(&window);
    viewport.move(0, 0);
    window.show();
    EXPECT_TRUE(comesOnScreen(&window));
    EXPECT_TRUE(frame() == before);
    viewport.setParent(nullptr);
}

TEST_F(Paint, RequestsReachTheScreenAndThenTheTimerStops) {
    const auto onScreen = [&] { return viewport.screen()->grabWindow(viewport.winId()).toImage().pixel(200, 150); };
    auto* picture = connect(solidPlane({400, 300}, ground));
    EXPECT_TRUE(eventually([&] { return onScreen() == ground; }));

    // A navigator's requests are deferred, also when no window is active.
    viewport.setObjectName(GPUWidget::navigatorName);
    fill(*picture, IRect(190, 140, 210, 160), &red, qrgbaFormat());
    picture->NotifyChanges();
    EXPECT_TRUE(viewport.IsAnimationTimerRunning());
    EXPECT_TRUE(eventually([&] { return onScreen() == red; }));
    EXPECT_TRUE(eventually([&] { return !viewport.IsAnimationTimerRunning(); }));
}

TEST(WithoutOpenGL, TheReasonIsShownAndTheViewportLivesOn) {
    tGPUCaps& caps = *tGPUCaps::Get(-1);
    const tGPUCaps real = caps;
    caps.SetInitsErrorText("No graphic 3d accelerator has been found.\n", tGPUCaps::Failed);

    const DataPyramid picture(solidPlane({800, 600}, red));
    FastViewport viewport;
    viewport.resize(400, 300);
    viewport.Connect(&picture);
    viewport.show();
    EXPECT_TRUE(comesOnScreen(&viewport));
    viewport.Fit2Viewport(true);
    EXPECT_EQ(viewport.ImageZoom(), 0.5);
    EXPECT_TRUE(eventually([&] { return !viewport.IsAnimationTimerRunning(); }));

    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::blue);
    const auto shown = [&] { return viewport.grab().toImage().convertToFormat(blank.format()); };
    EXPECT_TRUE(shown() != blank);
    viewport.setObjectName(GPUWidget::navigatorName);
    EXPECT_TRUE(shown() == blank);
    caps = real;
}

} // namespace
} // namespace Nirax::GPU
