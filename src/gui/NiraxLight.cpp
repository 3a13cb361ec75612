#include "gui/NiraxLight.h"

#include "base/Rounding.h"
#include "gui/Outline.h"

#include <QPainter>
#include <QVector3D>

namespace Nirax::GUI {
namespace {

// The point of the unit sphere's near side above a point of the disc.
QVector3D lifted(double x, double y) {
    return {float(x), float(y), float(std::sqrt(std::max(1 - x * x - y * y, 0.0)))};
}

// A matt surface with a soft highlight where it faces the light.
QImage shadedSphere(int side, const QPointF& point) {
    const QVector3D light = lifted(point.x(), point.y());
    QImage image(side, side, QImage::Format_Grayscale8);
    for (int y = 0; y < side; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < side; ++x) {
            const QVector3D normal = lifted((2 * x + 1.0) / side - 1, (2 * y + 1.0) / side - 1).normalized();
            const float facing = clampUnit(QVector3D::dotProduct(normal, light));
            row[x] = roundTo<uchar>(255 * (0.15f + 0.65f * facing + 0.2f * std::pow(facing, 16.0f)));
        }
    }
    return image;
}

} // namespace

NiraxLight::NiraxLight(QWidget* parent) : PointPicker(parent) {}

QPointF NiraxLight::bounded(const QPointF& point) const {
    return point / std::max(std::hypot(point.x(), point.y()), 1.0);
}

void NiraxLight::paintField(QPainter& painter, const QRectF& field) {
    const int side = ceilTo(field.width() * devicePixelRatio());
    QBrush sphere(shadedSphere(side, value()));
    const double pixel = field.width() / side;
    sphere.setTransform(QTransform::fromTranslate(field.x(), field.y()).scale(pixel, pixel));
    painter.setPen(outlinePen(*this));
    painter.setBrush(sphere);
    painter.drawEllipse(field);
    paintMarker(painter, field);
}

} // namespace Nirax::GUI
