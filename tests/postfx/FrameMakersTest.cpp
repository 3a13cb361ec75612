#include "postfx/frame/FrameMakers.h"

#include "postfx/frame/FrameBlending.h"
#include "support/Planes.h"

#include <QImage>

#include <mutex>

#include <gtest/gtest.h>

namespace {

using namespace Nirax;
using namespace Nirax::DataStorage;
using namespace Nirax::Test;

const PostFrameOption defaults;

QImage pictureOf(int width, int height, auto formula) {
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, formula(x, y));
    return picture;
}

/// Each pixel tells its column in red and its row in green.
QImage coordinates(int width, int height) {
    return pictureOf(width, height, [](int x, int y) { return qRgb(x, y, 0); });
}

QRgb pixelAt(const PixelPlane& plane, int x, int y) {
    QRgb pixel = 0;
    getData(plane, {x, y, x + 1, y + 1}, &pixel, 0, qrgbaFormat());
    return pixel;
}

int maskAt(const DataChannel& mask, int x, int y) {
    return sampleAt<std::uint16_t>(mask, x, y);
}

/// The first pixel of each run of opaque ones along a line.
std::vector<int> runsAlong(const PixelPlane& plane, const IRect& line) {
    std::vector<std::uint8_t> alpha(line.area());
    getData(*plane.channelReadOnly(Channel::Alpha), line, alpha.data(), line.width());
    std::vector<int> starts;
    for (int i = 1; i < int(alpha.size()); ++i)
        if (alpha[i] > 127 && alpha[i - 1] <= 127)
            starts.push_back(i);
    return starts;
}

PixelPlane classicFrame(const s_FrameClassic& classic, const QImage& picture, ISize size = {1000, 600}) {
    PixelPlane plane;
    EXPECT_TRUE(Classic_makeFrame(classic, picture, size, plane, nullptr));
    return plane;
}

PixelPlane mat(const s_FramePartout& partout, ISize size = {600, 400}) {
    PixelPlane plane;
    EXPECT_TRUE(Partout_makeFrame(partout, size, plane, nullptr));
    return plane;
}

DataChannel vignette(const s_FrameVintage& vintage, ISize size = {400, 300}) {
    DataChannel mask;
    EXPECT_TRUE(Vintage_makeFrame(vintage, size, mask, nullptr));
    return mask;
}

TEST(ClassicFrame, RunsClockwiseWithTheTopEdgeOutwardAndMeetsInMitres) {
    s_FrameClassic classic = defaults.classic;
    classic.averageBrightness = false;
    const QImage strip = coordinates(200, 60);
    const PixelPlane plain = classicFrame(classic, strip);

    const std::pair<IPoint, QRgb> cases[] = {
        {{230, 5}, qRgb(30, 5, 0)},       {{999 - 230, 599 - 5}, qRgb(30, 5, 0)},
        {{999 - 5, 230}, qRgb(30, 5, 0)}, {{5, 599 - 230}, qRgb(30, 5, 0)},
        {{20, 20}, qRgb(20, 20, 0)},      {{20, 21}, qRgb(178, 20, 0)},
        {{500, 59}, qRgb(100, 59, 0)},    {{500, 60}, 0},
    };
    for (const auto& [point, pixel] : cases)
        EXPECT_EQ(pixelAt(plain, point.x, point.y), pixel) << point.x << ", " << point.y;

    classic.mirror = classic.flipVertical = true;
    const PixelPlane turned = classicFrame(classic, strip);
    EXPECT_EQ(pixelAt(turned, 230, 5), qRgb(169, 54, 0));
    EXPECT_EQ(pixelAt(turned, 430, 5), qRgb(30, 54, 0));
}

TEST(ClassicFrame, ScalesTheStripToTheBorder) {
    const QImage marked = pictureOf(300, 50, [](int x, int) { return x >= 100 && x < 150 ? qRgb(9, 9, 9) : 0; });
    EXPECT_EQ(runsAlong(classicFrame(defaults.classic, marked), {0, 30, 950, 31}), (std::vector{120, 480, 840}));

    s_FrameClassic thinnest = defaults.classic;
    thinnest.width = 1;
    EXPECT_EQ(pixelAt(classicFrame(thinnest, coordinates(9, 9), {100, 100}), 0, 0), 0u);

    PixelPlane plane;
    EXPECT_FALSE(Classic_makeFrame(defaults.classic, QImage(), {100, 100}, plane, nullptr));
    EXPECT_FALSE(Classic_makeFrame(defaults.classic, coordinates(30000, 1), {4000, 4000}, plane, nullptr));
    EXPECT_FALSE(Objects_makeFrame(defaults.objects, coordinates(30000, 1), {4000, 4000}, plane, nullptr));
}

