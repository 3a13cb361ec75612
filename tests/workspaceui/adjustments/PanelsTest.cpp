// The adjustment panels on a real workspace: an edit that is kept is one undo step; one that is undone, or
// cancelled, leaves none.

#include "document/LayerCombiner.h"
#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/SceneGraph.h"
#include "document/SceneNodes.h"
#include "document/adjustments/HueSaturation.h"
#include "document/adjustments/ToneAdjustments.h"
#include "gui/CurvesWidget.h"
#include "gui/HueSaturationSlider.h"
#include "gui/Param.h"
#include "gui/ParamDbl.h"
#include "style/StyleManager.h"
#include "workspaceui/adjustments/AdjustmentPanel.h"
#include "workspaceui/adjustments/AdjustmentsMenu.h"
#include "workspaceui/adjustments/HistogramDraw.h"
#include "workspaceui/adjustments/TonePanel.h"

#include "PanelFixture.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Nirax::Document {
namespace {

using namespace DataStorage;

using namespace Test;

struct PanelCase {
    const char* name;
    std::function<Adjustment*()> make;
    int row;                                      // which parameter row to edit
    double edited;                                // a value other than the default
    std::function<bool(const Adjustment&)> shows; // whether the document's adjustment holds the edit
};

const PanelCase panels[] = {
    {"threshold", [] { return new Adjustment_Threshold; }, 0, 70,
     [](const Adjustment& a) { return static_cast<const Adjustment_Threshold&>(a).Params().threshold == 70; }},
    {"brightness", [] { return new Adjustment_BrightnessContrast; }, 0, 40.5,
     [](const Adjustment& a) {
         return static_cast<const Adjustment_BrightnessContrast&>(a).Params().brightness == 40.5f;
     }},
    {"contrast", [] { return new Adjustment_BrightnessContrast; }, 1, -30.2,
     [](const Adjustment& a) {
         return static_cast<const Adjustment_BrightnessContrast&>(a).Params().contrast == -30.2;
     }},
    {"posterize step", [] { return new Adjustment_Posterize; }, 0, 8,
     [](const Adjustment& a) { return static_cast<const Adjustment_Posterize&>(a).Params().step == 8; }},
    {"posterize passes", [] { return new Adjustment_Posterize; }, 1, 5,
     [](const Adjustment& a) { return static_cast<const Adjustment_Posterize&>(a).Params().passes == 5; }},
    {"master hue", [] { return new Adjustment_HueSaturation; }, 0, 90,
     [](const Adjustment& a) {
         return std::fabs(static_cast<const Adjustment_HueSaturation&>(a).Params().ranges[0].hue - 1.5707964f) < 1e-6f;
     }},
    {"master lightness", [] { return new Adjustment_HueSaturation; }, 2, -40,
     [](const Adjustment& a) {
         return std::fabs(static_cast<const Adjustment_HueSaturation&>(a).Params().ranges[0].lightness + 0.4f) < 1e-6f;
     }},
};

/// The parameter rows of a panel, whole-numbered or decimal, in their order.
QList<GUI::ParamRow*> rowsOf(const AdjustmentPanel& panel) {
    return panel.findChildren<GUI::ParamRow*>();
}

double rowValue(const AdjustmentPanel& panel, int row) {
    GUI::ParamRow* found = rowsOf(panel).value(row);
    if (auto* decimal = qobject_cast<GUI::ParamDbl*>(found))
        return decimal->value();
    return found ? found->intValue() : 0;
}

/// Emits what the row emits when the user commits a value.
void commitValue(AdjustmentPanel& panel, int row, double value) {
    const QList<GUI::ParamRow*> rows = rowsOf(panel);
    ASSERT_LT(row, rows.size());
    if (auto* decimal = qobject_cast<GUI::ParamDbl*>(rows[row])) {
        decimal->setValue(value);
        emit decimal->finalizedValue(decimal->value());
    } else {
        auto* whole = qobject_cast<GUI::Param*>(rows[row]);
        ASSERT_TRUE(whole);
        whole->setValue(int(value));
        emit whole->finalizedValue(int(value));
    }
}

TEST(AdjustmentPanels, AKeptEditIsOneUndoStepAndAnUndoneOrCancelledOneIsNone) {
    for (const PanelCase& c : panels) {
        SCOPED_TRACE(c.name);
        enum Ending { Keep, EditBack, Cancel };
        for (Ending ending : {Keep, EditBack, Cancel}) {
            WorkSpace workspace;
            install(workspace, documentWith(c.make()));
            const int before = undoPosition(workspace);
            const DocumentData* original = workspace.Document().get();
            const std::unique_ptr<AdjustmentPanel> panel = makePanel(workspace);
            ASSERT_TRUE(panel);
            panel->start(&workspace);
            EXPECT_EQ(workspace.BusyMode(), BusyPropertyDialog);
            const double initial = rowValue(*panel, c.row);
            commitValue(*panel, c.row, c.edited);
            ASSERT_TRUE(panel->EditedAdjustment());
            EXPECT_TRUE(c.shows(*adjustLayerOf(workspace)->GetAdjustment()));
            if (ending == EditBack)
                commitValue(*panel, c.row, initial);
            panel->accept(ending != Cancel);
            EXPECT_FALSE(workspace.IsInTransaction());
            if (ending == Keep) {
                EXPECT_EQ(undoPosition(workspace), before + 1);
                EXPECT_TRUE(c.shows(*adjustLayerOf(workspace)->GetAdjustment()));
            } else {
                EXPECT_EQ(undoPosition(workspace), before) << (ending == Cancel ? "cancelled" : "edited back");
                EXPECT_EQ(workspace.Document().get(), original);
            }
        }
    }
}

TEST(AdjustmentPanels, APanelDestroyedWithoutAnAnswerLeavesTheWorkspaceAsItWas) {
    for (const PanelCase& c : panels) {
        SCOPED_TRACE(c.name);
        WorkSpace workspace;
        install(workspace, documentWith(c.make()));
        const int before = undoPosition(workspace);
        const DocumentData* original = workspace.Document().get();
        std::unique_ptr<AdjustmentPanel> panel = makePanel(workspace);
        ASSERT_TRUE(panel);
        panel->start(&workspace);
        commitValue(*panel, c.row, c.edited);
        panel.reset();
        EXPECT_FALSE(workspace.IsInTransaction());
        EXPECT_EQ(workspace.BusyMode(), BusyNone);
        EXPECT_EQ(workspace.Document().get(), original);
        EXPECT_EQ(undoPosition(workspace), before);
    }
}

TEST(AdjustmentPanels, AnEditInvalidatesTheWorkingChannelsAndThePictureFollowsInEveryChannel) {
    WorkSpace workspace;
    DocumentData::ptr_t document =
        documentWith(new Adjustment_Threshold, ColorSpace::RGB, [](int x, int) { return x * 4; });
    for (unsigned id : {1u, 2u}) {
        auto* combiner = new LayerCombiner;
        combiner->SetMode(LayerCombiner::eMode::Normal);
        document.rw()->rwRoot().rw()->rwGetChild(id).rw()->SetCombiner(shared_ptr<LayerCombiner>(combiner));
    }
    install(workspace, document);
    // Grey 160 at x = 40 lies above the threshold of 50 % and below one of 70 %.
    EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(PixelPlane(workspace.SG_DataPyramid()), Channel::Green, 40, 5), 255);
    workspace.SetWorkingChannels(ChannelSet{Channel::Red});
    const auto panel = openPanel<AdjustmentPanel>(workspace);
    auto* node = workspace.SceneGraph().LayerNode(2);
    ASSERT_TRUE(node);
    node->localDirty = ChannelsDirty();
    commitValue(*panel, 0, 70);
    EXPECT_EQ(node->localDirty.channels(), ChannelSet{Channel::Red});
    panel->accept(true);
    workspace.SetWorkingChannels(workspace.Document()->ChannelSet());
    const PixelPlane composite(workspace.SG_DataPyramid());
    for (Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
        EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(composite, channel, 40, 5), 0) << channelName(channel);
}

