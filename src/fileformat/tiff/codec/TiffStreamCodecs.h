// PackBits and Deflate, which TIFF shares with other formats, as TIFF codecs.
#pragma once

#include "fileformat/codec/PackBitsCodec.h"
#include "fileformat/codec/ZlibStream.h"
#include "fileformat/tiff/codec/TiffCodec.h"

namespace Nirax::Document::FileFormat::Codecs {

class TiffPackBitsCodec : public TiffCodec {
public:
    using TiffCodec::DecodeRow;
    using TiffCodec::EncodeRow;
    using TiffCodec::TiffCodec;

    int DecodeRow(uchar* row, int count) override { return m_packBits.DecodeRow(row, count); }

    /// Packs each row of a tile by itself, as readers may expect.
    int EncodeRow(const uchar* rows, int count) override {
        int written = 0;
        for (int done = 0; done < count; done += m_rowBytes)
            written += m_packBits.EncodeRow(rows + done, std::min(m_rowBytes, count - done));
        return written;
    }

private:
    PackBitsCodec m_packBits{m_io};
};

/// Each chunk is one zlib stream. What was read ahead of a stream's end is handed back, so that the device stands on
/// the first byte after the coded data.
class TiffZipCodec : public TiffCodec {
public:
    using TiffCodec::DecodeRow;
    using TiffCodec::EncodeRow;
    using TiffCodec::TiffCodec;

    void Reset() override { m_stream.finish(); }
    int FlushData() override {
        m_stream.returnUnusedInput();
        return m_stream.finish();
    }
    int DecodeRow(uchar* row, int count) override {
        const int decoded = m_stream.read(row, count);
        if (m_stream.exhausted())
            m_stream.returnUnusedInput();
        return decoded;
    }
    int EncodeRow(const uchar* row, int count) override { return m_stream.write(row, count); }

private:
    ZlibStream m_stream{m_io};
};

} // namespace Nirax::Document::FileFormat::Codecs
