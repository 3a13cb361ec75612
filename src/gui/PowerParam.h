// A parameter row for wide ranges: the left half of its slider covers the values up to a knee, the right half the
// rest. GUI thread only.
#pragma once

#include "gui/ParamRow.h"

class PowerParam : public Nirax::GUI::CommittingRow {
    Q_OBJECT

public:
    explicit PowerParam(QWidget* parent = nullptr);

    /// A knee that is not inside the range gives a linear slider.
    void setRange(int minimum, int maximum, int knee);
    /// Emits nothing.
    void setValue(int value) { resetValue(value); }

signals:
    /// The user committed a new value.
    void valueChanged(int value);

private:
    int toPosition(int value) const override;
    int toValue(int position) const override;
    void report(int value) override { emit valueChanged(value); }

    int m_knee = 0;
    double m_stride = 1; ///< Values per slider step above the knee; below it a step is 1.
};
