#include "fileformat/tiff/FileSaveOptionsTiff.h"

namespace Nirax::Document::FileFormat {
namespace {

constexpr qint64 pixelsForStrips = 5'000'000;
constexpr qint64 maxStripBytes = 32 << 20;
constexpr qint64 maxStripRows = 320;
constexpr unsigned jpegBlockRows = 16;
constexpr unsigned bestQuality = 100;

unsigned rowsThatFit(ColorSpace space, ChannelType type, int width) {
    const qint64 rowBytes = qint64(ChannelSet::standardChannels(space, true).count()) * elementSize(type) * width;
    return unsigned(std::min(maxStripBytes / std::max<qint64>(rowBytes, 1), maxStripRows));
}

} // namespace

FileSaveOptionsTiff::FileSaveOptionsTiff(const FileFormatBase* writer, ColorSpace space, ChannelType type,
                                         const ISize& size, Caps imageCaps, LostFeatures lostFeatures)
    : FileSaveOptionsBase(writer, imageCaps, lostFeatures), colorSpace(space),
      wholeAllowed(size.area() < pixelsForStrips), bitsPerSample(quint16(8 * elementSize(type))),
      maxRowsPerStrip(rowsThatFit(space, type, size.width)), stripsAllowed(maxRowsPerStrip > 0) {
    division = wholeAllowed ? Whole : stripsAllowed ? Strips : Tiles;
    LoadOptions();
}

void FileSaveOptionsTiff::exchange(OptionKeys& keys) {
    keys.features(used, eBaseCaps::Alpha | eBaseCaps::Profile | eBaseCaps::Exif);
    keys.number("Planar", planar);
    keys.number("Quality", quality, bestQuality);
    keys.number("Compression", compression);
    keys.number("Format", byteOrder);
}

void FileSaveOptionsTiff::LoadOptions() {
    OptionKeys keys("Tiff", OptionKeys::Load);
    exchange(keys);
    if (planar != TIFFPlanarConfiguration::Separate)
        planar = TIFFPlanarConfiguration::Chunky;
    if (byteOrder != bigEndian)
        byteOrder = littleEndian;
    SetCompression(compression == TiffCompression::OldDeflate ? quint16(TiffCompression::Deflate) : compression);
}

void FileSaveOptionsTiff::SaveOptions() {
    OptionKeys keys("Tiff", OptionKeys::Store);
    exchange(keys);
    keys.features(used, eBaseCaps::Layers);
    unsigned divisionCode = division;
    keys.number("Division", divisionCode);
    keys.number("TileWidth", tileWidth);
    keys.number("TileHeight", tileHeight);
    keys.number("RowsPerStrip", rowsPerStrip);
}

bool FileSaveOptionsTiff::AllowsCompression(quint16 code) const {
    using namespace TiffCompression;
    if (code == Jpeg)
        return bitsPerSample == 8 && !Keeps(eBaseCaps::Alpha);
    return code == None || code == Lzw || code == PackBits || code == Deflate;
}

void FileSaveOptionsTiff::SetCompression(quint16 code) {
    compression = AllowsCompression(code) ? code : quint16(TiffCompression::None);
    const bool jpeg = compression == TiffCompression::Jpeg;
    minRowsPerStrip = jpeg ? jpegBlockRows : 1;
    if (jpeg) {
        planar = TIFFPlanarConfiguration::Chunky;
        SetRowsPerStrip(rowsPerStrip + jpegBlockRows / 2);
    }
}

void FileSaveOptionsTiff::SetRowsPerStrip(unsigned rows) {
    rowsPerStrip = std::max(std::min(rows, maxRowsPerStrip) / minRowsPerStrip, 1u) * minRowsPerStrip;
}

} // namespace Nirax::Document::FileFormat
