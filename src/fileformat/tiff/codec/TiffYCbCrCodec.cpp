#include "fileformat/tiff/codec/TiffYCbCrCodec.h"

#include "fileformat/tiff/TiffFileStruct.h"
#include "fileformat/tiff/codec/YCbCr.h"

namespace Nirax::Document::FileFormat::Codecs {
namespace {

constexpr int chromaSamples = 2;

float centred(uchar sample) {
    return float(sample - 128);
}

} // namespace

template <class Source>
YCbCrCodec<Source>::YCbCrCodec(TiffFileStruct* file)
    : Source(file), m_unit(file->Directory().ycbcrSubsamplingH, file->Directory().ycbcrSubsamplingV) {
    this->requireLayout(rgbSamples, 8);
    InitBuffer();
}

template <class Source>
void YCbCrCodec<Source>::Reset() {
    Source::Reset();
    InitBuffer();
    m_rowInUnit = 0;
}

template <class Source>
void YCbCrCodec<Source>::InitBuffer() {
    const auto units = std::size_t(divideRoundingUp(this->m_width, m_unit.width));
    m_units.resize(units * std::size_t(m_unit.area() + chromaSamples));
    m_pixelRowBytes = units * std::size_t(m_unit.width * rgbSamples);
    m_pixels.resize(m_pixelRowBytes * std::size_t(m_unit.height));
    m_rowStarts.clear();
    for (int y = 0; y < m_unit.height; ++y)
        m_rowStarts.push_back(m_pixels.data() + std::size_t(y) * m_pixelRowBytes);
}

template <class Source>
int YCbCrCodec<Source>::DecodeRow(uchar* rows, int count) {
    // Whatever ends a row of data units, the rows before it are delivered.
    return this->template decodeRows<Source::RowFailures::Every>(rows, count, [this](uchar* row) { readRow(row); });
}

template <class Source>
void YCbCrCodec<Source>::readRow(uchar* rgb) {
    if (m_rowInUnit == 0)
        DecodeStrip();
    std::copy_n(m_pixels.data() + std::size_t(m_rowInUnit) * m_pixelRowBytes, this->m_width * rgbSamples, rgb);
    m_rowInUnit = (m_rowInUnit + 1) % m_unit.height;
}

template <class Source>
void YCbCrCodec<Source>::DecodeStrip() {
    const int size = int(m_units.size());
    require(Source::DecodeRow(m_units.data(), size) == size, ErrorText::ReadError);
    m_unitColumns = m_rowStarts;
    for (std::size_t position = 0; position < m_units.size();) {
        ReadMCU(m_unitColumns, position);
        for (uchar*& row : m_unitColumns)
            row += m_unit.width * rgbSamples;
    }
}

template <class Source>
void YCbCrCodec<Source>::ReadMCU(std::span<uchar* const> rows, std::size_t& position) const {
    const uchar* unit = m_units.data() + position;
    const int lumaSamples = int(m_unit.area());
    const float cb = centred(unit[lumaSamples]);
    const float cr = centred(unit[lumaSamples + 1]);
    for (int y = 0; y < m_unit.height; ++y) {
        uchar* rgb = rows[std::size_t(y)];
        for (int x = 0; x < m_unit.width; ++x) {
            const auto color = toRgb(YCbCr<float>{centred(unit[y * m_unit.width + x]), cb, cr});
            for (const float value : {color.r, color.g, color.b})
                *rgb++ = uchar(uncentred(value, 255));
        }
    }
    position += std::size_t(lumaSamples + chromaSamples);
}

template class YCbCrCodec<TiffCodec>;
template class YCbCrCodec<TiffLZWCodec>;

} // namespace Nirax::Document::FileFormat::Codecs
