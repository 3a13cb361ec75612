// The row codecs that keep a unit in one deflate stream. Their destructors finish an open stream but cannot report a
// failure, so a writer ends every unit with FlushData().
#pragma once

#include "fileformat/codec/BaseCodec.h"
#include "fileformat/codec/ZlibStream.h"

namespace Nirax::Document::FileFormat::Codecs {

/// After the stream's end it delivers nothing until FlushData(), and the device stands right after the stream.
class ZipCodec : public ByteStreamCodec {
public:
    explicit ZipCodec(BaseReadWrite* io) : ByteStreamCodec(io), m_stream(io) {}
    ~ZipCodec() override;

    using ByteStreamCodec::DecodeRow;
    using ByteStreamCodec::EncodeRow;
    int DecodeRow(uchar* row, int count) override;
    int EncodeRow(const uchar* row, int count) override;
    int FlushData() override;

protected:
    /// The stream's bytes as they are, whatever a derived codec makes of its rows.
    int inflateBytes(uchar* bytes, int count);
    int deflateBytes(const uchar* bytes, int count) { return m_stream.write(bytes, count); }

private:
    ZlibStream m_stream;
};

/// Stores each sample as its difference from the one to its left. A float row is first cut into four slices of bytes,
/// the most significant first, and one chain of differences runs through all four.
class ZipPredCodec : public ZipCodec {
public:
    explicit ZipPredCodec(BaseReadWrite* io) : ZipCodec(io) {}

    using ZipCodec::DecodeRow;
    using ZipCodec::EncodeRow;
    int DecodeRow(uchar* row, int count) override;
    int DecodeRow(quint16* row, int count) override;
    int DecodeRow(float* row, int count) override;
    int EncodeRow(const uchar* row, int count) override;
    int EncodeRow(const quint16* row, int count) override;
    int EncodeRow(const float* row, int count) override;

private:
    template <class T>
    int decodeDifferences(T* row, int count);
    /// The row may be the scratch array itself.
    template <class T>
    int encodeDifferences(const T* row, int count, std::vector<T>& scratch);

    std::vector<uchar> m_bytes;
    std::vector<quint16> m_words;
};

/// The stream of PNG image data. It keeps what it read ahead, and goes idle by itself where the stream or the data end.
class PngZipCodec : public BaseCodec {
public:
    PngZipCodec(BaseReadWrite* io, bool raw, int level) : BaseCodec(io), m_stream(io, raw, level) {}

    using BaseCodec::DecodeRow;
    using BaseCodec::EncodeRow;
    int DecodeRow(uchar* row, int count) override;
    /// A row of no bytes writes nothing, not even the stream's header.
    int EncodeRow(const uchar* row, int count) override;
    int FlushData() override { return m_stream.finish(); }

private:
    ZlibStream m_stream;
};

} // namespace Nirax::Document::FileFormat::Codecs
