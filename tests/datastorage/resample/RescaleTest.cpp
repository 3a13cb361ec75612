#include "datastorage/resample/Rescale.h"

#include "base/Parallel.h"
#include "datastorage/kernels/Dispatch.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "support/Planes.h"
#include "support/StepLog.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <bit>
#include <numbers>

namespace Nirax::DataStorage {
namespace {

using namespace Test;
using enum Channel;
using Bytes = std::vector<std::uint8_t>;

/// The weight of source sample `from` in target sample `to`, along an axis of these lengths, before normalising.
using Kernel = std::function<double(int from, int to, int sourceLength, int targetLength)>;

double distance(int from, int to, int sourceLength, int targetLength) {
    return std::abs(std::max(0.0, (to + 0.5) * sourceLength / targetLength - 0.5) - from);
}

double cubic(int from, int to, int sourceLength, int targetLength) {
    const double d = distance(from, to, sourceLength, targetLength);
    return d < 1 ? 1.25 * d * d * d - 2.25 * d * d + 1 : d < 2 ? -0.75 * d * d * d + 3.75 * d * d - 6 * d + 3 : 0;
}

double lanczos(int from, int to, int sourceLength, int targetLength) {
    const double p = distance(from, to, sourceLength, targetLength) * std::numbers::pi;
    return p < 1e-9 ? 1 : p < 3 * std::numbers::pi ? 3 * std::sin(p) * std::sin(p / 3) / (p * p) : 0;
}

double overlap(int from, int to, int sourceLength, int targetLength) {
    const double ratio = double(sourceLength) / targetLength;
    return std::max(0.0, std::min(from + 1.0, (to + 1) * ratio) - std::max<double>(from, to * ratio));
}

double wholeBox(int from, int to, int sourceLength, int targetLength) {
    return from >= 0 && from < sourceLength && from / (sourceLength / targetLength) == to;
}

/// Resamples the rows in double precision, and writes them as columns.
DataChannel resampleAndTurn(const DataChannel& source, int length, const Kernel& kernel) {
    const std::vector<double> in = flat<double>(source);
    const int width = source.width(), reach = width / length + 5;
    return channelOf<double>({source.height(), length}, [&](int row, int to) {
        double sum = 0, total = 0;
        for (int from = to * width / length - reach; from < (to + 1) * width / length + reach; ++from) {
            const double weight = kernel(from, to, width, length);
            sum += weight * in[row * width + std::clamp(from, 0, width - 1)];
            total += weight;
        }
        return sum / total;
    });
}

DataChannel reference(const DataChannel& source, ISize size, const Kernel& kernel) {
    return {resampleAndTurn(resampleAndTurn(source, size.width, kernel), size.height, kernel), source.type()};
}

TEST(Rescale, EverySizeCaseMatchesDoublePrecision) {
    using Rescaler = bool (*)(const PixelPlane&, PixelPlane&, ProgressData*, bool);
    for (auto [type, tolerance] :
         {std::pair{ChannelType::UInt8, 1.001 / 255}, {ChannelType::UInt16, 1e-4}, {ChannelType::Float, 1e-4}}) {
        for (const auto& [rescale, filter] :
             {std::pair<Rescaler, Kernel>{rescaleBSpline, cubic}, {rescaleLanczos, lanczos}}) {
            const DataChannel source = seededChannel({300, 140}, type, 7, Texture::Patchy);
            const DataChannel expectations[] = {
                reference(source, {160, 77}, filter),
                reference(source, {401, 333}, filter),
                reference(source, {100, 70}, wholeBox),
                reference(source, {130, 41}, overlap),
                reference(reference(source, {100, 140}, overlap), {90, 200}, filter),
            };
            for (const DataChannel& expected : expectations) {
                PixelPlane target({Gray}, type, expected.size());
                ProgressData progress;
                ASSERT_TRUE(rescale(PixelPlane(source, Gray), target, &progress, false));
                EXPECT_EQ(difference(*target.channelReadOnly(Gray), expected, tolerance), "") << expected.width();
                EXPECT_EQ(progress.progressBarDone(), 100);
            }
        }
    }
}

/// A digest of every sample, to hold the pixels exactly while the loops behind them change.
std::string digest(const PixelPlane& plane, std::uint64_t hash = 14695981039346656037ull) {
    for (const Channel channel : plane.channelSet())
        for (const float sample : flat<float>(plane, channel))
            for (const std::uint8_t byte : std::bit_cast<std::array<std::uint8_t, sizeof(float)>>(sample))
                hash = (hash ^ byte) * 1099511628211ull;
    return std::to_string(hash);
}

// Shrinking and growing, through strips and across tiles, from narrow and patchy sources to every width up to 67,
// in every type and with both filters, byte for byte as before and alike on every instruction set.
TEST(Rescale, KeepsItsSamplesOnEveryInstructionSet) {
    using Rescaler = bool (*)(const PixelPlane&, PixelPlane&, ProgressData*, bool);
    struct Case {
        ChannelType type;
        Rescaler rescale;
        bool clamp;
        const char* digest;
    };
    const Case cases[] = {
        {ChannelType::UInt8, rescaleBSpline, false, "7861620624632780282"},
        {ChannelType::UInt16, rescaleBSpline, false, "5414874008879496477"},
        {ChannelType::Float, rescaleBSpline, false, "8569121737757529457"},
        {ChannelType::Float, rescaleBSpline, true, "10139642847346265287"},
        {ChannelType::UInt8, rescaleLanczos, false, "16820941383218777238"},
        {ChannelType::Float, rescaleLanczos, true, "14338975361402742250"},
    };
    for (const Case& c : cases) {
        for (const std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
            hwy::SetSupportedTargetsForTest(target);
            std::string hash = "0";
            const auto add = [&](ISize from, ISize to, unsigned seed) {
                const PixelPlane source = seededPlane({Gray, Alpha}, c.type, from, seed, Texture::Patchy);
                PixelPlane result(source.pixelFormat(), to);
                ASSERT_TRUE(c.rescale(source, result, nullptr, c.clamp)) << from.width << " " << to.width;
                hash = digest(result, std::stoull(hash));
            };
            add({300, 140}, {160, 77}, 1);
            add({300, 140}, {401, 333}, 2);
            for (const int width : {1, 2, 5, 33, 70})
                for (int to = 1; to <= 67; ++to)
                    add({width, 9}, {to, 13}, unsigned(width + to));
            EXPECT_EQ(hash, c.digest) << hwy::TargetName(target);
        }
    }
    // Back to the choice that the environment asks for.
    hwy::SetSupportedTargetsForTest(plainDispatchRequested() ? HWY_BASELINE_SCALAR : 0);
}

TEST(Rescale, FloatsOvershootUnlessClampedOrUniform) {
    PixelPlane source(channelOf<float>({4, 1}, std::vector<float>{0, 0, 1, 1}), Gray);
    source.addChannel(Alpha, channelOf<float>({4, 1}, std::vector<float>(4, 1.5f)));
    PixelPlane target(source.pixelFormat(), {8, 1});
    rescaleBSpline(source, target);
    EXPECT_FLOAT_EQ(sampleAt<float>(target, Gray, 5, 0), 1.10546875f);
    rescaleLanczos(DataPyramid(source), target, nullptr, true);
    EXPECT_EQ(std::ranges::max(flat<float>(target, Gray)), 1);
    EXPECT_EQ(flat<float>(target, Alpha), std::vector<float>(8, 1.5f));
}

TEST(Rescale, RefusesATargetThatDoesNotFitAndStopsWhenAsked) {
    const PixelPlane source = seededPlane({Gray, Alpha}, ChannelType::UInt8, {300, 300}, 1);
    for (PixelPlane target :
         {PixelPlane({Gray}, ChannelType::UInt8, {200, 200}), PixelPlane({Gray, Alpha}, ChannelType::UInt16, {9, 9}),
          PixelPlane(source.pixelFormat(), {0, 5})}) {
        const PixelPlane before = target;
        EXPECT_FALSE(rescaleBSpline(source, target));
        EXPECT_FALSE(rescaleSumming(source, target));
        EXPECT_TRUE(target.fastIsClone(before));
    }
}

// The filter counts a step for each target row in each of its two passes and looks at the flag before each, so a stop
// set beforehand writes nothing; box reduction and area summing always finish their first tile, the one counting no
// step for it, the other one.
TEST(Rescale, CountsAndStopsAsEachStepSays) {
    const ThreadLimit oneThread(1);
    const PixelPlane source = seededPlane({Gray, Alpha}, ChannelType::UInt8, {300, 300}, 1);
    const struct {
        ISize size;
        int steps;      // in all, on two channels
        int stoppedAt;  // the steps counted when the flag was set beforehand
        bool firstTile; // whether that wrote the first tile
    } cases[] = {
        {{200, 160}, 2 * 160 * 2, 0, false},          // the filter alone
        {{100, 100}, 2 * 4, 0, true},                 // boxes of 3 x 3
        {{130, 130}, 2 * 9, 1, true},                 // area summing
        {{100, 400}, 2 * 10 + 2 * 400 * 2, 1, false}, // summing to 100 x 300, then the filter: the target is untouched
    };
    for (const auto& [size, steps, stoppedAt, firstTile] : cases) {
        StepLog counted;
        PixelPlane whole(source.pixelFormat(), size);
        ASSERT_TRUE(rescaleLanczos(source, whole, &counted));
        EXPECT_EQ(counted.total, steps) << size.width;
        EXPECT_EQ(counted.progressBarDone(), 100) << size.width;

        StepLog stopped;
        stopped.stopFlag = true;
        PixelPlane target(source.pixelFormat(), size);
        EXPECT_FALSE(rescaleLanczos(source, target, &stopped));
        EXPECT_EQ(stopped.total, stoppedAt) << size.width;
        EXPECT_EQ(!target.channelReadOnly(Gray)->isMonotone(), firstTile) << size.width;
        if (firstTile) {
            const IRect first = IRect(0, 0, tileSide, tileSide) & target.rect();
            const auto firstOf = [&](const PixelPlane& plane) {
                DataChannel part(first.size(), ChannelType::UInt8);
                part.copy(*plane.channelReadOnly(Gray), first, {});
                return part;
            };
            EXPECT_EQ(difference(firstOf(whole), firstOf(target)), "") << size.width;
        }
    }
}

// A stop in the first pass of the second channel leaves the first channel whole. Of the second, a strip cut short
// writes nothing, so each strip is whole or as it was. Both on one thread and on all cores, where the strips of both
// channels may run at once. A channel that the stop keeps from being reached is not taken for writing, so it keeps its
// samples also where the target shares them.
TEST(Rescale, AStopInTheSecondChannelKeepsTheFirst) {
    const PixelPlane source = seededPlane({Gray, Alpha}, ChannelType::UInt8, {90, 90}, 3);
    const ISize size{120, 300};
    PixelPlane whole(source.pixelFormat(), size);
    ASSERT_TRUE(rescaleBSpline(source, whole));
    const PixelPlane before = seededPlane({Gray, Alpha}, ChannelType::UInt8, size, 4);
    const auto alphaStrip = [&](const PixelPlane& plane, int top) {
        const IRect strip = IRect(0, top, size.width, top + tileSide) & plane.rect();
        DataChannel part(strip.size(), ChannelType::UInt8);
        part.copy(*plane.channelReadOnly(Alpha), strip, {});
        return part;
    };
    for (int threads : {1, idealThreadCount()}) {
        const ThreadLimit limit(threads);
        StepLog stopping(2 * size.height + 1);
        PixelPlane target = seededPlane({Gray, Alpha}, ChannelType::UInt8, size, 4);
        EXPECT_FALSE(rescaleBSpline(source, target, &stopping));
        EXPECT_EQ(stopping.seen.front().expected, 2 * size.height * 2);
        EXPECT_EQ(difference(*target.channelReadOnly(Gray), *whole.channelReadOnly(Gray)), "") << threads;
        int finished = 0;
        for (int top = 0; top < size.height; top += tileSide) {
            const DataChannel strip = alphaStrip(target, top);
            const bool isWhole = difference(strip, alphaStrip(whole, top)).empty();
            finished += isWhole;
            EXPECT_TRUE(isWhole || difference(strip, alphaStrip(before, top)).empty()) << threads << " " << top;
        }
        EXPECT_LT(finished, target.tilesDown()) << threads;
        if (threads == 1) {
            EXPECT_EQ(stopping.total, 2 * size.height + 1);
            EXPECT_EQ(finished, 0);
        }
    }

    const ThreadLimit oneThread(1);
    StepLog early(1);
    PixelPlane shared = before;
    EXPECT_FALSE(rescaleBSpline(source, shared, &early));
    EXPECT_EQ(early.total, 1);
    EXPECT_TRUE(shared.channelReadOnly(Alpha)->fastIsClone(*before.channelReadOnly(Alpha)));
}

// Summing ahead of the filter gets a quarter of the bar only where a side shrinks below half.
TEST(Rescale, SummingAheadOfTheFilterHasItsShare) {
    const PixelPlane source = seededPlane({Gray}, ChannelType::UInt8, {1000, 100}, 5);
    for (const auto& [size, share] : {std::pair{ISize{400, 300}, 25}, {ISize{500, 300}, 0}}) {
        StepLog counted;
        PixelPlane target(source.pixelFormat(), size);
        ASSERT_TRUE(rescaleBSpline(source, target, &counted));
        const int filterSteps = 2 * size.height;
        int summed = 0;
        for (const StepLog::Step& step : counted.seen)
            if (step.expected != filterSteps)
                summed = std::max(summed, step.bar);
        EXPECT_EQ(summed, share) << size.width;
    }
}

TEST(Rescale, SumsIntoAPyramidAndOverLargeBoxes) {
    const DataPyramid source(channelOf<std::uint8_t>({4, 3}, [](int x, int y) { return 1 + x + 4 * y; }), Gray);
    DataPyramid target(source.pixelFormat(), {2, 2});
    ASSERT_TRUE(rescaleSumming(source, target));
    EXPECT_EQ(flat<std::uint8_t>(PixelPlane(target), Gray), (Bytes{3, 5, 8, 10}));

    const auto bright = channelOf<std::uint16_t>({400, 400}, [](int x, int) { return 65535 - x % 2; });
    DataChannel one({1, 1}, ChannelType::UInt16);
    ASSERT_TRUE(reduceBoxed(bright, one, 2000, 2000));
    EXPECT_EQ(sampleAt<std::uint16_t>(one, 0, 0), 65535);
}

TEST(Rescale, BuffersKeepTheirBytesApart) {
    const Bytes pixels{0, 1, 7, 200, 90, 2, 7, 100, 180, 2, 7, 50};
    Bytes out(8);
    ASSERT_TRUE(rescaleSumming({pixels.data(), {3, 1}}, {out.data(), {2, 1}}, 4));
    EXPECT_EQ(out, (Bytes{30, 1, 7, 167, 150, 2, 7, 67}));
    ASSERT_TRUE(reduceBoxed({pixels.data(), {3, 1}}, {out.data(), {2, 1}}, 4, 2, 1));
    EXPECT_EQ(out, (Bytes{45, 2, 7, 150, 180, 2, 7, 50}));
    out.resize(pixels.size());
    ASSERT_TRUE(rescaleBSpline({pixels.data(), {4, 3}}, {out.data(), {4, 3}}, 1));
    EXPECT_EQ(out, pixels);
}

} // namespace
} // namespace Nirax::DataStorage
