// Builds small TIFF files by hand, without any of the code under test.
#pragma once

#include <QDataStream>
#include <QIODevice>

#include <map>
#include <vector>

namespace Nirax::Test {

namespace Tag {
enum : quint16 {
    SubfileType = 254,
    Width = 256,
    Length,
    Bits,
    Compression,
    Photometric = 262,
    FillOrder = 266,
    StripOffsets = 273,
    Orientation,
    Samples = 277,
    RowsPerStrip,
    StripByteCounts,
    Planar = 284,
    T4Options = 292,
    PageNumber = 297,
    Predictor = 317,
    ColorMap = 320,
    TileWidth = 322,
    TileLength,
    TileOffsets,
    ExtraSamples = 338,
    SampleFormat,
    JpegStream = 513,
    JpegStreamLength,
    JpegQTables = 519,
    JpegDcTables,
    JpegAcTables,
    Subsampling = 530,
    ReferenceBlackWhite = 532,
    TileDepth = 32998,
};
}

using TiffTags = std::map<quint16, std::vector<quint32>>;

/// A tag without values is left out. The offsets of the chunks are added unless the tags have some.
struct TiffImage {
    TiffTags tags;
    std::vector<QByteArray> chunks;

    TiffImage with(const TiffTags& changes) const {
        TiffImage changed = *this;
        for (const auto& [id, values] : changes)
            changed.tags[id] = values;
        return changed;
    }
};

inline TiffImage grayImage(quint32 width, quint32 height, quint32 bits, const QByteArray& strip) {
    return {{{Tag::Width, {width}}, {Tag::Length, {height}}, {Tag::Bits, {bits}}, {Tag::Photometric, {1}}}, {strip}};
}

/// `extra` stands at offset 8. Each directory is followed by its chunks, so that the last chunk ends the file.
inline QByteArray tiffFile(const std::vector<TiffImage>& images, bool big = false, const QByteArray& extra = {}) {
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(big ? QDataStream::BigEndian : QDataStream::LittleEndian);
    out << quint16(big ? 0x4D4D : 0x4949) << quint16(42) << quint32(8 + extra.size());
    out.writeRawData(extra.data(), int(extra.size()));
    std::size_t imagesLeft = images.size();
    for (TiffImage image : images) {
        const quint16 offsetsTag = image.tags.contains(Tag::TileWidth) ? Tag::TileOffsets : Tag::StripOffsets;
        const bool added = image.tags.try_emplace(offsetsTag, image.chunks.size()).second;
        std::erase_if(image.tags, [](const auto& tag) { return tag.second.empty(); });
        auto pointed = quint32(file.size() + 6 + 12 * image.tags.size()), end = pointed;
        for (const auto& [id, values] : image.tags)
            end += values.size() > 1 ? 4 * values.size() : 0;
        for (std::size_t i = 0; i < image.chunks.size(); end += image.chunks[i++].size())
            if (added)
                image.tags[offsetsTag][i] = end;

        out << quint16(image.tags.size());
        for (const auto& [id, values] : image.tags)
            out << id << quint16(4) << quint32(values.size())
                << (values.size() > 1 ? std::exchange(pointed, pointed + 4 * values.size()) : values[0]);
        out << quint32(--imagesLeft > 0 ? end : 0);
        for (const auto& [id, values] : image.tags)
            for (const quint32 value : values)
                if (values.size() > 1)
                    out << value;
        for (const QByteArray& chunk : image.chunks)
            out.writeRawData(chunk.data(), int(chunk.size()));
    }
    return file;
}

/// The digits as bytes, the first the most significant, padded with zeros. Spaces only help the eye.
inline QByteArray bitString(QByteArray digits) {
    digits.replace(' ', "");
    QByteArray bytes((digits.size() + 7) / 8, 0);
    for (qsizetype i = 0; i < digits.size(); ++i)
        bytes[i / 8] = char(bytes[i / 8] | (digits[i] == '1') << (7 - i % 8));
    return bytes;
}

inline QByteArray digitsOf(quint64 value, int bits) {
    return QByteArray::number(value, 2).rightJustified(bits, '0');
}

} // namespace Nirax::Test
