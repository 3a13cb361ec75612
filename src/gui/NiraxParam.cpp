#include "gui/NiraxParam.h"

#include "base/Rounding.h"
#include "gui/NiraxSlider.h"

#include <QSpinBox>

NiraxParam::NiraxParam(QWidget* parent) : CommittingRow(parent) {}

void NiraxParam::setRange(int minimum, int maximum, double from, double to) {
    resetRange(minimum, maximum);
    slider()->setDoubleRange(from, to);
}

void NiraxParam::setSteps(int step) {
    spinBox()->setSingleStep(step);
    slider()->setSingleStep(step);
    slider()->setPageStep(std::max(step, slider()->pageStep()));
}

void NiraxParam::setIntValue(int value) {
    if (resetValue(value))
        emit sliderChanged(intValue());
}

void NiraxParam::setDoubleValue(double value) {
    setIntValue(slider()->fromDouble(value));
}

double NiraxParam::doubleValue() const {
    return slider()->toDouble(intValue());
}

int NiraxParam::snapped(int value) const {
    const double step = std::max(spinBox()->singleStep(), 1);
    return Nirax::roundTo(std::round(value / step) * step);
}

void NiraxParam::report(int value) {
    emit valueChanged(slider()->toDouble(value));
    emit valueChanged(value);
    emit valueChanged(QString::number(value));
}

void NiraxParam::edited(Source source) {
    emit sliderChanged(intValue());
    CommittingRow::edited(source);
}
