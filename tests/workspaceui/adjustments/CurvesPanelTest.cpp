// The Curves panel and its editor on a real workspace: edits, picks, the added point, modes and Auto.

#include "document/adjustments/LevelsCurves.h"
#include "gpu/FastViewport.h"
#include "gui/CurvesWidget.h"
#include "gui/RangeGradientSlider.h"
#include "style/StyleManager.h"
#include "workspaceui/adjustments/TonePanel.h"

#include "PanelFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace Nirax::Document {
namespace {

using namespace DataStorage;
using namespace Test;

using Points = std::vector<PointT<float>>;

GUI::CurvesWidget& box(QWidget& panel) {
    return *panel.findChild<GUI::CurvesWidget*>("curveBox");
}

void expectPoints(const Points& got, const Points& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-5f) << i;
    }
}

TEST(CurvesPanel, AKeptEditIsOneUndoStepAndAnUndoneOrCancelledOneIsNone) {
    enum Ending { Keep, EditBack, Cancel };
    for (Ending ending : {Keep, EditBack, Cancel}) {
        SCOPED_TRACE(int(ending));
        WorkSpace workspace;
        install(workspace, documentWith(new Adjustment_Curves));
        const int before = undoPosition(workspace);
        const DocumentData* original = workspace.Document().get();
        auto panel = openPanel<Adj_CurvesUI>(workspace);
        box(*panel).SetSplineValue(0.5f, 0.7f);
        ASSERT_TRUE(panel->EditedAdjustment());
        const auto& stored = static_cast<const Adjustment_Curves&>(*adjustLayerOf(workspace)->GetAdjustment()).Params();
        ASSERT_TRUE(stored.count(Channel::None));
        expectPoints(stored.at(Channel::None).points, {{0, 0}, {0.5f, 0.7f}, {1, 1}});
        if (ending == EditBack)
            box(*panel).SetSplineValue(0.5f, -1); // taken out again
        panel->accept(ending != Cancel);
        EXPECT_EQ(undoPosition(workspace), before + (ending == Keep ? 1 : 0));
        if (ending != Keep) {
            EXPECT_EQ(workspace.Document().get(), original);
        }
    }
}

TEST(CurvesPanel, ListsAChannelAndACurveForEachColourChannelAndTheComposite) {
    const struct {
        ColorSpace space;
        QStringList items;
    } cases[] = {{ColorSpace::RGB, {"RGB", "Red", "Green", "Blue"}},
                 {ColorSpace::CMYK, {"CMYK", "Cyan", "Magenta", "Yellow", "Black"}},
                 {ColorSpace::Gray, {"Gray"}}};
    for (const auto& c : cases) {
        WorkSpace workspace;
        install(workspace, documentWith(new Adjustment_Curves, c.space));
        auto panel = openPanel<Adj_CurvesUI>(workspace);
        const QComboBox* channels = panel->findChild<QComboBox*>("cbChannel");
        QStringList items;
        for (int i = 0; i < channels->count(); ++i)
            items << channels->itemText(i);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(box(*panel).CurveCount(), c.items.size());
        panel->accept(false);
    }
}

