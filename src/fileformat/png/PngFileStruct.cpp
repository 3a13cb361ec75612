// The chunks that describe a picture, read and written.
#include "fileformat/png/PngFileStruct.h"

#include "fileformat/FileFormatBase.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/SizeGuard.h"

namespace Nirax::Document::FileFormat {
namespace {

constexpr double metresPerInch = 0.0254;
constexpr uchar perMetre = 1;
constexpr qint64 mostColors = 256;

bool isOneOf(int value, std::initializer_list<int> allowed) {
    return std::ranges::find(allowed, value) != allowed.end();
}

bool depthSuitsColorType(const PngHeader& header) {
    if (header.colorType == PngHeader::Palette)
        return header.bitDepth <= 8;
    return header.colorType == PngHeader::Gray || header.bitDepth >= 8;
}

/// Nothing unless the chunk is one colour of so many samples.
std::optional<PngColors::Triple> colorIn(const std::optional<Chunk>& chunk, int samples) {
    if (!chunk || chunk->data.size() != 2 * samples)
        return std::nullopt;
    PngColors::Triple color{};
    qFromBigEndian<quint16>(chunk->data.constData(), samples, color.data());
    return color;
}

template <class... Fields>
QByteArray packed(Fields... fields) {
    MemoryReadWrite data(bigEndian);
    (data.WriteValue(fields), ...);
    return data.Bytes();
}

} // namespace

PngFileStruct::PngFileStruct(QIODevice* device) : BaseReadWrite(device, bigEndian) {
    device->seek(0);
}

void PngFileStruct::indexChunks() {
    const qint64 end = Size();
    for (qint64 position = pngSignature.size(); !has(ChunkType::IEND);) {
        if (position >= end && has(ChunkType::IHDR))
            return;
        require(Seek(position), ErrorText::ReadError);
        const quint32 length = ReadLong();
        const auto type = ChunkType(ReadLong());
        require(std::in_range<qint32>(length), ErrorText::DamagedFile);

        const ChunkPlace place{Position(), length};
        if (has(ChunkType::IHDR) || type == ChunkType::IHDR || type == ChunkType::CgBI) {
            m_index.emplace(type, place);
            if (type == ChunkType::IDAT)
                m_imageData.push_back(place);
            if (type == ChunkType::tEXt || type == ChunkType::zTXt || type == ChunkType::iTXt)
                m_texts.emplace_back(type, place);
        }
        position = place.position + place.length + qint64(sizeof(quint32));
    }
}

void PngFileStruct::ReadHeader() {
    // A chunk that reaches past the end of the file ends the scan before IEND, so none of those read below does.
    indexChunks();
    require(has(ChunkType::IHDR), QT_TRANSLATE_NOOP("FileFormat", "Missing 'IHDR' chunk!"));
    require(has(ChunkType::IDAT), QT_TRANSLATE_NOOP("FileFormat", "Missing 'IDAT' chunk!"));
    require(has(ChunkType::IEND), QT_TRANSLATE_NOOP("FileFormat", "Missing 'IEND' chunk!"));
    ReadIHDR();
    ReadPLTE();

    const bool gray = header.colorType == PngHeader::Palette
                          ? !has(ChunkType::iCCP) && !has(ChunkType::cHRM) && IsGrayPalette()
                          : header.colorSamples() == 1;
    m_colorSpace = gray ? ColorSpace::Gray : ColorSpace::RGB;
}

Chunk PngFileStruct::criticalChunk(ChunkType type) {
    Chunk chunk = Chunk::read(*this, type, m_index.at(type));
    Chunk::requireCrc(chunk.intact);
    return chunk;
}

std::optional<Chunk> PngFileStruct::ancillaryChunk(ChunkType type) {
    Chunk chunk = has(type) ? Chunk::read(*this, type, m_index.at(type)) : Chunk();
    return chunk.intact ? std::optional(std::move(chunk)) : std::nullopt;
}

void PngFileStruct::ReadIHDR() {
    constexpr qint64 length = 13;
    const ChunkPlace& place = m_index.at(ChunkType::IHDR);
    require(place.length == length, ErrorText::DamagedFile);
    const Chunk chunk = Chunk::read(*this, ChunkType::IHDR, place);

    MemoryReadWrite fields(bigEndian, chunk.data);
    const quint32 width = fields.ReadLong(), height = fields.ReadLong();
    require(width != 0, QT_TRANSLATE_NOOP("FileFormat", "Image width is zero!"));
    require(height != 0, QT_TRANSLATE_NOOP("FileFormat", "Image height is zero!"));
    header.bitDepth = fields.GetChar();
    require(isOneOf(header.bitDepth, {1, 2, 4, 8, 16}), QT_TRANSLATE_NOOP("FileFormat", "Invalid bit depth!"));
    using enum PngHeader::ColorType;
    header.colorType = PngHeader::ColorType(fields.GetChar());
    require(isOneOf(header.colorType, {Gray, RGB, Palette, GrayAlpha, RGBAlpha}),
            QT_TRANSLATE_NOOP("FileFormat", "Invalid color type!"));
    require(fields.GetChar() == 0, QT_TRANSLATE_NOOP("FileFormat", "Unknown compression method!"));
    require(fields.GetChar() == 0, QT_TRANSLATE_NOOP("FileFormat", "Unknown filter method!"));
    const uchar interlace = fields.GetChar();
    require(interlace <= 1, QT_TRANSLATE_NOOP("FileFormat", "Unknown interlace method!"));
    Chunk::requireCrc(chunk.intact);

    require(depthSuitsColorType(header), QT_TRANSLATE_NOOP("FileFormat", "Invalid bit depth!"));
    header.interlaced = interlace != 0;
    header.size = checkedImageSize(width, height);
}

void PngFileStruct::ReadPLTE() {
    if (!has(ChunkType::PLTE))
        return;
    const qint64 length = m_index.at(ChunkType::PLTE).length;
    require(length <= 3 * mostColors, QT_TRANSLATE_NOOP("FileFormat", "Invalid palette size!"));
    const Chunk chunk = criticalChunk(ChunkType::PLTE);
    // Bytes beyond the last whole colour are not read, so that the checksum is looked for in the wrong place: refused
    // always, also where those bytes would happen to match.
    Chunk::requireCrc(length % 3 == 0);
    for (qsizetype i = 0; i < length; i += 3)
        m_colors.palette.push_back({chunk.field<uchar>(i), chunk.field<uchar>(i + 1), chunk.field<uchar>(i + 2)});
}

bool PngFileStruct::IsGrayPalette() const {
    const std::size_t levels = std::size_t(1) << header.bitDepth;
    for (std::size_t i = 0; i < std::min(levels, m_colors.palette.size()); ++i)
        if (const auto gray = uchar(i * 255 / (levels - 1)); m_colors.palette[i] != std::array{gray, gray, gray})
            return false;
    return !m_colors.palette.empty();
}

void PngFileStruct::ReadtRNS() {
    const std::optional<Chunk> chunk = ancillaryChunk(ChunkType::tRNS);
    if (!chunk || header.hasAlpha())
        return;
    if (header.colorType == PngHeader::Palette) {
        require(chunk->data.size() <= mostColors, ErrorText::DamagedFile);
        m_colors.paletteAlpha = chunk->data;
    } else {
        m_colors.key = colorIn(chunk, header.colorSamples());
    }
}

void PngFileStruct::ReadbKGD() {
    m_colors.background = colorIn(ancillaryChunk(ChunkType::bKGD), header.colorSamples());
}

Resolution PngFileStruct::ReadpHYs() {
    enum Offset { X = 0, Y = 4, Unit = 8, End };
    const std::optional<Chunk> chunk = ancillaryChunk(ChunkType::pHYs);
    if (!chunk || chunk->data.size() != End)
        return {};
    const auto x = chunk->field<quint32>(X), y = chunk->field<quint32>(Y);
    if (x == 0 || y == 0 || chunk->field<uchar>(Unit) != perMetre)
        return {};
    return {x * metresPerInch, y * metresPerInch, Resolution::Inch};
}

QDateTime PngFileStruct::ReadtIME() {
    enum Offset { Year = 0, Month = 2, Day, Hour, Minute, Second, End };
    const std::optional<Chunk> chunk = ancillaryChunk(ChunkType::tIME);
    if (!chunk || chunk->data.size() != End)
        return {};
    const auto byte = [&](int offset) { return chunk->field<uchar>(offset); };
    const QTime time(byte(Hour), byte(Minute), byte(Second));
    return time.isValid() ? QDateTime(QDate(chunk->field<quint16>(Year), byte(Month), byte(Day)), time) : QDateTime();
}

void PngFileStruct::WriteHeader() {
    constexpr uchar deflate = 0, adaptiveFilters = 0;
    Write(pngSignature);
    Chunk::write(*this, ChunkType::IHDR,
                 packed(quint32(header.size.width), quint32(header.size.height), uchar(header.bitDepth),
                        uchar(header.colorType), deflate, adaptiveFilters, uchar(header.interlaced)));
}

void PngFileStruct::WritetIME(const QDateTime& time) {
    const QDate day = time.date();
    const QTime clock = time.time();
    Chunk::write(*this, ChunkType::tIME,
                 packed(quint16(day.year()), uchar(day.month()), uchar(day.day()), uchar(clock.hour()),
                        uchar(clock.minute()), uchar(clock.second())));
}

void PngFileStruct::WritetEXt() {
    Chunk::write(*this, ChunkType::tEXt, QByteArray("Software").append('\0').append(NiraxSoftware()));
}

void PngFileStruct::WritepHYs(const Resolution& resolution) {
    const double scale = resolution.unitsPerMetre(1 / metresPerInch);
    Chunk::write(*this, ChunkType::pHYs,
                 packed(roundTo<quint32>(resolution.x * scale), roundTo<quint32>(resolution.y * scale), perMetre));
}

void PngFileStruct::WriteEnd() {
    Chunk::write(*this, ChunkType::IEND, {});
}

} // namespace Nirax::Document::FileFormat
