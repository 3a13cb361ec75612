#include "mainwindow/panels/VirnUI.h"

#include "style/Shapes.h"
#include "ui_VirnUI.h"

#include <QScopedValueRollback>

using namespace Nirax;

namespace {

using Form = Ui_VirnUIClass;

template <class Control, class Value>
struct Binding {
    Control* Form::*control;
    Value VirnOption::*field;
};

constexpr Binding<NiraxParam, int> numbers[] = {
    {&Form::fractSigma_1, &VirnOption::sigma1},        {&Form::fractAmount_1, &VirnOption::amount1},
    {&Form::fractLevel_1, &VirnOption::level1},        {&Form::fractRadius_1, &VirnOption::radius1},
    {&Form::fractDetail_1, &VirnOption::detail1},      {&Form::fractSigma_2, &VirnOption::sigma2},
    {&Form::fractAmount_2, &VirnOption::amount2},      {&Form::fractLevel_2, &VirnOption::level2},
    {&Form::fractRadius_2, &VirnOption::radius2},      {&Form::fractDetail_2, &VirnOption::detail2},
    {&Form::fractBrightness, &VirnOption::brightness}, {&Form::fractContrast, &VirnOption::contrast},
    {&Form::fractSaturation, &VirnOption::saturation}, {&Form::adjWhiteShift, &VirnOption::lightHueShift},
    {&Form::adjBlackShift, &VirnOption::darkHueShift}, {&Form::adjShiftHue, &VirnOption::hueShift},
    {&Form::noiseAmount, &VirnOption::noiseAmount},    {&Form::noiseSmooth, &VirnOption::noiseSmooth},
    {&Form::noiseAngle, &VirnOption::noiseAngle},
};

constexpr Binding<QCheckBox, bool> switches[] = {
    {&Form::fractInvert_1, &VirnOption::invert1},
    {&Form::fractInvert_2, &VirnOption::invert2},
    {&Form::fractIsColorize, &VirnOption::colorizeOn},
};

} // namespace

VirnUI::VirnUI(QWidget* parent) : QFrame(parent), ui(std::make_unique<Form>()) {
    ui->setupUi(this);
    colorSwatch = ui->fractColorVal;
    stageOneInvert = ui->fractInvert_1;
    stageOneAmount = ui->fractAmount_1;
    stageOneSigma = ui->fractSigma_1;
    stageOneRadius = ui->fractRadius_1;
    stageOneLevel = ui->fractLevel_1;
    Style::setNiraxShape(ui->tabBase, Style::niraxShapeBorderOver);

    for (const auto& [control, field] : numbers) {
        const IntRange range = virnOptionFields.rangeOf(field);
        (*ui.*control)->setRange(range.minimum, range.maximum);
        connect(*ui.*control, qOverload<int>(&NiraxParam::valueChanged), this, &VirnUI::optionValueChanged);
    }
    for (const QCheckBox* invert : {ui->fractInvert_1, ui->fractInvert_2})
        connect(invert, &QCheckBox::toggled, this, &VirnUI::optionValueChanged);
    setUpColorize();
    toScreenFrom(VirnOption());
}

// A window that closes takes the focus from the spin box, which must not reach a panel that is half destroyed.
VirnUI::~VirnUI() {
    ui->fractColorizeBox->disconnect(this);
}

void VirnUI::setUpColorize() {
    const IntRange range = virnOptionFields.rangeOf(&VirnOption::colorizeAmount);
    ui->fractColorize->setRange(range.minimum, range.maximum);
    ui->fractColorizeBox->setRange(range.minimum, range.maximum);
    connect(ui->fractColorize, &QSlider::valueChanged, ui->fractColorizeBox, &QSpinBox::setValue);
    connect(ui->fractColorizeBox, &QSpinBox::valueChanged, ui->fractColorize, &QSlider::setValue);
    connect(ui->fractColorize, &NiraxSlider::calculateNowSignal, this, &VirnUI::optionValueChanged);
    connect(ui->fractColorizeBox, &QSpinBox::editingFinished, this, &VirnUI::optionValueChanged);
    connect(ui->fractIsColorize, &QCheckBox::toggled, this, &VirnUI::colorizeValueChanged);
    connect(ui->fractColorVal, &colorButton::valueChanged, this, &VirnUI::colorChosen);
}

void VirnUI::fromScreenTo(VirnOption& option) const {
    for (const auto& [control, field] : numbers)
        option.*field = (*ui.*control)->intValue();
    for (const auto& [control, field] : switches)
        option.*field = (*ui.*control)->isChecked();
    option.colorizeAmount = ui->fractColorize->value();
    option.colorizeColor = ui->fractColorVal->GetButtonColor();
}

void VirnUI::fromScreenTo(BasePreset& preset) const {
    VirnOption option;
    fromScreenTo(option);
    virnOptionFields.writePreset(option, preset);
}

// The controls' own signals stay on, so that whatever mirrors one of them follows.
void VirnUI::toScreenFrom(const VirnOption& option) {
    const QScopedValueRollback quiet(updating, true);
    for (const auto& [control, field] : numbers)
        (*ui.*control)->setIntValue(option.*field);
    for (const auto& [control, field] : switches)
        (*ui.*control)->setChecked(option.*field);
    ui->fractColorize->setValue(option.colorizeAmount);
    ui->fractColorVal->SetButtonColor(option.colorizeColor);
    enableColorize(option.colorizeOn);
}

void VirnUI::toScreenFrom(const BasePreset& preset) {
    VirnOption option;
    fromPresetTo(preset, option);
    toScreenFrom(option);
}

void VirnUI::fromPresetTo(const BasePreset& preset, VirnOption& option) {
    virnOptionFields.readPreset(preset, option);
}

void VirnUI::Retranslate() {
    ui->retranslateUi(this);
}

void VirnUI::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QFrame::changeEvent(event);
}

void VirnUI::enableColorize(bool on) {
    ui->fractColorize->setEnabled(on);
    ui->fractColorizeBox->setEnabled(on);
}

void VirnUI::optionValueChanged() {
    if (!updating)
        emit valueChanged();
}

void VirnUI::colorizeValueChanged(bool on) {
    enableColorize(on);
    optionValueChanged();
}

/// Whoever chooses a colour wants to see it.
void VirnUI::colorChosen() {
    if (updating || ui->fractIsColorize->isChecked())
        optionValueChanged();
    else
        ui->fractIsColorize->setChecked(true);
}
