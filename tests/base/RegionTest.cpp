#include "base/Region.h"
#include "base/AffineTransform.h"

#include <gtest/gtest.h>

#include <bitset>
#include <numbers>
#include <random>

using namespace Nirax;

namespace {

constexpr int side = 32;
using Bitmap = std::bitset<side * side>;

Bitmap paint(const IRect& rect) {
    Bitmap bitmap;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            bitmap.set(y * side + x);
    return bitmap;
}

Bitmap paint(const IRegion& region) {
    Bitmap bitmap;
    for (const IRect& rect : region) {
        EXPECT_FALSE(rect.isEmpty());
        EXPECT_TRUE((bitmap & paint(rect)).none()) << "rectangles overlap";
        bitmap |= paint(rect);
    }
    return bitmap;
}

IRegion regionOf(std::initializer_list<IRect> rects) {
    IRegion region;
    for (const IRect& rect : rects)
        region.Include(rect);
    return region;
}

using Rects = std::vector<IRect>;

} // namespace

TEST(Region, RandomOperationsAgreeWithABitmap) {
    std::mt19937 random(1);
    const auto edge = [&] { return int(random() % (side / 2 + 1)) * 2; };
    const auto anyRect = [&] { return IRect{edge(), edge(), edge(), edge()}; };

    IRegion region;
    for (int round = 0; round < 20000; ++round) {
        const Bitmap before = paint(region);
        const IRect rect = anyRect();
        const IRegion other = regionOf({anyRect(), anyRect(), anyRect(), anyRect(), anyRect()});
        ASSERT_EQ(region.intersects(rect), (before & paint(rect)).any());
        ASSERT_EQ(paint(region & rect), before & paint(rect));
        ASSERT_EQ(paint(region & other), before & paint(other));
        ASSERT_EQ(paint(region | other), before | paint(other));
        ASSERT_EQ(paint(region ^ other), before & ~paint(other));

        const bool including = random() % 2;
        const bool changed = including ? region.Include(rect) : region.Exclude(rect);
        const Bitmap expected = including ? before | paint(rect) : before & ~paint(rect);
        ASSERT_EQ(paint(region), expected);
        ASSERT_TRUE(changed || expected == before);
        ASSERT_EQ(region.area(), expected.count());
        ASSERT_TRUE((expected & ~paint(region.BoundsBox())).none());
    }
}

TEST(Region, MergesAlignsAndAdjusts) {
    EXPECT_EQ(regionOf({{0, 0, 64, 64}, {64, 0, 128, 64}, {0, 64, 128, 128}}).rects(), (Rects{{0, 0, 128, 128}}));

    IRegion clipped = regionOf({{10, 10, 20, 20}, {100, 100, 110, 110}});
    IRegion free = clipped.translated({-11, 0});
    clipped.AlignTo(64, true);
    free.AlignTo(64, false);
    EXPECT_EQ(clipped.rects(), (Rects{{10, 10, 64, 64}, {64, 64, 110, 110}}));
    EXPECT_EQ(free.rects(), (Rects{{-64, 0, 64, 64}, {64, 64, 128, 128}}));

    const IRegion pair = regionOf({{0, 0, 5, 5}, {10, 0, 15, 5}});
    EXPECT_EQ(IRegion(pair).adjust(2, 0, 0, 0).rects(), (Rects{{10, 0, 15, 5}, {2, 0, 5, 5}}));
    EXPECT_EQ(pair.adjusted(3, 1).rects(), (Rects{{-3, -1, 18, 6}}));
    EXPECT_EQ(IRegion(IRect(0, 0, 5, 5)).adjust(0, 0, -10, 0).rects(), (Rects{{0, 0, -5, 5}}));
    EXPECT_EQ((DRegion(DRect(0, 0, 1, 1)) ^ DRect(0.5, 0.5, 2, 2)).area(), 0.75);
}

TEST(Rect, SubtractsToBandsInOrder) {
    const std::pair<IRect, Rects> cases[] = {
        {{3, 3, 6, 6}, {{0, 0, 10, 3}, {0, 3, 3, 6}, {6, 3, 10, 6}, {0, 6, 10, 10}}},
        {{-5, -5, 20, 20}, {}},
        {{5, 5, 5, 9}, {}},
        {{10, 0, 20, 10}, {{0, 0, 10, 10}}},
    };
    for (const auto& [cut, expected] : cases) {
        IRect bands[4];
        EXPECT_EQ(Rects(bands, bands + IRect(0, 0, 10, 10).subtract(cut, bands)), expected);
    }
}

TEST(AffineTransform, ComposesLeftToRightAndInverts) {
    using Map = DAffineTransform;
    const Map map = Map::translation(1, 2) * Map::scaling(2, 3) * Map::rotation(std::numbers::pi / 2);
    const DPoint there = map.map({1, 1});
    EXPECT_NEAR(there.x, -9, 1e-12);
    EXPECT_NEAR(there.y, 4, 1e-12);

    const DPoint back = map.inverted()->map(there);
    EXPECT_NEAR(back.x, 1, 1e-12);
    EXPECT_NEAR(back.y, 1, 1e-12);
    EXPECT_FALSE(Map::scaling(0, 1).inverted());
    EXPECT_EQ(Map::scaling(-1, 2).mapBounds({1, 1, 2, 3}), DRect(-2, 2, -1, 6));
}
