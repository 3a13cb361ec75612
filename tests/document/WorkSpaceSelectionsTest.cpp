// The workspace's stored selections: which raster a selection tool gets, names, the previous selection, and the
// change flags that renaming and moving send.

#include "Fixtures.h"
#include "document/Selection.h"
#include "document/WorkSpace.h"
#include "support/Planes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Nirax::Document {
namespace {

using namespace DataStorage;

/// A selection named `name` of value 9 over the canvas, locked or not, added as one step.
unsigned addSelection(WorkSpace& workspace, const QString& name, bool locked, bool active) {
    shared_ptr<Selection> selection(new Selection);
    selection.rw()->SetName(name);
    ChannelPtr raster(new DataChannel({40, 30}, ChannelType::UInt8));
    const std::uint8_t value = 9;
    raster.exclusiveData()->fillRect(raster->rect(), &value);
    selection.rw()->SetRaster(raster);
    selection.rw()->SetLocked(locked);
    workspace.BeginTransaction("Add", {}, BusyCommand);
    const unsigned id = workspace.AddSelection(selection, active, 0, InsertAfter);
    workspace.Commit();
    return id;
}

void install(WorkSpace& workspace) {
    workspace.SetDocuments(Fixture::single(Fixture::oneLayerDocument({40, 30})), "selections", true);
}

TEST(WorkSpaceSelections, SelectionToolsNeverPaintALockedSelection) {
    struct Case {
        const char* name;
        bool firstLocked, secondLocked, keepContent;
        std::size_t count;    // selections afterwards
        const char* painted;  // the name of the one handed out
        int firstSampleAfter; // the first selection's raster afterwards (-1: none)
    };
    const Case cases[] = {
        {"none yet", false, false, false, 1, "Selection 1", -1},
        {"locked active, kept: a copy", true, false, true, 3, "Selection 3", 9},
        {"locked active, not kept: the next unlocked", true, false, false, 2, "Selection 2", 9},
        {"all locked: a new one", true, true, false, 3, "Selection 3", 9},
    };
    for (const Case& c : cases) {
        WorkSpace workspace;
        install(workspace);
        if (std::string(c.name) != "none yet") {
            addSelection(workspace, "Selection 1", c.firstLocked, true);
            addSelection(workspace, "Selection 2", c.secondLocked, false);
        }
        workspace.BeginTransaction("Paint", {}, BusyCommand);
        Selection* painted = nullptr;
        DataChannel* raster = workspace.CreateSelectionRaster(painted, true, c.keepContent);
        ASSERT_TRUE(raster) << c.name;
        ASSERT_TRUE(painted) << c.name;
        EXPECT_EQ(painted->Name(), c.painted) << c.name;
        EXPECT_FALSE(painted->IsLocked()) << c.name;
        const std::uint8_t expected = c.keepContent ? 9 : 0;
        EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(*raster, 5, 5), expected) << c.name;
        workspace.Commit();
        EXPECT_EQ(workspace.Document()->GetSelections().size(), c.count) << c.name;
        // The locked selection keeps its pixels (new selections go to the front of the list).
        for (const shared_ptr<Selection>& each : workspace.Document()->GetSelections())
            if (each->Name() == "Selection 1" && c.firstSampleAfter >= 0) {
                EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(*each->Raster(), 5, 5), c.firstSampleAfter) << c.name;
            }
    }
}

TEST(WorkSpaceSelections, ThePreviousSelectionAndTheFlagsOfChanges) {
    WorkSpace workspace;
    install(workspace);
    const unsigned a = addSelection(workspace, "Selection 1", false, true);
    const unsigned b = addSelection(workspace, "Selection 2", false, false);
    EXPECT_EQ(workspace.NextSelectionName(), "Selection 3");

    workspace.SetActiveSelection(0);
    EXPECT_EQ(workspace.PreviousSelection(), a);
    workspace.SetActiveSelection(b);
    EXPECT_EQ(workspace.PreviousSelection(), 0u);

    QSignalSpy changes(&workspace, &WorkSpace::WorkSpaceChanges);
    workspace.BeginTransaction("Edit", {}, BusyCommand);
    workspace.SetSelectionName(a, "Outer");
    workspace.SetSelectionName(b, "Inner");
    workspace.TranslateSelection(a, {3, 2});
    workspace.SendWorkSpaceChanges(WS_DeliverNow);
    ASSERT_EQ(changes.size(), 1);
    const unsigned flags = changes.front().front().toUInt();
    EXPECT_TRUE(flags & 0x100);  // renaming the other one
    EXPECT_TRUE(flags & 0x400);  // renaming the active one
    EXPECT_FALSE(flags & 0x200); // moving the other one sends nothing
    workspace.Commit();

    workspace.SetActiveSelection(0);
    ASSERT_EQ(workspace.PreviousSelection(), b);
    workspace.BeginTransaction("Remove", {}, BusyCommand);
    workspace.RemoveSelection(b);
    workspace.Commit();
    EXPECT_EQ(workspace.PreviousSelection(), 0u);
    EXPECT_EQ(workspace.ActiveSelection(), 0u);
}

} // namespace
} // namespace Nirax::Document
