#include "fileformat/shared/RawWriter.h"

#include "fileformat/codec/CanonCodecs.h"

#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>
#include <zlib.h>

namespace Nirax::Test {
namespace {

constexpr quint16 tagImageWidth = 256, tagImageLength = 257, tagBits = 258, tagCompression = 259, tagPhotometric = 262,
                  tagStripOffsets = 273, tagSamples = 277, tagRowsPerStrip = 278, tagStripByteCounts = 279,
                  tagPredictor = 317, tagTileWidth = 322, tagTileLength = 323, tagTileOffsets = 324,
                  tagTileByteCounts = 325, tagSubIfds = 330, tagSampleFormat = 339, tagNewSubfileType = 254;

void append(QByteArray& out, quint64 value, int size, bool big) {
    for (int i = 0; i < size; ++i) {
        const int shift = 8 * (big ? size - 1 - i : i);
        out.append(char(value >> shift & 0xFF));
    }
}

/// Numerator and denominator that hold the value exactly where it is a multiple of 2^-16.
std::pair<qint64, qint64> ratio(double value) {
    const double scaled = std::round(value * 65536.0);
    if (std::abs(scaled) < 2147483647.0)
        return {qint64(scaled), 65536};
    return {qint64(std::round(value)), 1};
}

quint16 toHalf(float value) {
    const auto bits = std::bit_cast<quint32>(value);
    const int exponent = int(bits >> 23 & 0xFF) - 112;
    if (exponent <= 0)
        return quint16(bits >> 16 & 0x8000);
    return quint16((bits >> 16 & 0x8000) | std::min(exponent, 31) << 10 | (bits >> 13 & 0x3FF));
}

quint32 toFloat24(float value) {
    const auto bits = std::bit_cast<quint32>(value);
    const int exponent = int(bits >> 23 & 0xFF) - 64;
    if (exponent <= 0)
        return bits >> 8 & 0x800000;
    return (bits >> 8 & 0x800000) | quint32(std::min(exponent, 127)) << 16 | (bits >> 7 & 0xFFFF);
}

/// The bits of an entropy-coded segment, with a zero after each 0xFF.
class BitWriter {
public:
    void put(unsigned value, unsigned length) {
        for (unsigned i = length; i-- > 0;) {
            m_byte = uchar(m_byte << 1 | (value >> i & 1));
            if (++m_count == 8)
                flushByte();
        }
    }
    QByteArray finish() {
        while (m_count != 0)
            put(1, 1);
        return m_out;
    }

private:
    void flushByte() {
        m_out.append(char(m_byte));
        if (m_byte == 0xFF)
            m_out.append('\0');
        m_byte = 0;
        m_count = 0;
    }
    QByteArray m_out;
    uchar m_byte = 0;
    unsigned m_count = 0;
};

/// The samples of one chunk and its shape.
struct Chunk {
    unsigned width = 0; ///< pixels a row
    unsigned rows = 0;
    std::vector<quint16> samples;
    std::vector<float> floats;
};

std::vector<Chunk> cutChunks(const RawImage& image) {
    std::vector<Chunk> chunks;
    const unsigned spp = image.samplesPerPixel;
    const auto take = [&](unsigned left, unsigned top, unsigned width, unsigned rows) {
        Chunk chunk{width, rows, {}, {}};
        for (unsigned y = top; y < top + rows; ++y)
            for (unsigned x = left; x < left + width; ++x)
                for (unsigned k = 0; k < spp; ++k) {
                    const bool inside = x < image.width && y < image.height;
                    const std::size_t at = (std::size_t(y) * image.width + x) * spp + k;
                    if (image.floats)
                        chunk.floats.push_back(inside ? image.floatSamples[at] : 0.0f);
                    else
                        chunk.samples.push_back(inside ? image.samples[at] : 0);
                }
        chunks.push_back(std::move(chunk));
    };
    if (image.tileWidth && image.tileLength) {
        for (unsigned top = 0; top < image.height; top += image.tileLength)
            for (unsigned left = 0; left < image.width; left += image.tileWidth)
                take(left, top, image.tileWidth, image.tileLength);
    } else {
        const unsigned rowsPerStrip = image.rowsPerStrip ? image.rowsPerStrip : image.height;
        for (unsigned top = 0; top < image.height; top += rowsPerStrip)
            take(0, top, image.width, std::min(rowsPerStrip, image.height - top));
    }
    return chunks;
}

/// One row's samples as the file stores them without compression, in its byte order.
QByteArray plainRow(const RawImage& image, const Chunk& chunk, unsigned row, bool big) {
    QByteArray out;
    const std::size_t count = std::size_t(chunk.width) * image.samplesPerPixel;
    for (std::size_t i = row * count; i < (row + 1) * count; ++i) {
        if (image.floats) {
            if (image.bits == 16)
                append(out, toHalf(chunk.floats[i]), 2, big);
            else if (image.bits == 24)
                append(out, toFloat24(chunk.floats[i]), 3, big);
            else
                append(out, std::bit_cast<quint32>(chunk.floats[i]), 4, big);
        } else if (image.bits <= 8) {
            out.append(char(chunk.samples[i]));
        } else {
            append(out, chunk.samples[i], 2, big);
        }
    }
    return out;
}

unsigned sampleBytes(const RawImage& image) {
    return image.floats ? image.bits / 8 : image.bits <= 8 ? 1 : 2;
}

unsigned predictorStride(unsigned predictor) {
    return predictor == 34892 || predictor == 34894 ? 2 : predictor == 34893 || predictor == 34895 ? 4 : 1;
}

/// A row with the predictor applied, in the file's byte order.
QByteArray predictedRow(const RawImage& image, const Chunk& chunk, unsigned row, bool big) {
    const unsigned size = sampleBytes(image);
    const unsigned stride = predictorStride(image.predictor) * image.samplesPerPixel;
    const bool floatingPoint = image.predictor == 3 || image.predictor == 34894 || image.predictor == 34895;
    if (image.predictor == 1)
        return plainRow(image, chunk, row, big);
    if (!floatingPoint) {
        // Integer samples: each stored as its difference from the one `stride` samples before.
        QByteArray out;
        const std::size_t count = std::size_t(chunk.width) * image.samplesPerPixel;
        const quint16* values = chunk.samples.data() + row * count;
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned value = i < stride ? values[i] : unsigned(values[i] - values[i - stride]);
            append(out, value & (size == 1 ? 0xFF : 0xFFFF), int(size), big);
        }
        return out;
    }
    // The bytes of the row in slices, the most significant first, then differenced byte by byte.
    const QByteArray bigEndianRow = plainRow(image, chunk, row, true);
    const unsigned samples = unsigned(bigEndianRow.size()) / size;
    QByteArray slices(bigEndianRow.size(), '\0');
    for (unsigned k = 0; k < samples; ++k)
        for (unsigned b = 0; b < size; ++b)
            slices[b * samples + k] = bigEndianRow[k * size + b];
    QByteArray out = slices;
    for (qsizetype k = stride; k < out.size(); ++k)
        out[k] = char(uchar(slices[k]) - uchar(slices[k - stride]));
    return out;
}

QByteArray encodeChunk(const RawImage& image, const Chunk& chunk, bool big) {
    const unsigned rowSamples = chunk.width * image.samplesPerPixel;
    switch (image.coding) {
    case RawCoding::Plain:
        if (image.floats || image.bits == 8 || image.bits == 16) {
            QByteArray out;
            for (unsigned row = 0; row < chunk.rows; ++row)
                out += plainRow(image, chunk, row, big);
            return out;
        }
        [[fallthrough]];
    case RawCoding::Packed: return packBits(chunk.samples.data(), chunk.samples.size(), image.bits);
    case RawCoding::LosslessJpeg:
        return losslessJpeg(chunk.samples.data(), rowSamples / image.jpegComponents, chunk.rows, image.jpegComponents,
                            image.bits, 1);
    case RawCoding::Deflate: {
        QByteArray rows;
        for (unsigned row = 0; row < chunk.rows; ++row)
            rows += predictedRow(image, chunk, row, big);
        return deflate(rows);
    }
    case RawCoding::PackBits: {
        QByteArray rows;
        for (unsigned row = 0; row < chunk.rows; ++row)
            rows += plainRow(image, chunk, row, big);
        return packBitsRuns(rows, unsigned(rows.size()) / std::max(chunk.rows, 1u));
    }
    case RawCoding::LossyJpeg: {
        std::vector<uchar> bytes(chunk.samples.begin(), chunk.samples.end());
        return lossyJpeg(bytes.data(), chunk.width, chunk.rows, image.samplesPerPixel, 95);
    }
    }
    return {};
}

quint32 compressionOf(const RawImage& image) {
    switch (image.coding) {
    case RawCoding::LosslessJpeg: return 7;
    case RawCoding::Deflate: return 8;
    case RawCoding::PackBits: return 32773;
    case RawCoding::LossyJpeg: return 34892;
    default: return 1;
    }
}

} // namespace

