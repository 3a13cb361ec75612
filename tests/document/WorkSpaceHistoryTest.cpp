// Scripts of history moves on a workspace: after each step the workspace shows the history's current state.

#include "Fixtures.h"
#include "document/RasterLayer.h"
#include "document/WorkSpace.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace Nirax::Document {
namespace {

using namespace DataStorage;

/// One layer whose horizontal offset numbers the steps: step n moves it to n.
void install(WorkSpace& workspace) {
    workspace.SetDocuments(Fixture::single(Fixture::oneLayerDocument({20, 20})), "history", true);
}

int shownStep(const WorkSpace& workspace) {
    return workspace.Document()->GetLayer(1)->Offset().x;
}

/// Runs one letter: 'c' commits the next step, 'u' undoes, 'r' redoes, 'f' flips, 'l' limits to two steps,
/// 'k' makes a checkpoint, 'p' purges, 'b' rolls a step back; '0' to '3' open an isolation group of that sync mode,
/// 'a' ends the innermost one accepted and 'x' rejected, 'o' leaves a transaction open for the end to roll back.
void run(WorkSpace& workspace, char op, int& next, std::vector<int>& groups) {
    switch (op) {
    case '0':
    case '1':
    case '2':
    case '3':
        groups.push_back(
            workspace.CreateIsolationGroup("Isolated", {}, nullptr, UndoRedo::eIsolationSyncMode(op - '0')));
        break;
    case 'a':
    case 'x':
        // Only the group that the history is in can end; moves may have left it.
        if (!groups.empty() && workspace.History().ActiveGroup()->id == groups.back()) {
            workspace.EndIsolationGroup(groups.back(), op == 'a');
            groups.pop_back();
        }
        break;
    case 'o':
        workspace.BeginTransaction("Open", {}, BusyCommand);
        workspace.rwGetLayer(workspace.rwDocument(), 1, 1)->SetOffset({1000, 0});
        break;
    case 'c':
    case 'b': {
        workspace.BeginTransaction("Step", {}, BusyCommand);
        workspace.rwGetLayer(workspace.rwDocument(), 1, 1)->SetOffset({next, 0});
        if (op == 'c') {
            ++next;
            workspace.Commit();
        } else {
            workspace.Rollback();
        }
        break;
    }
    case 'u': workspace.Undo(); break;
    case 'r': workspace.Redo(); break;
    case 'f': workspace.FlipUndoRedoState(); break;
    case 'l': workspace.SetUndoMaxSize(2); break;
    case 'k': workspace.CreateSnapshot("Checkpoint 1", false); break;
    case 'p': workspace.PurgeUndoRedo(); break;
    default: FAIL() << "no such step " << op;
    }
}

TEST(WorkSpaceHistory, ScriptsShowTheHistorysState) {
    struct Case {
        const char* script;
        int shown; // the step the document shows at the end; the limit drops the oldest steps, keeping the opening
                   // state, and a flip goes back to the history as it was before its last change
        bool canUndo, canRedo;
    };
    const Case cases[] = {
        {"ccc", 3, true, false},
        {"cccuu", 1, true, true},
        {"cccuur", 2, true, true},
        {"ccuuu", 0, false, true},
        {"cbc", 2, true, false},
        {"rrr", 0, false, false},
        {"lcccuuu", 0, false, true},
        {"ccckuc", 4, true, false},
        {"cccuup", 1, true, false},
        {"ccucf", 1, true, true},
        {"f", 0, false, false}, // nothing to flip to: the state stays, announced as a move to itself
        // Isolation groups of the four sync modes, accepted and rejected; an open transaction is rolled back first.
        {"c0cca", 3, true, false},
        {"c0ccx", 1, true, false},
        {"c1cca", 3, true, false},
        {"c1ccx", 1, true, false},
        {"c2cca", 3, true, false},
        {"c2ccx", 1, true, false},
        {"c3cca", 3, true, false},
        {"c3ccx", 1, true, false},
        {"c0coa", 2, true, false},
        {"c3cox", 1, true, false},
    };
    for (const Case& c : cases) {
        WorkSpace workspace;
        install(workspace);
        QSignalSpy changes(&workspace, &WorkSpace::WorkSpaceChanges);
        int next = 1;
        std::vector<int> groups;
        for (const char* op = c.script; *op; ++op) {
            changes.clear();
            run(workspace, *op, next, groups);
            if (*op == 'o')
                continue;
            EXPECT_EQ(workspace.Document().get(), workspace.History().ActualDocument().get())
                << c.script << " at " << *op;
            EXPECT_EQ(workspace.BusyMode(), BusyNone) << c.script;
            if (*op != 'b' && *op != 'p' && !(*op >= '0' && *op <= '3')) {
                EXPECT_FALSE(changes.isEmpty()) << c.script << " at " << *op;
            }
        }
        EXPECT_EQ(shownStep(workspace), c.shown) << c.script;
        EXPECT_EQ(workspace.CanUndo(), c.canUndo) << c.script;
        EXPECT_EQ(workspace.CanRedo(), c.canRedo) << c.script;
        EXPECT_FALSE(workspace.IsInTransaction()) << c.script;
    }
}

TEST(WorkSpaceHistory, AcceptedSyncGroupCountsAsSaved) {
    for (const char mode : {'0', '3'}) {
        WorkSpace workspace;
        install(workspace);
        int next = 1;
        std::vector<int> groups;
        for (const char op : std::string("c") + mode + "cca")
            run(workspace, op, next, groups);
        EXPECT_EQ(workspace.IsChangedStatus(), mode != '3') << mode;
    }
}

TEST(WorkSpaceHistory, SeededScriptsKeepTheWorkspaceOnTheHistory) {
    const std::string ops = "cccuurfkpb0123axo";
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        WorkSpace workspace;
        install(workspace);
        int next = 1;
        std::vector<int> groups;
        std::string script;
        for (int i = 0; i < 40; ++i) {
            script += ops[random() % ops.size()];
            // A transaction left open is closed by the next step or group end; anything else waits for it.
            if (workspace.IsInTransaction() && script.back() != 'a' && script.back() != 'x') {
                workspace.Rollback();
                script += 'b';
            }
            run(workspace, script.back(), next, groups);
            if (workspace.IsInTransaction())
                continue;
            ASSERT_EQ(workspace.Document().get(), workspace.History().ActualDocument().get()) << script;
            ASSERT_EQ(workspace.GetActiveLayers(), workspace.Document()->GetActiveLayers()) << script;
        }
    }
}

