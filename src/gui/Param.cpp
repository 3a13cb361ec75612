#include "gui/Param.h"

#include "gui/NiraxSlider.h"

namespace Nirax::GUI {
namespace {

constexpr int settleMS = 4 * 32; // Four frames without a move.

} // namespace

Param::Param(QWidget* parent) : ParamRow(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMS);
    m_settle.callOnTimeout(this, &Param::reportSettled);
}

void Param::setRange(int minimum, int maximum) {
    const int before = value();
    showRange(minimum, maximum);
    m_settled = value();
    if (value() != before)
        emit valueChanged(value());
}

void Param::setValue(int value) {
    if (!showValue(value))
        return;
    m_settled = intValue();
    emit valueChanged(intValue());
}

void Param::setUsedDefferedValueChanged(bool used) {
    m_deferred = used;
}

void Param::setColors(const QColor* colors, int count) {
    slider()->setColors(QList<QColor>(colors, colors + std::max(count, 0)));
}

void Param::set2Colors(const QColor& left, const QColor& right) {
    slider()->setColors({left, right});
}

void Param::edited(Source source) {
    emit valueChanged(value());
    if (source == Source::Slider)
        m_settle.start();
    else
        reportSettled();
}

void Param::finished() {
    reportSettled();
    emit finalizedValue(value());
}

void Param::reportSettled() {
    m_settle.stop();
    if (std::exchange(m_settled, value()) != value() && m_deferred)
        emit defferedValueChanged(value());
}

} // namespace Nirax::GUI