template <class T, class Write>
RawFields& RawFields::field(quint16 tag, quint16 type, const std::vector<T>& values, Write write) {
    RawField made{type, quint32(values.size()), {}};
    for (const T value : values)
        write(made.bytes, value);
    m_fields[tag] = made;
    return *this;
}

RawFields& RawFields::shorts(quint16 tag, std::vector<quint32> values) {
    return field(tag, Short, values, [&](QByteArray& out, quint32 value) { append(out, value, 2, m_big); });
}

RawFields& RawFields::longs(quint16 tag, std::vector<quint32> values) {
    return field(tag, Long, values, [&](QByteArray& out, quint32 value) { append(out, value, 4, m_big); });
}

RawFields& RawFields::rationals(quint16 tag, std::vector<double> values) {
    return field(tag, Rational, values, [&](QByteArray& out, double value) {
        const auto [numerator, denominator] = ratio(value);
        append(out, quint32(numerator), 4, m_big);
        append(out, quint32(denominator), 4, m_big);
    });
}

RawFields& RawFields::srationals(quint16 tag, std::vector<double> values) {
    return field(tag, SRational, values, [&](QByteArray& out, double value) {
        const auto [numerator, denominator] = ratio(value);
        append(out, quint32(qint32(numerator)), 4, m_big);
        append(out, quint32(denominator), 4, m_big);
    });
}

