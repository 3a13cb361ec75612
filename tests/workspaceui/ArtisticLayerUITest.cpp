// The artistic layer's panel edits the background inside one transaction: a change shows at once, accepting an
// actual change commits one step, and anything else rolls back.

#include "workspaceui/ArtisticLayerUI.h"
#include "document/ArtisticLayer.h"
#include "document/LayerCombiner.h"
#include "document/SceneGraph.h"
#include "document/SceneNodes.h"
#include "document/WorkSpace.h"
#include "gui/ColorButton.h"
#include "gui/NiraxParam.h"
#include "support/Planes.h"

#include <QGroupBox>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include <memory>

namespace Nirax::Document {
namespace {

using namespace DataStorage;

const ChannelSet rgba{Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha};

void install(WorkSpace& workspace) {
    DocumentData::ptr_t document(new DocumentData);
    document.rw()->SetSize({64, 48});
    document.rw()->SetChannelSet(rgba);
    auto* layer = new ArtisticLayer;
    layer->SetId(1);
    auto* holder = new ArtisticLayer::sDataHolder;
    holder->raster = PixelPlane(rgba, ChannelType::UInt8, {64, 48});
    holder->color1 = ColorExchange(QColor(Qt::red));
    holder->color2 = ColorExchange(QColor(Qt::blue));
    layer->SetDataHolder(ArtisticLayer::DataHolderPtr(holder));
    layer->SetBlendChannels(rgba);
    layer->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    Layer::ptr_t handle(layer);
    document.rw()->internalAddLayer(handle, 0, 0, InsertBefore);
    snapshots_t snapshots;
    snapshots.list.push_back({document, QString()});
    workspace.SetDocuments(snapshots, "artistic", true);
}

const ArtisticLayer& layerOf(const WorkSpace& workspace) {
    return *workspace.Document()->Get<ArtisticLayer>(1);
}

TEST(ArtisticLayerUI, OnlyAnAcceptedRealChangeIsAStep) {
    struct Case {
        const char* name;
        bool changeBack, accepted, step;
    };
    for (const Case& c : {Case{"accepted", false, true, true}, Case{"changed back", true, true, false},
                          Case{"cancelled", false, false, false}}) {
        WorkSpace workspace;
        install(workspace);
        const std::size_t entries = workspace.History().ActiveGroup()->entries.size();
        const DocumentData* before = workspace.Document().get();
        ArtisticLayerUI panel(&layerOf(workspace));
        ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "start", Q_ARG(Nirax::Document::WorkSpace*, &workspace)));
        EXPECT_EQ(workspace.BusyMode(), BusyPropertyDialog);

        auto* background = panel.findChild<QGroupBox*>("grpBackground");
        ASSERT_TRUE(background);
        background->setChecked(true);
        EXPECT_TRUE(layerOf(workspace).DataHolder()->flags & ArtisticLayer::sDataHolder::BackgroundOn) << c.name;
        if (c.changeBack)
            background->setChecked(false);
        ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "accept", Q_ARG(bool, c.accepted)));
        EXPECT_FALSE(workspace.IsInTransaction()) << c.name;
        EXPECT_EQ(workspace.History().ActiveGroup()->entries.size(), entries + (c.step ? 1 : 0)) << c.name;
        EXPECT_EQ(workspace.Document().get() == before, !c.step) << c.name;
    }
}

TEST(ArtisticLayerUI, TheLayerOpensItAndOnlyItsControlsWriteTheLayer) {
    WorkSpace workspace;
    install(workspace);
    EXPECT_EQ(layerOf(workspace).MakePropertyUI(nullptr), nullptr) << "no maker yet";
    InstallArtisticLayerPanel();
    std::unique_ptr<QWidget> made(layerOf(workspace).MakePropertyUI(nullptr));
    auto* panel = qobject_cast<ArtisticLayerUI*>(made.get());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parentWidget(), nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "start", Q_ARG(Nirax::Document::WorkSpace*, &workspace)));
    auto* background = panel->findChild<QGroupBox*>("grpBackground");
    {
        const QSignalBlocker quiet(background);
        background->setChecked(true);
    }
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "parameterChanged"));
    EXPECT_FALSE(layerOf(workspace).DataHolder()->flags & ArtisticLayer::sDataHolder::BackgroundOn)
        << "a call by name is no control's change";
    background->setChecked(false);
    background->setChecked(true);
    EXPECT_TRUE(layerOf(workspace).DataHolder()->flags & ArtisticLayer::sDataHolder::BackgroundOn);
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "accept", Q_ARG(bool, false)));
    ArtisticLayer::Panels::Install(nullptr);
}

// An edit redraws the layer in every channel of the document, also while only some are worked on: once all are worked
// on again, the picture is the one a fresh build of the document gives, not the old one in the channels left out.
TEST(ArtisticLayerUI, AnEditRedrawsEveryChannelAndThePictureFollowsInAllOfThem) {
    WorkSpace workspace;
    install(workspace);
    const PixelPlane before(workspace.SG_DataPyramid());
    workspace.SetWorkingChannels(ChannelSet{Channel::Red});
    ArtisticLayerUI panel(&layerOf(workspace));
    ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "start", Q_ARG(Nirax::Document::WorkSpace*, &workspace)));
    auto* node = workspace.SceneGraph().LayerNode(1);
    ASSERT_TRUE(node);
    node->localDirty = ChannelsDirty();
    panel.findChild<QGroupBox*>("grpBackground")->setChecked(true);
    EXPECT_EQ(node->localDirty.channels(), rgba);
    ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "accept", Q_ARG(bool, true)));
    workspace.SetWorkingChannels(workspace.Document()->ChannelSet());

    WorkSpace fresh;
    snapshots_t snapshots;
    snapshots.list.push_back({workspace.Document(), QString()});
    fresh.SetDocuments(snapshots, "fresh", true);
    const PixelPlane after(workspace.SG_DataPyramid()), expected(fresh.SG_DataPyramid());
    EXPECT_NE(Nirax::Test::difference(after, before), "");
    EXPECT_EQ(Nirax::Test::difference(after, expected), "");
}

} // namespace
} // namespace Nirax::Document
