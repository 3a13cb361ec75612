#include "fileformat/codec/BaseCodec.h"

#include "fileformat/BaseReadWrite.h"

namespace Nirax::Document::FileFormat::Codecs {

quint16 BaseCodec::byteOrder() const {
    return m_io->ByteOrder();
}

int BaseCodec::DecodeRow(uchar* row, int count) {
    return int(m_io->ReadBuffer(row, count));
}

int BaseCodec::DecodeRow(quint16* row, int count) {
    return int(m_io->ReadBuffer(row, count));
}

int BaseCodec::DecodeRow(uint24* row, int count) {
    return int(m_io->ReadBuffer(row, count));
}

int BaseCodec::DecodeRow(quint32* row, int count) {
    return int(m_io->ReadBuffer(row, count));
}

int BaseCodec::DecodeRow(quint64* row, int count) {
    return int(m_io->ReadBuffer(row, count));
}

int BaseCodec::DecodeRow(float16* row, int count) {
    return int(m_io->ReadBuffer(row, count));
}

int BaseCodec::DecodeRow(float24* row, int count) {
    return int(m_io->ReadBuffer(row, count));
}

int BaseCodec::DecodeRow(float* row, int count) {
    return int(m_io->ReadBuffer(row, count));
}

int BaseCodec::DecodeRow(double* row, int count) {
    return int(m_io->ReadBuffer(row, count));
}

int BaseCodec::EncodeRow(const uchar* row, int count) {
    return int(m_io->WriteBuffer(row, count));
}

int BaseCodec::EncodeRow(const quint16* row, int count) {
    return int(m_io->WriteBuffer(row, count));
}

int BaseCodec::EncodeRow(const quint32* row, int count) {
    return int(m_io->WriteBuffer(row, count));
}

int BaseCodec::EncodeRow(const quint64* row, int count) {
    return int(m_io->WriteBuffer(row, count));
}

int BaseCodec::EncodeRow(const float* row, int count) {
    return int(m_io->WriteBuffer(row, count));
}

int BaseCodec::EncodeRow(const double* row, int count) {
    return int(m_io->WriteBuffer(row, count));
}

} // namespace Nirax::Document::FileFormat::Codecs
