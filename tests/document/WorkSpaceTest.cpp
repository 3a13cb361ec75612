// The workspace: transactions, the busy stack, gathering and delivery of change flags, the changed status, installing
// documents and exchanging two workspaces.

#include "document/WorkSpace.h"
#include "Fixtures.h"
#include "datastorage/color/ProfileRegistry.h"
#include "document/LayerCombiner.h"
#include "document/RasterLayer.h"
#include "document/ShapesLayer.h"
#include "document/WorkSpaceFilter.h"
#include "support/Planes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Nirax::Document {
namespace {

using namespace DataStorage;

using Fixture::rgba;
using Fixture::single;

DocumentData::ptr_t documentWithLayers(int layers) {
    DocumentData::ptr_t document(new DocumentData);
    document.rw()->SetSize({64, 48});
    document.rw()->SetChannelSet(rgba);
    for (int i = 1; i <= layers; ++i) {
        auto* raster = new RasterLayer;
        raster->SetId(unsigned(i));
        raster->SetPlane(PlanePtr(new PixelPlane(Test::seededPlane(rgba, ChannelType::UInt8, {32, 24}, unsigned(i)))));
        raster->SetBlendChannels(rgba);
        Layer::ptr_t handle(raster);
        document.rw()->internalAddLayer(handle, 0, 0, InsertAfter);
    }
    return document;
}

unsigned lastChanges(const QSignalSpy& spy) {
    return spy.isEmpty() ? 0 : spy.last().at(0).toUInt();
}

void moveLayer(WorkSpace& workspace, unsigned id, IPoint offset) {
    Layer* layer = workspace.rwGetLayer(workspace.rwDocument(), id, 0);
    ASSERT_TRUE(layer);
    layer->SetOffset(offset);
}

TEST(WorkSpace, CommitAndRollbackKeepTheHistoryAndSendTheirFlags) {
    WorkSpace workspace;
    QSignalSpy changes(&workspace, &WorkSpace::WorkSpaceChanges);
    workspace.SetDocuments(single(documentWithLayers(2)), "a", true);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_TRUE(lastChanges(changes) & (WS_LayerTree | WS_History | WS_DeliverNow));
    EXPECT_FALSE(workspace.IsChangedStatus());
    const DocumentData* initial = workspace.Document().get();

    // A commit without a change still delivers the history flag, without the expansion of "everything".
    changes.clear();
    workspace.BeginTransaction("Nothing", {}, BusyCommand);
    workspace.Commit();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(lastChanges(changes) & (WS_History | WS_DeliverNow), unsigned(WS_History | WS_DeliverNow));
    EXPECT_EQ(lastChanges(changes) & 0x3FE0u, 0u);
    EXPECT_EQ(workspace.Document().get(), initial);
    EXPECT_EQ(workspace.History().ActualDocument().get(), initial);

    // A change becomes a history entry and the document counts as changed.
    workspace.BeginTransaction("Move", {}, BusyCommand);
    moveLayer(workspace, 1, {5, 7});
    workspace.Commit();
    EXPECT_NE(workspace.Document().get(), initial);
    EXPECT_EQ(workspace.History().ActualDocument().get(), workspace.Document().get());
    EXPECT_EQ(workspace.Document()->GetLayer(1)->Offset(), IPoint(5, 7));
    EXPECT_TRUE(workspace.IsChangedStatus());

    // A rollback brings back the state at the transaction's start and says so; an unchanged one sends nothing.
    const DocumentData* committed = workspace.Document().get();
    changes.clear();
    workspace.BeginTransaction("Move again", {}, BusyCommand);
    moveLayer(workspace, 2, {9, 9});
    workspace.Rollback();
    EXPECT_EQ(workspace.Document().get(), committed);
    EXPECT_EQ(workspace.Document()->GetLayer(2)->Offset(), IPoint(0, 0));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(lastChanges(changes) & 0x14011u, 0x14011u);
    changes.clear();
    workspace.BeginTransaction("Nothing", {}, BusyCommand);
    workspace.Rollback();
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(workspace.IsInTransaction());
}

TEST(WorkSpace, TransactionsPopOnlyTheBusyModeTheyPushed) {
    WorkSpace workspace;
    workspace.SetDocuments(single(documentWithLayers(1)), "a", true);
    QSignalSpy busy(&workspace, &WorkSpace::WorkSpaceBusyChanged);
    workspace.EmitWorkSpaceBusy(true, BusyPropertyDialog);
    EXPECT_EQ(busy.count(), 1);
    struct Case {
        eBusyMode mode;
        bool rollback;
    };
    for (const Case& c :
         {Case{BusyNone, false}, Case{BusyNone, true}, Case{BusyCommand, false}, Case{BusyCommand, true}}) {
        workspace.BeginTransaction("Step", {}, c.mode);
        EXPECT_EQ(workspace.BusyMode(), c.mode == BusyNone ? BusyPropertyDialog : c.mode);
        c.rollback ? workspace.Rollback() : workspace.Commit();
        EXPECT_EQ(workspace.BusyMode(), BusyPropertyDialog) << int(c.mode) << " " << c.rollback;
    }
    workspace.EmitWorkSpaceBusy(false, BusyNone);
    EXPECT_EQ(workspace.BusyMode(), BusyNone);
    workspace.EmitWorkSpaceBusy(false, BusyNone); // an empty stack stays empty
    workspace.EmitWorkSpaceBusy(true, BusyNone);  // mode 0 is never pushed
    EXPECT_EQ(workspace.BusyMode(), BusyNone);
}

TEST(WorkSpace, FlagsWithoutDeliveryWaitAndLiveUpdatesRebuildWithoutEmitting) {
    WorkSpace workspace;
    workspace.SetDocuments(single(documentWithLayers(2)), "a", true);
    QSignalSpy changes(&workspace, &WorkSpace::WorkSpaceChanges);

    workspace.SendWorkSpaceChanges(WS_LayerContent);
    workspace.SendWorkSpaceChanges(WS_Resolution | WS_Guidelines); // only for the image window
    EXPECT_TRUE(changes.isEmpty());

    // A live update rebuilds the scene graph now, and its tree flags do not reach the next delivery.
    workspace.BeginTransaction("Remove", {}, BusyCommand);
    workspace.rwGetRoot(workspace.rwDocument(), 0)->UnlinkChild(2);
    workspace.SendWorkSpaceChanges(WS_LayerTree | WS_ActiveLayer | WS_LiveUpdate);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(workspace.SceneGraph().LayerNode(2), nullptr);
    EXPECT_NE(workspace.SceneGraph().LayerNode(1), nullptr);
    workspace.Commit();
    ASSERT_EQ(changes.count(), 1);
    const unsigned delivered = lastChanges(changes);
    EXPECT_TRUE(delivered & WS_LayerContent);
    EXPECT_TRUE(delivered & WS_ActiveLayer);
    EXPECT_FALSE(delivered & (WS_LayerTree | WS_LiveUpdate));
    EXPECT_TRUE(delivered & WS_DocumentObject); // a new state was committed
}

TEST(WorkSpace, BothDeliveriesChooseTheTreeBuildModeAlike) {
    using Graph = Detail::cSceneGraph;
    struct Case {
        eWorkSpaceChanges changes;
        int mode;
    };
    const Case cases[] = {
        {WS_LayerTree, Graph::Rebuild},
        {WS_LayerTree | WS_SmartRestored, Graph::Restore},
        {WS_LayerTree | WS_RecheckNodes | WS_SmartRestored, Graph::Recheck},
        {WS_RecheckNodes, Graph::Recheck},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorkSpace::TreeBuildMode(c.changes, false), c.mode) << c.changes.toInt();
        EXPECT_EQ(WorkSpace::TreeBuildMode(c.changes | WS_LiveUpdate, true), c.mode | Graph::ForgetRoot)
            << c.changes.toInt();
    }
}

