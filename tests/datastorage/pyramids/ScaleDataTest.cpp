#include "datastorage/pyramids/ScaleData.h"

#include "support/Planes.h"

#include <gtest/gtest.h>

namespace Nirax::DataStorage {
namespace {

using namespace Test;
using enum ScalingMethod;
using Bytes = std::vector<std::uint8_t>;
using Method = bool (*)(DataChannel*, const DataChannel*, const IRect&, const IRect&);

template <class T>
std::vector<T> scaled(ScalingMethod method, ISize from, const std::vector<T>& samples, ISize to) {
    const DataChannel source = channelOf(from, samples);
    DataChannel target(to, source.type());
    EXPECT_TRUE(scaleData(method, &target, &source, target.rect(), source.rect()));
    return flat<T>(target);
}

TEST(ScaleData, EachMethodRoundsAndPicksInItsOwnWay) {
    const struct {
        ScalingMethod method;
        ISize from;
        Bytes samples;
        ISize to;
        Bytes expected;
    } cases[] = {
        {HalfMean, {3, 3}, {1, 1, 1, 1, 2, 2, 254, 255, 9}, {2, 2}, {1, 2, 255, 9}},
        {HalfPick, {3, 3}, {10, 20, 1, 30, 40, 2, 3, 4, 9}, {2, 2}, {20, 2, 4, 9}},
        {Nearest, {2, 1}, {1, 2}, {4, 1}, {1, 1, 2, 2}},
        {Nearest, {4, 1}, {1, 2, 3, 4}, {2, 1}, {2, 4}},
        {Bilinear, {2, 2}, {10, 21, 10, 21}, {1, 1}, {16}},
        {Bilinear, {2, 1}, {0, 100}, {4, 1}, {0, 25, 75, 100}},
        {Bicubic, {4, 1}, {100, 100, 200, 200}, {2, 1}, {91, 209}},
        {Bicubic, {4, 1}, {0, 0, 255, 255}, {2, 1}, {0, 255}},
        {Boxed, {5, 1}, {1, 1, 2, 1, 2}, {2, 1}, {1, 2}},
        {Boxed, {2, 2}, {1, 2, 3, 4}, {4, 1}, {3, 3, 4, 4}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(scaled(test.method, test.from, test.samples, test.to), test.expected) << &test - cases;
    EXPECT_EQ(scaled<float>(HalfPick, {2, 2}, {70000, 0, 0, 0}, {1, 1}), std::vector{70000.0f});
    EXPECT_EQ(scaled<float>(Bilinear, {2, 1}, {0.1f, 7}, {2, 1}), (std::vector{0.100000024f, 1.0f}));
}

TEST(ScaleData, TheMethodsAgreeOnHalvingAcrossTiles) {
    const DataChannel source = seededChannel({300, 200}, ChannelType::Double, 3, Texture::Patchy);
    const std::vector<double> in = flat<double>(source);
    const auto expected = channelOf<double>({150, 100}, [&](int x, int y) {
        const double* block = &in[2 * y * 300 + 2 * x];
        return (block[0] + block[1] + block[300] + block[301]) / 4;
    });
    for (ScalingMethod method : {HalfMean, Bilinear, Boxed}) {
        DataChannel target(expected.size(), source.type());
        ASSERT_TRUE(scaleData(method, &target, &source, target.rect(), source.rect()));
        EXPECT_EQ(difference(target, expected, 1e-6), "") << int(method);
    }
}

// Rows that stay in one source tile and rows that cross tiles take the sample that the centres' mapping gives.
TEST(ScaleData, TheNearestSampleIsFoundAcrossTiles) {
    const ISize from{300, 200};
    const DataChannel source = seededChannel(from, ChannelType::UInt16, 4);
    const std::vector<std::uint16_t> in = flat<std::uint16_t>(source);
    const auto nearest = [](int target, int to, int length) {
        const float position = (float(target) + 0.5f) * (float(length) / float(to)) - 0.5f;
        return int(position < 0 ? position - 0.5f : position + 0.5f);
    };
    for (const ISize to : {ISize{450, 130}, ISize{200, 410}, ISize{97, 61}}) {
        const auto expected = channelOf<std::uint16_t>(to, [&](int x, int y) {
            return in[std::size_t(nearest(y, to.height, from.height) * from.width + nearest(x, to.width, from.width))];
        });
        DataChannel target(to, source.type());
        ASSERT_TRUE(scaleData<Nearest>(&target, &source, target.rect(), source.rect()));
        EXPECT_EQ(difference(target, expected), "") << to.width;
    }
}

TEST(ScaleData, RefusesWhatItCannotDoAndStaysInsideTheChannels) {
    DataChannel source = seededChannel({130, 70}, ChannelType::UInt8, 1);
    DataChannel target({65, 35}, ChannelType::UInt8), floats({65, 35}, ChannelType::Float);
    EXPECT_FALSE(scaleData<HalfMean>(&target, &source, {0, 0, 4, 2}, {0, 0, 6, 4}));
    EXPECT_FALSE(scaleData<HalfMean>(&target, &source, {0, 0, 3, 2}, {1, 0, 6, 4}));
    EXPECT_FALSE(scaleData<HalfPick>(&target, &source, {0, 0, 100, 35}, {0, 0, 200, 70}));
    EXPECT_FALSE(scaleData<Nearest>(&floats, &source, floats.rect(), source.rect()));
    EXPECT_FALSE(scaleData(Nearest, &source, &source, {0, 0, 64, 64}, {32, 32, 96, 96}));
    EXPECT_TRUE(scaleData(ScalingMethod(6), &target, &source, target.rect(), {200, 0, 210, 9}));
    EXPECT_THROW(scaleData(ScalingMethod(6), &target, &source, target.rect(), source.rect()), std::logic_error);
    EXPECT_EQ(flat<std::uint8_t>(target), Bytes(65 * 35));

    for (ScalingMethod method : {Nearest, Bilinear, Bicubic, Boxed}) {
        ASSERT_TRUE(scaleData(method, &target, &source, {-10, -10, 70000, 70000}, {-20, -20, 69990, 69990}));
        EXPECT_EQ(sampleAt<std::uint8_t>(target, 30, 20), sampleAt<std::uint8_t>(source, 20, 10)) << int(method);
        EXPECT_EQ(sampleAt<std::uint8_t>(target, 5, 20), 0) << int(method);
    }
}

// Called by name, a method checks its own contract only: not whether there is anything to do, nor overlap.
TEST(ScaleData, AMethodCalledByNameChecksItsOwnContract) {
    const DataChannel source = seededChannel({4, 4}, ChannelType::UInt8, 5);
    DataChannel target({2, 2}, ChannelType::UInt8), floats({2, 2}, ChannelType::Float);
    const struct {
        ScalingMethod method;
        Method byName;
        DataChannel* into;
        IRect targetRect, sourceRect;
        bool result;
    } cases[] = {
        {HalfMean, scaleData<HalfMean>, &target, {0, 0, 1, 1}, {0, 0, 0, 0}, false},
        {HalfPick, scaleData<HalfPick>, &target, {0, 0, 2, 2}, {0, 0, 4, 0}, false},
        {HalfMean, scaleData<HalfMean>, &target, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {Nearest, scaleData<Nearest>, &floats, {0, 0, 0, 0}, source.rect(), false},
        {Bicubic, scaleData<Bicubic>, &floats, floats.rect(), {9, 9, 9, 9}, false},
        {Boxed, scaleData<Boxed>, &target, {0, 0, 0, 2}, source.rect(), true},
        {Boxed, scaleData<Boxed>, &target, {0, 0, 2, 0}, source.rect(), true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.byName(test.into, &source, test.targetRect, test.sourceRect), test.result) << &test - cases;
        EXPECT_TRUE(scaleData(test.method, test.into, &source, test.targetRect, test.sourceRect)) << &test - cases;
    }
    // The weight tables hold an entry for each column and row of the target rectangle, so it cannot be negative.
    for (const ScalingMethod method : {Bilinear, Bicubic}) {
        const Method byName = method == Bilinear ? scaleData<Bilinear> : scaleData<Bicubic>;
        for (const IRect& negative : {IRect{2, 0, 0, 2}, IRect{0, 2, 2, 0}}) {
            EXPECT_THROW(byName(&target, &source, negative, source.rect()), std::bad_alloc) << int(method);
            EXPECT_FALSE(byName(&floats, &source, negative, source.rect())) << int(method);
            EXPECT_TRUE(scaleData(method, &target, &source, negative, source.rect())) << int(method);
        }
    }
    EXPECT_EQ(flat<std::uint8_t>(target), Bytes(4));
}

TEST(ScaleData, AMethodWithinOneChannelReadsTheSamplesAsTheyWere) {
    const DataChannel original = seededChannel({200, 140}, ChannelType::UInt8, 7, Texture::Patchy);
    const struct {
        ScalingMethod method;
        Method byName;
        IRect targetRect, sourceRect;
    } cases[] = {
        {HalfMean, scaleData<HalfMean>, {0, 0, 64, 35}, {0, 0, 128, 70}},
        {HalfPick, scaleData<HalfPick>, {10, 5, 75, 40}, {20, 10, 150, 80}},
        {Nearest, scaleData<Nearest>, {40, 30, 190, 130}, {0, 0, 75, 50}},
        {Bilinear, scaleData<Bilinear>, {40, 30, 130, 120}, {0, 0, 90, 90}},
        {Bicubic, scaleData<Bicubic>, {70, 70, 200, 140}, {0, 0, 100, 90}},
        {Boxed, scaleData<Boxed>, {50, 40, 150, 120}, {0, 0, 100, 80}},
    };
    for (const auto& test : cases) {
        DataChannel inPlace = original, expected = original;
        ASSERT_TRUE(test.byName(&inPlace, &inPlace, test.targetRect, test.sourceRect)) << &test - cases;
        ASSERT_TRUE(test.byName(&expected, &original, test.targetRect, test.sourceRect)) << &test - cases;
        EXPECT_EQ(difference(inPlace, expected), "") << &test - cases;
        EXPECT_FALSE(scaleData(test.method, &inPlace, &inPlace, test.targetRect, test.sourceRect)) << &test - cases;
    }
}

TEST(ScaleData, BoxesAreCutByTheSourceAndDoNotOverflow) {
    const DataChannel ramp = channelOf<std::uint8_t>({8, 1}, [](int x, int) { return 10 * x; });
    DataChannel target = channelOf({4, 1}, Bytes(4, 99));
    scaleDataBoxed(&target, &ramp, {-2, 0, 4, 1}, ramp.rect(), 2, 2);
    EXPECT_EQ(flat<std::uint8_t>(target), (Bytes{45, 65, 99, 99}));
    EXPECT_EQ(scaled(Boxed, {300, 300}, std::vector<std::uint16_t>(90000, 65535), {1, 1}).front(), 65535);
}

} // namespace
} // namespace Nirax::DataStorage
