// Samsung raw files written here: every stored coding, the tables of row offsets, previews, hostile headers and
// truncations, and the signature against the other raw classes.
#include "fileformat/FormatFixture.h"
#include "fileformat/codec/SamsungCodecs.h"
#include "fileformat/raw/dng/FileFormatDng.h"
#include "fileformat/raw/srw/FileFormatSrw.h"
#include "fileformat/raw/srw/SrwFileStruct.h"
#include "fileformat/shared/RawWriter.h"

#include <QBuffer>

namespace Nirax::Test {
namespace {

using namespace DataStorage;

enum : quint16 {
    Make = 271,
    Model = 272,
    Orientation = 274,
    ImageWidth = 256,
    ImageLength = 257,
    BitsPerSample = 258,
    Compression = 259,
    RowsPerStrip = 278,
    JpegOffset = 513,
    JpegLength = 514,
    CfaPattern = 33422,
    ExifIfd = 34665,
    RowTable = 40976,
    RowTableLength = 40977,
};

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

/// Bits, the oldest first, in 32-bit little-endian words.
class BitWriter {
public:
    void write(quint32 value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            m_word = m_word << 1 | ((value >> i) & 1);
            if (++m_bits == 32)
                flush();
        }
    }
    /// Pads the last word with zeros, then the bytes to a multiple of `align`.
    QByteArray finish(int align = 4) {
        if (m_bits)
            write(0, 32 - m_bits);
        while (m_out.size() % align)
            m_out.append('\0');
        return m_out;
    }

private:
    void flush() {
        put(m_out, m_word, 4, false);
        m_word = 0;
        m_bits = 0;
    }
    QByteArray m_out;
    quint32 m_word = 0;
    int m_bits = 0;
};

constexpr int codedLength = 14; ///< bits of every coded difference: 12-bit samples differ by less than 2^13

/// The first block coding: every block sets its four lengths outright (code 3); blocks of rows below the second
/// alternate between the block before (direction 0) and the rows above (direction 1).
std::vector<QByteArray> encodeBlocks(const std::vector<quint16>& rows, unsigned width, unsigned height) {
    std::vector<QByteArray> coded;
    for (unsigned y = 0; y < height; ++y) {
        BitWriter bits;
        const quint16* row = rows.data() + std::size_t(y) * width;
        for (unsigned x = 0, block = 0; x < width; x += 16, ++block) {
            const bool vertical = y >= 2 && block % 2 == 1;
            bits.write(vertical, 1);
            for (int j = 0; j < 4; ++j)
                bits.write(3, 2);
            for (int j = 0; j < 4; ++j)
                bits.write(codedLength, 4);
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
            bits.write(above, 1);
            for (int j = 0; j < 4; ++j)
                bits.write(3, 2);
            for (int j = 0; j < 4; ++j)
                bits.write(codedLength, 4);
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
    write(0, 8 - used + 32);
    return out;
}

/// What the file holds, apart from its layout.
struct SrwSpec {
    bool big = false;
    unsigned width = 40, height = 28;
    unsigned compression = 0x8001;
    unsigned rowsPerStrip = 0; ///< 0: one strip
    QByteArray make = "SAMSUNG";
    QByteArray model = "Virn SRW";
    bool makerNote = true;
    std::vector<quint32> whiteLevels{512, 256, 256, 384}; ///< R, G1, G2, B
    unsigned lens = 6;
    QByteArray preview;    ///< a JPEG for IFD0's first sub-directory
    bool rowTable = false; ///< a table of row offsets, with the length below (0: the true one)
    quint32 rowTableLength = 0;
    quint32 rowTableOffset = 0; ///< 0: where it is written
    bool dropStripOffsets = false;
    std::vector<quint16> samples;
    /// Rows coded one by one, each found through the row table; they replace the strips.
    /// With the row table, rows found through it; without, whole strips.
    std::vector<QByteArray> codedRows;
};

/// Rows 0 to 3 (two of the top margin and the first two visible) are black; the rest a ramp under 4096.
std::vector<quint16> srwScene(unsigned width, unsigned height) {
    std::vector<quint16> samples;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            samples.push_back(y < 4 ? 0 : quint16((x * 53 + y * 97 + (x * y) % 13 * 7) & 0xFFF));
    return samples;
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
        raw.fields.shorts(BitsPerSample, {12}).shorts(Compression, {spec.compression});
        raw.fields.bytes(CfaPattern, hex("00010102"));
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
            put(note, 0xA021, 2, big), put(note, 4, 2, big), put(note, 4, 4, big), put(note, pointed, 4, big);
            put(note, 0xA028, 2, big), put(note, 4, 2, big), put(note, 4, 4, big), put(note, pointed + 16, 4, big);
            for (quint32 v : spec.whiteLevels)
                put(note, v, 4, big);
            for (int i = 0; i < 4; ++i)
                put(note, 0, 4, big);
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

struct Loaded {
    bool ok = false;
    QString error;
    PixelPlane plane;
};

Loaded loadSrw(const QByteArray& file, bool raw = true) {
    FileFormat::FileFormatSRW srw;
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    Loaded result;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    result.ok = raw ? srw.LoadRawData(&buffer, result.plane, profile, metaData, nullptr)
                    : srw.LoadPlane(&buffer, result.plane, profile, metaData, nullptr, nullptr);
    result.error = srw.LastError();
    return result;
}

/// The visible mosaic as the linear plane must hold it: the top margin of 2 rows cut, each sample over 4095.
std::vector<float> expectedMosaic(const SrwSpec& spec, const std::vector<quint16>& samples, unsigned rows = 0) {
    const unsigned visible = spec.height - 2;
    std::vector<float> expected;
    for (unsigned y = 0; y < visible; ++y)
        for (unsigned x = 0; x < spec.width; ++x)
            expected.push_back(rows && y >= rows ? 0.0f : float(samples[(y + 2) * spec.width + x]) / 4095.0f);
    return expected;
}

std::vector<float> mosaicOf(const PixelPlane& plane) {
    const auto r = flat<float>(plane, Channel::Red), g = flat<float>(plane, Channel::Green),
               b = flat<float>(plane, Channel::Blue);
    std::vector<float> sum(r.size());
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] = r[i] + g[i] + b[i];
    return sum;
}

TEST(Srw, EveryStoredCodingGivesTheSamples) {
    struct Case {
        const char* name;
        unsigned compression;
        unsigned rowsPerStrip;
        bool big;
    };
    const Case cases[] = {
        {"plain words, three strips, big-endian file", 0x8001, 10, true},
        {"plain words, one strip", 0x8001, 0, false},
        {"12 bits high first", 0x8002, 0, false},
        {"12 bits low first, strips", 0x8003, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SrwSpec spec;
        spec.compression = c.compression;
        spec.rowsPerStrip = c.rowsPerStrip;
        spec.big = c.big;
        const Loaded raw = loadSrw(srwFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        ASSERT_EQ(raw.plane.size(), ISize(int(spec.width), int(spec.height - 2)));
        EXPECT_EQ(mosaicOf(raw.plane), expectedMosaic(spec, srwScene(spec.width, spec.height)));
        // The pattern 0 1 / 1 2 after a top margin of 2 rows: red first, then green.
        EXPECT_EQ(sampleAt<float>(raw.plane, Channel::Green, 0, 2), 0.0f);
        EXPECT_GT(sampleAt<float>(raw.plane, Channel::Red, 0, 2), 0.0f);
        EXPECT_GT(sampleAt<float>(raw.plane, Channel::Green, 1, 2), 0.0f);
    }
}

TEST(Srw, CompressedRowsGiveTheSamples) {
    const unsigned width = 48, height = 28;
    const std::vector<quint16> sensor = srwScene(width, height);
    SrwSpec expectedShape;
    expectedShape.width = width;
    expectedShape.height = height;
    const std::vector<float> expected = expectedMosaic(expectedShape, sensor);
    {
        SCOPED_TRACE("first coding, row pairs through the row table");
        SrwSpec spec = expectedShape;
        spec.compression = 0x8000;
        spec.rowTable = true;
        spec.codedRows = encodeBlocks(interleavePairs(sensor, width, height), width, height);
        const Loaded raw = loadSrw(srwFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        EXPECT_EQ(mosaicOf(raw.plane), expected);
    }
    {
        SCOPED_TRACE("Huffman coding");
        SrwSpec spec = expectedShape;
        spec.compression = 0x8004;
        spec.codedRows = {encodeHuffman(sensor, width, height)};
        const Loaded raw = loadSrw(srwFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        EXPECT_EQ(mosaicOf(raw.plane), expected);
    }
    {
        SCOPED_TRACE("second coding, two strips with their headers");
        const quint16 initial = 300;
        QByteArray header(9, '\0');
        header.append(char(7));
        put(header, 0, 2, false), put(header, initial, 2, false), put(header, 0, 2, false);
        const auto rows = encodeBlocks5(sensor, width, height, initial);
        SrwSpec spec = expectedShape;
        spec.compression = 0x8005;
        spec.rowsPerStrip = 14;
        // Each strip: its header, then its rows; the codec keeps the rows above across strips.
        QByteArray first = header, second = header;
        for (unsigned y = 0; y < height; ++y)
            (y < 14 ? first : second).append(rows[y]);
        spec.codedRows = {first, second};
        const Loaded raw = loadSrw(srwFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        EXPECT_EQ(mosaicOf(raw.plane), expected);
    }
}

TEST(Srw, RowPairsOfAnOddWidthStayInsideTheirRows) {
    // The last column of an odd width has no partner in its stored row: it is read from padding, not past the row.
    const unsigned width = 47, height = 12;
    const std::vector<quint16> sensor = srwScene(width, height);
    SrwSpec spec;
    spec.width = width;
    spec.height = height;
    spec.compression = 0x8000;
    spec.rowTable = true;
    spec.codedRows = encodeBlocks(interleavePairs(sensor, width, height), width, height);
    const Loaded raw = loadSrw(srwFile(spec));
    ASSERT_TRUE(raw.ok) << raw.error.toStdString();
    const std::vector<float> mosaic = mosaicOf(raw.plane), expected = expectedMosaic(spec, sensor);
    for (unsigned y = 0; y < height - 2; ++y)
        for (unsigned x = 0; x + 1 < width; ++x)
            ASSERT_EQ(mosaic[y * width + x], expected[y * width + x]) << x << ", " << y;
}

TEST(Srw, BlockCodecsRefuseRowsTheyCannotDecode) {
    const auto decode = [](const QByteArray& bytes, bool second, int rows, unsigned width) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        FileFormat::BaseReadWrite io(&buffer, FileFormat::littleEndian);
        std::unique_ptr<FileFormat::Codecs::BaseCodec> codec;
        if (second)
            codec = std::make_unique<FileFormat::Codecs::SamsungCodec5>(&io);
        else
            codec = std::make_unique<FileFormat::Codecs::SamsungCodec>(&io);
        if (second)
            codec->Reset();
        std::vector<quint16> row(width);
        int last = 0;
        for (int r = 0; r < rows; ++r)
            last = codec->DecodeRow(row.data(), int(width));
        return last;
    };
    // Direction 1 on the first row: there are no rows above to predict from.
    BitWriter vertical;
    vertical.write(1, 1), vertical.write(0, 8), vertical.write(0, 32);
    EXPECT_EQ(decode(vertical.finish(), false, 1, 16), 0);
    // Lengths set to 0, then lowered below 0 by the next block's codes; the same with codes that keep them decodes.
    const auto lowered = [](unsigned secondCodes) {
        BitWriter bits;
        bits.write(0, 1), bits.write(0xFF, 8), bits.write(0, 16);
        bits.write(0, 1), bits.write(secondCodes, 8);
        bits.write(0, 32), bits.write(0, 32);
        return bits.finish();
    };
    EXPECT_EQ(decode(lowered(0b10101010), false, 1, 32), 0);
    EXPECT_EQ(decode(lowered(0), false, 1, 32), 32);
    BitWriter growing;
    for (int block = 0; block < 30; ++block) {
        growing.write(0, 1), growing.write(0b01010101, 8);
        for (int i = 0; i < 16; ++i)
            growing.write(0, std::min(7 + block + 1, 32));
    }
    EXPECT_EQ(decode(growing.finish(), false, 1, 16 * 30), 0);
    // Data that ends inside the row, and a strip header cut short.
    EXPECT_EQ(decode(QByteArray(8, '\0'), false, 1, 64), 0);
    QByteArray header(16, '\0');
    header[9] = 7;
    EXPECT_EQ(decode(header + QByteArray(4, '\0'), true, 1, 32), 0);
    EXPECT_THROW(decode(QByteArray(10, '\0'), true, 1, 32), FileFormat::FileFormatError);
}

TEST(Srw, MetadataOfTheTreeAndMakerNote) {
    SrwSpec spec;
    const QByteArray file = srwFile(spec);
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    FileFormat::SrwFileStruct reader(&buffer);
    PContainerNode root;
    ASSERT_TRUE(reader.ReadMetaData(root));
    EXPECT_EQ(reader.Make, "SAMSUNG");
    EXPECT_EQ(reader.Model, "Virn SRW");
    EXPECT_EQ(reader.MarginTop, 2u) << "a camera without a row of margins still loses two rows";
    EXPECT_EQ(reader.Height, spec.height - 2);
    EXPECT_EQ(reader.WhiteLevel, 4095u);
    EXPECT_FLOAT_EQ(reader.WhiteBalance[0], 2.0f);
    EXPECT_FLOAT_EQ(reader.WhiteBalance[2], 1.5f);
    EXPECT_DOUBLE_EQ(reader.AsShotNeutral[0], 0.5);
    EXPECT_EQ(reader.LensInfo, (std::vector<float>{18, 200, 3.5f, 6.3f}));
    EXPECT_EQ(root.FindContainer("/TMP/MakerNote").GetDataNode("LensType").GetValue().toUInt(), 6u);
    EXPECT_FALSE(root.FindContainer("/TMP/MakerNote").GetDataNode("WB_RGGBLevelsBlack").IsEmpty());

    // A level equal to its black level leaves the balance neutral; an unknown lens gives no lens data.
    SrwSpec flat = spec;
    flat.whiteLevels = {512, 0, 256, 384};
    flat.lens = 13;
    QBuffer second;
    second.setData(srwFile(flat));
    second.open(QIODevice::ReadOnly);
    FileFormat::SrwFileStruct other(&second);
    PContainerNode tree;
    ASSERT_TRUE(other.ReadMetaData(tree));
    EXPECT_EQ(other.AsShotNeutral, (std::vector<double>{1, 1, 1}));
    EXPECT_TRUE(other.LensInfo.empty());
}

TEST(Srw, SignatureBelongsToSamsungFilesOnly) {
    SrwSpec spec;
    const QByteArray srw = srwFile(spec);
    SrwSpec longer = spec;
    longer.make = "SAMSUNG TECHWIN";
    SrwSpec lower = spec;
    lower.make = "Samsung";
    SrwSpec noNote = spec;
    noNote.makerNote = false;
    RawImage small;
    small.width = small.height = 8;
    small.samples.assign(64, 100);
    const QByteArray dng = dngFile(small, RawFields(false).bytes(50706, hex("01040000")));
    struct Case {
        const char* name;
        QByteArray file;
        bool srw;
    };
    const Case cases[] = {
        {"Samsung", srw, true},
        {"longer make", srwFile(longer), true},
        {"make in other case", srwFile(lower), false},
        {"no maker note", srwFile(noNote), false},
        {"DNG", dng, false},
        {"plain TIFF", tiffContainer({RawFields(false), {QByteArray(16, '\0')}, false}, {}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer buffer;
        buffer.setData(c.file);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(FileFormat::FileFormatSRW().CanLoadFile(&buffer), c.srw);
    }
    QBuffer buffer;
    buffer.setData(srw);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(FileFormat::FileFormatDng().CanLoadFile(&buffer)) << "a Samsung file is not a DNG";
}

TEST(Srw, HostileHeadersAndTruncations) {
    SrwSpec spec;
    spec.rowsPerStrip = 4;
    const QByteArray whole = srwFile(spec);

    // Unknown compressions are named.
    SrwSpec unknown = spec;
    unknown.compression = 32774;
    const Loaded refused = loadSrw(srwFile(unknown));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "Unsupported compression: 32774");

    // The file ends where raw row 14 begins, inside the fourth strip: the 12 visible rows above stay, the rest is
    // black.
    const QByteArray row14 = encodeRows(srwScene(spec.width, spec.height), 0x8001).mid(int(spec.width * 2 * 14), 64);
    const QByteArray cut = whole.left(whole.indexOf(row14));
    ASSERT_GT(cut.size(), 0);
    // The cut also takes the maker note at the end, so the reader is asked directly.
    QBuffer cutBuffer;
    cutBuffer.setData(cut);
    cutBuffer.open(QIODevice::ReadOnly);
    FileFormat::SrwFileStruct reader(&cutBuffer);
    PContainerNode root;
    ASSERT_TRUE(reader.ReadMetaData(root));
    reader.SetCodec();
    PixelPlane partial;
    reader.ReadImage(partial, nullptr);
    const std::vector<quint16> scene = srwScene(spec.width, spec.height);
    const auto r = flat<quint16>(partial, Channel::Red), g = flat<quint16>(partial, Channel::Green),
               b = flat<quint16>(partial, Channel::Blue);
    for (unsigned y = 0; y < spec.height - 2; ++y)
        for (unsigned x = 0; x < spec.width; ++x) {
            const std::size_t i = std::size_t(y) * spec.width + x;
            ASSERT_EQ(r[i] + g[i] + b[i], y < 12 ? scene[(y + 2) * spec.width + x] : 0) << x << ", " << y;
        }
    EXPECT_EQ(reader.AutoNeutral.size(), 3u);

    // No strip at all: the first margin row cannot be read.
    SrwSpec noStrips = spec;
    noStrips.dropStripOffsets = true;
    EXPECT_EQ(loadSrw(srwFile(noStrips)).error, "Damaged file!");

    // A row table longer than the file, and one without a first strip to count from.
    SrwSpec longTable = spec;
    longTable.rowTable = true;
    longTable.rowTableLength = 0xFFFFFFF0u;
    EXPECT_FALSE(loadSrw(srwFile(longTable)).ok);
    SrwSpec baseless = longTable;
    baseless.rowTableLength = 0;
    baseless.dropStripOffsets = true;
    EXPECT_FALSE(loadSrw(srwFile(baseless)).ok);

    // Every truncation of the header fails or loads; none crashes.
    for (int size = 0; size < whole.size(); size += 7)
        (void)loadSrw(whole.left(size), false);
}

TEST(Srw, PreviewIsTakenAndABrokenOneDoesNotStopTheLoad) {
    std::vector<uchar> pixels(64 * 48 * 3, 128);
    SrwSpec spec;
    spec.preview = lossyJpeg(pixels.data(), 64, 48, 3, 90);
    {
        FileFormat::FileFormatSRW srw;
        QBuffer buffer;
        buffer.setData(srwFile(spec));
        buffer.open(QIODevice::ReadOnly);
        const auto sizes = srw.GetThumbnailSizes(&buffer);
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), ISize(64, 48)), sizes.end());
        QImage image;
        buffer.seek(0);
        ASSERT_TRUE(srw.LoadThumbnail(&buffer, image, 32, nullptr)) << srw.LastError().toStdString();
        EXPECT_EQ(std::max(image.width(), image.height()), 32);
    }
    SrwSpec broken = spec;
    broken.preview = spec.preview.left(40);
    {
        // The thumbnail falls back to the developed picture.
        FileFormat::FileFormatSRW srw;
        QBuffer buffer;
        buffer.setData(srwFile(broken));
        buffer.open(QIODevice::ReadOnly);
        QImage image;
        EXPECT_TRUE(srw.LoadThumbnail(&buffer, image, 16, nullptr)) << srw.LastError().toStdString();
        EXPECT_FALSE(image.isNull());
    }
    const Loaded picture = loadSrw(srwFile(broken), false);
    ASSERT_TRUE(picture.ok) << picture.error.toStdString();
    EXPECT_EQ(picture.plane.size(), ISize(int(spec.width), int(spec.height - 2)));
}

} // namespace
} // namespace Nirax::Test
