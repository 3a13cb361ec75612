// The workspace's layer tree operations: default and copy names, adding, duplicating, moving and removing layers,
// and the refusal of moves that would put a group inside itself.

#include "Fixtures.h"
#include "document/LayerCombiner.h"
#include "document/LayerCombinerFilter.h"
#include "document/RasterLayer.h"
#include "document/WorkSpace.h"
#include "support/CriticalLog.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Nirax::Document {
namespace {

using namespace DataStorage;

using Fixture::rgba;

template <class Kind>
Layer::ptr_t named(unsigned id, const QString& name) {
    auto* layer = new Kind;
    layer->SetId(id);
    layer->SetName(name);
    layer->SetBlendChannels(rgba);
    return Layer::ptr_t(layer);
}

Layer::ptr_t raster(unsigned id, const QString& name) {
    return named<RasterLayer>(id, name);
}

Layer::ptr_t group(unsigned id, const QString& name) {
    return named<LayerGroup>(id, name);
}

/// A workspace holding, from the top: 1 "Layer 1", group 2 "Group 1" with 3 "Layer 2" and group 4 with 5, and 6.
class Tree : public ::testing::Test {
protected:
    void SetUp() override {
        DocumentData::ptr_t document(new DocumentData);
        document.rw()->SetSize({40, 30});
        document.rw()->SetChannelSet(rgba);
        add(document, raster(6, "Background"), 0);
        add(document, group(2, "Group 1"), 0);
        add(document, raster(1, "Layer 1"), 0);
        add(document, group(4, "Group 2"), 2);
        add(document, raster(3, "Layer 2"), 2);
        add(document, raster(5, "Layer 3"), 4);
        workspace.SetDocuments(Fixture::single(document), "tree", true);
    }

    static void add(DocumentData::ptr_t& document, Layer::ptr_t layer, unsigned parent) {
        document.rw()->internalAddLayer(layer, parent, 0, InsertBefore);
    }

    std::vector<unsigned> children(unsigned parent) const {
        std::vector<unsigned> ids;
        const LayerGroup* g =
            parent ? workspace.Document()->Get<LayerGroup>(parent).get() : workspace.Document()->Root().get();
        for (const Layer::ptr_t& child : g->GetChildren())
            ids.push_back(child->Id());
        return ids;
    }

    QString name(unsigned id) const { return workspace.Document()->GetLayer(id)->Name(); }

