// Where the JPEG library takes its bytes from and puts them. A JpegFileStruct owns one of these, which borrows its
// device or reader. One thread.
#pragma once

#include "fileformat/BaseReadWrite.h"
#include "fileformat/jpeg/JpegSegments.h"

#include <cstdio> // before jpeglib.h

#include <jpeglib.h>

namespace Nirax::Document::FileFormat {

inline constexpr std::size_t jpegBlockSize = 4096;

/// Each header is read from position 0. Where the bytes run out, the library is told that the image ends.
class MyJpegSourceMgr : public jpeg_source_mgr {
public:
    MyJpegSourceMgr();
    MyJpegSourceMgr(const MyJpegSourceMgr&) = delete;
    MyJpegSourceMgr& operator=(const MyJpegSourceMgr&) = delete;
    virtual ~MyJpegSourceMgr() = default;

    virtual bool seek(qint64 position) = 0;
    virtual qint64 Position() const = 0;
    virtual qint64 Size() const = 0;

    /// Not positive at the end of the data, or on an error.
    virtual qint64 read(char* data, qint64 limit) = 0;
    bool getChar(uchar& byte) { return read(reinterpret_cast<char*>(&byte), 1) == 1; }

    /// A marker reader for the library, which hands the segment to `segments`.
    template <void (JpegSegments::*take)(QByteArrayView)>
    static boolean markerParser(j_decompress_ptr record) {
        return parseMarker(record, take);
    }

    JpegSegments segments; ///< Those of the header that was read last.

    /// Whether the bytes ran out, since the last header was begun, before the library found the end of the image.
    bool ranOut = false;

private:
    static boolean parseMarker(j_decompress_ptr record, void (JpegSegments::*take)(QByteArrayView));

    void refill();
    void skip(std::size_t count);
    uchar jpeg_getc();

    std::array<JOCTET, jpegBlockSize> m_block{};
};

class FileJpegSourceMgr final : public MyJpegSourceMgr {
public:
    explicit FileJpegSourceMgr(QIODevice* device) : m_device(device) { seek(0); }

    bool seek(qint64 position) override { return m_device->seek(position); }
    qint64 Position() const override { return m_device->pos(); }
    qint64 Size() const override { return m_device->size(); }
    qint64 read(char* data, qint64 limit) override { return m_device->read(data, limit); }

private:
    QIODevice* m_device;
};

/// A stream that begins at an offset in another reader.
class ExternalJpegSourceMgr final : public MyJpegSourceMgr {
public:
    ExternalJpegSourceMgr(BaseReadWrite* reader, qint64 offset) : m_reader(reader), m_offset(offset) { seek(0); }

    bool seek(qint64 position) override { return m_reader->Seek(position + m_offset); }
    qint64 Position() const override { return m_reader->Position() - m_offset; }
    qint64 Size() const override { return std::max<qint64>(m_reader->Size() - m_offset, 0); }
    qint64 read(char* data, qint64 limit) override {
        return m_reader->ReadBuffer(reinterpret_cast<uchar*>(data), limit);
    }

private:
    BaseReadWrite* m_reader;
    qint64 m_offset;
};

/// A write that the device takes only in part is an error.
class my_jpeg_destination_mgr : public jpeg_destination_mgr {
public:
    explicit my_jpeg_destination_mgr(QIODevice* device);

private:
    static void drain(j_compress_ptr record, std::size_t count);

    QIODevice* m_device;
    std::array<JOCTET, jpegBlockSize> m_block{};
};

} // namespace Nirax::Document::FileFormat
