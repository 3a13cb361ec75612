#include "datastorage/transfer/Staging.h"
#include "support/CriticalLog.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace Nirax::DataStorage {
namespace {

using namespace Test;
using enum Channel;

constexpr ChannelSet rgb{Red, Green, Blue};
constexpr ChannelSet rgba{Red, Green, Blue, Alpha};
constexpr std::byte guard{0xa5};

class PlaneTransfer : public testing::Test {
protected:
    int between(int low, int high) { return low + int(m_random() % (high - low)); }
    ChannelType someType() { return ChannelType(between(-4, 0)); }
    IPoint somePoint() {
        return between(0, 3) == 0 ? IPoint{between(-1, 2), between(-1, 2)} * tileSide
                                  : IPoint{between(-50, 90), between(-50, 90)};
    }
    IRect someRect() { return {somePoint(), {between(0, 200), between(0, 170)}}; }
    PixelPlane somePlane(ChannelType type) {
        return seededPlane(between(0, 2) ? rgb : rgba, type, {between(60, 170), between(60, 140)}, m_random(),
                           Texture::Patchy);
    }
    PixelFormat someFormat(ChannelType type) {
        PixelFormat mixed({Green, Gray}, someType());
        mixed.addChannel(Alpha, someType());
        const PixelFormat formats[] = {{{Blue, Green, Red, Alpha}, type},
                                       {rgb, type},
                                       {{Red, None, Blue, Alpha}, type},
                                       {rgba, someType()},
                                       mixed};
        return formats[between(0, std::size(formats))];
    }

private:
    std::mt19937 m_random{1};
};

// The samples of a channel as stored, read straight from its tiles.
struct FlatChannel {
    explicit FlatChannel(const DataChannel& channel)
        : type(channel.type()), rect(channel.rect()), bytes(rect.area() * elementSize(type)) {
        DataChannel::TileReadOnly tile(&channel);
        forEachPoint(rect, [&](IPoint p) {
            tile.switchTo(channel.tileIndex({tileOf(p.x), tileOf(p.y)}));
            std::memcpy(at(p), tile.data(sampleIndex(p.x, p.y)), elementSize(type));
        });
    }

    template <class Visit>
    void forEachPoint(const IRect& area, Visit visit) const {
        const IRect inside = area & rect;
        for (int y = inside.top; y < inside.bottom; ++y)
            for (int x = inside.left; x < inside.right; ++x)
                visit(IPoint{x, y});
    }
    std::byte* at(IPoint p) { return &bytes[(p.y * rect.right + p.x) * elementSize(type)]; }
    bool operator==(const FlatChannel&) const = default;

    ChannelType type;
    IRect rect;
    std::vector<std::byte> bytes;
};

using FlatPlane = std::map<Channel, FlatChannel>;

FlatPlane flatten(const PixelPlane& plane) {
    FlatPlane channels;
    for (Channel channel : plane.channelSet())
        channels.emplace(channel, *plane.channelReadOnly(channel));
    return channels;
}

// Unaligned, with guard bytes before, between and after its rows.
struct Buffer {
    Buffer(const IRect& rect, const PixelFormat& format)
        : rect(rect), format(format), stride(rect.width() * format.pixelSize() + 3),
          bytes(stride * (rect.height() + 1) + 1, guard) {}

    std::byte* data() { return &bytes[1]; }
    std::byte* at(IPoint p, int entry) {
        return data() + (p.y - rect.top) * stride + (p.x - rect.left) * format.pixelSize() + format.offset(entry);
    }

