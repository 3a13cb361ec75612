// Loading a 24-megapixel Deflate TIFF, against zlib's inflation of the same strips; and saving it on all cores,
// against the same writer on one thread.
#include "base/Parallel.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/tiff/FileFormatTiff.h"
#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "fileformat/tiff/TiffFileStruct.h"
#include "support/Pair.h"
#include "support/Planes.h"

#include <zlib.h>

namespace Nirax::Document::FileFormat {
namespace {

constexpr ISize pictureSize{6000, 4000};

/// Slow waves under a little grain, which compress about as a photograph does.
PixelPlane grainyPicture() {
    std::minstd_rand grain;
    PixelPlane plane(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, pictureSize);
    for (const Channel channel : plane.channelSet())
        plane.addChannel(channel, Test::channelOf<uchar>(pictureSize, [&](int x, int y) {
                             return std::abs((x / (8 + int(channel)) + y / 9) % 480 - 240) + int(grain() % 8);
                         }));
    return plane;
}

const PixelPlane& picture() {
    static const PixelPlane plane = grainyPicture();
    return plane;
}

/// In strips, as the options divide a picture of this size. Empty on failure.
QByteArray deflated(const PixelPlane& plane) {
    const FileFormatTiff format;
    MemoryDevice file;
    SaveOptionsPtr options = format.MakeSaveOptions(plane, {}, false);
    format.FinalizeSaveOptions(options, plane, {}, {});
    dynamic_cast<FileSaveOptionsTiff&>(*options).SetCompression(TiffCompression::Deflate);
    options->device = &file.buffer;
    return format.Save(options, nullptr) ? file.buffer.data() : QByteArray();
}

const QByteArray& deflateFile() {
    static const QByteArray bytes = deflated(picture());
    return bytes;
}

void loadPlane(benchmark::State& state) {
    MemoryDevice file(deflateFile());
    for (auto _ : state) {
        PixelPlane plane;
        SmartPtr<cProfile> profile;
        shared_ptr<MetaData> metaData;
        if (!FileFormatTiff().LoadPlane(&file.buffer, plane, profile, metaData, nullptr, nullptr))
            state.SkipWithError("The file did not load.");
    }
}

void inflateStrips(benchmark::State& state) {
    MemoryDevice file(deflateFile());
    TiffFileStruct reader(&file.buffer);
    reader.ReadMetaData({});
    const TiffDirectory& image = reader.Directory();
    const auto* bytes = reinterpret_cast<const Bytef*>(deflateFile().constData());
    std::vector<Bytef> strip(image.ScanlineSize() * image.rowsPerStrip);
    for (auto _ : state) {
        for (std::size_t i = 0; i < image.chunkOffsets.size(); ++i) {
            uLongf length = strip.size();
            if (uncompress(strip.data(), &length, bytes + image.chunkOffsets[i], image.chunkByteCounts[i]) != Z_OK)
                state.SkipWithError("A strip did not inflate.");
        }
    }
}

template <int threads>
void savePlane(benchmark::State& state) {
    const ThreadLimit limit(threads > 0 ? threads : idealThreadCount());
    picture();
    for (auto _ : state)
        if (deflated(picture()).isEmpty())
            state.SkipWithError("The picture was not saved.");
}

BENCHMARK_PAIR("tiff_load", loadPlane, inflateStrips);
BENCHMARK_PAIR("tiff_save", savePlane<0>, savePlane<1>);

} // namespace
} // namespace Nirax::Document::FileFormat