TEST(CurvesPanel, ItsHandlersAreSlotsAndItsLayoutsCarryNames) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Curves));
    auto panel = openPanel<Adj_CurvesUI>(workspace);
    for (const char* slot :
         {"retranslate()", "start(Nirax::Document::WorkSpace*)", "accept(bool)", "OnLayerInvalidate()",
          "OnPresets_changed(QString,int)", "on_cbPresets_activated(int)", "on_bnCustomAction_clicked()",
          "OnCustomEditingFinished()", "OnChannelsChanged(int)", "OnCurvesBoxMode()", "OnCurveBoxChanged(int)",
          "OnCurveBoxUpdateBackground()", "OnCurvesSliderChanged(int,float)", "OnEyeDropperBtns()",
          "OnClickColor(Nirax::DataStorage::ColorExchange,Nirax::IPoint)",
          "OnSelectColor(Nirax::DataStorage::ColorExchange,Nirax::IPoint)", "OnReleaseColor()", "OnAutoBtns()",
          "OnGetAutoLevelsParams()"})
        EXPECT_GE(panel->metaObject()->indexOfSlot(slot), 0) << slot;
    const std::pair<const char*, const char*> layouts[] = {
        {"gridLayout", "QGridLayout"},         {"gridLayout_2", "QGridLayout"},
        {"horizontalLayout_2", "QHBoxLayout"}, {"horizontalLayout_3", "QHBoxLayout"},
        {"horizontalLayout_7", "QHBoxLayout"}, {"horizontalLayout_22", "QHBoxLayout"}};
    for (const auto& [name, kind] : layouts) {
        const auto* layout = panel->findChild<QObject*>(name);
        ASSERT_TRUE(layout) << name;
        EXPECT_TRUE(layout->inherits(kind)) << name;
    }
    panel->accept(false);
}

