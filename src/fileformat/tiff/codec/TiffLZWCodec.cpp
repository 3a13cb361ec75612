#include "fileformat/tiff/codec/TiffLZWCodec.h"

namespace Nirax::Document::FileFormat::Codecs {

using namespace LzwCodes;

LzwDecoder::LzwDecoder(BaseReadWrite& io) : m_io(io) {
    // Every stream opens with a clear code, whose one set bit shows the bit order.
    const uchar first = io.GetChar();
    const uchar second = io.GetChar();
    m_oldStyle = first == 0 && second % 2 != 0;
    m_bitBuffer = m_oldStyle ? second << 8 | first : first << 8 | second;
    m_bitCount = 16;
    for (unsigned byte = 0; byte < clearCode; ++byte)
        m_table[byte] = {0, 1, uchar(byte), uchar(byte)};
}

inline unsigned LzwDecoder::NextCode() {
    for (; m_bitCount < m_codeWidth; m_bitCount += 8)
        m_bitBuffer = m_bitBuffer << 8 | m_io.GetChar();
    m_bitCount -= m_codeWidth;
    return m_bitBuffer >> m_bitCount & ((1u << m_codeWidth) - 1);
}

inline unsigned LzwDecoder::NextCodeOld() {
    for (; m_bitCount < m_codeWidth; m_bitCount += 8)
        m_bitBuffer |= quint32(m_io.GetChar()) << m_bitCount;
    m_bitCount -= m_codeWidth;
    return std::exchange(m_bitBuffer, m_bitBuffer >> m_codeWidth) & ((1u << m_codeWidth) - 1);
}

/// The code of the next string, which is then in the table; or the end code.
inline unsigned LzwDecoder::nextString() {
    const auto next = [this] { return m_oldStyle ? NextCodeOld() : NextCode(); };
    unsigned code = next();
    for (; code == clearCode; code = next()) {
        m_entryCount = firstFreeCode;
        m_codeWidth = minCodeWidth;
        m_previous = noCode;
        m_cleared = true;
    }
    if (code == endCode)
        return code;

    if (m_previous == noCode) {
        require(m_cleared && code < clearCode, ErrorText::ReadError);
    } else {
        // The code may name the very entry that it completes.
        require(code <= m_entryCount && m_entryCount < maxEntries, ErrorText::ReadError);
        const LzwEntry before = m_table[m_previous];
        const uchar last = code < m_entryCount ? m_table[code].first : before.first;
        m_table[m_entryCount++] = {quint16(m_previous), quint16(before.length + 1), before.first, last};
        m_codeWidth = std::min<unsigned>(std::bit_width(m_entryCount + (m_oldStyle ? 0 : 1)), maxCodeWidth);
    }
    return m_previous = code;
}

inline void LzwDecoder::spell(unsigned code, uchar* bytes) const {
    for (uchar* next = bytes + m_table[code].length; next != bytes;) {
        const LzwEntry entry = m_table[code];
        *--next = entry.last;
        code = entry.prefix;
    }
}

void LzwDecoder::read(std::span<uchar> bytes) {
    while (!bytes.empty() && !m_finished) {
        if (!m_undelivered.empty()) {
            const std::size_t length = std::min(bytes.size(), m_undelivered.size());
            std::copy_n(m_undelivered.data(), length, bytes.data());
            m_undelivered = m_undelivered.subspan(length);
            bytes = bytes.subspan(length);
        } else if (const unsigned code = nextString(); code == endCode) {
            m_finished = true;
        } else if (const std::size_t length = m_table[code].length; length <= bytes.size()) {
            spell(code, bytes.data());
            bytes = bytes.subspan(length);
        } else {
            spell(code, m_longString.data());
            m_undelivered = {m_longString.data(), length};
        }
    }
    std::ranges::fill(bytes, 0);
}

inline void LzwEncoder::PutNextCode(unsigned code) {
    m_bitBuffer = m_bitBuffer << m_codeWidth | code;
    m_bitsOut += m_codeWidth;
    for (m_bitCount += m_codeWidth; m_bitCount >= 8; m_bitCount -= 8)
        output.push_back(uchar(m_bitBuffer >> (m_bitCount - 8)));
}

void LzwEncoder::ClearHash() {
    m_hash.fill({noKey, 0});
}

void LzwEncoder::restart() {
    ClearHash();
    m_ratio = m_bytesIn = m_bitsOut = 0;
    PutNextCode(clearCode);
    m_codeWidth = minCodeWidth;
    m_nextFreeCode = firstFreeCode;
}

/// The slot that holds the key, or the empty one that should.
inline LzwEncoder::LzwHashSlot& LzwEncoder::slotFor(uchar byte, int key) {
    const int size = int(m_hash.size());
    int slot = byte << 5 ^ m_prefix;
    const int step = slot == 0 ? 1 : size - slot;
    while (m_hash[slot].key != key && m_hash[slot].key != noKey)
        slot += slot < step ? size - step : -step;
    return m_hash[slot];
}

/// Follows the reader, whose table grows with every code. True when that changed the width of the codes.
bool LzwEncoder::countEntry() {
    constexpr unsigned fullTable = (1 << maxCodeWidth) - 2;
    if (++m_nextFreeCode == fullTable)
        restart();
    else if (m_nextFreeCode >= 1u << m_codeWidth)
        ++m_codeWidth;
    else
        return false;
    return true;
}

bool LzwEncoder::ratioHasFallen() {
    if (m_bytesIn < m_nextRatioCheck)
        return false;
    m_nextRatioCheck = m_bytesIn + ratioInterval;
    const qint64 ratio = compressionRatio(m_bytesIn, m_bitsOut);
    return ratio <= std::exchange(m_ratio, ratio);
}

void LzwEncoder::write(std::span<const uchar> bytes) {
    for (const uchar byte : bytes) {
        ++m_bytesIn;
        if (m_prefix == noPrefix) {
            m_prefix = byte;
            continue;
        }
        const int key = byte << maxCodeWidth | m_prefix;
        LzwHashSlot& slot = slotFor(byte, key);
        if (slot.key == key) {
            m_prefix = slot.code;
            continue;
        }
        PutNextCode(unsigned(std::exchange(m_prefix, byte)));
        slot = {key, quint16(m_nextFreeCode)};
        if (!countEntry() && ratioHasFallen())
            restart();
    }
}

void LzwEncoder::finish() {
    if (m_prefix != noPrefix) {
        PutNextCode(unsigned(m_prefix));
        countEntry();
    }
    PutNextCode(endCode);
    if (m_bitCount > 0)
        output.push_back(uchar(m_bitBuffer << (8 - m_bitCount)));
}

int TiffLZWCodec::DecodeRow(uchar* row, int count) {
    if (!m_decoder)
        m_decoder = std::make_unique<LzwDecoder>(*m_io);
    m_decoder->read({row, std::size_t(count)});
    return count;
}

int TiffLZWCodec::EncodeRow(const uchar* row, int count) {
    if (!m_encoder)
        m_encoder = std::make_unique<LzwEncoder>();
    m_encoder->write({row, std::size_t(count)});
    return drain();
}

int TiffLZWCodec::FlushData() {
    if (!m_encoder)
        return 0;
    m_encoder->finish();
    const int written = drain();
    m_encoder.reset();
    return written;
}

int TiffLZWCodec::drain() {
    const int written = int(m_io->WriteBuffer(m_encoder->output.data(), std::ssize(m_encoder->output)));
    m_encoder->output.clear();
    return written;
}

} // namespace Nirax::Document::FileFormat::Codecs