RawFields& RawFields::doubles(quint16 tag, std::vector<double> values) {
    return field(tag, Double, values,
                 [&](QByteArray& out, double value) { append(out, std::bit_cast<quint64>(value), 8, m_big); });
}

RawFields& RawFields::floats(quint16 tag, std::vector<float> values) {
    return field(tag, Float, values,
                 [&](QByteArray& out, float value) { append(out, std::bit_cast<quint32>(value), 4, m_big); });
}

RawFields& RawFields::bytes(quint16 tag, const QByteArray& values, quint16 type) {
    m_fields[tag] = RawField{type, quint32(values.size()), values};
    return *this;
}

RawFields& RawFields::text(quint16 tag, const QByteArray& value) {
    return bytes(tag, value + '\0', Ascii);
}

RawFields& RawFields::pointer(quint16 tag, quint16 type, quint32 count, quint32 offset) {
    RawField made{type, count, {}};
    append(made.bytes, offset, 4, m_big);
    m_fields[tag] = made;
    return *this;
}

QByteArray directoryBytes(const RawFields& fields, quint32 at, quint32 next) {
    const bool big = fields.big();
    QByteArray out;
    append(out, fields.fields().size(), 2, big);
    const quint32 values = at + 2 + 12 * quint32(fields.fields().size()) + 4;
    QByteArray pointed;
    for (const auto& [tag, field] : fields.fields()) {
        append(out, tag, 2, big);
        append(out, field.type, 2, big);
        append(out, field.count, 4, big);
        if (field.bytes.size() > 4) {
            append(out, values + quint32(pointed.size()), 4, big);
            pointed += field.bytes;
            if (pointed.size() % 2)
                pointed.append('\0');
        } else {
            out += field.bytes.leftJustified(4, '\0');
        }
    }
    append(out, next, 4, big);
    return out + pointed;
}

std::vector<QByteArray> encodeChunks(const RawImage& image, bool big) {
    std::vector<QByteArray> coded;
    for (const Chunk& chunk : cutChunks(image))
        coded.push_back(encodeChunk(image, chunk, big));
    return coded;
}

