// Encodes 8-bit grey, three-colour or CMYK chunks as baseline JPEG streams that share one set of tables. It holds one
// row of MCUs and its coded bytes, whatever the height of a chunk.
#pragma once

#include "fileformat/tiff/codec/JpegStandardTables.h"
#include "fileformat/tiff/codec/TiffCodec.h"

namespace Nirax::Document::FileFormat::Codecs {

class TiffJpegEncoder : public TiffCodec {
public:
    /// Throws "Write error!" for a layout that JPEG cannot take.
    TiffJpegEncoder(TiffFileStruct* file, unsigned quality);

    using TiffCodec::EncodeRow;
    QByteArray Tables() const override;
    void PreEncodeStrip(unsigned rowsPerStrip) override { PreEncodeTile(unsigned(m_width), rowsPerStrip); }
    void PreEncodeTile(unsigned tileWidth, unsigned tileLength) override;
    int EncodeRow(const uchar* rows, int count) override;
    int FlushData() override;

private:
    struct Code {
        quint16 word = 0;
        quint8 length = 0;
    };
    using HuffmanEncodeTable = std::array<Code, 256>;

    struct TableSet {
        JpegCoding::QuantisationTable quantisation;
        HuffmanEncodeTable dc;
        HuffmanEncodeTable ac;
    };

    static HuffmanEncodeTable BuildEncodeTable(const std::vector<uchar>& definition);

    void WriteJpegHeader(const ISize& size);
    void EncodeStrip();
    void loadMcu(int left);
    void WriteMCU();
    void WriteBlock(const JpegCoding::Coefficients& coefficients, qint16& predictor, const TableSet& tables);
    void emitValue(const HuffmanEncodeTable& table, int run, int value);
    void EmitBits(unsigned bits, int count);
    /// Writes the coded bytes held, counting them for the call that is under way.
    void drain();
    /// The bytes written since the last call returned.
    int written();

    std::array<TableSet, JpegCoding::standardTableCount> m_tables;
    JpegCoding::Mcu m_mcu;
    std::array<qint16, JpegCoding::maxComponents> m_predictors{};
    std::vector<uchar> m_strip; ///< The rows of one row of MCUs.
    int m_rowsHeld = 0;
    quint32 m_bitBuffer = 0;
    int m_bitCount = 0;
    QByteArray m_output; ///< The coded bytes of at most one row of MCUs, and the stream's header.
    int m_written = 0;
};

} // namespace Nirax::Document::FileFormat::Codecs