TEST(CurvesPanel, PicksMakeAscendingDistinctSplines) {
    struct Case {
        const char* name;
        TonePanel::ePick pick;
        QColor color;
        Points red, blue;
        CurvesParams before = {};
    };
    // Red, a spline, is the current channel; Blue is free-hand and keeps the control points it had as a spline.
    const CurvesParams beside = {{Channel::Red, {true, {{0, 0}, {0.5f, 0.6f}, {1, 1}}, {}}},
                                 {Channel::Blue, {false, {{0.1f, 0}, {0.8f, 1}}, {0, 0.5f, 1}}}};
    const Case cases[] = {
        {"black",
         TonePanel::PickBlack,
         QColor::fromRgbF(0.2f, 0.5f, 0.99f),
         {{0.2f, 0}, {1, 1}},
         {{0.937f, 0}, {1, 1}}},
        {"white", TonePanel::PickWhite, QColor::fromRgbF(0.8f, 0.03f, 1), {{0, 0}, {0.8f, 1}}, {{0, 0}, {1, 1}}},
        {"grey",
         TonePanel::PickGray,
         QColor::fromRgbF(0.5f, 0.5f, 0.5f),
         {{0, 0}, {0.5f, 0.5f}, {1, 1}},
         {{0, 0}, {0.5f, 0.5f}, {1, 1}}},
        // A white grey pick puts the middle point on the last one, which stays.
        {"grey at white", TonePanel::PickGray, QColor::fromRgbF(1, 1, 1), {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
        // G = sqrt((1 + 1 + J²) / 3) with J = 54/255 takes Blue's middle point to 2^(log2 J / -log2 G).
        {"grey near black",
         TonePanel::PickGray,
         QColor::fromRgb(255, 255, 54),
         {{0, 0}, {1, 1}},
         {{0, 0}, {0.003645f, 0.5f}, {1, 1}}},
        {"black beside a free-hand curve",
         TonePanel::PickBlack,
         QColor::fromRgbF(0.2f, 0.5f, 0.3f),
         {{0.2f, 0}, {1, 1}},
         {{0.3f, 0}, {0.8f, 1}},
         beside},
        {"white beside a free-hand curve",
         TonePanel::PickWhite,
         QColor::fromRgbF(0.8f, 0.03f, 0.9f),
         {{0, 0}, {0.8f, 1}},
         {{0.1f, 0}, {0.9f, 1}},
         beside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkSpace workspace;
        auto* adjustment = new Adjustment_Curves;
        adjustment->SetParams(c.before);
        install(workspace, documentWith(adjustment));
        auto panel = openPanel<Adj_CurvesUI>(workspace);
        DataView::ImageWindow window;
        panel->SetImageWindow(&window);
        panel
            ->findChild<QToolButton*>(c.pick == TonePanel::PickBlack  ? "btnBlackPoint"
                                      : c.pick == TonePanel::PickGray ? "btnGrayPoint"
                                                                      : "btnWhitePoint")
            ->click();
        panel->OnClickColor(c.color, {});
        // 8-bit colours: within 1/255.
        const auto near = [](const Points& got, const Points& expected) {
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_NEAR(got[i].x, expected[i].x, 0.004f) << i;
                EXPECT_NEAR(got[i].y, expected[i].y, 1e-6f) << i;
            }
        };
        near(panel->EditedParams().at(Channel::Red).points, c.red);
        near(panel->EditedParams().at(Channel::Blue).points, c.blue);
        if (c.pick != TonePanel::PickGray) {
            EXPECT_TRUE(panel->EditedParams().at(Channel::None).isIdentity());
        }
        panel->accept(false);
    }
}

TEST(CurvesPanel, BlackAndWhitePointsOnPartOfTheColourChannelsTakeTheRuleOfTheirColourSpace) {
    struct Case {
        const char* name;
        ColorSpace space;
        ChannelSet working;
        TonePanel::ePick pick;
        std::array<float, 5> components; // in the order of the colour space's channels, then alpha
        std::map<Channel, Points> expected;
    };
    const Case cases[] = {
        {"RGB red and green",
         ColorSpace::RGB,
         {Channel::Red, Channel::Green},
         TonePanel::PickBlack,
         {0.2f, 0.5f, 0.99f, 1},
         {{Channel::Red, {{0.2f, 0}, {1, 1}}}, {Channel::Green, {{0.5f, 0}, {1, 1}}}}},
        {"RGB green and blue",
         ColorSpace::RGB,
         {Channel::Green, Channel::Blue},
         TonePanel::PickWhite,
         {0.2f, 0.5f, 0.9f, 1},
         {{Channel::Green, {{0, 0}, {0.5f, 1}}}, {Channel::Blue, {{0, 0}, {0.9f, 1}}}}},
        {"CMYK cyan and magenta",
         ColorSpace::CMYK,
         {Channel::Cyan, Channel::Magenta},
         TonePanel::PickBlack,
         {0.2f, 0.3f, 0.4f, 0.1f, 1},
         {{Channel::Cyan, {{0.8f, 0}, {1, 1}}},
          {Channel::Magenta, {{0.7f, 0}, {1, 1}}},
          {Channel::Yellow, {{0.6f, 0}, {1, 1}}}}},
        {"CMYK magenta and black",
         ColorSpace::CMYK,
         {Channel::Magenta, Channel::Black},
         TonePanel::PickWhite,
         {0.2f, 0.3f, 0.4f, 0.1f, 1},
         {{Channel::Cyan, {{0, 0}, {0.8f, 1}}},
          {Channel::Magenta, {{0, 0}, {0.7f, 1}}},
          {Channel::Yellow, {{0, 0}, {0.6f, 1}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkSpace workspace;
        install(workspace, documentWith(new Adjustment_Curves, c.space));
        workspace.SetWorkingChannels(c.working | ChannelSet{Channel::Alpha});
        auto panel = openPanel<Adj_CurvesUI>(workspace);
        DataView::ImageWindow window;
        panel->SetImageWindow(&window);
        panel->findChild<QToolButton*>(c.pick == TonePanel::PickBlack ? "btnBlackPoint" : "btnWhitePoint")->click();
        ColorExchange colour;
        colour.colorSpace = c.space;
        colour.components = c.components;
        panel->OnClickColor(colour, {});
        CurvesParams changed;
        for (const auto& [channel, curve] : panel->EditedParams())
            if (!curve.isIdentity())
                changed[channel] = curve;
        ASSERT_EQ(changed.size(), c.expected.size());
        for (const auto& [channel, points] : c.expected) {
            SCOPED_TRACE(channelName(channel));
            ASSERT_TRUE(changed.count(channel));
            expectPoints(changed.at(channel).points, points);
        }
        panel->accept(false);
    }
}

TEST(CurvesPanel, WithoutAColourWorkingChannelListsNoChannelAndLeavesTheCurvesAlone) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Curves));
    workspace.SetWorkingChannels(ChannelSet{Channel::Alpha});
    auto panel = openPanel<Adj_CurvesUI>(workspace);
    EXPECT_TRUE(panel->BaseChannelSet().empty());
    EXPECT_EQ(panel->findChild<QComboBox*>("cbChannel")->count(), 0);
    DataView::ImageWindow window;
    panel->SetImageWindow(&window);
    for (const char* button : {"btnBlackPoint", "btnWhitePoint", "btnAddPoint"}) {
        SCOPED_TRACE(button);
        panel->findChild<QToolButton*>(button)->click();
        panel->OnClickColor(QColor::fromRgbF(0.2f, 0.5f, 0.9f), {5, 5});
        for (const auto& [channel, curve] : panel->EditedParams())
            EXPECT_TRUE(curve.isIdentity()) << channelName(channel);
    }
    panel->accept(true);
}

TEST(CurvesPanel, OnePressOfTheEyedropperReachesThePageOnce) {
    for (const char* button : {"btnWhitePoint", "btnGrayPoint", "btnAddPoint"}) {
        SCOPED_TRACE(button);
        WorkSpace workspace;
        install(workspace, documentWith(new Adjustment_Curves));
        auto panel = openPanel<Adj_CurvesUI>(workspace);
        DataView::ImageWindow window;
        panel->SetImageWindow(&window);
        panel->findChild<QToolButton*>(button)->click();
        auto* dropper = dynamic_cast<DataView::EyeDropperTool*>(window.Tool());
        ASSERT_TRUE(dropper);
        QSignalSpy shown(panel.get(), &Adj_CurvesUI::ParamsToUICalled);
        emit dropper->mousePress(QColor::fromRgbF(0.2f, 0.5f, 0.9f), {5, 5});
        EXPECT_EQ(shown.count(), 1);
        panel->accept(false);
    }
}

TEST(CurvesPanel, AnAddedPointFollowsTheDragAndGoesWhenDraggedOut) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Curves));
    auto panel = openPanel<Adj_CurvesUI>(workspace);
    DataView::ImageWindow window;
    window.resize(400, 300);
    panel->SetImageWindow(&window);
    panel->findChild<QToolButton*>("btnAddPoint")->click();
    panel->OnClickColor(QColor::fromRgbF(0.3f, 0.3f, 0.3f), {10, 100});
    const Points added = panel->EditedParams().at(Channel::None).points;
    ASSERT_EQ(added.size(), 3u);
    EXPECT_NEAR(added[1].x, 0.3f, 0.004f);
    EXPECT_NEAR(added[1].y, added[1].x, 1e-4f) << "on the straight curve's own height";
    const GPU::FastViewport* viewport = window.ActiveViewport();
    const int w = viewport ? std::max(1, viewport->width()) : 1;
    panel->OnSelectColor({}, {10, 100 - w / 2}); // up by half the viewport's width
    const Points raised = panel->EditedParams().at(Channel::None).points;
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_NEAR(raised[1].y, added[1].y + float(w / 2) / float(w), 1e-4f);
    panel->OnSelectColor({}, {10, 100 + 10 * w});
    EXPECT_EQ(panel->EditedParams().at(Channel::None).points.size(), 2u);
    panel->accept(false);
}

