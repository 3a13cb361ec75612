// Decodes JPEG-compressed chunks of 8 or 12 bits, in the new style, as whole streams or in the old style. It holds one
// row of MCUs, whatever the height of a chunk.
#pragma once

#include "fileformat/tiff/codec/JpegHeader.h"
#include "fileformat/tiff/codec/TiffCodec.h"

namespace Nirax::Document::FileFormat::Codecs {

class TiffJpegCodec : public TiffCodec {
public:
    explicit TiffJpegCodec(TiffFileStruct* file);

    using TiffCodec::DecodeRow;
    void Reset() override;
    int DecodeRow(uchar* rows, int count) override;

private:
    struct Component {
        const JpegCoding::QuantisationTable* quantisation;
        const HuffmanTree* dc;
        const HuffmanTree* ac;
        qint16 predictor = 0;
    };

    void readRow(uchar* row);
    void DecodeStrip();
    void ReadMCU();
    void storeMcu(quint16* corner);
    JpegCoding::Coefficients ReadBlock(Component& component);
    void Restart();

    int readSigned(int size);
    uchar GetHufValue(const HuffmanTree& tree);
    unsigned GetBits(int count);
    void fetchBits(int count);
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
