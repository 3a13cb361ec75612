#include "gui/PointPicker.h"

#include "gui/Outline.h"
#include "style/StyleManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace Nirax::GUI {
namespace {

constexpr double leastMove = 1e-12;
constexpr double keyStep = 0.05;
constexpr int markerRadius = 4;

QPointF directionOf(const QKeyEvent& key) {
    return QPointF((key.key() == Qt::Key_Right) - (key.key() == Qt::Key_Left),
                   (key.key() == Qt::Key_Down) - (key.key() == Qt::Key_Up));
}

} // namespace

PointPicker::PointPicker(QWidget* parent) : QFrame(parent) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
}

void PointPicker::setValue(const QPointF& point) {
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return;
    const QPointF next = bounded(point);
    if (std::abs(next.x() - m_point.x()) <= leastMove && std::abs(next.y() - m_point.y()) <= leastMove)
        return;
    m_point = next;
    moved();
    update();
}

QSize PointPicker::sizeHint() const {
    return {Style::scaled(64), Style::scaled(64)};
}

void PointPicker::paintMarker(QPainter& painter, const QRectF& field) const {
    const double radius = Style::scaled(markerRadius);
    painter.setPen(QPen(palette().highlightedText(), 1.5 * Style::StyleManager::StyleScale()));
    painter.setBrush(palette().highlight());
    painter.drawEllipse(field.center() + m_point * field.width() / 2, radius, radius);
}

void PointPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacityOf(*this));
    paintField(painter, field());
}

void PointPicker::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        follow(event);
}

void PointPicker::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        follow(event);
}

void PointPicker::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        follow(event);
        emit valueChanged(m_point);
    }
}

void PointPicker::keyPressEvent(QKeyEvent* event) {
    if (directionOf(*event).isNull())
        return QFrame::keyPressEvent(event);
    setValue(m_point + keyStep * directionOf(*event));
}

void PointPicker::keyReleaseEvent(QKeyEvent* event) {
    if (directionOf(*event).isNull() || event->isAutoRepeat())
        return QFrame::keyReleaseEvent(event);
    emit valueChanged(m_point);
}

// Leaves room for the marker at the edge.
QRectF PointPicker::field() const {
    const int side = std::max(std::min(width(), height()) - 2 * Style::scaled(markerRadius + 1), 2);
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, rect());
}

void PointPicker::follow(const QMouseEvent* event) {
    setValue((event->position() - field().center()) / (field().width() / 2));
}

} // namespace Nirax::GUI