TEST(ClassicFrame, BrightnessChangesOnlyLumaAndOnlySmoothRowsAreLevelled) {
    s_FrameClassic dark = defaults.classic;
    dark.brightness = -100;
    dark.averageBrightness = false;
    const QImage red = pictureOf(60, 60, [](int, int) { return qRgba(200, 0, 0, 77); });
    EXPECT_EQ(pixelAt(classicFrame(dark, red), 100, 9), qRgba(140, 0, 0, 77));

    const QImage rows = pictureOf(101, 60, [](int x, int y) {
        const int greys[] = {50 + x, 50 + x + x % 2 * 20, 0};
        return QColor(greys[y % 3], greys[y % 3], greys[y % 3]).rgb();
    });
    const PixelPlane levelled = classicFrame(defaults.classic, rows);
    for (int x : {20, 80}) {
        EXPECT_EQ(qRed(pixelAt(levelled, x, 0)), 100);
        EXPECT_EQ(qRed(pixelAt(levelled, x, 1)), 50 + x);
        EXPECT_EQ(pixelAt(levelled, x, 2), qRgb(0, 0, 0));
    }
}

TEST(ObjectsFrame, SpreadsCopiesEvenlyBetweenTheCorners) {
    const QImage dot = pictureOf(120, 60, [](int x, int y) { return x == 60 && y == 30 ? qRgb(9, 9, 9) : 0; });
    s_FrameObjects objects = defaults.objects;
    objects.tumble = false;
    PixelPlane plane;
    ASSERT_TRUE(Objects_makeFrame(objects, dot, {1000, 600}, plane, nullptr));
    for (int y : {30, 570})
        EXPECT_EQ(runsAlong(plane, {0, y, 1000, y + 1}), (std::vector{30, 164, 299, 433, 567, 701, 836, 970}));
    EXPECT_EQ(runsAlong(plane, {970, 0, 971, 600}), (std::vector{30, 90, 150, 210, 270, 330, 390, 450, 510, 570}));
}

TEST(ObjectsFrame, TumblingTurnsTheTopOutward) {
    const QImage object = coordinates(120, 60);
    PixelPlane plane;
    ASSERT_TRUE(Objects_makeFrame(defaults.objects, object, {1000, 600}, plane, nullptr));
    // Ten pixels along the object and twenty toward its top, from the middle of a copy on each side.
    EXPECT_EQ(pixelAt(plane, 433 + 10, 10), qRgb(70, 10, 0));
    EXPECT_EQ(pixelAt(plane, 432 - 10, 589), qRgb(70, 10, 0));
    EXPECT_EQ(pixelAt(plane, 10, 299 - 10), qRgb(70, 10, 0));
    EXPECT_EQ(pixelAt(plane, 989, 300 + 10), qRgb(70, 10, 0));
    for (IPoint corner : {IPoint{20, 20}, {20, 580}, {980, 580}, {980, 20}})
        EXPECT_EQ(pixelAt(plane, corner.x, corner.y), qRgb(60, 16, 0));
}

/// Raises the stop flag when the count reaches `stopAt`, and keeps the estimate that was in force.
class StoppingProgress : public ProgressData {
public:
    explicit StoppingProgress(int stopAt) : m_stopAt(stopAt) {}

    void addStep(int count) override {
        const std::lock_guard lock(m_counting); // the tile walks count on several threads
        expected = expectedSteps();
        counted += count;
        if (counted >= m_stopAt)
            stopFlag = true;
        ProgressData::addStep(count);
        bar = progressBarDone();
    }

    int expected = 0;
    int counted = 0;
    int bar = 0;

private:
    int m_stopAt;
    std::mutex m_counting;
};

