#include "fileformat/tiff/codec/TiffCodec.h"

#include "fileformat/tiff/TiffFileStruct.h"

namespace Nirax::Document::FileFormat::Codecs {

TiffCodec::TiffCodec(TiffFileStruct* file)
    : ByteStreamCodec(file), m_width(int(file->Directory().chunkWidth())),
      m_samples(int(file->Directory().samplesInChunk())), m_bits(int(file->Directory().bitsPerSample)),
      m_rowBytes(int(file->Directory().rowSize(file->Directory().chunkWidth()))),
      m_reverseFill(file->Directory().fillOrder == TiffFillOrder::LowBitFirst),
      m_planesApart(file->Directory().samplesInChunk() != file->Directory().samplesPerPixel) {}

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
