// The creating commands: thumbnail sizes, where new layers and groups go, layer masks, new documents and their
// metadata; and pasting into a channel, which refuses locked or hidden targets with a message and changes nothing.

#include "Fixtures.h"
#include "document/DocumentClipboard.h"
#include "document/LayerCombiner.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "document/UserCommands.h"
#include "document/WorkSpace.h"
#include "support/Planes.h"

#include <QImage>

#include <gtest/gtest.h>

namespace Nirax::Document {
namespace {

using namespace DataStorage;
using Fixture::rgba;

TEST(UserCommandsCreate, ThumbnailsFitTheSide) {
    struct Case {
        ISize size, fitted;
    };
    for (const Case& c : {Case{{1000, 500}, {256, 128}}, Case{{500, 1000}, {128, 256}}, Case{{256, 100}, {256, 100}},
                          Case{{300, 300}, {256, 256}}})
        EXPECT_EQ(UserCommands::FitDocumentSizeToThumbnailSize(c.size, 256), c.fitted) << c.size.width;

    const QPixmap framed = UserCommands::ConstructThumbnail(QImage(100, 50, QImage::Format_ARGB32), 128);
    const QImage picture = framed.toImage();
    EXPECT_EQ(picture.size(), QSize(128, 128));
    EXPECT_EQ(qAlpha(picture.pixel(13, 38)), 0);    // outside the checkerboard
    EXPECT_EQ(qAlpha(picture.pixel(113, 88)), 255); // its last pixel
    EXPECT_EQ(qAlpha(picture.pixel(114, 89)), 0);
}

/// Root: layer 1, group 2 (holding layer 3), group 4 all-locked (holding layer 5).
void install(WorkSpace& workspace, const ISize& size = {1000, 333}) {
    DocumentData::ptr_t doc(new DocumentData);
    doc.rw()->SetSize(size);
    doc.rw()->SetChannelSet(rgba);
    const auto group = [](unsigned id, bool locked) {
        auto* made = new LayerGroup;
        made->SetId(id);
        made->SetBlendChannels(rgba);
        made->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
        if (locked)
            made->SetLayerLocks(eLayerLocks::All);
        return Layer::ptr_t(made);
    };
    const auto raster = [](unsigned id) {
        auto* made = new RasterLayer;
        made->SetId(id);
        made->SetBlendChannels(rgba);
        return Layer::ptr_t(made);
    };
    Layer::ptr_t layers[] = {group(4, true), group(2, false), raster(1), raster(3), raster(5)};
    doc.rw()->internalAddLayer(layers[0], 0, 0, InsertBefore);
    doc.rw()->internalAddLayer(layers[1], 0, 0, InsertBefore);
    doc.rw()->internalAddLayer(layers[2], 0, 0, InsertBefore);
    doc.rw()->internalAddLayer(layers[3], 2, 0, InsertBefore);
    doc.rw()->internalAddLayer(layers[4], 4, 0, InsertBefore);
    workspace.SetDocuments(Fixture::single(doc), "create", true);
}

ActiveLayers only(unsigned id) {
    ActiveLayers record;
    record.SetSingleActiveLayer(id);
    return record;
}

TEST(UserCommandsCreate, NewLayersGoWhereTheActiveLayerSays) {
    struct Case {
        const char* name;
        unsigned active;
        unsigned parent; // of the new layer
        bool first;      // the new layer is its parent's first child
    };
    const Case cases[] = {
        {"an unlocked group takes it as first child", 2, 2, true},  {"beside a layer, in front of it", 3, 2, true},
        {"beside an all-locked group, in its parent", 4, 0, false}, {"so does a layer inside it", 5, 0, true},
        {"nothing active: the root's front", 0, 0, true},
    };
    for (const Case& c : cases) {
        WorkSpace workspace;
        install(workspace);
        const unsigned id = UserCommands::CreateRasterLayer(&workspace, only(c.active), InsertBefore);
        ASSERT_NE(id, 0u) << c.name;
        const DocumentData& doc = *workspace.Document();
        EXPECT_EQ(doc.GetParentGroup(id)->Id(), c.parent) << c.name;
        EXPECT_EQ(doc.GetParentGroup(id)->GetChildren().front()->Id() == id, c.first) << c.name;
        EXPECT_EQ(workspace.GetActiveLayers().ids, std::vector<unsigned>{id}) << c.name;
        QImage thumbnail;
        ASSERT_TRUE(doc.GetLayer(id)->GetThumbnail(thumbnail, false, -1)) << c.name;
        EXPECT_EQ(thumbnail.size(), QSize(256, 85)) << c.name;
        EXPECT_EQ(workspace.History().ActiveGroup()->entries.back().text, "New Layer") << c.name;
    }

    // A group goes beside the selected group, and takes several selected layers in.
    WorkSpace workspace;
    install(workspace);
    const unsigned beside = UserCommands::CreateGroupLayer(&workspace, only(2), InsertBefore, false);
    EXPECT_EQ(workspace.Document()->GetParentGroup(beside)->Id(), 0u);
    ActiveLayers two;
    two.ids = {1, 2};
    const unsigned holding = UserCommands::CreateGroupLayer(&workspace, two, InsertBefore, false);
    EXPECT_EQ(workspace.Document()->GetParentGroup(1)->Id(), holding);
    EXPECT_EQ(workspace.Document()->GetParentGroup(2)->Id(), holding);
    EXPECT_EQ(workspace.History().ActiveGroup()->entries.back().text, "New Group");
    // Colour balance has no class: nothing is made and nothing changes. Curves is made, as one step.
    const DocumentData* before = workspace.Document().get();
    EXPECT_EQ(UserCommands::CreateAdjustLayer(&workspace, only(1), int(Adjustment::eType::ColorBalance), InsertBefore),
              0u);
    EXPECT_EQ(workspace.Document().get(), before);
    const std::size_t steps = workspace.History().ActiveGroup()->entries.size();
    const unsigned curves =
        UserCommands::CreateAdjustLayer(&workspace, only(1), int(Adjustment::eType::Curves), InsertBefore);
    ASSERT_NE(curves, 0u);
    EXPECT_EQ(workspace.History().ActiveGroup()->entries.size(), steps + 1);
    EXPECT_FALSE(UserCommands::CreateLayerEffect(&workspace, only(1), 10, 0));
    EXPECT_TRUE(UserCommands::CreateLayerEffect(&workspace, only(1), 2, 0));
    EXPECT_FALSE(UserCommands::CreateLayerEffect(&workspace, only(1), 2, 0)); // one drop shadow a layer
}

TEST(UserCommandsCreate, LayerMasksRevealOrHideWithoutASelection) {
    for (const bool inverted : {false, true}) {
        WorkSpace workspace;
        install(workspace, {64, 48});
        UserCommands::CreateLayerMask(&workspace, only(1), true, inverted, false);
        const Layer::ptr_t& layer = workspace.Document()->GetLayer(1);
        ASSERT_TRUE(layer->Mask());
        EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(*layer->Mask(), 10, 10), inverted ? 0 : 255);
        EXPECT_TRUE(layer->BlendChannels().hasChannel(Channel::Mask));
    }
}

TEST(UserCommandsCreate, UndoingAnActivatedMaskGivesTheColoursBackToEdit) {
    WorkSpace workspace;
    install(workspace, {64, 48});
    workspace.SetSingleActiveLayer(1);
    workspace.SetWorkingChannels(rgba);
    UserCommands::CreateLayerMask(&workspace, only(1), false, false, true);
    workspace.SetWorkingChannels(ChannelSet{Channel::Mask});
    ASSERT_EQ(workspace.GetActiveLayers().maskActive, 1u);
    workspace.Undo();
    EXPECT_EQ(workspace.GetActiveLayers().maskActive, 0u);
    EXPECT_FALSE(workspace.WorkingChannels().hasChannel(Channel::Mask));
    EXPECT_TRUE(workspace.WorkingChannels().hasChannel(Channel::Red));
    workspace.Redo();
    EXPECT_EQ(workspace.WorkingChannels(), ChannelSet{Channel::Mask});
}

TEST(UserCommandsCreate, ADocumentFromAPlaneGetsItsLayerAndMetadata) {
    snapshots_t snapshots;
    PlanePtr plane(
        new PixelPlane(ChannelSet{Channel::Red, Channel::Green, Channel::Blue}, ChannelType::UInt8, {30, 20}));
    RasterLayer* layer = UserCommands::CreateDocument(snapshots, plane, QImage(), 0);
    ASSERT_TRUE(layer);
    ASSERT_EQ(snapshots.list.size(), 1u);
    const DocumentData& doc = *snapshots.list.front().document;
    EXPECT_EQ(doc.Size(), ISize(30, 20));
    EXPECT_TRUE(doc.ChannelSet().hasChannel(Channel::Alpha));
    EXPECT_EQ(layer->Name(), "Layer 1");
    EXPECT_EQ(layer->Plane().get(), plane.get()); // shared, not copied
    EXPECT_EQ(doc.MetaData_GetSection("/STD")->GetValue("XResolution").toInt(), 72);
    EXPECT_EQ(doc.MetaData_GetSection("/STD")->GetValue("ResolutionUnit").toInt(), 2);
    EXPECT_FALSE(doc.MetaData_GetSection("/STD")->IsExistValue("Copyright"));

    // From clipboard data naming only the red channel: a Gray and Alpha document.
    WorkSpace workspace;
    workspace.SetDocuments(Fixture::single(snapshots.list.front().document), "source", true);
    const ClipboardMimeData red(&workspace, workspace.Document(), 0, ChannelSet{Channel::Red},
                                workspace.GetActiveLayers());
    snapshots_t fromRed;
    ASSERT_TRUE(UserCommands::CreateDocument(fromRed, &red));
    EXPECT_EQ(fromRed.list.front().document->ChannelSet(), (ChannelSet{Channel::Gray, Channel::Alpha}));
    QMimeData foreign;
    snapshots_t untouched;
    EXPECT_FALSE(UserCommands::CreateDocument(untouched, &foreign));
    EXPECT_TRUE(untouched.list.empty());
}

TEST(UserCommandsCreate, PastingIntoALockedOrHiddenChannelIsRefused) {
    struct Case {
        const char* name;
        ChannelSet working;
        bool lockSelection, hideLayer, disableRed;
        const char* message;
    };
    const Case cases[] = {
        {"locked selection", ChannelSet{Channel::Selection}, true, false, false, "Selection data locked"},
        {"hidden layer", ChannelSet{Channel::Alpha}, false, true, false, "Layer inaccessible"},
        {"red switched off", ChannelSet{Channel::Red}, false, false, true,
         "Color channel disabled in 'Blending Options'"},
    };
    for (const Case& c : cases) {
        WorkSpace workspace;
        install(workspace, {64, 48});
        workspace.BeginTransaction("Prepare", {}, BusyCommand);
        workspace.SetSingleActiveLayer(1);
        Selection* selection = nullptr;
        workspace.CreateSelectionRaster(selection, true, false);
        workspace.SetSelectionLocked(selection->Id(), c.lockSelection);
        workspace.SetLayerCommonVisible(1, !c.hideLayer);
        if (c.disableRed)
            workspace.SetLayerBlendChannels(1, ChannelSet{Channel::Green, Channel::Blue, Channel::Alpha});
        workspace.Commit();
        workspace.SetWorkingChannels(c.working);

        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(qRgba(1, 2, 3, 255));
        const DragAndDropMimeData data(&workspace, workspace.Document(), 0, rgba, workspace.GetActiveLayers());
        QString shown;
        UserCommands::SetMessageHandler([&](const QString&, const QString& text) { shown = text; });
        const DocumentData* before = workspace.Document().get();
        workspace.BeginTransaction("Paste", {}, BusyCommand);
        EXPECT_FALSE(UserCommands::PasteFromMimeData(&workspace, &data, true)) << c.name;
        workspace.Rollback();
        UserCommands::SetMessageHandler(nullptr);
        EXPECT_EQ(shown, c.message) << c.name;
        EXPECT_EQ(workspace.Document().get(), before) << c.name;
    }
}

} // namespace
} // namespace Nirax::Document
