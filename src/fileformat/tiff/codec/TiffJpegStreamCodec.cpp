#include "fileformat/tiff/codec/TiffJpegStreamCodec.h"

#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/tiff/TiffFileStruct.h"

namespace Nirax::Document::FileFormat::Codecs {
namespace {

constexpr qsizetype markerSize = 2;

/// The tables without their end, and the chunk without its start, make one stream.
QByteArray wholeStream(const QByteArray& tables, const QByteArray& chunk) {
    if (tables.size() <= markerSize || chunk.size() <= markerSize)
        return chunk;
    return tables.chopped(markerSize) + chunk.sliced(markerSize);
}

} // namespace

TiffJpegStreamCodec::TiffJpegStreamCodec(TiffFileStruct* file) : TiffCodec(file), m_file(file) {}

TiffJpegStreamCodec::~TiffJpegStreamCodec() = default;

/// The frame of each stream says how its chroma is sampled, whatever YCbCrSubSampling says or leaves to its default.
bool TiffJpegStreamCodec::takes(const TiffDirectory& image) {
    return image.compression == TiffCompression::Jpeg && image.photometric == TiffPhotometric::YCbCr
           && image.bitsPerSample == 8 && image.samplesPerPixel == 3 && image.isChunky()
           && image.chunkByteCounts.size() >= image.chunkOffsets.size();
}

void TiffJpegStreamCodec::Reset() {
    const TiffDirectory& image = m_file->Directory();
    const unsigned chunk = m_file->CurrentChunk();
    require(chunk < image.chunkByteCounts.size(), ErrorText::DamagedFile);
    const qint64 length = std::min<qint64>(image.chunkByteCounts[chunk], m_io->BytesLeft());
    m_jpeg.reset();
    m_stream = std::make_unique<MemoryDevice>(wholeStream(image.jpegTables, m_io->Read(length)));
    // What the JPEG library says of a stream that it cannot start is in its own words: the file is damaged.
    try {
        m_jpeg = std::make_unique<JpegFileStruct>(&m_stream->buffer, true);
        m_jpeg->ReadHeader(true, false);
        require(m_jpeg->Width() == unsigned(m_width), ErrorText::DamagedFile);
        m_jpeg->DecodeAsYCbCr();
        m_jpeg->StartDecompress();
        require(m_jpeg->ScanlineSize() == unsigned(m_rowBytes), ErrorText::DamagedFile);
    } catch (const FileFormatError&) {
        m_jpeg.reset();
        throw FileFormatError(ErrorText::DamagedFile);
    }
    m_rowsLeft = int(m_jpeg->Height());
}

int TiffJpegStreamCodec::DecodeRow(uchar* rows, int count) {
    return decodeRows(rows, count, [this](uchar* row) {
        require(m_jpeg && m_rowsLeft-- > 0, ErrorText::DamagedFile);
        m_jpeg->ReadScanlines(&row, 1);
    });
}

} // namespace Nirax::Document::FileFormat::Codecs
