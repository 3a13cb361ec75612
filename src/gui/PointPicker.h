// What the light and the shift picker share: a square field in which mouse and arrow keys place a point whose
// coordinates run from -1 to 1, y downwards. GUI thread only.
#pragma once

#include <QFrame>

namespace Nirax::GUI {

class PointPicker : public QFrame {
    Q_OBJECT

public:
    QPointF value() const { return m_point; }
    void setValue(const QPointF& point);

    QSize sizeHint() const override;

signals:
    /// The user released the mouse or an arrow key.
    void valueChanged(QPointF point);

protected:
    explicit PointPicker(QWidget* parent);

    /// The nearest point that the picker can hold.
    virtual QPointF bounded(const QPointF& point) const = 0;
    virtual void moved() {}
    virtual void paintField(QPainter& painter, const QRectF& field) = 0;

    /// Marks the held point.
    void paintMarker(QPainter& painter, const QRectF& field) const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QRectF field() const;
    void follow(const QMouseEvent* event);

    QPointF m_point;
};

} // namespace Nirax::GUI
