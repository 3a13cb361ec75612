// Decoders of lossless JPEG (SOF3 frames: Huffman-coded differences from one of seven predictors), as camera raw
// files store their sensor data. A decoder belongs to one reader and runs on its thread. Whatever a stream says, no
// decoder writes past the count that it is asked for, nor reads past the tables and predictors that it holds.
#pragma once

#include "fileformat/FileFormatError.h"
#include "fileformat/codec/BaseCodec.h"
#include "fileformat/codec/HuffmanTree.h"

#include <array>
#include <vector>

namespace Nirax::Document::FileFormat::Codecs {

/// The markers that a lossless JPEG stream's header is walked by.
namespace JpegMarker {
constexpr unsigned startOfImage = 0xFFD8;
constexpr unsigned huffmanTables = 0xFFC4;
constexpr unsigned losslessFrame = 0xFFC3;
constexpr unsigned startOfScan = 0xFFDA;
constexpr unsigned restartInterval = 0xFFDD;
} // namespace JpegMarker

/// The bits of entropy-coded data, most significant first. Every 0xFF is followed by a byte that is dropped, whatever
/// it is: the stuffed zero and the second byte of a marker alike. Bits are taken ahead of need; running out of data
/// throws "Read error!" only where a bit that the data lacks is used.
class JpegBitReader {
public:
    explicit JpegBitReader(BaseReadWrite* io) : m_io(io) {}

    void Clear() {
        m_bits = 0;
        m_count = 0;
        m_padding = 0;
    }

    /// Drops the bits left of the byte being read, as a reader that takes a byte only when it has none would. Whole
    /// bytes already taken to look a code up stay: they are the data's next bytes, the reader having moved past them.
    void DropPartialByte() {
        m_count -= (m_count - m_padding) % 8;
        m_bits &= (quint64(1) << m_count) - 1;
    }

    /// One byte of the data, with the byte after a 0xFF dropped.
    uchar GetNextByte();

    /// n from 0 to 16.
    unsigned GetBits(unsigned n) {
        if (n == 0)
            return 0;
        fill(n);
        m_count -= int(n);
        if (m_count < m_padding) [[unlikely]]
            throw FileFormatError(ErrorText::ReadError);
        return unsigned(m_bits >> m_count) & ((1u << n) - 1);
    }

    /// The symbol of the next code; a code that the tree lacks gives 0.
    unsigned GetHufValue(const HuffmanTree& tree);

private:
    void fill(unsigned needed) {
        if (m_count < int(needed)) [[unlikely]]
            refill(needed);
    }
    void refill(unsigned needed);

    BaseReadWrite* m_io;
    quint64 m_bits = 0;
    int m_count = 0;   ///< unread bits in the low end of m_bits, padding included
    int m_padding = 0; ///< zero bits added past the end of the data
};

/// The same bits as JpegBitReader gives, from bytes in memory: the byte after a 0xFF is dropped, a 0xFF that ends the
/// data ends it as no byte would, and zero bits follow the end. Bits are taken up to 64 at a time, and using one that
/// the data lack is caught by Check() rather than where it happens.
class JpegMemoryBitReader {
public:
    JpegMemoryBitReader() = default;
    JpegMemoryBitReader(const uchar* next, const uchar* end) : m_next(next), m_end(end) {}

    /// At least 32 bits ahead, padding included.
    void Fill() {
        if (m_count < 32)
            refill();
    }
    /// The next n bits, n from 1 to the bits ahead.
    unsigned Peek(unsigned n) const { return unsigned(m_bits >> (m_count - int(n))) & ((1u << n) - 1); }
    void Skip(unsigned n) { m_count -= int(n); }
    /// Throws "Read error!" once any bit past the data's end has been used.
    void Check() const {
        if (m_count < m_padding) [[unlikely]]
            throw FileFormatError(ErrorText::ReadError);
    }

private:
    void refill();

    const uchar* m_next = nullptr;
    const uchar* m_end = nullptr;
    quint64 m_bits = 0;
    int m_count = 0;   ///< unread bits in the low end of m_bits, padding included
    int m_padding = 0; ///< zero bits added past the end of the data
};

/// The frame and scan of one lossless JPEG stream, and its rows.
class LosslessJpegDecoder {
public:
    static constexpr int maxColumns = 6;

    explicit LosslessJpegDecoder(BaseReadWrite* io) : m_bits(io), m_io(io) {}

    /// Reads the markers from SOI up to and including SOS. False for a stream that cannot be decoded: no SOI, no
    /// frame or scan, a frame of no samples, more sample columns than maxColumns, a precision outside 2 to 16, a code
    /// table that is damaged or whose symbols exceed 16, or no code table at all.
    bool ReadHeader();

    /// Decodes frame row `row` into the row slot of its parity; the row above is the other slot. Throws "Read error!"
    /// where the data end.
    const quint16* ReadRow(unsigned row);

