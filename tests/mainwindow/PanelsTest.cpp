#include "WindowFixture.h"

#include "app/NiraxApplication.h"
#include "gui/ColorButton.h"
#include "gui/NiraxParam.h"
#include "gui/NiraxSlider.h"
#include "mainwindow/Preferences.h"
#include "mainwindow/dialogs/OptionsUI.h"
#include "mainwindow/panels/HintsPanel.h"
#include "mainwindow/panels/VirnUI.h"
#include "style/StyleManager.h"
#include "support/LanguageSwitch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

using Panels = WindowFixture;

TEST_F(Panels, EveryFieldHasItsControl) {
    const std::pair<const char*, FourCharCode> rows[] = {
        {"fractSigma_1", "kAOS"_key},    {"fractAmount_1", "kAOA"_key},   {"fractLevel_1", "kAOL"_key},
        {"fractRadius_1", "kAOR"_key},   {"fractDetail_1", "kAOd"_key},   {"fractSigma_2", "kATS"_key},
        {"fractAmount_2", "kATA"_key},   {"fractLevel_2", "kATL"_key},    {"fractRadius_2", "kATR"_key},
        {"fractDetail_2", "kATd"_key},   {"fractBrightness", "kABr"_key}, {"fractContrast", "kACn"_key},
        {"fractSaturation", "kASt"_key}, {"adjWhiteShift", "kAWS"_key},   {"adjBlackShift", "kABS"_key},
        {"adjShiftHue", "kASH"_key},     {"noiseAmount", "kANA"_key},     {"noiseSmooth", "kANS"_key},
        {"noiseAngle", "kANG"_key},
    };
    BasePreset preset = window->currentSettings();
    int value = 2;
    for (const auto& [name, key] : rows)
        preset.set(key, value++);
    preset.set("kATI"_key, true);
    preset.set("kACi"_key, true);
    preset.set("kACz"_key, 77);
    preset.set("kACv"_key, "RGB(1/2/3)");

    QSignalSpy edits(window.get(), &PluginUI::settingsEdited);
    window->showSettings(preset);
    EXPECT_EQ(edits.count(), 0);
    for (const auto& [name, key] : rows)
        EXPECT_EQ(find<NiraxParam>(name)->intValue(), preset.get(key, 0)) << name;
    EXPECT_TRUE(find<QCheckBox>("fractInvert_2")->isChecked());
    EXPECT_EQ(find<QSpinBox>("fractColorizeBox")->value(), 77);
    EXPECT_EQ(find<QSpinBox>("fractColorizeBox")->alignment(), QSpinBox().alignment()) << "Aligned as any spin box";

    restart();
    EXPECT_EQ(window->currentSettings().entries, preset.entries);
}

// Showing a record writes each control with its signals held back: nothing that listens to a control hears it.
TEST_F(Panels, ShowingSettingsLetsNoControlSignal) {
    std::vector<std::pair<const char*, std::unique_ptr<QSignalSpy>>> spies;
    const auto watch = [&](const char* name, const auto* control, auto signal) {
        spies.emplace_back(name, std::make_unique<QSignalSpy>(control, signal));
    };
    for (const char* name : {"fractAmount_1", "noiseAngle"})
        watch(name, find<NiraxParam>(name), qOverload<int>(&NiraxParam::valueChanged));
    watch("fractColorize", find<QSlider>("fractColorize"), &QSlider::valueChanged);
    watch("fractColorizeBox", find<QSpinBox>("fractColorizeBox"), &QSpinBox::valueChanged);
    watch("fractIsColorize", find<QCheckBox>("fractIsColorize"), &QCheckBox::toggled);
    watch("fractInvert_2", find<QCheckBox>("fractInvert_2"), &QCheckBox::toggled);

    BasePreset preset;
    preset.set("kAOA"_key, 3);
    preset.set("kANG"_key, 45);
    preset.set("kACz"_key, 20);
    preset.set("kACi"_key, true);
    preset.set("kATI"_key, true);
    find<QSlider>("fractColorize")->blockSignals(true);
    window->showSettings(preset);
    EXPECT_TRUE(find<QSlider>("fractColorize")->signalsBlocked()) << "A control's own blocked state comes back";
    find<QSlider>("fractColorize")->blockSignals(false);
    for (const auto& [name, spy] : spies)
        EXPECT_EQ(spy->count(), 0) << name;
    EXPECT_EQ(find<QSpinBox>("fractColorizeBox")->value(), 20);
    EXPECT_TRUE(find<QSlider>("fractColorize")->isEnabled());
}

