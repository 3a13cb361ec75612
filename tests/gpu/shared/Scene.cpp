#include "Scene.h"

#include <random>

namespace Nirax::GPU {

using namespace DataStorage;

QImage noiseImage(ISize size, int block) {
    QImage image(size.width / block, size.height / block, QImage::Format_RGB32);
    std::generate_n(reinterpret_cast<QRgb*>(image.bits()), image.width() * image.height(),
                    [random = std::mt19937()]() mutable { return QRgb(random()) | ~RGB_MASK; });
    return image.scaled(size.width, size.height);
}

PixelPlane planeOf(const QImage& image) {
    PixelPlane plane(standardChannels(ColorSpace::RGB, image.hasAlphaChannel()), ChannelType::UInt8,
                     {image.width(), image.height()});
    setData(plane, plane.rect(), image.constBits(), image.bytesPerLine(), qrgbaFormat());
    return plane;
}

PixelPlane solidPlane(ISize size, QRgb color) {
    PixelPlane plane(qrgbaFormat(), size);
    fill(plane, plane.rect(), &color, qrgbaFormat());
    return plane;
}

PixelPlane bandedPlane(ISize size, Channel channel, std::initializer_list<std::uint8_t> values) {
    PixelPlane plane(ChannelSet{channel}, ChannelType::UInt8, size);
    IRect band(0, 0, size.width / int(values.size()), size.height);
    for (const std::uint8_t value : values) {
        plane.channelReadWrite(channel)->fillRect(band, &value);
        band = band.translated({band.width(), 0});
    }
    return plane;
}

PixelPlane hugePlane(ISize size) {
    const PixelPlane patch = planeOf(noiseImage({1024, 1024}));
    PixelPlane plane(patch.pixelFormat(), size);
    for (int y = 0; y < size.height; y += patch.height()) {
        for (int x = 0; x < size.width; x += patch.width())
            copy(plane, patch, patch.channelSet(), patch.rect(), {x, y});
    }
    return plane;
}

OGL::cContext::sStatistics statisticsOf(GPUWidget& widget) {
    if (!widget.MakeCurrentGPU())
        return {};
    const auto statistics = OGL::GetActiveContext()->statistics;
    widget.DoneCurrentGPU();
    return statistics;
}

QImage settledFrame(GPUWidget& widget) {
    for (;;) {
        const long uploads = statisticsOf(widget).uploads;
        const QImage frame = widget.GrabFrame();
        if (statisticsOf(widget).uploads == uploads)
            return frame.convertToFormat(QImage::Format_ARGB32);
    }
}

} // namespace Nirax::GPU