    /// Takes the entropy-coded data, which follow the header, from memory for ReadRowInMemory(). False, and nothing
    /// taken, where the frame has luma blocks or restarts: ReadRow() then decodes it.
    bool SetData(const uchar* next, const uchar* end);

    /// ReadRow() over the data that SetData() took, with the same samples, and a throw at the same row.
    const quint16* ReadRowInMemory(unsigned row);

    bool valid() const { return m_valid; }
    unsigned width() const { return m_width; }
    unsigned height() const { return m_height; }
    unsigned columns() const { return m_columns; }
    unsigned rowSamples() const { return m_columns * m_width; }
    quint64 frameSamples() const { return quint64(rowSamples()) * m_height; }

    void SetLegacy(bool legacy) { m_legacy = legacy; }
    /// Restarts every `interval` samples; 0 means none.
    void SetRestartInterval(unsigned interval) { m_restartInterval = interval; }
    unsigned restartInterval() const { return m_restartInterval; }

private:
    bool readTables(unsigned length);
    bool readFrame(unsigned length);
    bool readScan(unsigned length);
    int difference(const HuffmanTree& table);
    void seekRestartMarker();
    /// What the next 12 bits give: a whole code and its difference, a code and the length of its difference, or
    /// neither, when the code is longer.
    struct FastEntry {
        static constexpr uchar whole = 0xFF;
        static constexpr uchar longer = 0xFE;
        qint16 difference = 0;
        uchar bits = 0;        ///< of the code, and of the difference for a whole one
        uchar length = longer; ///< of the difference, or one of the above
    };
    static constexpr unsigned fastBits = 12;
    void buildFastTable(std::size_t column);
    int memoryDifference(std::size_t column);
    template <int Predictor>
    void predictRow(quint16* current, const quint16* above);

    JpegBitReader m_bits;
    BaseReadWrite* m_io;
    bool m_valid = false;
    bool m_legacy = false;
    bool m_restarts = false; ///< whether DRI segments count
    unsigned m_restartInterval = 0;
    unsigned m_precision = 0;
    unsigned m_extra = 0;
    unsigned m_predictor = 0;
    unsigned m_columns = 0;
    unsigned m_width = 0;
    unsigned m_height = 0;
    std::vector<HuffmanTree> m_found;
    std::array<HuffmanTree, maxColumns> m_tables;
    std::array<int, maxColumns> m_rowStart{};
    std::vector<quint16> m_rows;
    JpegMemoryBitReader m_memoryBits;
    std::array<const HuffmanTreeData::Entry*, maxColumns> m_entries{};
    std::array<std::vector<FastEntry>, maxColumns> m_fastTables;
    std::array<const FastEntry*, maxColumns> m_fast{};

    friend class LeafJpegCodec;
};

/// The base of the DNG decoders: each strip or tile is one complete stream, whose header Reset() reads. The legacy
/// flag makes a code of length 16 take 16 further bits, as files before DNG 1.1 were written.
class JpegCodec : public BaseCodec {
public:
    JpegCodec(BaseReadWrite* io, bool legacy16) : BaseCodec(io), m_decoder(io), m_legacy(legacy16) {}

    void Reset() override;

protected:
    LosslessJpegDecoder m_decoder;
    bool m_legacy;
};

/// A whole tile per call: the count must be the frame's sample count, or nothing is decoded and 0 returned.
class TileJpegCodec : public JpegCodec {
public:
    using BaseCodec::DecodeRow;
    using JpegCodec::JpegCodec;
    int DecodeRow(uchar* row, int count) override;
    int DecodeRow(quint16* row, int count) override;

private:
    template <class T>
    int decode(T* row, int count);
};

/// The samples of a strip as one run, in calls of any length; none past the frame's last row.
class StripJpegCodec : public JpegCodec {
public:
    using BaseCodec::DecodeRow;
    using JpegCodec::JpegCodec;
    void Reset() override;
    int DecodeRow(uchar* row, int count) override;
    int DecodeRow(quint16* row, int count) override;

private:
    template <class T>
    int decode(T* row, int count);

    const quint16* m_current = nullptr;
    unsigned m_position = 0;
    unsigned m_row = 0;
};

/// One row per call of a stream whose header it reads on construction, at the reader's position, honouring the
/// restart interval of a DRI segment. Without one, or with an interval of 0, there are no restarts.
class LeafJpegCodec : public BaseCodec {
public:
    explicit LeafJpegCodec(BaseReadWrite* io);

    using BaseCodec::DecodeRow;
    /// Copies at most one row; 0 when it does not decode.
    int DecodeRow(quint16* row, int count) override;

private:
    LosslessJpegDecoder m_decoder;
    unsigned m_row = 0;
};

} // namespace Nirax::Document::FileFormat::Codecs