void describeImage(const RawImage& image, RawFields& fields) {
    fields.longs(tagImageWidth, {image.width}).longs(tagImageLength, {image.height});
    fields.shorts(tagBits, std::vector<quint32>(image.samplesPerPixel, image.bits));
    fields.shorts(tagCompression, {compressionOf(image)}).shorts(tagSamples, {image.samplesPerPixel});
    if (image.floats)
        fields.shorts(tagSampleFormat, std::vector<quint32>(image.samplesPerPixel, 3));
    if (image.coding == RawCoding::Deflate)
        fields.shorts(tagPredictor, {image.predictor});
    if (image.tileWidth && image.tileLength)
        fields.longs(tagTileWidth, {image.tileWidth}).longs(tagTileLength, {image.tileLength});
    else
        fields.longs(tagRowsPerStrip, {image.rowsPerStrip ? image.rowsPerStrip : image.height});
}

QByteArray tiffContainer(const RawDirectory& ifd0, const std::vector<RawDirectory>& subIfds) {
    const bool big = ifd0.fields.big();
    std::vector<RawDirectory> directories{ifd0};
    directories.insert(directories.end(), subIfds.begin(), subIfds.end());
    // Placeholders first, so that every directory's size is known before any offset is.
    for (std::size_t d = 0; d < directories.size(); ++d) {
        RawDirectory& directory = directories[d];
        const auto count = quint32(directory.chunks.size());
        if (count) {
            directory.fields.longs(directory.tiled ? tagTileOffsets : tagStripOffsets, std::vector<quint32>(count));
            directory.fields.longs(directory.tiled ? tagTileByteCounts : tagStripByteCounts,
                                   std::vector<quint32>(count));
        }
        if (d == 0 && !subIfds.empty())
            directory.fields.longs(tagSubIfds, std::vector<quint32>(subIfds.size()));
    }
    const auto directorySize = [](const RawDirectory& directory) {
        quint32 size = 2 + 12 * quint32(directory.fields.fields().size()) + 4;
        for (const auto& [tag, field] : directory.fields.fields())
            if (field.bytes.size() > 4)
                size += quint32(field.bytes.size() + 1) & ~1u;
        return size;
    };
    std::vector<quint32> at(directories.size()), chunksAt(directories.size());
    quint32 position = 8;
    for (std::size_t d = 0; d < directories.size(); ++d) {
        at[d] = position;
        position += directorySize(directories[d]);
        chunksAt[d] = position;
        for (const QByteArray& chunk : directories[d].chunks)
            position += quint32(chunk.size() + 1) & ~1u;
    }
    for (std::size_t d = 0; d < directories.size(); ++d) {
        RawDirectory& directory = directories[d];
        std::vector<quint32> offsets, counts;
        quint32 chunk = chunksAt[d];
        for (const QByteArray& bytes : directory.chunks) {
            offsets.push_back(chunk);
            counts.push_back(quint32(bytes.size()));
            chunk += quint32(bytes.size() + 1) & ~1u;
        }
        if (!offsets.empty()) {
            directory.fields.longs(directory.tiled ? tagTileOffsets : tagStripOffsets, offsets);
            directory.fields.longs(directory.tiled ? tagTileByteCounts : tagStripByteCounts, counts);
        }
        if (d == 0 && !subIfds.empty())
            directory.fields.longs(tagSubIfds, std::vector<quint32>(at.begin() + 1, at.end()));
    }

    QByteArray file;
    file.append(big ? "MM" : "II");
    append(file, 42, 2, big);
    append(file, 8, 4, big);
    for (std::size_t d = 0; d < directories.size(); ++d) {
        const auto& fields = directories[d].fields.fields();
        append(file, fields.size(), 2, big);
        quint32 values = at[d] + 2 + 12 * quint32(fields.size()) + 4;
        QByteArray pointed;
        for (const auto& [tag, field] : fields) {
            append(file, tag, 2, big);
            append(file, field.type, 2, big);
            append(file, field.count, 4, big);
            if (field.bytes.size() > 4) {
                append(file, values + quint32(pointed.size()), 4, big);
                pointed += field.bytes;
                if (pointed.size() % 2)
                    pointed.append('\0');
            } else {
                file += field.bytes.leftJustified(4, '\0');
            }
        }
        append(file, 0, 4, big);
        file += pointed;
        for (const QByteArray& chunk : directories[d].chunks) {
            file += chunk;
            if (chunk.size() % 2)
                file.append('\0');
        }
    }
    return file;
}

