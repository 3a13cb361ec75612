#include "fileformat/codec/PredictiveHuffmanCodecs.h"

#include "fileformat/BaseReadWrite.h"

#include <algorithm>

namespace Nirax::Document::FileFormat::Codecs {

namespace {

struct CodeTable {
    uchar counts[16];
    std::vector<uchar> symbols;
};

// Nikon's tables, by number; each symbol is a shift (high nibble) and a length (low nibble).
const CodeTable nikonTables[NikonHuffmanCodec::tables] = {
    {{0, 1, 5, 1, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0},
     {0x05, 0x04, 0x03, 0x06, 0x02, 0x07, 0x01, 0x00, 0x08, 0x09, 0x0B, 0x0A, 0x0C, 0x00}},
    {{0, 1, 5, 1, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0},
     {0x39, 0x5A, 0x38, 0x27, 0x16, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00, 0x0B, 0x0C, 0x0C}},
    {{0, 1, 4, 2, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0x05, 0x04, 0x06, 0x03, 0x07, 0x02, 0x08, 0x01, 0x09, 0x00, 0x0A, 0x0B, 0x0C}},
    {{0, 1, 4, 3, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0},
     {0x05, 0x06, 0x04, 0x07, 0x08, 0x03, 0x09, 0x02, 0x01, 0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E}},
    {{0, 1, 5, 1, 1, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0},
     {0x08, 0x5C, 0x4B, 0x3A, 0x29, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00, 0x0D, 0x0E}},
    {{0, 1, 4, 2, 2, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0},
     {0x07, 0x06, 0x08, 0x05, 0x09, 0x04, 0x0A, 0x03, 0x0B, 0x0C, 0x02, 0x00, 0x01, 0x0D, 0x0E}},
};

const CodeTable sonyTable{
    {0, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 0},
    {0x01, 0x02, 0x00, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11}};

constexpr unsigned nikonRampSteps = 1000;
constexpr quint16 nikonRampPredictor = 500;
constexpr unsigned sonyCurveEntries = 4096;

[[noreturn]] void undecodable() {
    throw FileFormatError(ErrorText::DamagedFile);
}

} // namespace

unsigned PlainBitReader::Bit() {
    if (m_count == 0) {
        m_buffer = m_io->ReadValue<uchar>();
        m_count = 8;
    }
    return (m_buffer >> --m_count) & 1;
}

quint32 PlainBitReader::GetBits(unsigned n) {
    while (m_count < int(n)) {
        m_buffer = (m_buffer << 8) | m_io->ReadValue<uchar>();
        m_count += 8;
    }
    m_count -= int(n);
    return n ? (m_buffer >> m_count) & ((1u << n) - 1) : 0;
}

unsigned ChainedHuffmanCodec::Symbol() {
    return m_tree ? m_tree->Decode([&] { return m_bits.Bit(); }) : 0;
}

PentaxHuffmanCodec::PentaxHuffmanCodec(BaseReadWrite* io, const std::vector<uchar>& counts,
                                       const std::vector<uchar>& symbols)
    : ChainedHuffmanCodec(io, nullptr) {
    // A table of fewer symbols than its counts promise builds no tree, and every difference is then 0.
    std::size_t promised = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(counts.size(), 16); ++i)
        promised += counts[i];
    if (counts.size() >= 16 && symbols.size() >= promised)
        m_tree = HuffmanNode::BuildTree(counts.data(), symbols.data());
}

int PentaxHuffmanCodec::DecodeRow(quint16* row, int count) {
    const int done = DecodeChains(
        row, count, std::size_t(m_row & 1),
        [&] {
            const unsigned length = std::min(Symbol(), 16u);
            return extendDifference(m_bits.GetBits(length), length);
        },
        [](qint16 value) { return quint16(value); });
    if (done == count)
        ++m_row;
    return done;
}

std::shared_ptr<HuffmanNode> NikonHuffmanCodec::Table(unsigned index) {
    const CodeTable& table = nikonTables[std::min(index, tables - 1)];
    return HuffmanNode::BuildTree(table.counts, table.symbols.data());
}

NikonHuffmanCodec::NikonHuffmanCodec(BaseReadWrite* io, unsigned tree, unsigned split,
                                     const std::array<quint16, 4>& predictors, std::vector<quint16> curve)
    : ChainedHuffmanCodec(io, nullptr), m_table(tree), m_split(split), m_curve(std::move(curve)) {
    require(tree < tables, ErrorText::DamagedFile);
    m_tree = Table(tree);
    std::array<quint16, 4> start = predictors;
    if (m_curve.empty()) {
        m_curve.resize(nikonRampSteps);
        for (unsigned i = 0; i < nikonRampSteps; ++i)
            m_curve[i] = quint16(4 * i);
        start.fill(nikonRampPredictor);
    }
    m_vertical = {{{qint16(start[0]), qint16(start[1])}, {qint16(start[2]), qint16(start[3])}}};
}

