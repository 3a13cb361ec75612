#include "gui/PowerParam.h"

#include "base/Rounding.h"

PowerParam::PowerParam(QWidget* parent) : CommittingRow(parent) {}

void PowerParam::setRange(int minimum, int maximum, int knee) {
    m_knee = knee;
    m_stride = minimum < knee && knee < maximum ? (double(maximum) - knee) / (double(knee) - minimum) : 1;
    resetRange(minimum, maximum);
}

int PowerParam::toPosition(int value) const {
    return value <= m_knee ? value : Nirax::roundTo(m_knee + (double(value) - m_knee) / m_stride);
}

int PowerParam::toValue(int position) const {
    return position <= m_knee ? position : Nirax::roundTo(m_knee + (double(position) - m_knee) * m_stride);
}
