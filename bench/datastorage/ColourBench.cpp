// A 24-megapixel photograph goes from a wide-gamut profile to sRGB, as it does when it is opened.

#include "datastorage/color/ColorTransfer.h"
#include "datastorage/color/QImageBridge.h"
#include "datastorage/shared/WideGamut.h"
#include "support/Pair.h"

#include <QColorTransform>

#include <random>

using namespace Nirax;
using namespace Nirax::DataStorage;

namespace {

/// Smooth colours under a little grain.
QImage photograph() {
    QImage image(6000, 4000, QImage::Format_RGB32);
    std::minstd_rand random;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb(x / 25, y / 17, (x + y) / 42) + (QRgb(random()) & 0x070707);
    }
    return image;
}

void convertPlane(benchmark::State& state) {
    PixelPlane source;
    QImage2DataStorage(source, photograph());
    source.setProfile(Test::wideGamutProfile());
    // The yardstick works in place, so this side too gets its memory beforehand.
    PixelPlane target;
    QImage2DataStorage(target, photograph());
    for (auto _ : state)
        copy(target, source, source.rect(), {});
}

void convertImage(benchmark::State& state) {
    const QImage source = photograph();
    const QColorTransform transform = Test::wideGamutSpace().transformationToColorSpace(QColorSpace::SRgb);
    for (auto _ : state) {
        state.PauseTiming();
        QImage image = source.copy();
        state.ResumeTiming();
        image.applyColorTransform(transform);
    }
}

} // namespace

BENCHMARK_PAIR("colour", convertPlane, convertImage);
