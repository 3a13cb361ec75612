#include "fileformat/shared/SrwWriter.h"

#include "fileformat/shared/CameraTags.h"
#include "fileformat/shared/RawWriter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Nirax::Test {

namespace {

using namespace CameraTag;

/// The table of offsets of the compressed rows.
enum : quint16 {
    RowTable = 40976,
    RowTableLength = 40977,
};

QByteArray hexBytes(const char* digits) {
    return QByteArray::fromHex(digits);
}

} // namespace

void put(QByteArray& out, quint32 value, int bytes, bool big) {
    for (int i = 0; i < bytes; ++i)
        out.append(char(big ? value >> (8 * (bytes - 1 - i)) : value >> (8 * i)));
}

/// Samples coded as the stored form of a compression: 16-bit little-endian words, or 12 bits packed high or low
/// bits first.
QByteArray encodeRows(const std::vector<quint16>& samples, unsigned compression) {
    QByteArray out;
    if (compression == 0x8001) {
        for (quint16 v : samples)
            put(out, v, 2, false);
    } else if (compression == 0x8002) {
        out = packBits(samples.data(), samples.size(), 12);
    } else {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            const unsigned a = samples[i], b = samples[i + 1];
            out.append(char(a & 0xFF)).append(char((a >> 8) | (b & 0x0F) << 4)).append(char(b >> 4));
        }
    }
    return out;
}

void BitWriter::write(quint32 value, int bits) {
    for (int i = bits - 1; i >= 0; --i) {
        m_word = m_word << 1 | ((value >> i) & 1);
        if (++m_bits == 32)
            flush();
    }
}

QByteArray BitWriter::finish(int align) {
    if (m_bits)
        write(0, 32 - m_bits);
    while (m_out.size() % align)
        m_out.append('\0');
    return m_out;
}

void BitWriter::flush() {
    put(m_out, m_word, 4, false);
    m_word = 0;
    m_bits = 0;
}

QByteArray blocks5Header(unsigned option, quint16 initial) {
    QByteArray header(9, '\0');
    header.append(char(option));
    put(header, 0, 2, false), put(header, initial, 2, false), put(header, 0, 2, false);
    return header;
}

namespace {

constexpr int codedLength = 14; ///< bits of every coded difference: 12-bit samples differ by less than 2^13

/// A block's start in both block codings: its prediction flag, then each of its four lengths set outright (code 3).
void writeBlockStart(BitWriter& bits, bool flag) {
    bits.write(flag, 1);
    for (int j = 0; j < 4; ++j)
        bits.write(3, 2);
    for (int j = 0; j < 4; ++j)
        bits.write(codedLength, 4);
}

} // namespace

/// The first block coding: every block sets its four lengths outright (code 3); blocks of rows below the second
/// alternate between the block before (direction 0) and the rows above (direction 1).
std::vector<QByteArray> encodeBlocks(const std::vector<quint16>& rows, unsigned width, unsigned height) {
    std::vector<QByteArray> coded;
    for (unsigned y = 0; y < height; ++y) {
        BitWriter bits;
        const quint16* row = rows.data() + std::size_t(y) * width;
        for (unsigned x = 0, block = 0; x < width; x += 16, ++block) {
            const bool vertical = y >= 2 && block % 2 == 1;
            writeBlockStart(bits, vertical);
            for (unsigned parity = 0; parity < 2; ++parity)
                for (unsigned i = 0; i < 8; ++i) {
                    const unsigned at = x + 2 * i + parity;
                    const int base = vertical ? rows[std::size_t(y - 1 - parity) * width + at]
                                     : x      ? row[x - 2 + parity]
                                              : 128;
                    const int sample = at < width ? row[at] : base;
                    bits.write(quint32(sample - base) & ((1u << codedLength) - 1), codedLength);
                }
        }
        coded.push_back(bits.finish());
    }
    return coded;
}

