#include "datastorage/resample/AffineResample.h"

#include "support/Planes.h"

#include <gtest/gtest.h>

namespace Nirax::DataStorage {
namespace {

using namespace Test;
using enum Channel;
using enum Interpolation;
using Map = DAffineTransform;
using Bytes = std::vector<std::uint8_t>;

constexpr ChannelSet rgb{Red, Green, Blue};

template <class T>
std::vector<T> mappedRow(Interpolation method, const std::vector<T>& row, const Map& map, T background,
                         bool clamp = true) {
    const DataChannel source = channelOf({int(row.size()), 1}, row);
    DataChannel target(source.size(), source.type());
    EXPECT_TRUE(affineTransform(method, source, target, target.rect(), map, nullptr, &background, clamp));
    return flat<T>(target);
}

TEST(AffineResample, IdentityAndQuarterTurnsReproduceThePicture) {
    constexpr ISize size{263, 201};
    const std::pair<Map, ISize> turns[] = {{{}, size},
                                           {{0, -1, 1, 0, 0, size.height}, size.transposed()},
                                           {{-1, 0, 0, -1, size.width, size.height}, size}};
    for (ChannelType type : {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float}) {
        const PixelPlane source = seededPlane(rgb, type, size, 1, Texture::Patchy);
        const std::vector<double> green = flat<double>(source, Green);
        for (const auto& [map, turnedSize] : turns) {
            const DataChannel expected(channelOf<double>(turnedSize,
                                                         [&](int x, int y) {
                                                             const DPoint from = map.map({x + 0.5, y + 0.5});
                                                             return green[int(from.y) * size.width + int(from.x)];
                                                         }),
                                       type);
            for (Interpolation method : {Nearest, Bilinear, Bicubic}) {
                PixelPlane plane(rgb | ChannelSet{Alpha}, type, turnedSize);
                DataChannel channel(turnedSize, type);
                ASSERT_TRUE(affineTransform(method, source, plane, plane.rect(), map));
                ASSERT_TRUE(affineTransform(method, *source.channelReadOnly(Green), channel, channel.rect(), map));
                EXPECT_EQ(difference(*plane.channelReadOnly(Green), expected, 1e-12), "") << int(method);
                EXPECT_EQ(difference(channel, expected, 1e-12), "") << int(method);
                EXPECT_EQ(std::ranges::min(flat<std::uint16_t>(plane, Alpha)), 65535);
            }
        }
    }
}

TEST(AffineResample, ChannelsBlendWithTheirBackgroundAtTheEdges) {
    const Map half = Map::translation(0.5, 0);
    EXPECT_EQ(mappedRow<std::uint8_t>(Nearest, {1, 2, 3}, Map::translation(-1.2, 0), 9), (Bytes{1, 1, 2}));
    EXPECT_EQ(mappedRow<std::uint8_t>(Nearest, {1, 2, 3}, Map::translation(-1.6, 0), 9), (Bytes{9, 1, 1}));
    EXPECT_EQ(mappedRow<std::uint8_t>(Bilinear, {10, 11, 20}, half, 100), (Bytes{11, 16, 60}));
    EXPECT_EQ(mappedRow<std::uint16_t>(Bicubic, {1000, 1000, 1000}, half, 0).front(), 1094);
    EXPECT_EQ(mappedRow<float>(Bicubic, {0, 0, 1, 1}, half, 0, false), (std::vector{-0.09375f, 0.5f, 1.1875f, 0.5f}));
    EXPECT_EQ(mappedRow<float>(Bicubic, {0, 0, 1, 1}, half, 0, true), (std::vector{0.0f, 0.5f, 1.0f, 0.5f}));
    // Boxes of 3 give 2, 5 and 7, truncated, which stand at the columns 0, 3 and 6.
    EXPECT_EQ(mappedRow<std::uint8_t>(Bilinear, {1, 2, 4, 4, 5, 6, 7}, {4, 0, 0, 1, -1.5, 0}, 0),
              (Bytes{2, 6, 0, 0, 0, 0, 0}));
}

TEST(AffineResample, PlanesFadeOutAtTheEdgesOrAreLaidOverTheBackground) {
    const PixelPlane gray(channelOf({8, 8}, Bytes(64, 128)), Gray);
    for (Interpolation method : {Bilinear, Bicubic}) {
        PixelPlane withAlpha({Gray, Alpha}, ChannelType::UInt8, {8, 8}), without({Gray}, ChannelType::UInt8, {8, 8});
        affineTransform(method, gray, withAlpha, gray.rect(), Map::translation(-1.5, 0));
        affineTransform(method, gray, without, gray.rect(), Map::translation(-1.5, 0));
        EXPECT_EQ(sampleAt<std::uint8_t>(withAlpha, Alpha, 0, 4), 0);
        EXPECT_EQ(sampleAt<std::uint8_t>(withAlpha, Alpha, 1, 4), 128);
        EXPECT_EQ(sampleAt<std::uint8_t>(withAlpha, Gray, 1, 4), 128);
        EXPECT_EQ(sampleAt<std::uint8_t>(without, Gray, 0, 4), 255);
        EXPECT_EQ(sampleAt<std::uint8_t>(without, Gray, 1, 4), 192);
    }

    PixelPlane veil(channelOf({1, 1}, Bytes{0}), Gray), target = veil;
    veil.addChannel(Alpha, channelOf({1, 1}, Bytes{128}));
    nearestTransform(veil, target, target.rect(), {});
    EXPECT_EQ(flat<std::uint8_t>(target, Gray), Bytes{127});
}

TEST(AffineResample, AnInfiniteEdgeSampleStaysInfiniteWhereTheFootprintLeavesThePicture) {
    const auto row = [](int x, int y) { return x == 3 && y == 1 ? std::numeric_limits<float>::infinity() : 1.0f; };
    const PixelPlane gray(channelOf<float>({4, 4}, row), Gray);
    PixelPlane withAlpha({Gray, Alpha}, ChannelType::Float, {4, 4}), without({Gray}, ChannelType::Float, {4, 4});
    affineTransform(Bilinear, gray, withAlpha, gray.rect(), Map::translation(0.5, 0));
    affineTransform(Bilinear, gray, without, gray.rect(), Map::translation(0.5, 0));
    EXPECT_EQ(sampleAt<float>(withAlpha, Gray, 3, 1), std::numeric_limits<float>::infinity());
    EXPECT_EQ(sampleAt<float>(without, Gray, 3, 1), std::numeric_limits<float>::infinity());
    EXPECT_EQ(sampleAt<float>(without, Gray, 0, 1), 1.0f);
}

TEST(AffineResample, StrongShrinkingAveragesWithoutSeams) {
    const PixelPlane checkers(channelOf<std::uint8_t>({1400, 700}, [](int x, int y) { return (x + y) % 2 * 255; }),
                              Gray);
    for (Interpolation method : {Bilinear, Bicubic}) {
        PixelPlane target(checkers.pixelFormat(), {150, 70});
        affineTransform(method, checkers, target, target.rect(), Map::scaling(9, 9) * Map::translation(20, 20));
        EXPECT_EQ(flat<std::uint8_t>(target, Gray), Bytes(150 * 70, 127));
    }
    const auto bright = channelOf<std::uint16_t>({1200, 1200}, [](int x, int) { return 65535 - x % 2; });
    DataChannel tiny({3, 3}, ChannelType::UInt16);
    bilinearTransform(bright, tiny, tiny.rect(), Map::scaling(300, 300));
    EXPECT_EQ(sampleAt<std::uint16_t>(tiny, 1, 1), 65534);
}

TEST(AffineResample, TransparentColoursLeaveNoFringe) {
    const auto isLeft = [](int x, int) { return x < 203 ? 255 : 0; };
    const auto isRight = [&](int x, int y) { return 255 - isLeft(x, y); };
    PixelPlane source(rgb, ChannelType::UInt8, {400, 400});
    source.addChannel(Red, channelOf<std::uint8_t>(source.size(), isLeft));
    source.addChannel(Blue, channelOf<std::uint8_t>(source.size(), isRight));
    source.addChannel(Alpha, channelOf<std::uint8_t>(source.size(), isRight));
    for (Interpolation method : {Bilinear, Bicubic}) {
        for (double scale : {0.7, 5.0}) {
            PixelPlane target(source.pixelFormat(), {330, 130});
            affineTransform(method, source, target, target.rect(), Map::scaling(scale, scale) * Map::rotation(0.2));
            const Bytes alpha = flat<std::uint8_t>(target, Alpha), blue = flat<std::uint8_t>(target, Blue);
            EXPECT_GT(std::ranges::count_if(alpha, [](int a) { return a > 0 && a < 255; }), 50);
            EXPECT_EQ(std::ranges::max(flat<std::uint8_t>(target, Red)), 0);
            EXPECT_TRUE(std::ranges::equal(alpha, blue, [](int a, int b) { return a == 0 || b == 255; }));
        }
    }
}

TEST(AffineResample, WildMapsAndWrongTargetsDoNoHarm) {
    const PixelPlane source = seededPlane(rgb, ChannelType::UInt8, {100, 100}, 1);
    for (Interpolation method : {Nearest, Bilinear, Bicubic}) {
        for (const Map& map : {Map::scaling(NAN, 1), Map::translation(INFINITY, 0), Map::scaling(1e300, 1e300),
                               Map::scaling(1e12, -1e12), Map::translation(-1e18, 0)}) {
            PixelPlane target = source;
            EXPECT_TRUE(affineTransform(method, source, target, target.rect(), map));
            EXPECT_EQ(flat<std::uint8_t>(target, Red), Bytes(100 * 100, 255));
        }
    }
    PixelPlane gray({Gray}, ChannelType::UInt8, {9, 9}), deep(rgb, ChannelType::UInt16, {9, 9});
    EXPECT_FALSE(bicubicTransform(source, gray, gray.rect(), {}));
    EXPECT_FALSE(bicubicTransform(source, deep, deep.rect(), {}));
    EXPECT_EQ(flat<std::uint8_t>(deep, Red), Bytes(81));
}

TEST(AffineResample, AStopIsSeenOnlyWherePixelsAreComputed) {
    ProgressData progress;
    progress.stopFlag = true;
    PixelPlane target(rgb, ChannelType::UInt8, {100, 100});
    const Map inside = Map::translation(20, 20);
    EXPECT_FALSE(bicubicTransform(seededPlane(rgb, ChannelType::UInt8, {200, 200}, 1), target, target.rect(), inside,
                                  &progress));
    EXPECT_TRUE(
        bicubicTransform(PixelPlane(rgb, ChannelType::UInt8, {200, 200}), target, target.rect(), inside, &progress));
    EXPECT_TRUE(target.channelReadOnly(Red)->isTileMonotone(0));
}

// With the flag set beforehand, the tiles ahead of the first computed one are still settled, that one is written whole,
// and every later tile keeps the background: also where all cores could take tiles at once.
TEST(AffineResample, AStopAskedBeforehandLetsTheFirstComputedTileThrough) {
    const DataChannel source = seededChannel({600, 600}, ChannelType::UInt8, 2);
    const Map belowTheFirstRow = Map::translation(5, -100);
    const std::uint8_t background = 9;
    for (Interpolation method : {Nearest, Bilinear, Bicubic}) {
        DataChannel whole({512, 512}, ChannelType::UInt8);
        ASSERT_TRUE(affineTransform(method, source, whole, whole.rect(), belowTheFirstRow, nullptr, &background));
        ProgressData progress;
        progress.stopFlag = true;
        DataChannel target(whole.size(), ChannelType::UInt8);
        EXPECT_FALSE(affineTransform(method, source, target, target.rect(), belowTheFirstRow, &progress, &background));
        const int first = target.tilesAcross();
        for (int tile = 0; tile < target.tileCount(); ++tile) {
            const IRect rect = target.tileArea({tile % target.tilesAcross(), tile / target.tilesAcross()});
            DataChannel written(rect.size(), ChannelType::UInt8), expected(rect.size(), ChannelType::UInt8);
            written.copy(target, rect, {});
            if (tile == first)
                expected.copy(whole, rect, {});
            else
                expected.fillRect(expected.rect(), &background);
            EXPECT_EQ(difference(written, expected), "") << int(method) << " tile " << tile;
        }
    }
}

} // namespace
} // namespace Nirax::DataStorage