TEST(AdjustmentPanels, WhileARowIsDraggedOnlyPosterizeAndHueSaturationFollow) {
    // Threshold and Brightness/Contrast wait for the value to be finished; the others follow every change.
    const std::map<std::string, bool> follows = {
        {"threshold", false},       {"brightness", false}, {"contrast", false},        {"posterize step", true},
        {"posterize passes", true}, {"master hue", true},  {"master lightness", true},
    };
    for (const PanelCase& c : panels) {
        SCOPED_TRACE(c.name);
        WorkSpace workspace;
        install(workspace, documentWith(c.make()));
        const std::unique_ptr<AdjustmentPanel> panel = makePanel(workspace);
        ASSERT_TRUE(panel);
        panel->start(&workspace);
        GUI::ParamRow* row = rowsOf(*panel).value(c.row);
        if (auto* decimal = qobject_cast<GUI::ParamDbl*>(row))
            decimal->setValue(c.edited);
        else if (auto* whole = qobject_cast<GUI::Param*>(row))
            whole->setValue(int(c.edited));
        EXPECT_EQ(c.shows(*adjustLayerOf(workspace)->GetAdjustment()), follows.at(c.name));
        panel->accept(false);
    }
}

TEST(AdjustmentPanels, TheFirstEditAsksForTheDocumentsPicture) {
    for (const PanelCase& c : panels) {
        SCOPED_TRACE(c.name);
        WorkSpace workspace;
        install(workspace, documentWith(c.make()));
        workspace.SG_DataPyramid();
        const std::unique_ptr<AdjustmentPanel> panel = makePanel(workspace);
        ASSERT_TRUE(panel);
        panel->start(&workspace);
        workspace.SceneGraph().thumbnailRequests.clear();
        commitValue(*panel, c.row, c.edited);
        const auto& requests = workspace.SceneGraph().thumbnailRequests;
        EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [&](const auto& request) {
            return request.type == eThumbnailType::Content && request.id == 0
                   && request.document == workspace.Document().get();
        }));
        panel->accept(false);
    }
}