/// The second block coding with options 7 (a mode bit, lengths in every block, no scale): even blocks predict
/// from the block before (mode 7), odd blocks of rows below the second from the rows above (mode 3).
std::vector<QByteArray> encodeBlocks5(const std::vector<quint16>& rows, unsigned width, unsigned height,
                                      quint16 initial) {
    std::vector<QByteArray> coded;
    for (unsigned y = 0; y < height; ++y) {
        BitWriter bits;
        const quint16* row = rows.data() + std::size_t(y) * width;
        const unsigned parity = y & 1;
        for (unsigned t = 0, block = 0; t + 15 < width; t += 16, ++block) {
            const bool above = y >= 2 && block % 2 == 1;
            writeBlockStart(bits, above);
            for (unsigned q = 0; q < 16; ++q) {
                const unsigned c = t + ((2 * (q % 8)) ^ (q / 8) ^ parity);
                int base;
                if (!above) {
                    base = t ? row[t - 2 + c % 2] : initial;
                } else if ((c & 1) == parity) {
                    const int at = std::clamp(int(parity ? c - 1 : c + 1), 0, int(width) - 1);
                    base = rows[std::size_t(y - 1) * width + unsigned(at)];
                } else {
                    base = rows[std::size_t(y - 2) * width + c];
                }
                bits.write(quint32(row[c] - base) & ((1u << codedLength) - 1), codedLength);
            }
        }
        coded.push_back(bits.finish(16));
    }
    return coded;
}

/// The stored rows of the row-table form: row pair (2k, 2k + 1) of the sensor is stored as the even columns of
/// both, alternately, then their odd columns.
std::vector<quint16> interleavePairs(const std::vector<quint16>& sensor, unsigned width, unsigned height) {
    std::vector<quint16> stored(sensor.size());
    for (unsigned y = 0; y + 1 < height; y += 2)
        for (unsigned k = 0; 2 * k + 1 < width; ++k) {
            quint16* a = stored.data() + std::size_t(y) * width;
            quint16* b = a + width;
            a[2 * k] = sensor[std::size_t(y) * width + 2 * k];
            a[2 * k + 1] = sensor[std::size_t(y + 1) * width + 2 * k];
            b[2 * k] = sensor[std::size_t(y) * width + 2 * k + 1];
            b[2 * k + 1] = sensor[std::size_t(y + 1) * width + 2 * k + 1];
        }
    return stored;
}

/// The Huffman coding: each sample's difference from the one two columns left (the first two of a row from those
/// two rows above), its length coded by the built-in table, then its bits.
QByteArray encodeHuffman(const std::vector<quint16>& samples, unsigned width, unsigned height) {
    static const std::pair<int, quint16> codes[] = {{6, 0xD000}, {5, 0xD800}, {4, 0xF000},  {4, 0xC000}, {3, 0x0000},
                                                    {2, 0x8000}, {2, 0x4000}, {3, 0x2000},  {4, 0xE000}, {7, 0xD400},
                                                    {8, 0xD600}, {9, 0xD700}, {10, 0xD780}, {10, 0xD7C0}};
    QByteArray out;
    quint32 word = 0;
    int used = 0;
    const auto write = [&](quint32 value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            word = word << 1 | ((value >> i) & 1);
            if (++used == 8) {
                out.append(char(word));
                word = 0;
                used = 0;
            }
        }
    };
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            const int base = x >= 2 ? samples[y * width + x - 2] : y >= 2 ? samples[(y - 2) * width + x] : 0;
            const int d = samples[y * width + x] - base;
            int length = 0;
            while ((std::abs(d) >> length) != 0)
                ++length;
            write(codes[length].second >> (16 - codes[length].first), codes[length].first);
            write(quint32(d >= 0 ? d : d + (1 << length) - 1), length);
        }
    // The rest of the last byte, and four more that a reader may fetch ahead.
    write(0, 8 - used);
    write(0, 32);
    return out;
}

/// Rows 0 to 3 (two of the top margin and the first two visible) are black; the rest a ramp under 4096.
std::vector<quint16> srwScene(unsigned width, unsigned height) {
    std::vector<quint16> samples;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            samples.push_back(y < 4 ? 0 : quint16((x * 53 + y * 97 + (x * y) % 13 * 7) & 0xFFF));
    return samples;
}

SrwSpec blocksSpec(const std::vector<quint16>& sensor, unsigned width, unsigned height) {
    SrwSpec spec;
    spec.width = width;
    spec.height = height;
    spec.compression = 0x8000;
    spec.rowTable = true;
    spec.codedRows = encodeBlocks(interleavePairs(sensor, width, height), width, height);
    return spec;
}

