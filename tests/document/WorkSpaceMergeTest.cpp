// Merging and rasterising in a workspace: a merge keeps the composite and undoes to the first state; layers without
// generated content are not rasterised.

#include "Fixtures.h"
#include "document/LayerCombinerFilter.h"
#include "document/RasterLayer.h"
#include "document/TextLayer.h"
#include "document/WorkSpace.h"
#include "support/CriticalLog.h"
#include "support/Planes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

namespace Nirax::Document {
namespace {

using namespace DataStorage;

using Fixture::rgba;

Layer::ptr_t raster(unsigned id, IPoint offset, unsigned seed, bool visible = true) {
    auto* layer = new RasterLayer;
    layer->SetId(id);
    layer->SetName(QStringLiteral("Layer %1").arg(id));
    layer->SetPlane(PlanePtr(new PixelPlane(Test::seededPlane(rgba, ChannelType::UInt8, {50, 40}, seed))));
    layer->SetOffset(offset);
    layer->SetBlendChannels(rgba);
    auto* combiner = new LayerCombiner;
    combiner->SetMode(LayerCombiner::eMode::Multiply);
    combiner->SetOpacityCoeff(0.75f);
    layer->SetCombiner(shared_ptr<LayerCombiner>(combiner));
    layer->SetCommonVisible(visible);
    return Layer::ptr_t(layer);
}

/// From the top: 1, group 2 (3, hidden 4), 5; all overlapping on a 100 x 80 canvas.
void install(WorkSpace& workspace) {
    DocumentData::ptr_t document(new DocumentData);
    document.rw()->SetSize({100, 80});
    document.rw()->SetChannelSet(rgba);
    Layer::ptr_t layers[] = {raster(5, {30, 20}, 5), raster(1, {0, 0}, 1)};
    document.rw()->internalAddLayer(layers[0], 0, 0, InsertBefore);
    auto* group = new LayerGroup;
    group->SetId(2);
    group->SetName("Group 1");
    group->SetBlendChannels(rgba);
    group->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    Layer::ptr_t groupHandle(group);
    document.rw()->internalAddLayer(groupHandle, 0, 0, InsertBefore);
    document.rw()->internalAddLayer(layers[1], 0, 0, InsertBefore);
    Layer::ptr_t hidden = raster(4, {40, 30}, 4, false), inner = raster(3, {20, 10}, 3);
    document.rw()->internalAddLayer(hidden, 2, 0, InsertBefore);
    document.rw()->internalAddLayer(inner, 2, 0, InsertBefore);
    document.rw()->rwActiveLayers().SetSingleActiveLayer(3);
    workspace.SetDocuments(Fixture::single(document), "merge", true);
}

/// Colours are compared where the picture covers anything; a colour under zero alpha means nothing.
std::string pictureDifference(const PixelPlane& a, const PixelPlane& b) {
    if (a.size() != b.size())
        return "the sizes differ";
    const std::vector<double> alphaA = Test::flat<double>(a, Channel::Alpha),
                              alphaB = Test::flat<double>(b, Channel::Alpha);
    for (Channel channel : rgba) {
        const std::vector<double> x = Test::flat<double>(a, channel), y = Test::flat<double>(b, channel);
        for (std::size_t i = 0; i < x.size(); ++i)
            if ((channel == Channel::Alpha || alphaA[i] > 0 || alphaB[i] > 0) && std::abs(x[i] - y[i]) > 2)
                return std::string(channelName(channel)) + " at " + std::to_string(i % std::size_t(a.size().width))
                       + ", " + std::to_string(i / std::size_t(a.size().width)) + ": " + std::to_string(x[i])
                       + " against " + std::to_string(y[i]);
    }
    return {};
}

std::vector<unsigned> rootIds(const WorkSpace& workspace) {
    std::vector<unsigned> ids;
    for (const Layer::ptr_t& child : workspace.Document()->Root()->GetChildren())
        ids.push_back(child->Id());
    return ids;
}

TEST(WorkSpaceMerge, MergingKeepsTheCompositeAndRollsBackToTheFirstState) {
    struct Case {
        const char* name;
        std::vector<unsigned> listed;
        bool mergeListed, visibleOnly;
        std::vector<unsigned> rootAfter;
        QStringList logged;
    };
    const Case cases[] = {
        {"listed", {1, 2}, true, false, {2, 5}, {}},        // the shallowest, last listed, gives the id
        {"root in order", {1, 2, 5}, true, false, {5}, {}}, // counts as all: the hidden layer goes too
        {"all", {3}, false, false, {5}, {}},
        {"visible", {3}, false, true, {4, 5}, {}}, // the hidden layer of a visible group survives on top
        {"listed with a stale id", {1, 99, 2}, true, false, {2, 5}, {"Can't find parent group for LayerId(99)\n"}},
    };
    for (const Case& c : cases) {
        WorkSpace workspace;
        install(workspace);
        const PixelPlane before(workspace.SG_DataPyramid());
        ASSERT_EQ(before.size(), ISize(100, 80));
        ASSERT_GT(Nirax::Test::sampleAt<std::uint8_t>(before, Channel::Alpha, 25, 15), 0);
        const DocumentData* first = workspace.Document().get();
        ActiveLayers record;
        record.ids = c.listed;

        workspace.BeginTransaction("Merge", {}, BusyLongOperation);
        {
            Nirax::Test::CriticalLog log;
            workspace.MergeLayer(record, c.mergeListed, c.visibleOnly);
            EXPECT_EQ(Nirax::Test::CriticalLog::take(), c.logged) << c.name;
        }
        EXPECT_EQ(rootIds(workspace), c.rootAfter) << c.name;
        const PixelPlane after(workspace.SG_DataPyramid());
        EXPECT_EQ(pictureDifference(after, before), "") << c.name;
        EXPECT_EQ(workspace.GetActiveLayers().ids.size(), 1u) << c.name;
        EXPECT_TRUE(workspace.Document()->Get<RasterLayer>(workspace.GetActiveLayers().ids.front())) << c.name;

        workspace.Rollback();
        EXPECT_EQ(workspace.Document().get(), first) << c.name;
        EXPECT_EQ(workspace.GetActiveLayers().ids, std::vector<unsigned>{3}) << c.name;
        EXPECT_EQ(pictureDifference(PixelPlane(workspace.SG_DataPyramid()), before), "") << c.name;
    }
}

TEST(WorkSpaceMerge, OnlyGeneratedContentIsRasterised) {
    WorkSpace workspace;
    install(workspace);
    const DocumentData* first = workspace.Document().get();
    workspace.BeginTransaction("Rasterize", {}, BusyCommand);
    for (unsigned id : {1u, 2u, 99u}) {
        ActiveLayers record;
        record.SetSingleActiveLayer(id);
        EXPECT_FALSE(workspace.RasterizeLayer(record)) << id;
    }
    EXPECT_EQ(workspace.Document().get(), first);
    EXPECT_EQ(workspace.Document()->Get<LayerGroup>(2)->GetChildren().size(), 2u);
    workspace.Commit();
}

TEST(WorkSpaceMerge, RasterisingTextKeepsItsPixelsAndPlaceButNotItsBlendIf) {
    WorkSpace workspace;
    install(workspace);
    auto* text = new TextLayer;
    text->SetName("Title");
    text->SetBlendChannels(rgba);
    text->SetOffset({10, 10});
    text->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    text->SetCombinerFilter(LayerCombinerFilterPtr(new LayerCombinerFilter));
    TextLayer::DataHolderPtr content(new TextLayer::sDataHolder);
    content.exclusiveData()->plane = Nirax::Test::seededPlane(rgba, ChannelType::UInt8, {30, 20}, 9);
    text->SetDataHolder(content);
    Layer::ptr_t handle(text);
    workspace.BeginTransaction("Add", {}, BusyCommand);
    const unsigned id = workspace.internalAddLayer(handle, true, 2, 3, InsertAfter);
    workspace.Commit();
    const PixelPlane shown(workspace.SG_DataPyramid());

    workspace.BeginTransaction("Rasterize", {}, BusyCommand);
    ASSERT_TRUE(workspace.RasterizeLayer(workspace.GetActiveLayers()));
    workspace.Commit();
    const shared_ptr<RasterLayer> raster = workspace.Document()->Get<RasterLayer>(id);
    ASSERT_TRUE(raster);
    EXPECT_EQ(raster->Name(), "Title");
    EXPECT_FALSE(raster->CombinerFilter());
    // The raster lies on the canvas grid: the text's pixel (x, y) is now at its offset plus (x, y).
    for (int y : {0, 7, 19})
        for (int x : {0, 13, 29})
            EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(*raster->Plane(), Channel::Alpha, 10 + x - raster->Offset().x,
                                                          10 + y - raster->Offset().y),
                      Nirax::Test::sampleAt<std::uint8_t>(content->plane, Channel::Alpha, x, y));
    EXPECT_EQ(workspace.Document()->Get<LayerGroup>(2)->GetChildren()[1]->Id(), id);
    EXPECT_EQ(pictureDifference(PixelPlane(workspace.SG_DataPyramid()), shown), "");
}

TEST(WorkSpaceMerge, AnAppliedMaskThinsTheAlphaAndLeavesTheBlendChannels) {
    WorkSpace workspace;
    install(workspace);
    const ChannelSet before = workspace.Document()->GetLayer(1)->BlendChannels();
    const std::uint8_t alpha = Nirax::Test::sampleAt<std::uint8_t>(
        *workspace.Document()->Get<RasterLayer>(1)->Plane(), Channel::Alpha,
        5 - workspace.Document()->GetLayer(1)->Offset().x, 5 - workspace.Document()->GetLayer(1)->Offset().y);
    ChannelPtr mask(new DataChannel(Nirax::Test::channelOf<std::uint8_t>({50, 40}, [](int, int) { return 0; })));
    workspace.BeginTransaction("Mask", {}, BusyCommand);
    workspace.SetLayerMask(1, mask, {0, 0}, false);
    EXPECT_TRUE(workspace.Document()->GetLayer(1)->BlendChannels().hasChannel(Channel::Mask));
    ActiveLayers record;
    record.SetSingleActiveLayer(1);
    workspace.ApplyLayerMask(record);
    workspace.Commit();
    const Layer* layer = workspace.Document()->GetLayer(1).get();
    EXPECT_FALSE(layer->Mask());
    EXPECT_EQ(layer->BlendChannels(), before);
    EXPECT_GT(alpha, 0);
    const PixelPlane& plane = *workspace.Document()->Get<RasterLayer>(1)->Plane();
    const IPoint at = IPoint(5, 5) - layer->Offset();
    ASSERT_TRUE(plane.rect().contains(at));
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(plane, Channel::Alpha, at.x, at.y), 0);
}

