#include "ToyFormat.h"
#include "document/ArtisticLayer.h"
#include "document/RasterLayer.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Nirax;
using namespace Nirax::Test;
using namespace Nirax::Document;

namespace {

TEST(LayeredDocument, AFlatFileLoadsAsADocumentOfOneLayer) {
    QTemporaryDir folder;
    const FileFormatManager manager{toyFormats()};
    const PixelPlane picture = seededPlane(ToyFormat::rgb, ChannelType::UInt8, {70, 40}, 1);
    const QString path = folder.filePath("picture.one");
    ASSERT_TRUE(manager.Save(manager.GetNativeSaveOptions(path, picture, {}), nullptr));

    snapshots_t snapshots;
    snapshots.list.push_back({DocumentData::ptr_t(new DocumentData), "earlier"});
    ASSERT_TRUE(manager.LoadData(path, snapshots, nullptr));
    ASSERT_EQ(snapshots.list.size(), 2u);
    const DocumentData& document = *snapshots.list.back().document;
    EXPECT_EQ(document.Size(), ISize(70, 40));
    ASSERT_EQ(document.Root()->GetChildren().size(), 1u);
    const auto layer = document.Get<RasterLayer>(1);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->Name(), "Layer 1"); // no alpha: not a background
    EXPECT_TRUE(layer->IsVisible());
    EXPECT_TRUE(layer->Combiner());
    EXPECT_EQ(document.GetActiveLayers().ids, std::vector<unsigned>{1});
    EXPECT_EQ(difference(*layer->Plane(),
                         [&] {
                             PixelPlane expected = picture;
                             expected.addChannel(Channel::Alpha, ChannelType::UInt8);
                             const std::uint8_t full = 255;
                             expected.channelReadWrite(Channel::Alpha)->fillRect(expected.rect(), &full);
                             return expected;
                         }()),
              "");
    EXPECT_EQ(document.GetMetaData()->GetValue("/TMP/FileHints", "OriginalFilename").toString(), path);

    // Saving the document through its composite: the options carry the current snapshot's metadata.
    const SaveOptionsPtr options = manager.GetNativeSaveOptions(folder.filePath("again.one"), snapshots, picture);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->metaData.get(), document.GetMetaData().get());
    EXPECT_TRUE(manager.Save(options, nullptr));
    EXPECT_FALSE(manager.GetNativeSaveOptions(folder.filePath("again.xyz"), snapshots, picture));

    snapshots_t untouched;
    EXPECT_FALSE(manager.LoadData(folder.filePath("missing.one"), untouched, nullptr));
    EXPECT_TRUE(untouched.list.empty());
}

TEST(LayeredDocument, FeaturesCountLayersAndArtisticLayers) {
    const FormatList formats = toyFormats();
    const FileFormatBase& format = *formats.front();
    const PixelPlane plane = seededPlane(ToyFormat::rgb, ChannelType::UInt8, {8, 8}, 2);
    DocumentData::ptr_t document(new DocumentData);
    snapshots_t snapshots;
    snapshots.list.push_back({document, QString()});
    Caps caps;
    LostFeatures lost;

    struct Case {
        std::vector<Layer::ptr_t> layers;
        int active;
        Caps caps;
        LostFeatures lost;
    };
    const auto raster = [] { return Layer::ptr_t(new RasterLayer); };
    const auto artistic = [] { return Layer::ptr_t(new ArtisticLayer); };
    for (const Case& c : {Case{{raster()}, -1, {}, {}},
                          {{raster(), raster()}, -1, eBaseCaps::Layers, eLostFeatures::Layers},
                          {{artistic()},
                           0,
                           eBaseCaps::Snapshots | eBaseCaps::NiraxSpecific,
                           eLostFeatures::Snapshots | eLostFeatures::NiraxSpecific}}) {
        DocumentData* data = snapshots.list[0].document.rw();
        data->rwRoot().rw()->rwChildren().clear();
        for (Layer::ptr_t layer : c.layers)
            data->internalAddLayer(layer, 0, 0, InsertBefore);
        snapshots.active = c.active;
        format.CollectFeatures(snapshots, plane, caps, lost);
        EXPECT_EQ(caps & (eBaseCaps::Layers | eBaseCaps::Snapshots | eBaseCaps::NiraxSpecific), c.caps);
        EXPECT_EQ(lost & (eLostFeatures::Layers | eLostFeatures::Snapshots | eLostFeatures::NiraxSpecific), c.lost);
    }
}

} // namespace
