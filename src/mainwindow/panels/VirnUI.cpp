#include "mainwindow/panels/VirnUI.h"

#include "app/NiraxApplication.h"
#include "style/Shapes.h"
#include "ui_VirnUI.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <span>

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

// Written one after another, each with its signals held back, so that showing a record commits nothing.
template <class Control, class Write>
void quietly(Control* control, Write write) {
    const QSignalBlocker blocker(control);
    write(*control);
}

void showNumbers(Form& form, const VirnOption& option, std::span<const Binding<NiraxParam, int>> rows) {
    for (const auto& [control, field] : rows)
        quietly(form.*control, [&](NiraxParam& param) { param.setIntValue(option.*field); });
}

void showSwitch(QCheckBox* box, bool on) {
    quietly(box, [on](QCheckBox& check) { check.setChecked(on); });
}

constexpr Binding<QCheckBox, bool> switches[] = {
    {&Form::fractInvert_1, &VirnOption::invert1},
    {&Form::fractInvert_2, &VirnOption::invert2},
    {&Form::fractIsColorize, &VirnOption::colorizeOn},
};

} // namespace

VirnUI::VirnUI(QWidget* parent) : QFrame(parent), m_form(std::make_unique<Form>()) {
    m_form->setupUi(this);
    colorSwatch = m_form->fractColorVal;
    stageOneInvert = m_form->fractInvert_1;
    stageOneAmount = m_form->fractAmount_1;
    stageOneSigma = m_form->fractSigma_1;
    stageOneRadius = m_form->fractRadius_1;
    stageOneLevel = m_form->fractLevel_1;
    Style::setNiraxShape(m_form->tabBase, Style::niraxShapeBorderOver);

    for (const auto& [control, field] : numbers) {
        const IntRange range = virnOptionFields.rangeOf(field);
        (*m_form.*control)->setRange(range.minimum, range.maximum);
        connect(*m_form.*control, qOverload<int>(&NiraxParam::valueChanged), this, &VirnUI::optionValueChanged);
    }
    for (const QCheckBox* invert : {m_form->fractInvert_1, m_form->fractInvert_2})
        connect(invert, &QCheckBox::toggled, this, &VirnUI::optionValueChanged);
    setUpColorize();
    if (const NiraxApplication* application = NiraxApplication::running())
        connect(application, &NiraxApplication::languageChanged, this, &VirnUI::Retranslate);
    toScreenFrom(VirnOption());
}

// A window that closes takes the focus from the spin box, which must not reach a panel that is half destroyed.
VirnUI::~VirnUI() {
    m_form->fractColorizeBox->disconnect(this);
}

void VirnUI::setUpColorize() {
    const IntRange range = virnOptionFields.rangeOf(&VirnOption::colorizeAmount);
    m_form->fractColorize->setRange(range.minimum, range.maximum);
    m_form->fractColorizeBox->setRange(range.minimum, range.maximum);
    connect(m_form->fractColorize, &QSlider::valueChanged, m_form->fractColorizeBox, &QSpinBox::setValue);
    connect(m_form->fractColorizeBox, &QSpinBox::valueChanged, m_form->fractColorize, &QSlider::setValue);
    // A slider moved by keyboard or wheel commits when the spin box's editing ends.
    connect(m_form->fractColorize, &QSlider::sliderReleased, this, &VirnUI::optionValueChanged);
    connect(m_form->fractColorizeBox, &QSpinBox::editingFinished, this, &VirnUI::optionValueChanged);
    connect(m_form->fractIsColorize, &QCheckBox::toggled, this, &VirnUI::colorizeValueChanged);
    // Choosing a colour leaves colourising as it is.
    connect(m_form->fractColorVal, &colorButton::valueChanged, this, &VirnUI::optionValueChanged);
}

void VirnUI::fromScreenTo(VirnOption& option) const {
    for (const auto& [control, field] : numbers)
        option.*field = (*m_form.*control)->intValue();
    for (const auto& [control, field] : switches)
        option.*field = (*m_form.*control)->isChecked();
    option.colorizeAmount = m_form->fractColorize->value();
    option.colorizeColor = m_form->fractColorVal->GetButtonColor();
}

void VirnUI::fromScreenTo(BasePreset& preset) const {
    VirnOption option;
    fromScreenTo(option);
    virnOptionFields.writePreset(option, preset);
}

void VirnUI::toScreenFrom(const VirnOption& option) {
    const QScopedValueRollback quiet(updating, true);
    Form& form = *m_form;
    const std::span rows(numbers);
    showSwitch(form.fractInvert_1, option.invert1);
    showNumbers(form, option, rows.subspan(0, 5));
    showSwitch(form.fractInvert_2, option.invert2);
    showNumbers(form, option, rows.subspan(5, 8));
    quietly(form.fractColorize, [&](QSlider& slider) { slider.setValue(option.colorizeAmount); });
    quietly(form.fractColorizeBox, [&](QSpinBox& box) { box.setValue(option.colorizeAmount); });
    quietly(form.fractColorVal, [&](colorButton& swatch) { swatch.SetButtonColor(option.colorizeColor); });
    showSwitch(form.fractIsColorize, option.colorizeOn);
    showNumbers(form, option, rows.subspan(13));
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
    m_form->retranslateUi(this);
}

void VirnUI::enableColorize(bool on) {
    m_form->fractColorize->setEnabled(on);
    m_form->fractColorizeBox->setEnabled(on);
}

void VirnUI::optionValueChanged() {
    if (!updating)
        emit valueChanged();
}

void VirnUI::colorizeValueChanged(bool on) {
    enableColorize(on);
    optionValueChanged();
}