TEST(WorkSpace, AMissingLayerOrDocumentGivesNoWritableObject) {
    WorkSpace workspace;
    workspace.SetDocuments(single(documentWithLayers(2)), "a", true);
    workspace.BeginTransaction("Edit", {}, BusyCommand);
    EXPECT_EQ(workspace.rwGetLayer(workspace.rwDocument(), 0, 0), nullptr);
    EXPECT_EQ(workspace.rwGetLayer(workspace.rwDocument(), 9, 0), nullptr);
    EXPECT_EQ(workspace.rwGetParentGroup(workspace.rwDocument(), 9, 0), nullptr);
    Layer* layer = workspace.rwGetLayer(workspace.rwDocument(), 1, 0);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer, workspace.Document()->GetLayer(1).get()) << "the layer that the document holds";
    EXPECT_EQ(workspace.rwGetParentGroup(workspace.rwDocument(), 1, 0), workspace.Document()->Root().get());
    DocumentData::ptr_t none;
    EXPECT_EQ(workspace.rwGetRoot(none, 0), nullptr);
    EXPECT_EQ(workspace.rwGetLayer(none, 1, 0), nullptr);
    workspace.Rollback();
}

TEST(WorkSpace, TheSavedStateIsGuardedAndClearingTwiceSendsOnce) {
    WorkSpace workspace;
    workspace.SetDocuments(single(documentWithLayers(1)), "a", false);
    EXPECT_TRUE(workspace.IsChangedStatus());
    QSignalSpy changes(&workspace, &WorkSpace::WorkSpaceChanges);
    workspace.ClearChangedStatus("b");
    workspace.ClearChangedStatus("b");
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(lastChanges(changes) & 0x120000u, 0x120000u);
    EXPECT_FALSE(workspace.IsChangedStatus());

    // Declared saved inside a transaction and then rolled back: that state is gone. States built afterwards,
    // at whatever address, are not it.
    for (int i = 0; i < 20; ++i) {
        workspace.BeginTransaction("Move", {}, BusyCommand);
        moveLayer(workspace, 1, {i, i});
        workspace.ClearChangedStatus("c" + QString::number(i));
        EXPECT_FALSE(workspace.IsChangedStatus());
        workspace.Rollback();
        EXPECT_TRUE(workspace.IsChangedStatus());
        workspace.BeginTransaction("Move", {}, BusyCommand);
        moveLayer(workspace, 1, {i + 1, i});
        workspace.Commit();
        EXPECT_TRUE(workspace.IsChangedStatus()) << i;
        workspace.ClearChangedStatus("d");
    }
}

