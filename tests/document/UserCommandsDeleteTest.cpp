// What the delete commands allow and do: never emptying the root or touching all-locked layers, asking before a
// group goes with its contents, and doing nothing on Cancel.

#include "Fixtures.h"
#include "document/LayerCombiner.h"
#include "document/RasterLayer.h"
#include "document/UserCommands.h"
#include "document/WorkSpace.h"

#include <gtest/gtest.h>

namespace Nirax::Document {
namespace {

using Fixture::rgba;

Layer::ptr_t rasterLayer(unsigned id, bool locked = false) {
    auto* layer = new RasterLayer;
    layer->SetId(id);
    layer->SetBlendChannels(rgba);
    if (locked)
        layer->SetLayerLocks(eLayerLocks::All);
    return Layer::ptr_t(layer);
}

Layer::ptr_t groupLayer(unsigned id) {
    auto* group = new LayerGroup;
    group->SetId(id);
    group->SetName(QStringLiteral("Group %1").arg(id));
    group->SetBlendChannels(rgba);
    group->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    return Layer::ptr_t(group);
}

/// Root: layer 1, group 2 (layer 3 and all-locked layer 4), group 5 (layer 6), empty group 7.
void install(WorkSpace& workspace) {
    DocumentData::ptr_t doc(new DocumentData);
    doc.rw()->SetSize({20, 20});
    doc.rw()->SetChannelSet(rgba);
    Layer::ptr_t layers[] = {groupLayer(7), groupLayer(5), groupLayer(2), rasterLayer(1)};
    for (Layer::ptr_t& layer : layers)
        doc.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
    Layer::ptr_t inner[] = {rasterLayer(4, true), rasterLayer(3), rasterLayer(6)};
    doc.rw()->internalAddLayer(inner[0], 2, 0, InsertBefore);
    doc.rw()->internalAddLayer(inner[1], 2, 0, InsertBefore);
    doc.rw()->internalAddLayer(inner[2], 5, 0, InsertBefore);
    workspace.SetDocuments(Fixture::single(doc), "delete", true);
}

ActiveLayers layers(std::vector<unsigned> ids) {
    ActiveLayers record;
    record.ids = std::move(ids);
    return record;
}

TEST(UserCommandsDelete, WhatMayBeDeleted) {
    struct Case {
        std::vector<unsigned> ids;
        UserCommands::eDeleteMode mode;
        bool allowed;
    };
    const Case cases[] = {
        {{1}, UserCommands::DeleteLayers, true},
        {{1, 2, 5, 7}, UserCommands::DeleteLayers, false}, // the root would be emptied
        {{2}, UserCommands::DeleteActive, false},          // it holds an all-locked layer
        {{4}, UserCommands::DeleteActive, false},          // all-locked itself
        {{5}, UserCommands::DeleteActive, true},
        {{1}, UserCommands::DeleteUngroup, false}, // no group
        {{7}, UserCommands::DeleteUngroup, true},  // even an empty one
        {{1}, UserCommands::DeleteMask, false},    // no mask
        {{}, UserCommands::DeleteLayers, false},
    };
    WorkSpace workspace;
    install(workspace);
    for (const Case& c : cases)
        EXPECT_EQ(UserCommands::CanDelete(&workspace, layers(c.ids), c.mode), c.allowed)
            << c.ids.size() << " from " << (c.ids.empty() ? 0 : c.ids[0]) << " mode " << c.mode;
    workspace.CreateIsolationGroup("Isolated", {}, "isolated", UndoRedo::IsolationKeep); // a named group
    EXPECT_FALSE(UserCommands::CanDelete(&workspace, layers({1}), UserCommands::DeleteLayers));
}

TEST(UserCommandsDelete, AGroupWithContentsAsksFirst) {
    struct Case {
        UserCommands::eGroupAnswer answer;
        bool stepped, childKept;
    };
    for (const Case& c :
         {Case{UserCommands::AnswerCancel, false, true}, Case{UserCommands::AnswerGroupOnly, true, true},
          Case{UserCommands::AnswerGroupAndContents, true, false}}) {
        WorkSpace workspace;
        install(workspace);
        QString asked;
        UserCommands::SetGroupQuestion([&](const QString& text) {
            asked = text;
            return c.answer;
        });
        const std::size_t steps = workspace.History().ActiveGroup()->entries.size();
        UserCommands::Delete(&workspace, layers({5}), false, UserCommands::DeleteActive);
        UserCommands::SetGroupQuestion(nullptr);
        EXPECT_EQ(asked, " Delete the group 'Group 5' and its contents or delete only the group ?");
        EXPECT_EQ(workspace.History().ActiveGroup()->entries.size(), steps + (c.stepped ? 1 : 0)) << c.answer;
        EXPECT_EQ(bool(workspace.Document()->GetLayer(6)), c.childKept) << c.answer;
        if (c.stepped) {
            EXPECT_EQ(workspace.History().ActiveGroup()->entries.back().text, "Remove Layer");
        }
        EXPECT_EQ(bool(workspace.Document()->GetLayer(5)), !c.stepped) << c.answer;
    }
    // With two layers selected the mask mode does nothing.
    WorkSpace workspace;
    install(workspace);
    const DocumentData* before = workspace.Document().get();
    UserCommands::Delete(&workspace, layers({1, 3}), true, UserCommands::DeleteMask);
    EXPECT_EQ(workspace.Document().get(), before);
}

} // namespace
} // namespace Nirax::Document
