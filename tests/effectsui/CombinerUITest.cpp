// The layer blending panel on a real workspace: what it shows, what it writes, and when accept commits.

#include "effectsui/CombinerUI.h"
#include "document/Fixtures.h"
#include "document/LayerCombiner.h"
#include "document/LayerGroup.h"
#include "document/WorkSpace.h"
#include "effectsui/EffectPanels.h"
#include "gui/Param.h"
#include "gui/RangeGradientSlider.h"
#include "style/StyleManager.h"

#include <QtTest>
#include <QtWidgets>

#include <gtest/gtest.h>

#include <memory>

namespace Nirax::Document {
namespace {

using eMode = LayerCombiner::eMode;

/// An RGB document with a raster layer (id 1) and an empty group (id 2).
class CombinerPanel : public testing::Test {
protected:
    void SetUp() override {
        InstallEffectPanels();
        DocumentData::ptr_t document = Fixture::oneLayerDocument({32, 32});
        auto* group = new LayerGroup;
        group->SetId(2);
        Layer::ptr_t layer(group);
        document.rw()->internalAddLayer(layer, 0, 0, InsertBefore);
        workspace.SetDocuments(Fixture::single(document), "blending", true);
    }

    const Layer* layer(unsigned id) const { return workspace.Document()->GetLayer(id).get(); }

    std::unique_ptr<QWidget> open(unsigned id) {
        const Layer* opened = layer(id);
        std::unique_ptr<QWidget> panel(LayerCombiner().MakePropertyUI(opened));
        QMetaObject::invokeMethod(panel.get(), "start", Q_ARG(Nirax::Document::WorkSpace*, &workspace));
        panel->show();
        return panel;
    }

    static void accept(QWidget* panel, bool ok) { QMetaObject::invokeMethod(panel, "accept", Q_ARG(bool, ok)); }

    /// Opacity as a user sets it: typed into the spin box and confirmed.
    static void typeOpacity(QWidget* panel, int value) {
        QSpinBox* box = panel->findChild<GUI::Param*>("slOpacity")->spinBox();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    }

    /// Drags the pair of upper handles of the this-layer range to a fraction of the bar.
    static void dragHighEnd(QWidget* panel, double to) {
        auto* slider = panel->findChild<GUI::RangeGradientSlider*>("slThisLayer");
        const int half = Style::scaled(9) / 2;
        const auto xOf = [&](double position) {
            return half + int(std::lround(position * (slider->width() - 2 * half - 1)));
        };
        const int y = slider->height() - 2;
        const QPoint from(xOf(slider->getPos(3)), y);
        const QPoint target(xOf(to), y);
        QTest::mousePress(slider, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, target, slider->mapToGlobal(target), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(slider, &move);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, target);
    }

