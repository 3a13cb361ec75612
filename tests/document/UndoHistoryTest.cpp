#include "Fixtures.h"
#include "document/UndoRedoTree.h"

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Document;

namespace {

DocumentData::ptr_t state() {
    return DocumentData::ptr_t(new DocumentData);
}

/// One committed step whose result is a new state; returns that state.
DocumentData::ptr_t commit(UndoRedoTree& tree, const QString& text) {
    tree.BeginTransaction({tree.ActualDocument(), text, QString(), UndoRedo::Step});
    DocumentData::ptr_t next = state();
    tree.Commit(next);
    return next;
}

UndoRedoTree opened(const DocumentData::ptr_t& document) {
    UndoRedoTree tree;
    tree.Init(Fixture::single(document));
    return tree;
}

TEST(UndoText, MarkUpIsReadByBlock) {
    QString context, source;
    EXPECT_FALSE(UndoRedo::ParseTranslate("", context, source, 0));
    EXPECT_EQ(context, "UndoRedo");
    struct Case {
        QString marked;
        int block;
        bool read;
        QString source, context;
    };
    const QString effect = "Add %1{TC}Commands{TT1}Glow{TC1}LayerEffects{/TT1}";
    for (const Case& c : {Case{"Select All", 0, true, "Select All", "UndoRedo"},
                          {effect, 0, true, "Add %1", "Commands"},
                          {effect, 1, true, "Glow", "LayerEffects"},
                          {"Move{TT1}Layer{/TT1}", 1, true, "Layer", "UndoRedo"}}) {
        EXPECT_EQ(UndoRedo::ParseTranslate(c.marked, context, source, c.block), c.read);
        EXPECT_EQ(source, c.source);
        EXPECT_EQ(context, c.context);
    }
    context = source = "kept";
    EXPECT_FALSE(UndoRedo::ParseTranslate(effect, context, source, 2));
    EXPECT_EQ(source, "kept");

    EXPECT_EQ(UndoRedo::DataHolder::ParseInfoText("Hide{UT}5LayerVisible", true), "Hide");
    EXPECT_EQ(UndoRedo::DataHolder::ParseInfoText("Hide{UT}5LayerVisible", false), "5LayerVisible");
    EXPECT_TRUE(UndoRedo::DataHolder::ParseInfoText("Hide", false).isNull());
    UndoRedo::DataHolder entry(state(), "Lock %1{UT}5Lock{TT1}Layer{/TT1}", {}, UndoRedo::Step);
    entry.ClearUserTag();
    EXPECT_EQ(entry.text, "Lock %1{TT1}Layer{/TT1}");
}

TEST(UndoGroup, CloneTreeCopiesNodesAndSharesStates) {
    UndoRedo root;
    SmartPtr<UndoRedo> middle = makeSmart<UndoRedo>(), inner = makeSmart<UndoRedo>();
    const DocumentData::ptr_t document = state();
    inner->entries.emplace_back(document, "a", "", UndoRedo::Step);
    middle->entries.emplace_back(document, "b", "", inner);
    root.entries.emplace_back(document, "c", "", middle);
    const SmartPtr<UndoRedo> copy = root.CloneTree();
    const UndoRedo* copiedInner = copy->entries[0].group->entries[0].group.get();
    EXPECT_NE(copy->entries[0].group.get(), middle.get());
    EXPECT_NE(copiedInner, inner.get());
    EXPECT_EQ(copiedInner->entries[0].document.get(), document.get());
    copy->entries[0].group->SetPosition(0);
    EXPECT_EQ(middle->position, -1);

    EXPECT_TRUE(root.SetPosition(-1));
    EXPECT_FALSE(root.SetPosition(1));
    EXPECT_TRUE(root.SetPosition(0));
    EXPECT_TRUE(root.SetPosition(0));
}

TEST(UndoHistory, CommitsUndoesAndFlips) {
    const DocumentData::ptr_t original = state();
    UndoRedoTree tree;
    int group = 0, position = 0;
    EXPECT_FALSE(tree.GetUndoPosition(group, position));
    EXPECT_FALSE(tree.GetRedoPosition(group, position));
    EXPECT_FALSE(tree.CanFlipState());
    EXPECT_EQ(tree.ToFlipTextInfo(), "Flip State");

    tree = opened(original);
    EXPECT_EQ(tree.ActualDocument().get(), original.get());

    // Nothing changed: nothing is added.
    tree.BeginTransaction({original, "Nothing", QString(), UndoRedo::Step});
    tree.Commit(original);
    EXPECT_EQ(tree.ActiveGroup()->entries.size(), 1u);
    EXPECT_FALSE(tree.CanFlipState());

    const DocumentData::ptr_t first = commit(tree, "Select All");
    EXPECT_EQ(tree.ActualDocument().get(), first.get());
    EXPECT_EQ(tree.ToFlipTextInfo(), "Undo - Select All");
    tree.FlipState();
    EXPECT_EQ(tree.ActualDocument().get(), original.get());
    EXPECT_EQ(tree.ToFlipTextInfo(), "Redo - Select All");
    tree.FlipState();
    EXPECT_EQ(tree.ActualDocument().get(), first.get());

    commit(tree, "Second");
    ASSERT_TRUE(tree.GetUndoPosition(group, position));
    EXPECT_TRUE(tree.SetPosition(group, position, true));
    EXPECT_EQ(tree.ActualDocument().get(), first.get());
    const DocumentData::ptr_t third = commit(tree, "Third");
    EXPECT_EQ(tree.ActiveGroup()->entries.size(), 3u); // the undone step is gone
    EXPECT_FALSE(tree.GetRedoPosition(group, position));
    EXPECT_FALSE(tree.SetPosition(0, 7, false));
    EXPECT_EQ(tree.ActualDocument().get(), third.get());

    DocumentData::ptr_t back = third;
    tree.BeginTransaction({third, "Cancelled", QString(), UndoRedo::Step});
    tree.Rollback(back);
    EXPECT_FALSE(tree.InTransaction());
    EXPECT_EQ(back.get(), third.get());
}

TEST(UndoHistory, ScansOfAGivenGroupStartAtTheGivenPosition) {
    UndoRedoTree tree = opened(state());
    for (const char* text : {"A", "B", "C", "D"})
        commit(tree, text);
    const UndoRedo* root = tree.ActiveGroup();
    ASSERT_EQ(root->position, 4);
    struct Case {
        bool undo;
        int from;
        bool found;
        int position;
    };
    for (const Case& c : {Case{true, 1, true, 1},
                          {false, 1, true, 1},
                          {true, 9, true, 4},
                          {true, -1, false, -1},
                          {false, 5, false, -1},
                          {false, -3, true, 0}}) {
        int group = 7, position = c.from;
        const bool found =
            c.undo ? tree.GetUndoPosition(root, group, position) : tree.GetRedoPosition(root, group, position);
        EXPECT_EQ(found, c.found) << c.undo << " " << c.from;
        EXPECT_EQ(position, c.position) << c.undo << " " << c.from;
        EXPECT_EQ(group, 0);
    }
}

TEST(UndoHistory, TheLimitKeepsCheckpointsAndTheOpening) {
    UndoRedoTree tree;
    tree.SetMaxSize(3);
    snapshots_t snapshots;
    snapshots.list = {{state(), "A"}, {state(), QString()}};
    tree.Init(snapshots);
    const auto& entries = tree.ActiveGroup()->entries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, UndoRedo::Checkpoint);
    EXPECT_EQ(entries[1].type, UndoRedo::Open);
    std::vector<DocumentData::ptr_t> steps;
    for (const char* text : {"1", "2", "3", "4"})
        steps.push_back(commit(tree, text));
    const auto& kept = tree.ActiveGroup()->entries;
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept[0].type, UndoRedo::Checkpoint);
    EXPECT_EQ(kept[1].type, UndoRedo::Open);
    EXPECT_EQ(kept[2].text, "2");
    EXPECT_EQ(kept[4].document.get(), steps.back().get());
}