TEST(WorkSpace, InstallingSnapshotsNumbersTheUnnamedCheckpoints) {
    WorkSpace workspace;
    snapshots_t snapshots;
    for (int i = 0; i < 4; ++i)
        snapshots.list.push_back({documentWithLayers(i + 1), i == 1 ? QStringLiteral("Checkpoint 4") : QString()});
    workspace.SetDocuments(snapshots, "four", true);
    EXPECT_EQ(workspace.Document()->Root()->GetChildren().size(), 4u);
    snapshots_t installed;
    workspace.History().GetSnapshots(installed, false);
    ASSERT_EQ(installed.list.size(), 4u);
    EXPECT_EQ(installed.list[0].name, "Checkpoint 5");
    EXPECT_EQ(installed.list[1].name, "Checkpoint 4");
    EXPECT_EQ(installed.list[2].name, "Checkpoint 6");
    EXPECT_TRUE(installed.list[3].name.isEmpty());
    EXPECT_EQ(installed.list[3].document.get(), workspace.Document().get());
}

TEST(WorkSpace, SwapExchangesViewStateAndKeepsEachSceneGraphReportingToItsOwner) {
    WorkSpace a, b;
    DocumentData::ptr_t first = documentWithLayers(1), second = documentWithLayers(2);
    first.rw()->rwActiveLayers().SetSingleActiveLayer(1);
    second.rw()->rwActiveLayers().SetSingleActiveLayer(2);
    a.SetDocuments(single(first), "first", true);
    b.SetDocuments(single(second), "second", false);
    // Channel changes before the composite is valid leave work for the validation.
    a.SendWorkSpaceChanges(WS_WorkingChannels | WS_DeliverNow);
    ASSERT_TRUE(a.DeferredWork() & WorkSpace::DeferDrawMode);
    Detail::cSceneGraph* graphOfA = &a.SceneGraph();

    a.swap(b);
    EXPECT_EQ(a.Document()->Root()->GetChildren().size(), 2u);
    EXPECT_EQ(a.DocumentName(), "second");
    EXPECT_TRUE(a.IsChangedStatus());
    EXPECT_FALSE(b.IsChangedStatus());
    EXPECT_EQ(a.GetActiveLayers().ids, std::vector<unsigned>{2});
    EXPECT_EQ(b.GetActiveLayers().ids, std::vector<unsigned>{1});
    EXPECT_EQ(&b.SceneGraph(), graphOfA);

    // The graph that moved to b reports to b only.
    b.SendWorkSpaceChanges(WS_WorkingChannels | WS_DeliverNow);
    ASSERT_TRUE(b.DeferredWork() & WorkSpace::DeferDrawMode);
    emit graphOfA->Validated(b.Document().get());
    EXPECT_FALSE(b.DeferredWork() & WorkSpace::DeferDrawMode);
    EXPECT_TRUE(a.DeferredWork() & WorkSpace::DeferDrawMode);
}

