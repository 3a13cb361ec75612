// The tile codecs of the layered document format. Each call codes one whole unit, usually a tile of 4096 samples, as
// one self-contained deflate stream, so that a reader can seek straight to any tile. Wide samples are stored in the
// stream's byte order.
#pragma once

#include "fileformat/codec/BaseCodec.h"
#include "fileformat/codec/ZlibStream.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace Nirax::Document::FileFormat::Codecs {

/// One deflate stream a call. Decoding leaves the device right after the bytes of the stream that were used.
class NiraxZipCodec : public BaseCodec {
public:
    explicit NiraxZipCodec(BaseReadWrite* io) : BaseCodec(io), m_stream(io) {}

    using BaseCodec::DecodeRow;
    using BaseCodec::EncodeRow;
    int DecodeRow(uchar* row, int count) override;
    int DecodeRow(quint16* row, int count) override { return decodeWide(row, count); }
    int DecodeRow(float* row, int count) override { return decodeWide(row, count); }
    int DecodeRow(double* row, int count) override { return decodeWide(row, count); }
    int EncodeRow(const uchar* row, int count) override;
    int EncodeRow(const quint16* row, int count) override { return encodeWide(row, count); }
    int EncodeRow(const float* row, int count) override { return encodeWide(row, count); }
    int EncodeRow(const double* row, int count) override { return encodeWide(row, count); }

protected:
    /// The bytes of one whole stream, and the bytes inflated from one.
    int deflateBytes(const uchar* bytes, int count);
    int inflateBytes(uchar* bytes, int count);

    /// Samples of any type as this codec codes them, whatever a subclass does with whole tiles.
    template <class T>
    int decodePlain(T* row, int count) {
        if constexpr (std::is_same_v<T, uchar>)
            return inflateBytes(row, count);
        else
            return decodeWide(row, count);
    }
    template <class T>
    int encodePlain(const T* row, int count) {
        if constexpr (std::is_same_v<T, uchar>)
            return deflateBytes(row, count);
        else
            return encodeWide(row, count);
    }

    /// Wide samples as one stream of their bytes in the stream's order, whatever a subclass does with bytes.
    template <class T>
    int decodeWide(T* row, int count) {
        const int bytes = inflateBytes(reinterpret_cast<uchar*>(row), count * int(sizeof(T)));
        if (bytes <= 0)
            return bytes;
        const int elements = bytes / int(sizeof(T));
        convertByteOrder(row, std::size_t(elements), byteOrder());
        return elements;
    }
    template <class T>
    int encodeWide(const T* row, int count) {
        m_wide.resize(std::size_t(count) * sizeof(T));
        std::memcpy(m_wide.data(), row, m_wide.size());
        convertByteOrder(reinterpret_cast<T*>(m_wide.data()), std::size_t(count), byteOrder());
        return deflateBytes(m_wide.data(), int(m_wide.size()));
    }

private:
    ZlibStream m_stream;
    std::vector<uchar> m_wide;
};

/// Codes whole tiles in its own way, and any other unit as NiraxZipCodec does: Derived has decodeTile() and
/// encodeTile() for every sample type.
template <class Derived>
class NiraxTileCodec : public NiraxZipCodec {
public:
    using NiraxZipCodec::NiraxZipCodec;

    using NiraxZipCodec::DecodeRow;
    using NiraxZipCodec::EncodeRow;
    int DecodeRow(uchar* row, int count) override { return self().decodeTile(row, count); }
    int DecodeRow(quint16* row, int count) override { return self().decodeTile(row, count); }
    int DecodeRow(float* row, int count) override { return self().decodeTile(row, count); }
    int DecodeRow(double* row, int count) override { return self().decodeTile(row, count); }
    int EncodeRow(const uchar* row, int count) override { return self().encodeTile(row, count); }
    int EncodeRow(const quint16* row, int count) override { return self().encodeTile(row, count); }
    int EncodeRow(const float* row, int count) override { return self().encodeTile(row, count); }
    int EncodeRow(const double* row, int count) override { return self().encodeTile(row, count); }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

/// A whole tile is one stream of a marker byte, always written as 0 and never looked at, and the samples unchanged:
/// it predicts nothing.
class NiraxZipPredCodec : public NiraxTileCodec<NiraxZipPredCodec> {
public:
    using NiraxTileCodec::NiraxTileCodec;

private:
    friend class NiraxTileCodec<NiraxZipPredCodec>;
    template <class T>
    int decodeTile(T* row, int count);
    template <class T>
    int encodeTile(const T* row, int count);

    std::vector<uchar> m_tile;
};

/// A lossy transform code of whole tiles: sixteen blocks of 16 x 16 samples, each transformed, quantised to a signed
/// byte a coefficient, and deflated together, low frequencies of all blocks first.
class NiraxLossyCodec : public NiraxTileCodec<NiraxLossyCodec> {
public:
    static constexpr int tileSamples = 4096;

    using NiraxTileCodec::NiraxTileCodec;

    /// The quantiser of a coefficient, by the sum of its two frequencies.
    static int Quantiser(int v, int u);

private:
    friend class NiraxTileCodec<NiraxLossyCodec>;
    template <class T>
    int decodeTile(T* row, int count);
    template <class T>
    int encodeTile(const T* row, int count);

    void forward();
    void inverse();

    std::array<qint8, tileSamples> m_coefficients{};
    std::array<float, tileSamples> m_values{};
    std::array<float, tileSamples> m_work{};
};

} // namespace Nirax::Document::FileFormat::Codecs
