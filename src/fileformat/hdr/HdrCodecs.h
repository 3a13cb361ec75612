// The row codecs of Radiance pictures. A row is one scanline: a red, green, blue and exponent byte for each pixel.
#pragma once

#include "fileformat/codec/BaseCodec.h"

namespace Nirax::Document::FileFormat::Codecs {

/// Codes the four components one after the other, behind a marker and the scanline's length.
class NewRleCodec : public BaseCodec {
public:
    static constexpr quint16 marker = 0x0202;

    using BaseCodec::BaseCodec;
    using BaseCodec::DecodeRow;
    using BaseCodec::EncodeRow;

    /// Broken data throw nothing: the result is the number of samples before them.
    int DecodeRow(uchar* row, int count) override;

    /// The result leaves out the marker and the length.
    int EncodeRow(const uchar* row, int count) override;

private:
    bool decodeComponent(uchar* samples, int width, int count, int& decoded);
    void encodeComponent(const uchar* samples, int width);

    std::vector<uchar> m_codes;
};

/// The older scanlines are taken as they are: their runs are not expanded.
class OldRleCodec : public BaseCodec {
public:
    using BaseCodec::BaseCodec;
};

} // namespace Nirax::Document::FileFormat::Codecs
