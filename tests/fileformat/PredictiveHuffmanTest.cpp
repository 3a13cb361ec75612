// The decoders of Pentax, Nikon, Sony and Olympus raw samples, against encoders written here from the codings' rules:
// rows sample by sample, the predictor pairs, table changes and curves, Sony's order of positions and long lengths, its
// blocks of offsets, Olympus's adaptive bit counts and gradient prediction, and hostile data that must end short.
#include "fileformat/BaseReadWrite.h"
#include "fileformat/codec/OlympusCodec.h"
#include "fileformat/codec/PredictiveHuffmanCodecs.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <bit>
#include <map>
#include <numeric>

namespace Nirax::Test {
namespace {

using namespace Document::FileFormat;
using Codecs::NikonHuffmanCodec;
using Codecs::OlympusHuffmanCodec;
using Codecs::PentaxHuffmanCodec;
using Codecs::Sony8Bit;
using Codecs::SonyHuffmanCodec;

/// Bits into bytes, the oldest bit first (least significant first with `lsbFirst`).
class Bits {
public:
    explicit Bits(bool lsbFirst = false) : m_lsbFirst(lsbFirst) {}
    void put(quint32 value, unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            const unsigned bit = m_lsbFirst ? (value >> i) & 1 : (value >> (count - 1 - i)) & 1;
            m_byte |= uchar(bit << (m_lsbFirst ? m_used : 7 - m_used));
            if (++m_used == 8) {
                m_bytes.append(char(m_byte));
                m_byte = 0;
                m_used = 0;
            }
        }
    }
    QByteArray finish() {
        if (m_used)
            m_bytes.append(char(m_byte));
        return m_bytes;
    }

private:
    bool m_lsbFirst;
    QByteArray m_bytes;
    uchar m_byte = 0;
    unsigned m_used = 0;
};

/// The canonical codes of a table given as counts of code lengths 1 to 16 and symbols: symbol to (code, length).
std::map<unsigned, std::pair<quint32, unsigned>> canonicalCodes(const std::vector<uchar>& counts,
                                                                const std::vector<uchar>& symbols) {
    std::map<unsigned, std::pair<quint32, unsigned>> codes;
    quint32 code = 0;
    std::size_t k = 0;
    for (unsigned length = 1; length <= 16; ++length, code <<= 1)
        for (unsigned i = 0; i < counts[length - 1]; ++i, ++code, ++k)
            codes.emplace(symbols[k], std::pair{code, length});
    return codes;
}

/// A JPEG-style difference: its length, and the bits that follow the length's code.
std::pair<unsigned, quint32> difference(int d) {
    const unsigned length = d == 0 ? 0 : unsigned(std::bit_width(unsigned(std::abs(d))));
    return {length, quint32(d > 0 ? d : d + (1 << length) - 1)};
}

/// The two-chain prediction: each row's chains start from the first sample of the same chain two rows above (from
/// `start` in the first two rows, the second pair first when `secondPairFirst`), then from the sample two columns left.
std::vector<int> chainDifferences(const std::vector<quint16>& samples, unsigned width, unsigned height,
                                  std::array<int, 4> start, bool secondPairFirst) {
    std::vector<int> differences;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            const unsigned pair = (y + (secondPairFirst ? 1 : 0)) & 1;
            int base;
            if (x >= 2)
                base = samples[y * width + x - 2];
            else if (y >= 2)
                base = samples[(y - 2) * width + x];
            else
                base = start[pair * 2 + x];
            differences.push_back(qint16(quint16(samples[y * width + x] - base)));
        }
    return differences;
}

struct Source {
    /// Eight bytes of padding follow unless the data must run out where they are.
    explicit Source(const QByteArray& bytes, bool exact = false)
        : data(exact ? bytes : bytes + QByteArray(8, '\0')), reader(&buffer, littleEndian) {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
    }
    QByteArray data;
    QBuffer buffer;
    BaseReadWrite reader;
};

std::vector<quint16> smoothRows(unsigned width, unsigned height) {
    std::vector<quint16> samples;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            samples.push_back(quint16(1000 + 3 * x + 2 * y + (x * 7 + y * 3) % 5));
    return samples;
}

