#include "fileformat/codec/PackedRawCodecs.h"

#include "fileformat/BaseReadWrite.h"

namespace Nirax::Document::FileFormat::Codecs {
namespace {

/// Fills the row sample by sample until the data end.
template <class T, class Sample>
int unpack(T* row, int count, Sample&& sample) {
    int done = 0;
    try {
        for (; done < count; ++done)
            row[done] = T(sample());
    } catch (const FileFormatError&) {
    }
    return count <= 0 ? count : done;
}

} // namespace

uchar Raw12Bit::nextByte() {
    uchar byte = m_io->GetChar();
    if (m_padded && ++m_taken % 16 == 0) {
        ++m_taken;
        byte = m_io->GetChar();
    }
    return byte;
}

int Raw12Bit::DecodeRow(quint16* row, int count) {
    return unpack(row, count, [this] {
        if (!m_half) {
            const unsigned b0 = nextByte();
            const unsigned b1 = nextByte();
            m_saved = uchar(b1);
            m_half = true;
            return m_littleNibbles ? (b1 & 0x0F) << 8 | b0 : b0 << 4 | b1 >> 4;
        }
        const unsigned b2 = nextByte();
        m_half = false;
        return m_littleNibbles ? b2 << 4 | unsigned(m_saved) >> 4 : (m_saved & 0x0Fu) << 8 | b2;
    });
}

int Packed12Bit::DecodeRow(quint16* row, int count) {
    return unpack(row, count, [this] {
        const int n = m_count;
        const quint32 low = m_buffer & 0xFFF;
        m_buffer >>= 12;
        m_count = n - 12;
        if (n >= 12)
            return low;
        const quint32 word = m_io->ReadLong();
        const quint32 sample = (low + (word << n)) & 0xFFF;
        m_buffer = word >> (12 - n);
        m_count = n + 20;
        return sample;
    });
}

template <int Bits, class Unit>
int MsbBitStream<Bits, Unit>::DecodeRow(quint16* row, int count) {
    static_assert(Bits > 0 && Bits <= 16 && sizeof(Unit) <= 4);
    return unpack(row, count, [this] {
        while (m_count < Bits) {
            if constexpr (sizeof(Unit) == 1)
                m_buffer = m_buffer << 8 | m_io->GetChar();
            else
                m_buffer = m_buffer << (8 * sizeof(Unit)) | m_io->ReadValue<Unit>();
            m_count += int(8 * sizeof(Unit));
        }
        m_count -= Bits;
        return (m_buffer >> m_count) & ((1u << Bits) - 1);
    });
}

template class MsbBitStream<10, quint16>;
template class MsbBitStream<12, quint16>;
template class MsbBitStream<12, quint32>;
template class MsbBitStream<10, uchar>;
template class MsbBitStream<14, uchar>;

int Dng8Bit::DecodeRow(uchar* row, int count) {
    return unpack(row, count, [this] { return m_io->GetChar(); });
}

int Dng8Bit::DecodeRow(quint16* row, int count) {
    return unpack(row, count, [this] { return m_io->GetChar(); });
}

int PanasonicUnpacked::DecodeRow(quint16* row, int count) {
    if (count <= 0)
        return count;
    const int read = int(m_io->ReadBuffer(row, count));
    if (read >= 5)
        for (int p = 2; p <= read - 3; ++p)
            if (row[p] == 0)
                row[p] = quint16((row[p - 2] + row[p + 2]) >> 1);
    for (int i = 0; i < read; ++i)
        row[i] = quint16(row[i] >> (16 - m_bits));
    return read;
}

int FujiCodec::DecodeRow(quint16* row, int count) {
    if (count <= 0)
        return count;
    const int read = int(m_io->ReadBuffer(row, count));
    if (read < count)
        return read;
    return unpack(row, count, [this, row, i = 0]() mutable {
        const quint16 sum = quint16(row[i] + m_io->ReadWord());
        ++i;
        return sum;
    });
}

} // namespace Nirax::Document::FileFormat::Codecs
