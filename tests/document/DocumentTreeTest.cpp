#include "Fixtures.h"
#include "datastorage/planes/PixelPlane.h"
#include "document/DocumentData.h"
#include "document/LayerQueries.h"
#include "document/LayerVisitor.h"
#include "document/RasterLayer.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Document;
using DataStorage::Channel;
using DataStorage::ChannelType;
using DataStorage::PixelPlane;

namespace {

using Fixture::rgba;

Layer::ptr_t raster(unsigned id, const ISize& size = {128, 128}) {
    auto* layer = new RasterLayer;
    layer->SetId(id);
    layer->SetBlendChannels(rgba);
    layer->SetPlane(PlanePtr(new PixelPlane(Nirax::Test::seededPlane(rgba, ChannelType::UInt8, size, id))));
    return Layer::ptr_t(layer);
}

Layer::ptr_t group(unsigned id) {
    auto* layer = new LayerGroup;
    layer->SetId(id);
    layer->SetBlendChannels(rgba);
    return Layer::ptr_t(layer);
}

/// Group 3 holds group 7, which holds layer 9; layers 1 and 2 lie beside group 3 at the top.
DocumentData::ptr_t nestedDocument() {
    DocumentData::ptr_t document(new DocumentData);
    DocumentData* data = document.rw();
    data->SetSize({256, 256});
    for (auto [layer, parent] :
         {std::pair{raster(1), 0u}, {raster(2), 0u}, {group(3), 0u}, {group(7), 3u}, {raster(9), 7u}}) {
        EXPECT_EQ(data->internalAddLayer(layer, parent, 0, InsertBefore), layer->Id());
    }
    return document;
}

TEST(DocumentTree, QueriesFindPathsParentsLocksAndVisibility) {
    const DocumentData::ptr_t document = nestedDocument();
    std::vector<unsigned> path;
    document->GetPathToLayer(9, path, true);
    EXPECT_EQ(path, (std::vector<unsigned>{7, 3}));
    document->GetPathToLayer(9, path, false);
    EXPECT_EQ(path, (std::vector<unsigned>{3, 7}));
    document->GetPathToLayer(42, path, true);
    EXPECT_TRUE(path.empty());

    // The query visitors serve other code as they serve the document.
    Helpers::GetPathToLayerVisitor pathVisitor(9);
    document->Root()->Accept(&pathVisitor);
    EXPECT_TRUE(pathVisitor.found);
    EXPECT_EQ(pathVisitor.ids, (std::vector<unsigned>{7, 3}));
    Helpers::FindParentVisitor parentVisitor(9);
    document->Root()->Accept(&parentVisitor);
    ASSERT_TRUE(parentVisitor.parent);
    EXPECT_EQ(parentVisitor.parent->Id(), 7u);
    FnMakeLayerId ids;
    document->Root()->Accept(&ids);
    EXPECT_EQ(ids.ids, (std::vector<unsigned>{3, 7, 9, 2, 1})); // each group before what it holds

    std::vector<const LayerGroup*> parents;
    document->GetParentsToLayer(9, parents, true);
    ASSERT_EQ(parents.size(), 3u);
    EXPECT_EQ(parents[0]->Id(), 7u);
    EXPECT_EQ(parents[2], document->Root().get());

    EXPECT_EQ(document->GetParentGroup(1).get(), document->Root().get());
    EXPECT_EQ(document->GetParentGroup(9)->Id(), 7u);
    EXPECT_FALSE(document->GetParentGroup(42));
    EXPECT_FALSE(document->GetParentGroup(0));
    EXPECT_TRUE(document->Get<RasterLayer>(9));
    EXPECT_FALSE(document->Get<LayerGroup>(9));
    EXPECT_TRUE(document->Get<LayerGroup>(7));

    DocumentData::ptr_t edited = document;
    edited.rw()->rwRoot().rw()->rwGetChild(7).rw()->SetLayerLocks(eLayerLocks::Alpha);
    edited.rw()->rwRoot().rw()->rwGetChild(9).rw()->SetLayerLocks(eLayerLocks::Position);
    EXPECT_EQ(edited->TotalLayerLocks(9), LayerLocks(eLayerLocks::Alpha | eLayerLocks::Position));
    LayerLocks inherited, own;
    EXPECT_EQ(edited->DetailLayerLocks(9, inherited, own)->Id(), 7u);
    EXPECT_EQ(inherited, LayerLocks(eLayerLocks::Alpha));
    EXPECT_EQ(own, LayerLocks(eLayerLocks::Position));
    EXPECT_EQ(edited->TotalLayerLocks(42), LayerLocks(eLayerLocks::All));
    EXPECT_EQ(document->TotalLayerLocks(9), LayerLocks());

    EXPECT_TRUE(edited->IsLayerVisible(9));
    edited.rw()->rwRoot().rw()->rwGetChild(3).rw()->SetCommonVisible(false);
    edited.rw()->rwRoot().rw()->SetCommonVisible(false);
    EXPECT_FALSE(edited->IsLayerVisible(9));
    EXPECT_TRUE(edited->IsLayerVisible(1)); // the root's own flag does not count
    EXPECT_TRUE(document->IsLayerVisible(9));
}

TEST(DocumentTree, GroupsAreVisibleThroughAVisibleChild) {
    LayerGroup empty;
    empty.SetBlendChannels(rgba);
    EXPECT_FALSE(empty.IsVisible());
    LayerGroup outer;
    outer.SetBlendChannels(rgba);
    Layer::ptr_t inner = group(5);
    outer.AddChild(inner, 0, InsertBefore);
    EXPECT_FALSE(outer.HasManyLayers());
    EXPECT_FALSE(outer.IsVisible());
    Layer::ptr_t hidden = raster(6);
    hidden.rw()->SetCommonVisible(false);
    hidden.rw()->SetLayerLocks(eLayerLocks::Mask);
    static_cast<LayerGroup*>(outer.rwChildren().front().rw())->AddChild(hidden, 0, InsertBefore);
    EXPECT_TRUE(outer.HasManyLayers());
    EXPECT_FALSE(outer.IsVisible());
    EXPECT_TRUE(outer.HasLockedChildren(eLayerLocks::Mask));
    EXPECT_FALSE(outer.HasLockedChildren(eLayerLocks::Alpha));

    struct Counter : LayerVisitor {
        void UnhandledVisit(const Layer*) override { ++visits; }
        int visits = 0;
    } counter;
    counter.stop = true;
    outer.Accept(&counter);
    EXPECT_EQ(counter.visits, 0);
    counter.stop = false;
    outer.Accept(&counter);
    EXPECT_EQ(counter.visits, 3);
}

TEST(DocumentTree, IdsAreTheSmallestFree) {
    const DocumentData::ptr_t document = nestedDocument();
    EXPECT_EQ(document->MakeLayerId(), 4u);
    EXPECT_EQ(DocumentData().MakeLayerId(), 1u);

    struct Case {
        std::vector<unsigned> ids;
        unsigned next;
    };
    for (const Case& c : {Case{{}, 1}, {{1, 2, 4}, 3}, {{2, 3}, 1}, {{5}, 4}, {{1}, 2}}) {
        DocumentData data;
        for (unsigned id : c.ids) {
            shared_ptr<Selection> selection(new Selection);
            selection.rw()->SetId(id);
            data.AddSelection(selection, 0, InsertBefore);
        }
        EXPECT_EQ(data.MakeSelectionId(), c.next);
    }
}

TEST(DocumentTree, AddingPlacesLayersAndSelectionsByAnchor) {
    DocumentData data;
    Layer::ptr_t first = raster(0), second = raster(0), third = raster(0);
    EXPECT_EQ(data.internalAddLayer(first, 0, 0, InsertBefore), 1u);
    EXPECT_EQ(data.GetActiveLayers().ids, std::vector<unsigned>{1});
    EXPECT_EQ(data.internalAddLayer(second, 0, 0, InsertBefore), 2u);
    EXPECT_EQ(data.internalAddLayer(third, 0, 1, InsertAfter), 3u);
    std::vector<unsigned> order;
    for (const Layer::ptr_t& child : data.Root()->GetChildren())
        order.push_back(child->Id());
    EXPECT_EQ(order, (std::vector<unsigned>{2, 1, 3})); // anchor 0 inserts at the front

    shared_ptr<Selection> a(new Selection), b(new Selection);
    data.AddSelection(a, 0, InsertBefore);
    data.AddSelection(b, a->Id(), InsertAfter);
    ASSERT_EQ(data.GetSelections().size(), 2u);
    EXPECT_EQ(data.GetSelections().back().get(), b.get());
    data.SetActiveSelection(99);
    EXPECT_EQ(data.ActiveSelection(), 0u);
    data.SetActiveSelection(b->Id());
    EXPECT_TRUE(data.UnlinkSelection(b->Id()));
    EXPECT_EQ(data.ActiveSelection(), b->Id());
    EXPECT_FALSE(data.GetSelection(b->Id(), false));
}

TEST(DocumentTree, ABadParentChangesNothing) {
    DocumentData data;
    for (unsigned parent : {1u, 42u}) { // a raster layer, and no layer at all
        Layer::ptr_t layer = raster(0);
        if (parent == 1u) {
            data.internalAddLayer(layer, 0, 0, InsertBefore);
            layer = raster(0);
        }
        const std::vector<unsigned> active = data.GetActiveLayers().ids;
        EXPECT_EQ(data.internalAddLayer(layer, parent, 0, InsertBefore), 0u);
        EXPECT_EQ(data.GetActiveLayers().ids, active);
        EXPECT_EQ(data.Root()->GetChildren().size(), parent == 1u ? 1u : 1u);
    }
    DocumentData empty;
    Layer::ptr_t layer = raster(0);
    EXPECT_EQ(empty.internalAddLayer(layer, 5, 0, InsertBefore), 0u);
    EXPECT_TRUE(empty.GetActiveLayers().ids.empty()); // no id that is not in the tree
}

TEST(DocumentTree, NormalizeDropsEveryIdWithAnActiveAncestor) {
    const DocumentData::ptr_t document = nestedDocument();
    struct Case {
        std::vector<unsigned> ids;
        unsigned layer;
        std::vector<unsigned> kept;
    };
    for (const Case& c : {Case{{3, 7}, 0, {3}},
                          {{3, 7}, 7, {7}},
                          {{3, 9}, 0, {3}}, // the grandparent is active: 9 would be acted on twice
                          {{3, 7, 9}, 0, {3}},
                          {{1, 9}, 0, {1, 9}}}) {
        ActiveLayers record;
        record.ids = c.ids;
        document->NormalizeActiveLayers(record, c.layer);
        EXPECT_EQ(record.ids, c.kept);
    }
    ActiveLayers record;
    record.SetActiveEffect(1, 2);
    record.ids.push_back(2);
    document->NormalizeActiveLayers(record, 0);
    EXPECT_FALSE(record.effectsSelected);
    EXPECT_TRUE(record.effectIndices.empty());
}

TEST(DocumentTree, OneTileEditOfANestedLayerCopiesOnlyItsPath) {
    const DocumentData::ptr_t before = nestedDocument();
    DocumentData::ptr_t after = before;
    const std::uint8_t value = 7;

    Layer::ptr_t& handle = after.rw()->rwRoot().rw()->rwGetChild(9);
    auto* layer = static_cast<RasterLayer*>(handle.rw());
    layer->rwPlane().exclusiveData()->channelReadWrite(Channel::Red)->fillRect({64, 0, 128, 64}, &value);

    const std::uint8_t old =
        Nirax::Test::sampleAt<std::uint8_t>(*before->Get<RasterLayer>(9)->Plane(), Channel::Red, 70, 3);
    EXPECT_NE(old, value);
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(*after->Get<RasterLayer>(9)->Plane(), Channel::Red, 70, 3), value);

