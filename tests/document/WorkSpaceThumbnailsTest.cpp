// Thumbnails come from the thumbnail thread into the states of the history that still hold the object as drawn.

#include "Fixtures.h"
#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "document/ThumbnailThread.h"
#include "document/WorkSpace.h"
#include "support/Planes.h"
#include "support/Waiting.h"

#include <QMetaObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>

namespace Nirax::Document {
namespace {

using namespace DataStorage;
using Fixture::rgba;

using Fixture::thumbnailRequests;
using Request = Fixture::ThumbnailRequest;

ChannelPtr filledChannel(const ISize& size, std::uint8_t value) {
    return ChannelPtr(new DataChannel(Nirax::Test::channelOf<std::uint8_t>(size, [=](int, int) { return value; })));
}

/// Layer 1, seeded, with a mask; group 2 holding layer 3; one selection, id 1.
DocumentData::ptr_t documentWithEverything() {
    DocumentData::ptr_t document(new DocumentData);
    document.rw()->SetSize({96, 64});
    document.rw()->SetChannelSet(rgba);
    auto* group = new LayerGroup;
    group->SetId(2);
    Layer::ptr_t inner = Fixture::seededLayer(3, {8, 8}, {40, 30}, 3);
    group->rwChildren().push_back(inner);
    Layer::ptr_t groupHandle(group), masked = Fixture::seededLayer(1, {0, 0}, {96, 64}, 1);
    masked.rw()->SetMask(filledChannel({96, 64}, 200));
    document.rw()->internalAddLayer(groupHandle, 0, 0, InsertBefore);
    document.rw()->internalAddLayer(masked, 0, 0, InsertBefore);
    shared_ptr<Selection> selection(new Selection);
    selection.rw()->SetRaster(filledChannel({30, 20}, 255));
    document.rw()->AddSelection(selection, 0, InsertBefore);
    return document;
}

/// One layer of 120 x 80 whose colours are seeded.
DocumentData::ptr_t seededDocument(unsigned seed) {
    DocumentData::ptr_t document = Fixture::oneLayerDocument({120, 80});
    auto* raster = const_cast<RasterLayer*>(document->Get<RasterLayer>(1).get());
    raster->SetPlane(PlanePtr(new PixelPlane(Nirax::Test::seededPlane(rgba, ChannelType::UInt8, {120, 80}, seed))));
    raster->SetBlendChannels(rgba);
    return document;
}

/// Waits until every queued thumbnail job is rendered and its picture stored: the worker takes the last one out of
/// the queue before it makes it, and hands it over only while events flow.
bool thumbnailJobsDone(WorkSpace& workspace) {
    return Nirax::Test::eventually([&] { return workspace.ThumbnailsIdle(); });
}

/// Composites the shown state and waits until the thumbnail jobs that asks for are rendered.
bool compositedAndPictured(WorkSpace& workspace) {
    workspace.SG_DataPyramid();
    return thumbnailJobsDone(workspace);
}

/// Whether a state's picture of an object (the document for 0) is tagged as made of the object as the state holds it.
bool pictureIsCurrent(const DocumentData& state, eThumbnailType type, unsigned id) {
    const Layer* object = id ? state.GetLayer(id).get() : state.Root().get();
    return state.GetThumbnailTag(type, id) == genThumbnailTag(&state, object);
}

/// Runs a change in a transaction of its own and returns the state that the commit made.
DocumentData::ptr_t committed(WorkSpace& workspace, const char* name, const std::function<void()>& change) {
    workspace.BeginTransaction(name, {}, BusyCommand);
    change();
    workspace.Commit();
    return workspace.Document();
}

DocumentData::ptr_t addedAndCommitted(WorkSpace& workspace, Layer::ptr_t layer) {
    return committed(workspace, "Add", [&] { workspace.internalAddLayer(layer, true, 0, 0, InsertBefore); });
}

DocumentData::ptr_t renamedAndCommitted(WorkSpace& workspace, const char* transaction, const QString& name) {
    return committed(workspace, transaction, [&] { workspace.SetLayerName(1, name); });
}

/// A finished picture of a state's document, one colour, as the thumbnail thread hands it over.
Detail::ThumbnailThread::sJob documentPicture(const DocumentData::ptr_t& document, QRgb colour) {
    Detail::ThumbnailThread::sJob job;
    job.document = document.get();
    job.object = document->Root().get();
    job.tag = document->GetThumbnailTag(eThumbnailType::Content, 0);
    job.image = QImage(8, 8, QImage::Format_ARGB32);
    job.image.fill(colour);
    return job;
}

bool handOver(WorkSpace& workspace, const Detail::ThumbnailThread::sJob& job) {
    return QMetaObject::invokeMethod(&workspace, "SignalFromThumbnailThread", Qt::DirectConnection, Q_ARG(int, 0),
                                     Q_ARG(const void*, &job));
}

/// Whether a state shows the document's picture of one colour, tagged as made of the document of another state.
testing::AssertionResult shows(const DocumentData& state, const DocumentData& madeOf, QRgb colour) {
    const QString tag = state.GetThumbnailTag(eThumbnailType::Content, 0);
    if (tag != genThumbnailTag(&madeOf, madeOf.Root().get()))
        return testing::AssertionFailure() << "tagged " << tag.toStdString();
    QImage picture;
    if (!state.GetThumbnail(eThumbnailType::Content, 0, picture, -1))
        return testing::AssertionFailure() << "no picture";
    if (picture.pixel(0, 0) != colour)
        return testing::AssertionFailure() << std::hex << "colour " << picture.pixel(0, 0);
    return testing::AssertionSuccess();
}

TEST(WorkSpaceThumbnails, AnEditedLayerGetsAFreshThumbnailAndTheOldStateKeepsItsOwn) {
    WorkSpace workspace;
    workspace.SetDocuments(Fixture::single(seededDocument(3)), "thumbnails", true);
    workspace.SG_DataPyramid();
    // The installed state gets its layer's picture first, so that each edit below is told apart from it.
    const auto layerPictured = [&] { return pictureIsCurrent(*workspace.Document(), eThumbnailType::Content, 1); };
    ASSERT_TRUE(Nirax::Test::eventually(layerPictured));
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
        ASSERT_TRUE(Nirax::Test::eventually([&] {
            for (const QList<QVariant>& signal : ready)
                if (signal.at(0).toInt() == 0 && signal.at(1).toInt() == 1)
                    return true;
            return false;
        })) << edit;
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
    EXPECT_TRUE(thumbnailJobsDone(workspace));
}

TEST(WorkSpaceThumbnails, SnapshotsCarryTheViewStateAndAStateWithoutAPictureGetsOne) {
    WorkSpace workspace;
    workspace.SetDocuments(Fixture::single(seededDocument(5)), "snapshots", true);
    ASSERT_TRUE(compositedAndPictured(workspace));
    const auto pictured = [&] { return !workspace.GetThumbnailTag(eThumbnailType::Content, 0).isEmpty(); };

    // The active layer is view state: the snapshot to save carries it. Its lost picture is made again.
    workspace.SetSingleActiveLayer(1);
    workspace.UpdateThumbnail(eThumbnailType::Content, 0, QImage(), QString());
    ASSERT_FALSE(pictured());
    snapshots_t snapshots;
    workspace.GetSnapshots(snapshots, false);
    ASSERT_EQ(snapshots.list.size(), 1u);
    EXPECT_EQ(snapshots.list.front().document.get(), workspace.Document().get());
    EXPECT_EQ(snapshots.list.front().document->GetActiveLayers().ids, std::vector<unsigned>{1});
    EXPECT_TRUE(Nirax::Test::eventually(pictured));
    QImage picture;
    EXPECT_TRUE(workspace.GetThumbnail(eThumbnailType::Content, 0, picture, -1));
    EXPECT_FALSE(picture.isNull());

    // Moving to a state that lost its picture makes it again too.
    workspace.UpdateThumbnail(eThumbnailType::Content, 0, QImage(), QString());
    workspace.SetUndoPosition(0, -1);
    workspace.UseUndoPosition();
    workspace.SG_DataPyramid();
    EXPECT_TRUE(Nirax::Test::eventually(pictured));
}

TEST(WorkSpaceThumbnails, AnInstalledDocumentAsksForThePicturesItLacks) {
    WorkSpace workspace;
    workspace.SetDocuments(Fixture::single(documentWithEverything()), "installed", true);
    const std::vector<Request> asked = thumbnailRequests(workspace);
    const auto has = [&](eThumbnailType type, unsigned id) {
        return std::find(asked.begin(), asked.end(), Request{type, id}) != asked.end();
    };
    EXPECT_TRUE(has(eThumbnailType::Content, 0));
    EXPECT_TRUE(has(eThumbnailType::Content, 1));
    EXPECT_TRUE(has(eThumbnailType::Mask, 1));
    EXPECT_TRUE(has(eThumbnailType::Content, 3));
    EXPECT_FALSE(has(eThumbnailType::Content, 2)) << "a group has no picture of its own";
    const unsigned selection = workspace.Document()->GetSelections().front()->Id();
    EXPECT_TRUE(has(eThumbnailType::Selection, selection));

    // Composited, each of them gets its picture.
    workspace.SG_DataPyramid();
    const DocumentData& shown = *workspace.Document();
    const auto pictured = [&] {
        return !shown.GetThumbnailTag(eThumbnailType::Content, 0).isEmpty()
               && !shown.GetThumbnailTag(eThumbnailType::Content, 1).isEmpty()
               && !shown.GetThumbnailTag(eThumbnailType::Mask, 1).isEmpty()
               && !shown.GetThumbnailTag(eThumbnailType::Content, 3).isEmpty()
               && !shown.GetThumbnailTag(eThumbnailType::Selection, selection).isEmpty();
    };
    EXPECT_TRUE(Nirax::Test::eventually(pictured));
    EXPECT_TRUE(thumbnailJobsDone(workspace));

    // A document that has all its pictures asks for none, and only the state shown asks at all: an unnamed last
    // state is the one shown, whatever the index.
    WorkSpace again;
    snapshots_t two;
    two.list.push_back({documentWithEverything(), QStringLiteral("Checkpoint 1")});
    two.list.push_back({workspace.Document(), QString()});
    two.active = 0;
    again.SetDocuments(two, "again", true);
    EXPECT_EQ(again.Document(), workspace.Document());
    EXPECT_TRUE(thumbnailRequests(again).empty());
}

TEST(WorkSpaceThumbnails, AddedAndCopiedLayersAskForTheirPictures) {
    struct Case {
        const char* what;
        bool group, mask, otherDocument;
        std::vector<Request> expected; // besides the document's own
    };
    const Case cases[] = {
        {"a raster layer", false, false, false, {{eThumbnailType::Content, 5}}},
        {"a layer with a mask", false, true, false, {{eThumbnailType::Content, 5}, {eThumbnailType::Mask, 5}}},
        {"a group", true, false, false, {}},
        {"a copy from elsewhere", false, true, true, {{eThumbnailType::Content, 2}, {eThumbnailType::Mask, 2}}},
        {"a group copied from elsewhere", true, false, true, {{eThumbnailType::Content, 3}}}, // and its layer
    };
    for (const Case& c : cases) {
        WorkSpace workspace;
        workspace.SetDocuments(Fixture::single(Fixture::oneLayerDocument({64, 48})), "add", true);
        ASSERT_TRUE(compositedAndPictured(workspace));
        workspace.SceneGraph().thumbnailRequests.clear();

        Layer::ptr_t layer = c.group ? Layer::ptr_t(new LayerGroup) : Fixture::seededLayer(5, {}, {64, 48}, 5);
        layer.rw()->SetId(5);
        if (c.mask)
            layer.rw()->SetMask(filledChannel({64, 48}, 128));
        if (c.group && c.otherDocument) {
            Layer::ptr_t inner = Fixture::seededLayer(6, {}, {64, 48}, 6);
            inner->UpdateThumbnail(QImage(8, 8, QImage::Format_ARGB32), false, QStringLiteral("elsewhere"));
            qobject_cast<LayerGroup*>(layer.rw())->rwChildren().push_back(inner);
        }
        // A picture made elsewhere does not count as the copy's.
        layer->UpdateThumbnail(QImage(8, 8, QImage::Format_ARGB32), false, QStringLiteral("elsewhere"));
        if (c.mask)
            layer->UpdateThumbnail(QImage(8, 8, QImage::Format_ARGB32), true, QStringLiteral("elsewhere"));
        if (!c.otherDocument) {
            layer->UpdateThumbnail(QImage(), false, QString());
            layer->UpdateThumbnail(QImage(), true, QString());
        }
        workspace.BeginTransaction("Add", {}, BusyCommand);
        if (c.otherDocument) {
            DocumentData::ptr_t source = Fixture::oneLayerDocument({64, 48});
            source.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
            ActiveLayers record;
            record.SetSingleActiveLayer(5);
            workspace.Duplicate(source, record, {});
        } else {
            workspace.internalAddLayer(layer, true, 0, 0, InsertBefore);
        }
        std::vector<Request> expected{{eThumbnailType::Content, 0}};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(thumbnailRequests(workspace), expected) << c.what;
        workspace.Commit();

        // Composited, the pictures asked for and the document's are those of this document.
        workspace.SG_DataPyramid();
        const DocumentData& shown = *workspace.Document();
        const auto pictured = [&] {
            return std::all_of(expected.begin(), expected.end(), [&](const Request& request) {
                return pictureIsCurrent(shown, request.first, request.second);
            });
        };
        EXPECT_TRUE(Nirax::Test::eventually(pictured)) << c.what;
        EXPECT_TRUE(thumbnailJobsDone(workspace));
    }
}

TEST(WorkSpaceThumbnails, AStatesOwnPictureReplacesOneAnEarlierStateLentIt) {
    // Two states without a picture ask for theirs; the earlier state's job, finished first, also fills the later one
    // (it showed the same outdated picture), and the later state's own must still replace it, in any order.
    struct Case {
        const char* what;
        bool earlierFirst;
    };
    const Case cases[] = {{"the earlier state's picture first", true}, {"the later state's picture first", false}};
    for (const Case& c : cases) {
        WorkSpace workspace;
        workspace.SetGenerateThumbnail(false); // the jobs below stand in for the thumbnail thread
        workspace.SetDocuments(Fixture::single(Fixture::oneLayerDocument({64, 48})), "lent", true);
        const DocumentData::ptr_t earlier = workspace.Document();
        const DocumentData::ptr_t later = addedAndCommitted(workspace, Fixture::seededLayer(5, {}, {64, 48}, 5));
        // A state after it that asks for nothing of its own shows what the later one shows.
        const DocumentData::ptr_t renamed = renamedAndCommitted(workspace, "Rename", QStringLiteral("Sky"));
        ASSERT_NE(earlier->Root().get(), later->Root().get());
        ASSERT_NE(later->Root().get(), renamed->Root().get());
        ASSERT_TRUE(later->GetThumbnailTag(eThumbnailType::Content, 0).isEmpty());

        const QRgb earlierColour = 0xFFFF0000u, laterColour = 0xFF0000FFu;
        Detail::ThumbnailThread::sJob first = documentPicture(earlier, earlierColour),
                                      second = documentPicture(later, laterColour);
        if (!c.earlierFirst)
            std::swap(first, second);
        for (const Detail::ThumbnailThread::sJob* job : {&first, &second})
            ASSERT_TRUE(handOver(workspace, *job)) << c.what;

        EXPECT_TRUE(shows(*earlier, *earlier, earlierColour)) << c.what;
        EXPECT_TRUE(shows(*later, *later, laterColour)) << c.what;
        EXPECT_TRUE(shows(*renamed, *later, laterColour)) << c.what;
    }
}

TEST(WorkSpaceThumbnails, APictureReachesTheLaterStatesOfANestedGroupToo) {
    // A state, two later ones that only renamed (each with a root copy still showing the outdated picture), the second
    // of them inside a group a tool opened after the state: the state's picture reaches them all.
    WorkSpace workspace;
    workspace.SetGenerateThumbnail(false); // the job below stands in for the thumbnail thread
    workspace.SetDocuments(Fixture::single(Fixture::oneLayerDocument({64, 48})), "nested", true);
    const DocumentData::ptr_t added = addedAndCommitted(workspace, Fixture::seededLayer(5, {}, {64, 48}, 5));
    const DocumentData::ptr_t renamed = renamedAndCommitted(workspace, "Rename", QStringLiteral("Sky"));
    const int group =
        workspace.CreateIsolationGroup(QStringLiteral("Tool"), QString(), "TOOL_test", UndoRedo::IsolationKeep);
    const DocumentData::ptr_t inside = renamedAndCommitted(workspace, "Rename again", QStringLiteral("Sea"));
    ASSERT_EQ(workspace.History().ActiveGroup(workspace.History().CurrentSlot())->id, group);
    for (const DocumentData* later : {renamed.get(), inside.get()})
        ASSERT_NE(later->Root().get(), added->Root().get());
    ASSERT_TRUE(inside->GetThumbnailTag(eThumbnailType::Content, 0).isEmpty());

    QSignalSpy ready(&workspace, &WorkSpace::ThumbnailReady);
    ASSERT_TRUE(handOver(workspace, documentPicture(added, 0xFF00FF00u)));
    for (const DocumentData* state : {added.get(), renamed.get(), inside.get()})
        EXPECT_TRUE(shows(*state, *added, 0xFF00FF00u)) << (state == inside.get());
    EXPECT_EQ(ready.count(), 1) << "the state shown got it";
}

TEST(WorkSpaceThumbnails, ALayerPaintedTwiceInOneTransactionShowsTheSecondPaint) {
    // A live view composites during the stroke; the pictures asked for meanwhile wait for the commit, so none of the
    // first paint is made, and the committed state shows the second.
    WorkSpace workspace;
    workspace.SetDocuments(Fixture::single(seededDocument(7)), "twice", true);
    ASSERT_TRUE(compositedAndPictured(workspace));
    const auto paint = [&](std::uint8_t red) {
        auto* writable = qobject_cast<RasterLayer*>(workspace.rwGetLayer(workspace.rwDocument(), 1, -1));
        PixelPlane& plane = *writable->rwPlane().exclusiveData();
        const std::uint8_t opaque = 255;
        plane.channelReadWrite(Channel::Red)->fillRect({0, 0, 120, 80}, &red);
        plane.channelReadWrite(Channel::Alpha)->fillRect({0, 0, 120, 80}, &opaque);
        workspace.InvalidateLayer(1, rgba, true);
    };
    workspace.BeginTransaction("Paint", {}, BusyCommand);
    paint(0);
    workspace.SG_DataPyramid();
    EXPECT_TRUE(workspace.ThumbnailsIdle()) << "a validation within the transaction queued a picture";
    EXPECT_FALSE(workspace.SceneGraph().thumbnailRequests.empty());
    paint(255);
    workspace.Commit();
    workspace.SG_DataPyramid();

    const DocumentData& shown = *workspace.Document();
    ASSERT_TRUE(thumbnailJobsDone(workspace));
    QImage picture;
    EXPECT_TRUE(pictureIsCurrent(shown, eThumbnailType::Content, 1));
    ASSERT_TRUE(shown.GetThumbnail(eThumbnailType::Content, 1, picture, -1));
    EXPECT_GT(qRed(picture.pixel(picture.width() / 2, picture.height() / 2)), 200);
}

TEST(WorkSpaceThumbnails, ASelectionWithoutARasterGetsTheEmptySelectionsPicture) {
    WorkSpace workspace;
    workspace.SetDocuments(Fixture::single(seededDocument(9)), "empty selection", true);
    ASSERT_TRUE(compositedAndPictured(workspace));
    workspace.BeginTransaction("Add", {}, BusyCommand);
    shared_ptr<Selection> selection(new Selection);
    const unsigned id = workspace.AddSelection(selection, false, 0, InsertBefore);
    workspace.Commit();
    workspace.SceneGraph().GenOthersThumbnail(eThumbnailType::Selection, workspace.Document().get(), id);
    workspace.GenerateThumbnails(workspace.Document().get());
    ASSERT_TRUE(thumbnailJobsDone(workspace));
    const DocumentData& shown = *workspace.Document();
    EXPECT_FALSE(shown.GetThumbnailTag(eThumbnailType::Selection, id).isEmpty());
    QImage picture;
    ASSERT_TRUE(shown.GetThumbnail(eThumbnailType::Selection, id, picture, -1));
    EXPECT_EQ(picture.size(), QSize(256, 256));
    EXPECT_EQ(picture.pixel(128, 128), 0xFF000000u);
}

TEST(WorkSpaceThumbnails, ASelectionsPictureFillsTheThumbnailWhetherItIsShownOrNot) {
    // The shown selection's picture comes from the scene graph's reduced levels, another one's from its raster; the
    // coarsest level of a large canvas (one tile) would give the same selection a picture a quarter as wide.
    WorkSpace workspace;
    DocumentData::ptr_t document(new DocumentData);
    document.rw()->SetSize({2048, 1024});
    document.rw()->SetChannelSet(rgba);
    Layer::ptr_t layer = Fixture::seededLayer(1, {}, {64, 64}, 1);
    document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    for (int i = 0; i < 2; ++i) {
        shared_ptr<Selection> selection(new Selection);
        selection.rw()->SetRaster(filledChannel({2048, 1024}, 255));
        document.rw()->AddSelection(selection, 0, InsertBefore);
    }
    workspace.SetDocuments(Fixture::single(document), "large selection", true);
    const std::vector<unsigned> ids{workspace.Document()->GetSelections()[0]->Id(),
                                    workspace.Document()->GetSelections()[1]->Id()};
    workspace.SetActiveSelection(ids[0]);
    ASSERT_TRUE(compositedAndPictured(workspace));
    ASSERT_FALSE(workspace.SceneGraph().selectionPyramid.isEmpty());
    for (const unsigned id : ids)
        workspace.SceneGraph().GenOthersThumbnail(eThumbnailType::Selection, workspace.Document().get(), id);
    workspace.GenerateThumbnails(workspace.Document().get());
    ASSERT_TRUE(thumbnailJobsDone(workspace));
    for (const unsigned id : ids) {
        QImage picture;
        ASSERT_TRUE(workspace.Document()->GetThumbnail(eThumbnailType::Selection, id, picture, -1)) << id;
        EXPECT_EQ(picture.size(), QSize(256, 128)) << (id == ids[0] ? "shown" : "not shown");
    }
}

TEST(WorkSpaceThumbnails, ChangesAtTheTopLevelAskForTheDocumentsPicture) {
    struct Case {
        const char* what;
        std::function<void(WorkSpace&)> change;
        bool asks;
    };
    const Case cases[] = {
        {"a top-level layer removed", [](WorkSpace& w) { w.RemoveLayer(1, true); }, true},
        {"a top-level layer moved", [](WorkSpace& w) { w.MoveLayer(2, 0, 1, InsertBefore); }, true},
        {"a layer renamed", [](WorkSpace& w) { w.SetLayerName(1, QStringLiteral("Sky")); }, false},
    };
    for (const Case& c : cases) {
        WorkSpace workspace;
        workspace.SetDocuments(Fixture::single(Fixture::overlappingLayersDocument()), "top", true);
        ASSERT_TRUE(compositedAndPictured(workspace));
        workspace.SceneGraph().thumbnailRequests.clear();

        workspace.BeginTransaction("Change", {}, BusyCommand);
        c.change(workspace);
        const std::vector<Request> expected =
            c.asks ? std::vector<Request>{{eThumbnailType::Content, 0}} : std::vector<Request>{};
        EXPECT_EQ(thumbnailRequests(workspace), expected) << c.what;
        workspace.Commit();
        if (!c.asks)
            continue;
        workspace.SG_DataPyramid();
        const DocumentData& shown = *workspace.Document();
        EXPECT_TRUE(Nirax::Test::eventually([&] { return pictureIsCurrent(shown, eThumbnailType::Content, 0); }))
            << c.what;
    }
}

} // namespace
} // namespace Nirax::Document
