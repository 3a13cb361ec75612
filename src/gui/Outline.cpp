#include "gui/Outline.h"

#include "style/Measures.h"
#include "style/Skin.h"
#include "style/StyleManager.h"

#include <QPainter>
#include <QWidget>

namespace Nirax::GUI {

using Style::Skin;

double opacityOf(const QWidget& widget) {
    return widget.isEnabled() ? 1 : 0.35;
}

QPen outlinePen(const QWidget& widget) {
    const int width = int(Style::StyleManager::StyleScale());
    if (widget.hasFocus())
        return {widget.palette().link(), 2.0 * width};
    const bool hovered = widget.isEnabled() && widget.underMouse();
    return {hovered ? widget.palette().link().color() : Skin::getColor(Skin::ScrollHandle), double(width)};
}

void paintOutlined(QPainter& painter, const QWidget& widget, const QRectF& rect, const QBrush& fill) {
    const QPen pen = outlinePen(widget);
    const double inset = pen.widthF() / 2;
    const double radius = Style::scaled(Style::Measure::radius) - inset;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
}

QBrush chequerboard() {
    const int cell = Style::scaled(5);
    QImage tile(2 * cell, 2 * cell, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.fillRect(0, 0, cell, cell, QColor(214, 214, 214));
    painter.fillRect(cell, cell, cell, cell, QColor(214, 214, 214));
    painter.end();
    return tile;
}

} // namespace Nirax::GUI