TEST(AdjustmentPanels, EveryKindOpensItsPanelThroughTheLayerAndTheInstalledMaker) {
    const struct {
        Adjustment::eType type;
        const QMetaObject* panel; // null: the kind has nothing to set
    } rows[] = {{Adjustment::eType::Levels, &Adj_LevelsUI::staticMetaObject},
                {Adjustment::eType::Curves, &Adj_CurvesUI::staticMetaObject},
                {Adjustment::eType::BrightnessContrast, &Adj_BrightnessContrastUI::staticMetaObject},
                {Adjustment::eType::HueSaturation, &Adj_HueSaturationUI::staticMetaObject},
                {Adjustment::eType::Invert, nullptr},
                {Adjustment::eType::Threshold, &Adj_ThresholdUI::staticMetaObject},
                {Adjustment::eType::Posterize, &Adj_PosterizeUI::staticMetaObject}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.type));
        WorkSpace workspace;
        install(workspace, documentWith(Adjustment::Create(int(row.type))));
        const std::unique_ptr<AdjustmentPanel> panel = makePanel(workspace);
        EXPECT_EQ(panel ? panel->metaObject() : nullptr, row.panel);

        Adjustment::Panels::Install(nullptr);
        EXPECT_FALSE(std::unique_ptr<QWidget>(adjustLayerOf(workspace)->MakePropertyUI(nullptr)));
        InstallAdjustmentPanels();
    }
}

// A host reaches the handlers of the threshold and brightness panels by their signatures, in the order the panels
// declare them.
TEST(AdjustmentPanels, TheThresholdAndBrightnessPanelsAreDrivenThroughTheirSlots) {
    const struct {
        const QMetaObject* meta;
        std::function<Adjustment*()> make;
        std::vector<std::string> handlers;
        std::function<bool(QObject*)> edit;
        std::function<bool(const Adjustment&)> shows;
    } cases[] = {
        {&Adj_ThresholdUI::staticMetaObject,
         [] { return new Adjustment_Threshold; },
         {"OnThresholdChanged(int)"},
         [](QObject* panel) { return QMetaObject::invokeMethod(panel, "OnThresholdChanged", Q_ARG(int, 70)); },
         [](const Adjustment& a) { return static_cast<const Adjustment_Threshold&>(a).Params().threshold == 70; }},
        {&Adj_BrightnessContrastUI::staticMetaObject,
         [] { return new Adjustment_BrightnessContrast; },
         {"OnBrightnessChanged(double)", "OnContrastChanged(double)"},
         [](QObject* panel) {
             return QMetaObject::invokeMethod(panel, "OnBrightnessChanged", Q_ARG(double, 40.5))
                    && QMetaObject::invokeMethod(panel, "OnContrastChanged", Q_ARG(double, -30.2));
         },
         [](const Adjustment& a) {
             const auto& params = static_cast<const Adjustment_BrightnessContrast&>(a).Params();
             return params.brightness == 40.5 && params.contrast == -30.2;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meta->className());
        std::vector<std::string> declared;
        for (int i = QWidget::staticMetaObject.methodCount(); i < c.meta->methodCount(); ++i)
            declared.push_back(c.meta->method(i).methodSignature().toStdString());
        std::vector<std::string> expected{"DefferedUpdate()", "retranslate()", "start(Nirax::Document::WorkSpace*)",
                                          "accept(bool)", "OnLayerInvalidate()"};
        expected.insert(expected.end(), c.handlers.begin(), c.handlers.end());
        EXPECT_EQ(declared, expected);

        WorkSpace workspace;
        install(workspace, documentWith(c.make()));
        const int before = undoPosition(workspace);
        const std::unique_ptr<AdjustmentPanel> panel = makePanel(workspace);
        ASSERT_TRUE(panel);
        ASSERT_TRUE(QMetaObject::invokeMethod(panel.get(), "start", Q_ARG(Nirax::Document::WorkSpace*, &workspace)));
        ASSERT_TRUE(c.edit(panel.get()));
        ASSERT_TRUE(panel->EditedAdjustment());
        EXPECT_TRUE(c.shows(*adjustLayerOf(workspace)->GetAdjustment()));
        ASSERT_TRUE(QMetaObject::invokeMethod(panel.get(), "accept", Q_ARG(bool, true)));
        EXPECT_EQ(undoPosition(workspace), before + 1);
    }
}

TEST(AdjustmentPanels, PosterizeAndHueSaturationAreDrivenThroughTheirSlots) {
    const std::vector<std::string> common = {"DefferedUpdate()", "retranslate()", "start(Nirax::Document::WorkSpace*)",
                                             "accept(bool)", "OnLayerInvalidate()"};
    const std::pair<const QMetaObject*, std::vector<std::string>> kinds[] = {
        {&Adj_PosterizeUI::staticMetaObject, {"OnParameterChanged(int)"}},
        {&Adj_HueSaturationUI::staticMetaObject, {"OnParamChanged(int)", "OnComboBoxChanged(int)", "OnRangeChanged()"}},
    };
    for (const auto& [meta, own] : kinds) {
        std::vector<std::string> declared;
        for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
            declared.push_back(meta->method(i).methodSignature().toStdString());
        std::vector<std::string> expected = common;
        expected.insert(expected.end(), own.begin(), own.end());
        EXPECT_EQ(declared, expected) << meta->className();
    }

    // A call from no row changes no field, and the layer is asked to follow all the same.
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Posterize));
    const std::unique_ptr<AdjustmentPanel> panel = makePanel(workspace);
    ASSERT_TRUE(panel);
    panel->start(&workspace);
    const QSignalSpy asked(panel.get(), &AdjustmentPanel::DefferedUpdate);
    ASSERT_TRUE(QMetaObject::invokeMethod(panel.get(), "OnParameterChanged", Q_ARG(int, 7)));
    EXPECT_EQ(asked.count(), 1);
    EXPECT_FALSE(panel->EditedAdjustment());
    static_cast<GUI::Param*>(rowsOf(*panel).value(0))->setValue(7);
    ASSERT_TRUE(panel->EditedAdjustment());
    EXPECT_EQ(static_cast<const Adjustment_Posterize&>(*adjustLayerOf(workspace)->GetAdjustment()).Params().step, 7);
    panel->accept(false);
}

