// A 24-megapixel RGBA picture down to 10 megapixels, against the toolkit's smooth scaling.
#include "datastorage/resample/Rescale.h"
#include "datastorage/transfer/Transfer.h"
#include "support/Pair.h"

#include <QImage>

#include <random>

namespace Nirax::DataStorage {
namespace {

constexpr ISize opened{6000, 4000};
constexpr ISize reduced{3873, 2582};

QImage noiseImage() {
    // Premultiplied, or the yardstick would spend its time on converting.
    QImage image(opened.width, opened.height, QImage::Format_ARGB32_Premultiplied);
    std::generate_n(image.bits(), image.sizeInBytes(), std::minstd_rand());
    return image;
}

void byCubicConvolution(benchmark::State& state) {
    const QImage image = noiseImage();
    PixelPlane source(qrgbaFormat(), opened);
    setData(source, source.rect(), image.constBits(), image.bytesPerLine(), qrgbaFormat());
    for (auto _ : state) {
        PixelPlane target(qrgbaFormat(), reduced);
        benchmark::DoNotOptimize(rescaleBSpline(source, target));
    }
}

void byToolkit(benchmark::State& state) {
    const QImage image = noiseImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            image.scaled(reduced.width, reduced.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

BENCHMARK_PAIR("rescale", byCubicConvolution, byToolkit);

} // namespace
} // namespace Nirax::DataStorage