TEST(CurvesPanel, PenModeDisablesThePointToolsAndSmoothingReachesTheDocument) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Curves));
    auto panel = openPanel<Adj_CurvesUI>(workspace);
    box(*panel).SetSplineValue(0.5f, 0.8f);
    panel->findChild<QToolButton*>("btnPenMode")->click();
    EXPECT_FALSE(panel->EditedParams().at(Channel::None).splineMode);
    EXPECT_EQ(panel->EditedParams().at(Channel::None).curve.size(), 256u);
    EXPECT_TRUE(panel->findChild<QPushButton*>("btnSmooth")->isEnabled());
    for (const char* name : {"btnBlackPoint", "btnGrayPoint", "btnWhitePoint", "btnAddPoint"})
        EXPECT_FALSE(panel->findChild<QToolButton*>(name)->isEnabled()) << name;
    EXPECT_FALSE(panel->findChild<GUI::RangeGradientSlider*>("slRange")->isEnabled());
    // The pen button again changes nothing and stays checked.
    panel->findChild<QToolButton*>("btnPenMode")->click();
    EXPECT_TRUE(panel->findChild<QToolButton*>("btnPenMode")->isChecked());
    const std::vector<float> before = panel->EditedParams().at(Channel::None).curve;
    panel->findChild<QPushButton*>("btnSmooth")->click();
    EXPECT_NE(panel->EditedParams().at(Channel::None).curve, before);
    const auto& stored = static_cast<const Adjustment_Curves&>(*adjustLayerOf(workspace)->GetAdjustment()).Params();
    EXPECT_EQ(stored.at(Channel::None).curve, panel->EditedParams().at(Channel::None).curve);
    panel->accept(false);
}

