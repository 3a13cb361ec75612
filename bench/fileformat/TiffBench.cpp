// Loading a 24-megapixel Deflate TIFF, against zlib's inflation of the same strips; and saving it on all cores,
// against the same writer on one thread.
#include "base/Parallel.h"
#include "fileformat/FormatBench.h"
#include "fileformat/tiff/FileFormatTiff.h"
#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "fileformat/tiff/TiffFileStruct.h"
#include "support/Pair.h"

#include <zlib.h>

namespace Nirax::Document::FileFormat {
namespace {

/// In strips, as the options divide a picture of this size. Empty on failure.
QByteArray deflated(const PixelPlane& plane) {
    return savedBy(FileFormatTiff(), plane, [](FileSaveOptionsBase& options) {
        dynamic_cast<FileSaveOptionsTiff&>(options).SetCompression(TiffCompression::Deflate);
    });
}

const QByteArray& deflateFile() {
    static const QByteArray bytes = deflated(grainyPicture());
    return bytes;
}

void loadPlane(benchmark::State& state) {
    loadEachTime<FileFormatTiff>(state, deflateFile());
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
    grainyPicture();
    for (auto _ : state)
        if (deflated(grainyPicture()).isEmpty())
            state.SkipWithError("The picture was not saved.");
}

BENCHMARK_PAIR("tiff_load", loadPlane, inflateStrips);
BENCHMARK_PAIR("tiff_save", savePlane<0>, savePlane<1>);

} // namespace
} // namespace Nirax::Document::FileFormat
