#include "fileformat/bmp/BmpCodecs.h"

#include "base/Rounding.h"
#include "fileformat/BaseReadWrite.h"

#include <span>

namespace Nirax::Document::FileFormat::Codecs {
namespace {

/// A code is a count and a value. After the count 0 comes one of these, or the length of a block of plain pixels.
enum Escape : uchar { EndOfLine, EndOfPicture, Delta, ShortestBlock };
constexpr uchar escape = 0;
constexpr std::size_t longestCode = 255;

/// How many of the first `limit` pixels equal the first.
std::size_t runLength(std::span<const uchar> pixels, std::size_t limit) {
    std::size_t length = 1;
    while (length < std::min(limit, pixels.size()) && pixels[length] == pixels[0])
        ++length;
    return length;
}

/// A block ends before a run of four, or a shorter one that reaches the end of the row.
std::size_t blockLength(std::span<const uchar> pixels) {
    constexpr std::size_t worthwhileRun = 4;
    std::size_t length = 0;
    for (; length < std::min(longestCode, pixels.size()); ++length) {
        const std::span rest = pixels.subspan(length);
        if (rest.size() > 1 && runLength(rest, worthwhileRun) == std::min(worthwhileRun, rest.size()))
            break;
    }
    return length;
}

} // namespace

/// A row that takes pixels one after the other, and drops those beyond its end. Pixels that no code reaches keep
/// what the row held.
template <int Bits>
class BmpRunLengths<Bits>::Row {
public:
    static constexpr int perByte = 8 / Bits;

    Row(uchar* bytes, int count) : m_bytes(bytes), m_length(count * perByte) {}

    int length() const { return m_length; }
    bool isFull() const { return m_next == m_length; }
    int bytesFilled() const { return m_next / perByte; }

    /// Takes pixel `i` of a sequence, which is packed into `source`.
    void put(uchar source, int i) {
        if (!isFull())
            take(source >> shiftOf(i) & pixelMask);
    }

    /// Takes zeros; returns those that did not fit.
    qint64 skip(qint64 pixels) {
        const auto taken = int(std::min<qint64>(pixels, m_length - m_next));
        for (int i = 0; i < taken; ++i)
            take(0);
        return pixels - taken;
    }

private:
    static constexpr int pixelMask = (1 << Bits) - 1;
    static int shiftOf(int i) { return 8 - Bits - i % perByte * Bits; }

    void take(int pixel) {
        uchar& byte = m_bytes[m_next / perByte];
        const int shift = shiftOf(m_next);
        byte = uchar((byte & ~(pixelMask << shift)) | pixel << shift);
        ++m_next;
    }

    uchar* m_bytes;
    int m_length;
    int m_next = 0;
};

template <int Bits>
int BmpRunLengths<Bits>::DecodeRow(uchar* bytes, int count) {
    Row row(bytes, count);
    m_pendingZeros = row.skip(m_pendingZeros);
    try {
        bool lineOpen = false;
        while (!row.isFull())
            lineOpen = decodeCode(row);
        if (lineOpen)
            skipEndOfLine();
    } catch (const FileFormatError&) {
        // The count tells of it.
    }
    return row.bytesFilled();
}

template <int Bits>
bool BmpRunLengths<Bits>::decodeCode(Row& row) {
    const uchar count = m_io->GetChar();
    const uchar value = m_io->GetChar();
    if (count != escape) {
        for (int i = 0; i < count; ++i)
            row.put(value, i);
        return true;
    }
    switch (value) {
    case EndOfLine: row.skip(row.length()); return false;
    case EndOfPicture: m_pendingZeros = row.skip(std::numeric_limits<qint64>::max()); return false;
    case Delta: {
        const qint64 right = m_io->GetChar(), down = m_io->GetChar();
        m_pendingZeros = row.skip(right + down * row.length());
        return down == 0 && m_pendingZeros == 0;
    }
    default: decodeBlock(row, value); return true;
    }
}

template <int Bits>
void BmpRunLengths<Bits>::decodeBlock(Row& row, int length) {
    uchar source = 0;
    for (int i = 0; i < length; ++i) {
        if (i % Row::perByte == 0)
            source = m_io->GetChar();
        row.put(source, i);
    }
    if (divideRoundingUp(length, Row::perByte) % 2 != 0)
        m_io->GetChar();
}

template <int Bits>
void BmpRunLengths<Bits>::skipEndOfLine() {
    if (m_io->ReadWord() != (escape | EndOfLine))
        m_io->Skip(-qint64(sizeof(quint16)));
}

template class BmpRunLengths<4>;
template class BmpRunLengths<8>;

int RLE8::EncodeRow(const uchar* row, int count) {
    m_codes.clear();
    for (std::span rest(row, std::size_t(count)); !rest.empty();) {
        const std::size_t run = runLength(rest, longestCode);
        const std::size_t block = run > 1 ? 0 : blockLength(rest);
        if (block < ShortestBlock) {
            m_codes.insert(m_codes.end(), {uchar(run), rest[0]});
            rest = rest.subspan(run);
        } else {
            m_codes.insert(m_codes.end(), {escape, uchar(block)});
            m_codes.insert(m_codes.end(), rest.begin(), rest.begin() + std::ptrdiff_t(block));
            m_codes.resize(m_codes.size() + block % 2);
            rest = rest.subspan(block);
        }
    }
    m_codes.insert(m_codes.end(), {escape, EndOfLine});
    return int(m_io->WriteBuffer(m_codes.data(), std::ssize(m_codes)));
}

template <class Pixel>
BitFields<Pixel>::Field::Field(quint32 mask, uchar withoutMask) : m_mask(mask), m_width(int(std::bit_width(mask))) {
    const int bits = std::popcount(mask);
    for (unsigned top = 0; top < m_widened.size(); ++top) {
        m_widened[top] = bits == 0 ? withoutMask : 0;
        for (int shift = 0; bits > 0 && shift < 8; shift += bits)
            m_widened[top] |= uchar(top >> shift);
    }
}

template <class Pixel>
BitFields<Pixel>::BitFields(BaseReadWrite* io, const BitFieldMasks& masks)
    : BaseCodec(io), m_fields{{{masks.blue, 0}, {masks.green, 0}, {masks.red, 0}, {masks.alpha, 255}}} {}

template <class Pixel>
BitFieldMasks BitFields<Pixel>::masksAt(BaseReadWrite* io) {
    BitFieldMasks masks;
    for (quint32* mask : {&masks.red, &masks.green, &masks.blue, &masks.alpha})
        *mask = io->ReadLong();
    return masks;
}

template <class Pixel>
int BitFields<Pixel>::DecodeRow(uchar* row, int count) {
    m_pixels.resize(std::size_t(count) / m_fields.size());
    require(m_io->ReadBuffer(m_pixels.data(), std::ssize(m_pixels)) == std::ssize(m_pixels), ErrorText::ReadError);
    for (const Pixel pixel : m_pixels)
        for (const Field& field : m_fields)
            *row++ = field.of(pixel);
    return count;
}

template class BitFields<quint16>;
template class BitFields<quint32>;

} // namespace Nirax::Document::FileFormat::Codecs
