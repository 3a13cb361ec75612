// What all integer parameter rows share: a caption and a spin box over a slider, kept in step. The fronts
// (NiraxParam, PowerParam, GUI::Param) decide which signals a change gives. GUI thread only.
#pragma once

#include <QFrame>
#include <QTimer>

class NiraxSlider;
class QLabel;
class QSpinBox;

namespace Nirax::GUI {

class ParamRow : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    ~ParamRow() override;

    QString text() const;
    void setText(const QString& caption);
    void setSuffix(const QString& suffix);

    int intValue() const;
    int minimum() const;
    int maximum() const;

    QSpinBox* spinBox() const { return m_spinBox; }
    NiraxSlider* slider() const { return m_slider; }

protected:
    enum class Source { Slider, SpinBox };

    explicit ParamRow(QWidget* parent);
    /// With a spin box of the front's own, which the row takes.
    ParamRow(QWidget* parent, QSpinBox* spinBox);

    /// Sets the range, clamping the value, without a signal.
    void showRange(int minimum, int maximum);
    /// Sets the value, clamped, without a signal. True when that changed it.
    bool showValue(int value);

    /// The slider's position for a value, and back.
    virtual int toPosition(int value) const { return value; }
    virtual int toValue(int position) const { return position; }

    /// The user changed the value.
    virtual void edited(Source source) = 0;
    /// The user let go of the slider or of an arrow, ended the editing, or paused after using wheel or keys.
    virtual void finished() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sliderMoved(int position);
    void spinBoxChanged(int value);
    void cancelPauses();
    void finish();

    QLabel* m_caption;
    QSpinBox* m_spinBox;
    NiraxSlider* m_slider;
    QTimer m_pause{this};
};

/// A row that reports a value once, when the user commits it.
class CommittingRow : public ParamRow {
    Q_OBJECT

public:
    /// When a change is committed before the user lets go: 0 never, 1 at once, else after so many milliseconds.
    void setRepeatTime(int milliseconds) { m_repeatTime = milliseconds; }

protected:
    explicit CommittingRow(QWidget* parent);

    /// As showRange() and showValue(); the value also counts as committed.
    void resetRange(int minimum, int maximum);
    bool resetValue(int value);

    /// The nearest value that may be committed.
    virtual int snapped(int value) const { return value; }
    virtual void report(int value) = 0;

    void edited(Source source) override;
    void finished() override;

private:
    void commit();

    QTimer m_delay{this};
    int m_repeatTime = 0;
    int m_committed = 0;
};

} // namespace Nirax::GUI
