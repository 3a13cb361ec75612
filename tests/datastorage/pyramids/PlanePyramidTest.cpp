#include "datastorage/pyramids/DataPyramid.h"
#include "datastorage/pyramids/PyramidPP.h"
#include "datastorage/pyramids/PyramidScaledPP.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace Nirax::DataStorage {
namespace {

using namespace Test;
using enum Channel;

constexpr ChannelSet rgb{Red, Green, Blue};
constexpr ChannelSet rgba{Red, Green, Blue, Alpha};
constexpr IRect left(0, 0, 10, 10), right(20, 0, 30, 10);

ChannelsDirty colorsLeftAlphaRight() {
    ChannelsDirty dirty;
    dirty.Include(rgb, left);
    dirty.Include(Alpha, right);
    return dirty;
}

template <class Pyramid>
std::vector<IRect> loggedBounds(const Pyramid& pyramid, Channel channel) {
    std::vector<IRect> bounds;
    for (int level = 0; level < pyramid.levelCount(); ++level)
        bounds.push_back(pyramid.level(level).dirty()[channel].BoundsBox());
    return bounds;
}

TEST(ChannelsDirty, ColoursShareOneRegionAndUserChannelsHaveNone) {
    ChannelsDirty dirty = colorsLeftAlphaRight();
    EXPECT_FALSE(dirty.Include(Gray, left));
    EXPECT_FALSE(dirty.Include(UserType0, right));
    EXPECT_FALSE(dirty.Include(ChannelSet{Mask}, IRect()));
    EXPECT_FALSE(dirty.Include(dirty));
    EXPECT_EQ(dirty.channels(), rgba | ChannelSet{Gray});
    EXPECT_EQ(dirty.TotalDirty().area(), 200);
    EXPECT_EQ(dirty.TotalDirty({Alpha, Cyan}).BoundsBox(), right);

    EXPECT_FALSE(dirty.Exclude(Cyan, left));
    EXPECT_TRUE(dirty.Exclude(Green, dirty[Green]));
    EXPECT_EQ(dirty.channels(), ChannelSet{Alpha});
}

TEST(ChannelsDirty, EachOperationLeavesTheSetAndTheRegionsAsPromised) {
    ChannelsDirty redRight;
    redRight.Set({Red}, right);
    const struct {
        std::function<void(ChannelsDirty&)> change;
        ChannelSet channels;
        IRect color, alpha;
    } cases[] = {
        {[](auto& d) { d.Set({Red}, right); }, {Red}, right, right},
        {[](auto& d) { d.Set({Alpha}, {}); }, rgb, left, {}},
        {[](auto& d) { d.clear(ChannelSet{Red}); }, {Green, Blue, Alpha}, {}, right},
        {[](auto& d) { d.clear(Red); }, {Alpha}, {}, right},
        {[](auto& d) { d.ClipTo(IRect(25, 0, 99, 99)); }, {Alpha}, {}, {25, 0, 30, 10}},
        {[](auto& d) { d.ClipTo(Alpha, {}); }, rgb, left, {}},
        {[&](auto& d) { d.ClipTo(redRight); }, {Alpha}, {}, right},
        {[](auto& d) { d.ClipTo(ChannelsDirty()); }, {}, {}, {}},
        {[&](auto& d) { d.Exclude(redRight); }, rgba, left, right},
        {[](auto& d) { d.Exclude(d); }, {}, {}, {}},
        {[&](auto& d) { d.Include(redRight); }, rgba, left | right, right},
        {[](auto& d) { d.AlignTo(16, false); }, rgba, {0, 0, 16, 16}, {16, 0, 32, 16}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        ChannelsDirty dirty = colorsLeftAlphaRight();
        test.change(dirty);
        EXPECT_EQ(dirty.channels(), test.channels);
        EXPECT_EQ(dirty[Blue].BoundsBox(), test.color);
        EXPECT_EQ(dirty[Alpha].BoundsBox(), test.alpha);
    }
}

TEST(PyramidPP, LogsChangesByTileOnEveryLevel) {
    PyramidPP pyramid(rgba, ChannelType::UInt8, {1000, 600}, {}, 200);
    EXPECT_EQ(pyramid.level(2).dirty()[Red].BoundsBox(), IRect(0, 0, 250, 150));
    pyramid.ClearDirty();
    pyramid.InvalidateData(IRect(10, 10, 20, 20), {Red});
    pyramid.InvalidateData(IRect(990, 590, INT_MAX, INT_MAX), {Alpha});
    pyramid.InvalidateData(IRect(-90, 0, -70, 50), {Mask});
    EXPECT_EQ(loggedBounds(pyramid, Red), (std::vector<IRect>{{0, 0, 64, 64}, {0, 0, 32, 32}, {0, 0, 16, 16}}));
    EXPECT_EQ(loggedBounds(pyramid, Alpha),
              (std::vector<IRect>{{960, 576, 1000, 600}, {480, 288, 500, 300}, {240, 144, 250, 150}}));
    EXPECT_EQ(pyramid.level(1).dirty().channels(), (ChannelSet{Red, Alpha}));

    PyramidPP deeper(rgba, ChannelType::UInt8, {1000, 600}, {});
    deeper.ClearDirty();
    deeper.InvalidateData(pyramid);
    EXPECT_EQ(loggedBounds(deeper, Red)[2], IRect(0, 0, 16, 16));
    EXPECT_TRUE(deeper.level(3).dirty().isEmpty());
    deeper.setProfile({});
    EXPECT_EQ(loggedBounds(deeper, Red)[4], IRect(0, 0, 63, 38));
}

// A user channel has no region of its own, yet a change names it in every log. A record names it on level 0, which
// takes the record whole, also the area of a group outside its set; the coarser levels take the groups of its set.
template <class Pyramid, class... BaseIsCurrent>
void expectEveryIdOfAChangeNamed(BaseIsCurrent... baseIsCurrent) {
    const auto emptied = [] {
        Pyramid pyramid(rgba, ChannelType::UInt8, {1000, 600}, {});
        for (int level = 0; level < pyramid.levelCount(); ++level)
            pyramid.level(level).dirty().clear();
        return pyramid;
    };
    Pyramid pyramid = emptied();
    pyramid.InvalidateData(IRegion(IRect(10, 10, 20, 20)), {Red, UserType0}, baseIsCurrent...);
    for (int level = 0; level < pyramid.levelCount(); ++level)
        EXPECT_EQ(pyramid.level(level).dirty().channels(), (ChannelSet{Red, UserType0})) << level;

    pyramid = emptied();
    ChannelsDirty record;
    record.Include(ChannelSet{Alpha, UserType1}, left);
    pyramid.InvalidateData(record, baseIsCurrent...);
    EXPECT_EQ(pyramid.level(0).dirty().channels(), (ChannelSet{Alpha, UserType1}));
    EXPECT_EQ(pyramid.level(1).dirty().channels(), ChannelSet{Alpha});
    EXPECT_EQ(loggedBounds(pyramid, Alpha)[1], IRect(0, 0, 32, 32));

    pyramid = emptied();
    ChannelsDirty outside;
    outside.Include(ChannelSet{Alpha}, IRect(100, 0, 110, 10));
    outside.Set({Red}, left);
    pyramid.InvalidateData(outside, baseIsCurrent...);
    EXPECT_EQ(loggedBounds(pyramid, Alpha)[0], IRect(64, 0, 128, 64));
    EXPECT_EQ(loggedBounds(pyramid, Alpha)[1], IRect());
    EXPECT_EQ(loggedBounds(pyramid, Red)[2], IRect(0, 0, 16, 16));
}

TEST(PlanePyramid, EveryIdOfAChangeIsNamedInTheLogs) {
    {
        SCOPED_TRACE("PyramidPP");
        expectEveryIdOfAChangeNamed<PyramidPP>();
    }
    SCOPED_TRACE("PyramidScaledPP");
    expectEveryIdOfAChangeNamed<PyramidScaledPP>(false);
}

TEST(PyramidPP, ALevelTakesItsPlaneAndLogsItWhole) {
    PyramidPP pyramid(rgba, ChannelType::UInt8, {300, 200}, {});
    const PixelPlane image = seededPlane(rgba, ChannelType::UInt8, {150, 100}, 3, Texture::Patchy);
    const DataPyramid data(image);
    const PyramidScaledPP scaled(image);
    const struct {
        const char* form;
        std::function<void(PyramidLevelPP&)> init;
        IRect rect;
        ChannelSet channels;
        const DataChannel* red; // shared, or null for a new plane
    } cases[] = {
        {"new plane",
         [&](auto& l) {
             l.Init(&pyramid, 1, {10, 20}, PixelFormat(rgb, ChannelType::UInt8), {});
         },
         {0, 0, 10, 20},
         rgb,
         nullptr},
        {"plane", [&](auto& l) { l.Init(&pyramid, 1, image); }, image.rect(), rgba, image.channelReadOnly(Red)},
        {"data pyramid",
         [&](auto& l) { l.Init(&pyramid, 1, data); },
         {0, 0, 75, 50},
         rgba,
         data.level(1).channelReadOnly(IRect(0, 0, 75, 50), Red)},
        {"scaled pyramid",
         [&](auto& l) { l.Init(&pyramid, 1, scaled); },
         {0, 0, 75, 50},
         rgba,
         scaled.level(1).plane().channelReadOnly(Red)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.form);
        PyramidLevelPP level;
        level.dirty().Include(ChannelSet{Mask}, IRect(0, 0, 5, 5));
        test.init(level);
        EXPECT_EQ(level.owner(), &pyramid);
        EXPECT_EQ(level.index(), 1);
        EXPECT_EQ(level.rect(), test.rect);
        EXPECT_EQ(level.dirty().channels(), test.channels);
        EXPECT_EQ(level.dirty()[Alpha].BoundsBox(), test.channels.hasChannel(Alpha) ? test.rect : IRect());
        EXPECT_EQ(level.dirty()[Red].BoundsBox(), test.rect);
        EXPECT_EQ(level.gridStep(Red), 64);
        if (test.red) {
            EXPECT_EQ(level.plane().channelReadOnly(Red), test.red);
        }
    }
    EXPECT_TRUE(scaled.level(1).dirty().isEmpty()) << "Brought up to date before it is taken";

    PyramidLevelPP first, second;
    first.Init(&pyramid, 1, image);
    second.Init(nullptr, 3, {8, 4}, PixelFormat(rgb, ChannelType::UInt8), {});
    first.swap(second);
    EXPECT_EQ(std::tuple(first.owner(), first.index(), first.rect(), first.dirty().channels()),
              std::tuple(nullptr, 3, IRect(0, 0, 8, 4), rgb));
    EXPECT_EQ(std::tuple(second.owner(), second.index(), second.rect()), std::tuple(&pyramid, 1, image.rect()));
}

TEST(PyramidPP, CoarsensALogThatFallsIntoTooManyPieces) {
    PyramidPP pyramid(rgb, ChannelType::UInt8, {2000, 2000}, {});
    pyramid.ClearDirty();
    const PyramidLevelPP& level = pyramid.level(0);
    for (int i = 0; i < 100; ++i)
        pyramid.InvalidateData(tileRect({i % 10 * 2, i / 10 * 2}), rgb);
    EXPECT_EQ(level.gridStep(Red), 128);
    EXPECT_EQ(level.dirty()[Red].area(), 19 * 19 * tileSamples);
    pyramid.InvalidateData(tileRect({25, 25}), rgb);
    EXPECT_EQ(level.gridStep(Red), 64);

    // A new profile or palette redraws everything, and every grid starts fine again, also that of a group that the
    // planes do not hold.
    for (int i = 0; i < 100; ++i)
        pyramid.InvalidateData(tileRect({i % 10 * 2, i / 10 * 2}), {Alpha});
    EXPECT_EQ(level.gridStep(Alpha), 128);
    pyramid.setProfile({});
    EXPECT_EQ(level.gridStep(Alpha), 64);
    EXPECT_EQ(level.dirty().channels(), rgb);
    EXPECT_EQ(level.dirty()[Red].BoundsBox(), IRect(0, 0, 2000, 2000));
}

// After a change that grows any coarser log, a record packs every coarser level, and a region only those that grew.
TEST(PyramidPP, ARecordPacksEveryCoarserLevelAndARegionThoseThatGrew) {
    ChannelsDirty scattered;
    for (int i = 0; i < 110; ++i)
        scattered.Include(Red, tileRect({i % 16 * 8, i / 16 * 8}));
    const IRect another(256, 0, 320, 64);
    ChannelsDirty anotherRecord;
    anotherRecord.Include(Red, another);

    const struct {
        const char* form;
        std::function<void(PyramidPP&)> second;
        std::vector<int> steps;
    } cases[] = {
        {"record", [&](PyramidPP& p) { p.InvalidateData(anotherRecord); }, {256, 256, 64, 64, 64, 64, 64, 64}},
        {"region",
         [&](PyramidPP& p) { p.InvalidateData(IRegion(another), {Red}); },
         {256, 256, 128, 128, 128, 128, 128, 128}},
    };
    for (const auto& test : cases) {
        PyramidPP pyramid({Red}, ChannelType::UInt8, {8192, 8192}, {});
        pyramid.ClearDirty();
        pyramid.InvalidateData(scattered);
        test.second(pyramid);
        std::vector<int> steps;
        for (int level = 0; level < pyramid.levelCount(); ++level)
            steps.push_back(pyramid.level(level).gridStep(Red));
        EXPECT_EQ(steps, test.steps) << test.form;
    }
}

TEST(PyramidScaledPP, DerivesWhatIsStaleAndTakesItOffTheLogs) {
    PyramidScaledPP pyramid(seededPlane(rgba, ChannelType::UInt16, {1000, 600}, 1));
    EXPECT_TRUE(pyramid.level(0).dirty().isEmpty());
    pyramid.level(4).ValidateData(pyramid.level(4).dirty());

    pyramid.level(0).plane().channelReadWrite(Green)->fillRect({10, 10, 20, 20}, nullptr);
    pyramid.InvalidateData(IRect(10, 10, 20, 20), rgb, false);
    const PyramidScaledPP copied = pyramid;
    pyramid.SetEmpty();
    const PixelPlane& quarter = copied.level(2).ValidateData(IRect(0, 0, 16, 16), rgb);
    EXPECT_EQ(difference(quarter, PixelPlane(DataPyramid(copied).level(2))), "");
    EXPECT_EQ(loggedBounds(copied, Red), (std::vector<IRect>{{}, {}, {}, {0, 0, 8, 8}, {0, 0, 4, 4}}));
}

TEST(PyramidScaledPP, ALevelTakesItsPlaneAndLogsWhatIsStale) {
    PyramidScaledPP pyramid(rgba, ChannelType::UInt8, {300, 200}, {});
    const PixelPlane image = seededPlane(rgba, ChannelType::UInt8, {150, 100}, 3, Texture::Patchy);
    const DataPyramid data(image);
    const PyramidPP plain(image);
    const struct {
        const char* form;
        std::function<void(PyramidLevelScaledPP&)> init;
        int index;
        IRect rect;
        bool stale;
    } cases[] = {
        {"new plane",
         [&](auto& l) {
             l.Init(&pyramid, 0, {10, 20}, PixelFormat(rgb, ChannelType::UInt8), {});
         },
         0,
         {0, 0, 10, 20},
         true},
        {"plane as the image", [&](auto& l) { l.Init(&pyramid, 0, image); }, 0, image.rect(), false},
        {"plane above it", [&](auto& l) { l.Init(&pyramid, 2, image); }, 2, image.rect(), true},
        {"data pyramid", [&](auto& l) { l.Init(&pyramid, 1, data); }, 1, {0, 0, 75, 50}, true},
        {"plane pyramid", [&](auto& l) { l.Init(&pyramid, 1, plain); }, 1, {0, 0, 75, 50}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.form);
        PyramidLevelScaledPP level;
        level.dirty().Include(ChannelSet{Mask}, IRect(0, 0, 5, 5));
        test.init(level);
        EXPECT_EQ(std::tuple(level.owner(), level.index(), level.rect()), std::tuple(&pyramid, test.index, test.rect));
        EXPECT_EQ(level.dirty()[Red].BoundsBox(), test.stale ? test.rect : IRect());
        EXPECT_EQ(level.dirty().isEmpty(), !test.stale);
    }
    PyramidLevelScaledPP first, second;
    first.Init(&pyramid, 1, plain);
    second.swap(first);
    EXPECT_EQ(std::tuple(second.owner(), second.index(), first.owner()), std::tuple(&pyramid, 1, nullptr));
    EXPECT_EQ(second.plane().channelReadOnly(Red), plain.level(1).plane().channelReadOnly(Red));
}

TEST(PyramidScaledPP, NeverAveragesIndices) {
    const auto stripes = channelOf<std::uint8_t>({256, 4}, [](int x, int) { return x % 4 == 3 ? 200 : 0; });
    const PyramidScaledPP pyramid(PixelPlane(stripes, makeSmart<DataPalette>(), {}));
    const PixelPlane& quarter = pyramid.level(2).ValidateData(pyramid.level(2).rect(), ChannelSet{Indexed});
    EXPECT_EQ(flat<std::uint8_t>(quarter, Indexed), std::vector<std::uint8_t>(64, 200));
    EXPECT_TRUE(quarter.palette());
}

TEST(PlanePyramid, AssignmentPassesOnTheMinimumSizeAndTakesEmptySources) {
    PyramidPP pyramid;
    pyramid = PyramidScaledPP(rgb, ChannelType::Float, {1000, 600}, {}, 300);
    EXPECT_EQ(pyramid.minimumLevelSize(), 300);
    EXPECT_EQ(pyramid.levelCount(), 2);
    pyramid = DataPyramid();
    EXPECT_EQ(pyramid.minimumLevelSize(), noMinimumLevelSize);
    EXPECT_TRUE(pyramid.level(0).plane().isEmpty());
    EXPECT_TRUE(PyramidScaledPP(PyramidPP()).finestPlane().isEmpty());

    // A plane with one empty side still reaches into tiles, and is halved like any other.
    const PyramidScaledPP flat(PixelPlane(rgb, ChannelType::UInt8, {100, 0}));
    EXPECT_EQ(std::tuple(flat.levelCount(), flat.level(0).size(), flat.level(1).size()),
              std::tuple(2, ISize{100, 0}, ISize{50, 1}));
}

} // namespace
} // namespace Nirax::DataStorage