TEST(UndoHistory, PurgeStaysOnACurrentCheckpoint) {
    UndoRedoTree tree = opened(state());
    commit(tree, "Edit");
    ASSERT_TRUE(tree.CreateSnapshot("Checkpoint 1", false));
    EXPECT_FALSE(tree.CreateSnapshot("Again", false)); // the current entry is a checkpoint
    const DocumentData::ptr_t shown = tree.ActualDocument();
    ASSERT_TRUE(tree.CanPurge());
    tree.Purge();
    EXPECT_EQ(tree.ActualDocument().get(), shown.get());
    snapshots_t snapshots;
    tree.GetSnapshots(snapshots, true);
    ASSERT_EQ(snapshots.list.size(), 1u);
    EXPECT_EQ(snapshots.active, 0);
    EXPECT_EQ(snapshots.list[0].document.get(), shown.get());
    EXPECT_FALSE(tree.RenameSnapshot("Checkpoint 1"));
    EXPECT_TRUE(tree.RenameSnapshot("Renamed"));
}

TEST(UndoHistory, AutomaticSnapshotsReplaceEachOtherAndCollapsedGroupsKeepTheirResult) {
    UndoRedoTree tree = opened(state());
    commit(tree, "1");
    ASSERT_TRUE(tree.CreateSnapshot({}, true));
    const DocumentData::ptr_t second = commit(tree, "2");
    ASSERT_TRUE(tree.CreateSnapshot({}, true));
    const auto& entries = tree.ActiveGroup()->entries;
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const UndoRedo::DataHolder& entry) { return entry.type == UndoRedo::AutoSave; }),
              1);
    EXPECT_EQ(entries.front().type, UndoRedo::AutoSave);
    EXPECT_TRUE(entries.front().document->GetMetaData()->GetValue("/STD", "CreationDate").isValid());
    EXPECT_FALSE(second->GetMetaData()) << "the step's own state was changed";
    EXPECT_EQ(tree.ActualDocument().get(), second.get()); // the step stays current
    snapshots_t snapshots;
    tree.GetSnapshots(snapshots, false);
    ASSERT_EQ(snapshots.list.size(), 2u);
    EXPECT_EQ(snapshots.list[0].name, "Auto Save");
    EXPECT_EQ(snapshots.active, -1);

    const int id = tree.CreateIsolationGroup("Filter", "", "F", UndoRedo::IsolationKeep);
    const DocumentData::ptr_t inside = commit(tree, "inside");
    tree.CollapseIsolationGroup(id);
    EXPECT_EQ(tree.ActiveGroup()->id, 0);
    EXPECT_FALSE(tree.ActiveGroup()->entries.back().group);
    EXPECT_FALSE(tree.FindGroup(id));
}