TEST(WorkSpaceHistory, ASwitchStepsBackOnlyOverItsOwnRun) {
    // Each letter: 'h' hides or 's' shows layer 1 as a switch, 'm' moves it as another command, 'p' sets the
    // history to where it is, so that the state to flip to is this one and the step before is what remains.
    struct Case {
        const char* script;
        int position; // of the root group afterwards
        std::size_t entries;
    };
    const Case cases[] = {
        {"hps", 2, 3},     // shown again after the first switch: the opening state is no step of the switch
        {"mhps", 3, 4},    // likewise after another command
        {"hpsph", 1, 3},   // hidden again within the run: back to the step that hid it
        {"hpsphps", 2, 3}, // and forward again
    };
    const WorkSpace::StateTest visibleAs = [](const DocumentData::ptr_t& document, unsigned id, const void* value) {
        const Layer::ptr_t& layer = document ? document->GetLayer(id) : Layer::ptr_t();
        return !layer ? -1 : int(layer->State().testFlag(eLayerState::Visible) == *static_cast<const bool*>(value));
    };
    const QString key = QStringLiteral("1Visible");
    for (const Case& c : cases) {
        WorkSpace workspace;
        DocumentData::ptr_t document = Fixture::oneLayerDocument({20, 20});
        const_cast<Layer*>(document->GetLayer(1).get())->SetCommonVisible(true);
        workspace.SetDocuments(Fixture::single(document), "switch", true);
        int moved = 0;
        for (const char* op = c.script; *op; ++op) {
            if (*op == 'p') {
                workspace.SetUndoPosition(0, workspace.History().ActiveGroup()->position);
                continue;
            }
            if (*op == 'm') {
                workspace.BeginTransaction("Move", {}, BusyCommand);
                workspace.rwGetLayer(workspace.rwDocument(), 1, 1)->SetOffset({++moved, 0});
                workspace.Commit();
                continue;
            }
            const bool visible = *op == 's';
            if (workspace.SmartRestoreDocumentState(key, 1, &visible, visibleAs, WS_LayerContent))
                continue;
            workspace.BeginTransaction(QStringLiteral("Visibility{UT}") + key, {}, BusyCommand);
            workspace.SetLayerCommonVisible(1, visible);
            workspace.Commit();
        }
        const UndoRedo* root = workspace.History().ActiveGroup();
        EXPECT_EQ(root->position, c.position) << c.script;
        EXPECT_EQ(root->entries.size(), c.entries) << c.script;
        const bool lastShown = c.script[std::strlen(c.script) - 1] == 's';
        EXPECT_EQ(workspace.Document()->GetLayer(1)->State().testFlag(eLayerState::Visible), lastShown) << c.script;
        EXPECT_EQ(shownStep(workspace), moved) << c.script;
    }
}

} // namespace
} // namespace Nirax::Document