    IRect rect;
    PixelFormat format;
    int stride;
    std::vector<std::byte> bytes;
};

TEST_F(PlaneTransfer, GetDataAgreesWithAFlatModelAndTouchesNothingElse) {
    constexpr std::uint8_t opaque = 255;
    for (int round = 0; round < 80; ++round) {
        const PixelPlane plane = somePlane(someType());
        Buffer buffer(someRect(), someFormat(plane.channelType())), expected = buffer;
        getData(plane, buffer.rect, buffer.data(), buffer.stride, buffer.format);

        FlatPlane model = flatten(plane);
        for (int entry = 0; const auto& [channel, type] : buffer.format.entries()) {
            model.at(Red).forEachPoint(buffer.rect, [&](IPoint p) {
                if (model.contains(channel))
                    convertMemory(expected.at(p, entry), model.at(channel).at(p), type, plane.channelType(), 1);
                else if (channel == Alpha)
                    convertMemory(expected.at(p, entry), &opaque, type, ChannelType::UInt8, 1);
            });
            ++entry;
        }
        ASSERT_TRUE(buffer.bytes == expected.bytes) << "round " << round;
    }
}

TEST_F(PlaneTransfer, SetDataAndFillAgreeWithAFlatModel) {
    for (int round = 0; round < 80; ++round) {
        const PixelPlane original = somePlane(someType());
        const FlatPlane before = flatten(original);
        Buffer buffer(round % 8 < 2 ? original.rect() : someRect(), someFormat(original.channelType()));
        std::ranges::generate(buffer.bytes, [&] { return std::byte(between(0, 0x40)); }); // no NaN
        const bool filling = round % 2;
        if (buffer.rect.isEmpty())
            continue;

        PixelPlane plane = original;
        if (filling)
            fill(plane, buffer.rect, buffer.data(), buffer.format);
        else
            setData(plane, buffer.rect, buffer.data(), buffer.stride, buffer.format);

        FlatPlane model = before;
        for (auto& [channel, samples] : model)
            if (const int entry = buffer.format.entryIndex(channel); entry >= 0)
                samples.forEachPoint(buffer.rect, [&](IPoint p) {
                    convertMemory(samples.at(p), buffer.at(filling ? buffer.rect.topLeft() : p, entry), samples.type,
                                  buffer.format.type(entry), 1);
                });
        ASSERT_TRUE(flatten(plane) == model) << "round " << round;
        ASSERT_TRUE(flatten(original) == before) << "round " << round;
    }
}

// Transfers this large stream what they write past the cache. Bands of one value make some tiles uniform.
TEST_F(PlaneTransfer, ALargeTransferAgreesWithAFlatModel) {
    for (const ChannelType type : {ChannelType::UInt8, ChannelType::UInt16}) {
        const PixelPlane original = seededPlane(rgba, type, {1700, 1400}, 3, Texture::Patchy);
        const FlatPlane before = flatten(original);
        Buffer buffer({{-20, 30}, ISize{1690, 1380}}, PixelFormat({Blue, Green, Red, Alpha}, type));
        std::ranges::generate(buffer.bytes, [&] { return std::byte(between(0, 0x40)); });
        std::fill_n(buffer.bytes.begin(), 300 * buffer.stride, std::byte{0x21});

        PixelPlane plane = original;
        setData(plane, buffer.rect, buffer.data(), buffer.stride, buffer.format);
        FlatPlane model = before;
        for (auto& [channel, samples] : model)
            samples.forEachPoint(buffer.rect, [&](IPoint p) {
                std::memcpy(samples.at(p), buffer.at(p, buffer.format.entryIndex(channel)), elementSize(type));
            });
        ASSERT_TRUE(flatten(plane) == model) << int(type);
        ASSERT_TRUE(flatten(original) == before) << int(type);

        Buffer back(buffer.rect, buffer.format), expected = back;
        getData(plane, back.rect, back.data(), back.stride, back.format);
        model.at(Red).forEachPoint(buffer.rect, [&](IPoint p) {
            std::memcpy(expected.at(p, 0), buffer.at(p, 0), std::size_t(buffer.format.pixelSize()));
        });
        ASSERT_TRUE(back.bytes == expected.bytes) << int(type);
    }
}

TEST_F(PlaneTransfer, EveryFormOfCopyAgreesWithAFlatModel) {
    for (int round = 0; round < 120; ++round) {
        const PixelPlane source = somePlane(someType());
        PixelPlane target = somePlane(between(0, 2) ? source.channelType() : someType());
        FlatPlane from = flatten(source), model = flatten(target);
        const int form = round % 8;
        const IPoint offset = somePoint();
        const IRect rect = someRect();
        const IRegion region = form % 4 == 0 ? IRegion(rect) : IRegion(rect) | someRect();
        const ChannelSet channels = form < 3 ? ChannelSet{Red, Blue, Alpha, Gray} : ChannelSet{Red};

        const DataChannel& sourceRed = *source.channelReadOnly(Red);
        DataChannel& targetRed = *target.channelReadWrite(Red);
        switch (form) {
        case 0: copy(target, source, channels, rect, rect.topLeft() + offset); break;
        case 1: copy(target, source, channels, region, offset); break;
        case 2: copy(target, region.translated(offset), source, channels, offset); break;
        case 3: copy(target, region.translated(offset), sourceRed, Red, offset); break;
        case 4: copy(target, sourceRed, Red, rect, rect.topLeft() + offset); break;
        case 5: copy(targetRed, source, Red, region, offset); break;
        case 6: copy(targetRed, sourceRed, region, offset); break;
        case 7: copy(targetRed, region.translated(offset), sourceRed, offset); break;
        }

        for (Channel channel : channels& source.channelSet() & target.channelSet()) {
            FlatChannel &in = from.at(channel), &out = model.at(channel);
            for (const IRect& part : region)
                in.forEachPoint(part & out.rect.translated(-offset),
                                [&](IPoint p) { convertMemory(out.at(p + offset), in.at(p), out.type, in.type, 1); });
        }
        ASSERT_TRUE(flatten(target) == model) << "round " << round;
    }
}

TEST_F(PlaneTransfer, AWholeImageCopySharesChannelsAndPalette) {
    const std::uint32_t colors[] = {1, 2};
    const PixelPlane source(seededChannel({70, 70}, ChannelType::UInt8, 1), makeSmart<DataPalette>(colors), {});
    PixelPlane target(makeSmart<DataPalette>(), source.size());
    copy(target, source, source.channelSet(), source.rect(), {});
    EXPECT_EQ(target.channelReadOnly(Indexed), source.channelReadOnly(Indexed));
    EXPECT_EQ(target.palette(), source.palette());
}

TEST_F(PlaneTransfer, WhatIsNotWrittenSurvivesInASharedTarget) {
    const PixelPlane original = seededPlane(rgb, ChannelType::UInt8, {100, 100}, 1);
    PixelPlane target = original;
    copy(target, PixelPlane(rgb, rawChannelType(2), target.size()), rgb, target.rect(), {}); // refused
    EXPECT_EQ(difference(target, original), "");
    copy(target, PixelPlane(rgb, ChannelType::UInt8, {10, 10}), rgb, target.rect(), {});
    copy(target, original, rgb, IRect(0, 0, 10, 10), {});
    EXPECT_EQ(difference(target, original), "");
}

// A pair of sample types that cannot be converted is reported for each piece that it would be converted in, and
// nothing is taken for it: a shared channel is neither copied nor replaced, not even for a whole small plane.
TEST_F(PlaneTransfer, ARefusedPairIsReportedForEachPieceAndTakesNothing) {
    const ChannelType raw = rawChannelType(3);
    const auto rawPlane = [&](ISize size) {
        PixelPlane plane(ChannelSet{Red}, raw, size);
        const std::vector<std::uint8_t> bytes(std::size_t(size.area()) * 3, 7);
        setData(plane, plane.rect(), bytes.data(), size.width * 3, PixelFormat({Red}, raw));
        return plane;
    };
    const PixelFormat bytes({Red}, ChannelType::UInt8);
    const QString message = "can't convert memory for src type: %1, dst type: %2\n";
    const QString reading = message.arg(3).arg(-1), writing = message.arg(-1).arg(3);
    std::vector<std::uint8_t> buffer(128 * 128, 1);
    const std::uint8_t value = 9;
    const IRegion oneOutside = IRegion(IRect(0, 0, 10, 10)) | IRect(200, 0, 210, 10) | IRect(100, 100, 110, 110);
    const struct {
        const char* form;
        ISize size;
        std::function<void(PixelPlane&)> transfer;
        QStringList reported;
    } cases[] = {
        {"getData",
         {128, 128},
         [&](PixelPlane& p) { getData(p, IRect(0, 0, 128, 128), buffer.data(), 128, bytes); },
         QStringList(4, reading)},
        {"setData",
         {128, 128},
         [&](PixelPlane& p) { setData(p, IRect(0, 0, 128, 128), buffer.data(), 128, bytes); },
         QStringList(4, writing)},
        {"setData over a whole small plane",
         {64, 64},
         [&](PixelPlane& p) { setData(p, p.rect(), buffer.data(), 128, bytes); },
         QStringList(1, writing)},
        {"fill of a region, a rectangle outside",
         {128, 128},
         [&](PixelPlane& p) { fill(p, oneOutside, &value, bytes); },
         QStringList(2, writing)},
        {"fill of a whole small plane",
         {64, 64},
         [&](PixelPlane& p) { fill(p, p.rect(), &value, bytes); },
         QStringList(1, writing)},
        {"fill of a rectangle outside",
         {64, 64},
         [&](PixelPlane& p) { fill(p, IRect(70, 0, 80, 5), &value, bytes); },
         QStringList(1, writing)},
        {"copy of a channel",
         {128, 128},
         [&](PixelPlane& p) {
             DataChannel({128, 128}, ChannelType::UInt8).copy(*p.channelReadOnly(Red), p.rect(), {});
         },
         QStringList(4, reading)},
        {"copy of a channel off the tile grid",
         {128, 128},
         [&](PixelPlane& p) {
             DataChannel({128, 128}, ChannelType::UInt8).copy(*p.channelReadOnly(Red), p.rect(), {10, 10});
         },
         QStringList(9, reading)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.form);
        const PixelPlane original = rawPlane(test.size);
        PixelPlane shared = original;
        const CriticalLog log;
        test.transfer(shared);
        EXPECT_EQ(log.take().join("").toStdString(), test.reported.join("").toStdString());
        EXPECT_EQ(shared.channelReadOnly(Red), original.channelReadOnly(Red));
        EXPECT_EQ(buffer, std::vector<std::uint8_t>(128 * 128, 1));
    }
}

TEST_F(PlaneTransfer, PaletteReadsLookUpEveryIndex) {
    DataPalette palette;
    for (int index = 0; index < 256; ++index)
        palette[index] = 0x01000100u * index + 5;
    const DataChannel indices = seededChannel({200, 70}, ChannelType::UInt8, 1, Texture::Patchy);
    const auto samples = flat<std::uint8_t>(indices);
    std::vector<std::uint32_t> colors(202 * 70), expected = colors;
    getData(PixelPlane(DataChannel(indices, ChannelType::UInt16), Indexed), {-2, 0, 200, 70}, colors.data(), 202 * 4,
            palette);
    EXPECT_EQ(colors, expected);

    getData(PixelPlane(indices, Indexed), {-2, 0, 200, 70}, colors.data(), 202 * 4, palette);
    for (int i = 0; i < 200 * 70; ++i)
        expected[i / 200 * 202 + i % 200 + 2] = palette[samples[i]];
    EXPECT_EQ(colors, expected);
}

TEST(Staging, InterleavesARunAndLeavesGapsAlone) {
    const DataChannel ramp = channelOf<std::uint8_t>({64, 64}, [](int x, int) { return x; });
    const DataChannel nines = channelOf<std::uint8_t>({64, 64}, [](int, int) { return 9; });
    const DataChannel::TileReadOnly readers[] = {{ramp, 0}, {nines, 0}, {ramp, 0}};
    using Bytes = std::array<std::uint8_t, 6>;
    Bytes pixels{};
    channels2Flat(&pixels, readers, {rgb, ChannelType::UInt16}, 3, 1); // not the tiles' type
    channels2Flat(&pixels, readers, {{Red, None, Blue}, ChannelType::UInt8}, 3, 2);
    EXPECT_EQ(pixels, (Bytes{3, 0, 9, 4, 0, 9}));
    channels2Flat(&pixels, readers, {rgb, ChannelType::UInt8}, 63, 2);
    EXPECT_EQ(pixels, (Bytes{63, 9, 63, 0, 9, 0}));

    DataChannel first = ramp, second = ramp;
    flat2Channels(std::array<DataChannel::TileReadWrite, 2>{{{first, 0}, {second, 0}}}.data(), &pixels,
                  {{None, Red, Blue}, ChannelType::UInt8}, 64, 2);
    EXPECT_EQ(sampleAt<std::uint8_t>(first, 1, 1), 9);
    EXPECT_EQ(sampleAt<std::uint8_t>(second, 0, 1), 63);
}

TEST(Staging, BuffersBelongToTheirThreadAndOnlyGrow) {
    std::byte* large = GetCMMInpBuf(1'000'000, false);
    std::fill_n(large, 1'000'000, guard);
    EXPECT_EQ(GetCMMInpBuf(10, true), large);
    EXPECT_EQ(std::pair(large[9], large[10]), std::pair(std::byte(0), guard));
    EXPECT_NE(GetCMMOutBuf(10, false), large);
    std::jthread([large] { EXPECT_NE(GetCMMInpBuf(10, false), large); });
}

} // namespace
} // namespace Nirax::DataStorage