TEST(UndoHistory, DeletingKeepsCheckpointsAndIgnoresBadIndices) {
    UndoRedoTree tree = opened(state());
    commit(tree, "1");
    ASSERT_TRUE(tree.CreateSnapshot("C", false));
    commit(tree, "2");
    // Open, 1, C, 2: deleting from 1 to the end keeps C before the opening entry.
    tree.Delete(1, -1);
    const auto& entries = tree.ActiveGroup()->entries;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, UndoRedo::Checkpoint);
    EXPECT_EQ(entries[1].type, UndoRedo::Open);
    for (int first : {-1, 2, 100}) {
        tree.Delete(first, first);
        EXPECT_EQ(tree.ActiveGroup()->entries.size(), 2u) << first;
    }
    tree.Delete(1, 1); // the opening entry stays
    EXPECT_EQ(tree.ActiveGroup()->entries.size(), 2u);

    UndoRedoTree empty;
    empty.Init(snapshots_t());
    EXPECT_EQ(empty.ActiveGroup()->entries.size(), 0u);
}

TEST(UndoHistory, IsolationGroupsFoldFlattenAndReject) {
    for (auto mode : {UndoRedo::IsolationKeep, UndoRedo::IsolationFlatten}) {
        UndoRedoTree tree = opened(state());
        const int id = tree.CreateIsolationGroup("Filter", "", "FILTER", mode);
        EXPECT_EQ(tree.ActiveGroup()->id, id);
        commit(tree, "a");
        const DocumentData::ptr_t last = commit(tree, "b");
        tree.EndIsolationGroup(id, true);
        EXPECT_EQ(tree.ActiveGroup()->id, 0);
        EXPECT_EQ(tree.ActualDocument().get(), last.get());
        const UndoRedo::DataHolder& entry = tree.ActiveGroup()->entries.back();
        if (mode == UndoRedo::IsolationFlatten) {
            EXPECT_FALSE(entry.group);
        } else {
            ASSERT_TRUE(entry.group);
            EXPECT_EQ(entry.group->entries.back().document.get(), last.get());
        }
    }
    UndoRedoTree tree = opened(state());
    const DocumentData::ptr_t before = tree.ActualDocument();
    const int id = tree.CreateIsolationGroup("Tool", "", nullptr, UndoRedo::IsolationKeep);
    EXPECT_LT(id, 0);
    commit(tree, "stroke");
    tree.EndIsolationGroup(id, false);
    EXPECT_EQ(tree.ActiveGroup()->id, 0);
    EXPECT_EQ(tree.ActualDocument().get(), before.get());
    EXPECT_EQ(tree.ActiveGroup()->entries.size(), 1u);
}

TEST(UndoHistory, LeavingAGroupWhoseSavedTreeIsGoneKeepsAValidHistory) {
    UndoRedoTree tree = opened(state());
    const int id = tree.CreateIsolationGroup("Tool", "", "TOOL", UndoRedo::IsolationKeep);
    const DocumentData::ptr_t inside = commit(tree, "stroke");
    ASSERT_TRUE(tree.SetPosition(0, 0, true)); // leaves the group: its saved tree comes back
    EXPECT_EQ(tree.ActiveGroup()->id, 0);
    tree.FlipState(); // back inside, in the tree that shares the group
    EXPECT_EQ(tree.ActiveGroup()->id, id);
    EXPECT_EQ(tree.ActualDocument().get(), inside.get());
    ASSERT_TRUE(tree.SetPosition(0, 0, true)); // its saved tree was taken by the first leave
    EXPECT_EQ(tree.ActiveGroup()->id, 0);
    EXPECT_TRUE(tree.ActualDocument());
    int group = 0, position = 0;
    tree.GetRedoPosition(group, position);
    commit(tree, "after");
    EXPECT_EQ(tree.ActiveGroup()->entries.back().text, "after");
}

} // namespace
