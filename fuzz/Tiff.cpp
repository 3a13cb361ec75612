// TIFF files.
#include "fileformat/TiffBuilder.h"
#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "support/Files.h"
#include "support/Pictures.h"
#include "support/Target.h"

namespace Nirax::Fuzz {
namespace {

using namespace Test;

/// One file for each coding and layout that is read but never written.
QByteArrayList handBuiltFiles() {
    using namespace TiffCompression;
    using namespace TiffPhotometric;
    const auto coded = [](quint32 compression, quint32 width, quint32 height, quint32 bits, const char* hex) {
        return grayImage(width, height, bits, QByteArray::fromHex(hex)).with({{Tag::Compression, {compression}}});
    };
    const auto plain = [](quint32 bits) { return grayImage(3, 2, bits, QByteArray("0123456789").repeated(5)); };
    const TiffTags logLuv{{Tag::Photometric, {LogLuv}}, {Tag::Samples, {3}}};
    const TiffImage images[] = {
        coded(CcittRle, 10, 2, 1, "7B00 8AC0"),
        coded(CcittRlew, 10, 2, 1, "7B00 8AC0"),
        coded(CcittT4, 8, 2, 1, "001CC00280").with({{Tag::T4Options, {1}}}),
        coded(CcittT6, 10, 2, 1, "2F5B80").with({{Tag::FillOrder, {1}}}),
        coded(CcittT6, 10, 2, 1, "C0").with({{Tag::TileWidth, {16}}, {Tag::TileLength, {2}}}),
        coded(ThunderScan, 5, 2, 4, "C73F 01669C7AAA"),
        coded(SgiLog, 5, 1, 16, "803F 0340BF00 05FF8000FF00").with({{Tag::Photometric, {LogL}}}),
        coded(SgiLog, 1, 1, 16, "013E 0100 0156 01C2").with(logLuv),
        coded(SgiLog24, 1, 1, 16, "A03FFF").with(logLuv),
        plain(8).with({{Tag::Photometric, {YCbCr}}, {Tag::Samples, {3}}, {Tag::Subsampling, {2, 2}}}),
        plain(2).with({{Tag::Photometric, {Palette}}, {Tag::ColorMap, std::vector<quint32>(12, 0x8000)}}),
        plain(12).with({{Tag::Predictor, {TiffPredictor::Horizontal}}, {Tag::Orientation, {6}}}),
        plain(24).with({{Tag::SampleFormat, {TiffSampleFormat::Float}}}),
        plain(32).with({{Tag::SampleFormat, {TiffSampleFormat::Float}},
                        {Tag::Predictor, {TiffPredictor::FloatingPoint}},
                        {340, {2}},
                        {341, {7}}}),
        plain(8).with({{Tag::Samples, {2}}, {Tag::ExtraSamples, {TiffExtraSample::AssociatedAlpha}}}),
        plain(8).with({{Tag::TileWidth, {4}}, {Tag::TileLength, {4}}, {Tag::TileDepth, {1}}}),
    };
    QByteArrayList files{tiffFile({plain(32), plain(8).with({{Tag::SubfileType, {1}}})}, true)};
    for (const TiffImage& image : images)
        files.append(tiffFile({image}));

    // The quantisation steps, then the counts and symbols of the two Huffman tables.
    const QByteArray jpegTables = QByteArray(64, 8) + QByteArray::fromHex("0003").leftJustified(16, 0)
                                  + QByteArray::fromHex("00040B") + QByteArray(1, 1).leftJustified(17, 0);
    const TiffTags tablePositions{{Tag::JpegQTables, {8}}, {Tag::JpegDcTables, {72}}, {Tag::JpegAcTables, {91}}};
    return files << tiffFile({coded(OldJpeg, 9, 1, 8, "68D0FF00").with(tablePositions)}, false, jpegTables);
}

} // namespace

QByteArrayList seeds() {
    using Options = FileSaveOptionsTiff;
    using namespace TiffCompression;
    QByteArrayList files = handBuiltFiles();
    for (const quint16 compression : {None, Lzw, Deflate, PackBits, Jpeg}) {
        files += writtenPictures<Options>("tif", [&](Options& options) { options.SetCompression(compression); });
        files += writtenPictures<Options>("tif", [&](Options& options) {
            options.byteOrder = bigEndian;
            options.planar = TIFFPlanarConfiguration::Separate;
            options.division = Options::Tiles;
            options.tileWidth = options.tileHeight = 16;
            options.SetCompression(compression);
        });
    }
    return files;
}

QByteArrayList samples() {
    return samplesIn("tiff", "*.tif*");
}

bool attack(const QByteArray& bytes) {
    return attackPicture("tif", bytes);
}

} // namespace Nirax::Fuzz
