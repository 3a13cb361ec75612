#include "document/TextLayer.h"
#include "Fixtures.h"
#include "datastorage/planes/PixelPlane.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <QThread>

#include <cmath>

using namespace Nirax;
using namespace Nirax::Document;
using DataStorage::Channel;
using DataStorage::ChannelType;
using DataStorage::PixelPlane;
using Holder = TextLayer::sDataHolder;

namespace {

using Fixture::rgba;

void setText(Holder& holder, const QString& text, int width) {
    holder.document->setDocumentMargin(0);
    holder.document->setPlainText(text);
    holder.document->setTextWidth(width);
    holder.plane = PixelPlane(rgba, ChannelType::UInt8, {0, 0});
}

TEST(TextLayer, ResolutionAndPaintStorage) {
    Holder holder;
    holder.SetDPI({72, 72});
    EXPECT_EQ(holder.paintDevice.dotsPerMeterX(), 2835);
    holder.SetDPI({300, 300});
    EXPECT_EQ(holder.paintDevice.dotsPerMeterY(), 11811);

    QThread* thread = QThread::create([] {
        EXPECT_EQ(GetTextPaintStorage({100, 50}, false).size(), QSize(256, 256));
        EXPECT_EQ(GetTextPaintStorage({3000, 10}, false).size(), QSize(2048, 256));
        EXPECT_EQ(GetTextPaintStorage({10, 10}, true).size(), QSize(2048, 256));
    });
    thread->start();
    thread->wait();
    delete thread;

    holder.fixedBounds = {500, 300};
    EXPECT_EQ(holder.BoundsSize(), ISize(500, 300));
}

TEST(TextLayer, RenderingFillsAGridPlaneAndClearsWhatTheTextLeft) {
    Holder holder;
    holder.SetDPI({72, 72});
    setText(holder, "Glow lines", 300);
    QAbstractTextDocumentLayout::PaintContext context;
    IRegion changed;
    holder.UpdateRasterPlane({}, {}, context, &changed);
    const ISize bounds = holder.BoundsSize();
    ASSERT_GT(bounds.width, 0);
    EXPECT_EQ(holder.plane.width() % 64, 0);
    EXPECT_EQ(holder.plane.height() % 64, 0);
    EXPECT_GE(holder.plane.width(), bounds.width);
    EXPECT_FALSE(changed.isEmpty());
    const std::vector<std::uint8_t> alpha = Nirax::Test::flat<std::uint8_t>(holder.plane, Channel::Alpha);
    EXPECT_TRUE(std::any_of(alpha.begin(), alpha.end(), [](std::uint8_t a) { return a > 0; })) << "no glyph drawn";

    // An empty text leaves a transparent plane and reports all of it.
    holder.document->setPlainText(QString());
    holder.document->setTextWidth(0);
    holder.UpdateRasterPlane({}, {}, context, &changed);
    const std::vector<std::uint8_t> cleared = Nirax::Test::flat<std::uint8_t>(holder.plane, Channel::Alpha);
    EXPECT_TRUE(std::all_of(cleared.begin(), cleared.end(), [](std::uint8_t a) { return a == 0; }));
    EXPECT_EQ(changed.BoundsBox(), holder.plane.rect());
}

TEST(TextLayer, WideTextIsPaintedInTilesAndFixedBoundsCap) {
    Holder holder;
    holder.SetDPI({72, 72});
    setText(holder, QString(800, QLatin1Char('W')), 10000); // wider than its box
    holder.fixedBounds = {5000, 40};
    QAbstractTextDocumentLayout::PaintContext context;
    IRegion changed;
    holder.UpdateRasterPlane({}, {}, context, &changed);
    EXPECT_EQ(holder.plane.size(), ISize(5056, 64));
    const std::vector<std::uint8_t> alpha = Nirax::Test::flat<std::uint8_t>(holder.plane, Channel::Alpha);
    // Glyphs in each of the three tiles of at most 2048 columns.
    for (int tile = 0; tile < 3; ++tile) {
        bool drawn = false;
        for (int y = 0; y < 40 && !drawn; ++y)
            for (int x = tile * 2048; x < std::min(tile * 2048 + 2048, 4900) && !drawn; ++x)
                drawn = alpha[std::size_t(y) * holder.plane.width() + x] > 0;
        EXPECT_TRUE(drawn) << "tile " << tile;
    }
    EXPECT_FALSE(context.clip.isNull()); // the tiles clip the layout
}

TEST(TextLayer, ScaledTilesClipTheLayoutWhereTheNeighbourEnds) {
    Holder holder;
    holder.SetDPI({72, 72});
    setText(holder, QString(400, QLatin1Char('W')), 10000);
    holder.fixedBounds = {3000, 40};
    holder.scale = {0.9, 0.9};
    QAbstractTextDocumentLayout::PaintContext context;
    holder.UpdateRasterPlane({}, {}, context, nullptr);
    // Two tiles across 2700 columns; the second starts at column 2048, which the layout sees at 2048 / 0.9.
    const sDocXForm x = holder.GetXForm({});
    const long paintLeft = std::lround(x.ContentsToImage(DRect(0, 0, 3000, 40)).left);
    const double left = x.inverse.map(DPoint(double(paintLeft + 2048), 0)).x;
    ASSERT_GT(std::abs(left - std::round(left)), 0.1) << "the tile edge falls on a whole pixel";
    EXPECT_NEAR(context.clip.left(), left, 0.001);
    EXPECT_NEAR(context.clip.right(), 3000, 0.001);
}

TEST(TextLayer, SwappedContentsLayOutOnTheirOwnPaintDevices) {
    Holder a, b;
    a.SetDPI({72, 72});
    b.SetDPI({300, 300});
    setText(a, "a", 100);
    setText(b, "b", 100);
    a.swap(b);
    EXPECT_EQ(a.document->documentLayout()->paintDevice(), &a.paintDevice);
    EXPECT_EQ(b.document->documentLayout()->paintDevice(), &b.paintDevice);
    EXPECT_EQ(a.paintDevice.dotsPerMeterX(), 11811);
    EXPECT_EQ(a.document->toPlainText(), "b");
    Holder copy(a);
    EXPECT_EQ(copy.document->documentLayout()->paintDevice(), &copy.paintDevice);
    EXPECT_EQ(copy.document->toPlainText(), "b");
}

TEST(TextLayer, TransformAddsToTheTextsOwnParameters) {
    TextLayer layer;
    TextLayer::DataHolderPtr content(new Holder);
    setText(*content.exclusiveData(), "Rotate", 120);
    layer.SetDataHolder(content);
    sDocXForm rotation = layer.GetXForm(true);
    rotation.rotation = 90;
    rotation.UpdateMatrices();
    layer.Transform(&layer, rotation, {400, 400}, {}, nullptr);
    EXPECT_FLOAT_EQ(layer.DataHolder()->angle, 90);
    EXPECT_EQ(layer.DataHolder()->scale, DPoint(1, 1));
    EXPECT_EQ(content->angle, 0) << "the shared content was changed";
    EXPECT_EQ(layer.LayerType(), eLayerType::Text);
}

TEST(TextLayer, ALayerWithoutContentHasNothingToShow) {
    TextLayer layer;
    EXPECT_TRUE(layer.RasterPlane().isEmpty());
    EXPECT_EQ(layer.OpacityBounds(), IRect());
    EXPECT_TRUE(layer.GetXForm(true).IsEmpty());
    sDocXForm transform;
    transform.Set({0, 0}, {10, 10});
    layer.Transform(&layer, transform, {100, 100}, {}, nullptr);
    EXPECT_FALSE(layer.DataHolder());
    layer.InitValidation(nullptr);
}

} // namespace
