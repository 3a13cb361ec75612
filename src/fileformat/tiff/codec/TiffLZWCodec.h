// TIFF's variant of LZW: codes of 9 to 12 bits, the most significant bit first, which widen one code early. The old
// form, with the least significant bit first and no early change, is read too.
#pragma once

#include "fileformat/tiff/codec/TiffCodec.h"

#include <span>

namespace Nirax::Document::FileFormat::Codecs {

namespace LzwCodes {
inline constexpr unsigned clearCode = 256;
inline constexpr unsigned endCode = 257;
inline constexpr unsigned firstFreeCode = 258;
inline constexpr unsigned minCodeWidth = 9;
inline constexpr unsigned maxCodeWidth = 12;
} // namespace LzwCodes

class LzwDecoder {
public:
    /// Begins the stream at the current position.
    explicit LzwDecoder(BaseReadWrite& io);

    /// Always delivers all that is asked for: zeros after the end code. Throws "Read error!" for a bad code.
    void read(std::span<uchar> bytes);

private:
    static constexpr unsigned noCode = ~0u;

    /// Some writers go on for a while with a full table.
    static constexpr unsigned maxEntries = 5119;

    struct LzwEntry {
        quint16 prefix;
        quint16 length;
        uchar first;
        uchar last;
    };

    // A code of the present width, the most or the least significant bit first.
    unsigned NextCode();
    unsigned NextCodeOld();
    unsigned nextString();
    void spell(unsigned code, uchar* bytes) const;

    BaseReadWrite& m_io;
    bool m_oldStyle;
    bool m_cleared = false;
    bool m_finished = false;
    quint32 m_bitBuffer = 0;
    unsigned m_bitCount = 0;
    unsigned m_codeWidth = LzwCodes::minCodeWidth;
    unsigned m_previous = noCode;
    unsigned m_entryCount = LzwCodes::firstFreeCode;
    std::span<const uchar> m_undelivered; ///< What the last request had no room for.
    std::array<LzwEntry, maxEntries> m_table;
    std::array<uchar, maxEntries> m_longString;
};

class LzwEncoder {
public:
    LzwEncoder() { restart(); }

    /// Bytes in per 256 bits out, which decides where the table is cleared. From 8 MiB of input on, the output is
    /// scaled down first.
    static qint64 compressionRatio(qint64 bytesIn, qint64 bitsOut) {
        constexpr qint64 scaledFrom = 0x800000;
        if (bytesIn < scaledFrom)
            return bytesIn * 256 / bitsOut;
        return bitsOut / 256 == 0 ? 0x7FFFFFFF : bytesIn / (bitsOut / 256);
    }

    void write(std::span<const uchar> bytes);
    void finish();

    /// The coded bytes so far, for the caller to take away.
    std::vector<uchar> output;

private:
    static constexpr int noPrefix = -1;
    static constexpr int noKey = -1;
    static constexpr int ratioInterval = 10000;

    struct LzwHashSlot {
        int key; ///< A byte and the code of the string before it.
        quint16 code;
    };

    void PutNextCode(unsigned code);
    void ClearHash();
    LzwHashSlot& slotFor(uchar byte, int key);
    bool countEntry();
    bool ratioHasFallen();
    void restart();

    quint32 m_bitBuffer = 0;
    unsigned m_bitCount = 0;
    unsigned m_codeWidth = LzwCodes::minCodeWidth;
    unsigned m_nextFreeCode = LzwCodes::firstFreeCode;
    int m_prefix = noPrefix;
    qint64 m_bytesIn = 0;
    qint64 m_bitsOut = 0;
    qint64 m_ratio = 0;
    qint64 m_nextRatioCheck = ratioInterval;
    std::array<LzwHashSlot, 9001> m_hash;
};

class TiffLZWCodec : public TiffCodec {
public:
    using TiffCodec::DecodeRow;
    using TiffCodec::EncodeRow;
    using TiffCodec::TiffCodec;

    void Reset() override { m_decoder.reset(); }
    int DecodeRow(uchar* row, int count) override;
    int EncodeRow(const uchar* row, int count) override;
    int FlushData() override;

private:
    int drain();

    // Each lives for one chunk.
    std::unique_ptr<LzwDecoder> m_decoder;
    std::unique_ptr<LzwEncoder> m_encoder;
};

} // namespace Nirax::Document::FileFormat::Codecs
