// The Levels panel on a real workspace: its edits, picks, Auto and presets, as the document and the store see them.

#include "document/adjustments/LevelsCurves.h"
#include "document/adjustments/Presets.h"
#include "gui/RangeGradientSlider.h"
#include "settings/AppSettings.h"
#include "style/StyleManager.h"
#include "support/TextInspection.h"
#include "workspaceui/WorkSpaceView.h"
#include "workspaceui/adjustments/ACCOptionsDlg.h"
#include "workspaceui/adjustments/TonePanel.h"

#include "PanelFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace Nirax::Document {
namespace {

using namespace DataStorage;
using namespace Test;

const LevelsParams& levelsOf(const WorkSpace& workspace) {
    return static_cast<const Adjustment_Levels&>(*adjustLayerOf(workspace)->GetAdjustment()).Params();
}

GUI::RangeGradientSlider* slider(QWidget& panel, const char* name) {
    return panel.findChild<GUI::RangeGradientSlider*>(name);
}

TEST(LevelsPanel, AKeptEditIsOneUndoStepAndAnUndoneOrCancelledOneIsNone) {
    enum Ending { Keep, EditBack, Cancel };
    for (Ending ending : {Keep, EditBack, Cancel}) {
        SCOPED_TRACE(int(ending));
        WorkSpace workspace;
        install(workspace, documentWith(new Adjustment_Levels));
        const int before = undoPosition(workspace);
        const DocumentData* original = workspace.Document().get();
        auto panel = openPanel<Adj_LevelsUI>(workspace);
        EXPECT_EQ(workspace.BusyMode(), BusyPropertyDialog);
        EXPECT_EQ(panel->CurrentChannel(), 0); // the composite of RGB
        slider(*panel, "sliderIn")->updSlider(0, 0.2f, true);
        ASSERT_TRUE(panel->EditedAdjustment());
        ASSERT_TRUE(levelsOf(workspace).count(Channel::None));
        EXPECT_FLOAT_EQ(levelsOf(workspace).at(Channel::None).SrcDark, 0.2f);
        EXPECT_EQ(levelsOf(workspace).size(), 4u) << "the composite brings a record for each colour channel";
        EXPECT_EQ(panel->findChild<QSpinBox*>("srcDark")->value(), 51);
        EXPECT_EQ(panel->PresetMode(), TonePanel::PresetCustom);
        if (ending == EditBack)
            slider(*panel, "sliderIn")->updSlider(0, 0, true);
        panel->accept(ending != Cancel);
        EXPECT_FALSE(workspace.IsInTransaction());
        if (ending == Keep) {
            EXPECT_EQ(undoPosition(workspace), before + 1);
        } else {
            EXPECT_EQ(undoPosition(workspace), before);
            EXPECT_EQ(workspace.Document().get(), original);
        }
    }
}

TEST(LevelsPanel, AnUpdateWithNothingChangedLeavesALayerOfAnyStoredFormAlone) {
    const LevelsParams stored[] = {{{Channel::None, {}}, {Channel::Red, {0.1f, 0.9f, 1, 0, 1}}},
                                   {{Channel::Red, {0.1f, 0.9f, 1, 0, 1}}}};
    for (const LevelsParams& params : stored) {
        auto* levels = new Adjustment_Levels;
        levels->SetParams(params);
        WorkSpace workspace;
        install(workspace, documentWith(levels));
        const int before = undoPosition(workspace);
        auto panel = openPanel<Adj_LevelsUI>(workspace);
        emit panel->DefferedUpdate();
        EXPECT_EQ(panel->EditedAdjustment(), nullptr) << params.size();
        panel->accept(true);
        EXPECT_EQ(undoPosition(workspace), before) << params.size();
    }
}

TEST(LevelsPanel, OpensOnTheFirstChannelThatChanges) {
    const struct {
        const char* name;
        LevelsParams params;
        int current;
    } cases[] = {
        {"red and an identity composite", {{Channel::None, {}}, {Channel::Red, {0.1f, 0.9f, 1, 0, 1}}}, 2},
        {"identity green only", {{Channel::Green, {}}}, 3},
        {"nothing", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* levels = new Adjustment_Levels;
        levels->SetParams(c.params);
        WorkSpace workspace;
        install(workspace, documentWith(levels));
        auto panel = openPanel<Adj_LevelsUI>(workspace);
        EXPECT_EQ(panel->CurrentChannel(), c.current);
        EXPECT_EQ(panel->findChild<QComboBox*>("cbChannel")->currentData().toInt(), c.current);
        if (c.current == 2) {
            EXPECT_EQ(panel->findChild<QSpinBox*>("srcDark")->value(), 26);
            EXPECT_EQ(panel->findChild<QSpinBox*>("srcLight")->value(), 230);
        }
        panel->accept(false);
    }
}

TEST(LevelsPanel, HandlesKeepTheirOrderAndTheMidHandleSetsGamma) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Levels));
    auto panel = openPanel<Adj_LevelsUI>(workspace);
    GUI::RangeGradientSlider* in = slider(*panel, "sliderIn");
    in->updSlider(0, 0.2f, true);
    // The white handle reported just above the black point is moved 0.01 above it.
    emit in->valueChanged(2, 0.205f);
    EXPECT_NEAR(panel->EditedParams().at(Channel::None).SrcLight, 0.215f, 1e-6f);
    in->updSlider(2, 0.8f, true);
    const struct { float mid, gamma; } gammas[] = {{0.5f, 1}, {0.35f, 2}, {0.2000001f, 10}, {0.799f, 0.1f}};
    for (const auto& c : gammas) {
        emit in->valueChanged(1, c.mid);
        EXPECT_NEAR(panel->EditedParams().at(Channel::None).Gamma, c.gamma, 1e-4f) << c.mid;
    }
    // A gamma typed below the slider's range comes back clamped, once the mid handle reports it.
    panel->findChild<QDoubleSpinBox*>("srcGamma")->setValue(0.05);
    EXPECT_NEAR(panel->EditedParams().at(Channel::None).Gamma, 0.1f, 1e-4f);
    // The boxes and sliders reach the page through its slots.
    for (const char* slot : {"OnParameterChanged(int)", "OnParameterChanged(double)", "OnSliderChanged(int,float)",
                             "OnChannelsChanged(int)"})
        EXPECT_GE(panel->metaObject()->indexOfSlot(slot), 0) << slot;
    panel->accept(false);
}