QByteArray dngFile(const RawImage& image, const RawFields& dngFields, unsigned previewWidth, unsigned previewHeight) {
    const bool big = dngFields.big();
    RawDirectory raw{RawFields(big), encodeChunks(image, big), image.tileWidth && image.tileLength};
    describeImage(image, raw.fields);
    raw.fields.merge(dngFields);
    if (!raw.fields.fields().contains(tagNewSubfileType))
        raw.fields.longs(tagNewSubfileType, {0});
    if (!previewWidth)
        return tiffContainer(raw, {});

    RawImage preview;
    preview.width = previewWidth;
    preview.height = previewHeight;
    preview.samplesPerPixel = 3;
    preview.bits = 8;
    for (unsigned y = 0; y < previewHeight; ++y)
        for (unsigned x = 0; x < previewWidth; ++x)
            preview.samples.insert(preview.samples.end(), {quint16(x * 255 / previewWidth), 128, 64});
    RawDirectory first{RawFields(big), encodeChunks(preview, big), false};
    describeImage(preview, first.fields);
    first.fields.merge(dngFields);
    first.fields.shorts(tagPhotometric, {2}).longs(tagNewSubfileType, {1});
    return tiffContainer(first, {raw});
}

QByteArray losslessJpeg(const quint16* samples, unsigned width, unsigned height, unsigned components,
                        unsigned precision, unsigned predictor, bool secondTable, unsigned restartRows,
                        const LumaBlocks& blocks) {
    // One table for every column: categories 0 to 4 in 3 bits, 5 to 16 in 6.
    uchar counts[16] = {};
    counts[2] = 5;
    counts[5] = 12;
    // The second table lists the symbols the other way round, so that the two give different codes.
    unsigned codes[2][17], lengths[2][17];
    for (int table = 0; table < 2; ++table)
        for (unsigned code = 0, index = 0, length = 1; length <= 16; ++length, code <<= 1)
            for (unsigned i = 0; i < counts[length - 1]; ++i, ++code, ++index) {
                const unsigned symbol = table ? 16 - index : index;
                codes[table][symbol] = code;
                lengths[table][symbol] = length;
            }

    QByteArray out = QByteArray::fromHex("FFD8");
    const auto word = [&](unsigned value) { append(out, value, 2, true); };
    word(0xFFC4);
    word(2 + 34 * (secondTable ? 2 : 1));
    for (int table = 0; table < (secondTable ? 2 : 1); ++table) {
        out.append(char(table));
        out.append(reinterpret_cast<const char*>(counts), 16);
        for (int index = 0; index <= 16; ++index)
            out.append(char(table ? 16 - index : index));
    }
    const unsigned listed = blocks.listedComponents ? blocks.listedComponents : components;
    word(0xFFC3);
    word(8 + 3 * listed);
    out.append(char(precision));
    word(height);
    word(blocks.statedWidth ? blocks.statedWidth : width);
    out.append(char(listed));
    for (unsigned c = 0; c < listed; ++c)
        out.append(char(c + 1)).append(char(c == 0 ? blocks.sampling : 0x11)).append('\0');
    if (restartRows) {
        word(0xFFDD);
        word(4);
        word(restartRows * width);
    }
    word(0xFFDA);
    word(6 + 2 * listed);
    out.append(char(listed));
    for (unsigned c = 0; c < listed; ++c)
        out.append(char(c + 1)).append('\0');
    out.append(char(predictor)).append('\0').append('\0');

    BitWriter bits;
    const unsigned rowSamples = width * components;
    for (unsigned y = 0; y < height; ++y) {
        const quint16* row = samples + std::size_t(y) * rowSamples;
        const quint16* above = row - rowSamples;
        // A restart ends the coded bytes so far, and its row starts from the middle value again.
        const bool restart = restartRows && y > 0 && y % restartRows == 0;
        if (restart) {
            out += bits.finish();
            bits = BitWriter();
            word(0xFFD0 + (y / restartRows - 1) % 8);
        }
        int luma = 0;
        for (unsigned x = 0; x < width; ++x)
            for (unsigned j = 0; j < components; ++j) {
                const unsigned i = x * components + j;
                int prediction;
                if (blocks.lumas > 1 && j < blocks.lumas && (x > 0 || j > 0))
                    prediction = luma;
                else if (x == 0)
                    prediction = y == 0 || restart ? 1 << (precision - 1) : above[j];
                else if (y == 0)
                    prediction = row[i - components];
                else {
                    const int ra = row[i - components], rb = above[i], rc = above[i - components];
                    const int choices[] = {
                        0, ra, rb, rc, ra + rb - rc, ra + ((rb - rc) >> 1), rb + ((ra - rc) >> 1), (ra + rb) >> 1};
                    prediction = choices[predictor <= 7 ? predictor : 0];
                }
                if (j < blocks.lumas)
                    luma = row[i];
                const int table = secondTable && j >= blocks.lumas ? 1 : 0;
                int difference = (int(row[i]) - prediction) & 0xFFFF;
                if (difference >= 32768)
                    difference -= 65536;
                if (difference == -32768) {
                    bits.put(codes[table][16], lengths[table][16]);
                    continue;
                }
                const unsigned category =
                    difference == 0 ? 0 : unsigned(std::bit_width(unsigned(std::abs(difference))));
                bits.put(codes[table][category], lengths[table][category]);
                if (category)
                    bits.put(unsigned(difference > 0 ? difference : difference + (1 << category) - 1), category);
            }
    }
    out += bits.finish();
    word(0xFFD9);
    return out;
}

