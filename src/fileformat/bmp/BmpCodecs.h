// The row codecs of BMP files: run lengths of 8 and 4 bits, and pixels whose channels lie under masks.
#pragma once

#include "fileformat/codec/BaseCodec.h"

#include <array>

namespace Nirax::Document::FileFormat::Codecs {

/// Pixels that the codes skip, or leave out by ending early, are 0. Where the data break off, the row is short.
template <int Bits>
class BmpRunLengths : public BaseCodec {
public:
    using BaseCodec::BaseCodec;
    using BaseCodec::DecodeRow;

    int DecodeRow(uchar* row, int count) override;

private:
    class Row;

    /// False when the code has left the row, so that an end of line is not to follow.
    bool decodeCode(Row& row);
    void decodeBlock(Row& row, int length);
    void skipEndOfLine();

    qint64 m_pendingZeros = 0;
};

using RLE4 = BmpRunLengths<4>;

class RLE8 : public BmpRunLengths<8> {
public:
    using BmpRunLengths::BmpRunLengths;
    using BmpRunLengths::EncodeRow;

    /// Every row gets its end of line; the picture gets no end.
    int EncodeRow(const uchar* row, int count) override;

private:
    std::vector<uchar> m_codes;
};

struct BitFieldMasks {
    quint32 red = 0, green = 0, blue = 0, alpha = 0;
};

/// Delivers four bytes a pixel: blue, green, red and alpha, which is opaque without a mask. Short data throw.
template <class Pixel>
class BitFields : public BaseCodec {
public:
    BitFields(BaseReadWrite* io, const BitFieldMasks& masks);
    BitFields(BaseReadWrite* io, quint16 red, quint16 green, quint16 blue, quint16 alpha)
        : BitFields(io, BitFieldMasks{red, green, blue, alpha}) {}
    /// Reads the red, green, blue and alpha masks at the device's position.
    explicit BitFields(BaseReadWrite* io) : BitFields(io, masksAt(io)) {}

    using BaseCodec::DecodeRow;
    int DecodeRow(uchar* row, int count) override;

private:
    static BitFieldMasks masksAt(BaseReadWrite* io);

    /// Brings the top of its mask to bit 7, and repeats the bits to fill the byte.
    class Field {
    public:
        Field(quint32 mask, uchar withoutMask);
        uchar of(quint32 pixel) const { return m_widened[uchar(quint64(pixel & m_mask) << 8 >> m_width)]; }

    private:
        quint32 m_mask;
        int m_width;
        std::array<uchar, 256> m_widened;
    };

    std::array<Field, 4> m_fields;
    std::vector<Pixel> m_pixels;
};

using BitFields16 = BitFields<quint16>;
using BitFields32 = BitFields<quint32>;

} // namespace Nirax::Document::FileFormat::Codecs