// Only letting go of the slider or finishing the spin box's editing commits the colourise amount.
TEST_F(Panels, TheColorizeSliderCommitsOnlyOnRelease) {
    find<QTabWidget>("tabBase")->setCurrentIndex(1);
    click("fractIsColorize");
    QSignalSpy edits(window.get(), &PluginUI::settingsEdited);
    auto* slider = find<NiraxSlider>("fractColorize");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(find<QSpinBox>("fractColorizeBox")->value(), 51);
    emit slider->calculateNowSignal();
    EXPECT_EQ(edits.count(), 0) << "A pause after a key is no commit";
    emit find<QSpinBox>("fractColorizeBox")->editingFinished();
    EXPECT_EQ(edits.count(), 1);
}

TEST_F(Panels, GroupTitlesAreBoldAndTheLanguageSignalRetranslates) {
    const QString bold = "QGroupBox { font-weight: bold; }\nQGroupBox * { font-weight: normal; }";
    for (const char* name : {"grpExtra", "groupBox", "groupBox_2"})
        EXPECT_EQ(find<QGroupBox>(name)->styleSheet(), bold) << name;
    OptionsUI options(window.get());
    EXPECT_EQ(options.findChild<QGroupBox*>("gbHints")->styleSheet(), bold);
    for (const char* name : {"langCombo", "scaleCombo", "themeCombo"})
        EXPECT_EQ(options.findChild<QComboBox*>(name)->minimumWidth(), 130) << name;
    EXPECT_EQ(options.minimumSize(), QSize(420, 360).expandedTo(options.layout()->totalMinimumSize()));
    EXPECT_GE(options.minimumHeight(), 360);
    const auto* recent = options.findChild<QSpinBox*>("sboxRecent");
    EXPECT_EQ(recent->minimumWidth(), 0);
    EXPECT_EQ(recent->alignment(), QSpinBox().alignment());

    auto* detail = find<NiraxParam>("fractAmount_1");
    detail->setText("changed");
    emit NiraxApplication::running()->languageChanged("en");
    EXPECT_EQ(detail->text(), "Detail");
}

TEST_F(Panels, ColorizingCommitsOnceAndOnlyWhileOn) {
    QSignalSpy edits(window.get(), &PluginUI::settingsEdited);
    find<QTabWidget>("tabBase")->setCurrentIndex(1);
    auto* slider = find<QSlider>("fractColorize");
    EXPECT_FALSE(slider->isEnabled());
    click("fractIsColorize");
    EXPECT_EQ(edits.count(), 1);

    QTest::mousePress(slider, Qt::LeftButton);
    QTest::mouseMove(slider, {slider->width() - 1, slider->height() / 2});
    EXPECT_EQ(find<QSpinBox>("fractColorizeBox")->value(), 100);
    EXPECT_EQ(edits.count(), 1);
    QTest::mouseRelease(slider, Qt::LeftButton);
    EXPECT_EQ(edits.count(), 2);
}

