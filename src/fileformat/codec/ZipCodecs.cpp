#include "fileformat/codec/ZipCodecs.h"

#include <numeric>

namespace Nirax::Document::FileFormat::Codecs {
namespace {

constexpr int floatSlices = sizeof(float);

} // namespace

ZipCodec::~ZipCodec() {
    m_stream.returnUnusedInput();
}

int ZipCodec::DecodeRow(uchar* row, int count) {
    return inflateBytes(row, count);
}

int ZipCodec::EncodeRow(const uchar* row, int count) {
    return deflateBytes(row, count);
}

int ZipCodec::inflateBytes(uchar* bytes, int count) {
    const int decoded = m_stream.read(bytes, count);
    if (m_stream.exhausted())
        m_stream.returnUnusedInput();
    return decoded;
}

int ZipCodec::FlushData() {
    m_stream.returnUnusedInput();
    return m_stream.finish();
}

template <class T>
int ZipPredCodec::decodeDifferences(T* row, int count) {
    const int decoded = decodeAsBytes(row, count, [this](uchar* bytes, int size) { return inflateBytes(bytes, size); });
    std::partial_sum(row, row + std::max(decoded, 0), row, [](T sum, T difference) { return T(sum + difference); });
    return decoded;
}

template <class T>
int ZipPredCodec::encodeDifferences(const T* row, int count, std::vector<T>& scratch) {
    scratch.resize(std::size_t(count));
    std::adjacent_difference(row, row + count, scratch.data(), [](T sample, T left) { return T(sample - left); });
    if constexpr (sizeof(T) == 1)
        return deflateBytes(scratch.data(), count);
    return encodeAsBytes(scratch.data(), count,
                         [this](const uchar* bytes, int size) { return deflateBytes(bytes, size); });
}

int ZipPredCodec::DecodeRow(uchar* row, int count) {
    return decodeDifferences(row, count);
}

int ZipPredCodec::DecodeRow(quint16* row, int count) {
    return decodeDifferences(row, count);
}

int ZipPredCodec::DecodeRow(float* row, int count) {
    m_bytes.resize(std::size_t(count) * floatSlices);
    const int bytes = decodeDifferences(m_bytes.data(), count * floatSlices);
    const int complete = std::max(bytes - (floatSlices - 1) * count, 0);
    for (int i = 0; i < complete; ++i) {
        quint32 bits = 0;
        for (int slice = 0; slice < floatSlices; ++slice)
            bits = bits << 8 | m_bytes[std::size_t(slice) * count + i];
        row[i] = std::bit_cast<float>(bits);
    }
    return complete;
}

int ZipPredCodec::EncodeRow(const uchar* row, int count) {
    return encodeDifferences(row, count, m_bytes);
}

int ZipPredCodec::EncodeRow(const quint16* row, int count) {
    return encodeDifferences(row, count, m_words);
}

int ZipPredCodec::EncodeRow(const float* row, int count) {
    m_bytes.resize(std::size_t(count) * floatSlices);
    uchar* next = m_bytes.data();
    for (int shift = 8 * (floatSlices - 1); shift >= 0; shift -= 8)
        for (int i = 0; i < count; ++i)
            *next++ = uchar(std::bit_cast<quint32>(row[i]) >> shift);
    return encodeDifferences(m_bytes.data(), count * floatSlices, m_bytes);
}

int PngZipCodec::DecodeRow(uchar* row, int count) {
    const int decoded = m_stream.read(row, count);
    if (m_stream.exhausted())
        m_stream.finish();
    return decoded;
}

int PngZipCodec::EncodeRow(const uchar* row, int count) {
    if (count > 0)
        return m_stream.write(row, count);
    m_stream.startDeflating();
    return 0;
}

} // namespace Nirax::Document::FileFormat::Codecs
