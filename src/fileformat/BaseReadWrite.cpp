#include "fileformat/BaseReadWrite.h"

#include <QBuffer>

#include <cstring>

namespace Nirax::Document::FileFormat {

BaseReadWrite::BaseReadWrite(QIODevice* device, quint16 byteOrder) : m_device(device) {
    SetByteOrder(byteOrder);
    ReleaseCodec();
}

BaseReadWrite::BaseReadWrite(const BaseReadWrite& other) : BaseReadWrite(other.Device(), other.m_byteOrder) {}

BaseReadWrite::~BaseReadWrite() {
    m_codec.reset();
}

void BaseReadWrite::ReleaseCodec() {
    m_codec = std::make_shared<Codecs::BaseCodec>(this);
}

QIODevice* BaseReadWrite::Device() const {
    if (m_next != m_end) {
        m_device->seek(BaseReadWrite::Position());
        m_next = m_end;
    }
    return m_device;
}

qint64 BaseReadWrite::Size() const {
    return m_device->size();
}

qint64 BaseReadWrite::Position() const {
    return m_device->pos() - (m_end - m_next);
}

bool BaseReadWrite::Seek(qint64 position) {
    // A buffer that is only read refuses a place beyond its end, as the device would, without logging a complaint
    // for each place that a file names; a buffer that is written grows to the place with zeros.
    const bool beyondReadOnly =
        !m_device->isWritable() && qobject_cast<QBuffer*>(m_device) && position > m_device->size();
    const bool outside = position < 0 || beyondReadOnly;
    if (outside || !m_device->seek(position))
        return false;
    m_next = m_end;
    return true;
}

bool BaseReadWrite::Holds(quint64 position, quint64 length) const {
    const auto size = quint64(Size());
    return position <= size && length <= size - position;
}

void BaseReadWrite::readAhead() {
    const qint64 count = m_device->read(reinterpret_cast<char*>(m_ahead.data()), bufferSize);
    require(count > 0, ErrorText::ReadError);
    m_next = m_ahead.data();
    m_end = m_next + count;
}

void BaseReadWrite::ungetChar(uchar byte) {
    if (m_next != m_ahead.data())
        *--m_next = byte;
    else
        Device()->ungetChar(char(byte));
}

qint64 BaseReadWrite::readBytes(void* bytes, qint64 count) {
    if (count <= 0)
        return 0;
    const qint64 held = std::min<qint64>(count, m_end - m_next);
    std::memcpy(bytes, m_next, std::size_t(held));
    m_next += held;
    if (held == count)
        return count;
    const qint64 read = m_device->read(static_cast<char*>(bytes) + held, count - held);
    return read < 0 && held > 0 ? held : held + read;
}

void BaseReadWrite::readExactlyAt(quint64& position, void* bytes, qint64 count) {
    const qint64 home = Position();
    require(Seek(qint64(position)), ErrorText::SeekError);
    const qint64 read = readBytes(bytes, count);
    Seek(home);
    require(read == count, ErrorText::ReadError);
    position += quint64(count);
}

qint64 BaseReadWrite::ReadBuffer(uchar* bytes, qint64 count) {
    return readBytes(bytes, count);
}

qint64 BaseReadWrite::ReadBuffer(uchar* bytes, qint64 count, quint64& position) {
    const qint64 home = Position();
    if (!Seek(qint64(position)))
        return 0;
    const qint64 read = std::max<qint64>(readBytes(bytes, count), 0);
    Seek(home);
    position += quint64(read);
    return read;
}

QByteArray BaseReadWrite::Read(qint64 count) {
    QIODevice* device = Device();
    return device->read(std::max<qint64>(std::min(count, device->bytesAvailable()), 0));
}

QByteArray BaseReadWrite::ReadAll() {
    return Device()->readAll();
}

qint64 BaseReadWrite::writeBytes(const void* bytes, qint64 count) {
    require(count == 0 || Device()->write(static_cast<const char*>(bytes), count) == count, ErrorText::WriteError);
    return count;
}

qint64 BaseReadWrite::WriteBuffer(const uchar* bytes, qint64 count) {
    return writeBytes(bytes, count);
}

qint64 BaseReadWrite::WriteBuffer(const char* text) {
    return text ? writeBytes(text, qint64(std::strlen(text)) + 1) : 0;
}

} // namespace Nirax::Document::FileFormat