    // The state, the groups on the path and the layer are new; everything else is the same object.
    EXPECT_NE(before.get(), after.get());
    for (unsigned id : {3u, 7u, 9u})
        EXPECT_NE(before->GetLayer(id).get(), after->GetLayer(id).get()) << id;
    for (unsigned id : {1u, 2u})
        EXPECT_EQ(before->GetLayer(id).get(), after->GetLayer(id).get()) << id;
    IRegion changed;
    after->Get<RasterLayer>(9)->Plane()->fastDifferent(*before->Get<RasterLayer>(9)->Plane(), changed);
    EXPECT_EQ(changed.BoundsBox(), IRect(64, 0, 128, 64));
    EXPECT_EQ(changed.area(), 64 * 64);
}

TEST(DocumentTree, MetaDataForwardsAndRefusesBadInput) {
    DocumentData data;
    EXPECT_TRUE(data.MetaData_IsEmpty());
    EXPECT_FALSE(data.MetaData_rwGetSection("/STD"));
    EXPECT_FALSE(data.MetaData_Section(0));
    EXPECT_EQ(data.MetaData_GetDPI(), DPoint(72, 72));

    data.SetMetaData(shared_ptr<MetaData>(new MetaData));
    data.MetaData_rwGetSection("/STD");
    EXPECT_EQ(data.MetaData_Sections(), 1);
    EXPECT_TRUE(data.MetaData_Section(0));
    for (int index : {-1, 1, 1000})
        EXPECT_FALSE(data.MetaData_Section(index)) << index;

    struct Case {
        QVariant unit;
        double x;
        DPoint dpi;
    };
    for (const Case& c :
         {Case{3, 100, {254, 127}}, {2, 100, {100, 50}}, {QVariant(), 100, {72, 72}}, {2, 0, {72, 72}}}) {
        shared_ptr<MetaDataSection>& section = data.MetaData_rwGetSection("/STD");
        section.rw()->SetValue("XResolution", c.x);
        section.rw()->SetValue("YResolution", 50);
        if (c.unit.isValid())
            section.rw()->SetValue("ResolutionUnit", c.unit);
        else
            section.rw()->DeleteValue("ResolutionUnit");
        const DPoint dpi = data.MetaData_GetDPI();
        EXPECT_NEAR(dpi.x, c.dpi.x, 1e-9);
        EXPECT_NEAR(dpi.y, c.dpi.y, 1e-9);
    }
}

TEST(DocumentTree, SnapshotListsSwapAllThreeFields) {
    snapshots_t a, b;
    a.list.push_back({DocumentData::ptr_t(new DocumentData), "A"});
    a.active = 0;
    a.metadata = shared_ptr<MetaData>(new MetaData);
    b.swap(a);
    EXPECT_EQ(b.list.size(), 1u);
    EXPECT_EQ(b.active, 0);
    EXPECT_TRUE(b.metadata);
    EXPECT_FALSE(a.metadata);
    EXPECT_TRUE(a.list.empty());

    ActiveLayers record;
    record.SetSingleActiveLayer(5);
    b.list[0].SetActiveLayers(record);
    EXPECT_EQ(b.list[0].ActiveLayers(), record);
    EXPECT_EQ(SnapshotInfo().ActiveLayers(), ActiveLayers());
}

} // namespace
