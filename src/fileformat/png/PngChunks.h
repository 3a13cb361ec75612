// The framing of PNG data: a chunk is its length, its type, its data and a CRC over the last two. One thread.
#pragma once

#include "fileformat/BaseReadWrite.h"

#include <span>

namespace Nirax::Document::FileFormat {

inline constexpr QByteArrayView pngSignature("\x89PNG\r\n\x1A\n");

/// Four letters as one big-endian number.
enum class ChunkType : quint32 {
    IHDR = 0x49484452,
    PLTE = 0x504C5445,
    IDAT = 0x49444154,
    IEND = 0x49454E44,
    tRNS = 0x74524E53,
    bKGD = 0x624B4744,
    pHYs = 0x70485973,
    tIME = 0x74494D45,
    iCCP = 0x69434350,
    sRGB = 0x73524742,
    cHRM = 0x6348524D,
    gAMA = 0x67414D41,
    tEXt = 0x74455874,
    zTXt = 0x7A545874,
    iTXt = 0x69545874,
    eXIf = 0x65584966,
    CgBI = 0x43674249,
};

/// Where the data of a chunk lie in the file.
struct ChunkPlace {
    qint64 position;
    qint64 length;
};

/// The data of a chunk, in memory.
struct Chunk {
    QByteArray data;
    bool intact = false; ///< Whether the CRC matches.

    static Chunk read(BaseReadWrite& file, ChunkType type, const ChunkPlace& place);
    static void write(BaseReadWrite& file, ChunkType type, QByteArrayView data);

    /// Throws "CRC error!" unless the condition holds.
    static void requireCrc(bool matches);

    /// The big-endian field at a byte offset. Throws "Damaged file!" where the chunk is too short.
    template <class T>
    T field(qsizetype offset) const {
        require(offset + qsizetype(sizeof(T)) <= data.size(), ErrorText::DamagedFile);
        return qFromBigEndian<T>(data.constData() + offset);
    }
};

/// The run of IDAT chunks as one stream of bytes, for the codec. It borrows the file.
class PngProxy : public BaseReadWrite {
public:
    /// For writing.
    explicit PngProxy(QIODevice* device) : PngProxy(device, {}) {}

    /// For reading these chunks, which it borrows too.
    PngProxy(QIODevice* device, std::span<const ChunkPlace> chunks)
        : BaseReadWrite(device, bigEndian), m_file(device, bigEndian), m_chunks(chunks) {}

    /// Never goes past the end of a chunk, and checks its CRC there. Only after the last chunk is the result 0.
    qint64 ReadBuffer(uchar* bytes, qint64 count) override;

    /// Reads the open chunk to its end, for the sake of its CRC.
    void FinishReading();

    qint64 WriteBuffer(const uchar* bytes, qint64 count) override;

    /// Writes what is pending as a chunk. What has not been flushed is lost.
    void Flush();

private:
    void openNextChunk();
    void closeIfRead();

    BaseReadWrite m_file;
    std::span<const ChunkPlace> m_chunks; ///< Those not yet opened.
    qint64 m_left = 0;
    quint32 m_crc = 0;
    QByteArray m_pending;
};

} // namespace Nirax::Document::FileFormat
