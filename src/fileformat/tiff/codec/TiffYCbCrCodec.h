// Reads subsampled YCbCr data, plain or LZW-compressed, as RGB rows.
#pragma once

#include "fileformat/tiff/codec/TiffLZWCodec.h"

#include <span>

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
    static constexpr int rgbSamples = 3;

    /// Sizes the buffers of a row of data units.
    void InitBuffer();
    void readRow(uchar* rgb);
    /// Reads a row of data units and converts it into the rows of pixels that it covers.
    void DecodeStrip();
    /// Converts the data unit at `position`, which it advances past the unit, into the pixels at `rows`.
    void ReadMCU(std::span<uchar* const> rows, std::size_t& position) const;

    ISize m_unit;
    int m_rowInUnit = 0;
    std::vector<uchar> m_units;  ///< One row of them.
    std::vector<uchar> m_pixels; ///< The rows that they cover, of whole units.
    std::size_t m_pixelRowBytes = 0;
    std::vector<uchar*> m_rowStarts;
    std::vector<uchar*> m_unitColumns; ///< Where the next unit goes in each row.
};

extern template class YCbCrCodec<TiffCodec>;
extern template class YCbCrCodec<TiffLZWCodec>;

using TiffYCbCrCodec = YCbCrCodec<TiffCodec>;
using TiffLZWYCbCrCodec = YCbCrCodec<TiffLZWCodec>;

} // namespace Nirax::Document::FileFormat::Codecs
