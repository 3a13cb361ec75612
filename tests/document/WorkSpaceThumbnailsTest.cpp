// Thumbnails come from the thumbnail thread into the states of the history that still hold the object as drawn.

#include "Fixtures.h"
#include "document/RasterLayer.h"
#include "document/WorkSpace.h"
#include "support/Planes.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Nirax::Document {
namespace {

using namespace DataStorage;
using Fixture::rgba;

TEST(WorkSpaceThumbnails, AnEditedLayerGetsAFreshThumbnailAndTheOldStateKeepsItsOwn) {
    WorkSpace workspace;
    DocumentData::ptr_t document = Fixture::oneLayerDocument({120, 80});
    auto* raster = const_cast<RasterLayer*>(document->Get<RasterLayer>(1).get());
    raster->SetPlane(PlanePtr(new PixelPlane(Nirax::Test::seededPlane(rgba, ChannelType::UInt8, {120, 80}, 3))));
    raster->SetBlendChannels(rgba);
    workspace.SetDocuments(Fixture::single(document), "thumbnails", true);
    workspace.SG_DataPyramid();
    QSignalSpy ready(&workspace, &WorkSpace::ThumbnailReady);

    for (int edit = 0; edit < 3; ++edit) {
        const DocumentData* before = workspace.Document().get();
        const QString beforeTag = before->GetThumbnailTag(eThumbnailType::Content, 1);
        workspace.BeginTransaction("Paint", {}, BusyCommand);
        auto* writable = qobject_cast<RasterLayer*>(workspace.rwGetLayer(workspace.rwDocument(), 1, -1));
        const std::uint8_t value = std::uint8_t(60 * edit);
        writable->rwPlane().exclusiveData()->channelReadWrite(Channel::Red)->fillRect({0, 0, 40, 40}, &value);
        workspace.InvalidateLayer(1, rgba, true);
        workspace.Commit();
        workspace.SG_DataPyramid();

        // The document's own picture and the layer's; the layer's is the one looked at.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const QList<QVariant>& signal : ready)
                    if (signal.at(0).toInt() == 0 && signal.at(1).toInt() == 1)
                        return true;
                return false;
            },
            20000))
            << edit;
        ready.clear();
        const DocumentData& now = *workspace.Document();
        EXPECT_EQ(now.GetThumbnailTag(eThumbnailType::Content, 1), genThumbnailTag(&now, now.GetLayer(1).get()));
        QImage picture;
        ASSERT_TRUE(now.GetThumbnail(eThumbnailType::Content, 1, picture, -1)) << edit;
        EXPECT_EQ(picture.width(), 120);
        // The state before the edit keeps the picture it had.
        EXPECT_EQ(before->GetThumbnailTag(eThumbnailType::Content, 1), beforeTag) << edit;
    }
    // Every queued job is rendered in its turn.
    EXPECT_TRUE(QTest::qWaitFor([&] { return workspace.QueuedThumbnailJobs() == 0; }, 20000));
}

TEST(WorkSpaceThumbnails, SnapshotsCarryTheViewStateAndAStateWithoutAPictureGetsOne) {
    WorkSpace workspace;
    DocumentData::ptr_t document = Fixture::oneLayerDocument({120, 80});
    auto* raster = const_cast<RasterLayer*>(document->Get<RasterLayer>(1).get());
    raster->SetPlane(PlanePtr(new PixelPlane(Nirax::Test::seededPlane(rgba, ChannelType::UInt8, {120, 80}, 5))));
    raster->SetBlendChannels(rgba);
    workspace.SetDocuments(Fixture::single(document), "snapshots", true);
    workspace.SG_DataPyramid();
    const auto pictured = [&] { return !workspace.GetThumbnailTag(eThumbnailType::Content, 0).isEmpty(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace.QueuedThumbnailJobs() == 0; }, 20000));

    // The active layer is view state: the snapshot to save carries it. Its lost picture is made again.
    workspace.SetSingleActiveLayer(1);
    workspace.UpdateThumbnail(eThumbnailType::Content, 0, QImage(), QString());
    ASSERT_FALSE(pictured());
    snapshots_t snapshots;
    workspace.GetSnapshots(snapshots, false);
    ASSERT_EQ(snapshots.list.size(), 1u);
    EXPECT_EQ(snapshots.list.front().document.get(), workspace.Document().get());
    EXPECT_EQ(snapshots.list.front().document->GetActiveLayers().ids, std::vector<unsigned>{1});
    EXPECT_TRUE(QTest::qWaitFor(pictured, 20000));
    QImage picture;
    EXPECT_TRUE(workspace.GetThumbnail(eThumbnailType::Content, 0, picture, -1));
    EXPECT_FALSE(picture.isNull());

    // Moving to a state that lost its picture makes it again too.
    workspace.UpdateThumbnail(eThumbnailType::Content, 0, QImage(), QString());
    workspace.SetUndoPosition(0, -1);
    workspace.UseUndoPosition();
    workspace.SG_DataPyramid();
    EXPECT_TRUE(QTest::qWaitFor(pictured, 20000));
}

} // namespace
} // namespace Nirax::Document
