// A horizontal slider that can stand for a range of doubles and show colours along its groove. GUI thread only.
#pragma once

#include <QSlider>

namespace Nirax::GUI {

class SkinnedSlider : public QSlider {
    Q_OBJECT

public:
    explicit SkinnedSlider(QWidget* parent = nullptr);

    /// Maps the integer range linearly onto from..to; 0, 0 means no mapping.
    void setDoubleRange(double from, double to);
    double toDouble(int value) const;
    int fromDouble(double value) const;

    /// Evenly spaced colour stops for the groove; none gives the plain groove.
    void setColors(const QList<QColor>& colors);

signals:
    /// Follows valueChanged() when a double range is set.
    void valueDoubleChanged(double value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isMapped() const { return m_from != 0 || m_to != 0; }

    double m_from = 0;
    double m_to = 0;
    QList<QColor> m_colors;
};

} // namespace Nirax::GUI