TEST(LevelsPanel, PicksSetThePointsAndKeepThemApartInsideTheRange) {
    struct Case {
        const char* name;
        ColorSpace space;
        TonePanel::ePick pick;
        ColorExchange color;
        Channel channel;
        float dark, light, gamma;
    };
    const auto cmyk = [](float c, float m, float y, float k) {
        ColorExchange color;
        color.colorSpace = ColorSpace::CMYK;
        color.components = {c, m, y, k, 1};
        return color;
    };
    const Case cases[] = {
        {"white on RGB", ColorSpace::RGB, TonePanel::PickWhite, QColor::fromRgbF(0.8f, 0.6f, 0.4f), Channel::Green, 0,
         0.6f, 1},
        {"black at full red", ColorSpace::RGB, TonePanel::PickBlack, QColor::fromRgbF(1, 0, 0), Channel::Red, 0.937f, 1,
         1},
        {"black on blank ink", ColorSpace::CMYK, TonePanel::PickBlack, cmyk(0, 0.5f, 0.5f, 0), Channel::Cyan, 0, 0.063f,
         1},
        {"white on full ink", ColorSpace::CMYK, TonePanel::PickWhite, cmyk(1, 0.5f, 0.5f, 0), Channel::Cyan, 0.937f, 1,
         1},
        {"grey on mid grey", ColorSpace::RGB, TonePanel::PickGray, QColor::fromRgbF(0.5f, 0.5f, 0.5f), Channel::Blue, 0,
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkSpace workspace;
        install(workspace, documentWith(new Adjustment_Levels, c.space));
        auto panel = openPanel<Adj_LevelsUI>(workspace);
        DataView::ImageWindow window;
        panel->SetImageWindow(&window);
        panel
            ->findChild<QToolButton*>(c.pick == TonePanel::PickBlack  ? "btnBlackPoint"
                                      : c.pick == TonePanel::PickGray ? "btnGrayPoint"
                                                                      : "btnWhitePoint")
            ->click();
        EXPECT_EQ(window.Tool() != nullptr, true);
        panel->OnGetColor(c.color, {});
        ASSERT_TRUE(panel->EditedParams().count(c.channel));
        const LevelsParam& param = panel->EditedParams().at(c.channel);
        EXPECT_NEAR(param.SrcDark, c.dark, 1e-5f);
        EXPECT_NEAR(param.SrcLight, c.light, 1e-5f);
        EXPECT_NEAR(param.Gamma, c.gamma, 1e-5f);
        panel->accept(false);
        panel.reset();
        EXPECT_EQ(window.Tool(), nullptr) << "the window gets its tool back";
    }
}

TEST(TonePanels, PickOnTheWindowThatShowsTheWorkspaceAndCountTheComposite) {
    const auto check = [](auto panel, DataView::ImageWindow& window) {
        panel->template findChild<QToolButton*>("btnWhitePoint")->click();
        EXPECT_NE(window.Tool(), nullptr) << "the eyedropper sits on the workspace's window";
        const auto& statistics = panel->Statistics();
        const auto composite = std::find_if(statistics.begin(), statistics.end(),
                                            [](const auto& statistic) { return statistic.id == Channel::None; });
        ASSERT_NE(composite, statistics.end());
        // Three equal colour channels: the composite counts every pixel three times, the luminosity once.
        EXPECT_EQ(composite->Total(), 3 * 64 * 48);
        panel->accept(false);
        panel.reset();
        EXPECT_EQ(window.Tool(), nullptr) << "the window gets its tool back";
    };
    for (bool curves : {false, true}) {
        SCOPED_TRACE(curves ? "Curves" : "Levels");
        WorkSpace workspace;
        install(workspace, curves ? documentWith(new Adjustment_Curves, ColorSpace::RGB, [](int x, int) { return x; })
                                  : documentWith(new Adjustment_Levels, ColorSpace::RGB, [](int x, int) { return x; }));
        WorkSpaceView view(&workspace);
        DataView::ImageWindow window;
        view.SetImageWindow(&window);
        if (curves)
            check(openPanel<Adj_CurvesUI>(workspace), window);
        else
            check(openPanel<Adj_LevelsUI>(workspace), window);
        view.SetImageWindow(nullptr);
    }
}

TEST(LevelsPanel, AGreyPickAtOrBelowTheBlackPointLeavesGammaNeutral) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Levels));
    auto panel = openPanel<Adj_LevelsUI>(workspace);
    DataView::ImageWindow window;
    panel->SetImageWindow(&window);
    panel->findChild<QComboBox*>("cbChannel")->setCurrentIndex(1); // Red
    slider(*panel, "sliderIn")->updSlider(1, 0.9f, true);
    slider(*panel, "sliderIn")->updSlider(0, 0.6f, true);
    ASSERT_FLOAT_EQ(panel->EditedParams().at(Channel::Red).SrcDark, 0.6f);
    panel->findChild<QToolButton*>("btnGrayPoint")->click();
    panel->OnGetColor(QColor::fromRgbF(0.5f, 0.5f, 0.5f), {});
    EXPECT_EQ(panel->EditedParams().at(Channel::Red).Gamma, 1.0f);
    EXPECT_NEAR(panel->EditedParams().at(Channel::Green).Gamma, 1.0f, 1e-6f);
    panel->accept(false);
}

