// Reads subsampled YCbCr data, plain or LZW-compressed, as RGB rows.
#pragma once

#include "fileformat/tiff/codec/TiffLZWCodec.h"

namespace Nirax::Document::FileFormat::Codecs {

/// A data unit is a block of luma samples, row by row, and then one Cb and one Cr. `Source` delivers their bytes.
template <class Source>
class YCbCrCodec : public Source {
public:
    explicit YCbCrCodec(TiffFileStruct* file);

    using Source::DecodeRow;
    void Reset() override;
    int DecodeRow(uchar* rows, int count) override;

private:
    void readRow(uchar* rgb);

    ISize m_unit;
    int m_rowInUnit = 0;
    std::vector<uchar> m_units; ///< One row of them.
};

extern template class YCbCrCodec<TiffCodec>;
extern template class YCbCrCodec<TiffLZWCodec>;

using TiffYCbCrCodec = YCbCrCodec<TiffCodec>;
using TiffLZWYCbCrCodec = YCbCrCodec<TiffLZWCodec>;

} // namespace Nirax::Document::FileFormat::Codecs