QByteArray srwFile(SrwSpec spec) {
    if (spec.samples.empty())
        spec.samples = srwScene(spec.width, spec.height);
    const unsigned perStrip = spec.rowsPerStrip ? spec.rowsPerStrip : spec.height;
    std::vector<QByteArray> chunks;
    std::vector<quint32> rowStarts;
    if (!spec.codedRows.empty() && !spec.rowTable) {
        chunks = spec.codedRows;
    } else if (!spec.codedRows.empty()) {
        QByteArray all;
        for (const QByteArray& row : spec.codedRows) {
            rowStarts.push_back(quint32(all.size()));
            all.append(row);
        }
        chunks.push_back(all);
    }
    for (unsigned row = 0; spec.codedRows.empty() && row < spec.height; row += perStrip) {
        const unsigned rows = std::min(perStrip, spec.height - row);
        std::vector<quint16> part(spec.samples.begin() + std::ptrdiff_t(row * spec.width),
                                  spec.samples.begin() + std::ptrdiff_t((row + rows) * spec.width));
        chunks.push_back(encodeRows(part, spec.compression));
    }

    // Two passes: the first finds where the tail (Exif directory, maker note, preview, row table) begins.
    const auto build = [&](quint32 tail, QByteArray& tailBytes) {
        RawDirectory ifd0{RawFields(spec.big), {}, false};
        ifd0.fields.text(Make, spec.make).text(Model, spec.model).shorts(Orientation, {1});
        ifd0.fields.longs(ExifIfd, {tail});
        RawDirectory previewDirectory{RawFields(spec.big), {}, false};
        previewDirectory.fields.longs(ImageWidth, {160});
        RawDirectory raw{RawFields(spec.big), spec.dropStripOffsets ? std::vector<QByteArray>{} : chunks, false};
        raw.fields.longs(ImageWidth, {spec.width}).longs(ImageLength, {spec.height});
        raw.fields.shorts(BitsPerSample, {spec.bitsPerSample}).shorts(Compression, {spec.compression});
        raw.fields.bytes(CfaPattern, hexBytes("00010102"));
        if (spec.rowsPerStrip)
            raw.fields.longs(RowsPerStrip, {spec.rowsPerStrip});

        tailBytes.clear();
        const bool big = spec.big;
        // The Exif directory: one entry, the maker note.
        const quint32 exifAt = tail;
        QByteArray note;
        if (spec.makerNote) {
            const int entries = 3;
            put(note, entries, 2, big);
            const quint32 pointed = 2 + 12 * entries;
            put(note, 0xA003, 2, big), put(note, 4, 2, big), put(note, 1, 4, big), put(note, spec.lens, 4, big);
            const auto levels = quint32(spec.whiteLevels.size());
            put(note, 0xA021, 2, big), put(note, 4, 2, big), put(note, levels, 4, big), put(note, pointed, 4, big);
            put(note, 0xA028, 2, big), put(note, 4, 2, big), put(note, quint32(spec.blackLevels.size()), 4, big);
            put(note, pointed + 4 * levels, 4, big);
            for (quint32 v : spec.whiteLevels)
                put(note, v, 4, big);
            for (quint32 v : spec.blackLevels)
                put(note, v, 4, big);
        }
        const quint32 noteAt = exifAt + 2 + 12 + 4;
        put(tailBytes, 1, 2, big);
        put(tailBytes, spec.makerNote ? 37500 : 37386, 2, big), put(tailBytes, 7, 2, big);
        put(tailBytes, spec.makerNote ? quint32(note.size()) : 1, 4, big);
        put(tailBytes, spec.makerNote ? noteAt : 0, 4, big);
        put(tailBytes, 0, 4, big);
        tailBytes.append(note);
        if (tailBytes.size() % 2)
            tailBytes.append('\0');
        const quint32 previewAt = tail + quint32(tailBytes.size());
        tailBytes.append(spec.preview);
        if (tailBytes.size() % 2)
            tailBytes.append('\0');
        if (!spec.preview.isEmpty())
            previewDirectory.fields.longs(JpegOffset, {previewAt}).longs(JpegLength, {quint32(spec.preview.size())});
        if (spec.rowTable) {
            const quint32 tableAt = tail + quint32(tailBytes.size());
            // Entry i: where raw row i starts, from the first strip.
            for (unsigned row = 0; row < spec.height; ++row)
                put(tailBytes, row < rowStarts.size() ? rowStarts[row] : quint32(row * spec.width * 2), 4, false);
            raw.fields.longs(RowTable, {spec.rowTableOffset ? spec.rowTableOffset : tableAt});
            raw.fields.longs(RowTableLength, {spec.rowTableLength ? spec.rowTableLength : 4 * spec.height});
        }
        return tiffContainer(ifd0, {previewDirectory, raw});
    };
    QByteArray tail;
    const quint32 at = quint32(build(0, tail).size());
    QByteArray file = build(at, tail);
    file.append(tail);
    return file;
}

} // namespace Nirax::Test