// The dialog, a drop and the eyedropper all set the swatch; the choice is committed, and colourising stays off.
TEST_F(Panels, ChoosingAColourLeavesColorizingOff) {
    QSignalSpy edits(window.get(), &PluginUI::settingsEdited);
    find<colorButton>("fractColorVal")->SetButtonColor(Qt::red);
    EXPECT_EQ(edits.count(), 1);
    EXPECT_FALSE(find<QCheckBox>("fractIsColorize")->isChecked());
    EXPECT_FALSE(find<QSlider>("fractColorize")->isEnabled());
    EXPECT_EQ(window->currentSettings().get("kACi"_key, true), false);
    EXPECT_EQ(window->currentSettings().get("kACv"_key, QString()), "RGB(255/0/0)");
}

TEST_F(Panels, TheSettingsTabsStayInPlaceWhileTheirPagesScroll) {
    auto* tabs = find<QTabBar>("tabBasePinned");
    auto* area = find<QScrollArea>("settingsArea");
    ASSERT_TRUE(tabs->isVisible());
    EXPECT_FALSE(find<QTabWidget>("tabBase")->tabBar()->isVisible());
    EXPECT_FALSE(area->isAncestorOf(tabs));
    const auto where = [&] { return area->mapFromGlobal(tabs->mapToGlobal(QPoint())); };
    const QPoint before = where();
    EXPECT_LT(before.y(), 0) << "Above the pages";
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0) << "The pages are taller than the panel";
    EXPECT_EQ(where(), before);

    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(find<QTabWidget>("tabBase")->currentIndex(), 1);
    click("tabDecoration");
    EXPECT_FALSE(tabs->isVisible());
    click("tabSettings");
    EXPECT_TRUE(tabs->isVisible());
    click("chkExpress");
    EXPECT_FALSE(tabs->isVisible());
}

TEST_F(Panels, SwitchingBetweenSettingsAndDecorationLeavesThePresetsTheirHeight) {
    // Lower windows than the panels want, where the presets give up part of their room.
    window->showNormal();
    const QWidget* presets = find("presetsArea");
    for (const int height : {720, 800, 880, 960}) {
        SCOPED_TRACE(height);
        window->resize(1280, height);
        QApplication::processEvents();
        const int withSettings = presets->height();
        click("tabDecoration");
        QApplication::processEvents();
        EXPECT_EQ(presets->height(), withSettings);
        click("tabSettings");
        QApplication::processEvents();
        EXPECT_EQ(presets->height(), withSettings);
    }
}

TEST_F(Panels, TheExpressViewMirrorsTheFirstStageAndIsRemembered) {
    click("chkExpress");
    restart();
    EXPECT_FALSE(find("fractAmount_1")->isVisible());
    const QList<NiraxParam*> copies = find("express")->findChildren<NiraxParam*>();
    ASSERT_EQ(copies.size(), 4);
    EXPECT_EQ(copies[2]->text(), "Image Blur");

    QSignalSpy edits(window.get(), &PluginUI::settingsEdited);
    QTest::mouseClick(copies[2]->slider(), Qt::LeftButton, {}, {copies[2]->slider()->width() - 1, 5});
    EXPECT_EQ(window->currentSettings().get("kAOR"_key, 0), 25);
    EXPECT_EQ(edits.count(), 1);
    window->showSettings(BasePreset());
    EXPECT_EQ(copies[2]->intValue(), 10);
}

