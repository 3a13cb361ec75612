#include "datastorage/pyramids/PyramidScaledPP.h"
#include "datastorage/transfer/PyramidTransfer.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <thread>
#include <tuple>

namespace Nirax::DataStorage {
namespace {

using namespace Test;
using enum Channel;

constexpr ChannelSet rgb{Red, Green, Blue};
constexpr std::uint8_t orange[] = {250, 130, 7};
const PixelFormat rgb8(rgb, ChannelType::UInt8);

PixelPlane photo(ISize size = {301, 203}, unsigned seed = 1) {
    return seededPlane(rgb, ChannelType::UInt8, size, seed, Texture::Patchy);
}

PalettePtr paletteOf(std::initializer_list<std::uint32_t> colors) {
    return makeSmart<DataPalette>(std::span(colors.begin(), colors.size()));
}

/// Writes down each signal as its name and the bounds of the changed region.
class Signals : public QObject {
public:
    explicit Signals(const DataPyramid& pyramid) {
        const auto record = [&](auto signal, const char* name) {
            connect(&pyramid, signal, this, [this, &pyramid, name](int number) {
                const IRect box = pyramid.changedRegion().BoundsBox();
                m_log += QString::asprintf("%s %d,%d,%d,%d;", name, box.left, box.top, box.right, box.bottom);
                transaction = number;
            });
        };
        record(&DataPyramid::Recreated, "Recreated");
        record(&DataPyramid::Updated, "Updated");
        record(&DataPyramid::PaletteChanged, "Palette");
        record(&DataPyramid::ProfileChanged, "Profile");
    }

    std::string take() { return std::exchange(m_log, {}).toStdString(); }

