#include "fileformat/codec/PanasonicCodec.h"

#include "fileformat/BaseReadWrite.h"

namespace Nirax::Document::FileFormat::Codecs {

namespace {
constexpr unsigned ringBits = PanasonicCodec::ringSize * 8;
constexpr int blockSize = 14;
} // namespace

PanasonicCodec::PanasonicCodec(BaseReadWrite* io, unsigned loadSplit)
    : BaseCodec(io), m_split(std::min(loadSplit, ringSize)) {}

void PanasonicCodec::load() {
    const qint64 first = m_io->ReadBuffer(m_ring.data() + m_split, qint64(ringSize - m_split));
    const qint64 second = m_io->ReadBuffer(m_ring.data(), qint64(m_split));
    m_firstStart = m_split;
    m_firstEnd = m_split + unsigned(std::max<qint64>(first, 0));
    m_secondEnd = unsigned(std::max<qint64>(second, 0));
}

unsigned PanasonicCodec::GetBits(unsigned n) {
    if (n == 0) {
        m_position = 0;
        return 0;
    }
    n = std::min(n, 16u);
    if (m_position == 0)
        load();
    m_position = (m_position + ringBits - n) % ringBits;
    const unsigned byte = (m_position >> 3) ^ 0x3FF0;
    // Bits from bytes that the last load could not fill are not data.
    const bool filled = (byte >= m_firstStart && byte < m_firstEnd) || byte < m_secondEnd;
    if (!filled)
        m_ranOut = true;
    const unsigned word = unsigned(m_ring[byte]) | unsigned(m_ring[byte + 1]) << 8;
    return (word >> (m_position & 7)) & ((1u << n) - 1);
}

int PanasonicCodec::DecodeRow(quint16* row, int count) {
    if (count <= 0)
        return count;
    std::array<unsigned, 2> prediction{}, marker{};
    for (int i = 0; i < count; ++i) {
        const int c = i % blockSize;
        const int p = c % 2;
        if (c == 0) {
            prediction = {};
            marker = {};
        } else if (c % 3 == 2) {
            m_shift = 4u >> (3 - GetBits(2));
        }
        if (marker[p] == 0) {
            const unsigned j = GetBits(8);
            marker[p] = j;
            if (c > 11 || j != 0)
                prediction[p] = j << 4 | GetBits(4);
        } else if (const unsigned j = GetBits(8); j != 0) {
            int t = int(prediction[p]) - int(128u << m_shift);
            if (t < 0 || m_shift == 4)
                t &= int((1u << m_shift) - 1);
            prediction[p] = unsigned(t) + (j << m_shift);
        }
        if (m_ranOut)
            return i;
        row[i] = quint16(prediction[i % 2]);
    }
    return count;
}

} // namespace Nirax::Document::FileFormat::Codecs