    WorkSpace workspace;
};

TEST(WorkSpaceNames, DefaultAndCopyNamesCountAsNumbers) {
    struct Case {
        std::vector<QString> names;
        QString next;   // NextLayerName of a raster
        QString source; // LayerDuplicateName of this
        QString copyName;
    };
    const Case cases[] = {
        {{"Background", "Layer 2 copy 3"}, "Layer 3", "A", "A copy"},
        {{"Layer 9", "Group 12"}, "Layer 10", "Layer 9", "Layer 9 copy"},
        {{"A copy"}, "Layer 1", "A", "A copy 2"},
        {{"A copy 2", "A copy 5"}, "Layer 1", "A copy 2", "A copy 6"},
        {{"A copy of mine"}, "Layer 1", "A", "A copy 2"},
        {{"Sky copycat"}, "Layer 1", "Sky copycat", "Sky copycat copy"},
        {{"A%1 copy"}, "Layer 1", "A%1", "A%1 copy 2"},
        {{"50%2 copy"}, "Layer 1", "50%2", "50%2 copy 2"},
    };
    for (const Case& c : cases) {
        DocumentData::ptr_t document(new DocumentData);
        unsigned id = 1;
        for (const QString& text : c.names) {
            Layer::ptr_t layer = text.startsWith("Group") ? group(id, text) : raster(id, text);
            document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
            ++id;
        }
        WorkSpace workspace;
        workspace.SetDocuments(Fixture::single(document), "names", true);
        EXPECT_EQ(workspace.NextLayerName(eLayerType::Raster), c.next) << c.names.front().toStdString();
        EXPECT_EQ(workspace.LayerDuplicateName(c.source), c.copyName) << c.source.toStdString();
    }
}

TEST_F(Tree, AddingPlacesByAnchorAndMakesActive) {
    workspace.BeginTransaction("Add", {}, BusyCommand);
    Layer::ptr_t layer = raster(0, "New");
    const unsigned id = workspace.internalAddLayer(layer, true, 2, 4, InsertAfter);
    EXPECT_EQ(id, 7u);
    EXPECT_EQ(children(2), (std::vector<unsigned>{3, 4, 7}));
    EXPECT_EQ(workspace.GetActiveLayers().ids, std::vector<unsigned>{7});
    Layer::ptr_t other = raster(0, "Nowhere");
    EXPECT_EQ(workspace.internalAddLayer(other, false, 3, 0, InsertBefore), 0u); // 3 is no group
    workspace.Commit();
    EXPECT_EQ(workspace.History().ActualDocument()->GetActiveLayers().ids, std::vector<unsigned>{7});
}

TEST_F(Tree, DuplicatingKeepsOrderAboveTheAnchorWithFreshIdsAndNames) {
    ActiveLayers anchor;
    anchor.SetSingleActiveLayer(3);
    workspace.SetActiveLayers(anchor);
    ActiveLayers copied;
    copied.ids = {1, 4, 5}; // 5 goes with its group
    workspace.BeginTransaction("Duplicate", {}, BusyCommand);
    workspace.Duplicate(workspace.Document(), copied, {0, 0});
    workspace.Commit();
    // Ids continue after the highest (6), from the last listed layer, a group's children straight after it.
    ASSERT_EQ(children(2), (std::vector<unsigned>{9, 7, 3, 4}));
    ASSERT_EQ(children(7), std::vector<unsigned>{8});
    EXPECT_EQ(name(9), "Layer 1 copy");
    EXPECT_EQ(name(7), "Group 2 copy");
    EXPECT_EQ(name(8), "Layer 3 copy");
    EXPECT_EQ(workspace.GetActiveLayers().ids, (std::vector<unsigned>{9, 7}));

    // From another document the copies get default names after the highest number, at the top of the root.
    DocumentData::ptr_t other(new DocumentData);
    Layer::ptr_t a = raster(1, "Anything"), b = group(2, "Folder");
    other.rw()->internalAddLayer(a, 0, 0, InsertBefore);
    other.rw()->internalAddLayer(b, 0, 0, InsertBefore);
    ActiveLayers none;
    workspace.SetActiveLayers(none);
    ActiveLayers both;
    both.ids = {2, 1};
    workspace.BeginTransaction("Paste", {}, BusyCommand);
    workspace.Duplicate(other, both, {0, 0});
    workspace.Commit();
    ASSERT_EQ(children(0).size(), 5u);
    EXPECT_EQ(children(0)[0], 11u);
    EXPECT_EQ(children(0)[1], 10u);
    EXPECT_EQ(name(11), "Group 3");
    EXPECT_EQ(name(10), "Layer 4");
}

// Only a lock that the anchor inherits sends the copies to the top: its own lock leaves its group open to them.
TEST_F(Tree, ACopyGoesAboveALockedAnchorUnlessItsGroupIsLocked) {
    const struct {
        unsigned locked;
        unsigned parent;
        std::vector<unsigned> children;
    } cases[] = {{3, 2, {7, 3, 4}}, {2, 0, {8, 1, 2, 6}}};
    for (const auto& [locked, parent, expected] : cases) {
        SCOPED_TRACE(locked);
        workspace.BeginTransaction("Lock", {}, BusyCommand);
        workspace.SetLayerLocks(locked, eLayerLocks::All);
        workspace.Commit();
        ActiveLayers anchor;
        anchor.SetSingleActiveLayer(3);
        workspace.SetActiveLayers(anchor);
        ActiveLayers copied;
        copied.ids = {6};
        workspace.BeginTransaction("Duplicate", {}, BusyCommand);
        workspace.Duplicate(workspace.Document(), copied, {0, 0});
        workspace.Commit();
        EXPECT_EQ(children(parent), expected);
    }
}

TEST_F(Tree, MovesIntoItselfAreRefusedAndLeaveTheDocumentUnchanged) {
    const DocumentData* before = workspace.Document().get();
    workspace.BeginTransaction("Move", {}, BusyCommand);
    EXPECT_FALSE(workspace.MoveLayer(2, 2, 0, InsertBefore));
    EXPECT_FALSE(workspace.MoveLayer(2, 4, 0, InsertBefore));
    EXPECT_FALSE(workspace.MoveLayer(1, 3, 0, InsertBefore)); // not a group
    EXPECT_EQ(workspace.Document().get(), before);

    // The list form moves what may move as one block and drops the rest.
    ActiveLayers record;
    record.ids = {4, 1, 2};
    workspace.MoveLayer(record, 4, 0, InsertBefore);
    EXPECT_EQ(children(4), (std::vector<unsigned>{1, 5}));
    EXPECT_EQ(children(2), (std::vector<unsigned>{3, 4}));
    EXPECT_TRUE(workspace.MoveLayer(5, 0, 6, InsertAfter));
    EXPECT_EQ(children(0), (std::vector<unsigned>{2, 6, 5}));
    workspace.Rollback();
    EXPECT_EQ(workspace.Document().get(), before);
    EXPECT_EQ(children(0), (std::vector<unsigned>{1, 2, 6}));
}

TEST_F(Tree, IdsThatNameNoLayerAreLoggedAndSkipped) {
    const QString missing = QStringLiteral("Can't find parent group for LayerId(%1)\n");
    using Nirax::Test::CriticalLog;
    CriticalLog log;
    workspace.BeginTransaction("Move", {}, BusyCommand);
    EXPECT_FALSE(workspace.MoveLayer(99, 0, 0, InsertBefore));
    EXPECT_EQ(CriticalLog::take(), QStringList{missing.arg(99)});
    ActiveLayers record;
    record.ids = {99, 1};
    workspace.MoveLayer(record, 4, 0, InsertBefore);
    EXPECT_EQ(CriticalLog::take(), QStringList{missing.arg(99)});
    EXPECT_EQ(children(4), (std::vector<unsigned>{1, 5}));
    workspace.RemoveLayer(99, true);
    workspace.RemoveLayer(0, true);
    EXPECT_EQ(CriticalLog::take(), (QStringList{missing.arg(99), missing.arg(0)}));
    EXPECT_EQ(children(0), (std::vector<unsigned>{2, 6}));
    workspace.Rollback();
}

TEST_F(Tree, RemovingChoosesTheNextActiveLayerAndUngroupingKeepsOrder) {
    workspace.SetSingleActiveLayer(5);
    workspace.BeginTransaction("Remove", {}, BusyCommand);
    workspace.RemoveLayer(5, true); // the only child: its group becomes active
    EXPECT_EQ(workspace.GetActiveLayers().ids, std::vector<unsigned>{4});
    workspace.RemoveLayer(2, false); // ungroup in place
    EXPECT_EQ(children(0), (std::vector<unsigned>{1, 3, 4, 6}));
    ActiveLayers record;
    record.ids = {3, 4};
    workspace.RemoveLayer(record);
    EXPECT_EQ(children(0), (std::vector<unsigned>{1, 6}));
    EXPECT_EQ(workspace.GetActiveLayers().ids, std::vector<unsigned>{6});
    record.ids = {1, 6};
    workspace.RemoveLayer(record);
    EXPECT_TRUE(children(0).empty());
    EXPECT_TRUE(workspace.GetActiveLayers().ids.empty());
    workspace.Commit();
}

TEST_F(Tree, HidingTheLastVisibleChildOfTheActiveGroupReportsTheActiveLayer) {
    workspace.SetSingleActiveLayer(4);
    QSignalSpy changes(&workspace, &WorkSpace::WorkSpaceChanges);
    workspace.BeginTransaction("Hide", {}, BusyCommand);
    workspace.SetLayerCommonVisible(5, false);
    workspace.SetLayerName(1, "Top");
    workspace.Commit();
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.last().at(0).toUInt() & 0x60u, 0x60u);
    EXPECT_FALSE(workspace.Document()->Get<LayerGroup>(4)->IsVisible());
    EXPECT_EQ(name(1), "Top");
}

