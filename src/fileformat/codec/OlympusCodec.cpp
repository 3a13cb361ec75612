#include "fileformat/codec/OlympusCodec.h"

#include "fileformat/BaseReadWrite.h"

#include <cstdlib>

namespace Nirax::Document::FileFormat::Codecs {
namespace {

// One code of each length from 1 to 11 bits and two of 12, for the symbols 0 to 12 in order. The stored codes are the
// complements of the canonical ones, so a symbol is the number of 0 bits before the first 1.
constexpr uchar codeCounts[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0};
constexpr uchar codeSymbols[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

/// The symbol after which the magnitude's high part follows in full.
constexpr unsigned escape = 12;
constexpr unsigned magnitudeBits = 16;
/// Differences this far apart mark an edge, along which the prediction follows the gradient.
constexpr int edge = 32;

} // namespace

OlympusHuffmanCodec::OlympusHuffmanCodec(BaseReadWrite* io, unsigned width)
    : BaseCodec(io), m_bits(io), m_tree(HuffmanNode::BuildTree(codeCounts, codeSymbols)), m_width(width),
      m_twoAbove(width), m_oneAbove(width) {}

unsigned OlympusHuffmanCodec::high() {
    return m_tree->Decode([&] { return m_bits.Bit() ^ 1u; });
}

int OlympusHuffmanCodec::Prediction(quint16 west, quint16 north, quint16 northWest) {
    const int w = west, n = north, nw = northWest;
    const bool between = (w < nw && nw < n) || (n < nw && nw < w);
    if (between)
        return std::abs(w - nw) > edge || std::abs(n - nw) > edge ? w + n - nw : (w + n) >> 1;
    return std::abs(w - nw) > std::abs(n - nw) ? w : n;
}

int OlympusHuffmanCodec::difference(Carry& carry, unsigned& low) {
    // Small magnitudes in a row announce more of them, coded with fewer bits.
    const unsigned k = carry.smallRun < 3 ? 2 : 0;
    unsigned bits = 2 + k;
    while (bits + k < magnitudeBits && (quint16(carry.magnitude) >> (bits + k)) != 0)
        ++bits;

    const unsigned signAndLow = m_bits.GetBits(3);
    low = signAndLow & 3;
    const int sign = signAndLow & 4 ? -1 : 0;
    unsigned highPart = high();
    if (highPart == escape)
        highPart = m_bits.GetBits(magnitudeBits - bits) >> 1;
    carry.magnitude = int(highPart << bits | m_bits.GetBits(bits));

    const int difference = (carry.magnitude ^ sign) + carry.average;
    carry.average = (3 * difference + carry.average) >> 5;
    carry.smallRun = carry.magnitude > 16 ? 0 : carry.smallRun + 1;
    return difference;
}

int OlympusHuffmanCodec::DecodeRow(quint16* row, int count) {
    if (m_width < 2 || count < 0 || unsigned(count) != m_width)
        return 0;
    std::array<Carry, 2> carries{};
    int done = 0;
    try {
        for (; done < count; ++done) {
            const auto i = std::size_t(done);
            unsigned low = 0;
            const int d = difference(carries[i % 2], low);
            const int prediction = i < 2 ? m_twoAbove[i] : Prediction(row[i - 2], m_twoAbove[i], m_twoAbove[i - 2]);
            row[i] = quint16(int(unsigned(d) << 2 | low) + prediction);
            // What lies two to the left is no longer needed from the row two above: it takes this row's sample.
            if (i >= 2)
                m_twoAbove[i - 2] = row[i - 2];
        }
    } catch (const FileFormatError&) {
        return done;
    }
    std::copy_n(row + count - 2, 2, m_twoAbove.end() - 2);
    std::swap(m_twoAbove, m_oneAbove);
    return count;
}

} // namespace Nirax::Document::FileFormat::Codecs