TEST(LevelsPanel, AutoStretchesAFlatPictureAndCancelRestoresIt) {
    WorkSpace workspace;
    // Shades 100 to 150 only.
    install(workspace, documentWith(new Adjustment_Levels, ColorSpace::RGB, [](int x, int) { return 100 + x % 51; }));
    const DocumentData* original = workspace.Document().get();
    auto panel = openPanel<Adj_LevelsUI>(workspace);
    panel->findChild<QPushButton*>("btnAuto")->click();
    for (Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
        const LevelsParam& param = levelsOf(workspace).at(channel);
        EXPECT_FLOAT_EQ(param.SrcDark, 100.0f / 256);
        EXPECT_FLOAT_EQ(param.SrcLight, 150.0f / 256);
        const std::vector<unsigned char> table = levelsTable<unsigned char>(param);
        EXPECT_EQ(table[99], 0);
        EXPECT_LE(table[100], 2);
        EXPECT_GE(table[150], 254);
    }
    EXPECT_FALSE(panel->findChild<QLabel*>("lblHistView")->pixmap().isNull());
    panel->accept(false);
    EXPECT_EQ(workspace.Document().get(), original);
    EXPECT_TRUE(levelsOf(workspace).empty());
}

TEST(LevelsPanel, TheOptionsPreviewLiveCancelRestoresAndSaveAsDefaultsStores) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Levels, ColorSpace::RGB, [](int x, int) { return 100 + x % 51; }));
    auto panel = openPanel<Adj_LevelsUI>(workspace);
    slider(*panel, "sliderOut")->updSlider(1, 0.8f, true);
    const LevelsParams before = panel->EditedParams();
    const ChannelSet rgbColour{Channel::Red, Channel::Green, Channel::Blue};
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        LevelsParams previewed;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ACCOptionsDlg*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            QTest::qWait(0); // the first preview, as the dialog is shown
            dialog->findChildren<QDoubleSpinBox*>()[0]->setValue(5);
            previewed = panel->EditedParams();
            if (keep) {
                dialog->findChild<QCheckBox*>()->setChecked(true);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        panel->findChild<QPushButton*>("btnAutoOptions")->click();
        ASSERT_TRUE(previewed.count(Channel::Red));
        EXPECT_GT(previewed.at(Channel::Red).SrcDark, 100.0f / 256) << "5 % of the darkest samples clipped";
        if (keep) {
            EXPECT_EQ(panel->EditedParams(), previewed);
            EXPECT_FLOAT_EQ(panel->AutoParams().shadowsClip, 5);
            EXPECT_DOUBLE_EQ(applicationSettings().value("Filters/Parameters/Levels/Auto/ShadowsClip").toDouble(), 5);
        } else {
            EXPECT_EQ(panel->EditedParams(), before);
            LevelsParams stored = before;
            NormalizeLevelsParams(rgbColour, stored);
            EXPECT_EQ(levelsOf(workspace), stored) << "the document follows the restored values";
        }
    }
    panel->accept(false);
    applicationSettings().remove("Filters/Parameters/Levels");
}

