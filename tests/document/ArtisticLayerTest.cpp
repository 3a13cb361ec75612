#include "document/ArtisticLayer.h"
#include "Fixtures.h"
#include "datastorage/planes/PixelPlane.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Document;
using DataStorage::Channel;
using DataStorage::ChannelType;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using Holder = ArtisticLayer::sDataHolder;
using Nirax::Test::sampleAt;

namespace {

using Fixture::rgba;
const ISize size{128, 96};

Holder holder(int flags) {
    Holder h;
    h.raster = Nirax::Test::seededPlane(rgba, ChannelType::UInt8, size, 5); // stale pixels everywhere
    h.flags = flags;
    return h;
}

std::array<int, 4> pixel(const PixelPlane& plane, int x, int y) {
    return {sampleAt<std::uint8_t>(plane, Channel::Red, x, y), sampleAt<std::uint8_t>(plane, Channel::Green, x, y),
            sampleAt<std::uint8_t>(plane, Channel::Blue, x, y), sampleAt<std::uint8_t>(plane, Channel::Alpha, x, y)};
}

/// An opaque or half-covering paint of one colour, raster-sized.
PlanePtr paint(std::uint8_t alpha, ISize paintSize = size) {
    PlanePtr plane(new PixelPlane(rgba, ChannelType::UInt8, paintSize));
    const std::uint8_t colour[4] = {200, 40, 40, alpha};
    DataStorage::fill(*plane.exclusiveData(), plane->rect(), colour,
                      DataStorage::PixelFormat(rgba, ChannelType::UInt8));
    return plane;
}

TEST(ArtisticLayer, NothingVisibleClearsTheRectangle) {
    struct Case {
        int flags;
        float opacity;
    };
    for (const Case& c :
         {Case{0, 1}, {Holder::BackgroundOn, 0.0000005f}, {Holder::TextureOn | Holder::BackgroundOn, 1}}) {
        Holder h = holder(c.flags);
        h.backgroundOpacity = c.opacity;
        const std::array<int, 4> outside = pixel(h.raster, 100, 80);
        h.UpdateRasterPlane({0, 0, 64, 64}, nullptr);
        EXPECT_EQ(pixel(h.raster, 10, 10), (std::array<int, 4>{0, 0, 0, 0})) << c.flags;
        EXPECT_EQ(pixel(h.raster, 100, 80), outside);
    }
}

TEST(ArtisticLayer, BackgroundRunsFromColourOneToColourTwo) {
    for (float transition : {1.0f, -1.0f}) {
        Holder h = holder(Holder::BackgroundOn);
        h.transition = transition;
        h.UpdateRasterPlane(h.raster.rect(), nullptr);
        const int c = transition == 1 ? 255 : 192;
        EXPECT_EQ(pixel(h.raster, 64, 40), (std::array<int, 4>{c, c, c, 255}));
    }
    Holder h = holder(Holder::BackgroundOn);
    h.transition = 0;
    h.backgroundOpacity = 0.5f;
    h.UpdateRasterPlane(h.raster.rect(), nullptr);
    EXPECT_EQ(pixel(h.raster, 0, 0)[3], 128);
    EXPECT_NEAR(pixel(h.raster, 0, 0)[0], 255, 1);
    EXPECT_NEAR(pixel(h.raster, size.width - 1, size.height - 1)[0], 192, 1);
    const int middle = pixel(h.raster, size.width / 2, size.height / 2)[0];
    EXPECT_GT(middle, 192);
    EXPECT_LT(middle, 255);
}

TEST(ArtisticLayer, PaintIsLitAndCompositedOverTheBackground) {
    Holder opaque = holder(Holder::BackgroundOn);
    opaque.transition = 1;
    opaque.paint = paint(255);
    opaque.UpdateRasterPlane(opaque.raster.rect(), nullptr);
    const std::array<int, 4> lit = pixel(opaque.raster, 50, 50);
    EXPECT_EQ(lit[3], 255);
    EXPECT_GT(lit[0], lit[1]); // the paint's hue, a little brighter for the flat light
    EXPECT_NEAR(lit[1], 40 + 0.0214 * 255, 2);

    Holder half = holder(Holder::BackgroundOn);
    half.transition = 1;
    half.paint = paint(128);
    half.UpdateRasterPlane(half.raster.rect(), nullptr);
    const std::array<int, 4> mixed = pixel(half.raster, 50, 50);
    EXPECT_EQ(mixed[3], 255);
    EXPECT_EQ(mixed[0], (128 * lit[0] + 255 * 127 * 255 / 255) / 255);
}

TEST(ArtisticLayer, PaintOfAnotherSizeContributesNothing) {
    Holder h = holder(Holder::BackgroundOn);
    h.transition = 1;
    h.paint = paint(255, {10, 10});
    h.paintHeight = ChannelPtr(new DataChannel({3, 3}, ChannelType::Float));
    h.UpdateRasterPlane(h.raster.rect(), nullptr);
    EXPECT_EQ(pixel(h.raster, 5, 5), (std::array<int, 4>{255, 255, 255, 255}));

    Holder textured = holder(Holder::TextureOn);
    textured.texture =
        ChannelPtr(new DataChannel(Nirax::Test::channelOf<std::uint16_t>({8, 8}, [](int x, int) { return x * 8000; })));
    textured.textureScale = -3; // not a size: the texture is left out
    textured.UpdateRasterPlane(textured.raster.rect(), nullptr);
    EXPECT_EQ(pixel(textured.raster, 5, 5)[3], 0);
}

TEST(ArtisticLayer, ResizingMovesThePaintAndAnEmptySizeReleasesIt) {
    Holder h;
    h.paint = paint(255);
    h.paintHeight = ChannelPtr(new DataChannel(size, ChannelType::Float));
    h.UpdateInternal({256, 256}, {0, 0, 64, 64}, {64, 0});
    ASSERT_TRUE(h.paint);
    EXPECT_EQ(h.paint->size(), ISize(256, 256));
    EXPECT_EQ(pixel(*h.paint, 70, 5)[3], 255);
    EXPECT_EQ(pixel(*h.paint, 5, 5)[3], 0);
    EXPECT_EQ(h.paintHeight->size(), ISize(256, 256));
    h.UpdateInternal({0, 10}, {}, {});
    EXPECT_FALSE(h.paint);
    EXPECT_FALSE(h.paintHeight);

    ArtisticLayer layer;
    ArtisticLayer copy(layer);
    layer.SetDataHolder(ArtisticLayer::DataHolderPtr(new Holder(holder(0))));
    ArtisticLayer shared(layer);
    EXPECT_EQ(shared.DataHolder().get(), layer.DataHolder().get());
    EXPECT_EQ(layer.LayerCaps(), LayerCapabilities::fromInt(6));
    EXPECT_EQ(layer.OpacityBounds(), IRect(0, 0, 128, 96));
}

TEST(ArtisticLayer, MovingRebuildsTheRasterAndThePaintTogether) {
    auto* layer = new ArtisticLayer;
    Layer::ptr_t handle(layer);
    Holder h = holder(Holder::BackgroundOn);
    h.transition = 1;
    h.paint = paint(255);
    h.UpdateRasterPlane(h.raster.rect(), nullptr);
    const std::array<int, 4> lit = pixel(h.raster, 10, 10);
    layer->SetDataHolder(ArtisticLayer::DataHolderPtr(new Holder(h)));
    layer->Translate({-10, 5}, {300, 200}, {});
    const Holder& moved = *layer->DataHolder();
    EXPECT_EQ(layer->Offset(), IPoint(-64, 0));
    EXPECT_EQ(moved.raster.size(), moved.paint->size());
    EXPECT_EQ(pixel(moved.raster, 10 - 10 + 64, 10 + 5), lit);
    EXPECT_EQ(pixel(*moved.paint, 64 - 10, 5)[3], 255);
    EXPECT_EQ(layer->OpacityBounds().translated(layer->Offset()), IRect(-10, 5, 118, 101));
    EXPECT_EQ(pixel(h.raster, 10, 10), lit) << "the holder that was set was changed";
}

TEST(ArtisticLayer, ACroppedMoveTakesThePaintOffTheCanvasWithTheRaster) {
    auto* layer = new ArtisticLayer;
    Layer::ptr_t handle(layer);
    Holder h = holder(0);
    // Paint from column 20 on: where it lands shows how far it went.
    h.paint = paint(0);
    const std::uint8_t opaque[4] = {200, 40, 40, 255};
    DataStorage::fill(*h.paint.exclusiveData(), IRect(20, 0, 128, 96), opaque,
                      DataStorage::PixelFormat(rgba, ChannelType::UInt8));
    const std::array<int, 4> stale = pixel(h.raster, 25, 10);
    layer->SetDataHolder(ArtisticLayer::DataHolderPtr(new Holder(h)));
    layer->Translate({-10, 5}, {300, 200}, eXFormStrategy::XFormCrop);
    const Holder& moved = *layer->DataHolder();
    EXPECT_EQ(layer->Offset(), IPoint(0, 0));
    ASSERT_EQ(moved.raster.size(), ISize(300, 200));
    ASSERT_EQ(moved.paint->size(), moved.raster.size());
    EXPECT_EQ(pixel(moved.raster, 15, 15), stale);
    // Column 20 of the paint is now column 10, as the raster's column 25 is its 15.
    for (int x : {9, 10, 15, 117})
        EXPECT_EQ(pixel(*moved.paint, x, 15)[3], x >= 10 ? 255 : 0) << x;
    EXPECT_EQ(pixel(*moved.paint, 15, 4)[3], 0);
}

TEST(ArtisticLayer, TransformsResampleTheRasterOrThePaint) {
    for (XFormStrategies strategy : {XFormStrategies(eXFormStrategy::XFormFast), XFormStrategies()}) {
        auto* layer = new ArtisticLayer;
        Layer::ptr_t handle(layer);
        Holder h = holder(0);
        h.paint = paint(255);
        h.UpdateRasterPlane(h.raster.rect(), nullptr);
        layer->SetDataHolder(ArtisticLayer::DataHolderPtr(new Holder(h)));
        sDocXForm shift = layer->GetXForm(true);
        ASSERT_FALSE(shift.IsEmpty());
        shift.imagePivot = {shift.imagePivot.x + 20, shift.imagePivot.y + 10};
        shift.UpdateMatrices();
        layer->Transform(layer, shift, {256, 256}, strategy, nullptr);
        const Holder& moved = *layer->DataHolder();
        const IPoint at{30 - layer->Offset().x, 40 - layer->Offset().y}; // canvas (30, 40) was (10, 30)
        EXPECT_EQ(pixel(moved.raster, at.x, at.y)[3], 255) << int(strategy.toInt());
        EXPECT_EQ(pixel(moved.raster, 5 - layer->Offset().x, 5 - layer->Offset().y)[3], 0);
        if (!strategy) {
            EXPECT_EQ(pixel(*moved.paint, at.x, at.y)[3], 255);
        }
    }
}

} // namespace
