// Decodes JPEG-compressed chunks of 8 or 12 bits, in the new style, as whole streams or in the old style. It holds one
// row of MCUs, whatever the height of a chunk.
#pragma once

#include "fileformat/tiff/codec/JpegHeader.h"
#include "fileformat/tiff/codec/TiffCodec.h"

namespace Nirax::Document::FileFormat::Codecs {

class TiffJpegCodec : public TiffCodec {
public:
    /// With no tables: each chunk brings its own.
    explicit TiffJpegCodec(TiffFileStruct* file);
    /// With the tables of the tag "JPEGTables".
    TiffJpegCodec(TiffFileStruct* file, const QByteArray& jpegTables);
    /// With the old style's tables at these offsets of the file.
    TiffJpegCodec(TiffFileStruct* file, const std::vector<unsigned>& qTables, const std::vector<unsigned>& dcTables,
                  const std::vector<unsigned>& acTables);

    using TiffCodec::DecodeRow;
    void Reset() override;
    int DecodeRow(uchar* rows, int count) override;

    /// Reads tables from a stream of their own. True when it ends with an end of image.
    bool ReadJpegHeader(BaseReadWrite* tables) { return m_header.ReadTables(*tables); }

    // The old style's table i at an offset of the file, which they advance past it.
    void ReadDQTable(int i, quint64& offset) { m_header.ReadDQTable(*m_io, i, offset); }
    void ReadDCTable(int i, quint64& offset) { m_header.ReadDCTable(*m_io, i, offset); }
    void ReadACTable(int i, quint64& offset) { m_header.ReadACTable(*m_io, i, offset); }

    /// The basis of the transform, which the encoder shares.
    static const JpegCoding::float8X8& DCT;
    static const JpegCoding::float8X8& ODCT;

private:
    struct Component {
        const JpegCoding::QuantisationTable* quantisation;
        const HuffmanTree* dc;
        const HuffmanTree* ac;
        qint16 predictor = 0;
    };

    void InitBuffer();
    void readRow(uchar* row);
    void DecodeStrip();
    void ReadMCU();
    void storeMcu(quint16* corner);
    JpegCoding::Coefficients ReadBlock(Component& component);
    void Restart();

    int readSigned(int size);
    uchar GetHufValue(const HuffmanTree& tree);
    unsigned GetBits(int count) { return takeBits(count, m_bitCount, m_bitBuffer); }
    unsigned GetBit(int& count, quint32& buffer) { return takeBits(1, count, buffer); }
    unsigned Get8Bits(int& count, quint32& buffer) { return takeBits(8, count, buffer); }
    unsigned takeBits(int wanted, int& count, quint32& buffer);
    void fetchBits(int wanted, int& count, quint32& buffer);
    uchar GetNextByte();

    JpegCoding::Header m_header;
    std::vector<double> m_reference; ///< ReferenceBlackWhite of old-style YCbCr; empty where it does not apply.
    JpegCoding::Mcu m_mcu{1, 1, 1};
    std::vector<Component> m_components;
    std::vector<quint16> m_strip; ///< The samples of one row of MCUs.
    std::size_t m_stripStride = 0;
    int m_row = 0;
    int m_mcusSinceRestart = 0;
    quint32 m_bitBuffer = 0;
    int m_bitCount = 0;
    bool m_metEnd = false;
};

} // namespace Nirax::Document::FileFormat::Codecs
