#include "gui/ParamDbl.h"

#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Nirax::GUI {

/// Counts whole steps and shows them as decimals: 125 with one decimal reads "12.5".
class DecimalSpinBox : public QSpinBox {
public:
    void setDecimals(int decimals) {
        m_decimals = decimals;
        lineEdit()->setText(textFromValue(value()));
    }

protected:
    QString textFromValue(int steps) const override {
        return locale().toString(steps / std::pow(10.0, m_decimals), 'f', m_decimals);
    }

    int valueFromText(const QString& text) const override {
        bool ok = false;
        const double parsed = locale().toDouble(stripped(text), &ok);
        return ok ? clampedSteps(parsed) : value();
    }

    QValidator::State validate(QString& input, int&) const override {
        const QString number = stripped(input);
        if (number.isEmpty() || number == locale().negativeSign() || number == locale().positiveSign())
            return QValidator::Intermediate;
        bool ok = false;
        const double parsed = locale().toDouble(number, &ok);
        if (!ok)
            return QValidator::Invalid;
        const int decimalPlace = number.indexOf(locale().decimalPoint());
        if (decimalPlace >= 0 && number.size() - decimalPlace - 1 > m_decimals)
            return QValidator::Invalid;
        const double steps = parsed * std::pow(10.0, m_decimals);
        return steps >= minimum() && steps <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }

private:
    QString stripped(QString text) const {
        if (text.startsWith(prefix()))
            text.remove(0, prefix().size());
        if (text.endsWith(suffix()))
            text.chop(suffix().size());
        return text.trimmed();
    }

    int clampedSteps(double number) const {
        const double steps = std::round(number * std::pow(10.0, m_decimals));
        return int(std::clamp(steps, double(minimum()), double(maximum())));
    }

    int m_decimals = 0;
};

ParamDbl::ParamDbl(QWidget* parent) : ParamRow(parent, new DecimalSpinBox) {
    m_box = static_cast<DecimalSpinBox*>(spinBox());
    setRange(m_minimum, m_maximum);
}

double ParamDbl::scale() const {
    return std::pow(10.0, m_decimals);
}

int ParamDbl::toSteps(double value) const {
    // NaN counts as the lower end; the range keeps the steps far inside int.
    constexpr int stepLimit = std::numeric_limits<int>::max() / 2;
    const double steps = std::round((std::isnan(value) ? m_minimum : value) * scale());
    return int(std::clamp(steps, -double(stepLimit), double(stepLimit)));
}

void ParamDbl::setPrecision(int decimals) {
    const double kept = value();
    m_decimals = std::clamp(decimals, 0, 6);
    m_box->setDecimals(m_decimals);
    setRange(m_minimum, m_maximum);
    setValue(kept);
}

void ParamDbl::setRange(double minimum, double maximum) {
    m_minimum = std::min(minimum, maximum);
    m_maximum = std::max(minimum, maximum);
    const double kept = value();
    showRange(toSteps(m_minimum), toSteps(m_maximum));
    showValue(toSteps(kept));
    m_reported = value();
}

void ParamDbl::setValue(double value) {
    showValue(toSteps(value));
    m_reported = this->value();
}

void ParamDbl::finished() {
    if (std::exchange(m_reported, value()) != value())
        emit finalizedValue(value());
}

} // namespace Nirax::GUI