TEST(CurvesPanel, TheRangeSliderMovesTheEndPointsButNotPastTheirNeighbours) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Curves));
    auto panel = openPanel<Adj_CurvesUI>(workspace);
    box(*panel).SetSplineValue(0.4f, 0.6f);
    auto* range = panel->findChild<GUI::RangeGradientSlider*>("slRange");
    range->updSlider(0, 0.7f, true);
    EXPECT_NEAR(range->getPos(0), 0.39f, 1e-5f);
    EXPECT_NEAR(panel->EditedParams().at(Channel::None).points.front().x, 0.39f, 1e-5f);
    panel->accept(false);

    // Back from free-hand mode, where it had none, the slider gets its two handles at the ends, wherever the curve's
    // end points are; the next edit of the curve brings them to its end points.
    auto* curves = new Adjustment_Curves;
    CurvesParams params;
    params[Channel::None].points = {{0.2f, 0.1f}, {0.8f, 0.9f}};
    curves->SetParams(params);
    install(workspace, documentWith(curves));
    panel = openPanel<Adj_CurvesUI>(workspace);
    range = panel->findChild<GUI::RangeGradientSlider*>("slRange");
    panel->findChild<QToolButton*>("btnPenMode")->click();
    EXPECT_EQ(range->Points(), 0);
    panel->findChild<QToolButton*>("btnSplineMode")->click();
    EXPECT_EQ(range->Points(), 2);
    EXPECT_EQ(std::pair(range->getPos(0), range->getPos(1)), std::pair(0.0f, 1.0f));
    box(*panel).SetSplineValue(0.5f, 0.5f);
    EXPECT_NEAR(range->getPos(0), box(*panel).GetSplinePoints(0).front().x, 1e-6f);
    panel->accept(false);
}

TEST(CurvesPanel, AutoStretchesAFlatPictureAndCancelRestoresIt) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Curves, ColorSpace::RGB, [](int x, int) { return 100 + x % 51; }));
    const DocumentData* original = workspace.Document().get();
    auto panel = openPanel<Adj_CurvesUI>(workspace);
    panel->findChild<QPushButton*>("btnAuto")->click();
    const auto& stored = static_cast<const Adjustment_Curves&>(*adjustLayerOf(workspace)->GetAdjustment()).Params();
    for (Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
        expectPoints(stored.at(channel).points, {{100.0f / 256, 0}, {150.0f / 256, 1}});
    EXPECT_FALSE(stored.count(Channel::None));
    panel->accept(false);
    EXPECT_EQ(workspace.Document().get(), original);
}

