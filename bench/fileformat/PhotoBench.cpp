// A 24-megapixel photograph as JPEG and as PNG, in memory, against the toolkit's reader and writer.
#include "datastorage/transfer/Transfer.h"
#include "fileformat/FileFormatManager.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "support/Pair.h"

#include <QImageReader>
#include <QImageWriter>

#include <random>

namespace Nirax::Document::FileFormat {
namespace {

constexpr char jpeg[] = "jpg";
constexpr char png[] = "png";

constexpr int jpegQuality = 90;

/// Soft shapes under a sensor's noise.
const QImage& photo() {
    static const QImage image = [] {
        QImage made(6000, 4000, QImage::Format_RGB888);
        std::minstd_rand random;
        for (int y = 0; y < made.height(); ++y) {
            uchar* sample = made.scanLine(y);
            for (int x = 0; x < made.width(); ++x) {
                const float shape = std::sin(x * 0.004f + 2 * std::sin(y * 0.003f)) * std::cos(y * 0.007f);
                for (const float strength : {110.0f, 80.0f, -60.0f})
                    *sample++ = uchar(120 + strength * shape + float(random() % 9));
            }
        }
        return made;
    }();
    return image;
}

const PixelPlane& photoPlane() {
    static const PixelPlane plane = [] {
        PixelPlane made(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8,
                        ISize(photo().width(), photo().height()));
        setData(made, made.rect(), photo().constBits(), photo().bytesPerLine(), made.pixelFormat());
        return made;
    }();
    return plane;
}

/// Empty on failure.
QByteArray savedByUs(const char* extension) {
    FileFormatManager manager;
    MemoryDevice file;
    const SaveOptionsPtr options = manager.GetNativeSaveOptions(&file.buffer, extension, photoPlane(), {});
    return manager.Save(options) ? file.buffer.data() : QByteArray();
}

template <const char* extension>
const QByteArray& photoFile() {
    static const QByteArray bytes = savedByUs(extension);
    return bytes;
}

template <const char* extension>
void ourLoad(benchmark::State& state) {
    MemoryDevice file(photoFile<extension>());
    FileFormatManager manager;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    for (auto _ : state)
        if (PixelPlane plane; !manager.LoadPlane(&file.buffer, extension, plane, metaData))
            state.SkipWithError("The file did not load.");
}

template <const char* extension>
void toolkitLoad(benchmark::State& state) {
    MemoryDevice file(photoFile<extension>());
    for (auto _ : state)
        if (!file.buffer.reset() || QImageReader(&file.buffer, extension).read().isNull())
            state.SkipWithError("The file did not load.");
}

/// The toolkit always halves the chroma in both directions. Our files keep it, which is twice the samples, so here our
/// writer is told to do as the toolkit does.
void ourJpegSave(benchmark::State& state) {
    photoPlane();
    for (auto _ : state) {
        MemoryDevice file;
        JpegFileStruct writer(&file.buffer);
        writer.Prepare(photoPlane().size(), ColorSpace::RGB, jpegQuality);
        jpeg_component_info& luma = writer.Compressor().comp_info[0];
        luma.h_samp_factor = luma.v_samp_factor = 2;
        writer.StartCompress(true);
        writer.WriteImage(photoPlane(), nullptr);
    }
}

void ourPngSave(benchmark::State& state) {
    photoPlane();
    for (auto _ : state)
        if (savedByUs(png).isEmpty())
            state.SkipWithError("The picture was not saved.");
}

/// Both sides deflate at level 6 unless told otherwise.
template <const char* extension>
void toolkitSave(benchmark::State& state) {
    photo();
    for (auto _ : state) {
        MemoryDevice file;
        QImageWriter writer(&file.buffer, extension);
        writer.setOptimizedWrite(true);
        if (std::string_view(extension) == jpeg)
            writer.setQuality(jpegQuality);
        if (!writer.write(photo()))
            state.SkipWithError("The picture was not saved.");
    }
}

BENCHMARK_PAIR("jpeg_load", ourLoad<jpeg>, toolkitLoad<jpeg>);
BENCHMARK_PAIR("png_load", ourLoad<png>, toolkitLoad<png>);
BENCHMARK_PAIR("jpeg_save", ourJpegSave, toolkitSave<jpeg>);
BENCHMARK_PAIR("png_save", ourPngSave, toolkitSave<png>);

} // namespace
} // namespace Nirax::Document::FileFormat