    WorkSpace workspace;
};

TEST_F(CombinerPanel, ShowsPassThroughOnlyForGroupsAndTheDocumentsChannels) {
    const auto channelBoxes = [](const QWidget* panel) {
        QStringList boxes;
        for (int i = 1; i <= 4; ++i)
            if (auto* box = panel->findChild<QCheckBox*>(QString("checkBoxCh%1").arg(i)); !box->isHidden())
                boxes << box->text();
        return boxes.join(',');
    };
    const std::unique_ptr<QWidget> unstarted(LayerCombiner().MakePropertyUI(layer(1)));
    EXPECT_EQ(channelBoxes(unstarted.get()), "C,M,I,K") << "The form's own texts, before start labels the boxes";
    for (const char* levels : {"vThisLayerMin", "vThisLayerMax", "vUnderLayerMin", "vUnderLayerMax"})
        EXPECT_EQ(unstarted->findChild<QLabel*>(levels)->alignment(), Qt::AlignLeft | Qt::AlignVCenter) << levels;

    std::unique_ptr<QWidget> raster = open(1);
    auto* modes = raster->findChild<QComboBox*>("cbBlendMode");
    EXPECT_EQ(modes->currentData().toInt(), int(eMode::Normal));
    EXPECT_EQ(modes->findData(int(eMode::PassThrough)), -1);
    EXPECT_EQ(channelBoxes(raster.get()), "R,G,B");
    accept(raster.get(), true);

    std::unique_ptr<QWidget> group = open(2);
    modes = group->findChild<QComboBox*>("cbBlendMode");
    EXPECT_EQ(modes->currentData().toInt(), int(eMode::PassThrough));
    EXPECT_EQ(modes->currentIndex(), 0);
    accept(group.get(), true);
    EXPECT_FALSE(workspace.CanUndo()) << "opening and closing untouched writes nothing";
}

TEST_F(CombinerPanel, AGroupsOpacityKeepsPassThrough) {
    std::unique_ptr<QWidget> panel = open(2);
    typeOpacity(panel.get(), 50);
    accept(panel.get(), true);
    const LayerCombiner* combiner = layer(2)->Combiner().get();
    ASSERT_TRUE(combiner);
    EXPECT_FLOAT_EQ(combiner->OpacityCoeff(), 0.5f);
    EXPECT_EQ(combiner->Mode(), eMode::PassThrough);
}

TEST_F(CombinerPanel, AChangeUndoneBeforeAcceptCommitsNothingWhateverTheFilterHolds) {
    // A layer with a combiner and a blend-if range.
    workspace.BeginTransaction("Set up", {}, BusyCommand);
    Layer* writable = workspace.rwGetLayer(workspace.rwDocument(), 1, 0);
    writable->SetCombiner(shared_ptr<LayerCombiner>(new LayerCombiner));
    auto* filter = new LayerCombinerFilter;
    filter->thisLayer = {10, 20, 200, 220};
    writable->SetCombinerFilter(LayerCombinerFilterPtr(filter));
    workspace.Commit();
    const DocumentData* before = workspace.Document().get();

    std::unique_ptr<QWidget> panel = open(1);
    EXPECT_EQ(panel->findChild<QLabel*>("vThisLayerMin")->text(), "10 / 20");
    typeOpacity(panel.get(), 50);
    EXPECT_FLOAT_EQ(layer(1)->Combiner()->OpacityCoeff(), 0.5f);
    typeOpacity(panel.get(), 100);
    accept(panel.get(), true);
    EXPECT_EQ(workspace.Document().get(), before);
    ASSERT_TRUE(layer(1)->CombinerFilter());
    EXPECT_EQ(layer(1)->CombinerFilter()->thisLayer.lowEnd, 20);
}

TEST_F(CombinerPanel, ARangeSetAndReturnedLeavesNoFilter) {
    std::unique_ptr<QWidget> panel = open(1);
    dragHighEnd(panel.get(), 0.5);
    ASSERT_TRUE(layer(1)->CombinerFilter());
    const auto levels = layer(1)->CombinerFilter()->thisLayer;
    EXPECT_LT(levels.highEnd, 255);
    EXPECT_EQ(levels.highStart, levels.highEnd);
    EXPECT_EQ(panel->findChild<QLabel*>("vThisLayerMax")->text(), QString::number(levels.highEnd));
    dragHighEnd(panel.get(), 1.5);
    accept(panel.get(), true);
    EXPECT_FALSE(layer(1)->CombinerFilter());
}

TEST(CombinerUI, LabelsShowOneNumberWhereLevelsMeet) {
    QLabel low, high;
    CombinerUI::OutputCombinerFilterValues(&low, &high, {0, 0, 128, 128});
    EXPECT_EQ(low.text() + "|" + high.text(), "0|128");
    CombinerUI::OutputCombinerFilterValues(&low, &high, {0, 20, 255, 255});
    EXPECT_EQ(low.text() + "|" + high.text(), "0 / 20|255");
}

} // namespace
} // namespace Nirax::Document
