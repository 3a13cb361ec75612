// The decoders of the four fax codings of bilevel images. As on a fax line, a bad code only ends its row early; the
// rest of that row then stays as the caller's buffer had it.
#pragma once

#include "fileformat/tiff/codec/TiffCodec.h"

namespace Nirax::Document::FileFormat::Codecs {

/// A row is held as its edges: the columns at which its runs end, white and black in turn.
class TiffCCITTCodec : public TiffCodec {
public:
    explicit TiffCCITTCodec(TiffFileStruct* file);

    using TiffCodec::DecodeRow;
    void Reset() override;
    int DecodeRow(uchar* rows, int count) override;

protected:
    /// Finds the start of the next row and decodes its runs.
    virtual void readRuns() = 0;

    void DecodeRuns1D();
    void DecodeRuns2D();
    void SkipToLineStart();
    void alignTo(int bits);

    /// Looks ahead, and sees zeros beyond the end of the file. Only consuming those is an error.
    unsigned GetBits(int count);
    void ConsumeBits(int count);

    bool m_metEndOfLine = false;

private:
    bool readRun();
    void endRunAt(int column);
    void fill(uchar* row) const;
    void FitRunsToWidth();

    quint32 m_bitBuffer = 0;
    int m_bitCount = 0;
    qint64 m_bitsConsumed = 0;
    qint64 m_bitsInFile = 0; ///< From the start of the chunk.
    int m_position = 0;
    std::vector<int> m_edges;
    std::vector<int> m_reference; ///< The row above: no empty runs but the first, and the width three times at the end.
};

/// One-dimensional rows, each starting at a multiple of so many bits.
template <int Alignment>
class AlignedCCITTCodec : public TiffCCITTCodec {
public:
    using TiffCCITTCodec::TiffCCITTCodec;

private:
    void readRuns() override {
        alignTo(Alignment);
        DecodeRuns1D();
    }
};

using TiffCCITTRLECodec = AlignedCCITTCodec<8>;
using TiffCCITTRLEWCodec = AlignedCCITTCodec<16>;

class TiffCCITT_T4Codec : public TiffCCITTCodec {
public:
    explicit TiffCCITT_T4Codec(TiffFileStruct* file);

private:
    void readRuns() override;

    bool m_twoDimensional;
};

class TiffCCITT_T6Codec : public TiffCCITTCodec {
public:
    using TiffCCITTCodec::TiffCCITTCodec;

private:
    void readRuns() override;
};

} // namespace Nirax::Document::FileFormat::Codecs