TEST(AdjustmentPanels, EveryRowHasAnEnglishCaption) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Posterize));
    const auto panel = openPanel<AdjustmentPanel>(workspace);
    for (GUI::ParamRow* row : rowsOf(*panel))
        EXPECT_FALSE(row->text().isEmpty());
    panel->accept(false);
}

TEST(AdjustmentPanels, TheThresholdPanelDrawsTheHistogramBeneath) {
    WorkSpace workspace;
    install(workspace,
            documentWith(new Adjustment_Threshold, DataStorage::ColorSpace::RGB, [](int, int) { return 0; }));
    const auto panel = openPanel<AdjustmentPanel>(workspace);
    const QLabel* image = panel->findChild<QLabel*>();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->autoFillBackground());
    // An opaque black picture: the luminosity's only bin is the first, drawn in black on white in a bevel, in the
    // column after the frame's, stretched to the label.
    const QImage shown = image->pixmap().toImage();
    ASSERT_EQ(shown.size(), image->size());
    EXPECT_EQ(shown.pixel(0, 0), QColor(Qt::darkGray).rgb());
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), qRgb(255, 255, 255));
    ASSERT_GE(shown.width(), 256);
    EXPECT_EQ(shown.pixel((shown.width() + 255) / 256, shown.height() / 2), qRgb(0, 0, 0));
    panel->accept(false);
}

TEST(AdjustmentPanels, WithoutARasterBeneathTheThresholdPanelMeasuresTheComposite) {
    // The layer one id below the adjustment is a group holding the picture, so no raster layer is measured.
    using namespace DataStorage;
    const ChannelSet channels = ChannelSet::standardChannels(ColorSpace::RGB, true);
    DocumentData::ptr_t document(new DocumentData);
    DocumentData& data = *document.rw();
    data.SetSize({64, 48});
    data.SetChannelSet(channels);
    auto* group = new LayerGroup;
    group->SetId(1);
    Layer::ptr_t groupHandle(group);
    data.internalAddLayer(groupHandle, 0, 0, InsertBefore);
    auto* raster = new RasterLayer;
    raster->SetId(3);
    auto* plane = new PixelPlane(channels, ChannelType::UInt8, {64, 48});
    const uchar opaque = 255;
    plane->channelWriteOnly(Channel::Alpha)->fillRect(plane->rect(), &opaque);
    raster->SetPlane(PlanePtr(plane));
    raster->SetBlendChannels(channels);
    Layer::ptr_t rasterHandle(raster);
    data.internalAddLayer(rasterHandle, 1, 0, InsertBefore);
    auto* adjust = new AdjustLayer;
    adjust->SetId(2);
    adjust->SetBlendChannels(channels);
    adjust->SetAdjustment(shared_ptr<Adjustment>(new Adjustment_Threshold));
    Layer::ptr_t adjustHandle(adjust);
    data.internalAddLayer(adjustHandle, 0, 0, InsertBefore);
    WorkSpace workspace;
    install(workspace, document);
    workspace.SceneGraph().Validate(false);
    const auto panel = openPanel<AdjustmentPanel>(workspace);
    const QLabel* image = panel->findChild<QLabel*>();
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->pixmap().isNull());
    panel->accept(false);
}

