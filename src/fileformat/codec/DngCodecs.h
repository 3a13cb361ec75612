// The decoders of the compressions that DNG adds to lossless JPEG and plain packing: lossy JPEG tiles and strips,
// PackBits, and deflate with the TIFF and DNG predictors. The reader resets a codec at every strip or tile and asks
// for one row or one whole tile at a time; a short count is the end or a fault of the data. One reader, one thread.
#pragma once

#include "fileformat/codec/BaseCodec.h"
#include "fileformat/codec/ZlibStream.h"

#include <memory>
#include <optional>

namespace Nirax::Document::FileFormat {
class JpegFileStruct;
}

namespace Nirax::Document::FileFormat::Codecs {

/// A new decompressor on every Reset(), from the reader's position. JPEG errors in Reset() pass to the caller.
class LossyJpegCodec : public BaseCodec {
public:
    explicit LossyJpegCodec(BaseReadWrite* io);
    ~LossyJpegCodec() override;

    void Reset() override;

protected:
    /// The next scanline into `row`, when it has room for it and the stream has one; else false.
    bool nextScanline(uchar* row, int room);

    std::unique_ptr<JpegFileStruct> m_jpeg;
    unsigned m_scanlines = 0; ///< read so far
};

/// All scanlines of a tile in one call, whose count must be the tile's; the decompressor is finished after them.
class TileLossyJpegCodec : public LossyJpegCodec {
public:
    using BaseCodec::DecodeRow;
    using LossyJpegCodec::LossyJpegCodec;
    int DecodeRow(uchar* row, int count) override;
};

/// One scanline a call; the row must hold exactly one.
class StripLossyJpegCodec : public LossyJpegCodec {
public:
    using BaseCodec::DecodeRow;
    using LossyJpegCodec::LossyJpegCodec;
    int DecodeRow(uchar* row, int count) override;
};

/// PackBits packets; a row ends where its count is reached, also inside a packet.
class DNGPackBitsCodec : public BaseCodec {
public:
    using BaseCodec::BaseCodec;
    using BaseCodec::DecodeRow;
    int DecodeRow(uchar* row, int count) override;
    int DecodeRow(quint16* row, int count) override { return decodeAsBytes(row, count); }
};

/// Deflate, then the predictor undone row by row, `rowBytes` bytes a row: horizontal differences of whole samples
/// `samplesPerPixel` apart (predictor 2; twice and four times as far for 34892 and 34893), or the floating-point
/// predictor, which differences bytes and stores each row as slices of the samples' bytes, the most significant
/// slice first (predictor 3; 34894 and 34895 again two and four pixels apart).
class DNGZipCodec : public BaseCodec {
public:
    DNGZipCodec(BaseReadWrite* io, unsigned predictor, unsigned rowBytes, unsigned samplesPerPixel = 1);

    /// Ends the current stream; the next decoding starts a new one at the reader's position.
    void Reset() override;

    /// Up to `count` inflated bytes; fewer at the stream's end, and none after it.
    int Decode(uchar* bytes, int count);

    using BaseCodec::DecodeRow;
    int DecodeRow(uchar* row, int count) override;
    int DecodeRow(quint16* row, int count) override;
    int DecodeRow(uint24* row, int count) override;
    int DecodeRow(quint32* row, int count) override;
    int DecodeRow(float16* row, int count) override;
    int DecodeRow(float24* row, int count) override;
    int DecodeRow(float* row, int count) override;

private:
    enum class Prediction { None, Horizontal, FloatingPoint, Unknown };

    template <class T>
    int decode(T* row, int count);
    void undoHorizontal(uchar* row, unsigned length, unsigned sampleSize) const;
    void undoFloatingPoint(uchar* row, unsigned length, unsigned sampleSize, uchar* out) const;

    std::optional<ZlibStream> m_stream;
    Prediction m_prediction;
    unsigned m_stride; ///< pixels between the samples that a difference links, times samples per pixel
    unsigned m_rowBytes;
    std::vector<uchar> m_work;
};

} // namespace Nirax::Document::FileFormat::Codecs