TEST(WorkSpaceMerge, RasterisingCarriesCurrentPicturesOverAndAsksForStaleOnes) {
    using Request = Fixture::ThumbnailRequest;
    struct Case {
        bool layerCurrent, maskCurrent;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        WorkSpace workspace;
        install(workspace);
        auto* text = new TextLayer;
        text->SetBlendChannels(rgba);
        text->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
        TextLayer::DataHolderPtr content(new TextLayer::sDataHolder);
        content.exclusiveData()->plane = Nirax::Test::seededPlane(rgba, ChannelType::UInt8, {30, 20}, 9);
        text->SetDataHolder(content);
        text->SetMask(ChannelPtr(new DataChannel({30, 20}, ChannelType::UInt8)));
        Layer::ptr_t handle(text);
        workspace.BeginTransaction("Add", {}, BusyCommand);
        const unsigned id = workspace.internalAddLayer(handle, true, 0, 0, InsertBefore);
        workspace.Commit();
        workspace.SG_DataPyramid();

        const DocumentData* before = workspace.Document().get();
        const Layer* old = before->GetLayer(id).get();
        const QString current = genThumbnailTag(before, old);
        const QImage picture(16, 12, QImage::Format_ARGB32), maskPicture(12, 16, QImage::Format_ARGB32);
        old->UpdateThumbnail(picture, false, c.layerCurrent ? current : QStringLiteral("stale"));
        old->UpdateThumbnail(maskPicture, true, c.maskCurrent ? current : QStringLiteral("stale"));
        workspace.SceneGraph().thumbnailRequests.clear();

        workspace.BeginTransaction("Rasterize", {}, BusyCommand);
        ASSERT_TRUE(workspace.RasterizeLayer(workspace.GetActiveLayers()));
        const std::vector<Request> asked = Fixture::thumbnailRequests(workspace);
        const DocumentData* now = workspace.Document().get();
        const Layer* rasterised = now->GetLayer(id).get();
        ASSERT_EQ(rasterised->LayerType(), eLayerType::Raster);
        for (bool mask : {false, true}) {
            const bool kept = mask ? c.maskCurrent : c.layerCurrent;
            const eThumbnailType type = mask ? eThumbnailType::Mask : eThumbnailType::Content;
            QImage carried;
            EXPECT_EQ(rasterised->GetThumbnail(carried, mask, -1), kept) << mask;
            if (kept) {
                EXPECT_EQ(carried.size(), (mask ? maskPicture : picture).size()) << mask;
                EXPECT_EQ(rasterised->GetThumbnailTag(mask), genThumbnailTag(now, rasterised)) << mask;
            }
            EXPECT_EQ(std::count(asked.begin(), asked.end(), Request{type, id}), kept ? 0 : 1) << mask;
        }
        workspace.Commit();
    }
}