TEST(ObjectsFrame, CountsRowsScalingAndCopiesAndStopsInEachOfThem) {
    // A 200 x 100 picture in a 1000 x 600 frame: 100 rows, 120 steps of scaling, then 22 copies of 60 steps each.
    const QImage object = coordinates(200, 100);
    const struct {
        int stopAt;
        bool drawn;
    } cases[] = {{1, false}, {99, false}, {220, true}, {221, true}, {281, true}, {1 << 30, true}};
    for (const auto& [stopAt, drawn] : cases) {
        StoppingProgress progress(stopAt);
        PixelPlane plane;
        const bool finished = Objects_makeFrame(defaults.objects, object, {1000, 600}, plane, &progress);
        EXPECT_EQ(finished, stopAt > 1540) << stopAt;
        EXPECT_EQ(progress.counted, std::min(stopAt <= 220 ? stopAt : 220 + (stopAt - 221) / 60 * 60 + 60, 1540))
            << stopAt;
        EXPECT_EQ(progress.expected, 100 + 6 * 60 + 940 * 120 / 120 + 540 * 120 / 120) << stopAt;
        EXPECT_EQ(qAlpha(pixelAt(plane, 30, 30)) != 0, drawn) << stopAt;
    }
}

TEST(ClassicFrame, CountsRowsTwiceTheScalingAndEachSideAndStopsInEachOfThem) {
    // A 300 x 50 picture in a 1000 x 600 frame: 50 rows converted, 50 levelled, 120 steps of scaling to a strip
    // 60 high, then four sides of 60 steps each. The flag is read before each count, so the work after the step that
    // raised it is done but not counted.
    const QImage picture = coordinates(300, 50);
    const struct {
        int stopAt, counted;
        bool drawn;
    } cases[] = {{1, 1, false},    {50, 50, false},  {51, 51, false},  {100, 100, false},
                 {101, 220, true}, {221, 280, true}, {400, 400, true}, {1 << 30, 460, true}};
    for (const auto& [stopAt, counted, drawn] : cases) {
        StoppingProgress progress(stopAt);
        PixelPlane plane;
        EXPECT_EQ(Classic_makeFrame(defaults.classic, picture, {1000, 600}, plane, &progress), stopAt > 460) << stopAt;
        EXPECT_EQ(progress.counted, counted) << stopAt;
        EXPECT_EQ(progress.expected, 2 * 50 + 4 * 60 + 2 * 60) << stopAt;
        EXPECT_EQ(qAlpha(pixelAt(plane, 30, 30)) != 0, drawn) << stopAt;
    }
    s_FrameClassic unlevelled = defaults.classic;
    unlevelled.averageBrightness = false;
    StoppingProgress progress(1 << 30);
    PixelPlane plane;
    EXPECT_TRUE(Classic_makeFrame(unlevelled, picture, {1000, 600}, plane, &progress));
    EXPECT_EQ(progress.counted, 50 + 4 * 60 + 2 * 60);
}

TEST(StrokesFrame, CountsEachStrokeAndAStopLeavesTheMaskClear) {
    for (const int stopAt : {1, 60, 119, 1 << 30}) {
        StoppingProgress progress(stopAt);
        DataChannel mask;
        const bool finished = Strokes_makeFrame(defaults.strokes, {900, 600}, mask, &progress);
        EXPECT_EQ(finished, stopAt > 120) << stopAt;
        EXPECT_EQ(progress.counted, std::min(stopAt, 120)) << stopAt;
        EXPECT_EQ(progress.expected, 4 * defaults.strokes.strokeCount) << stopAt;
        EXPECT_EQ(std::ranges::max(flat<std::uint16_t>(mask)) != 0, finished) << stopAt;
    }
}

/// Whether each pixel of the rectangle equals the one that `source` maps it to.
bool mirrored(const DataChannel& mask, const IRect& rect, auto source) {
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (const auto [fromX, fromY] = source(x, y); maskAt(mask, x, y) != maskAt(mask, fromX, fromY))
                return false;
    return true;
}

TEST(VintageFrame, GivesTheMirrorCopiesAFifthAndStopsBetweenThem) {
    // The quarter of 400 x 300 is 200 x 150: twelve tiles, then a step for each copy. The tile whose step raises the
    // stop is left undrawn, and on several threads that may be any of them: a copy is seen in the whole of its half.
    const struct {
        int stopAt, bar;
        bool right, bottom;
    } cases[] = {{12, 80, false, false}, {13, 90, true, false}, {14, 100, true, true}};
    for (const auto& [stopAt, bar, right, bottom] : cases) {
        StoppingProgress progress(stopAt);
        DataChannel mask;
        EXPECT_FALSE(Vintage_makeFrame(defaults.vintage, {400, 300}, mask, &progress)) << stopAt;
        EXPECT_EQ(progress.counted, stopAt);
        EXPECT_EQ(progress.bar, bar) << stopAt;
        EXPECT_EQ(mirrored(mask, {200, 0, 400, 150}, [](int x, int y) { return std::pair(399 - x, y); }), right)
            << stopAt;
        EXPECT_EQ(mirrored(mask, {0, 150, 400, 300}, [](int x, int y) { return std::pair(x, 299 - y); }), bottom)
            << stopAt;
    }
}

