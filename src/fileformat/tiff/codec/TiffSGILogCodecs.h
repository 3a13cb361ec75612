// Reads the SGI Log encodings of high dynamic range as 16-bit grey or RGB rows.
#pragma once

#include "fileformat/tiff/codec/TiffCodec.h"

namespace Nirax::Document::FileFormat::Codecs {

/// `PixelBits` is 16 for luminance alone, or 24 or 32 with colour.
template <int PixelBits>
class SGILogCodec : public TiffCodec {
public:
    explicit SGILogCodec(TiffFileStruct* file);

    using TiffCodec::DecodeRow;
    int DecodeRow(quint16* rows, int count) override;

private:
    void ReadRow(quint16* samples);

    std::vector<quint32> m_pixels;
};

extern template class SGILogCodec<16>;
extern template class SGILogCodec<24>;
extern template class SGILogCodec<32>;

using TiffSGILogCodec = SGILogCodec<16>;
using TiffSGILog24Codec = SGILogCodec<24>;
using TiffSGILog32Codec = SGILogCodec<32>;

} // namespace Nirax::Document::FileFormat::Codecs
