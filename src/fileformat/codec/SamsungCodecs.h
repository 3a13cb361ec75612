// The two block codings of Samsung raw rows: blocks of 16 samples with adaptive bit lengths, predicted from the row
// itself or from the rows above. Each codec belongs to one reader and keeps the rows it decoded last.
#pragma once

#include "fileformat/codec/BaseCodec.h"
#include "fileformat/codec/HuffmanTree.h"
#include "fileformat/codec/PredictiveHuffmanCodecs.h"

#include <array>
#include <memory>

namespace Nirax::Document::FileFormat::Codecs {

/// Reads bits from 32-bit words in the reader's byte order, the oldest bits first.
class SamsungBits {
public:
    explicit SamsungBits(BaseReadWrite* io) : m_io(io) {}
    void clear() {
        m_buffer = 0;
        m_count = 0;
    }
    /// k bits, 0 to 32. Throws "Read error!" at the end of the data.
    quint32 bits(int k);
    /// k bits read as a two's-complement number.
    qint32 signedBits(int k);

private:
    BaseReadWrite* m_io;
    quint64 m_buffer = 0;
    int m_count = 0;
};

/// What both block codings keep between rows: their bits, the rows counted and the two rows decoded last.
class SamsungBlockCodec : public BaseCodec {
protected:
    explicit SamsungBlockCodec(BaseReadWrite* io) : BaseCodec(io), m_bits(io) {}

    /// Counts a decoded row and keeps it as the row before the next.
    void keepRow(const quint16* row, int count);

    SamsungBits m_bits;
    int m_row = 0;
    std::vector<quint16> m_previous;       ///< the row before
    std::vector<quint16> m_beforePrevious; ///< the one before that
};

/// Four lengths and one direction a block: horizontal from the block before, or vertical from the two rows above.
class SamsungCodec : public SamsungBlockCodec {
public:
    explicit SamsungCodec(BaseReadWrite* io) : SamsungBlockCodec(io) {}
    using BaseCodec::DecodeRow;
    /// A row that runs out of data, asks for a length outside 0 to 32 or for rows above that are not there gives 0.
    int DecodeRow(quint16* row, int count) override;
};

/// Lengths in pairs, a scale and seven modes of prediction from the two rows above; every strip starts with a header.
class SamsungCodec5 : public SamsungBlockCodec {
public:
    explicit SamsungCodec5(BaseReadWrite* io) : SamsungBlockCodec(io) {}
    /// Reads the strip's header; a short one throws "Read error!".
    void Reset() override;
    using BaseCodec::DecodeRow;
    /// As SamsungCodec's: faults give 0, and predictions never reach outside the rows above.
    int DecodeRow(quint16* row, int count) override;

private:
    unsigned m_option = 0;
    unsigned m_initial = 0;
};

/// Huffman-coded differences in a built-in table, each added to one of two chains of alternating samples; a chain
/// starts from its sample two rows above.
class SamsungHuffmanCodec : public ChainedHuffmanCodec {
public:
    explicit SamsungHuffmanCodec(BaseReadWrite* io);
    using BaseCodec::DecodeRow;
    /// At the end of the data: the samples completed, and the row is not counted.
    int DecodeRow(quint16* row, int count) override;

private:
    int m_row = 0;
};

} // namespace Nirax::Document::FileFormat::Codecs