TEST(PartoutFrame, CountsOnlyTheTilesOfTheCornerPass) {
    // The opening of 600 x 400 runs from 33 to 567 and 367: nine columns and six rows of tiles.
    for (const int slope : {s_FramePartout::Outside, s_FramePartout::Inside}) {
        s_FramePartout partout = defaults.partout;
        partout.shearSlope = slope;
        for (const int stopAt : {1, 53, 1 << 30}) {
            StoppingProgress progress(stopAt);
            PixelPlane plane;
            EXPECT_EQ(Partout_makeFrame(partout, {600, 400}, plane, &progress), stopAt > 54) << slope << stopAt;
            EXPECT_GE(progress.counted, std::min(stopAt, 54)) << slope << stopAt;
            EXPECT_LE(progress.counted, 54) << slope << stopAt;
            EXPECT_EQ(progress.expected, 54) << slope << stopAt;
        }
    }
    s_FramePartout square = defaults.partout;
    square.cornerSize = 0;
    StoppingProgress progress(1 << 30);
    PixelPlane plane;
    EXPECT_TRUE(Partout_makeFrame(square, {600, 400}, plane, &progress));
    EXPECT_EQ(progress.counted, 0);
}

TEST(PartoutFrame, TakesAThirdOfTheShareOfTheShorterSide) {
    // 90 % of 215 is 193.5, and a third of it 64.5, which rounds up.
    s_FramePartout partout = defaults.partout;
    partout.frameWidth = 90;
    const PixelPlane plane = mat(partout, {215, 300});
    EXPECT_EQ(qAlpha(pixelAt(plane, 64, 150)), 255);
    EXPECT_EQ(qAlpha(pixelAt(plane, 65, 150)), 127);
}

/// One stroke after the other, on one buffer.
std::vector<std::uint16_t> plainStrokes(const s_FrameStrokes& strokes, ISize size, int band, int flank) {
    std::vector<std::uint16_t> mask(size.area());
    std::uint32_t state = strokes.seed;
    const auto draw = [&] { return float((state = state * 214013 + 2531011) >> 16 & 0x7fff) / 32767; };
    for (int stroke = 0; stroke < 4 * strokes.strokeCount; ++stroke) {
        const int side = stroke / strokes.strokeCount;
        const int length = side < 2 ? size.height : size.width;
        const int breadth = side < 2 ? size.width : size.height;
        const int depth = int(draw() * band + 0.5f);
        const int centre = int(draw() * length + 0.5f);
        const int reach = int(draw() * length * strokes.strokeLength / 100 + flank + 0.5f);
        const int line = side % 2 == 0 ? depth : breadth - 1 - depth;
        const int start = std::clamp(centre - reach, 0, length - 1), end = std::clamp(centre + reach, 0, length - 1);
        for (int along = start; along < end; ++along) {
            const float taper = 1 - std::abs(along - (start + end) / 2) / float((end - start) / 2);
            for (int across = std::max(line - flank, 0); across <= std::min(line + flank, breadth - 1); ++across) {
                const auto value = std::int64_t((1 - std::abs(across - line) / float(flank)) * taper * 65535 + 0.5f);
                std::uint16_t& old = mask[side < 2 ? along * size.width + across : across * size.width + along];
                old = (65535 * value + (65535 - value) * old) / 65535;
            }
        }
    }
    return mask;
}

TEST(StrokesFrame, EqualsItsPlainTwinForEachSeed) {
    s_FrameStrokes strokes = defaults.strokes;
    DataChannel mask;
    for (int seed : {0, 4711}) {
        strokes.seed = seed;
        ASSERT_TRUE(Strokes_makeFrame(strokes, {900, 600}, mask, nullptr));
        EXPECT_TRUE(flat<std::uint16_t>(mask) == plainStrokes(strokes, {900, 600}, 100, 6));
    }
    strokes.strokeWidth = 1;
    ASSERT_TRUE(Strokes_makeFrame(strokes, {900, 600}, mask, nullptr));
    EXPECT_TRUE(flat<std::uint16_t>(mask) == plainStrokes(strokes, {900, 600}, 100, 1));
}