// In the window too the effect settings and the decoration follow the application's language signal, and the
// window's own texts, which the toolkit's event sets, set theirs no second time.
TEST_F(Panels, TheSettingsAndTheDecorationTakeTheLanguageOnceASwitch) {
    const struct {
        const char* name;
        const char* property;
        const char* german;
        const char* english;
    } cases[] = {{"fractInvert_1", "text", "Umkehrung", "Inversion"},
                 {"decoration", "windowTitle", "Dekoration", "Decoration"},
                 {"frameIsApply", "text", "Rahmen", "Frame"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const SwitchedText german = switchLanguage("de", find(each.name), each.property);
        EXPECT_EQ(german.text.toStdString(), each.german);
        EXPECT_TRUE(german.setOnce);
        EXPECT_EQ(switchLanguage("en", find(each.name), each.property).text.toStdString(), each.english);
    }
    EXPECT_EQ(find("tabDecoration")->statusTip(), find("decoration")->statusTip());
}

TEST_F(Panels, HintsExplainTheControlUnderThePointerAndNeverShowAKey) {
    QEnterEvent entering({}, {}, {});
    QApplication::sendEvent(find("fractLevel_1"), &entering);
    auto* hints = find<HintsPanel>("hints");
    EXPECT_TRUE(hints->toPlainText().contains("darker shades"));
    QApplication::sendEvent(find("fractAmount_1"), &entering);
    EXPECT_TRUE(hints->toPlainText().contains("The parameter defines the amount of lines which create a drawing."));

    // The panel keeps its height, and so the presets their place, whatever the hint: a long one scrolls inside.
    const int height = hints->height();
    const QWidget* presets = find("presetsArea");
    const QRect presetsPlace = presets->geometry();
    EXPECT_GE(hints->viewport()->height(), 5 * hints->fontMetrics().lineSpacing()) << "A title and four lines";
    for (const int sentences : {20, 1, 3, 40}) {
        hints->showHint("<b>Title</b><br>" + QString("Several words that wrap. ").repeated(sentences));
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(hints->height(), height) << sentences;
        EXPECT_EQ(presets->geometry(), presetsPlace) << sentences;
        EXPECT_EQ(hints->verticalScrollBar()->maximum() > 0, sentences > 10) << "A long hint scrolls";
    }

    NiraxApplication::running()->switchLanguage("de");
    QApplication::processEvents();
    for (const QWidget* widget : window->findChildren<QWidget*>())
        EXPECT_FALSE(widget->statusTip().contains("HINT")) << widget->statusTip().toStdString();
    EXPECT_EQ(find("btnRun")->toolTip().count("(Ctrl+R)"), 1);
    NiraxApplication::running()->switchLanguage("en");
}

TEST(HintsPanel, BeforeItsFirstWidthALongHintAsksForNoMoreThanInTheSidePanel) {
    // Asked before the layout has sized it, a panel that wrapped at the toolkit's first, narrow guess of a child's
    // width grew the window past the screen.
    QWidget side;
    auto* panel = new HintsPanel(&side);
    panel->showHint("<b>Title</b><br>" + QString("Several words that wrap. ").repeated(8));
    const int unplaced = panel->sizeHint().height();
    panel->resize(Style::scaled(320), unplaced);
    side.show();
    QApplication::processEvents();
    const int placed = panel->sizeHint().height();
    EXPECT_LE(unplaced, placed + panel->fontMetrics().lineSpacing());
}

TEST_F(Panels, TheWheelChangesOnlyTheControlInFocus) {
    const auto* row = find<NiraxParam>("fractLevel_1");
    const auto turnWheel = [&] {
        QWheelEvent notch({}, {}, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(row->spinBox(), &notch);
        return row->intValue();
    };
    EXPECT_EQ(turnWheel(), 30);
    row->spinBox()->setFocus();
    EXPECT_EQ(turnWheel(), 31);
}

TEST_F(Panels, TheWindowFitsASmallScreen) {
    EXPECT_LE(window->minimumSizeHint().width(), 1280);
    EXPECT_LE(window->minimumSizeHint().height(), 660);

    // As after a move from a larger screen.
    const QSize available = window->screen()->availableSize();
    window->showNormal();
    window->resize(available + QSize(300, 200));
    restart();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_LE(window->normalGeometry().width(), available.width());
    EXPECT_LE(window->normalGeometry().height(), available.height());
}

TEST_F(Panels, OnlyScalesAtWhichTheWindowFitsItsScreenAreOffered) {
    const QSize room = window->screen()->availableSize();
    const QSize minimum = window->minimumSizeHint();
    expectDialog([&](QDialog& dialog) {
        const auto* scales = find<QComboBox>("scaleCombo", &dialog);
        QList<double> offered;
        for (int index = 0; index < scales->count(); ++index)
            offered.append(scales->itemData(index).toDouble());
        EXPECT_EQ(offered.first(), Style::autoScale);
        EXPECT_TRUE(offered.contains(1.0));
        for (const double scale : offered.mid(1)) {
            EXPECT_LE(minimum.width() * scale, room.width()) << scale;
            EXPECT_LE(minimum.height() * scale, room.height()) << scale;
        }
        EXPECT_FALSE(offered.contains(3.0)) << "The window at 300 % is larger than the test's screen";
        click("btnCancel", &dialog);
    });
    window->showOption();
}

TEST_F(Panels, OptionsAreStoredOnlyOnOk) {
    applicationSettings().setValue("PreviewRectSize", 1500);
    applicationSettings().setValue("HintsMode", 7);
    const auto showOptions = [this](std::function<void(QDialog&)> edit) {
        expectDialog(std::move(edit));
        window->showOption();
    };

    showOptions([this](QDialog& dialog) {
        EXPECT_TRUE(find<QAbstractButton>("btnHintsOnRight", &dialog)->isChecked());
        find<QAbstractButton>("chkSystemDlg", &dialog)->setChecked(true);
        find<QAbstractButton>("chkLockTopPanel", &dialog)->setChecked(false);
        click("btnReset", &dialog);
        EXPECT_EQ(find<NiraxParam>("previewSize", &dialog)->intValue(), 600);
        EXPECT_FALSE(find<QAbstractButton>("chkSystemDlg", &dialog)->isChecked()) << "The own dialog is the default";
        EXPECT_TRUE(find<QAbstractButton>("chkLockTopPanel", &dialog)->isChecked());
        click("btnCancel", &dialog);
    });
    EXPECT_EQ(applicationSettings().value("PreviewRectSize").toInt(), 1500);

    const QStyle* style = QApplication::style();
    showOptions([this](QDialog& dialog) {
        for (const char* name : {"btnHintsOnLeft", "chkLockTopPanel", "btnOk"})
            click(name, &dialog);
    });
    QApplication::processEvents();
    EXPECT_EQ(applicationSettings().value("PreviewRectSize").toInt(), 1000);
    EXPECT_EQ(QApplication::style(), style);
    EXPECT_LT(find("hintsArea")->mapTo(window.get(), QPoint()).x(), window->width() / 2);
    click("btnFold");
    EXPECT_FALSE(find("btnRun")->isVisible());

    showOptions([this](QDialog& dialog) {
        auto* themes = find<QComboBox>("themeCombo", &dialog);
        themes->setCurrentIndex(themes->findData(Style::darkStyleName));
        click("btnOk", &dialog);
    });
    EXPECT_LT(window->palette().window().color().lightness(), 128);
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName));
}

TEST_F(Panels, TheOptionsFitTheirControlsAtEveryScaleThatTheThemeTakes) {
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName), 2);
    expectDialog([this](QDialog& dialog) {
        QApplication::processEvents();
        EXPECT_GE(dialog.width(), dialog.layout()->totalMinimumSize().width());
        const auto* labels = find<QWidget>("themeLabel", &dialog);
        EXPECT_GE(labels->width(), labels->sizeHint().width()) << "No text is cut off";

        // The scale stays offered whatever the theme.
        auto* themes = find<QComboBox>("themeCombo", &dialog);
        for (const char* theme : {Style::oldStyleName, Style::darkStyleName}) {
            themes->setCurrentIndex(themes->findData(QString(theme)));
            EXPECT_TRUE(find("scaleCombo", &dialog)->isEnabled()) << theme;
        }
        click("btnCancel", &dialog);
    });
    window->showOption();
    Style::StyleManager::applyStyle(Style::StyleManager::createStyle(Style::defaultStyleName));
}

} // namespace
} // namespace Nirax::Test
