// The Exif data and the XMP packet of a PNG file. The eXIf chunk holds a TIFF structure; older programs wrote the
// same bytes, perhaps behind the marker of a JPEG segment, in hexadecimal into a text chunk: "\n" name "\n" length
// "\n" digits. The packet stands in an international text chunk of its own keyword.
#include "fileformat/png/PngFileStruct.h"

namespace Nirax::Document::FileFormat {
namespace {

constexpr QByteArrayView jpegExifMarker("Exif\0\0", 6);
constexpr char deflateMethod = 0;

QByteArray withoutJpegMarker(const QByteArray& bytes) {
    return bytes.startsWith(jpegExifMarker) ? bytes.sliced(jpegExifMarker.size()) : bytes;
}

bool isExifKeyword(QByteArrayView keyword) {
    return keyword == "Raw profile type exif" || keyword == "Raw profile type APP1";
}

bool isXmpKeyword(QByteArrayView keyword) {
    return keyword == "XML:com.adobe.xmp";
}

/// The text of a chunk whose keyword is one of those wanted; empty for any other.
QByteArray keywordText(ChunkType type, const QByteArray& data, bool raw, bool (*wanted)(QByteArrayView)) {
    const qsizetype keywordEnd = data.indexOf('\0');
    if (keywordEnd < 0 || !wanted(QByteArrayView(data).first(keywordEnd)))
        return {};
    QByteArray rest = data.sliced(keywordEnd + 1);
    if (type == ChunkType::zTXt)
        return rest.startsWith(deflateMethod) ? inflated(rest.sliced(1), raw) : QByteArray();
    if (type == ChunkType::iTXt) {
        // A compression flag and method, then a language and a translated keyword that each end in NUL.
        if (rest.size() < 2)
            return {};
        const bool compressed = rest[0] != 0;
        const qsizetype language = rest.indexOf('\0', 2);
        const qsizetype translated = language < 0 ? -1 : rest.indexOf('\0', language + 1);
        if (translated < 0)
            return {};
        rest = rest.sliced(translated + 1);
        return compressed ? inflated(rest, raw) : rest;
    }
    return rest;
}

/// The bytes that the digits after the name and the length stand for; empty where they are fewer than it says.
QByteArray fromRawProfile(const QByteArray& text) {
    const QList<QByteArray> lines = text.trimmed().split('\n');
    if (lines.size() < 3)
        return {};
    bool number = false;
    const qsizetype length = lines[1].trimmed().toLongLong(&number);
    const QByteArray bytes = QByteArray::fromHex(lines.mid(2).join());
    return number && length > 0 && length <= bytes.size() ? bytes.first(length) : QByteArray();
}

} // namespace

QByteArray PngFileStruct::ReadExif() {
    if (const std::optional<Chunk> chunk = ancillaryChunk(ChunkType::eXIf))
        return withoutJpegMarker(chunk->data);
    const QByteArray text = firstText(isExifKeyword, {ChunkType::tEXt, ChunkType::zTXt, ChunkType::iTXt});
    return text.isEmpty() ? text : withoutJpegMarker(fromRawProfile(text));
}

QByteArray PngFileStruct::ReadXmp() {
    return firstText(isXmpKeyword, {ChunkType::iTXt});
}

QByteArray PngFileStruct::firstText(bool (*wanted)(QByteArrayView), std::initializer_list<ChunkType> types) {
    for (const auto& [type, place] : m_texts) {
        if (std::ranges::find(types, type) == types.end())
            continue;
        const Chunk chunk = Chunk::read(*this, type, place);
        if (!chunk.intact)
            continue;
        if (const QByteArray text = keywordText(type, chunk.data, has(ChunkType::CgBI), wanted); !text.isEmpty())
            return text;
    }
    return {};
}

} // namespace Nirax::Document::FileFormat
