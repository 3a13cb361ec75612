#include "datastorage/tiles/DataChannel.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Document;
using DataStorage::ChannelType;
using DataStorage::DataChannel;

namespace {

/// A 200 x 200 raster, non-zero inside (50, 50, 150, 150) only.
ChannelPtr square() {
    return ChannelPtr(new DataChannel(Nirax::Test::channelOf<std::uint8_t>(
        {200, 200}, [](int x, int y) { return x >= 50 && x < 150 && y >= 50 && y < 150 ? 200 : 0; })));
}

TEST(BoundsCache, SelectionFlagsFollowTheRaster) {
    Selection selection;
    EXPECT_EQ(selection.Flags(), 2u);
    EXPECT_EQ(selection.OpacityBounds(), IRect());
    EXPECT_EQ(selection.Flags(), 2u);
    selection.SetRaster(ChannelPtr(new DataChannel({0, 10}, ChannelType::UInt8)));
    EXPECT_FALSE(selection.Raster());
    EXPECT_EQ(selection.Flags(), 6u);
    EXPECT_EQ(selection.OpacityBounds(), IRect());
    EXPECT_EQ(selection.Flags(), 6u);

    selection.SetRaster(square());
    EXPECT_EQ(selection.OpacityBounds(), IRect(50, 50, 150, 150));
    EXPECT_EQ(selection.Flags(), 0u);
    selection.SetRaster(ChannelPtr());
    EXPECT_EQ(selection.OpacityBounds(), IRect());
    EXPECT_EQ(selection.Flags(), 2u);
}

TEST(BoundsCache, IncrementalRefreshScansOnlyWhatItMust) {
    Selection selection;
    selection.SetRaster(square());
    selection.OpacityBounds();
    const std::uint8_t zero = 0, some = 9;
    struct Case {
        IRect write;
        std::uint8_t value;
        IRect bounds;
        unsigned flags;
    };
    // Clearing strictly inside keeps the bounds; a change touching an edge rescans the union; an empty change apart
    // leaves everything, the dirty mark included; a non-empty one apart grows the bounds.
    for (const Case& c : {Case{{60, 60, 70, 70}, zero, {50, 50, 150, 150}, 0},
                          {{50, 50, 150, 60}, zero, {50, 60, 150, 150}, 0},
                          {{0, 0, 10, 10}, zero, {50, 60, 150, 150}, 4},
                          {{0, 0, 10, 10}, some, {0, 0, 150, 150}, 0}}) {
        selection.rwRaster().exclusiveData()->fillRect(c.write, &c.value);
        selection.DoOpacityBounds(&c.write);
        EXPECT_EQ(selection.Flags() & 6u, c.flags);
        EXPECT_EQ(selection.OpacityBounds(), c.bounds);
    }
}

TEST(BoundsCache, LayerBoundsAreCachedAndClipped) {
    RasterLayer layer;
    EXPECT_FALSE(layer.IsVisible()); // no blend channels yet
    EXPECT_EQ(layer.State(), defaultLayerState);
    layer.SetMask(ChannelPtr(new DataChannel({0, 10}, ChannelType::UInt8)));
    EXPECT_FALSE(layer.Mask());
    EXPECT_TRUE(layer.State() & eLayerState::MaskBoundsDirty);
    layer.SetMask(square());
    EXPECT_EQ(layer.MaskOpacityBounds(), IRect(50, 50, 150, 150));

    Selection selection;
    selection.SetRaster(square());
    selection.SetOffset({10, 0});
    struct Case {
        IRect rect;
        Selection::eClip clip;
        IRect result;
    };
    for (const Case& c : {Case{{60, 50, 160, 150}, Selection::eClip::Inside, {60, 50, 160, 150}},
                          {{60, 50, 161, 150}, Selection::eClip::Clipped, {60, 50, 160, 150}},
                          {{0, 0, 20, 20}, Selection::eClip::Nothing, {}}}) {
        IRect rect = c.rect;
        EXPECT_EQ(selection.IntersectClipping(rect), c.clip);
        if (c.clip != Selection::eClip::Nothing) {
            EXPECT_EQ(rect, c.result);
        }
    }
}

TEST(BoundsCache, ThumbnailsAreScaledOnceAndTagged) {
    Selection selection;
    QImage out;
    EXPECT_FALSE(selection.GetThumbnail(out, 64));
    EXPECT_TRUE(out.isNull());
    QImage wide(1000, 500, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    selection.UpdateThumbnail(wide, "tag");
    ASSERT_TRUE(selection.GetThumbnail(out, -1));
    EXPECT_EQ(out.size(), QSize(256, 128));
    EXPECT_EQ(selection.GetThumbnailTag(), "tag");
    ASSERT_TRUE(selection.GetThumbnail(out, 64));
    EXPECT_EQ(out.size(), QSize(64, 32));
    EXPECT_EQ(out.text("Thumbnail"), "tag");
    // A null picture clears the list, so that the thumbnail is made again.
    selection.UpdateThumbnail(QImage(), "tag3");
    EXPECT_FALSE(selection.GetThumbnail(out, -1));
    EXPECT_TRUE(out.isNull());
    EXPECT_EQ(selection.GetThumbnailTag(), QString());

    RasterLayer layer;
    layer.UpdateThumbnail(wide, true, "mask");
    EXPECT_FALSE(layer.GetThumbnail(out, true, 64)); // no mask
}

} // namespace
