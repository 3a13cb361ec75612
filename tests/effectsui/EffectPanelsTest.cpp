// The effect panels on a real workspace: one undo step for a real change, none for a change undone or cancelled,
// defaults, the effects menu, and every panel in both themes at two scales with nothing clipped.

#include "effectsui/EffectPanels.h"
#include "document/Fixtures.h"
#include "document/LayerCombiner.h"
#include "document/LayerEffects.h"
#include "document/WorkSpace.h"
#include "effectsui/BlendModeBox.h"
#include "effectsui/CombinerUI.h"
#include "effectsui/EffectsMenu.h"
#include "gui/ColorWidget.h"
#include "gui/NiraxSlider.h"
#include "gui/Param.h"
#include "style/StyleManager.h"
#include "support/English.h"
#include "support/Waiting.h"

#include <QtTest>
#include <QtWidgets>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace Nirax::Document {
namespace {

using eType = LayerEffect::eType;

/// A workspace whose only layer holds one effect of the type, committed.
class PanelTest : public testing::Test {
public:
    static void accept(QWidget* panel, bool ok) { QMetaObject::invokeMethod(panel, "accept", Q_ARG(bool, ok)); }

protected:
    void open(eType type) {
        workspace = std::make_unique<WorkSpace>();
        workspace->SetDocuments(Fixture::single(Fixture::oneLayerDocument({64, 64})), "panels", true);
        workspace->BeginTransaction("Add", {}, BusyCommand);
        ASSERT_EQ(workspace->AddLayerEffect(1, CreateLayerEffect(int(type)), -1), 0);
        workspace->Commit();
    }

    const Layer* layer() const { return workspace->Document()->GetLayer(1).get(); }
    const LayerEffect* effect() const { return layer()->GetEffects().front().get(); }

    /// A panel made through the effect, as a host makes it, and started.
    std::unique_ptr<QWidget> startPanel() {
        context = {layer(), 0};
        std::unique_ptr<QWidget> panel(effect()->MakePropertyUI(&context));
        if (panel)
            QMetaObject::invokeMethod(panel.get(), "start", Q_ARG(Nirax::Document::WorkSpace*, workspace.get()));
        return panel;
    }

    /// The first visible parameter row that edits the effect itself.
    static GUI::Param* firstParam(QWidget* panel) {
        for (GUI::Param* param : panel->findChildren<GUI::Param*>())
            if (param->isVisibleTo(panel) && param->objectName() != "slOpacity")
                return param;
        return panel->findChild<GUI::Param*>("slOpacity");
    }

    /// One step with the keyboard in the row's spin box, as a user makes it.
    static void step(GUI::Param* param, Qt::Key key) {
        param->spinBox()->setFocus();
        QTest::keyClick(param->spinBox(), key);
    }

    static void SetUpTestSuite() {
        Nirax::Test::installEnglish();
        InstallEffectPanels();
    }

    std::unique_ptr<WorkSpace> workspace;
    LayerEffect::DataPointers context;
};

class EveryPanel : public PanelTest, public testing::WithParamInterface<eType> {};

TEST_P(EveryPanel, AcceptingARealChangeAddsOneStepAndAnythingElseNone) {
    open(GetParam());
    const DocumentData* before = workspace->Document().get();

    // Edit and accept: one step, which undo takes back.
    {
        std::unique_ptr<QWidget> panel = startPanel();
        ASSERT_TRUE(panel);
        panel->show();
        GUI::Param* param = firstParam(panel.get());
        ASSERT_TRUE(param) << panel->objectName().toStdString();
        step(param, Qt::Key_Down);
        EXPECT_TRUE(workspace->IsInTransaction());
        EXPECT_FALSE(effect()->IsEqualParameters(before->GetLayer(1)->GetEffects().front().get()));
        accept(panel.get(), true);
    }
    EXPECT_FALSE(workspace->IsInTransaction());
    const DocumentData* edited = workspace->Document().get();
    EXPECT_NE(edited, before);
    workspace->Undo();
    EXPECT_EQ(workspace->Document().get(), before);
    workspace->Redo();
    EXPECT_EQ(workspace->Document().get(), edited);

    // Edit back, or cancel: no step.
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back ? "edited back" : "cancelled");
        std::unique_ptr<QWidget> panel = startPanel();
        panel->show();
        GUI::Param* param = firstParam(panel.get());
        step(param, Qt::Key_Down);
        if (back)
            step(param, Qt::Key_Up); // the value the effect held when the panel opened
        accept(panel.get(), back);
        EXPECT_EQ(workspace->Document().get(), edited);
        EXPECT_FALSE(workspace->IsInTransaction());
    }

    // Opening and closing untouched writes nothing either.
    std::unique_ptr<QWidget> panel = startPanel();
    accept(panel.get(), true);
    EXPECT_EQ(workspace->Document().get(), edited);
}

