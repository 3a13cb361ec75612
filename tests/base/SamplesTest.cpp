#include "base/Samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Nirax;
using namespace Nirax::DataStorage;
using std::uint16_t;
using std::uint8_t;

namespace {

template <class To, class From>
std::vector<To> converted(const std::vector<From>& source) {
    std::vector<To> result(source.size());
    EXPECT_TRUE(
        convertMemory(result.data(), source.data(), channelTypeOf<To>, channelTypeOf<From>, int(source.size())));
    return result;
}

using Bytes = std::vector<uint8_t>;
using Words = std::vector<uint16_t>;

} // namespace

TEST(Samples, EveryByteSurvivesEveryPairOfTypes) {
    Bytes all;
    for (int value = 0; value < 256; ++value)
        all.push_back(uint8_t(value));

    const ChannelType types[] = {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float, ChannelType::Double};
    for (ChannelType first : types)
        for (ChannelType second : types)
            withSampleType(first, [&]<class A>(A) {
                withSampleType(second, [&]<class B>(B) {
                    const std::vector<B> there = converted<B>(converted<A>(all));
                    EXPECT_EQ(there.back(), fullScale<B>);
                    EXPECT_EQ(converted<uint8_t>(there), all);
                });
            });
}

TEST(Samples, RoundAndClampAsStated) {
    EXPECT_EQ(converted<uint8_t>(Words{129, 130, 386, 387, 65407, 65408}), (Bytes{0, 1, 1, 2, 254, 255}));
    EXPECT_EQ(converted<uint8_t>(std::vector{0.5f, 0.498f, 0.0019607842f, 1.2f, -0.1f, 1e30f, NAN}),
              (Bytes{128, 127, 1, 255, 0, 255, 0}));
    EXPECT_EQ(converted<uint8_t>(std::vector{double(0.0019607842f)}), Bytes{0});
    EXPECT_EQ(converted<uint16_t>(std::vector{0.5, 2.0, double(NAN)}), (Words{32768, 65535, 0}));
    EXPECT_EQ(converted<float>(Bytes{3})[0], 3 * 0x1.010102p-8f);
    EXPECT_EQ(converted<float>(Words{7})[0], 7 * 0x1.0001p-16f);
}

TEST(Samples, BlocksLeaveTheGapsAlone) {
    const Words source = {257, 514, 0, 771, 1028, 0};
    Bytes target(10, 9);
    EXPECT_TRUE(convertMemory2D(&target[1], source.data(), ChannelType::UInt8, ChannelType::UInt16, 2, 2, 2, 2, 5, 6));
    EXPECT_EQ(target, (Bytes{9, 1, 9, 2, 9, 9, 3, 9, 4, 9}));

    fillBySample2D(target.data(), "\5\6\7", 3, 1, 2, 4);
    EXPECT_EQ(target, (Bytes{5, 6, 7, 2, 5, 6, 7, 9, 4, 9}));
    fillBySample(&target[1], "\1\2", 2, 4);
    EXPECT_EQ(target, (Bytes{5, 1, 2, 1, 2, 1, 2, 1, 2, 9}));

    EXPECT_TRUE(convertMemory(target.data(), "abc", rawChannelType(3), rawChannelType(3), 1));
    EXPECT_FALSE(convertMemory(target.data(), "wxyz", rawChannelType(3), rawChannelType(4), 1));
    EXPECT_FALSE(convertMemory(target.data(), "", ChannelType::None, ChannelType::Float, 0));
    EXPECT_EQ(target[2], 'c');
}

TEST(Samples, InterpolationStaysOnTheSideOfTheDestination) {
    constexpr auto type = ChannelType::UInt8;
    Bytes target = {0, 255, 10, 20};
    const Bytes source = {255, 0, 20, 10};
    EXPECT_TRUE(interpolateMemory(target.data(), source.data(), type, type, 0.5f, 4));
    EXPECT_EQ(target, (Bytes{128, 127, 15, 15}));
    EXPECT_TRUE(interpolateMemory(target.data(), source.data(), Bytes{255, 0, 128, 255}.data(), type, type, 1, 4));
    EXPECT_EQ(target, (Bytes{255, 127, 17, 10}));
    EXPECT_FALSE(interpolateMemory(target.data(), source.data(), type, ChannelType::UInt16, 1, 1));
}

TEST(Rounding, SaturatesAndTakesNanAsZero) {
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ((std::array{roundTo(-2.5), roundTo(2.5f), truncateTo(-0.9), floorTo(-0.1), ceilTo(0.1), ceilTo(3.0)}),
              (std::array{-3, 3, 0, -1, 1, 3}));
    EXPECT_EQ((std::array{roundTo(3e9f), ceilTo(1e300), floorTo(-1e300), roundTo(NAN), floorTo(NAN)}),
              (std::array{most, most, -most - 1, 0, 0}));
    EXPECT_EQ(roundTo<uint8_t>(-3.0), 0);
}

TEST(Samples, DivisorsAndLinearMaps) {
    const std::array<std::array<int, 3>, 6> divisors = {
        {{12, 18, 6}, {18, 12, 6}, {0, 5, 5}, {5, 0, 5}, {0, 0, 0}, {7, 13, 1}}};
    for (const auto& [a, b, divisor] : divisors)
        EXPECT_EQ(Nirax::gcd(a, b), divisor) << a << ", " << b;
    EXPECT_EQ(Convert(5, 0, 10, 100, 200), 150);
    EXPECT_EQ(Convert(0.25f, 0, 1, 1, 0), 0.75f);
}

// A negative code c is an element of 1 << (~c & 31) bytes, the standard types among them; a positive one its own size.
TEST(Samples, EveryCodeHasItsElementSize) {
    const std::pair<int, int> sizes[] = {{-1, 1},  {-2, 2},   {-3, 4},  {-4, 8}, {-5, 16}, {-6, 32},
                                         {-7, 64}, {-8, 128}, {-33, 1}, {0, 0},  {3, 3},   {127, 127}};
    for (const auto& [code, size] : sizes)
        EXPECT_EQ(elementSize(ChannelType(code)), size) << code;
    EXPECT_LT(elementSize(ChannelType(-32)), 0);

    // Elements of such a code are copied as they are, and never converted into a sample type.
    std::vector<uint8_t> element(16), copied(16);
    for (int i = 0; i < 16; ++i)
        element[std::size_t(i)] = uint8_t(i + 1);
    EXPECT_TRUE(convertMemory(copied.data(), element.data(), ChannelType(-5), ChannelType(-5), 1));
    EXPECT_EQ(copied, element);
    EXPECT_FALSE(isConvertible(ChannelType::UInt8, ChannelType(-5)));
}
