#include "Fixtures.h"
#include "base/Progress.h"
#include "datastorage/color/ProfileRegistry.h"
#include "datastorage/planes/PixelPlane.h"
#include "document/DocumentData.h"
#include "document/Placement.h"
#include "document/RasterLayer.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Document;
using DataStorage::Channel;
using DataStorage::ChannelType;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using Nirax::Test::sampleAt;

namespace {

using Fixture::rgba;

/// Sample (x, y) of the content is 1 + (x + 3 y) % 250: never zero, and different from its neighbours.
int content(int x, int y) {
    return 1 + (x + 3 * y) % 250;
}

ChannelPtr patterned(const ISize& size) {
    return ChannelPtr(new DataChannel(Nirax::Test::channelOf<std::uint8_t>(size, content)));
}

bool onGrid(const IPoint& offset) {
    return offset.x % 64 == 0 && offset.y % 64 == 0;
}

/// The raster's samples lie where they were on the canvas.
void expectInPlace(const DataChannel& raster, const IPoint& offset, const IPoint& oldOffset, const ISize& oldSize) {
    for (const IPoint canvas : {IPoint{oldOffset.x, oldOffset.y}, IPoint{oldOffset.x + oldSize.width - 1, oldOffset.y},
                                IPoint{oldOffset.x + 17, oldOffset.y + oldSize.height - 1}}) {
        const int x = canvas.x - offset.x, y = canvas.y - offset.y;
        EXPECT_EQ(sampleAt<std::uint8_t>(raster, x, y), content(canvas.x - oldOffset.x, canvas.y - oldOffset.y))
            << canvas.x << ", " << canvas.y;
    }
}

TEST(Geometry, ContentPlacementCoversCanvasAndContentOnTheGrid) {
    struct Case {
        IRect bounds;
        IPoint position;
        bool crop;
        ISize size;
        IPoint offset;
        IPoint destination;
    };
    const ISize canvas{1000, 800};
    for (const Case& c : {Case{{0, 0, 100, 100}, {50, 50}, false, {1000, 800}, {0, 0}, {50, 50}},
                          {{0, 0, 20, 20}, {-10, 5}, false, {1064, 800}, {-64, 0}, {54, 5}},
                          {{0, 0, 20, 20}, {-10, 5}, true, {1000, 800}, {0, 0}, {-10, 5}},
                          {{}, {990, 790}, false, {1020, 820}, {0, 0}, {990, 790}}}) {
        ISize size = canvas;
        IPoint offset, destination;
        evalContentPlacement(c.bounds, {30, 30}, c.position, c.crop, size, offset, destination);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(offset, c.offset);
        EXPECT_EQ(destination, c.destination);
    }
}

TEST(Geometry, ValidationKeepsPixelsInPlaceAndIsStable) {
    DocumentData document;
    document.SetSize({1000, 800});
    for (const IPoint start : {IPoint{50, 50}, IPoint{-10, 30}, IPoint{950, 770}}) {
        shared_ptr<Selection> selection(new Selection);
        selection.rw()->SetRaster(patterned({100, 100}));
        selection.rw()->SetOffset(start);
        selection->InitValidation(&document);
        ASSERT_TRUE(selection->Raster());
        EXPECT_TRUE(onGrid(selection->Offset()));
        EXPECT_LE(selection->Offset().x, std::min(start.x, 0));
        EXPECT_GE(selection->Offset().x + selection->Raster()->width(), std::max(start.x + 100, 1000));
        expectInPlace(*selection->Raster(), selection->Offset(), start, {100, 100});
        EXPECT_EQ(selection->OpacityBounds().translated(selection->Offset()), IRect(start, ISize{100, 100}));

        const DataChannel* raster = selection->Raster().get();
        const IPoint offset = selection->Offset();
        selection->InitValidation(&document);
        EXPECT_EQ(selection->Raster().get(), raster) << "a second validation rebuilt the raster";
        EXPECT_EQ(selection->Offset(), offset);
    }
    // A shared selection is left alone.
    shared_ptr<Selection> shared(new Selection);
    shared.rw()->SetRaster(patterned({100, 100}));
    shared_ptr<Selection> other = shared;
    shared->InitValidation(&document);
    EXPECT_EQ(shared->Raster()->size(), ISize(100, 100));
}

TEST(Geometry, RasterLayerValidationConvertsAndPlaces) {
    DocumentData document;
    document.SetSize({300, 200});
    document.SetChannelType(ChannelType::UInt16);
    auto* layer = new RasterLayer;
    Layer::ptr_t handle(layer);
    PixelPlane plane(rgba, ChannelType::UInt8, {40, 30});
    for (Channel channel : rgba)
        plane.addChannel(channel, Nirax::Test::channelOf<std::uint8_t>({40, 30}, content));
    layer->SetPlane(PlanePtr(new PixelPlane(plane)));
    layer->SetOffset({70, 10});
    layer->SetBlendChannels(rgba);
    handle->InitValidation(&document);

    const PixelPlane& placed = layer->RasterPlane();
    EXPECT_EQ(placed.channelType(), ChannelType::UInt16);
    EXPECT_TRUE(onGrid(layer->Offset()));
    EXPECT_EQ(sampleAt<std::uint16_t>(placed, Channel::Green, 70 + 5 - layer->Offset().x, 10 + 7 - layer->Offset().y),
              content(5, 7) * 257);
    const PixelPlane* before = &layer->RasterPlane();
    handle->InitValidation(&document);
    EXPECT_EQ(&layer->RasterPlane(), before);
    EXPECT_EQ(layer->Plane().get(), before);
}

TEST(Geometry, ValidationGivesAProfileWithoutTouchingASharedPlane) {
    DocumentData document;
    document.SetSize({64, 64});
    document.SetProfile(DataStorage::DefaultProfile(DataStorage::ColorSpace::RGB));
    const PlanePtr plane(new PixelPlane(Nirax::Test::seededPlane(rgba, ChannelType::UInt8, {64, 64}, 4)));
    auto* layer = new RasterLayer;
    Layer::ptr_t handle(layer);
    layer->SetPlane(plane);
    handle->InitValidation(&document);
    EXPECT_EQ(layer->RasterPlane().profile(), document.Profile());
    EXPECT_FALSE(plane->profile()) << "the other holder's plane was changed";
}

TEST(Geometry, APlaneWithoutAlphaStaysVisibleThroughARebuild) {
    const DataStorage::ChannelSet rgb{Channel::Red, Channel::Green, Channel::Blue};
    auto* layer = new RasterLayer;
    Layer::ptr_t handle(layer);
    layer->SetBlendChannels(rgb);
    layer->SetPlane(PlanePtr(new PixelPlane(Nirax::Test::seededPlane(rgb, ChannelType::UInt8, {50, 40}, 3))));
    EXPECT_EQ(layer->OpacityBounds(), IRect(0, 0, 50, 40));
    const std::uint8_t red = sampleAt<std::uint8_t>(layer->RasterPlane(), Channel::Red, 10, 10);
    layer->Translate({100, 0}, {400, 300}, {});
    EXPECT_EQ(layer->OpacityBounds().translated(layer->Offset()), IRect(100, 0, 150, 40));
    EXPECT_EQ(sampleAt<std::uint8_t>(layer->RasterPlane(), Channel::Red, 110 - layer->Offset().x, 10), red);
}

TEST(Geometry, TranslationMovesOrRebuilds) {
    const ISize canvas{200, 100};
    const auto made = [] {
        shared_ptr<Selection> selection(new Selection);
        selection.rw()->SetRaster(patterned({64, 64}));
        return selection;
    };
    // Fast: only the offset moves.
    shared_ptr<Selection> fast = made();
    const DataChannel* raster = fast->Raster().get();
    fast.rw()->Translate({10, 0}, canvas, eXFormStrategy::XFormFast);
    EXPECT_EQ(fast->Offset(), IPoint(10, 0));
    EXPECT_EQ(fast->Raster().get(), raster);

    // Fast with crop, and crop alone, rebuild to the canvas; content outside it is dropped.
    for (XFormStrategies strategy :
         {XFormStrategies(eXFormStrategy::XFormCrop), eXFormStrategy::XFormCrop | eXFormStrategy::XFormFast}) {
        shared_ptr<Selection> cropped = made();
        cropped.rw()->Translate({-32, 50}, canvas, strategy);
        EXPECT_EQ(cropped->Raster()->size(), canvas);
        EXPECT_EQ(cropped->Offset(), IPoint());
        EXPECT_EQ(cropped->OpacityBounds(), IRect(0, 50, 32, 100));
        EXPECT_EQ(sampleAt<std::uint8_t>(*cropped->Raster(), 0, 50), content(32, 0));
    }

    // Without strategy: the union of canvas and content, on the grid.
    shared_ptr<Selection> moved = made();
    moved.rw()->Translate({-10, 0}, canvas, {});
    EXPECT_EQ(moved->Offset(), IPoint(-64, 0));
    expectInPlace(*moved->Raster(), moved->Offset(), {-10, 0}, {64, 64});
    const DataChannel* validated = moved->Raster().get();
    moved.rw()->Translate({}, canvas, {});
    EXPECT_EQ(moved->Raster().get(), validated);
}

TEST(Geometry, TransformRendersThroughTheDocumentTransform) {
    const ISize canvas{256, 128};
    shared_ptr<Selection> source(new Selection);
    source.rw()->SetRaster(patterned({64, 64}));
    source.rw()->SetOffset({64, 0});
    source->InitValidation(nullptr);

    // A shift by (10, 20) with nearest sampling moves every sample exactly.
    sDocXForm shift = source->GetXForm(true);
    shift.imagePivot = {shift.imagePivot.x + 10, shift.imagePivot.y + 20};
    shift.UpdateMatrices();
    shared_ptr<Selection> target(new Selection);
    target.rw()->Transform(source.get(), shift, canvas, eXFormStrategy::XFormFast, nullptr);
    ASSERT_TRUE(target->Raster());
    EXPECT_TRUE(onGrid(target->Offset()));
    for (const IPoint p : {IPoint{0, 0}, IPoint{63, 0}, IPoint{5, 40}}) {
        const int x = 64 + p.x + 10 - target->Offset().x, y = p.y + 20 - target->Offset().y;
        EXPECT_EQ(sampleAt<std::uint8_t>(*target->Raster(), x, y), content(p.x, p.y)) << p.x << ", " << p.y;
    }
    EXPECT_EQ(target->OpacityBounds().translated(target->Offset()), IRect(74, 20, 138, 84));

    // An empty transform, and one that flattens the content, change nothing.
    const DataChannel* raster = target->Raster().get();
    sDocXForm flat = shift;
    flat.scale = {0, 1};
    flat.forward = {0, 0, 0, 1, 0, 0};
    for (const sDocXForm& transform : {sDocXForm(), flat}) {
        target.rw()->Transform(source.get(), transform, canvas, {}, nullptr);
        EXPECT_EQ(target->Raster().get(), raster);
    }
}

TEST(Geometry, RasterLayersTransformAllTheirChannels) {
    auto* source = new RasterLayer;
    Layer::ptr_t handle(source);
    PixelPlane plane(rgba, ChannelType::UInt8, {64, 64});
    for (Channel channel : rgba)
        plane.addChannel(channel, Nirax::Test::channelOf<std::uint8_t>({64, 64}, content));
    source->SetPlane(PlanePtr(new PixelPlane(plane)));
    sDocXForm shift = source->GetXForm(true);
    shift.imagePivot = {shift.imagePivot.x + 3, shift.imagePivot.y + 70};
    shift.UpdateMatrices();
    RasterLayer target;
    target.Transform(source, shift, {128, 192}, eXFormStrategy::XFormFast, nullptr);
    ASSERT_FALSE(target.RasterPlane().isEmpty());
    EXPECT_TRUE(onGrid(target.Offset()));
    for (Channel channel : {Channel::Blue, Channel::Alpha})
        EXPECT_EQ(sampleAt<std::uint8_t>(target.RasterPlane(), channel, 3 + 9 - target.Offset().x,
                                         70 + 4 - target.Offset().y),
                  content(9, 4));
    EXPECT_EQ(target.OpacityBounds().translated(target.Offset()), IRect(3, 70, 67, 134));
}

TEST(Geometry, StoppedTransformLeavesTheRaster) {
    shared_ptr<Selection> source(new Selection);
    source.rw()->SetRaster(patterned({64, 64}));
    shared_ptr<Selection> target(new Selection);
    target.rw()->SetRaster(patterned({64, 64}));
    const DataChannel* raster = target->Raster().get();
    DataStorage::ProgressData progress;
    progress.stopFlag = true;
    sDocXForm transform = source->GetXForm(true);
    transform.rotation = 30;
    transform.UpdateMatrices();
    target.rw()->Transform(source.get(), transform, {64, 64}, {}, &progress);
    EXPECT_EQ(target->Raster().get(), raster);
    EXPECT_EQ(target->Offset(), IPoint());
}

TEST(Geometry, MaskMultipliesIntoAlphaWhereItLies) {
    auto* layer = new RasterLayer;
    Layer::ptr_t handle(layer);
    EXPECT_FALSE(layer->ApplyMask()); // no plane, no mask: nothing to do
    PixelPlane plane(rgba, ChannelType::UInt8, {128, 64});
    const std::uint8_t full = 255, none = 0;
    plane.channelReadWrite(Channel::Alpha)->fillRect(plane.rect(), &full);
    layer->SetPlane(PlanePtr(new PixelPlane(plane)));
    EXPECT_FALSE(layer->ApplyMask());
    ChannelPtr mask(new DataChannel({128, 64}, ChannelType::UInt8));
    mask.exclusiveData()->fillRect({0, 0, 64, 64}, &none);
    mask.exclusiveData()->fillRect({64, 0, 128, 64}, &full);
    layer->SetMask(mask);
    layer->SetMaskOffset({10, 0});
    EXPECT_TRUE(layer->ApplyMask());
    EXPECT_EQ(sampleAt<std::uint8_t>(layer->RasterPlane(), Channel::Alpha, 73, 5), 0);
    EXPECT_EQ(sampleAt<std::uint8_t>(layer->RasterPlane(), Channel::Alpha, 74, 5), 255);
    EXPECT_EQ(sampleAt<std::uint8_t>(layer->RasterPlane(), Channel::Alpha, 5, 5), 255); // the mask does not reach
    EXPECT_EQ(layer->State() & eLayerState::BoundsDirty, LayerStates(eLayerState::BoundsDirty));
    EXPECT_EQ(sampleAt<std::uint8_t>(plane, Channel::Alpha, 20, 5), 255) << "the shared plane was written";
}

} // namespace
