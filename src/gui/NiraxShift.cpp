#include "gui/NiraxShift.h"

#include "gui/Outline.h"
#include "style/Skin.h"

#include <QPainter>

namespace Nirax::GUI {

NiraxShift::NiraxShift(QWidget* parent) : PointPicker(parent) {}

QPointF NiraxShift::bounded(const QPointF& point) const {
    return {std::clamp(point.x(), -1.0, 1.0), std::clamp(point.y(), -1.0, 1.0)};
}

void NiraxShift::paintField(QPainter& painter, const QRectF& field) {
    const QPointF centre = field.center();
    const QColor axes = Style::Skin::getColor(Style::Skin::Groove);
    paintOutlined(painter, *this, field, palette().base());
    painter.fillRect(QRectF(field.x() + 2, std::floor(centre.y()), field.width() - 4, 1), axes);
    painter.fillRect(QRectF(std::floor(centre.x()), field.y() + 2, 1, field.height() - 4), axes);

    painter.setPen(QPen(palette().highlight(), 1.5 * outlinePen(*this).widthF(), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + value() * field.width() / 2);
    paintMarker(painter, field);
}

} // namespace Nirax::GUI
