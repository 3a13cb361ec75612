// Loading a flat 24-megapixel run-length layered-format file, against our own reader of a PackBits TIFF of the same
// picture.
#include "fileformat/FormatBench.h"
#include "fileformat/psd/FileFormatPSD.h"
#include "fileformat/tiff/FileFormatTiff.h"
#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "support/Pair.h"

namespace Nirax::Document::FileFormat {
namespace {

void loadPsd(benchmark::State& state) {
    static const QByteArray bytes = savedBy(FileFormatPSD(), grainyPicture(), [](FileSaveOptionsBase&) {});
    loadEachTime<FileFormatPSD>(state, bytes);
}

void loadPackBitsTiff(benchmark::State& state) {
    static const QByteArray bytes = savedBy(FileFormatTiff(), grainyPicture(), [](FileSaveOptionsBase& options) {
        dynamic_cast<FileSaveOptionsTiff&>(options).SetCompression(TiffCompression::PackBits);
    });
    loadEachTime<FileFormatTiff>(state, bytes);
}

BENCHMARK_PAIR("psd_load", loadPsd, loadPackBitsTiff);

} // namespace
} // namespace Nirax::Document::FileFormat
