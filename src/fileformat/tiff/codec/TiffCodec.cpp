#include "fileformat/tiff/codec/TiffCodec.h"

#include "fileformat/tiff/TiffFileStruct.h"

namespace Nirax::Document::FileFormat::Codecs {

TiffCodec::TiffCodec(TiffFileStruct* file) : TiffCodec(file->Directory(), file) {}

TiffCodec::TiffCodec(const TiffDirectory& directory, BaseReadWrite* io)
    : ByteStreamCodec(io), m_width(int(directory.chunkWidth())), m_samples(int(directory.samplesInChunk())),
      m_bits(int(directory.bitsPerSample)), m_rowBytes(int(directory.rowSize(directory.chunkWidth()))),
      m_reverseFill(directory.fillOrder == TiffFillOrder::LowBitFirst),
      m_planesApart(directory.samplesInChunk() != directory.samplesPerPixel) {}

int TiffCodec::DecodeRow(uchar* row, int count) {
    const int read = int(m_io->ReadBuffer(row, count));
    if (m_reverseFill && read > 0)
        std::transform(row, row + read, row, reverseBits);
    return read;
}

void TiffCodec::requireLayout(unsigned samples, unsigned bits) const {
    require(!m_planesApart && m_samples == int(samples) && m_bits == int(bits), ErrorText::DamagedFile);
}

} // namespace Nirax::Document::FileFormat::Codecs
