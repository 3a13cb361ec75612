// Loading a 24-megapixel Deflate TIFF, against zlib's inflation of the same strips.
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

const QByteArray& deflateFile() {
    static const QByteArray bytes = [] {
        const FileFormatTiff format;
        MemoryDevice file;
        const PixelPlane plane = grainyPicture();
        SaveOptionsPtr options = format.MakeSaveOptions(plane, {}, false);
        format.FinalizeSaveOptions(options, plane, {}, {});
        dynamic_cast<FileSaveOptionsTiff&>(*options).SetCompression(TiffCompression::Deflate);
        options->device = &file.buffer;
        format.Save(options, nullptr);
        return file.buffer.data();
    }();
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

BENCHMARK_PAIR("tiff_load", loadPlane, inflateStrips);

} // namespace
} // namespace Nirax::Document::FileFormat
