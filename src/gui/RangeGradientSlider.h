// A gradient bar with handles at positions 0 to 1, as the blend-if ranges use: each handle shows two colours, and in
// glue mode the handles move in pairs (0 with 1, 2 with 3) unless Alt is held, which moves one alone. GUI thread only.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace Nirax::GUI {

class RangeGradientSlider : public QWidget {
    Q_OBJECT

public:
    explicit RangeGradientSlider(QWidget* parent = nullptr);

    void setGlueMode(bool glued) { m_glued = glued; }
    /// Reports settled values by defferedValueChanged(), besides valueChanged() at every move.
    void setUsedDefferedValueChanged(bool used) { m_deferred = used; }
    /// Whether a handle may pass its neighbours; by default it stops at them.
    void setCanOverlap(bool overlap) { m_overlap = overlap; }
    bool canOverlap() const { return m_overlap; }

    /// The handles' positions, each limited to 0..1.
    void setPointList(const std::vector<float>& points);
    /// The number of handles.
    int Points() const { return int(m_points.size()); }
    float getPos(int handle) const;
    /// Moves one handle as a drag would, with its glued partner unless `alone`, reporting the move by valueChanged()
    /// when it is 1e-4 or more.
    void updSlider(int handle, float position, bool alone);
    /// The two colours a handle shows: its upper and its lower half.
    void setColors(int handle, const QColor& first, const QColor& second);
    /// Repaints after the positions changed from outside.
    void updSlider() { update(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(int handle, float position);
    void defferedValueChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int handleAt(int x) const;
    int xOf(float position) const;
    float positionOf(int x) const;
    void moveHandle(int handle, float position, bool alone);
    void settle();

    std::vector<float> m_points;
    std::vector<std::pair<QColor, QColor>> m_colors;
    bool m_glued = false;
    bool m_deferred = false;
    bool m_overlap = false;
    int m_dragged = -1;
    bool m_dragAlone = false;
    float m_grabOffset = 0;
    bool m_moved = false;
    QTimer m_settle{this};
    int m_quietTicks = 0;
};

} // namespace Nirax::GUI
