// Unpackers of camera raw samples that are packed but not compressed: 10-, 12- and 14-bit values end to end in bytes or
// words, with or without padding. Each delivers the next samples of its stream, widened to 16 bits, knowing nothing of
// rows or colours; where the data end it returns the samples completed. A codec belongs to one reader and its thread.
#pragma once

#include "fileformat/codec/BaseCodec.h"

namespace Nirax::Document::FileFormat::Codecs {

/// 12 bits in 3 bytes. Big nibble order: 0x12 0x34 0x56 are 0x123, 0x456; little order: 0x412, 0x563. The half of a
/// triple that a call leaves is the start of the next call's first sample.
class Raw12Bit : public BaseCodec {
public:
    using BaseCodec::BaseCodec;
    using BaseCodec::DecodeRow;
    int DecodeRow(quint16* row, int count) override;

protected:
    /// Drops every 16th byte of the stream when set.
    bool m_padded = false;
    bool m_littleNibbles = false;

private:
    uchar nextByte();

    bool m_half = false;
    uchar m_saved = 0;
    quint32 m_taken = 0;
};

class Raw12BitR : public Raw12Bit {
public:
    explicit Raw12BitR(BaseReadWrite* io) : Raw12Bit(io) { m_littleNibbles = true; }
};

/// As Raw12BitR, with the last of every 16 bytes padding.
class PackedRaw : public Raw12Bit {
public:
    explicit PackedRaw(BaseReadWrite* io) : Raw12Bit(io) {
        m_littleNibbles = true;
        m_padded = true;
    }
};

/// As Raw12Bit, with the last of every 16 bytes padding.
class Nikon12Bit : public Raw12Bit {
public:
    explicit Nikon12Bit(BaseReadWrite* io) : Raw12Bit(io) { m_padded = true; }
};

/// 12 bits from 32-bit words in the reader's byte order, the least significant bits first.
class Packed12Bit : public BaseCodec {
public:
    using BaseCodec::BaseCodec;
    using BaseCodec::DecodeRow;
    int DecodeRow(quint16* row, int count) override;

private:
    quint32 m_buffer = 0;
    int m_count = 0;
};

/// `Bits` bits (at most 16) from a stream of `Unit`s, bytes or 16- or 32-bit words in the reader's byte order, the
/// most significant bits first.
template <int Bits, class Unit>
class MsbBitStream : public BaseCodec {
public:
    using BaseCodec::BaseCodec;
    using BaseCodec::DecodeRow;
    int DecodeRow(quint16* row, int count) override;

protected:
    quint64 m_buffer = 0;
    int m_count = 0;
};

extern template class MsbBitStream<10, quint16>;
extern template class MsbBitStream<12, quint16>;
extern template class MsbBitStream<12, quint32>;
extern template class MsbBitStream<10, uchar>;
extern template class MsbBitStream<14, uchar>;

/// 12 bits from 32-bit words, the most significant bits first.
class Packed12BitR : public MsbBitStream<12, quint32> {
public:
    using MsbBitStream::MsbBitStream;
};

/// 10 bits from 16-bit words, the most significant bits first.
class Canon10Bit : public MsbBitStream<10, quint16> {
public:
    using MsbBitStream::MsbBitStream;
};

/// One byte a sample.
class Dng8Bit : public BaseCodec {
public:
    using BaseCodec::BaseCodec;
    using BaseCodec::DecodeRow;
    int DecodeRow(uchar* row, int count) override;
    int DecodeRow(quint16* row, int count) override;
};

/// `Bits` bits from bytes, the most significant first; each strip or tile starts on a byte.
template <int Bits>
class DngBitStream : public MsbBitStream<Bits, uchar> {
public:
    using MsbBitStream<Bits, uchar>::MsbBitStream;
    void Reset() override {
        this->m_buffer = 0;
        this->m_count = 0;
    }
};

class Dng10Bit : public DngBitStream<10> {
public:
    using DngBitStream::DngBitStream;
};

class Dng14Bit : public DngBitStream<14> {
public:
    using DngBitStream::DngBitStream;
};

/// 16-bit words holding their value in the top `bits` bits; a lone 0 among them is mended from its neighbours two away.
class PanasonicUnpacked : public BaseCodec {
public:
    PanasonicUnpacked(BaseReadWrite* io, unsigned bits) : BaseCodec(io), m_bits(std::min(bits, 16u)) {}
    using BaseCodec::DecodeRow;
    int DecodeRow(quint16* row, int count) override;

private:
    unsigned m_bits;
};

/// Each sample is the sum of word i of a run of n words and word i of the run that follows.
class FujiCodec : public BaseCodec {
public:
    using BaseCodec::BaseCodec;
    using BaseCodec::DecodeRow;
    int DecodeRow(quint16* row, int count) override;
};

} // namespace Nirax::Document::FileFormat::Codecs