TEST(AdjustmentPanels, EveryPanelFitsItsTextsInBothThemesAtBothScales) {
    for (const PanelCase& c : panels) {
        WorkSpace workspace;
        install(workspace, documentWith(c.make()));
        const auto panel = openPanel<AdjustmentPanel>(workspace);
        panel->show();
        expectFitsInThemes(*panel, c.name, -1, false);
        panel->accept(false);
    }
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), 1);
}

TEST(AdjustmentsMenu, HoldsTheSevenKindsAndRetranslatesByTheirData) {
    QMenu menu;
    FillAdjustmentsMenu(menu);
    QList<int> data;
    int separators = 0;
    for (const QAction* action : menu.actions())
        action->isSeparator() ? void(++separators) : data.append(action->data().toInt());
    EXPECT_EQ(data, (QList<int>{0, 1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(separators, 2);
    EXPECT_EQ(menu.actions()[2]->text(), "Brigtness/Contrast..."); // the source text; the English catalogue mends it
    EXPECT_EQ(menu.actions()[6]->text(), "Invert");

    menu.actions()[0]->setText("stale");
    menu.actions()[1]->setData(4);
    RetranslateAdjustmentsMenu(menu);
    EXPECT_EQ(menu.actions()[0]->text(), "Levels...");
    EXPECT_EQ(menu.actions()[1]->text(), "Color Balance...");
}

// The form's 260 is the panel's least width, under what its rows need: at 200 % the captions need more.
TEST(HueSaturationPanel, OpensAsWideAsItsRowsNeedAndNoNarrowerThanItsForm) {
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), scale);
        WorkSpace workspace;
        install(workspace, documentWith(new Adjustment_HueSaturation));
        const auto panel = openPanel<AdjustmentPanel>(workspace);
        panel->show();
        QApplication::processEvents();
        EXPECT_GE(panel->minimumWidth(), 260);
        EXPECT_EQ(panel->width(), std::max(260, panel->layout()->totalMinimumSize().width()));
        for (const QLabel* label : panel->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                    << label->text().toStdString();
            }
        }
        panel->accept(false);
    }
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), 1);
}

TEST(HueSaturationPanel, ShowsStoredDegreesAsTheyWereAndTheFirstRangeInUseFirst) {
    for (int degrees = -179; degrees <= 180; degrees += 7) {
        SCOPED_TRACE(degrees);
        auto* adjustment = new Adjustment_HueSaturation;
        Adjustment_HueSaturation::sParams params;
        params.ranges[3].hue = float(double(degrees) * 3.14159265358979 / 180);
        adjustment->SetParams(params);
        WorkSpace workspace;
        install(workspace, documentWith(adjustment));
        const auto panel = openPanel<AdjustmentPanel>(workspace);
        EXPECT_EQ(static_cast<Adj_HueSaturationUI&>(*panel).CurrentColor(), degrees == 0 ? 0 : 3);
        EXPECT_EQ(panel->findChildren<GUI::Param*>()[0]->value(), degrees);
        EXPECT_EQ(panel->findChild<GUI::HueSaturationSlider*>()->isOn(), degrees != 0);
        panel->accept(false);
    }
}

