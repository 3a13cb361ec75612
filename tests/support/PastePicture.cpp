// The other process of the clipboard's test: it pastes a picture, and prints its size and the colour of its last pixel.
#include "platform/Pasteboard.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    const QImage picture = NiraxClipboard()->image();
    if (picture.isNull())
        return EXIT_FAILURE;
    std::printf("%dx%d %08x", picture.width(), picture.height(), picture.pixel(picture.rect().bottomRight()));
    return EXIT_SUCCESS;
}