TEST(PredictiveHuffman, PentaxRowsFromTheFilesTable) {
    // 17 lengths: two codes of 2 bits, three of 3, then one each from 4 to 15 bits.
    const std::vector<uchar> counts{0, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    std::vector<uchar> symbols(17);
    std::iota(symbols.begin(), symbols.end(), uchar(0));
    const auto codes = canonicalCodes(counts, symbols);
    constexpr unsigned width = 10, height = 5;
    std::vector<quint16> samples;
    for (unsigned i = 0; i < width * height; ++i)
        samples.push_back(quint16((i * 2654435761u >> 7) & 0x3FFF));
    // The first row of the rule's example: differences 5, 7, -1 and 2 give 5, 7, 4 and 9.
    samples[0] = 5, samples[1] = 7, samples[2] = 4, samples[3] = 9;
    Bits bits;
    for (const int d : chainDifferences(samples, width, height, {0, 0, 0, 0}, false)) {
        const auto [length, value] = difference(d);
        bits.put(codes.at(length).first, codes.at(length).second);
        bits.put(value, length);
    }
    const QByteArray coded = bits.finish();
    Source source(coded);
    PentaxHuffmanCodec codec(&source.reader, counts, symbols);
    std::vector<quint16> row(width), decoded;
    for (unsigned y = 0; y < height; ++y) {
        ASSERT_EQ(codec.DecodeRow(row.data(), int(width)), int(width)) << y;
        decoded.insert(decoded.end(), row.begin(), row.end());
    }
    EXPECT_EQ(decoded, samples);

    // The data end inside the second row: the samples completed come back.
    Source cut(coded.left(coded.size() / (2 * height) + 4), true);
    PentaxHuffmanCodec shortCodec(&cut.reader, counts, symbols);
    shortCodec.DecodeRow(row.data(), int(width));
    EXPECT_LT(shortCodec.DecodeRow(row.data(), int(width)), int(width));
    // A table whose symbols fall short of its counts decodes every difference as 0.
    Source zeros(coded);
    PentaxHuffmanCodec broken(&zeros.reader, counts, std::vector<uchar>(3, 1));
    ASSERT_EQ(broken.DecodeRow(row.data(), int(width)), int(width));
    EXPECT_EQ(row, std::vector<quint16>(width, 0));
}

std::vector<uchar> countsOf(unsigned table, std::vector<uchar>& symbols) {
    // The built-in tables, as they stand.
    static const std::vector<std::vector<uchar>> counts{
        {0, 1, 5, 1, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0}, {0, 1, 5, 1, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0},
        {0, 1, 4, 2, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 4, 3, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0},
        {0, 1, 5, 1, 1, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0}, {0, 1, 4, 2, 2, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}};
    static const std::vector<std::vector<uchar>> lists{
        {0x05, 0x04, 0x03, 0x06, 0x02, 0x07, 0x01, 0x00, 0x08, 0x09, 0x0B, 0x0A, 0x0C, 0x00},
        {0x39, 0x5A, 0x38, 0x27, 0x16, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00, 0x0B, 0x0C, 0x0C},
        {0x05, 0x04, 0x06, 0x03, 0x07, 0x02, 0x08, 0x01, 0x09, 0x00, 0x0A, 0x0B, 0x0C},
        {0x05, 0x06, 0x04, 0x07, 0x08, 0x03, 0x09, 0x02, 0x01, 0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E},
        {0x08, 0x5C, 0x4B, 0x3A, 0x29, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00, 0x0D, 0x0E},
        {0x07, 0x06, 0x08, 0x05, 0x09, 0x04, 0x0A, 0x03, 0x0B, 0x0C, 0x02, 0x00, 0x01, 0x0D, 0x0E}};
    symbols = lists[table];
    return counts[table];
}

TEST(PredictiveHuffman, NikonRowsTablesAndCurve) {
    struct Case {
        const char* name;
        unsigned table, split;
    };
    const Case cases[] = {
        {"table 0 throughout", 0, 0},
        {"table 0, then 1 from row 2", 0, 2},
        {"table 3, then 4 from row 3", 3, 3},
        {"table 5", 5, 0},
    };
    constexpr unsigned width = 12, height = 6;
    const std::vector<quint16> samples = smoothRows(width, height);
    const std::array<quint16, 4> predictors{990, 991, 1000, 1001};
    std::vector<quint16> curve(4096);
    for (unsigned i = 0; i < curve.size(); ++i)
        curve[i] = quint16(3 * i + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> differences = chainDifferences(samples, width, height, {990, 991, 1000, 1001}, true);
        Bits bits;
        for (unsigned y = 0; y < height; ++y) {
            std::vector<uchar> symbols;
            const std::vector<uchar> counts = countsOf(c.split && y >= c.split ? c.table + 1 : c.table, symbols);
            const auto codes = canonicalCodes(counts, symbols);
            for (unsigned x = 0; x < width; ++x) {
                const auto [length, value] = difference(differences[y * width + x]);
                ASSERT_TRUE(codes.count(length)) << length;
                bits.put(codes.at(length).first, codes.at(length).second);
                bits.put(value, length);
            }
        }
        Source source(bits.finish());
        NikonHuffmanCodec codec(&source.reader, c.table, c.split, predictors, curve);
        std::vector<quint16> row(width);
        for (unsigned y = 0; y < height; ++y) {
            ASSERT_EQ(codec.DecodeRow(row.data(), int(width)), int(width)) << y;
            for (unsigned x = 0; x < width; ++x)
                ASSERT_EQ(row[x], curve[samples[y * width + x]]) << x << ", " << y;
        }
    }
}

TEST(PredictiveHuffman, NikonShiftedLengthsAndTheDefaultCurve) {
    // Table 1 starts with the codes 00 (0x39: length 9, shift 3) and 010 (0x5A: length 10, shift 5).
    struct Case {
        const char* name;
        quint32 code, codeLength, bits, bitCount;
        quint16 expected;
    };
    const Case cases[] = {
        {"0x39, its top bit set: 500 + 324", 0, 2, 40, 6, quint16(4 * 824)},
        {"0x39, its top bit clear: 500 + 84 - 512", 0, 2, 10, 6, quint16(4 * 72)},
        {"0x5A past the end of the curve", 2, 3, 31, 5, 3996},
        {"0x5A below its start", 2, 3, 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bits bits;
        bits.put(c.code, c.codeLength);
        bits.put(c.bits, c.bitCount);
        Source source(bits.finish());
        // An empty curve: steps of 4, and 500 in every predictor whatever is passed.
        NikonHuffmanCodec codec(&source.reader, 1, 0, {1, 2, 3, 4}, {});
        quint16 sample = 0;
        ASSERT_EQ(codec.DecodeRow(&sample, 1), 1);
        EXPECT_EQ(sample, c.expected);
    }
    // Tables past the last are refused, at construction or at the row where they would begin.
    Source none(QByteArray(64, '\0'));
    EXPECT_THROW(NikonHuffmanCodec(&none.reader, NikonHuffmanCodec::tables, 0, {}, {}), FileFormatError);
    NikonHuffmanCodec last(&none.reader, 5, 1, {}, {});
    std::vector<quint16> row(8);
    EXPECT_EQ(last.DecodeRow(row.data(), 8), 8);
    EXPECT_EQ(last.DecodeRow(row.data(), 8), 0);
}

/// Sony's stream: the complements of the canonical codes, then the difference's bits.
QByteArray sonyStream(const std::vector<int>& differences) {
    const std::vector<uchar> counts{0, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 0};
    std::vector<uchar> symbols{0x01, 0x02, 0x00, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                               0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11};
    const auto codes = canonicalCodes(counts, symbols);
    Bits bits;
    for (const int d : differences) {
        const auto [length, value] = difference(d);
        const auto [code, codeLength] = codes.at(length);
        bits.put(~code & ((1u << codeLength) - 1), codeLength);
        bits.put(value, length);
    }
    return bits.finish();
}

TEST(PredictiveHuffman, SonyRunningSumOverEvenThenOddPositions) {
    // Long lengths: 16 and 17 bits after a code of up to 15 bits outrun a refill of two bytes.
    const std::vector<int> steps{5, -3, 40000, -70000, 100000, 1, -1, 0, 12, -90000, 65535, -65535};
    const std::vector<int> all = steps;
    Source source(sonyStream(all));
    SonyHuffmanCodec codec(&source.reader);
    // A row of 4 fills 0, 2, 1, 3; one of 5 fills 0, 2, 4 and leaves the odd positions.
    std::array<quint16, 4> four{};
    ASSERT_EQ(codec.DecodeRow(four.data(), 4), 4);
    int total = 0;
    std::vector<quint16> sums;
    for (const int d : steps)
        sums.push_back(quint16(total += d));
    EXPECT_EQ(four, (std::array<quint16, 4>{sums[0], sums[2], sums[1], sums[3]}));
    std::array<quint16, 5> five{};
    five.fill(7);
    ASSERT_EQ(codec.DecodeRow(five.data(), 5), 5);
    EXPECT_EQ(five, (std::array<quint16, 5>{sums[4], 7, sums[5], 7, sums[6]}));
    std::array<quint16, 5> rest{};
    ASSERT_EQ(codec.DecodeRow(rest.data(), 5), 5);
    EXPECT_EQ(rest[0], sums[7]);
    EXPECT_EQ(rest[4], sums[9]);

    // The code 11 (length 1) and then a bit: 1 gives +1, 0 gives -1.
    for (const auto& [bit, expected] : {std::pair{1u, quint16(1)}, {0u, quint16(65535)}}) {
        Bits bits;
        bits.put(3, 2), bits.put(bit, 1);
        Source one(bits.finish());
        SonyHuffmanCodec single(&one.reader);
        quint16 sample = 0;
        ASSERT_EQ(single.DecodeRow(&sample, 1), 1);
        EXPECT_EQ(sample, expected);
    }
    // At the end of the data: the samples before the one that failed.
    const QByteArray coded = sonyStream(std::vector<int>(40, 3));
    Source cut(coded.left(6), true);
    SonyHuffmanCodec truncated(&cut.reader);
    std::vector<quint16> row(40);
    const int done = truncated.DecodeRow(row.data(), 40);
    EXPECT_GT(done, 0);
    EXPECT_LT(done, 40);
}

/// One block of Sony's second form: maximum, minimum, their positions, and the 7-bit offsets of the others.
void putBlock(Bits& bits, const std::array<unsigned, 16>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const unsigned max = *high, min = *low;
    const unsigned imax = unsigned(high - values.begin()), imin = unsigned(low - values.begin());
    const unsigned range = max - min;
    const unsigned shift = range < 128 ? 0 : range < 256 ? 1 : range < 512 ? 2 : range < 1024 ? 3 : 4;
    bits.put(max, 11), bits.put(min, 11), bits.put(imax, 4), bits.put(imin, 4);
    for (unsigned m = 0; m < 16; ++m)
        if (m != imax && m != imin)
            bits.put((values[m] - min) >> shift, 7);
}

TEST(PredictiveHuffman, Sony8BitBlocksAndCurve) {
    // Blocks cover the even positions 0 to 30, the odd 1 to 31, then 32 to 62 and 33 to 63.
    constexpr int width = 64;
    std::vector<quint16> expected(width);
    Bits bits(true);
    const unsigned spans[4] = {100, 200, 600, 2000};
    for (int block = 0; block < 4; ++block) {
        std::array<unsigned, 16> values{};
        const unsigned shift = block == 0 ? 0 : block == 1 ? 1 : block == 2 ? 3 : 4;
        for (unsigned m = 0; m < 16; ++m)
            values[m] = std::min(20 + ((m * 37 + unsigned(block) * 11) % 127 << shift), 20 + spans[block]);
        values[3] = 20, values[9] = 20 + spans[block];
        putBlock(bits, values);
        const int start = (block / 2) * 32 + block % 2;
        for (unsigned m = 0; m < 16; ++m)
            expected[std::size_t(start + 2 * int(m))] = quint16(values[m]);
    }
    const QByteArray coded = bits.finish();
    {
        Source source(coded);
        Sony8Bit codec(&source.reader, {});
        std::vector<quint16> row(width);
        ASSERT_EQ(codec.DecodeRow(row.data(), width), width);
        EXPECT_EQ(row, expected);
    }
    {
        // Cut inside the third block: two blocks of 16 came.
        Source cut(coded.left(coded.size() / 2 + 5), true);
        Sony8Bit codec(&cut.reader, {});
        std::vector<quint16> row(width);
        EXPECT_EQ(codec.DecodeRow(row.data(), width), 32);
    }
    {
        // Rows of 30 or fewer are not decoded.
        Source source(coded);
        Sony8Bit codec(&source.reader, {});
        std::vector<quint16> row(30, 9);
        EXPECT_EQ(codec.DecodeRow(row.data(), 30), 30);
        EXPECT_EQ(row, std::vector<quint16>(30, 9));
    }

    // 0 to 10 in steps of 1, then 2, 4, 8 and 16 up to entry 50.
    Source none(QByteArray(256, '\xFF'));
    Sony8Bit curved(&none.reader, {0, 10, 20, 30, 40, 50});
    std::vector<quint16> curve;
    for (unsigned i = 0, v = 0; i <= 50; ++i) {
        curve.push_back(quint16(v));
        v += 1u << std::min(4u, i / 10);
    }
    EXPECT_EQ(curved.Curve(), curve);
    // Its indexes reach 4095: past the 51 entries they take the last, and never read beyond it.
    std::vector<quint16> row(width);
    ASSERT_EQ(curved.DecodeRow(row.data(), width), width);
    for (const quint16 sample : row)
        EXPECT_EQ(sample, curve.back() >> 1);
    // Points far past the last index end the curve at 4096 entries.
    EXPECT_EQ(Sony8Bit(&none.reader, {0, 100, 200, 4000, 70000, 0xFFFFFFFF}).Curve().size(), 4096u);
    // A first segment that starts late, or one that is empty, leaves room for the later ones.
    const std::vector<quint16> late = Sony8Bit(&none.reader, {2000, 6000, 7000, 8000, 9000, 10000}).Curve();
    ASSERT_EQ(late.size(), 4096u);
    EXPECT_EQ(late[3000], 3000);
    EXPECT_EQ(late[4095], 4000 + 2 * 95);
    const std::vector<quint16> gap = Sony8Bit(&none.reader, {0, 4000, 3000, 5000, 6000, 7000}).Curve();
    ASSERT_EQ(gap.size(), 4096u);
    EXPECT_EQ(gap[4095], 4000 + 4 * 95);
}

/// Olympus rows coded from the values v that each sample adds to its prediction: the sign and the two low bits of v,
/// then the magnitude of v / 4 less the colour's running average, whose bit count adapts as the decoder's does.
class OlympusBits {
public:
    void row(const std::vector<int>& values) {
        std::array<Carry, 2> carries{};
        for (std::size_t i = 0; i < values.size(); ++i)
            code(carries[i % 2], values[i]);
    }
    QByteArray finish() { return m_bits.finish(); }

private:
    struct Carry {
        int magnitude = 0, average = 0, smallRun = 0;
    };

    void code(Carry& carry, int value) {
        const unsigned k = carry.smallRun < 3 ? 2 : 0;
        unsigned bits = 2 + k;
        while (bits + k < 16 && (quint16(carry.magnitude) >> (bits + k)) != 0)
            ++bits;
        const int difference = value >> 2;
        const int offset = difference - carry.average;
        const int magnitude = offset < 0 ? ~offset : offset;
        m_bits.put((offset < 0 ? 4u : 0u) | unsigned(value & 3), 3);
        if (const unsigned high = unsigned(magnitude) >> bits; high < 12) {
            m_bits.put(1, high + 1); // as many 0 bits, and a 1
        } else {
            m_bits.put(0, 12);
            m_bits.put(high << 1, 16 - bits);
        }
        m_bits.put(unsigned(magnitude) & ((1u << bits) - 1), bits);
        carry.magnitude = magnitude;
        carry.average = (3 * difference + carry.average) >> 5;
        carry.smallRun = magnitude > 16 ? 0 : carry.smallRun + 1;
    }

    Bits m_bits;
};

TEST(PredictiveHuffman, OlympusFirstRowFromItsBits) {
    Bits bits;
    // Sample 0: no sign, low bits 0; twelve 0 bits, so 16 - 4 bits give twice the high part 125; then 4 bits 5.
    bits.put(0, 3), bits.put(0, 12), bits.put(250, 12), bits.put(5, 4);
    // Sample 1, the other colour: low bits 3, high part 0, magnitude 6.
    bits.put(3, 3), bits.put(1, 1), bits.put(6, 4);
    // Sample 2: its colour's magnitude 2005 has raised the bit count to 9, and its average is 6015 >> 5 = 187.
    bits.put(4, 3), bits.put(1, 1), bits.put(13, 9);
    // Sample 3: magnitude 0.
    bits.put(0, 3), bits.put(1, 1), bits.put(0, 4);
    Source source(bits.finish());
    OlympusHuffmanCodec codec(&source.reader, 4);
    std::vector<quint16> row(4);
    ASSERT_EQ(codec.DecodeRow(row.data(), 4), 4);
    // 2005 << 2; 6 << 2 | 3; (~13 + 187) << 2 from the sample two to the left; 0 from the sample two to the left.
    EXPECT_EQ(row, (std::vector<quint16>{8020, 27, 8020 + 692, 27}));
}

TEST(PredictiveHuffman, OlympusPredictsAlongTheGradient) {
    struct Case {
        int west, northWest, north, expected;
    };
    const Case cases[] = {
        {100, 110, 200, 190}, // between, with an edge: W + N - NW
        {100, 105, 120, 110}, // between, gently: their mean
        {100, 90, 95, 100},   // not between, W further from NW: W
        {100, 100, 150, 150}, // not between, N further from NW: N
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Row 0 is NW 0 N 0, row 1 zeros; row 2 starts with W and predicts its third sample from W, N and NW.
        OlympusBits bits;
        bits.row({c.northWest, 0, c.north - c.northWest, 0});
        bits.row({0, 0, 0, 0});
        bits.row({c.west - c.northWest, 0, 0, 0});
        Source source(bits.finish());
        OlympusHuffmanCodec codec(&source.reader, 4);
        std::vector<quint16> row(4);
        for (int y = 0; y < 3; ++y)
            ASSERT_EQ(codec.DecodeRow(row.data(), 4), 4) << y;
        EXPECT_EQ(row, (std::vector<quint16>{quint16(c.west), 0, quint16(c.expected), 0}));
        EXPECT_EQ(OlympusHuffmanCodec::Prediction(quint16(c.west), quint16(c.north), quint16(c.northWest)), c.expected);
    }
}

TEST(PredictiveHuffman, OlympusRowsOfARawPicture) {
    constexpr unsigned width = 16, height = 6;
    std::vector<quint16> samples;
    for (unsigned i = 0; i < width * height; ++i)
        samples.push_back(quint16((i * 2654435761u >> 9) & 0xFFF));
    OlympusBits bits;
    for (unsigned y = 0; y < height; ++y) {
        std::vector<int> values;
        for (unsigned x = 0; x < width; ++x) {
            const auto at = [&](unsigned row, unsigned column) { return samples[row * width + column]; };
            int prediction = 0;
            if (x < 2)
                prediction = y >= 2 ? at(y - 2, x) : 0;
            else if (y < 2)
                prediction = at(y, x - 2);
            else
                prediction = OlympusHuffmanCodec::Prediction(at(y, x - 2), at(y - 2, x), at(y - 2, x - 2));
            values.push_back(qint16(quint16(at(y, x) - prediction)));
        }
        bits.row(values);
    }
    const QByteArray coded = bits.finish();
    Source source(coded);
    OlympusHuffmanCodec codec(&source.reader, width);
    std::vector<quint16> row(width), decoded;
    for (unsigned y = 0; y < height; ++y) {
        ASSERT_EQ(codec.DecodeRow(row.data(), int(width)), int(width)) << y;
        decoded.insert(decoded.end(), row.begin(), row.end());
    }
    EXPECT_EQ(decoded, samples);

    // Data that end inside a row give the samples completed; a request of another length decodes nothing.
    Source cut(coded.left(coded.size() / 2), true);
    OlympusHuffmanCodec shortCodec(&cut.reader, width);
    int delivered = int(width);
    for (unsigned y = 0; y < height && delivered == int(width); ++y)
        delivered = shortCodec.DecodeRow(row.data(), int(width));
    EXPECT_LT(delivered, int(width));
    Source other(coded);
    EXPECT_EQ(OlympusHuffmanCodec(&other.reader, width).DecodeRow(row.data(), int(width) - 1), 0);
}

} // namespace
} // namespace Nirax::Test
