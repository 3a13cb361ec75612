#include "datastorage/planes/DataProcessing.h"
#include "datastorage/planes/PointProcessing.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <deque>
#include <span>

namespace Nirax::DataStorage {
namespace {

using namespace Test;
using Word = std::uint16_t;

// The first input plus the others, each with its own weight; it equals the first where the others are zero.
class WeightedSum : public BaseDataProcessing {
public:
    ChannelType ArgumentType(int) const override { return ChannelType::UInt16; }

    int MonotoneHint(Inputs values) const override {
        const auto isZero = [](const void* value) { return value && loadUnaligned<Word>(value) == 0; };
        return std::ranges::all_of(values.subspan(1), isZero) ? 1 : BaseDataProcessing::MonotoneHint(values);
    }

    void Do(void* out, Inputs in, const ISize& size, int) const override {
        samplesComputed += size.area();
        for (int y = 0; y < size.height; ++y) {
            for (int i = y * tileSide; i < y * tileSide + size.width; ++i) {
                Word sum = 0;
                for (int weight = 1; const void* input : in)
                    sum += weight++ * static_cast<const Word*>(input)[i];
                static_cast<Word*>(out)[i] = sum;
            }
        }
    }

    mutable std::int64_t samplesComputed = 0;
};

std::vector<Word> plainSum(const DataProcessingResult& result, std::span<const DataProcessingArgument> arguments) {
    std::vector<Word> expected = flat<Word>(*result.channel);
    std::vector<std::vector<Word>> inputs;
    for (const DataProcessingArgument& argument : arguments)
        inputs.push_back(flat<Word>(*argument.channel));
    for (const IRect& rect : result.region& result.channel->rect()) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                Word sum = 0;
                bool covered = true;
                for (std::size_t i = 0; covered && i < inputs.size(); ++i) {
                    const IPoint at = IPoint{x, y} - arguments[i].offset;
                    covered = arguments[i].channel->rect().contains(at);
                    sum += covered ? (i + 1) * inputs[i][at.y * arguments[i].channel->width() + at.x] : 0;
                }
                if (covered || result.fillOutside)
                    expected[y * result.channel->width() + x] = covered ? sum : result.fillValue * 257;
            }
        }
    }
    return expected;
}

TEST(DataProcessing, AgreesWithAFlatLoopForOneToFiveInputsAtAnyOffsets) {
    std::mt19937 random(5);
    const auto between = [&](int low, int high) { return low + int(random() % (high - low)); };
    const auto someChannel = [&] {
        return seededChannel({between(150, 260), between(130, 200)}, ChannelType::UInt16, random(), Texture::Patchy);
    };
    for (int round = 0; round < 100; ++round) {
        DataChannel target = someChannel();
        std::deque<DataChannel> inputs;
        std::vector<DataProcessingArgument> arguments;
        for (int i = 0; i <= round % 5; ++i) {
            const IPoint offset = round % 3 == 0 ? IPoint{between(-1, 2), between(-1, 1)} * tileSide
                                                 : IPoint{between(-40, 40), between(-40, 40)};
            arguments.emplace_back(between(0, 4) == 0 ? &target : &inputs.emplace_back(someChannel()), offset);
        }
        IRegion region({-10, -10, 300, 300});
        region.Exclude({{between(0, 200), between(0, 200)}, {between(0, 50), between(0, 50)}});
        const DataProcessingResult result(&target, region, round % 2, 200);

        const std::vector<Word> expected = plainSum(result, arguments);
        DataProcessing(WeightedSum(), result, arguments, nullptr);
        ASSERT_TRUE(flat<Word>(target) == expected) << "round " << round;
    }
}

TEST(DataProcessing, UniformTilesCostOneSampleAndCopiesShareTiles) {
    const DataChannel noise = seededChannel({128, 128}, ChannelType::UInt16, 1);
    const DataChannel zero(noise.size(), ChannelType::UInt16);
    const DataChannel three = channelOf<Word>(noise.size(), [](int, int) { return 3; });
    DataChannel target = zero;
    const WeightedSum kernel;
    DataProcessing(kernel, {&target, target.rect()}, &three, &three, nullptr);
    EXPECT_TRUE(target.fastIsClone(channelOf<Word>(noise.size(), [](int, int) { return 9; })));
    DataProcessing(kernel, {&target, target.rect()}, &noise, &zero, nullptr);
    EXPECT_TRUE(target.fastIsClone(noise));
    EXPECT_EQ(kernel.samplesComputed, 4);
}

// A hint that names the result itself, in its own place, leaves its samples but gives it tiles of its own.
// Only a whole 64 x 64 tile is shared; at the right and bottom edges the piece is copied into the result's own tile.
TEST(DataProcessing, OnlyWholeTilesAreShared) {
    const DataChannel noise = seededChannel({100, 100}, ChannelType::UInt16, 3);
    const DataChannel zero(noise.size(), ChannelType::UInt16);
    DataChannel copied = zero;
    DataProcessing(WeightedSum(), {&copied, copied.rect()}, &noise, &zero, nullptr);
    EXPECT_EQ(difference(copied, noise), "");
    for (int tile = 0; tile < 4; ++tile)
        EXPECT_EQ(copied.pointer_by_number(tile) == noise.pointer_by_number(tile), tile == 0) << tile;
}