/// Panels embedded in a host of their own: built at once, they edit the host's records and announce each change,
/// and neither open a transaction nor touch the document.
TEST(AdjustmentPanels, EmbeddedPanelsEditTheirHostsRecordsAndNotTheDocument) {
    LevelsParams levels{{Channel::Red, {0.1f, 0.9f, 1, 0, 1}}};
    CurvesParams curves;
    Adjustment_HueSaturation::sParams hueSaturation;
    hueSaturation.ranges[2].saturation = 0.25f;
    Adjustment_Threshold::sParams threshold{30};
    Adjustment_BrightnessContrast::sParams brightness{10, -20};
    Adjustment_Posterize::sParams posterize{16, 1};
    BufferMgr buffers;
    const struct {
        const char* name;
        std::function<AdjustmentPanel*(WorkSpace&)> make;
        std::function<void(AdjustmentPanel&)> shown; // what the panel shows of the host's records at once
        std::function<void(AdjustmentPanel&)> edit;  // as a user makes it
        std::function<bool()> edited;                // the host's records hold the edit
    } cases[] = {
        {"levels", [&](WorkSpace& w) { return new Adj_LevelsUI(&w, &levels, &buffers); },
         [](AdjustmentPanel& panel) {
             EXPECT_EQ(static_cast<Adj_LevelsUI&>(panel).CurrentChannel(), int(Channel::Red));
             EXPECT_EQ(panel.findChild<QSpinBox*>("srcDark")->value(), 26);
         },
         [](AdjustmentPanel& panel) { panel.findChild<QSpinBox*>("srcLight")->setValue(200); },
         [&] { return std::fabs(levels[Channel::Red].SrcLight - 200 / 255.0f) < 1e-4f; }},
        {"curves", [&](WorkSpace& w) { return new Adj_CurvesUI(&w, curves, buffers); },
         [](AdjustmentPanel& panel) {
             EXPECT_EQ(static_cast<Adj_CurvesUI&>(panel).CurrentChannel(), int(Channel::None));
         },
         [](AdjustmentPanel& panel) { panel.findChild<GUI::CurvesWidget*>()->SetSplineValue(0.5f, 0.75f); },
         [&] { return curves.count(Channel::None) && !curves[Channel::None].isIdentity(); }},
        {"hue and saturation", [&](WorkSpace& w) { return new Adj_HueSaturationUI(&w, hueSaturation, &buffers); },
         [](AdjustmentPanel& panel) {
             EXPECT_EQ(static_cast<Adj_HueSaturationUI&>(panel).CurrentColor(), 2);
             EXPECT_EQ(panel.findChildren<GUI::Param*>()[1]->value(), 25);
         },
         [](AdjustmentPanel& panel) { panel.findChildren<GUI::Param*>()[0]->setValue(90); },
         [&] { return std::fabs(hueSaturation.ranges[2].hue - 1.5707964f) < 1e-6f; }},
        {"threshold", [&](WorkSpace& w) { return new Adj_ThresholdUI(&w, threshold); },
         [](AdjustmentPanel& panel) {
             EXPECT_EQ(panel.findChild<GUI::Param*>("vThreshold")->value(), 30);
             // No histogram is drawn for a host: the room for it stays clear.
             const QImage image = panel.findChild<QLabel*>("vImage")->pixmap().toImage();
             EXPECT_EQ(image.size(), QSize(256, 128));
             EXPECT_EQ(qAlpha(image.pixel(128, 64)), 0);
         },
         [](AdjustmentPanel& panel) { commitValue(panel, 0, 70); }, [&] { return threshold.threshold == 70; }},
        {"brightness and contrast", [&](WorkSpace& w) { return new Adj_BrightnessContrastUI(&w, brightness); },
         [](AdjustmentPanel& panel) { EXPECT_EQ(panel.findChild<GUI::ParamDbl*>("vContrast")->value(), -20); },
         [](AdjustmentPanel& panel) { commitValue(panel, 0, 55); }, [&] { return brightness.brightness == 55; }},
        {"posterize", [&](WorkSpace& w) { return new Adj_PosterizeUI(&w, posterize); },
         [](AdjustmentPanel& panel) { EXPECT_EQ(panel.findChild<GUI::Param*>("vSample")->value(), 16); },
         [](AdjustmentPanel& panel) { panel.findChild<GUI::Param*>("vSimple")->setValue(5); },
         [&] { return posterize.passes == 5 && posterize.step == 16; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkSpace workspace;
        install(workspace, documentWith(new Adjustment_Invert));
        workspace.SG_DataPyramid();
        const DocumentData* document = workspace.Document().get();
        const int before = undoPosition(workspace);
        const std::unique_ptr<AdjustmentPanel> panel(c.make(workspace));
        panel->start(&workspace);
        EXPECT_FALSE(workspace.IsInTransaction());
        c.shown(*panel);
        QSignalSpy updates(panel.get(), &AdjustmentPanel::DefferedUpdate);
        c.edit(*panel);
        EXPECT_FALSE(updates.isEmpty());
        EXPECT_TRUE(c.edited());
        panel->accept(true);
        EXPECT_FALSE(workspace.IsInTransaction());
        EXPECT_EQ(workspace.Document().get(), document);
        EXPECT_EQ(undoPosition(workspace), before);
    }
}

TEST(AdjustmentPanels, TheSimpleFormsHaveTheirNamesSizesAndTitle) {
    const struct {
        Adjustment* (*make)();
        const char* name;
        QSize size;
        const char* title;
    } forms[] = {
        {[]() -> Adjustment* { return new Adjustment_Threshold; }, "Adj_ThresholdUIClass", {260, 147}, ""},
        {[]() -> Adjustment* { return new Adjustment_BrightnessContrast; },
         "Adj_BrightnessContrastUIClass",
         {200, 35},
         ""},
        {[]() -> Adjustment* { return new Adjustment_Posterize; }, "Adj_PosterizeUIClass", {200, 35}, "Posterize"},
        {[]() -> Adjustment* { return new Adjustment_HueSaturation; }, "Adj_HueSaturationUIClass", {260, 168}, ""},
        {[]() -> Adjustment* { return new Adjustment_Curves; }, "Adj_CurvesUIClass", {285, 362}, "Curves"},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        WorkSpace workspace;
        install(workspace, documentWith(form.make()));
        const std::unique_ptr<AdjustmentPanel> panel = makePanel(workspace);
        ASSERT_TRUE(panel);
        panel->start(&workspace);
        EXPECT_EQ(panel->objectName(), form.name);
        EXPECT_EQ(panel->size(), form.size);
        EXPECT_EQ(panel->windowTitle(), form.title);
        EXPECT_TRUE(panel->findChild<QGridLayout*>("gridLayout"));
        panel->accept(false);
    }

    // The rows of the brightness and contrast, posterize and hue and saturation forms; the curves form's mode
    // buttons.
    const QGridLayout* grid = nullptr;
    const auto rowOf = [&](const char* name) {
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem* item = grid->itemAt(i);
            const QObject* named = item->layout() ? static_cast<const QObject*>(item->layout()) : item->widget();
            if (named && named->objectName() == name) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(i, &row, &column, &rows, &columns);
                return row;
            }
        }
        return -1;
    };
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_BrightnessContrast));
    std::unique_ptr<AdjustmentPanel> panel = makePanel(workspace);
    panel->start(&workspace);
    grid = panel->findChild<QGridLayout*>("gridLayout");
    ASSERT_TRUE(grid);
    EXPECT_EQ(rowOf("vBrightness"), 0);
    EXPECT_EQ(rowOf("vContrast"), 1);
    panel->accept(false);
    install(workspace, documentWith(new Adjustment_Posterize));
    panel = makePanel(workspace);
    panel->start(&workspace);
    grid = panel->findChild<QGridLayout*>("gridLayout");
    ASSERT_TRUE(grid);
    EXPECT_EQ(rowOf("vSample"), 0);
    EXPECT_EQ(rowOf("vSimple"), 1);
    panel->accept(false);
    install(workspace, documentWith(new Adjustment_HueSaturation));
    panel = makePanel(workspace);
    panel->start(&workspace);
    panel->layout()->activate();
    EXPECT_EQ(panel->minimumWidth(), 260);
    grid = panel->findChild<QGridLayout*>("gridLayout");
    ASSERT_TRUE(grid);
    EXPECT_EQ(rowOf("horizontalLayout_2"), 0);
    EXPECT_EQ(rowOf("verticalLayout"), 2);
    EXPECT_EQ(rowOf("verticalLayout_2"), 3);
    for (const char* name : {"paramHue", "paramSaturation", "paramLightness"}) {
        const auto* param = panel->findChild<GUI::Param*>(name);
        ASSERT_TRUE(param) << name;
        EXPECT_EQ(param->minimumHeight(), 30) << name;
    }
    for (const char* name : {"cbMode", "lblOriginColors", "rangeSelector", "lblResultColors"})
        EXPECT_TRUE(panel->findChild<QWidget*>(name)) << name;
    panel->accept(false);
    install(workspace, documentWith(new Adjustment_Curves));
    panel = makePanel(workspace);
    panel->start(&workspace);
    for (const char* name : {"btnSplineMode", "btnPenMode"})
        EXPECT_EQ(panel->findChild<QToolButton*>(name)->text(), "...") << name;
    EXPECT_TRUE(panel->findChild<QToolButton*>("btnAddPoint")->toolTip().isEmpty());
    EXPECT_TRUE(panel->findChild<QToolButton*>("btnBlackPoint")->toolTip().isEmpty());
    panel->accept(false);
}