int NikonHuffmanCodec::DecodeRow(quint16* row, int count) {
    if (m_split != 0 && m_rows == m_split) {
        // The file asks for the table after the last: nothing of this row can be decoded.
        if (m_table + 1 >= tables)
            return 0;
        m_tree = Table(++m_table);
    }
    ++m_rows;
    const int largest = int(m_curve.size()) - 1;
    return DecodeChains(
        row, count, std::size_t(m_rows & 1),
        [&] {
            const unsigned symbol = Symbol();
            const unsigned length = symbol & 15, shift = symbol >> 4;
            if (length == 0 && shift == 0)
                return 0;
            if (shift > length)
                undecodable();
            int difference = int(((m_bits.GetBits(length - shift) << 1) + 1) << shift) >> 1;
            if (!(difference >> (length - 1) & 1))
                difference -= (1 << length) - (shift == 0 ? 1 : 0);
            return difference;
        },
        [&](qint16 value) { return m_curve[std::size_t(std::clamp(int(value), 0, largest))]; });
}

SonyHuffmanCodec::SonyHuffmanCodec(BaseReadWrite* io)
    : BaseCodec(io), m_bits(io), m_tree(HuffmanNode::BuildTree(sonyTable.counts, sonyTable.symbols.data())) {}

int SonyHuffmanCodec::DecodeRow(quint16* row, int count) {
    if (count <= 0)
        return count;
    int done = 0;
    const auto decode = [&](int position) {
        // The stored codes are the complements of the table's.
        const unsigned length = m_tree->Decode([&] { return m_bits.Bit() ^ 1u; });
        m_total += extendDifference(m_bits.GetBits(length), length);
        row[position] = quint16(m_total);
        ++done;
    };
    try {
        for (int position = 0; position < count; position += 2)
            decode(position);
        if (count % 2 == 0)
            for (int position = 1; position < count; position += 2)
                decode(position);
    } catch (const FileFormatError&) {
        return done;
    }
    return count;
}

Sony8Bit::Sony8Bit(BaseReadWrite* io, const std::vector<unsigned>& points) : BaseCodec(io) {
    if (points.size() < 6) {
        m_curve.resize(sonyCurveEntries);
        for (unsigned i = 0; i < sonyCurveEntries; ++i)
            m_curve[i] = quint16(i);
        return;
    }
    // No index reaches past 4095, so the entries end there, however far the points go.
    m_curve.push_back(0);
    for (unsigned i = 0; i < 5; ++i) {
        for (quint64 k = quint64(points[i]) + 1; k <= points[i + 1] && m_curve.size() < sonyCurveEntries; ++k)
            m_curve.push_back(quint16(std::min(unsigned(m_curve.back()) + (1u << i), 65535u)));
    }
}

quint32 Sony8Bit::GetBits(unsigned n) {
    quint32 value = 0;
    for (unsigned i = 0; i < n; ++i) {
        if (m_bit == 8) {
            m_byte = m_io->ReadValue<uchar>();
            m_bit = 0;
        }
        value |= quint32((m_byte >> m_bit++) & 1) << i;
    }
    return value;
}

int Sony8Bit::DecodeRow(quint16* row, int count) {
    if (count <= 30)
        return count;
    int blocks = 0;
    try {
        for (int a = 0; a < count - 30; ++blocks) {
            const unsigned max = GetBits(11), min = GetBits(11), imax = GetBits(4), imin = GetBits(4);
            const unsigned range = max > min ? max - min : 0;
            const unsigned shift = range < 128 ? 0 : range < 256 ? 1 : range < 512 ? 2 : range < 1024 ? 3 : 4;
            for (unsigned m = 0; m < 16; ++m) {
                unsigned index;
                if (m == imax)
                    index = 2 * max;
                else if (m == imin)
                    index = 2 * min;
                else
                    index = std::min(2 * ((GetBits(7) << shift) + min), sonyCurveEntries - 1);
                row[a + 2 * int(m)] = quint16(Mapped(index) >> 1);
            }
            const int k = a + 32;
            a = k % 2 ? k - 1 : k - 31;
        }
    } catch (const FileFormatError&) {
        return 16 * blocks;
    }
    return count;
}

} // namespace Nirax::Document::FileFormat::Codecs
