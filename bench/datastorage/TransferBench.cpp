// A 24-megapixel RGBA picture into a plane and out again, against four flat arrays.
#include "datastorage/transfer/Transfer.h"
#include "support/Pair.h"

#include <random>

namespace Nirax::DataStorage {
namespace {

constexpr ISize pictureSize{6000, 4000};
constexpr int channelCount = 4;

std::vector<std::uint8_t> noisePicture() {
    std::vector<std::uint8_t> pixels(pictureSize.area() * channelCount);
    std::ranges::generate(pixels, std::minstd_rand());
    return pixels;
}

void throughPlane(benchmark::State& state) {
    const std::vector<std::uint8_t> in = noisePicture();
    std::vector<std::uint8_t> out(in.size());
    const PixelFormat format = qrgbaFormat();
    const int stride = pictureSize.width * channelCount;
    // Both sides start with their memory in place.
    PixelPlane plane(format, pictureSize);
    setData(plane, plane.rect(), in.data(), stride, format);
    for (auto _ : state) {
        setData(plane, plane.rect(), in.data(), stride, format);
        getData(plane, plane.rect(), out.data(), stride, format);
    }
    if (out != in)
        state.SkipWithError("The picture changed on its way.");
}

void throughFlatArrays(benchmark::State& state) {
    const std::vector<std::uint8_t> pixels = noisePicture();
    std::vector<std::uint8_t> joined(pixels.size());
    const std::size_t count = pictureSize.area();
    std::vector<std::uint8_t> blue(count), green(count), red(count), alpha(count);
    const std::uint8_t* in = pixels.data();
    std::uint8_t *b = blue.data(), *g = green.data(), *r = red.data(), *a = alpha.data(), *out = joined.data();
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            b[i] = in[4 * i];
            g[i] = in[4 * i + 1];
            r[i] = in[4 * i + 2];
            a[i] = in[4 * i + 3];
        }
        benchmark::ClobberMemory();
        for (std::size_t i = 0; i < count; ++i) {
            out[4 * i] = b[i];
            out[4 * i + 1] = g[i];
            out[4 * i + 2] = r[i];
            out[4 * i + 3] = a[i];
        }
        benchmark::DoNotOptimize(out);
    }
}

BENCHMARK_PAIR("transfer", throughPlane, throughFlatArrays);

} // namespace
} // namespace Nirax::DataStorage