// Auto draws a line between the clipped ends however near they are; ends that meet leave no curve to draw.
TEST(CurvesPanel, AutoStretchesANarrowRangeSteeply) {
    const std::pair<int, Points> cases[] = {{2, {{100.0f / 256, 0}, {101.0f / 256, 1}}}, {1, {{0, 0}, {1, 1}}}};
    for (const auto& [shades, expected] : cases) {
        SCOPED_TRACE(shades);
        WorkSpace workspace;
        install(workspace, documentWith(new Adjustment_Curves, ColorSpace::RGB,
                                        [shades = shades](int x, int) { return 100 + x % shades; }));
        auto panel = openPanel<Adj_CurvesUI>(workspace);
        panel->findChild<QPushButton*>("btnAuto")->click();
        for (Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
            expectPoints(panel->EditedParams().at(channel).points, expected);
        panel->accept(false);
    }
}

TEST(CurvesPanel, APresetReachesTheOtherPanelAndTheFileHoldsTheStore) {
    const SmartPtr<CurvesPresets> store = CurvesPresets::Acquire();
    WorkSpace first, second;
    install(first, documentWith(new Adjustment_Curves));
    install(second, documentWith(new Adjustment_Curves));
    auto a = openPanel<Adj_CurvesUI>(first);
    auto b = openPanel<Adj_CurvesUI>(second);
    box(*a).SetSplineValue(0.25f, 0.6f);
    a->findChild<QToolButton*>("bnCustomAction")->click();
    QLineEdit* edit = a->Presets()->lineEdit();
    ASSERT_TRUE(edit);
    edit->setText("Lift");
    emit edit->returnPressed();
    ASSERT_TRUE(store->presets().count("Lift"));
    // The stored form: the composite with an identity curve for each colour channel, those left out.
    EXPECT_EQ(store->presets().at("Lift")->params.size(), 1u);
    const int index = b->Presets()->findData(QStringLiteral("Lift"));
    ASSERT_GE(index, 0);
    b->Presets()->setCurrentIndex(index);
    b->on_cbPresets_activated(index);
    expectPoints(b->EditedParams().at(Channel::None).points, {{0, 0}, {0.25f, 0.6f}, {1, 1}});
    a->accept(false);
    b->accept(false);
    ASSERT_TRUE(store->Save());
    const CurvesPresets reloaded(store->path());
    ASSERT_EQ(reloaded.presets().size(), store->presets().size());
    for (const auto& [name, preset] : store->presets())
        EXPECT_EQ(reloaded.presets().at(name)->params, preset->params) << qPrintable(name);
}

TEST(CurvesPanel, FitsItsTextsInBothThemesAtBothScales) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Curves, ColorSpace::RGB, [](int x, int y) { return x * 3 + y; }));
    auto panel = openPanel<Adj_CurvesUI>(workspace);
    box(*panel).SetSplineValue(0.3f, 0.45f);
    panel->show();
    expectFitsInThemes(*panel, "curves", 10, true);
    panel->accept(false);
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), 1);
}

} // namespace

/// A property host: it counts its activations.
class Host : public QWidget {
    Q_OBJECT

public:
    int activations = 0;

public slots:
    void Activate() { ++activations; }
};

namespace {

TEST(CurvesPanel, TheHostIsActivatedWhenThePickIsReleasedNotAtThePress) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Curves));
    Host host;
    auto panel = openPanel<Adj_CurvesUI>(workspace);
    panel->setParent(&host);
    DataView::ImageWindow window;
    panel->SetImageWindow(&window);
    panel->findChild<QToolButton*>("btnWhitePoint")->click();
    auto* dropper = dynamic_cast<DataView::EyeDropperTool*>(window.Tool());
    ASSERT_TRUE(dropper);
    emit dropper->mousePress(QColor(Qt::gray), {});
    QCoreApplication::processEvents();
    EXPECT_EQ(host.activations, 0);
    emit dropper->mouseRelease();
    QCoreApplication::processEvents();
    EXPECT_EQ(host.activations, 1);
    panel->accept(false);
    panel->setParent(nullptr);
}

} // namespace
} // namespace Nirax::Document

#include "CurvesPanelTest.moc"