TEST(LevelsPanel, ItsFormNamesTheLabelsAndSeparatorLines) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Levels));
    auto panel = openPanel<Adj_LevelsUI>(workspace);
    const std::pair<const char*, const char*> labels[] = {
        {"label", "Preset"}, {"label_2", "Input levels"}, {"label_3", "Channel"}, {"label_4", "Output levels"}};
    for (const auto& [name, text] : labels) {
        const auto* label = panel->findChild<QLabel*>(name);
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->text(), text) << name;
    }
    for (const char* name : {"line", "line_2", "line_3", "line_4", "line_5"}) {
        const auto* line = panel->findChild<QFrame*>(name);
        ASSERT_TRUE(line) << name;
        EXPECT_TRUE(line->frameShape() == QFrame::HLine || line->frameShape() == QFrame::VLine) << name;
    }
    panel->accept(false);
}

TEST(AutoOptionsDialog, ItsObjectsLayoutsAndSlotsHaveTheirNamesAndItsTextsTheirFormsContext) {
    // Marks every text of the form's context, and no other.
    class Marking : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override {
            return qstrcmp(context, "ACCOptionsDlg") == 0 ? QStringLiteral("<%1>").arg(QLatin1String(source))
                                                          : QString();
        }
    } marking;
    QCoreApplication::installTranslator(&marking);
    const ACCOptionsDlg dialog(AutoLevelsParam(), nullptr, true);
    QCoreApplication::removeTranslator(&marking);
    EXPECT_EQ(dialog.windowTitle(), "<Auto Color Correction Options>");
    const std::pair<const char*, const char*> objects[] = {
        {"gbAlgorithms", "QGroupBox"},
        {"rbMonochromatic", "QRadioButton"},
        {"rbPerChannel", "QRadioButton"},
        {"groupBox_2", "QGroupBox"},
        {"label_4", "QLabel"},
        {"dsbShadows", "QDoubleSpinBox"},
        {"label_5", "QLabel"},
        {"dsbHighlights", "QDoubleSpinBox"},
        {"cbSaveAsDefaults", "QCheckBox"},
        {"btnRestoreDefaults", "QPushButton"},
        {"dlgButtons", "QDialogButtonBox"},
        {"gridLayout", "QGridLayout"},
        {"verticalLayout", "QVBoxLayout"},
        {"verticalLayout_2", "QVBoxLayout"},
        {"verticalLayout_3", "QVBoxLayout"},
        {"horizontalLayout", "QHBoxLayout"},
        {"horizontalLayout_2", "QHBoxLayout"},
        {"horizontalLayout_3", "QHBoxLayout"},
    };
    for (const auto& [name, kind] : objects) {
        const auto* object = dialog.findChild<QObject*>(name);
        ASSERT_TRUE(object) << name;
        EXPECT_TRUE(object->inherits(kind)) << name;
    }
    for (const char* slot :
         {"OnRestoreDefaults()", "OnParamChanged_Private()", "OnRbAlgParamChanged(bool)", "OnSaveAsDefaults()"})
        EXPECT_GE(dialog.metaObject()->indexOfSlot(slot), 0) << slot;
    EXPECT_EQ(dialog.findChild<QLabel*>("label_4")->text(), "<Shadows clip>");
}

