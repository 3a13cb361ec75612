// The interface of all row codecs, which turn rows of samples into a file's bytes and back; by itself, the codec of
// uncompressed rows. A codec belongs to one reader and writer, must not outlive it, and runs on its thread.
#pragma once

#include "fileformat/ByteOrder.h"

#include <vector>

namespace Nirax::Document::FileFormat {
class BaseReadWrite;
}

namespace Nirax::Document::FileFormat::Codecs {

/// A subclass overrides the element types that it handles; the others pass through uncompressed.
class BaseCodec {
public:
    explicit BaseCodec(BaseReadWrite* io) : m_io(io) {}
    BaseCodec(const BaseCodec&) = delete;
    BaseCodec& operator=(const BaseCodec&) = delete;
    virtual ~BaseCodec() = default;

    /// Readers call it before each unit: a strip, a tile or a channel.
    virtual void Reset() {}

    /// Ends the unit, and returns the number of bytes that this wrote.
    virtual int FlushData() { return 0; }

    // The result is the number of elements delivered, in machine order; fewer than asked means the end of the data.
    virtual int DecodeRow(uchar* row, int count);
    virtual int DecodeRow(quint16* row, int count);
    virtual int DecodeRow(uint24* row, int count);
    virtual int DecodeRow(quint32* row, int count);
    virtual int DecodeRow(quint64* row, int count);
    virtual int DecodeRow(float16* row, int count);
    virtual int DecodeRow(float24* row, int count);
    virtual int DecodeRow(float* row, int count);
    virtual int DecodeRow(double* row, int count);

    // The result is the number of bytes written during the call, which may be none.
    virtual int EncodeRow(const uchar* row, int count);
    virtual int EncodeRow(const quint16* row, int count);
    virtual int EncodeRow(const quint32* row, int count);
    virtual int EncodeRow(const quint64* row, int count);
    virtual int EncodeRow(const float* row, int count);
    virtual int EncodeRow(const double* row, int count);

protected:
    quint16 byteOrder() const;

    /// Decodes wide elements through the codec's own DecodeRow() for bytes, or through `decodeBytes`.
    template <FileElement T>
    int decodeAsBytes(T* row, int count) {
        return decodeAsBytes(row, count, [this](uchar* bytes, int size) { return DecodeRow(bytes, size); });
    }
    template <FileElement T, class DecodeBytes>
    int decodeAsBytes(T* row, int count, DecodeBytes&& decodeBytes) {
        const int bytes = decodeBytes(reinterpret_cast<uchar*>(row), count * int(sizeof(T)));
        if (bytes <= 0)
            return bytes;
        const int elements = bytes / int(sizeof(T));
        convertByteOrder(row, std::size_t(elements), byteOrder());
        return elements;
    }

    /// Encodes wide elements through the codec's own EncodeRow() for bytes, or through `encodeBytes`.
    template <FileElement T>
    int encodeAsBytes(const T* row, int count) {
        return encodeAsBytes(row, count, [this](const uchar* bytes, int size) { return EncodeRow(bytes, size); });
    }
    template <FileElement T, class EncodeBytes>
    int encodeAsBytes(const T* row, int count, EncodeBytes&& encodeBytes) {
        const auto* bytes = reinterpret_cast<const uchar*>(row);
        if (byteOrder() == bigEndian) {
            m_swapped.resize(std::size_t(count) * sizeof(T));
            qbswap<sizeof(T)>(row, count, m_swapped.data());
            bytes = m_swapped.data();
        }
        return encodeBytes(bytes, count * int(sizeof(T)));
    }

    BaseReadWrite* const m_io;

private:
    std::vector<uchar> m_swapped;
};

/// A codec of bytes that also takes 16-bit and float rows, stored in the file's byte order.
class ByteStreamCodec : public BaseCodec {
public:
    using BaseCodec::BaseCodec;
    using BaseCodec::DecodeRow;
    using BaseCodec::EncodeRow;

    int DecodeRow(quint16* row, int count) override { return decodeAsBytes(row, count); }
    int DecodeRow(float* row, int count) override { return decodeAsBytes(row, count); }
    int EncodeRow(const quint16* row, int count) override { return encodeAsBytes(row, count); }
    int EncodeRow(const float* row, int count) override { return encodeAsBytes(row, count); }
};

} // namespace Nirax::Document::FileFormat::Codecs