TEST(DataProcessing, TheResultNamedByTheHintTakesItsOwnTiles) {
    const DataChannel noise = seededChannel({128, 100}, ChannelType::UInt16, 2);
    const DataChannel zero(noise.size(), ChannelType::UInt16);
    DataChannel target = noise;
    DataProcessing(WeightedSum(), {&target, target.rect()}, &target, &zero, nullptr);
    EXPECT_EQ(difference(target, noise), "");
    EXPECT_FALSE(target.fastIsClone(noise));
    EXPECT_NE(target.pointer_by_number(0), noise.pointer_by_number(0));
}

TEST(DataProcessing, AMaskWhollyOutsideStillFillsTheRegion) {
    DataChannel target = seededChannel({100, 100}, ChannelType::UInt16, 1);
    const DataChannel mask = target;
    DataProcessing(WeightedSum(), {&target, target.rect(), true, 0}, &target, {&mask, {500, 0}}, nullptr);
    EXPECT_EQ(difference(target, DataChannel(target.size(), target.type())), "");
}

TEST(DataProcessing, StopsAfterTheTileInHandWithoutFillingOutside) {
    struct StopsAtOnce : BaseProgressData {
        void addStep(int count) override {
            BaseProgressData::addStep(count);
            stopFlag = true;
        }
    } progress;
    const DataChannel input = seededChannel({192, 64}, ChannelType::UInt16, 1);
    DataChannel target({256, 64}, ChannelType::UInt16);
    DataProcessing(WeightedSum(), {&target, target.rect(), true, 255}, &input, &input, &progress);
    EXPECT_EQ(std::pair(progress.doneSteps(), progress.expectedSteps()), std::pair(1, 3));
    EXPECT_FALSE(target.isTileMonotone(0));
    EXPECT_TRUE(target.isMonotone(IRect(64, 0, 256, 64)));
}

TEST(DataProcessingDeathTest, AWrongSampleTypeIsFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DataChannel target({1, 1}, ChannelType::UInt16), input({1, 1}, ChannelType::Float);
    EXPECT_DEATH(DataProcessing(WeightedSum(), {&target, target.rect()}, &input, nullptr),
                 "Different type of argument1");
}

TEST(PointProcessing, HonoursTheVerdictOfEachTile) {
    struct MarkPoints {
        RWDataChannelPositionHolder out;
        TileVerdict checkTile(IPoint tile) const { return TileVerdict(tile.x); }
        bool checkPoint(int index) const { return index % 2 == 1; }
        void prepare(IPoint tile) { out.prepare(tile); }
        void processPoint(int index) { ++out.element<Word>(index); }
    };
    DataChannel channel({192, 100}, ChannelType::UInt16);
    const IRect rect(10, 20, 150, 90);
    ProgressData progress;
    {
        MarkPoints op{RWDataChannelPositionHolder(&channel)};
        EXPECT_TRUE(SimplePointProcessingT(op).processRect(rect, &progress));
    }
    const auto marked = [&](int x, int y) { return rect.contains(IPoint{x, y}) && x >= 64 && (x < 128 || x % 2 == 1); };
    EXPECT_EQ(difference(channel, channelOf<Word>(channel.size(), marked)), "");
    EXPECT_EQ(progress.progressBarDone(), 100);
}

struct WeighNeighbors {
    RODataChannelPosHolderWithNeighbors in;
    RWDataChannelPositionHolder out;

    void prepare(IPoint tile) {
        out.prepare(tile);
        in.prepare(tile);
    }
    template <bool>
    void processPoint(int i, BorderFlags border) {
        out.element<Word>(i) = in.elementNW_T<Word>(i, border) + 2 * in.elementN_T<Word>(i, border)
                               + 3 * in.elementNE_T<Word>(i, border) + 4 * in.elementW_T<Word>(i, border)
                               + 5 * in.element<Word>(i) + 6 * in.elementE_T<Word>(i, border)
                               + 7 * in.elementSW_T<Word>(i, border) + 8 * in.elementS_T<Word>(i, border)
                               + 9 * in.elementSE_T<Word>(i, border);
    }
};

TEST(PointProcessing, NeighborsReachAcrossTilesAndRepeatTheChannelsEdge) {
    const DataChannel source = seededChannel({129, 150}, ChannelType::UInt16, 1);
    const std::vector<Word> samples = flat<Word>(source);
    for (const IRect& rect : {source.rect(), IRect(30, 63, 100, 129)}) {
        DataChannel target(source.size(), source.type());
        {
            WeighNeighbors op{RODataChannelPosHolderWithNeighbors(&source), RWDataChannelPositionHolder(&target)};
            PointProcessingWithNeighborsT(op).processRect(rect, nullptr);
        }
        const auto weighed = [&](int x, int y) {
            int sum = 0;
            for (int k = 0; k < 9 && rect.contains(IPoint{x, y}); ++k)
                sum += (k + 1) * samples[std::clamp(y + k / 3 - 1, 0, 149) * 129 + std::clamp(x + k % 3 - 1, 0, 128)];
            return sum;
        };
        EXPECT_EQ(difference(target, channelOf<Word>(source.size(), weighed)), "");
    }
}

} // namespace
} // namespace Nirax::DataStorage