TEST_P(EveryPanel, DefaultRestoresTheRecordAndHandlersWaitForStart) {
    open(GetParam());
    const DocumentData* before = workspace->Document().get();
    context = {layer(), 0};
    std::unique_ptr<QWidget> panel(effect()->MakePropertyUI(&context));
    panel->show();
    // Before start there is no workspace: a change does nothing.
    step(firstParam(panel.get()), Qt::Key_Down);
    EXPECT_EQ(workspace->Document().get(), before);

    QMetaObject::invokeMethod(panel.get(), "start", Q_ARG(Nirax::Document::WorkSpace*, workspace.get()));
    step(firstParam(panel.get()), Qt::Key_Down);
    QTest::mouseClick(panel->findChild<QPushButton*>("btnDefault"), Qt::LeftButton);
    const shared_ptr<LayerEffect> fresh = CreateLayerEffect(int(GetParam()));
    EXPECT_TRUE(effect()->IsEqualParameters(fresh.get()));
    accept(panel.get(), true);
    EXPECT_EQ(workspace->Document().get(), before) << "the defaults are what the effect held";
}

INSTANTIATE_TEST_SUITE_P(Effects, EveryPanel,
                         testing::Values(eType::Emboss, eType::ColorOverlay, eType::DropShadow, eType::InnerShadow,
                                         eType::Satin, eType::OuterGlow, eType::InnerGlow, eType::ColorStroke,
                                         eType::Bevel, eType::Scarf),
                         [](const testing::TestParamInfo<eType>& info) {
                             return QString(LayerEffect::TypeText(int(info.param))).remove(' ').toStdString();
                         });

TEST_F(PanelTest, ControlsWriteTheirFieldsAndTheBlendModeTheCombiner) {
    open(eType::ColorStroke);
    std::unique_ptr<QWidget> panel = startPanel();
    panel->show();
    auto* position = panel->findChild<QComboBox*>("cbPosition");
    ASSERT_TRUE(position);
    EXPECT_EQ(position->currentText(), "Center");
    position->setCurrentIndex(2); // "Outer"
    auto* modes = panel->findChild<QComboBox*>("cbBlendMode");
    EXPECT_EQ(modes->findData(int(LayerCombiner::eMode::PassThrough)), -1);
    EXPECT_EQ(modes->findData(int(LayerCombiner::eMode::Dissolve)), -1);
    modes->setCurrentIndex(modes->findData(int(LayerCombiner::eMode::Multiply)));
    auto* opacity = panel->findChild<GUI::Param*>("slOpacity");
    opacity->setValue(50);

    const auto* stroke = dynamic_cast<const ColorStroke*>(effect());
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->params.position, 2);
    EXPECT_EQ(stroke->params.combiner->Mode(), LayerCombiner::eMode::Multiply);
    EXPECT_FLOAT_EQ(stroke->params.combiner->OpacityCoeff(), 0.5f);
    EXPECT_NE(dynamic_cast<const ColorStroke::StrokeCombiner*>(stroke->params.combiner.get()), nullptr)
        << "a private copy of the stroke's combiner stays a stroke combiner";
    accept(panel.get(), true);
    EXPECT_TRUE(workspace->CanUndo());
}

TEST_F(PanelTest, TheOverlayWritesItsOpacityOnceTheDragHasSettledTheOthersAtEveryStep) {
    for (const eType type : {eType::ColorOverlay, eType::DropShadow}) {
        SCOPED_TRACE(int(type));
        open(type);
        std::unique_ptr<QWidget> panel = startPanel();
        panel->show();
        auto* opacity = panel->findChild<GUI::Param*>("slOpacity");
        ASSERT_TRUE(opacity);
        opacity->slider()->setValue(40); // a step of a drag
        const auto written = [&] { return effect()->ResultCombiner()->OpacityCoeff(); };
        EXPECT_FLOAT_EQ(written(), type == eType::ColorOverlay ? 1.0f : 0.4f);
        QTRY_COMPARE_WITH_TIMEOUT(written(), 0.4f, Nirax::Test::patienceMs);
        accept(panel.get(), false);
    }
}

