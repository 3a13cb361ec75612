// Reads ThunderScan data: 4-bit grey as runs, small differences and plain values.
#pragma once

#include "fileformat/tiff/codec/TiffCodec.h"

namespace Nirax::Document::FileFormat::Codecs {

class TiffThunderScanCodec : public TiffCodec {
public:
    explicit TiffThunderScanCodec(TiffFileStruct* file) : TiffCodec(file) { requireLayout(1, 4); }

    using TiffCodec::DecodeRow;
    int DecodeRow(uchar* rows, int count) override;

private:
    void ReadRow(uchar* row);
};

} // namespace Nirax::Document::FileFormat::Codecs
