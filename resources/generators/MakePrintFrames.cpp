// Draws the frames of the printing animation: make_print_frames <folder> writes Print_00000.png to Print_00021.png,
// a printer pushing out a sheet that fills with lines, in the icons' style (a 24-unit grid, 1.5 strokes, round caps).

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int frameCount = 22;
constexpr int side = 64;             ///< Pixels of a frame.
constexpr double unit = side / 28.0; ///< The 24-unit drawing with a margin of two units all round.

QPainterPath printerBody() {
    QPainterPath body;
    body.moveTo(7.25, 16.75);
    body.lineTo(4.75, 16.75);
    body.quadTo(3.25, 16.75, 3.25, 15.25);
    body.lineTo(3.25, 9.75);
    body.quadTo(3.25, 8.25, 4.75, 8.25);
    body.lineTo(19.25, 8.25);
    body.quadTo(20.75, 8.25, 20.75, 9.75);
    body.lineTo(20.75, 15.25);
    body.quadTo(20.75, 16.75, 19.25, 16.75);
    body.lineTo(16.75, 16.75);
    body.moveTo(7.25, 8.25);
    body.lineTo(7.25, 3.75);
    body.lineTo(16.75, 3.75);
    body.lineTo(16.75, 8.25);
    return body;
}

QImage frame(int index) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A light plate, so that the drawing shows on dark and on white views alike.
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), 10, 10);

    painter.translate(2 * unit, 2 * unit);
    painter.scale(unit, unit);
    const QColor ink(64, 64, 64);
    QPen pen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(printerBody());

    // The sheet comes out of the slot and takes one more line every few frames.
    const double t = double(index) / (frameCount - 1);
    const double bottom = 14.25 + t * 8.0;
    painter.setBrush(Qt::white);
    painter.drawPath([&] {
        QPainterPath sheet;
        sheet.moveTo(7.25, 13.25);
        sheet.lineTo(7.25, bottom);
        sheet.lineTo(16.75, bottom);
        sheet.lineTo(16.75, 13.25);
        return sheet;
    }());
    painter.drawLine(QPointF(5.75, 13.25), QPointF(18.25, 13.25));
    pen.setWidthF(1.0);
    pen.setColor(QColor(40, 120, 210));
    painter.setPen(pen);
    for (double y = bottom - 2; y > 14.25; y -= 2)
        painter.drawLine(QPointF(9, y), QPointF(15, y));

    // The status light blinks while the job runs.
    painter.setPen(Qt::NoPen);
    painter.setBrush(index % 4 < 2 ? QColor(60, 180, 90) : QColor(60, 180, 90, 70));
    painter.drawEllipse(QPointF(17.5, 10.75), 0.9, 0.9);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: make_print_frames <folder>\n", stderr);
        return EXIT_FAILURE;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return EXIT_FAILURE;
    for (int i = 0; i < frameCount; ++i)
        if (!frame(i).save(QStringLiteral("%1/Print_%2.png").arg(folder).arg(i, 5, 10, QLatin1Char('0')), "PNG"))
            return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
