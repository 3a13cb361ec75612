#include "Shapes.h"

#include <QTransform>

#include <sstream>

namespace Textures {

QPainterPath path(const char* commands) {
    std::istringstream words(commands);
    const auto point = [&] {
        QPointF read;
        words >> read.rx() >> read.ry();
        return read;
    };
    QPainterPath outline;
    for (char command = 0; words >> command;) {
        if (command == 'M') {
            outline.moveTo(point());
        } else if (command == 'L') {
            outline.lineTo(point());
        } else if (command == 'Q') {
            const QPointF control = point();
            outline.quadTo(control, point());
        } else if (command == 'C') {
            const QPointF first = point(), second = point();
            outline.cubicTo(first, second, point());
        } else {
            outline.closeSubpath();
        }
    }
    return outline;
}

QPainterPath stroke(const QPainterPath& line, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCurveThreshold(0.02);
    return stroker.createStroke(line);
}

QPainterPath oval(qreal x, qreal y, qreal radiusX, qreal radiusY) {
    QPainterPath outline;
    outline.addEllipse({x, y}, radiusX, radiusY);
    return outline;
}

QPainterPath disc(qreal x, qreal y, qreal radius) {
    return oval(x, y, radius, radius);
}

QPainterPath box(qreal left, qreal top, qreal width, qreal height, qreal cornerRadius) {
    QPainterPath outline;
    outline.addRoundedRect(left, top, width, height, cornerRadius, cornerRadius);
    return outline;
}

QPainterPath star(qreal x, qreal y, qreal radius, qreal innerRadius, int points) {
    QPainterPath outline({0, -radius});
    for (int corner = 1; corner < 2 * points; ++corner)
        outline.lineTo(
            QTransform().rotate(180.0 * corner / points).map(QPointF(0, corner % 2 ? -innerRadius : -radius)));
    outline.closeSubpath();
    return outline.translated(x, y);
}

QPainterPath mirrored(const QPainterPath& shape) {
    return QTransform::fromScale(-1, 1).map(shape);
}

QPainterPath symmetric(const char* rightHalf) {
    QPainterPath outline = path(rightHalf);
    outline.connectPath(mirrored(outline).toReversed());
    outline.closeSubpath();
    return outline;
}

QPainterPath placed(const QPainterPath& shape, qreal x, qreal y, qreal angle, qreal scale) {
    return QTransform::fromTranslate(x, y).rotate(angle).scale(scale, scale).map(shape);
}

QPainterPath leafShape() {
    return symmetric("M 0 0 C 34 -12 34 -58 0 -100");
}

QPainterPath hollyShape() {
    return symmetric("M 0 0 Q 9 -14 24 -15 Q 17 -33 32 -42 Q 17 -54 26 -70 Q 6 -76 0 -100");
}

QPainterPath petalShape() {
    return symmetric("M 0 0 C 7 -20 17 -55 15 -80 Q 13 -100 0 -100");
}

QPainterPath veins() {
    QPainterPath lines = path("M 0 -14 L 15 -31 M 0 -31 L 16 -49 M 0 -48 L 12 -64 M 0 -65 L 7 -76");
    lines.addPath(mirrored(lines));
    lines.addPath(path("M 0 0 L 0 -90"));
    return stroke(lines, 1.6);
}

} // namespace Textures