TEST(WorkSpace, MaskActivationRetargetsTheWorkingChannels) {
    WorkSpace workspace;
    workspace.SetDocuments(single(documentWithLayers(2)), "mask", true);
    workspace.SG_DataPyramid();
    workspace.SetSingleActiveLayer(1);
    QSignalSpy changes(&workspace, &WorkSpace::WorkSpaceChanges);
    // No mask: activation is refused.
    workspace.SetMaskActivated(1);
    EXPECT_EQ(workspace.GetActiveLayers().maskActive, 0u);
    EXPECT_TRUE(changes.isEmpty());

    workspace.BeginTransaction("Mask", {}, BusyCommand);
    const ChannelPtr mask(new DataChannel({32, 24}, ChannelType::UInt8));
    workspace.SetLayerMask(1, mask, {}, false);
    workspace.Commit();
    workspace.SG_DataPyramid();
    const ChannelSet colours = workspace.WorkingChannels();
    ASSERT_GT(colours.count(), 1);
    changes.clear();
    // The colours were edited: the mask now is; turning it off gives the document's channels back.
    workspace.SetMaskActivated(1);
    EXPECT_EQ(workspace.GetActiveLayers().maskActive, 1u);
    EXPECT_EQ(workspace.WorkingChannels(), ChannelSet{Channel::Mask});
    EXPECT_EQ(lastChanges(changes) & 0x1000C4u, 0x1000C4u);
    workspace.SetMaskActivated(0);
    EXPECT_EQ(workspace.GetActiveLayers().maskActive, 0u);
    EXPECT_EQ(workspace.WorkingChannels(), workspace.Document()->ChannelSet());
    EXPECT_EQ(lastChanges(changes) & 0x1000C4u, 0x1000C4u);
    const auto heard = changes.count();
    workspace.SetMaskActivated(0);
    EXPECT_EQ(changes.count(), heard);
}

TEST(WorkSpace, TheTypesThatSignalsAndVariantsNameAreFoundByTheirNames) {
    const WorkSpace workspace;
    struct Case {
        const char* name;
        QMetaType type;
    };
    const Case cases[] = {{"Nirax::IPoint", QMetaType::fromType<IPoint>()},
                          {"Nirax::DataStorage::ChannelSet", QMetaType::fromType<ChannelSet>()},
                          {"Nirax::Document::MetaData", QMetaType::fromType<MetaData>()},
                          {"Nirax::Document::MetaDataSection", QMetaType::fromType<MetaDataSection>()},
                          {"Nirax::Document::LayerGroup", QMetaType::fromType<LayerGroup>()},
                          {"Nirax::Document::AdjustLayer", QMetaType::fromType<AdjustLayer>()},
                          {"Nirax::Document::RasterLayer", QMetaType::fromType<RasterLayer>()},
                          {"Nirax::Document::ShapesLayer", QMetaType::fromType<ShapesLayer>()},
                          {"Nirax::Document::DocumentData", QMetaType::fromType<DocumentData>()},
                          {"Nirax::Document::DocumentData::ptr_t", QMetaType::fromType<DocumentData::ptr_t>()},
                          {"Nirax::Document::LayerCombiner", QMetaType::fromType<LayerCombiner>()}};
    for (const Case& c : cases) {
        // Looked up before the comparison, which would register the type under the compiler's name for it.
        const QMetaType found = QMetaType::fromName(c.name);
        ASSERT_TRUE(found.isValid()) << c.name;
        EXPECT_EQ(found, c.type) << c.name;
    }
}

