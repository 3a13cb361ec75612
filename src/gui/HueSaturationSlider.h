// A range over the hue circle: four markers (rising edge, full part, falling edge) that may wrap past the right end.
// Markers are dragged one by one and push their neighbours 0.01 ahead; the full part drags the whole range.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

namespace Nirax::GUI {

/// A marker picture from rows of digits: 0 transparent, 1 black, 2 light grey; eight rows.
QPixmap GenerateSlider(const char* pattern);

class HueSaturationSlider : public QWidget {
    Q_OBJECT

public:
    explicit HueSaturationSlider(QWidget* parent = nullptr);

    /// Fractions of the width, 0 hue 0 and 1 hue 360 degrees. No signal.
    void setPositions(const float* positions);
    const std::array<float, 4>& position() const { return m_positions; }

    /// Off, nothing is drawn and the mouse is ignored.
    void turnOn();
    void turnOff();
    bool isOn() const { return m_on; }

    /// The timer that passes on a drag's changes at most once a tick; starting it twice keeps one.
    void StartTimer();
    void StopTimer();
    bool IsTimerRunning() const { return m_timer >= 0; }

signals:
    void valueChanged();
    /// At most once a timer tick while the mouse is held, and at the release.
    void defferedValueChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void ShiftPoint(int marker, float delta, int depth);

    std::array<float, 4> m_positions{0.2f, 0.3f, 0.5f, 0.7f};
    float m_lastPos = 0;
    int m_dragPoint = -1, m_dragSegment = -1;
    QPixmap m_left, m_middle, m_right;
    bool m_on = true;
    int m_timer = -1;
    int m_pending = 0;
};

} // namespace Nirax::GUI
