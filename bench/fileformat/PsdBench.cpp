// Loading a flat 24-megapixel run-length layered-format file, against our own reader of a PackBits TIFF of the same
// picture.
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/psd/FileFormatPSD.h"
#include "fileformat/tiff/FileFormatTiff.h"
#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "support/Pair.h"
#include "support/Planes.h"

#include <random>

namespace Nirax::Document::FileFormat {
namespace {

constexpr ISize pictureSize{6000, 4000};

/// Slow waves under a little grain, which compress about as a photograph does.
const PixelPlane& picture() {
    static const PixelPlane plane = [] {
        std::minstd_rand grain;
        PixelPlane made(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, pictureSize);
        for (const Channel channel : made.channelSet())
            made.addChannel(channel, Test::channelOf<uchar>(pictureSize, [&](int x, int y) {
                                return std::abs((x / (8 + int(channel)) + y / 9) % 480 - 240) + int(grain() % 8);
                            }));
        return made;
    }();
    return plane;
}

/// Empty on failure.
QByteArray saved(const FileFormatBase& format, const std::function<void(FileSaveOptionsBase&)>& adjust) {
    MemoryDevice file;
    SaveOptionsPtr options = format.MakeSaveOptions(picture(), {}, false);
    format.FinalizeSaveOptions(options, picture(), {}, {});
    adjust(*options);
    options->device = &file.buffer;
    return format.Save(options, nullptr) ? file.buffer.data() : QByteArray();
}

template <class Format>
void load(benchmark::State& state, const QByteArray& bytes) {
    MemoryDevice file(bytes);
    for (auto _ : state) {
        PixelPlane plane;
        SmartPtr<cProfile> profile;
        shared_ptr<MetaData> metaData;
        if (!Format().LoadPlane(&file.buffer, plane, profile, metaData, nullptr, nullptr))
            state.SkipWithError("The file did not load.");
    }
}

void loadPsd(benchmark::State& state) {
    static const QByteArray bytes = saved(FileFormatPSD(), [](FileSaveOptionsBase&) {});
    load<FileFormatPSD>(state, bytes);
}

void loadPackBitsTiff(benchmark::State& state) {
    static const QByteArray bytes = saved(FileFormatTiff(), [](FileSaveOptionsBase& options) {
        dynamic_cast<FileSaveOptionsTiff&>(options).SetCompression(TiffCompression::PackBits);
    });
    load<FileFormatTiff>(state, bytes);
}

BENCHMARK_PAIR("psd_load", loadPsd, loadPackBitsTiff);

} // namespace
} // namespace Nirax::Document::FileFormat
