// Layer effects in a workspace: one of each type, moves of one and of several, and indices that name no effect.

#include "Fixtures.h"
#include "document/LayerEffects.h"
#include "document/RasterLayer.h"
#include "document/WorkSpace.h"

#include <gtest/gtest.h>

namespace Nirax::Document {
namespace {

using namespace DataStorage;

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        workspace.SetDocuments(Fixture::single(Fixture::oneLayerDocument({20, 20})), "effects", true);
        workspace.BeginTransaction("Effects", {}, BusyCommand);
        // A, B, C, D
        EXPECT_EQ(workspace.AddLayerEffect(1, add<DropShadow>(0), -1), 0);
        EXPECT_EQ(workspace.AddLayerEffect(1, add<InnerShadow>(1), -1), 1);
        EXPECT_EQ(workspace.AddLayerEffect(1, add<OuterGlow>(2), 7), 2);
        EXPECT_EQ(workspace.AddLayerEffect(1, add<InnerGlow>(3), -1), 3);
    }

    template <class T>
    shared_ptr<LayerEffect> add(int slot) {
        auto* effect = new T;
        effects[slot] = effect;
        return shared_ptr<LayerEffect>(effect);
    }

    std::string order() const {
        std::string text;
        for (const shared_ptr<LayerEffect>& effect : workspace.Document()->GetLayer(1)->GetEffects())
            text += char('A' + (std::find(std::begin(effects), std::end(effects), effect.get()) - std::begin(effects)));
        return text;
    }

    static ActiveLayers record(std::vector<int> indices) {
        ActiveLayers r;
        r.SetActiveEffects(1, indices);
        return r;
    }

    WorkSpace workspace;
    const LayerEffect* effects[4] = {};
};

TEST_F(EffectsTest, OneOfEachTypeAndMovesOfOneOrSeveral) {
    EXPECT_EQ(workspace.AddLayerEffect(1, shared_ptr<LayerEffect>(new DropShadow), -1), -1);
    EXPECT_EQ(order(), "ABCD");
    struct Case {
        std::vector<int> listed;
        int to;
        const char* order;
        std::vector<int> active;
    };
    const Case cases[] = {
        {{0}, 2, "BCAD", {2}},
        {{2}, 0, "ABCD", {0}}, // back again
        {{3, 1}, 1, "ADBC", {1, 2}},
        {{1, 2}, 3, "ACDB", {2, 3}}, // a block that would run past the end ends at the end
    };
    for (const Case& c : cases) {
        workspace.MoveLayerEffects(record(c.listed), c.to);
        EXPECT_EQ(order(), c.order);
        EXPECT_EQ(workspace.GetActiveLayers().effectIndices, c.active) << c.order;
    }
}

TEST_F(EffectsTest, IndicesNamingNoEffectChangeNothing) {
    const DocumentData* before = workspace.Document().get();
    workspace.MoveLayerEffects(record({5}), 0);
    workspace.MoveLayerEffects(record({-1, 2}), 0);
    workspace.RemoveLayerEffects(record({4}));
    workspace.SetLayerEffectDisabled(1, 9, true);
    workspace.SetLayerEffectDisabled(1, -3, true);
    EXPECT_EQ(workspace.Document().get(), before);
    EXPECT_EQ(order(), "ABCD");

    EXPECT_EQ(workspace.rwLayerEffect(1, 4), nullptr);
    workspace.ChangeLayerEffect(1, 4, shared_ptr<LayerEffect>(new Satin));
    EXPECT_EQ(workspace.Document().get(), before);

    // An equal effect changes nothing; another one takes the place.
    auto* same = new DropShadow;
    workspace.ChangeLayerEffect(1, 0, shared_ptr<LayerEffect>(same));
    EXPECT_EQ(order(), "ABCD");
    auto* satin = new Satin;
    workspace.ChangeLayerEffect(1, 1, shared_ptr<LayerEffect>(satin));
    EXPECT_EQ(workspace.Document()->GetLayer(1)->GetEffects()[1].get(), satin);
    effects[1] = satin;

    workspace.RemoveLayerEffects(record({3, 1}));
    EXPECT_EQ(order(), "AC");
    EXPECT_EQ(workspace.GetActiveLayers().effectIndices, std::vector<int>{1}); // the first listed, now past the end
    workspace.RemoveLayerEffects(record({}));
    EXPECT_EQ(order(), "");
    EXPECT_FALSE(workspace.GetActiveLayers().effectsSelected);
    workspace.Commit();
}

TEST(WorkSpaceEffects, AnEffectsNewValuesShowOnceItIsInvalidated) {
    for (const bool givenChannels : {false, true}) {
        DocumentData::ptr_t document(new DocumentData);
        document.rw()->SetSize({20, 20});
        document.rw()->SetChannelSet(Fixture::rgba);
        Layer::ptr_t layer = Fixture::seededLayer(1, {}, {20, 20}, 3);
        layer.rw()->rwEffects().push_back(shared_ptr<LayerEffect>(new ColorOverlay));
        document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
        WorkSpace workspace;
        workspace.SetDocuments(Fixture::single(document), "overlay", true);
        EXPECT_EQ(Fixture::sampleAt(PixelPlane(workspace.SG_DataPyramid()), Channel::Blue, 5, 5), 0) << givenChannels;

        workspace.BeginTransaction("Overlay", {}, BusyCommand);
        static_cast<ColorOverlay*>(workspace.rwLayerEffect(1, 0))->params.color = QColor(0, 0, 255);
        if (givenChannels)
            workspace.InvalidateLayerEffects(1, 0, Fixture::rgba);
        else
            workspace.InvalidateLayerEffects(1, 0);
        workspace.Commit();
        const PixelPlane shown(workspace.SG_DataPyramid());
        EXPECT_EQ(Fixture::sampleAt(shown, Channel::Red, 5, 5), 0) << givenChannels;
        EXPECT_EQ(Fixture::sampleAt(shown, Channel::Blue, 5, 5), 255) << givenChannels;
    }
}

} // namespace
} // namespace Nirax::Document