TEST(VintageFrame, IsClearInsideAndHalfWayOnItsRadii) {
    const DataChannel plain = vignette(defaults.vintage);
    EXPECT_EQ(maskAt(plain, 200 + 129, 150), 0);
    EXPECT_GT(maskAt(plain, 200 + 133, 150), 0);
    EXPECT_NEAR(maskAt(plain, 0, 150), 32768, 800);
    EXPECT_NEAR(maskAt(plain, 200, 299), 32768, 1000);
    EXPECT_EQ(maskAt(plain, 399, 299), 65535);

    s_FrameVintage circle = defaults.vintage;
    circle.roundness = 100;
    EXPECT_EQ(maskAt(vignette(circle), 200 + 140, 150), maskAt(vignette(circle), 200, 150 + 140));

    s_FrameVintage shifted = defaults.vintage;
    shifted.shiftX = shifted.shiftY = 100;
    EXPECT_EQ(maskAt(vignette(shifted), 399, 0), 0);
    EXPECT_EQ(maskAt(vignette(shifted), 100, 200), 65535);

    s_FrameVintage softest = defaults.vintage;
    softest.feather = 100;
    EXPECT_EQ(maskAt(vignette(softest), 200, 150), 0);
    EXPECT_NEAR(maskAt(vignette(softest), 300, 150), 65535 * 5 / 32, 1);
}

TEST(VintageFrame, TheSquarestShapeSurvivesAPanorama) {
    s_FrameVintage square = defaults.vintage;
    square.roundness = -100;
    const DataChannel mask = vignette(square, {20001, 131});
    EXPECT_EQ(maskAt(mask, 10000 + 6400, 65), 0);
    EXPECT_NEAR(maskAt(mask, 20000, 65), 32768, 20);
}

TEST(PartoutFrame, CutsEachShapeOfCorner) {
    struct Case {
        bool rounded, notched;
        IPoint fromCorner;
        int alpha;
    };
    // The mat is 33 wide. Corners reach 17 as chamfers, 11 as square notches, 27 rounded and 18 as round notches.
    const Case cases[] = {
        {false, false, {-1, 100}, 255}, {false, false, {0, 100}, 127}, {false, false, {1, 100}, 0},
        {false, false, {8, 7}, 255},    {false, false, {8, 8}, 127},   {false, false, {8, 9}, 0},
        {false, true, {9, 9}, 255},     {false, true, {10, 3}, 127},   {false, true, {11, 3}, 0},
        {true, false, {6, 6}, 255},     {true, false, {8, 8}, 85},     {true, false, {9, 9}, 0},
        {true, true, {11, 11}, 255},    {true, true, {12, 12}, 105},   {true, true, {13, 13}, 0},
    };
    for (const Case& c : cases) {
        s_FramePartout partout = defaults.partout;
        partout.cornerRounded = c.rounded;
        partout.cornerFully = c.notched;
        const PixelPlane plane = mat(partout);
        for (int x : {33 + c.fromCorner.x, 566 - c.fromCorner.x})
            for (int y : {33 + c.fromCorner.y, 366 - c.fromCorner.y})
                EXPECT_EQ(qAlpha(pixelAt(plane, x, y)), c.alpha) << c.rounded << c.notched << " at " << x << ", " << y;
    }
}

TEST(PartoutFrame, TheSunShadesTheBevelOrCastsAShadow) {
    const PixelPlane bevel = mat(defaults.partout);
    EXPECT_EQ(pixelAt(bevel, 300, 23), qRgb(255, 255, 255));
    EXPECT_EQ(pixelAt(bevel, 300, 28), qRgb(166, 156, 137));
    EXPECT_EQ(pixelAt(bevel, 300, 371), qRgb(236, 226, 209));
    EXPECT_LT(qRed(pixelAt(bevel, 28, 200)), 226);
    EXPECT_GT(qRed(pixelAt(bevel, 571, 200)), 226);

    s_FramePartout inside = defaults.partout;
    inside.shearSlope = s_FramePartout::Inside;
    const PixelPlane shadow = mat(inside);
    EXPECT_EQ(pixelAt(shadow, 300, 28), qRgb(255, 255, 255));
    EXPECT_NEAR(qAlpha(pixelAt(shadow, 300, 35)), 127, 2);
    EXPECT_NEAR(qAlpha(pixelAt(shadow, 300, 33 + 20)), 64, 6);
    EXPECT_EQ(qAlpha(pixelAt(shadow, 300, 200)), 0);
}

