// Rotation, mirroring, opacity bounds and outlines.
#include "datastorage/planes/OpacityBounds.h"
#include "datastorage/planes/Rotation.h"
#include "datastorage/planes/Vectorizer.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>

namespace Nirax::DataStorage {
namespace {

using namespace Test;
using namespace Vectorizer;
using Byte = std::uint8_t;

TEST(Rotation, TurnsEveryChannelOfAPlaneEitherWay) {
    for (ChannelType type : {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float, ChannelType::Double}) {
        const PixelPlane original = seededPlane({Channel::Gray, Channel::Alpha}, type, {200, 131}, 3, Texture::Patchy);
        const auto samples = flat<double>(original, Channel::Alpha);
        const auto clockwise =
            channelOf<double>({131, 200}, [&](int x, int y) { return samples[(130 - x) * 200 + y]; });

        PixelPlane plane = original;
        ProgressData progress;
        rotateStorage90(false, plane, &progress);
        EXPECT_EQ(flat<double>(plane, Channel::Alpha), flat<double>(clockwise));
        EXPECT_EQ(progress.progressBarDone(), 100);
        rotateStorage90(true, plane, nullptr);
        EXPECT_EQ(difference(plane, original), "");

        progress.stopFlag = true;
        rotateStorage90(true, plane, &progress);
        rotateStorage90(true, *plane.channelReadWrite(Channel::Gray), &progress);
        EXPECT_EQ(difference(plane, original), "");
    }
}

// A uniform source is one fill and one step, counted even when a stop is already asked for.
TEST(Rotation, AUniformChannelIsOneStepThatAStopDoesNotSkip) {
    const Byte seven = 7;
    for (bool stopped : {false, true}) {
        DataChannel source({130, 70}, ChannelType::UInt8), target({70, 130}, ChannelType::UInt8);
        source.fillRect(source.rect(), &seven);
        ProgressData progress;
        progress.stopFlag = stopped;
        EXPECT_EQ(rotateChannel90(false, &source, &target, &progress), !stopped);
        EXPECT_EQ(progress.progressBarDone(), 100) << stopped;
        SampleValue value;
        EXPECT_TRUE(target.isMonotone(&value));
        EXPECT_EQ(std::to_integer<Byte>(value.bytes[0]), seven);
    }
}

// A channel without samples still counts a tile a side, so that its turn fills the bar.
TEST(Rotation, AnEmptyChannelCountsItsTilesAsDone) {
    for (bool stopped : {false, true}) {
        DataChannel source({0, 130}, ChannelType::UInt8), target({130, 0}, ChannelType::UInt8);
        ProgressData progress;
        progress.stopFlag = stopped;
        EXPECT_EQ(rotateChannel90(true, &source, &target, &progress), !stopped);
        EXPECT_EQ(progress.progressBarDone(), stopped ? 0 : 100) << stopped;
    }
}

// A mirrored copy fills each block with its own tile's value: a zero keeps its sign beside a zero of the other sign.
TEST(Rotation, FlipCopyKeepsTheSignOfEachUniformTilesZero) {
    const float plus = 0.0f, minus = -0.0f;
    DataChannel source({128, 64}, ChannelType::Float), target({128, 64}, ChannelType::Float);
    source.fillRect({0, 0, 64, 64}, &minus);
    source.fillRect({64, 0, 128, 64}, &plus);
    flipCopy(target, source, {32, 0, 96, 64}, {0, 0}, FlipModes());
    EXPECT_TRUE(std::signbit(sampleAt<float>(target, 0, 0)));
    EXPECT_FALSE(std::signbit(sampleAt<float>(target, 63, 0)));
}

TEST(Rotation, FlipCopyMirrorsClipsAndConverts) {
    const DataChannel source = seededChannel({150, 140}, ChannelType::UInt8, 4, Texture::Patchy);
    const DataChannel before = seededChannel({170, 130}, ChannelType::UInt16, 5);
    const auto from = flat<std::uint16_t>(source), kept = flat<std::uint16_t>(before);
    const std::pair<IRect, IPoint> cases[] = {
        {{-10, -20, 140, 100}, {5, 40}}, {{20, 30, 200, 160}, {-15, -7}}, {{9, 9, 9, 50}, {}}};
    for (const auto& [rect, position] : cases) {
        for (int modes = 0; modes < 4; ++modes) {
            DataChannel target = before;
            flipCopy(target, source, rect, position, FlipModes::fromInt(modes));
            const auto mirrored = [&](int x, int y) {
                const IPoint step = IPoint{x, y} - position;
                const IPoint at{modes & 1 ? rect.right - 1 - step.x : rect.left + step.x,
                                modes & 2 ? rect.bottom - 1 - step.y : rect.top + step.y};
                return (rect & source.rect()).contains(at) ? from[at.y * 150 + at.x] : kept[y * 170 + x];
            };
            EXPECT_EQ(difference(target, channelOf<std::uint16_t>(before.size(), mirrored)), "") << modes;
        }
    }
}

TEST(OpacityBounds, HoldExactlyTheSetSamplesInsideTheRectangle) {
    std::mt19937 random(2);
    const IRect window(20, -5, 390, 280);
    const float one = 1;
    for (int round = 0; round < 100; ++round) {
        DataChannel channel({400, 300}, ChannelType::Float);
        IRect expected;
        for (int spot = 0; spot <= round % 5; ++spot) {
            const int side = round % 4 == 0 ? 130 : 1;
            const IRect rect({int(random() % 400), int(random() % 300)}, {side, side});
            channel.fillRect(rect, &one);
            expected |= rect & window & channel.rect();
        }
        EXPECT_EQ(opacityBounds(channel, window), expected.isEmpty() ? IRect(390, 280, 20, 0) : expected);
    }
    EXPECT_EQ(opacityBounds(channelOf<float>({3, 1}, {-0.0f, NAN, 0}), {0, 0, 9, 9}), IRect(1, 0, 2, 1));
    EXPECT_EQ(opacityBounds(channelOf<float>({1, 1}, {1}), {5, 5, 9, 9}), IRect());
}

TEST(Vectorizer, OnePixelGivesFourSegmentsAndAPolylineOnThatPixel) {
    const DataChannel mask = channelOf<Byte>({9, 9}, [](int x, int y) { return x == 4 && y == 6 ? 128 : 127; });
    std::vector<sSegment> segments;
    Make(mask, mask.rect(), 127, segments);
    EXPECT_EQ(segments, (std::vector<sSegment>{
                            {4, 6, 5, 6, South}, {4, 6, 4, 7, East}, {5, 6, 5, 7, West}, {4, 7, 5, 7, North}}));

    std::vector<sPolyPoint> points;
    segments[1].code |= sSegment::usedMark;
    EXPECT_EQ(PolylineSegments(segments, points), 1) << "A mark left from before is cleared";
    for (const sSegment& segment : segments)
        EXPECT_EQ(segment.code & ~sSegment::usedMark, segment.code - sSegment::usedMark) << "Taken and marked";
    ASSERT_EQ(points.size(), 6u);
    EXPECT_TRUE(points[0].isHeader() && points[0].y == 6);
    for (const sPolyPoint& point : std::span(points).subspan(1))
        EXPECT_EQ(std::pair(point.x, point.y), std::pair(4, 6));
}

// A top piece opens the vertical borders at its ends, the bottom piece below closes them; the index orders by y first.
TEST(Vectorizer, APieceOpensAndClosesTheBordersAtItsEnds) {
    const DataChannel mask({9, 9}, ChannelType::UInt8);
    std::vector<sSegment> segments;
    Maker maker(mask, mask.rect(), 127, segments);
    maker.MakeHorizontalSegs(2, 5, 3, {}, true);
    maker.MakeHorizontalSegs(2, 5, 6, {}, false);
    EXPECT_EQ(segments, (std::vector<sSegment>{
                            {2, 3, 5, 3, South}, {2, 3, 2, 6, East}, {5, 3, 5, 6, West}, {2, 6, 5, 6, North}}));

    EXPECT_TRUE(fnPolyPointLess({1, 2, 0}, {0, 3, 0}));
    EXPECT_TRUE(fnPolyPointLess({1, 2, 5}, {1, 2, 6}));
    EXPECT_FALSE(fnPolyPointLess({1, 2, 6}, {1, 2, 6}));
}

TEST(Vectorizer, SegmentsCoverEveryBorderOnceWithItsInsideSide) {
    using Edge = std::tuple<int, int, int>; // x, y, side
    const DataChannel mask = seededChannel({150, 140}, ChannelType::UInt8, 8, Texture::Patchy);
    const auto samples = flat<Byte>(mask);
    const auto inside = [&](int x, int y) { return mask.rect().contains(IPoint{x, y}) && samples[y * 150 + x] > 127; };
    for (const IRect& rect : {mask.rect(), IRect(30, 64, 129, 100)}) {
        std::multiset<Edge> expected, traced;
        for (int y = rect.top; y <= rect.bottom; ++y) {
            for (int x = rect.left; x <= rect.right; ++x) {
                if (y < rect.bottom && inside(x, y) != inside(x - 1, y))
                    expected.emplace(x, y, inside(x, y) ? East : West);
                if (x < rect.right && inside(x, y) != inside(x, y - 1))
                    expected.emplace(x, y, inside(x, y) ? South : North);
            }
        }
        std::vector<sSegment> segments;
        Make(mask, rect, 127, segments);
        for (const sSegment& s : segments)
            for (int step = 0; step < s.x1 - s.x0 + s.y1 - s.y0; ++step)
                traced.emplace(s.x0 + (s.x1 > s.x0) * step, s.y0 + (s.y1 > s.y0) * step, s.code);
        EXPECT_TRUE(traced == expected);
    }
}

TEST(Vectorizer, SimplifyDropsAStaircaseButKeepsACorner) {
    const auto header = [](int next) { return sPolyPoint{sPolyPoint::headerX, next, sPolyPoint::headerCode}; };
    const std::vector<sPolyPoint> lines = {header(6), {0, 0, 0}, {1, 0, 0},  {1, 1, 0}, {2, 1, 0}, {2, 2, 0},
                                           header(8), {5, 5, 0}, header(12), {0, 0, 0}, {9, 0, 0}, {9, 9, 0}};
    std::vector<sPolyPoint> thinned;
    EXPECT_EQ(Simplify(thinned, lines, 0), 3);
    EXPECT_EQ(thinned,
              (std::vector<sPolyPoint>{header(3), {0, 0, 0}, {2, 2, 0}, header(7), {0, 0, 0}, {9, 0, 0}, {9, 9, 0}}));
}

} // namespace
} // namespace Nirax::DataStorage
