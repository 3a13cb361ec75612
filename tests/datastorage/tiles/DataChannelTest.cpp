#include "datastorage/tiles/TileDataAllocator.h"
#include "datastorage/transfer/ChannelTransfer.h"
#include "support/CriticalLog.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

namespace Nirax::DataStorage {
namespace {

using namespace Test;
using Strategy = DataChannel::TileReadWrite::MonotoneStrategy;

constexpr std::uint8_t seven = 7;

DataChannel sevens(ISize size) {
    DataChannel channel(size, ChannelType::UInt8);
    channel.fillRect(channel.rect(), &seven);
    return channel;
}

TEST(DataChannel, RefusesTypesThatTilesCannotHold) {
    // A tile holds elements of at most 127 bytes: -8 would be 128, -9 256, -32 a negative size.
    for (ChannelType type :
         {ChannelType::None, rawChannelType(128), ChannelType(-8), ChannelType(-9), ChannelType(-32)})
        EXPECT_THROW(DataChannel({1, 1}, type), std::runtime_error);
    EXPECT_THROW(sevens({1, 1}).pointer_by_number(1), std::out_of_range);
}

// The codes below the standard types are elements of 16, 32 and 64 bytes, kept and copied as they are.
TEST(DataChannel, CodesBelowTheSampleTypesHoldWideElements) {
    for (const auto& [type, size] : {std::pair{ChannelType(-5), 16}, {ChannelType(-6), 32}, {ChannelType(-7), 64}}) {
        DataChannel channel({100, 70}, type);
        ASSERT_EQ(channel.elementSize(), size);
        const auto bytes = std::size_t(size);
        std::vector<std::uint8_t> value(bytes), back(bytes);
        for (int i = 0; i < size; ++i)
            value[std::size_t(i)] = std::uint8_t(3 * i + 1);
        channel.fillRect({10, 5, 80, 60}, value.data());
        DataChannel copy({100, 70}, type);
        copy.copy(channel, channel.rect(), {});
        EXPECT_TRUE(copy.isMonotone(IRect{10, 5, 80, 60}, back.data())) << size;
        EXPECT_EQ(back, value) << size;
        EXPECT_FALSE(copy.isMonotone(IRect{0, 0, 11, 6})) << size;
    }
}

TEST(DataChannel, HugeUniformChannelsAndCopiesCostNoTiles) {
    const PixelPlane plane = seededPlane({Channel::Gray}, ChannelType::UInt16, {1000, 1000}, 1);
    const int chunksBefore = TileDataAllocator::chunkCount();
    const DataChannel huge = sevens({20000, 20000});
    const DataChannel converted(huge, ChannelType::Float);
    std::vector<PixelPlane> copies(100, plane);
    for (PixelPlane& each : copies)
        each.channelReadWrite(Channel::Gray);
    EXPECT_LE(TileDataAllocator::chunkCount(), chunksBefore + 2);

    float value = 0;
    EXPECT_TRUE(converted.isMonotone(&value));
    EXPECT_EQ(value, convertSample<float>(seven));
}

TEST(DataChannel, AWrittenSampleChangesOneTileOfOneCopy) {
    const DataChannel original = seededChannel({200, 100}, ChannelType::UInt8, 1);
    const auto before = flat<std::uint8_t>(original);
    DataChannel copy = original;
    EXPECT_TRUE(copy.fastIsClone(original));

    ++DataChannel::TileReadWrite(copy, copy.tileIndex({3, 1})).samples<std::uint8_t>()[0];
    IRegion differences;
    copy.fastAddDifferences(original, differences);
    EXPECT_EQ(differences.rects(), std::vector{IRect(192, 64, 200, 100)});
    EXPECT_FALSE(copy.fastIsClone(original));
    EXPECT_EQ(flat<std::uint8_t>(original), before);
    auto expected = before;
    ++expected[64 * 200 + 192];
    EXPECT_EQ(flat<std::uint8_t>(copy), expected);
}

TEST(DataChannel, TilesWrittenWithOneValueFoldBackIntoTheSharedTile) {
    const DataChannel expected = sevens({100, 64});
    for (Strategy strategy : {Strategy::Probe, Strategy::FullCheck}) {
        DataChannel channel({100, 64}, ChannelType::UInt8);
        DataChannel::TileReadWrite(channel, 0, strategy).fill({0, 0, 64, 64}, &seven);
        DataChannel::TileReadWrite(channel, 1, strategy).fill({0, 0, 36, 64}, &seven); // all that lies inside
        const DataChannel sharedBeforeExamined = channel;
        EXPECT_TRUE(channel.fastIsClone(expected));
        EXPECT_TRUE(sharedBeforeExamined.fastIsClone(expected));

        DataChannel::TileReadWrite(channel, 0, strategy).fill({30, 30, 31, 31}, nullptr); // unseen by the probe
        EXPECT_FALSE(channel.isTileMonotone(0));
    }
}

TEST(DataChannel, OnlyTheLastWriterGivesUpAUniformTile) {
    DataChannel channel = sevens({10, 10});
    {
        const DataChannel::TileReadWrite writer(channel, 0);
        { const DataChannel::TileReadWrite second = writer; }
        writer.samples<std::uint8_t>()[0] = 1;
    }
    EXPECT_EQ(sampleAt<std::uint8_t>(channel, 0, 0), 1);
}

TEST(DataChannel, AReaderIsNotDisturbedByTheTilesOtherHolder) {
    DataChannel first = seededChannel({64, 64}, ChannelType::UInt8, 1);
    DataChannel second = first;
    const DataChannel::TileReadOnly reader(first, 0);
    const std::uint8_t sample = reader.samples<std::uint8_t>()[0];
    first.tileFill(0, nullptr);
    ++DataChannel::TileReadWrite(second, 0).samples<std::uint8_t>()[0];
    EXPECT_EQ(reader.samples<std::uint8_t>()[0], sample);
}

TEST(DataChannel, IsMonotoneLooksOnlyAtTheAreaAsked) {
    DataChannel channel = sevens({128, 64});
    channel.fillRect({100, 0, 128, 64}, nullptr);
    std::uint8_t value = 0;
    EXPECT_TRUE(channel.isMonotone(IRect(-5, 0, 100, 99), &value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(channel.isMonotone(IRect(0, 0, 101, 64)));
    EXPECT_FALSE(channel.isMonotone(IRect(200, 0, 300, 64)));
    EXPECT_TRUE(channel.isMonotone(IRegion({0, 0, 5, 5}) | IRegion({70, 9, 80, 20})));
    EXPECT_FALSE(channel.isMonotone(IRegion({0, 0, 5, 5}) | IRegion({110, 9, 120, 20})));
}

// A tile examined and found varied counts as varied when all of it is asked about; a part of it is read.
TEST(DataChannel, ATileKnownToVaryIsNotReadAgainWhole) {
    DataChannel channel = sevens({128, 64});
    {
        const DataChannel::TileReadWrite writer(&channel, 0, DataChannel::TileReadWrite::MonotoneStrategy::FullCheck);
        writer.samples<std::uint8_t>()[5] = 8;
    }
    ASSERT_FALSE(channel.isTileMonotone(0));
    // The samples become one value again behind the tile's back.
    auto* tile = const_cast<TileDescriptor*>(channel.pointer_by_number(0));
    const WritePin pin(tile);
    tile->data()[5] = std::byte{7};
    EXPECT_FALSE(channel.isMonotone(IRect(0, 0, 64, 64)));
    EXPECT_FALSE(channel.isMonotone(IRect(-10, -10, 70, 70)));
    EXPECT_TRUE(channel.isMonotone(IRect(0, 0, 64, 63)));
}

TEST(DataChannel, AlignedCopiesShareTiles) {
    const DataChannel source = seededChannel({200, 200}, ChannelType::Float, 1);
    DataChannel target({300, 300}, ChannelType::Float);
    target.copy(source, {64, 0, 192, 128}, {128, 64});
    EXPECT_EQ(target.pointer_by_number(target.tileIndex({3, 2})), source.pointer_by_number(source.tileIndex({2, 1})));
}

// Sharing a tile needs only the element size: a raw channel takes a 16-bit channel's whole tiles as they are, while
// the pieces that would need a conversion are refused one by one.
TEST(DataChannel, WholeTilesAreSharedBetweenTypesOfOneElementSize) {
    const DataChannel source = seededChannel({128, 128}, ChannelType::UInt16, 2);
    DataChannel raw({180, 128}, rawChannelType(2));
    const CriticalLog log;
    raw.copy(source, source.rect(), {0, 0});
    EXPECT_EQ(log.take().join("").toStdString(), "");
    for (const int index : {0, 1, 3, 4})
        EXPECT_EQ(raw.pointer_by_number(index), source.pointer_by_number(index - index / 3)) << index;
    std::uint16_t first = 0;
    getData(raw, IRect(0, 0, 1, 1), &first, 2);
    EXPECT_EQ(first, sampleAt<std::uint16_t>(source, 0, 0));

    raw.copy(source, IRect(0, 0, 128, 64), {64, 0});
    EXPECT_EQ(log.take().count(), 1) << "the piece of the last column";
    EXPECT_EQ(raw.pointer_by_number(1), source.pointer_by_number(0));
    EXPECT_NE(raw.pointer_by_number(2), source.pointer_by_number(1));
}

// A converting copy takes whole tiles: of its own type it shares them all, and of another it converts every sample of
// an edge tile, so that a later resize shows the same samples in both.
TEST(DataChannel, AConvertingCopyTakesWholeTiles) {
    DataChannel source = channelOf<std::uint16_t>({128, 70}, [](int x, int y) { return 1000 + 7 * x + y; });
    source.resize({100, 70}, true);
    const DataChannel same(source, ChannelType::UInt16);
    EXPECT_TRUE(same.fastIsClone(source));
    DataChannel wide(source, ChannelType::Float);
    source.resize({128, 70}, true);
    wide.resize({128, 70}, true);
    for (const int x : {10, 110}) { // inside the channel that was copied, and beyond its edge
        const auto word = sampleAt<std::uint16_t>(source, x, 5);
        float converted = 0;
        convertMemory(&converted, &word, ChannelType::Float, ChannelType::UInt16, 1);
        EXPECT_EQ(sampleAt<float>(wide, x, 5), converted) << x;
    }
}

TEST(DataChannel, EdgeTilesAreCopiedAndNeverShared) {
    DataChannel source = channelOf<std::uint8_t>({128, 100}, [](int x, int y) { return 1 + (x + y) % 200; });
    source.resize({100, 100}, true);
    DataChannel target({100, 100}, ChannelType::UInt8);
    target.copy(source, source.rect(), {0, 0});
    EXPECT_EQ(target.pointer_by_number(0), source.pointer_by_number(0));
    for (const int index : {1, 2, 3})
        EXPECT_NE(target.pointer_by_number(index), source.pointer_by_number(index)) << index;

    target.resize({128, 100}, true);
    EXPECT_EQ(sampleAt<std::uint8_t>(target, 110, 5), 0);
    EXPECT_EQ(sampleAt<std::uint8_t>(target, 99, 5), 105);
}

TEST(DataChannel, CopiesOntoItselfReadTheOldSamples) {
    DataChannel channel = seededChannel({150, 150}, ChannelType::UInt8, 1);
    DataChannel expected = channel;
    expected.copy(channel, channel.rect(), {3, 5});
    channel.copy(channel, channel.rect(), {3, 5});
    channel.swap(channel);
    EXPECT_EQ(difference(channel, expected), "");
}

} // namespace
} // namespace Nirax::DataStorage
