#include "fileformat/png/PngChunks.h"

#include <zlib.h>

namespace Nirax::Document::FileFormat {
namespace {

quint32 continueCrc(quint32 crc, const void* bytes, qint64 count) {
    return count > 0 ? quint32(crc32_z(crc, static_cast<const Bytef*>(bytes), std::size_t(count))) : crc;
}

quint32 crcOf(ChunkType type, QByteArrayView data = {}) {
    const quint32 letters = qToBigEndian(quint32(type));
    return continueCrc(continueCrc(0, &letters, sizeof letters), data.data(), data.size());
}

} // namespace

Chunk Chunk::read(BaseReadWrite& file, ChunkType type, const ChunkPlace& place) {
    require(file.Seek(place.position), ErrorText::SeekError);
    const QByteArray data = file.Read(place.length);
    require(data.size() == place.length, ErrorText::ReadError);
    return {data, file.ReadLong() == crcOf(type, data)};
}

void Chunk::write(BaseReadWrite& file, ChunkType type, QByteArrayView data) {
    file.WriteLong(quint32(data.size()));
    file.WriteLong(quint32(type));
    file.Write(data);
    file.WriteLong(crcOf(type, data));
}

void Chunk::requireCrc(bool matches) {
    require(matches, QT_TRANSLATE_NOOP("FileFormat", "CRC error!"));
}

void PngProxy::openNextChunk() {
    require(m_file.Seek(m_chunks.front().position), ErrorText::SeekError);
    m_left = m_chunks.front().length;
    m_crc = crcOf(ChunkType::IDAT);
    m_chunks = m_chunks.subspan(1);
    closeIfRead();
}

void PngProxy::closeIfRead() {
    if (m_left == 0)
        Chunk::requireCrc(m_file.ReadLong() == m_crc);
}

qint64 PngProxy::ReadBuffer(uchar* bytes, qint64 count) {
    while (m_left == 0 && !m_chunks.empty())
        openNextChunk();
    const qint64 wanted = std::min(count, m_left);
    if (wanted <= 0)
        return 0;
    require(m_file.ReadBuffer(bytes, wanted) == wanted, ErrorText::ReadError);
    m_crc = continueCrc(m_crc, bytes, wanted);
    m_left -= wanted;
    closeIfRead();
    return wanted;
}

void PngProxy::FinishReading() {
    std::array<uchar, 4096> rest;
    while (m_left > 0)
        ReadBuffer(rest.data(), std::ssize(rest));
}

qint64 PngProxy::WriteBuffer(const uchar* bytes, qint64 count) {
    constexpr qsizetype fullChunk = 8192;
    m_pending.append(reinterpret_cast<const char*>(bytes), count);
    if (m_pending.size() >= fullChunk)
        Flush();
    return count;
}

void PngProxy::Flush() {
    if (!m_pending.isEmpty())
        Chunk::write(m_file, ChunkType::IDAT, m_pending);
    m_pending.resize(0);
}

} // namespace Nirax::Document::FileFormat