QByteArray packBits(const quint16* samples, std::size_t count, unsigned bits) {
    QByteArray out;
    quint64 buffer = 0;
    unsigned held = 0;
    for (std::size_t i = 0; i < count; ++i) {
        buffer = buffer << bits | (samples[i] & ((1u << bits) - 1));
        for (held += bits; held >= 8; held -= 8)
            out.append(char(buffer >> (held - 8)));
    }
    if (held)
        out.append(char(buffer << (8 - held)));
    return out;
}

QByteArray packBitsRuns(const QByteArray& bytes, unsigned rowBytes) {
    QByteArray out;
    for (qsizetype start = 0; start < bytes.size(); start += rowBytes) {
        const qsizetype end = std::min<qsizetype>(start + rowBytes, bytes.size());
        for (qsizetype i = start; i < end;) {
            qsizetype run = 1;
            while (i + run < end && run < 128 && bytes[i + run] == bytes[i])
                ++run;
            if (run >= 3) {
                out.append(char(1 - run)).append(bytes[i]);
                i += run;
                continue;
            }
            qsizetype literal = 1;
            while (i + literal < end && literal < 128
                   && !(i + literal + 2 < end && bytes[i + literal] == bytes[i + literal + 1]
                        && bytes[i + literal] == bytes[i + literal + 2]))
                ++literal;
            out.append(char(literal - 1)).append(bytes.mid(i, literal));
            i += literal;
        }
    }
    return out;
}

QByteArray deflate(const QByteArray& bytes) {
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
                  uLong(bytes.size()), 6)
        != Z_OK)
        throw std::runtime_error("deflate failed");
    out.resize(qsizetype(size));
    return out;
}

