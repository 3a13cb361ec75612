// A binary reader and writer over bytes in memory, which it owns. One thread.
#pragma once

#include "fileformat/BaseReadWrite.h"

#include <QBuffer>

namespace Nirax::Document::FileFormat {

/// An open device over a copy of the bytes: read-only when there are any, else growing as it is written.
struct MemoryDevice {
    explicit MemoryDevice(const QByteArray& bytes = {}) {
        buffer.setData(bytes);
        buffer.open(bytes.isEmpty() ? QIODevice::ReadWrite : QIODevice::ReadOnly);
    }

    QBuffer buffer;
};

/// The device is a base, so that it is made before the reader and outlives the codec.
class MemoryReadWrite : private MemoryDevice, public BaseReadWrite {
public:
    explicit MemoryReadWrite(quint16 byteOrder, const QByteArray& bytes = {})
        : MemoryDevice(bytes), BaseReadWrite(&buffer, byteOrder) {}

    const QByteArray& Bytes() const { return buffer.data(); }
};

} // namespace Nirax::Document::FileFormat
