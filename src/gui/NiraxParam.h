// The usual parameter row: it reports a value when the user commits it. GUI thread only.
#pragma once

#include "gui/ParamRow.h"

class NiraxParam : public Nirax::GUI::CommittingRow {
    Q_OBJECT

public:
    explicit NiraxParam(QWidget* parent = nullptr);

    /// A pair other than 0, 0 maps the range linearly onto from..to, for the double values.
    void setRange(int minimum, int maximum, double from = 0, double to = 0);
    /// The single step; committed values are rounded to it.
    void setSteps(int step);

    /// Neither setter commits; a change emits sliderChanged().
    void setIntValue(int value);
    void setDoubleValue(double value);
    double doubleValue() const;

signals:
    /// A commit emits all three, in this order.
    void valueChanged(double value);
    void valueChanged(int value);
    void valueChanged(const QString& value);

    /// Every change, committed or not.
    void sliderChanged(int value);

private:
    int snapped(int value) const override;
    void report(int value) override;
    void edited(Source source) override;
};
