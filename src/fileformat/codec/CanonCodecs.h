// Decoders of the compressed samples of Canon's CIFF raw files: blocks of 64 Huffman-coded differences summed into two
// colour chains per row, with two further low bits per sample for 12-bit data; and the 12-bit form of the plain word
// packing of headerless files. A codec belongs to one reader and its thread; it never writes past the count asked.
#pragma once

#include "fileformat/codec/BaseCodec.h"
#include "fileformat/codec/LosslessJpegCodecs.h"
#include "fileformat/codec/PackedRawCodecs.h"

#include <array>

namespace Nirax::Document::FileFormat::Codecs {

class CRWHuffmanCodec : public BaseCodec {
public:
    /// 10-bit samples, rows of `width`; `table` picks one of the three built-in code sets (above 2: the last).
    CRWHuffmanCodec(BaseReadWrite* io, unsigned width, unsigned table);
    /// 12-bit samples: the low bits of the whole image come first, at the reader's position, and the Huffman data
    /// after them.
    CRWHuffmanCodec(BaseReadWrite* io, unsigned width, unsigned height, unsigned table);

    using BaseCodec::DecodeRow;
    /// The next samples; the count delivered before the data failed.
    int DecodeRow(quint16* row, int count) override;

    /// The code set `table` (0 to 2) as counts of code lengths 1 to 16 and symbols: of each block's first value, or
    /// of the run and length of the others.
    struct CodeSet {
        uchar counts[16];
        uchar symbols[162];
    };
    static const CodeSet& Codes(unsigned table, bool first);

    /// Decodes the next 64 samples.
    void GetBuffer();
    /// The next two low bits, the high pair of each byte first.
    unsigned Get2Bits();

private:
    JpegBitReader m_bits;
    unsigned m_width;
    HuffmanTree m_first;
    HuffmanTree m_rest;
    std::array<quint16, 64> m_block{};
    int m_position = 64;
    int m_carry = 0;
    std::array<int, 2> m_base{512, 512};
    quint64 m_samples = 0;
    quint64 m_lowBits = 0;
    uchar m_lowByte = 0;
    int m_lowCount = 0;
};

/// The lossless JPEG of CR2 files, whose reader parses the header and hands over the code tables and the frame: `width`
/// MCUs a scanline of `columns` samples each, of which the first `extra` + 1 are luma. Samples come in decoding order,
/// in requests of any length up to one scanline.
class CanonHuffmanCodec : public BaseCodec {
public:
    /// `tables`: the payload of the DHT segment, one or more tables. Columns above six are refused with "Damaged
    /// file!".
    CanonHuffmanCodec(BaseReadWrite* io, const std::vector<uchar>& tables, int initialPredictor, unsigned width,
                      unsigned columns, unsigned extra);

    /// Drops the bits left of the current byte; predictors, scanline and position stay. The data go on at the next
    /// byte after where decoding left the reader.
    void Reset() override { m_bits.DropPartialByte(); }
    using BaseCodec::DecodeRow;
    /// The next samples; the count delivered before a scanline failed to decode. A request longer than one scanline
    /// delivers nothing.
    int DecodeRow(quint16* row, int count) override;

    /// Decodes the next scanline.
    void ReadScanline();

private:
    JpegBitReader m_bits;
    std::vector<HuffmanTree> m_tables;
    std::array<unsigned, 6> m_selectors{};
    unsigned m_width;
    unsigned m_columns;
    unsigned m_extra;
    std::array<int, 6> m_column{};
    std::array<int, 6> m_rowStart{};
    std::vector<quint16> m_scanline;
    std::size_t m_position;
};

/// 12 bits from 16-bit words in the reader's byte order, the most significant bits first.
class Canon12Bit : public MsbBitStream<12, quint16> {
public:
    using MsbBitStream::MsbBitStream;
};

} // namespace Nirax::Document::FileFormat::Codecs