TEST(WorkSpaceMerge, MergingGivesTheColoursBackToEditAtOnce) {
    struct Case {
        const char* what;
        ChannelSet working;
        bool withMask;
        unsigned heard; // at once, before the merge's own flags
    };
    const Case cases[] = {
        {"the mask", ChannelSet{Channel::Mask}, true, 0x1000C4u},
        {"the alpha channel", ChannelSet{Channel::Alpha}, false, 0x100004u},
        {"the colours", rgba, false, 0},
    };
    for (const Case& c : cases) {
        WorkSpace workspace;
        install(workspace);
        workspace.SetSingleActiveLayer(1);
        workspace.SG_DataPyramid();
        if (c.withMask)
            Fixture::editNewMask(workspace, 1, {50, 40});
        workspace.SetWorkingChannels(c.working);
        ASSERT_EQ(workspace.WorkingChannels(), c.working) << c.what;
        QSignalSpy changes(&workspace, &WorkSpace::WorkSpaceChanges);
        workspace.BeginTransaction("Merge", {}, BusyLongOperation);
        workspace.MergeLayer(workspace.GetActiveLayers(), false, false);
        EXPECT_EQ(changes.count(), c.heard ? 1 : 0) << c.what;
        if (c.heard && changes.count() == 1) {
            EXPECT_EQ(changes.front().at(0).toUInt(), c.heard) << c.what;
        }
        EXPECT_EQ(workspace.GetActiveLayers().maskActive, 0u) << c.what;
        workspace.Commit();
        EXPECT_TRUE(workspace.WorkingChannels().hasChannel(Channel::Red)) << c.what;
    }
}

} // namespace
} // namespace Nirax::Document
