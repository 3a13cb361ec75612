// Renders an SVG drawing to a PNG picture: render_drawing <drawing> <picture> [<side>].
// Drawings hold no text, so no fonts and no application object are needed.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

bool render(const QString& drawingPath, const QString& picturePath, int side) {
    QSvgRenderer drawing(drawingPath);
    if (!drawing.isValid())
        return false;

    QImage picture(side > 0 ? QSize(side, side) : drawing.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    return QDir().mkpath(QFileInfo(picturePath).path()) && picture.save(picturePath, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && render(argv[1], argv[2], argc > 3 ? std::atoi(argv[3]) : 0))
        return EXIT_SUCCESS;
    std::fputs("Nothing rendered. Usage: render_drawing <drawing.svg> <picture.png> [<side>]\n", stderr);
    return EXIT_FAILURE;
}
