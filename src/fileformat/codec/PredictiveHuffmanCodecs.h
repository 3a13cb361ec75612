// Decoders of camera raw samples stored as Huffman-coded differences from a running prediction, without JPEG markers:
// two chains of alternating samples that start from the rows above (Pentax, Samsung, Nikon), or one running sum over
// the whole image (Sony). A codec belongs to one reader and its thread, serves one image and never writes past the
// count asked; where the data end or cannot be decoded it returns the samples completed.
#pragma once

#include "fileformat/FileFormatError.h"
#include "fileformat/codec/BaseCodec.h"
#include "fileformat/codec/HuffmanTree.h"

#include <array>
#include <memory>

namespace Nirax::Document::FileFormat::Codecs {

/// Bits from the bytes as they come, no byte treated specially, the oldest bit first.
class PlainBitReader {
public:
    explicit PlainBitReader(BaseReadWrite* io) : m_io(io) {}
    void Clear() {
        m_buffer = 0;
        m_count = 0;
    }
    /// The next bit, for a walk down a tree.
    unsigned Bit();
    /// n bits (0 to 24), with as many bytes fetched as they need. Throws "Read error!" at the end of the data.
    quint32 GetBits(unsigned n);

private:
    BaseReadWrite* m_io;
    quint32 m_buffer = 0;
    int m_count = 0;
};

/// Each difference is added to one of two chains of alternating samples. The chains of a row start from a pair of
/// vertical predictors, which each keep the first sample of its chain for the row two below.
class ChainedHuffmanCodec : public BaseCodec {
protected:
    ChainedHuffmanCodec(BaseReadWrite* io, std::shared_ptr<HuffmanNode> tree)
        : BaseCodec(io), m_bits(io), m_tree(std::move(tree)) {}

    /// The next symbol; a code that the tree lacks gives 0.
    unsigned Symbol();
    /// Fills `row` with `count` chain values, the first two starting from vertical pair `pair`, each difference
    /// taken from `difference()`, and each value put through `output`. Returns the samples completed before a fault.
    template <class Difference, class Output>
    int DecodeChains(quint16* row, int count, std::size_t pair, Difference difference, Output output);

    PlainBitReader m_bits;
    std::shared_ptr<HuffmanNode> m_tree;
    std::array<std::array<qint16, 2>, 2> m_vertical{};
};

/// PEF samples: the table comes with the file, as counts of code lengths 1 to 16 and the symbols.
class PentaxHuffmanCodec : public ChainedHuffmanCodec {
public:
    PentaxHuffmanCodec(BaseReadWrite* io, const std::vector<uchar>& counts, const std::vector<uchar>& symbols);
    /// Empties the bit reader; predictors and rows counted stay.
    void Reset() override { m_bits.Clear(); }
    using BaseCodec::DecodeRow;
    /// At the end of the data: the samples completed, and the row is not counted.
    int DecodeRow(quint16* row, int count) override;

private:
    int m_row = 0;
};

/// NEF samples: built-in tables, the next one from a given row on; each symbol holds a length and a shift, and every
/// chain value passes through the camera's curve.
class NikonHuffmanCodec : public ChainedHuffmanCodec {
public:
    static constexpr unsigned tables = 6;
    /// `predictors` fill the vertical pairs [0][0], [0][1], [1][0], [1][1]. An empty `curve` is the ramp of 1000
    /// steps of 4, with every predictor 500. A table number of 6 or more is refused with "Damaged file!".
    NikonHuffmanCodec(BaseReadWrite* io, unsigned tree, unsigned split, const std::array<quint16, 4>& predictors,
                      std::vector<quint16> curve);
    using BaseCodec::DecodeRow;
    /// A symbol whose shift exceeds its length, or a change to a table past the last, ends the row short.
    int DecodeRow(quint16* row, int count) override;

    /// The built-in table `index` as counts of code lengths 1 to 16 and symbols.
    static std::shared_ptr<HuffmanNode> Table(unsigned index);

private:
    unsigned m_table;
    unsigned m_split;
    unsigned m_rows = 0;
    std::vector<quint16> m_curve;
};

/// ARW samples: one running sum over the image, each request filling its even positions first, then, for an even
/// count, its odd ones. The stored codes are the complements of the table's: a 1 bit leads to child 0.
class SonyHuffmanCodec : public BaseCodec {
public:
    explicit SonyHuffmanCodec(BaseReadWrite* io);
    using BaseCodec::DecodeRow;
    /// At the end of the data: the samples decoded before the one that failed.
    int DecodeRow(quint16* row, int count) override;

private:
    PlainBitReader m_bits;
    std::shared_ptr<HuffmanNode> m_tree;
    int m_total = 0;
};

/// The second compressed form of ARW: blocks of 16 samples of every other position, each a 7-bit offset between a
/// stored maximum and minimum, mapped through a tone curve. Bits come from each byte's least significant bit up.
class Sony8Bit : public BaseCodec {
public:
    /// With fewer than 6 points the curve is the identity of 4096 entries; else it starts at 0 and climbs by 2^i
    /// from points[i] to points[i + 1]. It ends at 4096 entries, past which no index reaches.
    Sony8Bit(BaseReadWrite* io, const std::vector<unsigned>& points);
    using BaseCodec::DecodeRow;
    /// Rows of 30 samples or fewer are left as they are. At the end of the data: 16 for each block completed.
    int DecodeRow(quint16* row, int count) override;

    const std::vector<quint16>& Curve() const { return m_curve; }

private:
    quint32 GetBits(unsigned n);
    /// The curve at the index, or at its last entry for an index past it.
    quint16 Mapped(unsigned index) const { return m_curve[std::min<std::size_t>(index, m_curve.size() - 1)]; }

    std::vector<quint16> m_curve;
    uchar m_byte = 0;
    int m_bit = 8;
};

template <class Difference, class Output>
int ChainedHuffmanCodec::DecodeChains(quint16* row, int count, std::size_t pair, Difference difference, Output output) {
    std::array<qint16, 2> chain{};
    int done = 0;
    try {
        for (; done < count; ++done) {
            const int d = difference();
            const std::size_t c = std::size_t(done % 2);
            if (done < 2) {
                m_vertical[pair][c] = qint16(m_vertical[pair][c] + d);
                chain[c] = m_vertical[pair][c];
            } else {
                chain[c] = qint16(chain[c] + d);
            }
            row[done] = output(chain[c]);
        }
    } catch (const FileFormatError&) {
    }
    return done;
}

} // namespace Nirax::Document::FileFormat::Codecs
