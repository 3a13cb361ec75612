// Decodes each chunk of 8-bit YCbCr through the JPEG reader, since a chunk is a whole stream but for the tables that
// JPEGTables holds. So subsampled chroma gets the reader's smooth upsampling, and the picture matches what the same
// stream gives as a JPEG file. It holds one chunk's coded bytes and the reader's state.
#pragma once

#include "fileformat/MemoryReadWrite.h"
#include "fileformat/tiff/codec/TiffCodec.h"

#include <memory>

namespace Nirax::Document::FileFormat {
class JpegFileStruct;
}

namespace Nirax::Document::FileFormat::Codecs {

class TiffJpegStreamCodec : public TiffCodec {
public:
    explicit TiffJpegStreamCodec(TiffFileStruct* file);
    ~TiffJpegStreamCodec() override;

    /// Whether the directory is one that this codec decodes.
    static bool takes(const TiffDirectory& image);

    using TiffCodec::DecodeRow;
    void Reset() override;
    int DecodeRow(uchar* rows, int count) override;

private:
    TiffFileStruct* m_file;
    std::unique_ptr<MemoryDevice> m_stream;
    std::unique_ptr<JpegFileStruct> m_jpeg;
    int m_rowsLeft = 0;
};

} // namespace Nirax::Document::FileFormat::Codecs