TEST(HueSaturationSlider, ItsTimerRunsOnceAndStopsForAHost) {
    GUI::HueSaturationSlider slider;
    slider.StartTimer();
    slider.StartTimer();
    EXPECT_TRUE(slider.IsTimerRunning());
    slider.StopTimer();
    EXPECT_FALSE(slider.IsTimerRunning());
    slider.StopTimer();
    EXPECT_FALSE(slider.IsTimerRunning());
}

TEST(HueSaturationSlider, MarkersPushTheirNeighboursAndPressesOutsideTheRangeDoNothing) {
    GUI::HueSaturationSlider slider;
    slider.resize(1000, 8);
    const float start[] = {0.2f, 0.3f, 0.5f, 0.7f};
    slider.setPositions(start);
    QSignalSpy settled(&slider, &GUI::HueSaturationSlider::defferedValueChanged);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(300, 4));
    QMouseEvent move(QEvent::MouseMove, QPointF(600, 4), QPointF(600, 4), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&slider, &move);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(600, 4));
    const auto& p = slider.position();
    EXPECT_NEAR(p[1], 0.6f, 1e-4f);
    EXPECT_NEAR(p[2], 0.61f, 1e-4f); // pushed 0.01 ahead
    EXPECT_NEAR(p[3], 0.7f, 1e-4f);  // still far enough ahead
    EXPECT_EQ(settled.count(), 1);

    settled.clear();
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(900, 4)); // between the last marker and the first
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(900, 4));
    EXPECT_EQ(settled.count(), 0);
    slider.turnOff();
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(400, 4));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(400, 4));
    EXPECT_EQ(settled.count(), 0);
}