TEST_F(Tree, TheActiveGroupsVisibilityIsJudgedAgainstTheTransactionsStart) {
    // Group 2 loses its only child and gains a hidden one; showing that one makes it visible as it was at the start.
    workspace.SetSingleActiveLayer(4);
    QSignalSpy changes(&workspace, &WorkSpace::WorkSpaceChanges);
    workspace.BeginTransaction("Swap", {}, BusyCommand);
    workspace.RemoveLayer(5, true);
    ASSERT_FALSE(workspace.Document()->Get<LayerGroup>(4)->IsVisible());
    Layer::ptr_t hidden = raster(7, "Hidden");
    hidden.rw()->SetCommonVisible(false);
    ASSERT_EQ(workspace.internalAddLayer(hidden, false, 4, 0, InsertBefore), 7u);
    workspace.SetLayerCommonVisible(7, true);
    workspace.Commit();
    ASSERT_TRUE(workspace.Document()->Get<LayerGroup>(4)->IsVisible());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.last().at(0).toUInt() & 0x60u, 0x20u);
}

TEST_F(Tree, BlendIfReachesTheCompositeThroughACombinerAndCopiesAreTheLayersOwn) {
    workspace.SetSingleActiveLayer(1);
    workspace.BeginTransaction("Combiners", {}, BusyCommand);
    workspace.SetLayerCombiner(1, shared_ptr<LayerCombiner>(new LayerCombiner));
    workspace.SetLayerCombiner(6, shared_ptr<LayerCombiner>(new LayerCombiner));
    workspace.Commit();
    QSignalSpy changes(&workspace, &WorkSpace::WorkSpaceChanges);
    LayerCombinerFilterPtr filter(new LayerCombinerFilter);
    filter.exclusiveData()->thisLayer.lowEnd = 40;
    // Layer 3 has no combiner: the filter is kept and nothing is composited again; 6 is another layer; 1 is active.
    const struct {
        unsigned id;
        unsigned flags;
    } cases[] = {{3, 0x00}, {6, 0x20}, {1, 0x80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        workspace.BeginTransaction("Blend-if", {}, BusyCommand);
        workspace.SetLayerCombinerFilter(c.id, filter);
        workspace.Commit();
        EXPECT_EQ(workspace.Document()->GetLayer(c.id)->CombinerFilter().get(), filter.get());
        EXPECT_EQ(changes.last().at(0).toUInt() & 0xA0u, c.flags);
    }

    // A writable combiner is the layer's own copy: rolling back finds the one before untouched.
    const LayerCombiner* before = workspace.Document()->GetLayer(1)->Combiner().get();
    workspace.BeginTransaction("Opacity", {}, BusyCommand);
    LayerCombiner* own = workspace.rwLayerCombiner(1);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, before);
    EXPECT_EQ(workspace.Document()->GetLayer(1)->Combiner().get(), own);
    EXPECT_EQ(workspace.rwLayerCombiner(3), nullptr);
    EXPECT_NE(workspace.rwLayerCombinerFilter(1), filter.get());
    EXPECT_EQ(workspace.rwGet<RasterLayer>(workspace.rwDocument(), 2, 1), nullptr);
    EXPECT_NE(workspace.rwGet<LayerGroup>(workspace.rwDocument(), 2, 1), nullptr);
    workspace.Rollback();
    EXPECT_EQ(workspace.Document()->GetLayer(1)->Combiner().get(), before);
    EXPECT_EQ(workspace.Document()->GetLayer(1)->CombinerFilter().get(), filter.get());
    EXPECT_TRUE(workspace.Get<LayerGroup>(2));
    EXPECT_FALSE(workspace.Get<RasterLayer>(2));
    EXPECT_FALSE(workspace.RasterLayerPlane(2));
    EXPECT_FALSE(workspace.LayerAdjustment(1));
}

} // namespace
} // namespace Nirax::Document
