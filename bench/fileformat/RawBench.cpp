// A 24-megapixel Bayer DNG in lossless JPEG tiles, loaded and developed, against loading a JPEG of the same size.
#include "fileformat/FileFormatManager.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/shared/RawWriter.h"
#include "support/Pair.h"

#include <cmath>
#include <random>

namespace Nirax::Document::FileFormat {
namespace {

constexpr unsigned width = 6000, height = 4000;

/// Soft shapes under a sensor's noise, as a 14-bit Bayer mosaic.
const QByteArray& rawFile() {
    static const QByteArray bytes = [] {
        Test::RawImage image;
        image.width = width;
        image.height = height;
        image.bits = 14;
        image.coding = Test::RawCoding::LosslessJpeg;
        image.tileWidth = image.tileLength = 256;
        image.samples.resize(std::size_t(width) * height);
        std::minstd_rand random;
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x) {
                const float shape =
                    std::sin(float(x) * 0.004f + 2 * std::sin(float(y) * 0.003f)) * std::cos(float(y) * 0.007f);
                const float gain = (x + y) % 2 ? 1.0f : 0.6f;
                image.samples[std::size_t(y) * width + x] =
                    quint16(std::clamp(gain * (6000 + 4000 * shape) + float(random() % 64), 0.0f, 16383.0f));
            }
        Test::RawFields fields(false);
        fields.bytes(50706, QByteArray::fromHex("01040000"));
        fields.srationals(50721, {0.7, -0.1, -0.05, -0.4, 1.2, 0.2, -0.05, 0.15, 0.6});
        fields.shorts(50778, {21}).rationals(50728, {0.5, 1, 0.7});
        fields.shorts(262, {32803}).shorts(33421, {2, 2}).bytes(33422, QByteArray::fromHex("00010102"));
        fields.longs(50717, {16383});
        return Test::dngFile(image, fields);
    }();
    return bytes;
}

const QByteArray& jpegFile() {
    static const QByteArray bytes = [] {
        std::vector<uchar> samples(std::size_t(width) * height * 3);
        std::minstd_rand random;
        uchar* sample = samples.data();
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x) {
                const float shape =
                    std::sin(float(x) * 0.004f + 2 * std::sin(float(y) * 0.003f)) * std::cos(float(y) * 0.007f);
                for (const float strength : {110.0f, 80.0f, -60.0f})
                    *sample++ = uchar(120 + strength * shape + float(random() % 9));
            }
        return Test::lossyJpeg(samples.data(), width, height, 3, 90);
    }();
    return bytes;
}

void load(benchmark::State& state, const QByteArray& bytes, const char* extension) {
    MemoryDevice device(bytes);
    FileFormatManager manager;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    for (auto _ : state)
        if (PixelPlane plane; !manager.LoadPlane(&device.buffer, extension, plane, metaData))
            state.SkipWithError("The file did not load.");
}

void rawDevelop(benchmark::State& state) {
    load(state, rawFile(), "dng");
}

void jpegLoad(benchmark::State& state) {
    load(state, jpegFile(), "jpg");
}

BENCHMARK_PAIR("raw_develop", rawDevelop, jpegLoad);

} // namespace
} // namespace Nirax::Document::FileFormat