QByteArray lossyJpeg(const uchar* samples, unsigned width, unsigned height, unsigned components, int quality) {
    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&compressor, &buffer, &size);
    compressor.image_width = width;
    compressor.image_height = height;
    compressor.input_components = int(components);
    compressor.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, quality, TRUE);
    jpeg_start_compress(&compressor, TRUE);
    for (unsigned y = 0; y < height; ++y) {
        auto* row = const_cast<uchar*>(samples + std::size_t(y) * width * components);
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

QByteArray opcodeList(const std::vector<RawPolynomial>& opcodes, unsigned announced) {
    QByteArray out;
    append(out, announced ? announced : opcodes.size(), 4, true);
    for (const RawPolynomial& op : opcodes) {
        QByteArray parameters;
        for (quint32 value : {op.top, op.left, op.bottom, op.right, op.plane, op.planes, op.rowPitch, op.colPitch,
                              quint32(op.coefficients.size() - 1)})
            append(parameters, value, 4, true);
        for (double coefficient : op.coefficients)
            append(parameters, std::bit_cast<quint64>(coefficient), 8, true);
        append(out, op.id, 4, true);
        append(out, op.version, 4, true);
        append(out, 0, 4, true);
        append(out, quint64(parameters.size()), 4, true);
        out += parameters;
    }
    return out;
}

QByteArray numbers(const std::vector<quint32>& values, int size, bool big) {
    QByteArray out;
    for (const quint32 value : values)
        append(out, value, size, big);
    return out;
}

QByteArray ciffHeap(const std::vector<CiffRecord>& records, bool big) {
    QByteArray data, table;
    append(table, records.size(), 2, big);
    for (const CiffRecord& record : records) {
        append(table, record.tag, 2, big);
        if (record.tag & 0x4000) {
            table += record.data.leftJustified(8, '\0', true);
            continue;
        }
        const unsigned kind = record.tag & 0x3800;
        const QByteArray bytes = kind == 0x2800 || kind == 0x3000 ? ciffHeap(record.records, big) : record.data;
        append(table, quint64(bytes.size()), 4, big);
        append(table, quint64(data.size()), 4, big);
        data += bytes;
    }
    QByteArray heap = data + table;
    append(heap, quint64(data.size()), 4, big);
    return heap;
}

QByteArray ciffFile(const std::vector<CiffRecord>& root, bool big) {
    QByteArray file(big ? "MM" : "II");
    append(file, 26, 4, big);
    file += "HEAPCCDR";
    file += QByteArray(12, '\0');
    return file + ciffHeap(root, big);
}

namespace {

/// The canonical code of each symbol: its bits and their number.
std::map<uchar, std::pair<unsigned, unsigned>> huffmanCodes(const uchar* counts, const uchar* symbols) {
    std::map<uchar, std::pair<unsigned, unsigned>> codes;
    unsigned code = 0, k = 0;
    for (unsigned length = 1; length <= 16; ++length) {
        for (unsigned i = 0; i < counts[length - 1]; ++i)
            codes.emplace(symbols[k++], std::pair(code++, length));
        code <<= 1;
    }
    return codes;
}

/// The length of a difference and its bits: the negative ones as value + 2^length - 1.
std::pair<unsigned, unsigned> category(int value) {
    const unsigned length = unsigned(std::bit_width(unsigned(std::abs(value))));
    return {length, value >= 0 ? unsigned(value) : unsigned(value + int((1u << length) - 1))};
}

} // namespace

QByteArray canonBlocks(const std::vector<quint16>& samples, unsigned width, const uchar* firstCounts,
                       const uchar* firstSymbols, const uchar* restCounts, const uchar* restSymbols) {
    const auto first = huffmanCodes(firstCounts, firstSymbols), rest = huffmanCodes(restCounts, restSymbols);
    const auto put = [](BitWriter& bits, const std::map<uchar, std::pair<unsigned, unsigned>>& codes, unsigned s) {
        const auto& [code, length] = codes.at(uchar(s));
        bits.put(code, length);
    };
    BitWriter bits;
    int base[2] = {512, 512};
    int carry = 0;
    for (std::size_t start = 0; start < samples.size(); start += 64) {
        int coefficients[64];
        for (std::size_t i = 0; i < 64; ++i) {
            const std::size_t n = start + i;
            if (n % width == 0)
                base[0] = base[1] = 512;
            const int value = n < samples.size() ? samples[n] : base[i & 1];
            coefficients[i] = value - base[i & 1];
            base[i & 1] = value;
        }
        const int leading = coefficients[0] - carry;
        carry = coefficients[0];
        const auto [length0, bits0] = category(leading);
        put(bits, first, length0);
        bits.put(bits0, length0);
        unsigned zeros = 0;
        for (int a = 1; a < 64; ++a) {
            if (coefficients[a] == 0) {
                ++zeros;
                continue;
            }
            for (; zeros > 15; zeros -= 16)
                put(bits, rest, 0xF0);
            const auto [length, value] = category(coefficients[a]);
            put(bits, rest, zeros << 4 | length);
            bits.put(value, length);
            zeros = 0;
        }
        if (zeros > 0)
            put(bits, rest, 0);
    }
    return bits.finish();
}

QByteArray canonLowBits(const std::vector<quint16>& samples) {
    QByteArray out;
    for (std::size_t i = 0; i < samples.size(); i += 4) {
        unsigned byte = 0;
        for (std::size_t k = 0; k < 4; ++k)
            byte = byte << 2 | (i + k < samples.size() ? samples[i + k] & 3u : 0u);
        out.append(char(byte));
    }
    return out;
}

QByteArray packWords(const std::vector<quint16>& samples, unsigned bits, bool big) {
    QByteArray out;
    quint64 buffer = 0;
    unsigned count = 0;
    for (const quint16 sample : samples) {
        buffer = buffer << bits | (sample & ((1u << bits) - 1));
        count += bits;
        while (count >= 16) {
            count -= 16;
            append(out, buffer >> count & 0xFFFF, 2, big);
        }
    }
    if (count > 0)
        append(out, buffer << (16 - count) & 0xFFFF, 2, big);
    return out;
}

/// Samples that no coding passes by accident; the masked border is black, and the first visible cell holds a black of
/// each colour, so that the estimated black level is 0.
std::vector<quint16> crwScene(const CrwCamera& camera) {
    std::vector<quint16> samples(std::size_t(camera.sensorWidth) * camera.sensorHeight);
    const unsigned top = camera.top, left = camera.left;
    for (unsigned y = top; y < camera.sensorHeight - camera.bottom; ++y)
        for (unsigned x = left; x < camera.sensorWidth - camera.right; ++x) {
            const unsigned vx = x - left, vy = y - top;
            if (vx < 2 && vy < (camera.fourColor ? 4u : 2u))
                continue;
            samples[std::size_t(y) * camera.sensorWidth + x] =
                quint16((vx * 37 + vy * 101 + (vx * vy) % 17 * 13 + 1) & ((1u << camera.bits) - 1));
        }
    return samples;
}

CiffRecord ciffRecord(quint16 tag, const QByteArray& data) {
    return {tag, data, {}};
}

namespace {

CiffRecord record(quint16 tag, const QByteArray& data) {
    return {tag, data, {}};
}
CiffRecord heap(quint16 tag, std::vector<CiffRecord> records) {
    return {tag, {}, std::move(records)};
}

/// Codes of the first code set.
QByteArray crwBlocks(const std::vector<quint16>& samples, unsigned width) {
    using Document::FileFormat::Codecs::CRWHuffmanCodec;
    const auto& first = CRWHuffmanCodec::Codes(0, true);
    const auto& rest = CRWHuffmanCodec::Codes(0, false);
    return canonBlocks(samples, width, first.counts, first.symbols, rest.counts, rest.symbols);
}

} // namespace

QByteArray crwFile(const CrwCamera& camera, const std::vector<quint16>& samples, bool big) {
    if (camera.headerless)
        return packWords(samples, camera.bits, false);
    QByteArray raw;
    if (camera.fourColor) {
        raw = packWords(samples, 10, big);
    } else if (camera.bits == 12) {
        std::vector<quint16> high(samples.size());
        std::ranges::transform(samples, high.begin(), [](quint16 s) { return quint16(s >> 2); });
        raw = canonLowBits(samples) + crwBlocks(high, camera.sensorWidth);
    } else {
        raw = crwBlocks(samples, camera.sensorWidth);
    }
    // The depth probe reads 16384 bytes; a stuffed 0xFF marks the stream as 10-bit.
    raw += QByteArray("\xFF\0", 2) + QByteArray(16400, '\0');

    const QByteArray model = camera.fourColor ? "Canon PowerShot Pro70" : "Canon EOS D60";
    QByteArray info = numbers({camera.sensorWidth - 16, camera.sensorHeight}, 4, big);
    info += numbers({0x3F800000, 0, camera.bits, 0, 0}, 4, big);
    std::vector<CiffRecord> exif = {record(0x1834, numbers({0x80000168}, 4, big)),
                                    record(0x1835, numbers({0, 0, 0, 0}, 4, big))};
    if (!camera.fourColor) {
        std::vector<quint32> sensor(17, 0);
        sensor[1] = camera.sensorWidth;
        sensor[2] = camera.sensorHeight;
        // The file's borders include what the camera's reductions take off: 8 left, 4 top, 9 right.
        sensor[5] = camera.left + 8;
        sensor[6] = camera.top + 4;
        sensor[7] = camera.sensorWidth - camera.right - 9;
        sensor[8] = camera.sensorHeight - 1;
        exif.push_back(record(0x1031, numbers(sensor, 2, big)));
    }
    std::vector<CiffRecord> root = {
        record(0x2005, raw),
        heap(0x300A,
             {record(0x1810, info), heap(0x2807, {record(0x080A, QByteArray("Canon\0", 6) + model + QByteArray(1, 0))}),
              heap(0x300B, exif)})};
    if (!camera.jpgFromRaw.isEmpty())
        root.push_back(record(0x2007, camera.jpgFromRaw));
    if (!camera.thumbnailImage.isEmpty())
        root.push_back(record(0x2008, camera.thumbnailImage));
    return ciffFile(root, big);
}

} // namespace Nirax::Test
