#include "mainwindow/dialogs/OptionsUI.h"

#include "app/NiraxApplication.h"
#include "formatui/dialog/DialogChoice.h"
#include "mainwindow/Preferences.h"
#include "style/StyleManager.h"
#include "ui_OptionsUI.h"

#include <QScreen>

using namespace Nirax;
using Preferences::HintsMode;

namespace {

constexpr QColor lineColor(160, 160, 160);

void setRange(NiraxParam* control, const Preferences::Number& preference) {
    control->setRange(preference.minimum, preference.maximum);
    control->setSteps(preference.step);
}

} // namespace

template <class Pick>
void OptionsUI::showPreferences(Pick pick) {
    m_form->previewSize->setIntValue(pick(Preferences::previewRectSize));
    m_form->workingSize->setIntValue(pick(Preferences::maxMegaPixels));
    (pick(Preferences::openAtFullScale) ? m_form->btnZoom100 : m_form->btnZoomFit)->setChecked(true);
    QRadioButton* const hintsButtons[] = {m_form->btnHintsOnRight, m_form->btnHintsOnLeft, m_form->btnHintsNone};
    hintsButtons[int(pick(Preferences::hintsMode))]->setChecked(true);
    m_form->sboxRecent->setValue(pick(Preferences::recentCount));
    m_form->chkLockTopPanel->setChecked(pick(Preferences::lockTopBar));
}

OptionsUI::OptionsUI(QWidget* parent) : QDialog(parent), m_form(std::make_unique<Ui_OptionsUIClass>()) {
    m_form->setupUi(this);
    // A window's own minimum wins over its layout's, and the style leaves a window's limits to its layout: the form's
    // least size, scaled, stays a floor under what the controls need.
    setMinimumSize(
        QSize(Style::scaled(minimumWidth()), Style::scaled(minimumHeight())).expandedTo(layout()->totalMinimumSize()));
    QPalette linePalette;
    linePalette.setColor(QPalette::WindowText, lineColor);
    m_form->line->setPalette(linePalette);

    if (const NiraxApplication* application = NiraxApplication::running())
        application->fillLangList(m_form->langCombo);
    Style::FillThemeCombo(m_form->themeCombo);
    Style::FillUIScaleCombo(m_form->scaleCombo);
    offerFittingScales();
    m_initialTheme = m_form->themeCombo->currentData().toString();
    m_initialScale = m_form->scaleCombo->currentData().toDouble();

    setRange(m_form->previewSize, Preferences::previewRectSize);
    setRange(m_form->workingSize, Preferences::maxMegaPixels);
    m_form->sboxRecent->setRange(Preferences::recentCount.minimum, Preferences::recentCount.maximum);
    m_form->sboxRecent->setSingleStep(Preferences::recentCount.step);
    showPreferences([](const auto& preference) { return preference.value(); });
    m_form->chkSystemDlg->setChecked(Document::FileFormat::usesSystemFileDialog());
}

OptionsUI::~OptionsUI() = default;

void OptionsUI::on_btnOk_clicked() {
    if (NiraxApplication* application = NiraxApplication::running())
        application->switchLanguage(m_form->langCombo->currentData().toString());
    applyLook();
    storePreferences();
    accept();
}

void OptionsUI::on_btnCancel_clicked() {
    reject();
}

void OptionsUI::on_btnReset_clicked() {
    m_form->langCombo->setCurrentIndex(m_form->langCombo->findData("en"));
    m_form->themeCombo->setCurrentIndex(m_form->themeCombo->findData(Style::defaultStyleName));
    m_form->scaleCombo->setCurrentIndex(0);
    showPreferences([](const auto& preference) { return preference.fallback; });
    m_form->chkSystemDlg->setChecked(Document::FileFormat::systemFileDialogByDefault);
}

/// A scale at which the main window would not fit its screen is not offered, unless it is the one in use.
void OptionsUI::offerFittingScales() {
    const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = window ? window->screen() : nullptr;
    const double current = Style::StyleManager::StyleScale();
    if (!screen || current <= 0)
        return;
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize room = screen->availableSize() - frame;
    const QSizeF minimum = window->minimumSizeHint();
    QComboBox* combo = m_form->scaleCombo;
    for (int index = combo->count() - 1; index >= 0; --index) {
        const double scale = combo->itemData(index).toDouble();
        if (scale == Style::autoScale || index == combo->currentIndex())
            continue;
        const QSize needed = (minimum * (scale / current)).toSize();
        if (needed.width() > room.width() || needed.height() > room.height())
            combo->removeItem(index);
    }
}

void OptionsUI::applyLook() const {
    const QString theme = m_form->themeCombo->currentData().toString();
    const double scale = m_form->scaleCombo->currentData().toDouble();
    applicationSettings().setValue(Style::styleKey, theme);
    applicationSettings().setValue(Style::scaleKey, scale);
    if (theme != m_initialTheme || scale != m_initialScale)
        Style::StyleManager::applyStyle(Style::StyleManager::createStyle(theme), scale);
}

void OptionsUI::storePreferences() const {
    Preferences::previewRectSize.store(m_form->previewSize->intValue());
    Preferences::maxMegaPixels.store(m_form->workingSize->intValue());
    Preferences::openAtFullScale.store(m_form->btnZoom100->isChecked());
    Preferences::hintsMode.store(m_form->btnHintsNone->isChecked()     ? HintsMode::Hidden
                                 : m_form->btnHintsOnLeft->isChecked() ? HintsMode::UnderImage
                                                                       : HintsMode::UnderSettings);
    Preferences::recentCount.store(m_form->sboxRecent->value());
    Document::FileFormat::setUsesSystemFileDialog(m_form->chkSystemDlg->isChecked());
    Preferences::lockTopBar.store(m_form->chkLockTopPanel->isChecked());
}
