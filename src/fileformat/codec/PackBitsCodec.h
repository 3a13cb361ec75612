// The PackBits run-length scheme. Runs never continue into the next row, and one that would is cut at the row's end.
#pragma once

#include "fileformat/codec/BaseCodec.h"

namespace Nirax::Document::FileFormat::Codecs {

class PackBitsCodec : public ByteStreamCodec {
public:
    using ByteStreamCodec::ByteStreamCodec;
    using ByteStreamCodec::DecodeRow;
    using ByteStreamCodec::EncodeRow;

    /// Always fills the row; running out of bytes throws "Read error!".
    int DecodeRow(uchar* row, int count) override;
    int EncodeRow(const uchar* row, int count) override;

private:
    std::vector<uchar> m_packed;
};

} // namespace Nirax::Document::FileFormat::Codecs
