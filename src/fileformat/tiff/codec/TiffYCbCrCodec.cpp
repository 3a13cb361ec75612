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
    this->requireLayout(3, 8);
    m_units.resize(std::size_t(divideRoundingUp(this->m_width, m_unit.width) * (m_unit.area() + chromaSamples)));
}

template <class Source>
void YCbCrCodec<Source>::Reset() {
    Source::Reset();
    m_rowInUnit = 0;
}

template <class Source>
int YCbCrCodec<Source>::DecodeRow(uchar* rows, int count) {
    return this->decodeRows(rows, count, [this](uchar* row) { readRow(row); });
}

template <class Source>
void YCbCrCodec<Source>::readRow(uchar* rgb) {
    if (const int size = int(m_units.size()); m_rowInUnit == 0)
        require(Source::DecodeRow(m_units.data(), size) == size, ErrorText::ReadError);

    const int lumaSamples = int(m_unit.area());
    for (int x = 0; x < this->m_width; ++x) {
        const uchar* unit = m_units.data() + x / m_unit.width * (lumaSamples + chromaSamples);
        const uchar luma = unit[m_rowInUnit * m_unit.width + x % m_unit.width];
        const YCbCr<float> stored{centred(luma), centred(unit[lumaSamples]), centred(unit[lumaSamples + 1])};
        const auto color = toRgb(stored);
        for (const float value : {color.r, color.g, color.b})
            *rgb++ = uchar(uncentred(value, 255));
    }
    m_rowInUnit = (m_rowInUnit + 1) % m_unit.height;
}

template class YCbCrCodec<TiffCodec>;
template class YCbCrCodec<TiffLZWCodec>;

} // namespace Nirax::Document::FileFormat::Codecs