TEST(WorkSpace, AFilterAsksToBeRemovedOnceControlIsBack) {
    WorkSpace workspace;
    workspace.SetDocuments(single(documentWithLayers(1)), "filter", true);
    QSignalSpy changes(&workspace, &WorkSpace::WorkSpaceChanges);
    const auto removals = [&] {
        int count = 0;
        for (const QList<QVariant>& signal : changes)
            count += signal.at(0).toUInt() == 0x40000u;
        return count;
    };
    workspace.RequestRemove_NIG_Filter(); // no filter: nothing is scheduled
    workspace.SetFilter(SmartPtr<WorkSpaceFilter>(new WorkSpaceFilter));
    workspace.RequestRemove_NIG_Filter();
    EXPECT_EQ(removals(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(removals(), 1);
    // Removed before control came back: nothing is heard.
    workspace.RequestRemove_NIG_Filter();
    workspace.SetFilter(SmartPtr<WorkSpaceFilter>());
    QCoreApplication::processEvents();
    EXPECT_EQ(removals(), 1);
}

TEST(WorkSpace, ASetMaskChangesTheEditedChannelsOnlyWhenItsActivationDoes) {
    struct Case {
        const char* what;
        bool mask, activate;
        ChannelSet workingBefore;
        bool expectMask; // else the document's channels, or, where 0x4 is not expected, those before
        bool retargets;
    };
    const ChannelSet mask{Channel::Mask};
    const Case cases[] = {
        {"a new mask, activated", true, true, rgba, true, true},
        {"a new mask, not activated", true, false, rgba, false, false},
        {"the activated mask removed", false, false, mask, false, true},
    };
    for (const Case& c : cases) {
        WorkSpace workspace;
        workspace.SetDocuments(single(documentWithLayers(2)), "mask", true);
        workspace.SetSingleActiveLayer(1);
        workspace.SG_DataPyramid();
        if (!c.mask)
            Fixture::editNewMask(workspace, 1, {32, 24});
        workspace.SetWorkingChannels(c.workingBefore);
        ASSERT_EQ(workspace.WorkingChannels(), c.workingBefore) << c.what;
        QSignalSpy changes(&workspace, &WorkSpace::WorkSpaceChanges);
        workspace.BeginTransaction("Mask", {}, BusyCommand);
        const ChannelPtr channel(c.mask ? new DataChannel({32, 24}, ChannelType::UInt8) : nullptr);
        workspace.SetLayerMask(1, channel, {}, c.activate);
        EXPECT_EQ(workspace.GetActiveLayers().maskActive, c.mask && c.activate ? 1u : 0u) << c.what;
        const ChannelSet expected = !c.retargets   ? c.workingBefore
                                    : c.expectMask ? mask
                                                   : workspace.Document()->ChannelSet();
        EXPECT_EQ(workspace.WorkingChannels(), expected) << c.what;
        workspace.Commit();
        EXPECT_EQ((lastChanges(changes) & WS_WorkingChannels) != 0, c.retargets) << c.what;
        workspace.SG_DataPyramid();
        EXPECT_EQ(workspace.WorkingChannels(), expected) << c.what;
    }
}

TEST(WorkSpace, AnInstalledDocumentWithoutAProfileGetsItsColourSpacesOwn) {
    WorkSpace workspace;
    DocumentData::ptr_t document = documentWithLayers(1);
    ASSERT_FALSE(document->Profile());
    workspace.SetDocuments(single(document), "profile", true);
    const DocumentData& installed = *workspace.Document();
    ASSERT_TRUE(installed.Profile());
    EXPECT_EQ(installed.Profile(), DefaultProfile(ColorSpace::RGB));
    // Its layers are brought in line with it.
    EXPECT_EQ(installed.Get<RasterLayer>(1)->Plane()->profile(), installed.Profile());
}

} // namespace
} // namespace Nirax::Document