TEST_F(PanelTest, AModeTheListLeavesOutShowsNoModeAndWritesNothing) {
    for (const eType type : {eType::Satin, eType::OuterGlow, eType::DropShadow, eType::ColorStroke}) {
        for (const LayerCombiner::eMode mode : {LayerCombiner::eMode::PassThrough, LayerCombiner::eMode::Dissolve}) {
            SCOPED_TRACE(testing::Message() << int(type) << ", mode " << int(mode));
            open(type);
            workspace->BeginTransaction("Mode", {}, BusyCommand);
            workspace->rwLayerEffect(1, 0)->rwResultCombiner()->rw()->SetMode(mode);
            workspace->Commit();
            const DocumentData* before = workspace->Document().get();
            std::unique_ptr<QWidget> panel = startPanel();
            EXPECT_EQ(panel->findChild<QComboBox*>("cbBlendMode")->currentIndex(), -1);
            accept(panel.get(), true);
            EXPECT_EQ(workspace->Document().get(), before);
        }
    }
}

TEST_F(PanelTest, DefaultWritesAFreshRecordAtEveryPressButTheReliefsOnlyOnce) {
    const struct {
        eType type;
        bool everyPress;
    } rows[] = {{eType::DropShadow, true},  {eType::InnerShadow, true}, {eType::Satin, true},
                {eType::OuterGlow, true},   {eType::InnerGlow, true},   {eType::ColorOverlay, true},
                {eType::ColorStroke, true}, {eType::Emboss, false},     {eType::Bevel, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.type));
        open(row.type);
        std::unique_ptr<QWidget> panel = startPanel();
        auto* button = panel->findChild<QPushButton*>("btnDefault");
        QTest::mouseClick(button, Qt::LeftButton);
        const DocumentData* first = workspace->Document().get();
        const shared_ptr<LayerCombiner> combiner = effect()->ResultCombiner(); // held, so no address comes again
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(effect()->ResultCombiner().get() != combiner.get(), row.everyPress);
        EXPECT_EQ(workspace->Document().get(), first) << "one writable layer for the whole edit";
        const shared_ptr<LayerEffect> fresh = CreateLayerEffect(int(row.type));
        EXPECT_TRUE(effect()->IsEqualParameters(fresh.get()));
        accept(panel.get(), false);
    }
}

TEST_F(PanelTest, OnlyTheOverlayLeavesTheWorkspaceUntold) {
    // A pending tree change is built by the next live update, so it is still pending where none was sent.
    for (const eType type : {eType::ColorOverlay, eType::DropShadow, eType::ColorStroke}) {
        SCOPED_TRACE(int(type));
        open(type);
        std::unique_ptr<QWidget> panel = startPanel();
        workspace->SendWorkSpaceChanges(WS_LayerTree);
        ASSERT_TRUE(workspace->PendingChanges() & WS_LayerTree);
        panel->findChild<GUI::ColorWidget*>()->setColor(QColor(10, 200, 30));
        EXPECT_EQ(bool(workspace->PendingChanges() & WS_LayerTree), type == eType::ColorOverlay);
        accept(panel.get(), false);
    }
}

