#include "fileformat/codec/SamsungCodecs.h"

#include "fileformat/BaseReadWrite.h"

#include <algorithm>

namespace Nirax::Document::FileFormat::Codecs {

namespace {

constexpr int blockSize = 16;
constexpr int longestLength = 32;

/// A length that a block's codes have carried out of range: the row is given up.
struct BadRow {};

void checkLength(int length) {
    if (length < 0 || length > longestLength)
        throw BadRow{};
}

} // namespace

quint32 SamsungBits::bits(int k) {
    if (k == 0)
        return 0;
    if (m_count < k) {
        m_buffer = (m_buffer << 32) | m_io->ReadLong();
        m_count += 32;
    }
    m_count -= k;
    return quint32((m_buffer >> m_count) & ((quint64(1) << k) - 1));
}

qint32 SamsungBits::signedBits(int k) {
    if (k == 0)
        return 0;
    const quint32 value = bits(k);
    return k == 32 ? qint32(value) : qint32(value << (32 - k)) >> (32 - k);
}

void SamsungBlockCodec::keepRow(const quint16* row, int count) {
    m_beforePrevious = std::move(m_previous);
    m_previous.assign(row, row + count);
    ++m_row;
}

int SamsungCodec::DecodeRow(quint16* row, int count) {
    if (count <= 0)
        return 0;
    m_bits.clear();
    try {
        std::array<int, 4> length{};
        length.fill(m_row < 2 ? 7 : 4);
        for (int x = 0; x < count; x += blockSize) {
            const bool vertical = m_bits.bits(1) != 0;
            std::array<unsigned, 4> op{};
            for (unsigned& code : op)
                code = m_bits.bits(2);
            for (std::size_t j = 0; j < 4; ++j) {
                if (op[j] == 1)
                    ++length[j];
                else if (op[j] == 2)
                    --length[j];
                else if (op[j] == 3)
                    length[j] = int(m_bits.bits(4));
                checkLength(length[j]);
            }
            // Vertical prediction needs both rows above, as long as this one.
            if (vertical && (m_previous.size() < std::size_t(count) || m_beforePrevious.size() < std::size_t(count)))
                throw BadRow{};
            const quint16 evenBase = x ? row[x - 2] : 128, oddBase = x ? row[x - 1] : 128;
            for (int parity = 0; parity < 2; ++parity)
                for (int i = 0; i < 8; ++i) {
                    const int at = x + 2 * i + parity;
                    const qint32 d = m_bits.signedBits(length[2 * std::size_t(parity) + std::size_t(i / 4)]);
                    if (at >= count)
                        continue;
                    const quint16 base = vertical ? (parity ? m_beforePrevious : m_previous)[std::size_t(at)]
                                                  : (parity ? oddBase : evenBase);
                    row[at] = quint16(base + d);
                }
        }
    } catch (const FileFormatError&) {
        return 0;
    } catch (const BadRow&) {
        return 0;
    }
    keepRow(row, count);
    return count;
}

void SamsungCodec5::Reset() {
    m_bits.clear();
    require(m_io->Skip(9), ErrorText::ReadError);
    m_option = m_io->ReadValue<uchar>();
    (void)m_io->ReadWord();
    m_initial = m_io->ReadWord();
    (void)m_io->ReadWord();
}

int SamsungCodec5::DecodeRow(quint16* row, int count) {
    if (count < 0)
        return 0;
    const qint64 start = m_io->Position();
    m_bits.clear();
    const int parity = m_row & 1;
    try {
        // Lengths in three pairs (first, second).
        std::array<std::array<int, 2>, 3> pairs{};
        for (auto& pair : pairs)
            pair.fill(m_row < 2 ? 7 : 4);
        std::array<int, 4> length{};
        int mode = 7;
        qint32 scale = 0;
        constexpr std::array<int, 7> offsetA{-4, -2, -2, 0, 0, 2, 4};
        constexpr std::array<int, 7> offsetB{-4, -2, 0, 0, 2, 2, 4};
        const bool above = m_row > 1 && !m_previous.empty() && !m_beforePrevious.empty();
        // The reference row at a position: the row before, shifted by one, for this row's parity; else the one
        // before that. Positions past either end of the stored rows take the nearest stored sample.
        const auto reference = [&](int c, int x) -> quint32 {
            const bool sameParity = (c & 1) == parity;
            const std::vector<quint16>& line = sameParity ? m_previous : m_beforePrevious;
            const int at = std::clamp(sameParity ? (parity ? x - 1 : x + 1) : x, 0, int(line.size()) - 1);
            return line[std::size_t(at)];
        };
        for (int t = 0; t + 15 < count; t += blockSize) {
            if (!(m_option & 4) && t % 64 == 0) {
                const unsigned u = m_bits.bits(2);
                if (u == 1)
                    scale -= 2;
                else if (u == 2)
                    scale += 2;
                else if (u == 3)
                    scale = qint32(m_bits.bits(12));
            }
            if (m_option & 2)
                mode = m_bits.bits(1) ? 3 : 7;
            else if (m_bits.bits(1) == 0)
                mode = int(m_bits.bits(3));
            if ((m_option & 1) || m_bits.bits(1) == 0) {
                std::array<unsigned, 4> k{};
                for (unsigned& code : k)
                    code = m_bits.bits(2);
                for (std::size_t j = 0; j < 4; ++j) {
                    auto& pair = pairs[(2 * std::size_t(parity) + (j % 2)) % 3];
                    length[j] = k[j] == 3 ? int(m_bits.bits(4)) : pair[0] + (k[j] == 1 ? 1 : k[j] == 2 ? -1 : 0);
                    checkLength(length[j]);
                    pair[0] = pair[1];
                    pair[1] = length[j];
                }
            }
            for (int q = 0; q < blockSize; ++q) {
                const int c = t + ((2 * (q % 8)) ^ (q / 8) ^ parity);
                quint32 base;
                if (mode == 7 || m_row <= 1) {
                    base = t > 0 ? row[t - 2 + (c % 2)] : m_initial;
                } else {
                    if (!above || mode > 6)
                        throw BadRow{};
                    const std::size_t m = std::size_t(mode);
                    base = (reference(c, c + offsetA[m]) + reference(c, c + offsetB[m]) + 1) >> 1;
                }
                const qint32 d = m_bits.signedBits(length[std::size_t(q / 4)]);
                row[c] = quint16(base + quint32(d * (2 * scale + 1) + scale));
            }
        }
    } catch (const FileFormatError&) {
        return 0;
    } catch (const BadRow&) {
        return 0;
    }
    keepRow(row, count);
    const qint64 used = m_io->Position() - start;
    m_io->Skip((16 - used % 16) % 16);
    return count;
}

namespace {

/// Length and left-aligned code of each difference length, in the order of the lengths.
const std::vector<quint16> huffmanPairs{6, 0xD000, 5, 0xD800, 4, 0xF000, 4, 0xC000, 3, 0x0000, 2,  0x8000, 2,  0x4000,
                                        3, 0x2000, 4, 0xE000, 7, 0xD400, 8, 0xD600, 9, 0xD700, 10, 0xD780, 10, 0xD7C0};

} // namespace

SamsungHuffmanCodec::SamsungHuffmanCodec(BaseReadWrite* io)
    : ChainedHuffmanCodec(io, HuffmanNode::BuildTree(huffmanPairs)) {}

int SamsungHuffmanCodec::DecodeRow(quint16* row, int count) {
    const int done = DecodeChains(
        row, count, std::size_t(m_row & 1),
        [&] {
            const unsigned length = Symbol();
            return extendDifference(m_bits.GetBits(length), length);
        },
        [](qint16 value) { return quint16(value); });
    if (done == count)
        ++m_row;
    return done;
}

} // namespace Nirax::Document::FileFormat::Codecs
