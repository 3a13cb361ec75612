// The binary reader and writer that every format and codec works through: typed values in a chosen byte order, and rows
// of samples through the current codec. It borrows an open device and serves one thread.
#pragma once

#include "fileformat/ByteOrder.h"
#include "fileformat/FileFormatError.h"
#include "fileformat/codec/BaseCodec.h"

#include <QIODevice>

#include <array>
#include <memory>
#include <vector>

namespace Nirax::Document::FileFormat {

/// A subclass that frames its bytes or shifts its positions overrides the five virtual operations. Single values and
/// typed arrays go to the device directly.
///
/// GetChar() reads ahead. Position() is exact all the same, but the device's own position is so only after Seek() or
/// Device(): call either before something else takes its turn on the device.
class BaseReadWrite {
public:
    /// Any byte order but bigEndian means littleEndian.
    BaseReadWrite(QIODevice* device, quint16 byteOrder);

    /// The copy gets a pass-through codec of its own.
    BaseReadWrite(const BaseReadWrite& other);
    BaseReadWrite& operator=(const BaseReadWrite&) = delete;

    /// A subclass whose overrides the codec needs for finishing calls ReleaseCodec() in its own destructor.
    virtual ~BaseReadWrite();

    QIODevice* Device() const;
    quint16 ByteOrder() const { return m_byteOrder; }
    void SetByteOrder(quint16 byteOrder) { m_byteOrder = byteOrder == bigEndian ? bigEndian : littleEndian; }

    virtual qint64 Size() const;
    virtual qint64 Position() const;
    virtual bool Seek(qint64 position);
    bool Skip(qint64 count) { return Seek(Position() + count); }
    qint64 BytesLeft() const { return std::max<qint64>(Size() - Position(), 0); }

    // Single values. They throw "Read error!" at the end of the data.

    uchar GetChar() {
        if (m_next == m_end) [[unlikely]]
            readAhead();
        return *m_next++;
    }
    void ungetChar(uchar byte);

    template <FileElement T>
    T ReadValue() {
        T value;
        require(readElements(&value, 1) == 1, ErrorText::ReadError);
        return value;
    }
    quint16 ReadWord() { return ReadValue<quint16>(); }
    quint32 ReadLong() { return ReadValue<quint32>(); }
    quint64 ReadLongLong() { return ReadValue<quint64>(); }
    float ReadFloat() { return ReadValue<float>(); }
    double ReadDouble() { return ReadValue<double>(); }

    // Single values at a position, which they advance; Position() stays. They also throw "Seek error!".

    template <FileElement T>
    T ReadValue(quint64& position) {
        T value;
        readExactlyAt(position, &value, sizeof value);
        convertByteOrder(&value, 1, m_byteOrder);
        return value;
    }
    uchar GetChar(quint64& position) { return ReadValue<uchar>(position); }
    quint16 ReadWord(quint64& position) { return ReadValue<quint16>(position); }
    quint32 ReadLong(quint64& position) { return ReadValue<quint32>(position); }
    quint64 ReadLongLong(quint64& position) { return ReadValue<quint64>(position); }
    float ReadFloat(quint64& position) { return ReadValue<float>(position); }
    double ReadDouble(quint64& position) { return ReadValue<double>(position); }

    // Arrays. They never throw: the result is the number of whole elements read.

    /// -1 on a device error.
    virtual qint64 ReadBuffer(uchar* bytes, qint64 count);
    qint64 ReadBuffer(uchar* bytes, qint64 count, quint64& position);

    template <FileElement T>
    qint64 ReadBuffer(T* elements, qint64 count) {
        return readElements(elements, count);
    }

    /// Up to `count` bytes. No more is allocated than the device holds.
    QByteArray Read(qint64 count);
    QByteArray ReadAll();

    /// Exactly `count` elements at a position, or an exception; the count is checked before anything is allocated.
    template <FileElement T>
    std::vector<T> ReadArrayAt(quint64 position, quint32 count) {
        require(Holds(position, quint64(count) * sizeof(T)), ErrorText::ReadError);
        std::vector<T> elements(count);
        readExactlyAt(position, elements.data(), count * qint64(sizeof(T)));
        convertByteOrder(elements.data(), count, m_byteOrder);
        return elements;
    }

    /// Whether the range lies wholly inside the data.
    bool Holds(quint64 position, quint64 length) const;

    // Writing. The result is the number of bytes written; a short write throws "Write error!".

    template <FileElement T>
    int WriteValue(T value) {
        convertByteOrder(&value, 1, m_byteOrder);
        return int(writeBytes(&value, sizeof value));
    }
    int PutChar(uchar byte) { return WriteValue(byte); }
    int WriteWord(quint16 value) { return WriteValue(value); }
    int WriteLong(quint32 value) { return WriteValue(value); }
    int WriteLongLong(quint64 value) { return WriteValue(value); }
    int WriteFloat(float value) { return WriteValue(value); }
    int WriteDouble(double value) { return WriteValue(value); }

    virtual qint64 WriteBuffer(const uchar* bytes, qint64 count);
    qint64 Write(QByteArrayView bytes) {
        return WriteBuffer(reinterpret_cast<const uchar*>(bytes.data()), bytes.size());
    }

    /// The text with its terminating zero; nothing for null.
    qint64 WriteBuffer(const char* text);

    template <FileElement T>
    qint64 WriteBuffer(const T* elements, qint64 count) {
        const qint64 bytes = count * qint64(sizeof(T));
        if (m_byteOrder == littleEndian)
            return writeBytes(elements, bytes);
        std::array<T, bufferSize / sizeof(T)> block;
        for (qint64 done = 0; done < count; done += std::ssize(block)) {
            const qint64 length = std::min<qint64>(std::ssize(block), count - done);
            std::copy_n(elements + done, length, block.data());
            convertByteOrder(block.data(), std::size_t(length), m_byteOrder);
            writeBytes(block.data(), length * qint64(sizeof(T)));
        }
        return bytes;
    }

    // Rows through the codec.

    void SetCodec(std::shared_ptr<Codecs::BaseCodec> codec) { m_codec = std::move(codec); }
    const std::shared_ptr<Codecs::BaseCodec>& GetCodec() const { return m_codec; }

    /// Goes back to uncompressed rows.
    void ReleaseCodec();

    /// The number of elements that the codec delivered.
    template <FileElement T>
    int ReadDecoded(T* row, unsigned count) {
        return m_codec->DecodeRow(row, int(count));
    }

    /// The number of bytes that the codec wrote during this call.
    template <FileElement T>
    int WriteEncoded(const T* row, unsigned count) {
        return m_codec->EncodeRow(row, int(count));
    }

private:
    static constexpr std::size_t bufferSize = 4096;

    template <class T>
    qint64 readElements(T* elements, qint64 count) {
        constexpr qint64 size = sizeof(T);
        const qint64 read = std::max<qint64>(readBytes(elements, count * size), 0) / size;
        convertByteOrder(elements, std::size_t(read), m_byteOrder);
        return read;
    }

    void readAhead();
    qint64 readBytes(void* bytes, qint64 count);
    void readExactlyAt(quint64& position, void* bytes, qint64 count);
    qint64 writeBytes(const void* bytes, qint64 count);

    QIODevice* m_device;
    quint16 m_byteOrder = littleEndian;
    std::array<uchar, bufferSize> m_ahead;
    uchar* m_end = m_ahead.data();
    mutable uchar* m_next = m_end; ///< From here to m_end: read from the device, but not yet handed out.
    std::shared_ptr<Codecs::BaseCodec> m_codec;
};

} // namespace Nirax::Document::FileFormat
