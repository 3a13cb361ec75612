// What copied document data yields: a single layer cut to the selection, one colour channel, the selection itself,
// compositions of named layers, and the picture that other programs receive.

#include "document/DocumentClipboard.h"
#include "Fixtures.h"
#include "document/LayerCombiner.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "document/WorkSpace.h"
#include "support/Planes.h"

#include <QImage>

#include <gtest/gtest.h>

namespace Nirax::Document {
namespace {

using namespace DataStorage;
using Fixture::rgba;
using Fixture::sampleAt;
using Fixture::seededLayer;

/// A selection of `value` over `bounds` (canvas coordinates of its raster) on a raster placed at `offset`.
shared_ptr<Selection> selectionOf(unsigned id, const IRect& bounds, IPoint offset, std::uint8_t value) {
    ChannelPtr raster(new DataChannel(ISize(100, 80), ChannelType::UInt8));
    raster.exclusiveData()->fillRect(bounds, &value);
    shared_ptr<Selection> selection(new Selection);
    selection.rw()->SetId(id);
    selection.rw()->SetRaster(raster);
    selection.rw()->SetOffset(offset);
    return selection;
}

/// A 100 x 80 RGBA document: layer 1 (60 x 50 at (0, 0)) above layer 2 (50 x 40 at (40, 30)), one selection.
DocumentData::ptr_t document(const shared_ptr<Selection>& selection) {
    DocumentData::ptr_t doc = Fixture::overlappingLayersDocument();
    if (selection) {
        shared_ptr<Selection> added = selection;
        doc.rw()->AddSelection(added, 0, InsertBefore);
    }
    return doc;
}

ActiveLayers only(unsigned id) {
    ActiveLayers record;
    record.SetSingleActiveLayer(id);
    return record;
}

TEST(DocumentClipboard, ALayerIsCutToTheSelectionAtItsCanvasPlace) {
    struct Case {
        IPoint selectionOffset;
        IPoint canvasCorner; // where the result's sample (0, 0) lies
    };
    for (const Case& c : {Case{{0, 0}, {10, 10}}, Case{{5, 5}, {15, 15}}}) {
        const DocumentData::ptr_t doc = document(selectionOf(1, {10, 10, 30, 20}, c.selectionOffset, 128));
        const DataCursor cursor(nullptr, doc, 1, rgba, only(1));
        PixelPlane out;
        ASSERT_TRUE(cursor.Calculate(out));
        ASSERT_EQ(out.size(), ISize(20, 10));
        const PixelPlane& layer = *doc->Get<RasterLayer>(1)->Plane();
        for (const IPoint at : {IPoint{0, 0}, IPoint{19, 9}, IPoint{7, 3}}) {
            const int x = c.canvasCorner.x + at.x, y = c.canvasCorner.y + at.y;
            EXPECT_EQ(sampleAt(out, Channel::Red, at.x, at.y), sampleAt(layer, Channel::Red, x, y));
            const int alpha = sampleAt(layer, Channel::Alpha, x, y);
            EXPECT_NEAR(sampleAt(out, Channel::Alpha, at.x, at.y), alpha * 128 / 255.0, 1);
        }
    }
}

TEST(DocumentClipboard, ChannelsOtherThanTheColoursComeAsGray) {
    const DocumentData::ptr_t doc = document(selectionOf(1, {10, 10, 30, 20}, {0, 0}, 200));
    const PixelPlane& layer = *doc->Get<RasterLayer>(1)->Plane();

    PixelPlane red;
    ASSERT_TRUE(DataCursor(nullptr, doc, 0, ChannelSet{Channel::Red}, only(1)).Calculate(red));
    EXPECT_EQ(red.channelSet(), (ChannelSet{Channel::Gray, Channel::Alpha}));
    EXPECT_EQ(sampleAt(red, Channel::Gray, 33, 21), sampleAt(layer, Channel::Red, 33, 21));

    // The selection itself, at its own size, neither cut nor moved.
    PixelPlane selection;
    ASSERT_TRUE(DataCursor(nullptr, doc, 1, ChannelSet{Channel::Selection}, only(1)).Calculate(selection));
    EXPECT_EQ(selection.size(), doc->GetSelection(1, false)->Raster()->size());
    EXPECT_EQ(sampleAt(selection, Channel::Gray, 12, 12), 200);

    // Without a selection, a zero plane of the canvas.
    PixelPlane none;
    ASSERT_TRUE(DataCursor(nullptr, doc, 7, ChannelSet{Channel::Selection}, only(1)).Calculate(none));
    EXPECT_EQ(none.size(), ISize(100, 80));
    EXPECT_EQ(sampleAt(none, Channel::Gray, 12, 12), 0);

    // Nothing to make: effects selected, or no channel that can be taken.
    ActiveLayers effects = only(1);
    effects.effectsSelected = true;
    PixelPlane untouched;
    EXPECT_FALSE(DataCursor(nullptr, doc, 1, rgba, effects).Calculate(untouched));
    EXPECT_FALSE(DataCursor(nullptr, doc, 1, ChannelSet{Channel::Extra}, only(1)).Calculate(untouched));
    EXPECT_TRUE(untouched.isEmpty());
}

TEST(DocumentClipboard, APlaneWithoutAlphaTakesTheSelectionOnce) {
    PixelPlane plane(ChannelSet{Channel::Gray}, ChannelType::UInt8, {100, 80});
    const std::uint8_t gray = 90;
    plane.channelReadWrite(Channel::Gray)->fillRect(plane.rect(), &gray);
    ApplySelection(plane, selectionOf(1, {0, 0, 100, 80}, {0, 0}, 128));
    ASSERT_TRUE(plane.hasChannel(Channel::Alpha));
    EXPECT_EQ(sampleAt(plane, Channel::Alpha, 50, 40), 128);
    EXPECT_EQ(sampleAt(plane, Channel::Gray, 50, 40), 90);
}

TEST(DocumentClipboard, NamedLayersInsideOneGroupAreComposedWithoutTheirNeighbours) {
    // The root holds one group of three layers; two of them are copied, and where only the third lies the result
    // is empty.
    DocumentData::ptr_t doc(new DocumentData);
    doc.rw()->SetSize({100, 80});
    doc.rw()->SetChannelSet(rgba);
    auto* group = new LayerGroup;
    group->SetId(9);
    group->SetBlendChannels(rgba);
    group->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    Layer::ptr_t groupHandle(group);
    doc.rw()->internalAddLayer(groupHandle, 0, 0, InsertBefore);
    Layer::ptr_t layers[] = {seededLayer(3, {40, 0}, {20, 20}, 3), seededLayer(2, {40, 30}, {50, 40}, 2),
                             seededLayer(1, {0, 0}, {30, 20}, 1)};
    for (Layer::ptr_t& layer : layers)
        doc.rw()->internalAddLayer(layer, 9, 0, InsertBefore);

    ActiveLayers named;
    named.ids = {2, 3};
    const DataCursor cursor(nullptr, doc, 0, rgba, named);
    PixelPlane out;
    ASSERT_TRUE(cursor.Calculate(out));
    ASSERT_EQ(out.size(), ISize(100, 80));
    int covered = 0;
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(sampleAt(out, Channel::Alpha, x, 5), 0) << x;
        covered += sampleAt(out, Channel::Alpha, 60 + x, 50) > 0;
    }
    EXPECT_GT(covered, 5);
    // The prepared document is kept and composed directly the next time.
    EXPECT_TRUE(cursor.layers.ids.empty());
    PixelPlane again;
    ASSERT_TRUE(cursor.Calculate(again));
    EXPECT_EQ(Nirax::Test::difference(again, out), "");
}

TEST(DocumentClipboard, OtherProgramsGetAPictureOfAtMostTwoHundredMebibytes) {
    struct Case {
        ISize size;
        int pixelBytes;
        ISize picture;
    };
    const Case cases[] = {
        {{10000, 8000}, 4, {6554, 5243}},
        {{4000, 12000}, 8, {2185, 6554}},
        {{10240, 5120}, 4, {10240, 5120}}, // exactly the limit
        {{1, 1}, 4, {1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipboardMimeData::ImageSize(c.size, c.pixelBytes), c.picture) << c.size.width;
}

TEST(DocumentClipboard, TheClipboardOffersAPictureAndMarksItsOwnData) {
    const DocumentData::ptr_t doc = document(selectionOf(1, {10, 10, 30, 20}, {0, 0}, 255));
    ClipboardMimeData data(nullptr, doc, 1, rgba, only(1));
    EXPECT_EQ(data.formats(), (QStringList{"application/x-qt-image", "application/nirax-document-clipboard"}));
    EXPECT_FALSE(data.data("application/nirax-document-clipboard").size() > 0);
    const QImage picture = qvariant_cast<QImage>(data.imageData());
    ASSERT_EQ(picture.size(), QSize(20, 10));
    const QRgb pixel = picture.pixel(3, 2);
    const PixelPlane& layer = *doc->Get<RasterLayer>(1)->Plane();
    EXPECT_EQ(qAlpha(pixel), sampleAt(layer, Channel::Alpha, 13, 12));
    EXPECT_EQ(data.ResultPlane().size(), ISize(20, 10));
    // Stored now: the base lists it, and so does the clipboard's own list after it.
    EXPECT_EQ(data.formats().count("application/x-qt-image"), 2);
    EXPECT_EQ(data.formats().mid(data.formats().size() - 2),
              (QStringList{"application/x-qt-image", "application/nirax-document-clipboard"}));
    EXPECT_EQ(CursorOf(&data), static_cast<const DataCursor*>(&data));
    // The meta-object answers the cursor by the name that the class writes.
    EXPECT_EQ(data.qt_metacast("Document::DataCursor"), static_cast<DataCursor*>(&data));
    DragAndDropMimeData drag(nullptr, doc, 1, rgba, only(1));
    EXPECT_EQ(drag.qt_metacast("Document::DataCursor"), static_cast<DataCursor*>(&drag));
    QMimeData plain;
    EXPECT_EQ(CursorOf(&plain), nullptr);
}

} // namespace
} // namespace Nirax::Document
