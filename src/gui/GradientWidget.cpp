#include "gui/GradientWidget.h"

#include <QLinearGradient>
#include <QPainter>

namespace Nirax::GUI {

GradientWidget::GradientWidget(QWidget* parent) : QFrame(parent) {
    setMinimumWidth(8);
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void GradientWidget::setColors(const QColor& bottom, const QColor& top) {
    m_bottom = bottom;
    m_top = top;
    update();
}

void GradientWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect inside = contentsRect();
    QLinearGradient gradient(inside.bottomLeft(), inside.topLeft());
    gradient.setColorAt(0, m_bottom);
    gradient.setColorAt(1, m_top);
    painter.fillRect(inside, gradient);
    painter.end();
    QFrame::paintEvent(event);
}

} // namespace Nirax::GUI