TEST(TonePanels, TheFirstAutoTakesTheOptionsStoredAsDefaults) {
    const struct {
        const char* group;
        std::function<Adjustment*()> make;
    } kinds[] = {{"Filters/Parameters/Levels", [] { return new Adjustment_Levels; }},
                 {"Filters/Parameters/Curves", [] { return new Adjustment_Curves; }}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.group);
        QSettings settings = applicationSettings();
        settings.setValue(QString("%1/Auto/Algorithm").arg(kind.group), 2);
        settings.setValue(QString("%1/Auto/ShadowsClip").arg(kind.group), 5.0);
        settings.setValue(QString("%1/Auto/HighlightsClip").arg(kind.group), 7.0);
        settings.sync();
        WorkSpace workspace;
        install(workspace, documentWith(kind.make(), ColorSpace::RGB, [](int x, int) { return 100 + x % 51; }));
        auto panel = openPanel<TonePanel>(workspace);
        panel->findChild<QPushButton*>("btnAuto")->click();
        EXPECT_EQ(panel->AutoParams().algorithm, 2);
        EXPECT_FLOAT_EQ(panel->AutoParams().shadowsClip, 5);
        EXPECT_FLOAT_EQ(panel->AutoParams().highlightsClip, 7);
        panel->accept(false);
        settings.remove(kind.group);
    }
}

void nameAndSave(Adj_LevelsUI& panel, const QString& name) {
    panel.findChild<QToolButton*>("bnCustomAction")->click(); // starts naming
    ASSERT_EQ(panel.PresetMode(), TonePanel::PresetNaming);
    QLineEdit* edit = panel.Presets()->lineEdit();
    ASSERT_TRUE(edit);
    edit->setText(name);
    emit edit->returnPressed();
}

TEST(LevelsPanel, PresetsReachTheOtherPanelAndTheFileHoldsTheStore) {
    const SmartPtr<LevelsPresets> store = LevelsPresets::Acquire();
    WorkSpace first, second;
    install(first, documentWith(new Adjustment_Levels));
    install(second, documentWith(new Adjustment_Levels));
    auto a = openPanel<Adj_LevelsUI>(first);
    auto b = openPanel<Adj_LevelsUI>(second);

    // Identity records make no preset.
    a->findChild<QComboBox*>("cbPresets")->setCurrentIndex(0);
    slider(*a, "sliderIn")->updSlider(0, 0.1f, true);
    slider(*a, "sliderIn")->updSlider(0, 0, true);
    nameAndSave(*a, "Flat");
    EXPECT_EQ(a->PresetMode(), TonePanel::PresetNone);
    EXPECT_FALSE(store->presets().count("Flat"));

    const bool emptyStore = store->presets().empty();
    for (const char* name : {"Dark", "Light"}) {
        slider(*a, "sliderOut")->updSlider(1, name[0] == 'D' ? 0.5f : 0.9f, true);
        if (name[0] == 'L')
            emit slider(*a, "sliderIn")->valueChanged(1, 1e-7f); // the steepest gamma, 10
        nameAndSave(*a, name);
        if (emptyStore && name[0] == 'D') { // the first preset goes two items before the end
            QStringList items;
            for (int i = 0; i < a->Presets()->count(); ++i)
                items.append(a->Presets()->itemText(i));
            EXPECT_EQ(items, (QStringList{"Default", "Dark", "", "Custom"}));
        }
        EXPECT_EQ(a->PresetMode(), TonePanel::PresetStored);
        EXPECT_EQ(a->Presets()->currentText(), name);
        EXPECT_GE(b->Presets()->findData(QString(name)), 0) << "the other panel lists it";
    }
    EXPECT_EQ(store->presets().at("Dark")->params.at(Channel::None).DstLight, 0.5f);
    EXPECT_EQ(store->presets().at("Light")->params.at(Channel::None).Gamma, 10.0f);

    // The other panel takes one and removes it; the first panel loses it too.
    const int dark = b->Presets()->findData(QStringLiteral("Dark"));
    b->Presets()->setCurrentIndex(dark);
    b->on_cbPresets_activated(dark);
    EXPECT_EQ(b->PresetMode(), TonePanel::PresetStored);
    EXPECT_EQ(b->EditedParams().at(Channel::None).DstLight, 0.5f);
    b->findChild<QToolButton*>("bnCustomAction")->click();
    EXPECT_FALSE(store->presets().count("Dark"));
    EXPECT_LT(a->Presets()->findData(QStringLiteral("Dark")), 0);

    a->accept(false);
    b->accept(false);
    a.reset();
    b.reset();
    ASSERT_TRUE(store->Save());
    const LevelsPresets reloaded(store->path());
    ASSERT_EQ(reloaded.presets().size(), store->presets().size());
    for (const auto& [name, preset] : store->presets()) {
        ASSERT_TRUE(reloaded.presets().count(name)) << qPrintable(name);
        EXPECT_EQ(reloaded.presets().at(name)->params, preset->params);
        EXPECT_EQ(reloaded.presets().at(name)->colorSpace, preset->colorSpace);
    }
}