TEST_F(PanelTest, EachFormHasItsTitleSizeAndGroupBox) {
    const struct {
        eType type;
        const char* title;
        QSize size, minimum;
        const char* group;
        int groupMinimum;
    } forms[] = {
        {eType::Emboss, "EmbossUI", {249, 259}, {0, 0}, "groupBox", 220},
        {eType::DropShadow, "DropShadowUI", {250, 172}, {0, 0}, "groupBox_DropShadow", 220},
        {eType::InnerShadow, "InnerShadowUI", {248, 173}, {0, 0}, "groupBox_DropShadow", 220},
        {eType::Satin, "SatinUI", {250, 175}, {220, 0}, "groupBox_DropShadow", 0},
        {eType::OuterGlow, "OuterGlowUI", {243, 154}, {220, 0}, "groupBox_DropShadow", 220},
        {eType::InnerGlow, "InnerGlowUI", {274, 153}, {0, 0}, "groupBox_DropShadow", 220},
        {eType::ColorOverlay, "ColorOverlayUI", {250, 103}, {220, 100}, "groupBox_ColorOpacity", 0},
        {eType::ColorStroke, "ColorStrokeUI", {252, 178}, {0, 0}, "groupBox_ColorStroke", 0},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.title);
        open(form.type);
        std::unique_ptr<QWidget> panel = startPanel();
        EXPECT_EQ(panel->windowTitle(), form.title);
        EXPECT_EQ(panel->size(), form.size.expandedTo(form.minimum));
        EXPECT_EQ(panel->minimumSize(), form.minimum);
        const auto* group = panel->findChild<QGroupBox*>(form.group);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->minimumWidth(), form.groupMinimum);
        // The inner shadow holds its group box in a grid, the others in a vertical box.
        const bool grid = form.type == eType::InnerShadow;
        EXPECT_EQ(panel->layout()->objectName(), grid ? "gridLayout" : "verticalLayout");
        EXPECT_EQ(qobject_cast<QGridLayout*>(panel->layout()) != nullptr, grid);
        EXPECT_EQ(panel->layout()->indexOf(group), 0);
        // The relief's blend mode takes the swatch's column, which it has not.
        const auto* inner = qobject_cast<QGridLayout*>(group->layout());
        ASSERT_TRUE(inner);
        int row = 0, column = 0, rows = 0, columns = 0;
        inner->getItemPosition(inner->indexOf(panel->findChild<QComboBox*>("cbBlendMode")), &row, &column, &rows,
                               &columns);
        EXPECT_EQ(std::vector<int>({row, column, rows, columns}),
                  std::vector<int>({0, 1, 1, form.type == eType::Emboss ? 2 : 1}));
        // The relief's hidden position box spans both columns, the stroke's stands in one.
        if (const auto* position = panel->findChild<QComboBox*>("cbPosition")) {
            inner->getItemPosition(inner->indexOf(position), &row, &column, &rows, &columns);
            EXPECT_EQ(std::pair(column, columns), std::pair(1, form.type == eType::Emboss ? 2 : 1));
        }
        // The free height goes to a spacer that asks for none.
        QSpacerItem* spacer = nullptr;
        for (int item = 0; item < inner->count() && !spacer; ++item)
            spacer = inner->itemAt(item)->spacerItem();
        ASSERT_TRUE(spacer);
        EXPECT_EQ(spacer->sizeHint().height(), 0);
        const bool positioned = form.type == eType::Emboss || form.type == eType::ColorStroke;
        const auto* position = panel->findChild<QLabel*>("label_2");
        EXPECT_EQ(position != nullptr, positioned);
        if (position) {
            EXPECT_EQ(position->isHidden(), form.type == eType::Emboss);
        }
        accept(panel.get(), false);
    }
}

TEST_F(PanelTest, ReliefPanelsAreTitledByKindAndKeepTheirPosition) {
    const struct {
        eType type;
        const char* title;
        int position;
    } rows[] = {{eType::Emboss, "BaseEmboss", 1}, {eType::Bevel, "Bevel", 0}, {eType::Scarf, "Scarf", 2}};
    for (const auto& row : rows) {
        open(row.type);
        std::unique_ptr<QWidget> panel = startPanel();
        EXPECT_EQ(panel->findChild<QGroupBox*>()->title(), row.title);
        EXPECT_FALSE(panel->findChild<QComboBox*>("cbPosition")->isVisibleTo(panel.get()));
        panel->findChild<GUI::Param*>("slSize")->setValue(33);
        QTest::mouseClick(panel->findChild<QPushButton*>("btnDefault"), Qt::LeftButton);
        EXPECT_EQ(dynamic_cast<const BaseEmboss*>(effect())->params.position, row.position);
        accept(panel.get(), false);
    }
}

/// Shows each text as its context and source.
class ShownContexts : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QString::fromLatin1(context) + '/' + QString::fromLatin1(source);
    }
};

