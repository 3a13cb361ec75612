#include "support/Planes.h"

#include <gtest/gtest.h>

namespace Nirax::DataStorage {
namespace {

using namespace Test;
using enum Channel;

constexpr ChannelSet rgb{Red, Green, Blue};

TEST(Channels, NamesRoundTrip) {
    for (int id = 0; id < channelIdCount; ++id)
        EXPECT_EQ(channelId(channelName(Channel(id))), Channel(id));
    EXPECT_STREQ(channelName(End), "(wrong channel id)");
    EXPECT_EQ(channelId("G"), Green);
    EXPECT_EQ(channelId(""), None);
}

TEST(Channels, SetsKnowTheirColorSpace) {
    using Space = ColorSpace;
    const std::tuple<ChannelSet, Space, Space> cases[] = {
        {{Red, Green, Blue, Alpha}, Space::RGB, Space::RGB},
        {{Red, Green}, Space::None, Space::RGB},
        {{Gray, Alpha}, Space::Gray, Space::Gray},
        {{Indexed, Alpha}, Space::Indexed, Space::Indexed},
        {{Gray, Red, Green, Blue}, Space::None, Space::None},
        {{Alpha}, Space::None, Space::None},
        {standardChannels(Space::CMYK, true), Space::CMYK, Space::CMYK},
    };
    for (const auto& [set, complete, incomplete] : cases) {
        EXPECT_EQ(set.colorSpace(), complete);
        EXPECT_EQ(set.incompleteColorSpace(), incomplete);
    }
    EXPECT_EQ(standardChannels(Space::Indexed, true), ChannelSet{Indexed});
    EXPECT_TRUE(standardChannels(Space(6), true).empty());

    const ChannelSet mixed{UserType0, None, Mask, Gray, Channel(25)};
    EXPECT_EQ(std::vector(mixed.begin(), mixed.end()), (std::vector{None, Gray, Mask, UserType0}));
    EXPECT_EQ(mixed.filter(ChannelFilter::Auxiliary), ChannelSet{Mask});
    EXPECT_EQ(ChannelList(mixed.filter(ChannelFilter::All)).channelSet(), mixed - ChannelSet{None});
}

TEST(Channels, AWalkReadsTheSetAsItGoes) {
    ChannelSet set{Green, Alpha, UserType3};
    std::vector<Channel> seen;
    for (auto it = set.begin(); it != set.end(); ++it) {
        seen.push_back(*it);
        if (*it == Green)
            set.remove(Alpha);
    }
    EXPECT_EQ(seen, (std::vector{Green, UserType3}));

    EXPECT_EQ(int(*ChannelSet{}.begin()), channelIdCount);
    EXPECT_EQ(int(*set.end()), channelIdCount);
    EXPECT_EQ(*ChannelSet::const_iterator(set, -3), Green);
    EXPECT_EQ(*ChannelSet::const_iterator(set, 4), UserType3);
    EXPECT_EQ(int(*ChannelSet::const_iterator(set, 30)), 30);

    ChannelSet::const_iterator standing(set, 0);
    set.remove(Green);
    standing.skip();
    EXPECT_EQ(*standing, UserType3);
}

TEST(PixelFormat, KeepsItsTablesThroughEveryChange) {
    PixelFormat mixed({Gray}, rawChannelType(3));
    mixed.addChannel(Alpha, ChannelType::Float);
    EXPECT_EQ(std::tuple(mixed.offset(1), mixed.pixelSize(), mixed.commonType()), std::tuple(3, 7, ChannelType::None));
    mixed.removeChannel(Gray);
    EXPECT_EQ(std::tuple(mixed.entryIndex(Alpha), mixed.offset(0), mixed.commonType()),
              std::tuple(0, 0, ChannelType::Float));

    const PixelFormat gapped = qrgbaFormat().skippedAllExcept({Green, Alpha});
    EXPECT_EQ(gapped, PixelFormat({None, Green, None, Alpha}, ChannelType::UInt8));
    EXPECT_EQ(std::tuple(gapped.entryIndex(None), gapped.entryIndex(Red), gapped.pixelSize()), std::tuple(0, -1, 4));
    EXPECT_EQ(gapped.withoutSkips(), PixelFormat({Green, Alpha}, ChannelType::UInt8));

    PixelFormat crowded;
    for (int id = 30; id > 0; --id)
        crowded.addChannel(Channel(id), ChannelType::UInt8);
    EXPECT_EQ(std::tuple(crowded.count(), crowded.channel(0)), std::tuple(16, UserType7));
}

TEST(PixelPlane, TracksTheCommonType) {
    PixelPlane plane = seededPlane(rgb, ChannelType::UInt8, {70, 10}, 1);
    const auto red = flat<std::uint16_t>(plane, Red);
    plane.addChannel(Alpha, ChannelType::Float);
    EXPECT_EQ(plane.channelCount(), 4);
    EXPECT_EQ(plane.channelType(), ChannelType::None);
    EXPECT_EQ(plane.colorChannelType(), ChannelType::UInt8);
    EXPECT_EQ(sampleAt<float>(plane, Alpha, 0, 0), 0);
    plane.dropChannel(Alpha);
    EXPECT_EQ(plane.channelType(), ChannelType::UInt8);

    EXPECT_TRUE(plane.setDataType(ChannelType::UInt16, true));
    EXPECT_EQ(plane.pixelFormat(), PixelFormat(rgb, ChannelType::UInt16));
    EXPECT_EQ(flat<std::uint16_t>(plane, Red), red);
    plane.addChannel(UserType0, rawChannelType(3));
    EXPECT_FALSE(plane.setDataType(ChannelType::Float, true));
    EXPECT_EQ(plane.channelType(Red), ChannelType::Float);
    EXPECT_TRUE(plane.check());

    // A standard code beyond the sample types is only ever a new channel of zeros: nothing converts into it.
    const auto wide = ChannelType(-5);
    PixelPlane gray = seededPlane({Gray}, ChannelType::UInt8, {70, 10}, 2);
    EXPECT_FALSE(gray.setDataType(wide, true));
    EXPECT_EQ(gray.channelType(Gray), ChannelType::UInt8);
    EXPECT_TRUE(gray.setDataType(wide, false));
    EXPECT_EQ(gray.channelType(), wide);
    EXPECT_TRUE(gray.channelReadOnly(Gray)->isMonotone());
    EXPECT_TRUE(gray.setDataType(ChannelType(-8), false)) << "no tile holds its elements: the channel stays";
    EXPECT_EQ(gray.channelType(Gray), wide);
}

TEST(PixelPlane, SharesChannelsUntilTheyAreWritten) {
    const PixelPlane original = seededPlane(rgb, ChannelType::UInt8, {100, 50}, 1);
    PixelPlane copy = original;
    EXPECT_NE(copy.channelWriteOnly({0, 0, 100, 49}, Red), original.channelReadOnly(Red));
    EXPECT_EQ(copy.channelReadOnly(Green), original.channelReadOnly(Green));
    EXPECT_TRUE(copy.fastIsClone(original));

    IRegion changed;
    copy.channelReadWrite(Red)->fillRect({70, 3, 71, 4}, nullptr);
    copy.fastDifferent(original, changed);
    EXPECT_EQ(changed.rects(), std::vector{IRect(64, 0, 100, 50)});
    EXPECT_FALSE(copy.channelWriteOnly(Red)->isMonotone());
    EXPECT_TRUE(copy.channelWriteOnly(Green)->isMonotone());

    copy.dropChannel(Blue);
    copy.fastDifferent(original, changed);
    EXPECT_EQ(changed.rects(), std::vector{IRect(0, 0, 128, 64)});
}

TEST(PixelPlane, MayBeComparedAndSwappedWithItself) {
    PixelPlane plane(rgb, ChannelType::UInt8, {10, 10});
    IRegion changed(plane.rect());
    plane.swap(plane);
    plane.fastDifferent(plane, changed);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(plane.fastIsClone(plane));
}

TEST(PixelPlane, ResizeKeepsTheOldAreaOnRequest) {
    const PixelPlane original = seededPlane(rgb, ChannelType::UInt16, {100, 50}, 1);
    PixelPlane plane = original;
    plane.resize({200, 100}, true);
    EXPECT_TRUE(plane.check());
    EXPECT_EQ(sampleAt<float>(plane, Blue, 199, 99), 0);
    plane.resize({100, 50}, true);
    EXPECT_EQ(difference(plane, original), "");
    plane.resize({100, 50}, false);
    EXPECT_EQ(difference(plane, PixelPlane(rgb, ChannelType::UInt16, {100, 50})), "");
}

} // namespace
} // namespace Nirax::DataStorage