TEST(TonePanels, DefaultPresetShowsDefaultQuietlyAndLeavesThePresetModes) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Levels));
    auto panel = openPanel<Adj_LevelsUI>(workspace);
    slider(*panel, "sliderIn")->updSlider(0, 0.3f, true); // an edit: "Custom" is shown
    ASSERT_EQ(panel->PresetMode(), TonePanel::PresetCustom);
    ASSERT_EQ(panel->Presets()->currentIndex(), panel->Presets()->count() - 1);
    QSignalSpy chosen(panel->Presets(), &QComboBox::currentIndexChanged);
    panel->DefaultPreset();
    EXPECT_EQ(panel->Presets()->currentIndex(), 0);
    EXPECT_EQ(panel->PresetMode(), TonePanel::PresetNone);
    EXPECT_TRUE(chosen.isEmpty());
    panel->accept(false);
}

TEST(LevelsPanel, EscapeOrControlPeriodCancelsNaming) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Levels));
    auto panel = openPanel<Adj_LevelsUI>(workspace);
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Period, Qt::ControlModifier}}) {
        slider(*panel, "sliderOut")->updSlider(0, 0.3f, true);
        panel->findChild<QToolButton*>("bnCustomAction")->click();
        ASSERT_EQ(panel->PresetMode(), TonePanel::PresetNaming);
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(panel->Presets(), &press);
        QTest::qWait(0);
        EXPECT_EQ(panel->PresetMode(), TonePanel::PresetCustom);
        EXPECT_FALSE(panel->Presets()->isEditable());
        slider(*panel, "sliderOut")->updSlider(0, 0, true);
    }
    panel->accept(false);
}

TEST(LevelsPanel, TheNamesOfTheFirstAndLastEntryAreRefusedInEnglishAndAsTheListShowsThem) {
    const Nirax::Test::InstalledLanguage german("de");
    ASSERT_TRUE(german.installed()) << german.failure().toStdString();
    const SmartPtr<LevelsPresets> store = LevelsPresets::Acquire();
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Levels));
    auto panel = openPanel<Adj_LevelsUI>(workspace);
    QComboBox* presets = panel->Presets();
    const QStringList shown{presets->itemText(0), presets->itemText(presets->count() - 1)};
    EXPECT_EQ(shown, QStringList({"Standard", "Benutzerdefiniert"}));
    slider(*panel, "sliderOut")->updSlider(1, 0.5f, true);
    panel->findChild<QToolButton*>("bnCustomAction")->click(); // starts naming
    for (const QString& name : QStringList{"Default", "Custom"} + shown) {
        SCOPED_TRACE(name.toStdString());
        QString refusal;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                refusal = box->text();
                box->accept();
            }
        });
        ASSERT_TRUE(presets->lineEdit());
        presets->lineEdit()->setText(name);
        emit presets->lineEdit()->returnPressed();
        EXPECT_EQ(refusal, QStringLiteral("Der Vorgabename „%1“ ist reserviert.").arg(name));
        EXPECT_EQ(panel->PresetMode(), TonePanel::PresetNaming) << "the name can be typed anew";
        EXPECT_FALSE(store->presets().count(name));
    }
    panel->accept(false);
    panel.reset();
}

TEST(LevelsPanel, FitsItsTextsInBothThemesAtBothScales) {
    WorkSpace workspace;
    install(workspace, documentWith(new Adjustment_Levels, ColorSpace::RGB, [](int x, int y) { return x * 3 + y; }));
    auto panel = openPanel<Adj_LevelsUI>(workspace);
    panel->show();
    expectFitsInThemes(*panel, "levels", 0, true);
    panel->accept(false);
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), 1);
}

} // namespace
} // namespace Nirax::Document