TEST(HistogramDraw, BarsRoundUpAndKeepTheirHeightForLargeFlatPictures) {
    const struct {
        int count, maxShow, height, bar;
    } bars[] = {
        {1, 100, 128, 2},                     // a lone sample still shows
        {0, 100, 128, 0},                     // an empty bin shows nothing
        {100, 100, 128, 128},                 // the display maximum fills the height
        {100'000'000, 100'000'000, 128, 128}, // the product does not fit 32 bits
        {50'000'000, 100'000'000, 128, 64},   // exact halves stay exact
        {300'000'000, 100'000'000, 128, 128}, // above the maximum is cut
        {1, 3, 2, 1},                         // (1 x 2 + 2) / 3
    };
    for (const auto& b : bars)
        EXPECT_EQ(HistogramBarHeight(b.count, b.maxShow, b.height), b.bar)
            << b.count << " of " << b.maxShow << " in " << b.height;

    DataStorage::HistogramData::Statistic spike;
    spike.bins.assign(256, 0);
    spike.bins[10] = 2'000'000'000;
    const QImage image = HistogramDraw(spike, {256, 100}, Qt::black);
    EXPECT_EQ(image.pixel(10, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(11, 99), qRgb(255, 255, 255)) << "on a white ground";
    EXPECT_EQ(HistogramDraw(spike, {-1, 100}, Qt::black).size(), QSize(256, 129));
    EXPECT_EQ(qAlpha(HistogramDraw(DataStorage::HistogramData::Statistic(), {8, 8}, Qt::black).pixel(4, 4)), 0)
        << "no bins, no ground";

    // The framed picture: the chosen channel's bars resampled inside a one-pixel bevel.
    using GUI::PostFilter::DrawHistogram;
    spike.SetId(Channel::Green);
    DataStorage::HistogramData::Statistic other = spike;
    other.SetId(Channel::Red);
    other.bins.assign(256, 1);
    QImage framed(258, 102, QImage::Format_ARGB32);
    DrawHistogram(framed, {other, spike}, int(Channel::Green), false);
    EXPECT_EQ(framed.pixel(0, 0), QColor(Qt::darkGray).rgb());
    EXPECT_EQ(framed.pixel(0, 101), QColor(Qt::darkGray).rgb());
    EXPECT_EQ(framed.pixel(257, 101), qRgb(255, 255, 255));
    EXPECT_EQ(framed.pixel(11, 1), qRgb(0, 0, 0)) << "the spike's column, one to the right of the frame";
    EXPECT_EQ(framed.pixel(11, 100), qRgb(0, 0, 0));
    EXPECT_EQ(framed.pixel(12, 100), qRgb(255, 255, 255)) << "the green statistic's, not the red one's";
    DrawHistogram(framed, {other, spike}, int(Channel::Green), true);
    EXPECT_EQ(framed.pixel(11, 100), QColor(Qt::green).rgb()) << "in the channel's colour";
    for (const int missing : {int(Channel::Blue), int(Channel::UserType0)}) {
        QImage bare(20, 10, QImage::Format_ARGB32);
        DrawHistogram(bare, {other, spike}, missing, false);
        EXPECT_EQ(bare.pixel(10, 5), qRgb(255, 255, 255)) << missing;
        EXPECT_EQ(bare.pixel(0, 5), QColor(Qt::darkGray).rgb());
    }
}

} // namespace
} // namespace Nirax::Document