    int transaction = 0;

private:
    QString m_log;
};

void readAndNotify(DataPyramid& pyramid) {
    for (int level = 0; level < pyramid.levelCount(); ++level)
        pyramid.internalValidateLevel(level);
    pyramid.NotifyChanges();
}

void expectLevelsOf(const PixelPlane& image, const DataPyramid& pyramid) {
    const DataPyramid fresh(image);
    ASSERT_EQ(pyramid.levelCount(), fresh.levelCount());
    for (int level = fresh.levelCount() - 1; level >= 0; --level)
        EXPECT_EQ(difference(PixelPlane(pyramid.level(level)), PixelPlane(fresh.level(level))), "") << level;
}

TEST(LevelGeometry, CountsAndChoosesLevels) {
    EXPECT_EQ(CalcPyramidLevels({0, 0}), 0);
    EXPECT_EQ(levelSizes({0, 0}), (std::vector<ISize>{{64, 64}}));
    EXPECT_EQ(levelSizes({100, 0}), (std::vector<ISize>{{100, 0}, {50, 1}}));
    const DataPyramid flat(ChannelType::UInt8, {100, 0});
    EXPECT_EQ(std::pair(flat.size(), flat.levelCount()), std::pair(ISize{64, 64}, 1));
    EXPECT_EQ(levelSizes({100, 1}), (std::vector<ISize>{{100, 1}, {50, 1}}));
    EXPECT_EQ(levelSizes({4000, 3000}).back(), (ISize{63, 47}));
    EXPECT_EQ(levelSizes({1000, 600}, 200).back(), (ISize{250, 150}));
    EXPECT_EQ(levelSizes({1000, 600}, 4096).size(), 1u);

    const DataPyramid pyramid(ChannelType::UInt8, {500, 100});
    for (auto [scale, level, rest] : {std::tuple{2.0, 0, 2.0},
                                      {0.7, 0, 0.7},
                                      {0.5, 1, 1.0},
                                      {0.3, 1, 0.6},
                                      {0.2500005, 2, 1.000002},
                                      {0.01, 3, 0.08}}) {
        EXPECT_EQ(pyramid.GetLevelForScale(scale), level);
        EXPECT_DOUBLE_EQ(scale, rest);
    }
    for (auto [side, level] : {std::pair{1, 3}, {63, 3}, {64, 2}, {250, 1}, {251, 0}})
        EXPECT_EQ(pyramid.GetLevelForSize(side), level);
}

TEST(DataPyramid, AWriteReachesEveryLevelButNoSnapshotAndIsAnnouncedOnce) {
    PixelPlane image = photo();
    DataPyramid pyramid(image);
    readAndNotify(pyramid);
    const PixelPlane coarseBefore(pyramid.level(2));
    Signals seen(pyramid);

    fill(pyramid, IRect(70, 70, 100, 100), orange, rgb8);
    EXPECT_EQ(seen.take(), "");
    pyramid.NotifyChanges();
    pyramid.NotifyChanges();
    EXPECT_EQ(seen.take(), "Updated 64,64,128,128;");

    EXPECT_EQ(difference(image, photo()), "");
    fill(image, IRect(70, 70, 100, 100), orange, rgb8);
    expectLevelsOf(image, pyramid);
    EXPECT_EQ(difference(coarseBefore, PixelPlane(DataPyramid(photo()).level(2))), "");
}

TEST(DataPyramid, StaysRightUnderRandomWritesAndPartialReads) {
    std::mt19937 random(5);
    const auto below = [&](int limit) { return int(random() % limit); };
    const auto someRect = [&] { return IRect({below(400) - 40, below(260) - 40}, {below(150), below(150)}); };
    PixelPlane image = photo({390, 257});
    const PixelPlane other = photo({200, 200}, 2);
    DataPyramid pyramid(image);

    for (int step = 0; step < 200; ++step) {
        const IRect rect = someRect();
        const IPoint position = someRect().topLeft();
        copy(image, other, rgb, rect, position);
        if (below(3))
            copy(pyramid, other, rgb, rect, position);
        else
            pyramid = image;
        pyramid.level(below(pyramid.levelCount())).ValidateData(someRect(), Channel(int(Red) + below(3)));
        if (step % 20 == 19)
            expectLevelsOf(image, DataPyramid(pyramid));
    }
}

TEST(DataPyramid, AssignmentUpdatesInPlaceWhereItCan) {
    PixelPlane image = photo();
    DataPyramid pyramid(image);
    readAndNotify(pyramid);
    Signals seen(pyramid);

    pyramid = image;
    EXPECT_EQ(seen.take(), "");
    fill(image, IRect(290, 10, 291, 11), orange, rgb8);
    pyramid = PyramidScaledPP(image);
    EXPECT_EQ(seen.take(), "Updated 256,0,301,64;");
    expectLevelsOf(image, pyramid);

    image.setProfile(makeSmart<CMM::cProfile>());
    pyramid = image;
    EXPECT_EQ(seen.take(), "Profile 0,0,301,203;");
    image.addChannel(UserType0, ChannelType::UInt8);
    pyramid = image;
    EXPECT_EQ(seen.take(), "Recreated 0,0,301,203;");
    EXPECT_EQ(pyramid.channelSet(), rgb);

    pyramid = seededChannel({70, 70}, ChannelType::Float, 1);
    EXPECT_EQ(pyramid.channelSet(), ChannelSet{Alpha});
    pyramid = PixelPlane(rgb, ChannelType::UInt8, {0, 0});
    EXPECT_EQ(flat<std::uint8_t>(PixelPlane(pyramid), Red), std::vector<std::uint8_t>(tileSamples));
}

// A write touches the whole tiles it reaches into, also where it lies beyond the picture inside its last tiles; a
// read without width or height brings the tile it starts in up to date.
TEST(DataPyramid, ChangesAndReadsReachWholeTiles) {
    const struct {
        const char* access;
        IRect area;
        bool reads;
        IRect changed;
        IRect levelOneInvalid;
    } cases[] = {
        {"a write beyond the edge", {101, 0, 110, 10}, false, {64, 0, 100, 64}, {0, 0, 50, 50}},
        {"a write beyond the last tile", {130, 0, 140, 10}, false, {}, {}},
        {"a read and write beyond the edge", {101, 0, 110, 10}, true, {}, {}},
        {"an empty write", {10, 10, 10, 10}, false, {}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.access);
        DataPyramid pyramid(ChannelType::UInt8, {100, 100});
        readAndNotify(pyramid);
        if (test.reads)
            pyramid.level(0).channelReadWrite(test.area, Alpha);
        else
            pyramid.level(0).channelWriteOnly(test.area, Alpha);
        EXPECT_EQ(pyramid.changedRegion().BoundsBox(), test.changed);
        EXPECT_EQ(pyramid.level(1).invalidRegion().BoundsBox(), test.levelOneInvalid);
    }

    for (const auto& [area, derived] :
         {std::pair{IRect(10, 10, 10, 10), IRect(0, 0, 64, 64)}, {IRect(70, 70, 70, 90), IRect(64, 64, 128, 100)}}) {
        DataPyramid pyramid(ChannelType::UInt8, {300, 200});
        const PyramidLevel& half = pyramid.level(1);
        half.ValidateData(area, Alpha);
        EXPECT_EQ(half.invalidRegion().area(), half.rect().area() - derived.area()) << area.left;
        EXPECT_FALSE(half.invalidRegion().intersects(derived)) << area.left;
    }
}

// A source that reaches into no tile stands for one tile: a pyramid of one tile without channels takes it in place.
TEST(DataPyramid, AnEmptySourceUpdatesAPyramidOfOneTileWithoutChannels) {
    PixelPlane withProfile;
    withProfile.setProfile(makeSmart<CMM::cProfile>());
    const DataPyramid noLevels;
    const PyramidLevel noOwner;
    const struct {
        const char* source;
        std::function<void(DataPyramid&)> assign;
        const char* signal;
    } cases[] = {
        {"an empty plane", [](DataPyramid& p) { p = PixelPlane(); }, "Updated 0,0,64,64;"},
        {"a pyramid without levels", [&](DataPyramid& p) { p = noLevels; }, "Updated 0,0,64,64;"},
        {"a level without a pyramid", [&](DataPyramid& p) { p = noOwner; }, "Updated 0,0,64,64;"},
        {"an empty plane with a profile", [&](DataPyramid& p) { p = withProfile; }, "Profile 0,0,64,64;"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.source);
        DataPyramid pyramid{PixelPlane()};
        ASSERT_EQ(std::pair(pyramid.size(), pyramid.levelCount()), std::pair(ISize{64, 64}, 1));
        pyramid.NotifyChanges();
        Signals seen(pyramid);
        test.assign(pyramid);
        EXPECT_EQ(seen.take(), test.signal);
        EXPECT_EQ(std::pair(pyramid.size(), pyramid.levelCount()), std::pair(ISize{64, 64}, 1));
    }
}

// An update reads the source's base level only where it takes tiles: the rest stays unread, for the source's own
// viewers to be told of at its next update.
TEST(DataPyramid, AnUpdateReadsTheSourceOnlyWhereItTakesTiles) {
    const PixelPlane image = photo();
    PixelPlane changed = image;
    fill(changed, IRect(70, 70, 71, 71), orange, rgb8);
    const IRect changedTile(64, 64, 128, 128);
    for (const bool fromLevel : {false, true}) {
        for (const PixelPlane* picture : {&image, static_cast<const PixelPlane*>(&changed)}) {
            SCOPED_TRACE(testing::Message() << "level " << fromLevel << ", changed " << (picture == &changed));
            DataPyramid source(*picture), shown(image);
            readAndNotify(shown);
            if (fromLevel)
                shown = source.level(0);
            else
                shown = source;
            const IRegion unread = source.level(0).invalidRegion();
            EXPECT_EQ(unread.BoundsBox(), image.rect());
            EXPECT_EQ(unread.intersects(changedTile), picture == &image);
            Signals seen(source);
            source = *picture;
            EXPECT_EQ(seen.take(), "Updated 0,0,301,203;");
        }
    }
}

TEST(DataPyramid, TakesAllOfADerivedLevelThatNobodyHasRead) {
    const DataPyramid large(photo({400, 300}));
    DataPyramid small(rgb8, {200, 150});
    readAndNotify(small);
    small = large.level(1);
    expectLevelsOf(PixelPlane(DataPyramid(photo({400, 300})).level(1)), small);
    EXPECT_FALSE(small.level(0).fastIsClone(large.level(1)));
    EXPECT_TRUE(DataPyramid(large).level(1).fastIsClone(large.level(1)));
}

TEST(DataPyramid, DerivesFinerLevelsFromAMovedBaseAndComesBack) {
    const PixelPlane image = photo({300, 200});
    DataPyramid pyramid(image);
    pyramid.SetBaseLevel(1, true);
    pyramid.NotifyChanges();
    EXPECT_EQ(difference(PixelPlane(pyramid), image), "");

    fill(pyramid, IRect(70, 10, 80, 20), orange, rgb8);
    EXPECT_EQ(pyramid.changedRegion().BoundsBox(), IRect(128, 0, 256, 128));
    const PixelPlane fine(pyramid), base(pyramid.level(1));
    for (const IPoint at : {IPoint{140, 20}, {159, 39}, {201, 101}})
        EXPECT_EQ(sampleAt<std::uint8_t>(fine, Green, at.x, at.y),
                  sampleAt<std::uint8_t>(base, Green, at.x / 2, at.y / 2));
    EXPECT_EQ(sampleAt<std::uint8_t>(fine, Green, 140, 20), orange[1]);

    // The changed area is the base level's tiles scaled up, also where that passes the picture's odd edge.
    DataPyramid odd(photo({301, 203}));
    odd.SetBaseLevel(1, true);
    odd.NotifyChanges();
    fill(odd, IRect(140, 90, 151, 102), orange, rgb8);
    EXPECT_EQ(odd.changedRegion().BoundsBox(), IRect(256, 128, 302, 204));

    DataPyramid follower(image);
    follower = pyramid;
    EXPECT_EQ(follower.baseLevel(), 1);
    EXPECT_TRUE(follower.fastIsClone(pyramid, false));
    pyramid = image;
    EXPECT_EQ(pyramid.baseLevel(), 0);
    expectLevelsOf(image, pyramid);
}

TEST(DataPyramid, PicksIndicesAndFollowsThePalette) {
    const auto stripes = channelOf<std::uint8_t>({130, 2}, [](int x, int) { return x % 2 ? 200 : 0; });
    DataPyramid pyramid(stripes, paletteOf({1, 2}), {});
    readAndNotify(pyramid);
    EXPECT_EQ(flat<std::uint8_t>(PixelPlane(pyramid.level(1)), Indexed), std::vector<std::uint8_t>(65, 200));

    Signals seen(pyramid);
    pyramid.setPalette(paletteOf({1, 2}));
    pyramid = PixelPlane(stripes, paletteOf({3}), {});
    EXPECT_EQ(seen.take(), "Palette 0,0,0,0;");
    pyramid.resize({10, 10});
    EXPECT_EQ(seen.take(), "Recreated 0,0,10,10;");
    EXPECT_EQ(pyramid.palette()->count(), 1);

    // The palette's flag byte becomes the smoothing, whatever its value, and goes with the palette; it also tells
    // palettes apart.
    for (const std::uint8_t flag : {2, 1, 0}) {
        PalettePtr flagged = paletteOf({3});
        flagged.exclusiveData()->setFlag(flag);
        pyramid.setPalette(flagged);
        EXPECT_EQ(pyramid.isSmooth(), flag);
        EXPECT_EQ(pyramid.palette().get(), flagged.get()) << int(flag);
    }
    pyramid.setPalette({});
    EXPECT_EQ(pyramid.isSmooth(), 0);
}

// A lone channel keeps its size and type under any id that a pyramid holds; Channel::None gives no channel, and a
// user channel is as fatal as in any other format.
TEST(DataPyramid, ALoneChannelBringsItsSizeAndType) {
    const DataChannel data = seededChannel({300, 200}, ChannelType::UInt16, 1, Texture::Patchy);
    for (const auto& [channel, channels] : {std::pair{Green, ChannelSet{Green}}, {Alpha, {Alpha}}, {None, {}}}) {
        SCOPED_TRACE(int(channel));
        const DataPyramid pyramid(data, channel);
        EXPECT_EQ(std::tuple(pyramid.size(), pyramid.levelCount(), pyramid.channelSet()),
                  std::tuple(data.size(), 4, channels));
        if (channel != None) {
            EXPECT_EQ(pyramid.channelType(channel), ChannelType::UInt16);
            EXPECT_EQ(difference(*pyramid.channelReadOnly(channel), data), "");
        }
    }
}

// An empty source gives a pyramid of one tile whose channels are of that tile's size, not the source's empty ones: a
// plane of the pyramid is then read whole without leaving its channels.
TEST(DataPyramid, AnEmptySourceLeavesNoChannelSmallerThanItsLevel) {
    const DataPyramid pyramids[] = {DataPyramid(DataChannel({0, 0}, ChannelType::UInt8), Alpha),
                                    DataPyramid(PixelPlane(ChannelSet{Alpha}, ChannelType::UInt8, {0, 0}))};
    for (const DataPyramid& pyramid : pyramids) {
        ASSERT_EQ(pyramid.size(), (ISize{64, 64}));
        EXPECT_EQ(pyramid.channelReadOnly(Alpha)->size(), pyramid.size());
        const PixelPlane plane(pyramid);
        std::vector<std::uint8_t> samples(64 * 64, 1);
        getData(*plane.channelReadOnly(Alpha), plane.rect(), samples.data(), 64);
        EXPECT_EQ(samples, std::vector<std::uint8_t>(64 * 64, 0));
    }
}

TEST(DataPyramidDeathTest, ALoneUserChannelIsFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const DataChannel data({30, 20}, ChannelType::UInt8);
    EXPECT_DEATH(DataPyramid(data, UserType3), "Unsupported ChannelId: 20");
}

// Only a type that is not negative is refused: a code below the standard types builds its levels.
TEST(DataPyramidDeathTest, OnlyTypesThatAreNotNegativeAreFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(DataPyramid(rawChannelType(2), {10, 10}), "Unsupported ChannelType: 2");
    const DataPyramid wide(ChannelType(-5), {100, 70});
    ASSERT_EQ(wide.levelCount(), 2);
    EXPECT_EQ(wide.level(1).channelType(Channel::Alpha), ChannelType(-5));
    EXPECT_EQ(wide.channelReadOnly(Channel::Alpha)->elementSize(), 16);
    // Its coarser level is read without harm, though nothing is averaged in such elements.
    EXPECT_EQ(PixelPlane(wide.level(1)).size(), (ISize{50, 35}));
}

TEST(DataPyramid, SwapTellsBothSidesUnderOneNumber) {
    DataPyramid a(photo()), b;
    Signals seenA(a), seenB(b);
    a.swap(b);
    EXPECT_EQ(seenA.take() + seenB.take(), "Recreated 0,0,0,0;Recreated 0,0,301,203;");
    EXPECT_EQ(seenA.transaction, seenB.transaction);
    EXPECT_TRUE(PixelPlane(a).isEmpty());
    expectLevelsOf(photo(), b);
}

// Comparing base levels reads them as they stand: their invalid regions stay for the next update to announce.
TEST(DataPyramid, ComparingBaseLevelsLeavesWhatIsStillToBeRead) {
    const PixelPlane image = photo();
    const DataPyramid other(image);
    for (const bool differences : {false, true}) {
        SCOPED_TRACE(differences);
        const DataPyramid pyramid(image);
        const IRegion invalid = pyramid.level(0).invalidRegion();
        ASSERT_FALSE(invalid.isEmpty());
        IRegion different;
        if (differences)
            pyramid.level(0).fastDifferent(other.level(0), different);
        else
            EXPECT_TRUE(pyramid.level(0).fastIsClone(other.level(0)));
        EXPECT_TRUE(different.isEmpty());
        EXPECT_EQ(pyramid.level(0).invalidRegion().BoundsBox(), invalid.BoundsBox());
    }
}

TEST(PyramidTransfer, WholeImagesAndChannelsAreTakenOverAndSignalAtOnce) {
    const PixelPlane image = photo();
    DataPyramid pyramid(rgb8, image.size());
    readAndNotify(pyramid);
    Signals seen(pyramid);

    copy(pyramid, image, rgb, image.rect(), {});
    EXPECT_EQ(seen.take(), "Updated 0,0,301,203;");
    EXPECT_EQ(pyramid.channelReadOnly(Red), image.channelReadOnly(Red));

    copy(pyramid, *image.channelReadOnly(Blue), Red, IRect(10, 10, 20, 20), {10, 10});
    EXPECT_EQ(seen.take(), "Updated 0,0,64,64;");
    EXPECT_EQ(difference(*pyramid.channelReadOnly(Red), *image.channelReadOnly(Blue)), "");

    copy(pyramid, image, Red, image.rect(), {});
    EXPECT_EQ(seen.take(), "");
    expectLevelsOf(image, pyramid);
}

TEST(PyramidTransfer, LevelsAreReadUpToDateAndForgetWhatIsWrittenToThem) {
    DataPyramid pyramid(photo());
    const PixelPlane half(DataPyramid(photo()).level(1));
    setData(pyramid.level(1), {5, 5, 6, 6}, orange, 3, rgb8);

    std::array<std::uint8_t, 4> read{}, expected{};
    getData(pyramid.level(1), {5, 5, 6, 6}, read.data(), 4, qrgbaFormat());
    getData(half, {5, 5, 6, 6}, expected.data(), 4, qrgbaFormat());
    EXPECT_EQ(read, expected);

    ChannelsDirty everything;
    everything.Set(rgb, half.rect());
    PixelPlane copied(rgb8, half.size());
    copy(copied, pyramid.level(1), everything, {});
    EXPECT_EQ(difference(copied, half), "");

    DataPyramid nothing;
    copy(nothing, half, rgb, half.rect(), {});
    fill(nothing, everything, orange, rgb8);
    EXPECT_TRUE(nothing.changedRegion().isEmpty());
}

TEST(PyramidTransfer, MarksAllOfTheAreaThatLandsInsideEvenWhereTheSourceEnds) {
    const PixelPlane small = photo({100, 100}, 2);
    const IRegion piece(IRect(50, 50, 150, 150));
    struct Case {
        const char* form;
        std::function<void(DataPyramid&)> copyInto;
        IRect changedTiles;
    };
    const Case cases[] = {
        {"rectangle",
         [&](DataPyramid& p) {
             copy(p, small, rgb, IRect(0, 0, 200, 150), {0, 0});
         },
         {0, 0, 256, 192}},
        {"source region",
         [&](DataPyramid& p) {
             copy(p, small, rgb, piece, {10, 10});
         },
         {0, 0, 192, 192}},
        {"one channel",
         [&](DataPyramid& p) {
             copy(p, *small.channelReadOnly(Red), Green, piece, {140, 0});
         },
         {128, 0, 301, 192}},
        {"target region", [&](DataPyramid& p) { copy(p, piece, small, rgb, {}); }, {0, 0, 128, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        DataPyramid pyramid(photo());
        readAndNotify(pyramid);
        std::array<std::uint8_t, 4> before{}, after{};
        getData(pyramid, {160, 160, 161, 161}, before.data(), 4, qrgbaFormat());
        c.copyInto(pyramid);
        EXPECT_EQ(pyramid.changedRegion().BoundsBox(), c.changedTiles);
        getData(pyramid, {160, 160, 161, 161}, after.data(), 4, qrgbaFormat());
        EXPECT_EQ(after, before);
    }
}

// A source that lacks a channel, or holds one of another size or type, leaves that channel as it was: taking it
// would leave the pyramid with a hole or a channel that its tile grid does not fit.
TEST(DataPyramid, AnUpdateTakesOnlyChannelsThatFit) {
    const PixelPlane image = photo();
    PixelPlane noBlue = photo({301, 203}, 5);
    noBlue.dropChannel(Blue);
    PixelPlane deep = photo({301, 203}, 6);
    deep.setDataType(ChannelType::UInt16, true);
    const PixelPlane small = photo({100, 100}, 7);
    const struct {
        const char* source;
        std::function<void(DataPyramid&)> update;
    } cases[] = {
        {"a plane without Blue", [&](DataPyramid& p) { p.FastUpdate(noBlue, IRegion(image.rect())); }},
        {"a smaller plane", [&](DataPyramid& p) { p.FastUpdate(small, IRegion(image.rect())); }},
        {"a deeper plane", [&](DataPyramid& p) { p.FastUpdate(deep, IRegion(image.rect())); }},
        {"a smaller channel",
         [&](DataPyramid& p) { p.FastUpdate(Blue, *small.channelReadOnly(Red), IRegion(image.rect())); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.source);
        DataPyramid pyramid(image);
        test.update(pyramid);
        const DataChannel* blue = pyramid.channelReadOnly(Blue);
        ASSERT_NE(blue, nullptr);
        EXPECT_EQ(blue->size(), image.size());
        EXPECT_EQ(blue->type(), ChannelType::UInt8);
        EXPECT_EQ(difference(*blue, *image.channelReadOnly(Blue)), "");
        readAndNotify(pyramid);
    }
}

TEST(DataPyramid, AnotherThreadTakesWholeSnapshotsWhileTheOwnerPaints) {
    DataPyramid pyramid(ChannelType::UInt8, {200, 200});
    const PixelFormat alpha = pyramid.pixelFormat();
    std::jthread reader([&](std::stop_token stop) {
        for (int turn = 0; !stop.stop_requested(); ++turn)
            EXPECT_TRUE(PixelPlane(pyramid.level(turn % 3)).channelReadOnly(Alpha)->isMonotone());
    });
    for (int value = 0; value < 300; ++value) {
        const std::vector<std::uint8_t> samples(pyramid.size().area(), std::uint8_t(value));
        setData(pyramid, pyramid.rect(), samples.data(), pyramid.width(), alpha);
    }
}

// Reads on another thread hold the pyramid while they use its channels: the owner's next picture, taken meanwhile,
// would otherwise free the channels under them.
TEST(PyramidTransfer, ReadsOnAnotherThreadKeepTheChannelsTheyUse) {
    const auto picture = [](int seed) {
        return PixelPlane(channelOf<std::uint8_t>({130, 70}, [seed](int x, int y) { return (x + y + seed) % 7; }),
                          paletteOf({1, 2, 3, 4, 5, 6, 7}), {});
    };
    DataPyramid pyramid(picture(0));
    const std::array<std::uint32_t, 7> entries{10, 11, 12, 13, 14, 15, 16};
    const DataPalette colors(entries);
    std::jthread reader([&](std::stop_token stop) {
        std::vector<std::uint32_t> read(130 * 70);
        DataChannel indices({130, 70}, ChannelType::UInt8);
        while (!stop.stop_requested()) {
            getData(pyramid, IRect(0, 0, 130, 70), read.data(), 130 * 4, colors);
            EXPECT_TRUE(std::ranges::all_of(read, [](std::uint32_t color) { return color >= 10 && color <= 16; }));
            copy(indices, pyramid, Indexed, IRect(0, 0, 130, 70), {});
        }
    });
    for (int turn = 1; turn < 300; ++turn)
        pyramid = picture(turn);
}

} // namespace
} // namespace Nirax::DataStorage