TEST_F(PanelTest, EveryTextOfAPanelIsInTheContextOfItsForm) {
    ShownContexts contexts;
    QCoreApplication::installTranslator(&contexts);
    const struct {
        eType type;
        const char* form;
        const char* swatch;
        const char* group; // null: the relief's kind names it
    } panels[] = {
        {eType::Bevel, "EmbossUIClass", "highlightColor", nullptr},
        {eType::DropShadow, "DropShadowUIClass", "shadowColor", "Drop Shadow"},
        {eType::InnerShadow, "InnerShadowUIClass", "shadowColor", "Inner Shadow"},
        {eType::Satin, "SatinUIClass", "satinColor", "Satin"},
        {eType::OuterGlow, "OuterGlowUIClass", "glowColor", "Outer Glow"},
        {eType::InnerGlow, "InnerGlowUIClass", "glowColor", "Inner Glow"},
        {eType::ColorOverlay, "ColorOverlayUIClass", "overlayColor", "Color Overlay"},
        {eType::ColorStroke, "ColorStrokeUIClass", "satinColor", "Color Stroke"},
    };
    for (const auto& row : panels) {
        SCOPED_TRACE(row.form);
        const QString form = QString::fromLatin1(row.form) + '/';
        open(row.type);
        std::unique_ptr<QWidget> panel = startPanel();
        EXPECT_EQ(panel->findChild<QLabel*>("label")->text(), form + "Blend Mode");
        EXPECT_EQ(panel->findChild<QPushButton*>("btnDefault")->text(), form + "Default");
        EXPECT_EQ(panel->findChild<GUI::ColorWidget*>(row.swatch)->statusTip(), form + "HINT_ComponentCurrentColor");
        if (const auto* opacity = panel->findChild<GUI::Param*>("slOpacity")) {
            EXPECT_EQ(opacity->text(), form + "Opacity");
        }
        EXPECT_EQ(panel->findChild<QGroupBox*>()->title(), row.group ? form + row.group : "EmbossEffect/Bevel");
        accept(panel.get(), false);
    }
    QCoreApplication::removeTranslator(&contexts);
}

TEST_F(PanelTest, EveryEffectAndTheCombinerOpenTheirPanelsThroughTheInstalledMakers) {
    const struct {
        eType type;
        const char* panel;
    } rows[] = {{eType::Emboss, "EmbossUIClass"},         {eType::ColorOverlay, "ColorOverlayUIClass"},
                {eType::DropShadow, "DropShadowUIClass"}, {eType::InnerShadow, "InnerShadowUIClass"},
                {eType::Satin, "SatinUIClass"},           {eType::OuterGlow, "OuterGlowUIClass"},
                {eType::InnerGlow, "InnerGlowUIClass"},   {eType::ColorStroke, "ColorStrokeUIClass"},
                {eType::Bevel, "EmbossUIClass"},          {eType::Scarf, "EmbossUIClass"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.panel);
        open(row.type);
        context = {layer(), 0};
        std::unique_ptr<QWidget> panel(effect()->MakePropertyUI(&context));
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->objectName(), row.panel);
        EXPECT_FALSE(effect()->MakePropertyUI(nullptr));
    }
    std::unique_ptr<QWidget> blending(LayerCombiner().MakePropertyUI(layer()));
    EXPECT_TRUE(qobject_cast<CombinerUI*>(blending.get()));

    // Without the makers no object builds a panel.
    LayerEffect::Panels::Install(nullptr);
    LayerCombiner::Panels::Install(nullptr);
    EXPECT_FALSE(effect()->MakePropertyUI(&context));
    EXPECT_FALSE(LayerCombiner().MakePropertyUI(layer()));
    InstallEffectPanels();
}

TEST(EffectsMenu, FillsTheTenEffectsInTheirOrderAndRenamesOnlyThem) {
    QMenu menu;
    menu.addAction("Foreign")->setData(42);
    EffectsMenu::Fill(&menu);
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? "-" : action->text() + ":" + action->data().toString());
    EXPECT_EQ(texts.join(' ').toStdString(), "Emboss:0 Bevel:8 Scarf:9 - Inner Glow:6 Outer Glow:5 - Color Overlay:1 - "
                                             "Drop Shadow:2 Inner Shadow:3 - Satin:4 Color Stroke:7");
    QAction* foreign = menu.addAction("Foreign");
    foreign->setData("x");
    menu.actions().front()->setText("changed");
    EffectsMenu::Retranslate(&menu);
    EXPECT_EQ(menu.actions().front()->text(), "Emboss");
    EXPECT_EQ(foreign->text(), "Foreign");
}

