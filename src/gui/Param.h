// A parameter row that reports every change, and also when the user has finished. GUI thread only.
#pragma once

#include "gui/ParamRow.h"

namespace Nirax::GUI {

class Param : public ParamRow {
    Q_OBJECT

public:
    explicit Param(QWidget* parent = nullptr);

    /// Both emit valueChanged() when they change the value, and nothing else.
    void setRange(int minimum, int maximum);
    void setValue(int value);
    int value() const { return intValue(); }

    void setUsedDefferedValueChanged(bool used);

    /// Colour stops for the slider's groove.
    void setColors(const QColor* colors, int count);
    void set2Colors(const QColor& left, const QColor& right);

signals:
    void valueChanged(int value);
    void finalizedValue(int value);
    /// With deferred reporting on: a new value has settled.
    void defferedValueChanged(int value);

private:
    void edited(Source source) override;
    void finished() override;
    void reportSettled();

    QTimer m_settle{this};
    bool m_deferred = false;
    int m_settled = 0;
};

} // namespace Nirax::GUI
