// A parameter row of decimal values: a caption, a spin box that shows a fixed number of decimals and a slider. The
// row counts in steps of the last decimal, and reports a value once the user has finished changing it. GUI thread only.
#pragma once

#include "gui/ParamRow.h"

namespace Nirax::GUI {

class DecimalSpinBox;

class ParamDbl : public ParamRow {
    Q_OBJECT

public:
    explicit ParamDbl(QWidget* parent = nullptr);

    /// The number of decimals, 0 to 6; the range and the value stay.
    void setPrecision(int decimals);
    int precision() const { return m_decimals; }
    /// Neither reports anything. Values are rounded to the precision and kept in the range.
    void setRange(double minimum, double maximum);
    void setValue(double value);
    double value() const { return toDouble(intValue()); }

signals:
    /// The user finished changing the value: let go of the slider, ended the editing or paused after a step.
    void finalizedValue(double value);

private:
    void edited(Source) override {}
    void finished() override;

    double scale() const;
    double toDouble(int steps) const { return steps / scale(); }
    int toSteps(double value) const;

    DecimalSpinBox* m_box;
    int m_decimals = 0;
    double m_minimum = 0, m_maximum = 100;
    double m_reported = 0;
};

} // namespace Nirax::GUI
