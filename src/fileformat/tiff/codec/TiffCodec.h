// The base of all TIFF codecs, and by itself the one of uncompressed data. A compression is written once, on bytes;
// wider samples pass through that and change their byte order here. A codec serves one directory of its file.
#pragma once

#include "base/Geometry.h"
#include "fileformat/BaseReadWrite.h"
#include "fileformat/tiff/TiffDirectory.h"

namespace Nirax::Document::FileFormat {
class TiffFileStruct;
}

namespace Nirax::Document::FileFormat::Codecs {

constexpr uchar reverseBits(uchar byte) {
    unsigned bits = byte;
    bits = (bits & 0xF0) >> 4 | (bits & 0x0F) << 4;
    bits = (bits & 0xCC) >> 2 | (bits & 0x33) << 2;
    return uchar((bits & 0xAA) >> 1 | (bits & 0x55) << 1);
}

/// A reader seeks to a chunk, calls Reset(), and asks for a row of a strip or for some rows of a tile. A writer calls
/// PreEncodeStrip() or PreEncodeTile(), hands over the rows, and calls FlushData(). No decoder knows how many bytes its
/// chunk has.
class TiffCodec : public ByteStreamCodec {
public:
    explicit TiffCodec(TiffFileStruct* file);

    /// For a chunk of that directory's layout, coded through another reader and writer, such as one in memory.
    TiffCodec(const TiffDirectory& directory, BaseReadWrite* io);

    using ByteStreamCodec::DecodeRow;
    using ByteStreamCodec::EncodeRow;
    int DecodeRow(uchar* row, int count) override;
    int DecodeRow(uint24* row, int count) override { return decodeAsBytes(row, count); }
    int DecodeRow(quint32* row, int count) override { return decodeAsBytes(row, count); }
    int DecodeRow(quint64* row, int count) override { return decodeAsBytes(row, count); }
    int DecodeRow(double* row, int count) override { return decodeAsBytes(row, count); }
    int EncodeRow(const quint32* row, int count) override { return encodeAsBytes(row, count); }
    int EncodeRow(const quint64* row, int count) override { return encodeAsBytes(row, count); }
    int EncodeRow(const double* row, int count) override { return encodeAsBytes(row, count); }

    /// The rows of the strip that follows: the last strip may have fewer than the directory says.
    virtual void PreEncodeStrip(unsigned /*rowsPerStrip*/) {}
    virtual void PreEncodeTile(unsigned /*tileWidth*/, unsigned /*tileLength*/) {}

    /// What an encoder's chunks share, for the tag "JPEGTables".
    virtual QByteArray Tables() const { return {}; }

protected:
    /// The next byte with its bits in the directory's fill order.
    uchar ReadDataByte() { return m_reverseFill ? reverseBits(m_io->GetChar()) : m_io->GetChar(); }

    /// For compressions that can only mean one layout: throws "Damaged file!" for any other.
    void requireLayout(unsigned samples, unsigned bits) const;

    /// Which failures of a row end a request with the rows before it: the file's, or every exception.
    enum class RowFailures { OfTheFile, Every };

    /// Calls `readRow` for each row of the request, and returns the elements of the rows that came before an error.
    template <RowFailures caught = RowFailures::OfTheFile, class T, class ReadRow>
    int decodeRows(T* rows, int count, ReadRow readRow) {
        const int length = m_rowBytes / int(sizeof(T));
        int done = 0;
        try {
            for (; length > 0 && count - done >= length; done += length)
                readRow(rows + done);
        } catch (const FileFormatError&) {
            // The short count tells the reader.
        } catch (...) {
            if constexpr (caught != RowFailures::Every)
                throw;
        }
        return done;
    }

    const int m_width;   ///< Of a chunk.
    const int m_samples; ///< In a pixel of a chunk.
    const int m_bits;
    const int m_rowBytes;

private:
    const bool m_reverseFill;
    const bool m_planesApart;
};

} // namespace Nirax::Document::FileFormat::Codecs