TEST(BlendModeBox, ListsTheModesAndAddsPassThroughOnRequest) {
    QComboBox box;
    ModesToComboBox(&box, false, true, LayerCombiner::eMode::Normal);
    EXPECT_EQ(box.count(), 19);
    EXPECT_EQ(box.currentData().toInt(), int(LayerCombiner::eMode::Normal));
    ModesToComboBox(&box, false, true, LayerCombiner::eMode::Multiply);
    EXPECT_EQ(box.count(), 19);
    EXPECT_EQ(box.currentData().toInt(), int(LayerCombiner::eMode::Multiply));
    ModesToComboBox(&box, true, true, LayerCombiner::eMode::PassThrough);
    EXPECT_EQ(box.count(), 21);
    EXPECT_EQ(box.property("typeTag").toString(), "BLEND_PassThrough");
    EXPECT_EQ(box.currentIndex(), 0);
    ModesToComboBox(&box, false, true, LayerCombiner::eMode::Screen);
    EXPECT_EQ(box.count(), 19);
    EXPECT_EQ(box.currentData().toInt(), int(LayerCombiner::eMode::Screen));
    box.setItemText(0, "changed");
    Retranslate(&box);
    EXPECT_EQ(box.itemText(0), LayerCombiner::ModeText(LayerCombiner::eMode::Normal));
    EXPECT_TRUE(box.itemText(1).isEmpty()) << "a separator keeps no text";
}

TEST(BlendModeBox, AConnectedBoxHearsTheSelectionOfEachFill) {
    QComboBox box;
    std::vector<int> heard;
    QObject::connect(&box, &QComboBox::currentIndexChanged, [&](int index) { heard.push_back(index); });
    using Mode = LayerCombiner::eMode;
    const struct {
        bool passThrough;
        Mode current;
        std::vector<int> heard;
    } fills[] = {
        {false, Mode::Multiply, {4}},   // a new list: Normal, Dissolve, a separator, Darken, Multiply
        {true, Mode::PassThrough, {0}}, // Pass Through and its separator join the top
        {false, Mode::Screen, {8}},     // and leave again
        {false, Mode::Screen, {}},      // already shown
    };
    for (const auto& fill : fills) {
        SCOPED_TRACE(int(fill.current));
        heard.clear();
        ModesToComboBox(&box, fill.passThrough, fill.current);
        EXPECT_EQ(heard, fill.heard);
        EXPECT_EQ(box.currentData().toInt(), int(fill.current));
    }
}

/// Every text fits its control, and no hint shows a raw key.
void expectNothingClipped(const QWidget& panel) {
    for (const QWidget* widget : panel.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        EXPECT_FALSE(widget->statusTip().startsWith("HINT_")) << widget->objectName().toStdString();
        const QRect inside = widget->parentWidget()->rect();
        EXPECT_TRUE(inside.contains(widget->geometry())) << widget->objectName().toStdString();
        if (!(qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)))
            continue;
        const QString text = widget->property("text").toString();
        EXPECT_GE(widget->width(), widget->fontMetrics().horizontalAdvance(text)) << qPrintable(text);
        EXPECT_GE(widget->height(), widget->fontMetrics().height()) << qPrintable(text);
    }
}

/// Shows the panel that `make` builds in both themes at both scales, each at its own size hint; with
/// VIRN_SCREENSHOTS set, saves each as "<name>-<theme>-<percent>.png" there.
template <class Make>
void expectFitsEverywhere(const QString& name, Make make) {
    using Style::StyleManager;
    for (const char* theme : {Style::defaultStyleName, Style::darkStyleName})
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << name.toStdString() << " " << theme << " " << scale);
            StyleManager::applyStyle(StyleManager::createStyle(theme), scale);
            std::unique_ptr<QWidget> panel = make();
            panel->show();
            QTest::qWait(0);
            panel->resize(panel->sizeHint());
            QApplication::processEvents();
            expectNothingClipped(*panel);
            if (const QString folder = qEnvironmentVariable("VIRN_SCREENSHOTS"); !folder.isEmpty())
                panel->grab().save(QString("%1/%2-%3-%4.png").arg(folder, name, theme).arg(scale * 100));
            PanelTest::accept(panel.get(), false);
        }
}

TEST_F(PanelTest, EveryPanelFitsInBothThemesAtBothScales) {
    for (const EffectPanelType& row : EffectPanelTypes()) {
        open(row.type);
        expectFitsEverywhere(QString(LayerEffect::TypeText(int(row.type))).remove(' '), [&] { return startPanel(); });
    }
    // And the layer's blending panel.
    expectFitsEverywhere("Blending", [&] {
        std::unique_ptr<QWidget> panel(LayerCombiner().MakePropertyUI(layer()));
        QMetaObject::invokeMethod(panel.get(), "start", Q_ARG(Nirax::Document::WorkSpace*, workspace.get()));
        return panel;
    });
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), 1);
}

} // namespace
} // namespace Nirax::Document