TEST(FrameMakers, TakeTheSmallestImagesAtTheLargestSettings) {
    PostFrameOption option;
    option.classic.width = option.objects.width = option.strokes.width = option.vintage.feather = 100;
    option.partout.frameWidth = option.partout.shearWidth = option.partout.cornerSize = 100;
    option.vintage.roundness = -37;
    PixelPlane plane;
    DataChannel mask;
    for (int side = 1; side <= 12; ++side) {
        const ISize size{side, side % 2 ? 70 : side};
        EXPECT_TRUE(Classic_makeFrame(option.classic, coordinates(5, 3), size, plane, nullptr));
        EXPECT_TRUE(Objects_makeFrame(option.objects, coordinates(5, 3), size, plane, nullptr));
        EXPECT_TRUE(Strokes_makeFrame(option.strokes, size, mask, nullptr));
        EXPECT_TRUE(Vintage_makeFrame(option.vintage, size, mask, nullptr));
        for (int variant = 0; variant < 8; ++variant) {
            option.partout.cornerRounded = variant & 1;
            option.partout.cornerFully = variant & 2;
            option.partout.shearSlope = variant >> 2;
            const std::vector alpha = flat<std::uint8_t>(mat(option.partout, size), Channel::Alpha);
            EXPECT_TRUE(side >= 5 || std::ranges::min(alpha) == 255) << side;
        }
    }
}

TEST(FrameBlending, PaintsAndCutsThroughAMaskInEverySampleType) {
    const DataChannel mask = channelOf<std::uint16_t>({100, 70}, [](int x, int) { return x < 50 ? 65535 : 0; });
    for (ChannelType type : {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float}) {
        for (bool hasAlpha : {false, true}) {
            PixelPlane image(standardChannels(ColorSpace::RGB, hasAlpha), type, {80, 80});
            const QRgb blue = qRgb(0, 0, 200);
            fill(image, image.rect(), &blue, qrgbaFormat());
            ASSERT_TRUE(blendColorbyMask(image, mask, QColor::fromRgbF(1, 0, 0, 0.4f), {40, 0, 100, 70}, {5, 5}));
            EXPECT_EQ(pixelAt(image, 14, 74), qRgb(102, 0, 120));
            for (IPoint outside : {IPoint{15, 5}, {4, 5}, {5, 75}})
                EXPECT_EQ(pixelAt(image, outside.x, outside.y), blue);
            if (!hasAlpha)
                continue;
            cutAlphabyMask(image, mask, mask.rect(), {}, 0.2f);
            EXPECT_EQ(qAlpha(pixelAt(image, 49, 69)), 204);
            cutAlphabyMask(image, mask, mask.rect(), {}, 1);
            EXPECT_EQ(qAlpha(pixelAt(image, 49, 69)), 0);
            EXPECT_EQ(qAlpha(pixelAt(image, 50, 69)), 255);
        }
    }
}

TEST(FrameBlending, PaintsNoImageWhoseSamplesAreNoColours) {
    // Palette numbers would take the colour's numbers, and no kernel mixes doubles.
    const DataChannel mask = channelOf<std::uint16_t>({100, 70}, [](int x, int) { return x < 50 ? 65535 : 32768; });
    const std::pair<ColorSpace, ChannelType> images[] = {{ColorSpace::Indexed, ChannelType::UInt8},
                                                         {ColorSpace::RGB, ChannelType::Double}};
    for (const auto& [space, type] : images) {
        PixelPlane image(standardChannels(space, false), type, {80, 80});
        const std::uint64_t third = 3; // The first byte is the palette's number 3.
        image.channelReadWrite(*image.channelSet(ChannelFilter::Color).begin())->fillRect(image.rect(), &third);
        const PixelPlane before = image;
        EXPECT_FALSE(blendColorbyMask(image, mask, Qt::red, mask.rect(), {})) << int(space);
        EXPECT_EQ(difference(image, before), "") << int(space);
    }
}

TEST(FrameBlending, RefusesAnImageThatIsNotRgb) {
    for (ColorSpace space : {ColorSpace::Gray, ColorSpace::CMYK, ColorSpace::Lab}) {
        PixelPlane image(standardChannels(space, true), ChannelType::UInt8, {600, 400});
        EXPECT_FALSE(blendFrameToImage(mat(defaults.partout), image, image.rect(), {}));
    }
}

} // namespace
