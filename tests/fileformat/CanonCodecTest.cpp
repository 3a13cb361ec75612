// The decoders of Canon's raw samples that the block coding of CRW files does not cover: the CR2 lossless JPEG, fed
// its tables by the reader and asked for samples in slices of any width.
#include "fileformat/BaseReadWrite.h"
#include "fileformat/codec/CanonCodecs.h"
#include "fileformat/shared/RawWriter.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace Nirax::Test {
namespace {

using namespace Document::FileFormat;

/// The payload of the stream's DHT segment and the position of its entropy-coded data.
std::pair<std::vector<uchar>, qint64> splitStream(const QByteArray& stream) {
    std::vector<uchar> tables;
    qint64 at = 2;
    while (at + 4 <= stream.size()) {
        const auto marker = quint16(uchar(stream[at]) << 8 | uchar(stream[at + 1]));
        const int length = uchar(stream[at + 2]) << 8 | uchar(stream[at + 3]);
        if (marker == 0xFFC4)
            tables.assign(stream.begin() + at + 4, stream.begin() + at + 2 + length);
        at += 2 + length;
        if (marker == 0xFFDA)
            break;
    }
    return {tables, at};
}

struct Stream {
    explicit Stream(const QByteArray& bytes) : data(bytes), reader(&buffer, littleEndian) {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
    }
    QByteArray data;
    QBuffer buffer;
    BaseReadWrite reader;
};

TEST(CanonHuffman, SlicesOfAnyWidthGiveBackTheStream) {
    constexpr unsigned width = 9, height = 5, columns = 2, precision = 12;
    std::vector<quint16> samples(width * height * columns);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = quint16((i * 2654435761u >> 9 ^ i * 37) & 0xFFF);
    const QByteArray jpeg = losslessJpeg(samples.data(), width, height, columns, precision, 1, true);
    const auto [tables, start] = splitStream(jpeg);
    Stream stream(jpeg);
    stream.reader.Seek(start);
    auto codec =
        std::make_shared<Codecs::CanonHuffmanCodec>(&stream.reader, tables, 1 << (precision - 1), width, columns, 0);
    stream.reader.SetCodec(codec);
    // Slices of 5, 6 and 7 samples: each request may cross into the next scanline.
    std::vector<quint16> decoded;
    for (std::size_t k = 0; decoded.size() < samples.size(); ++k) {
        const unsigned ask = unsigned(std::min<std::size_t>(5 + k % 3, samples.size() - decoded.size()));
        std::vector<quint16> part(ask);
        ASSERT_EQ(stream.reader.ReadDecoded(part.data(), ask), int(ask));
        decoded.insert(decoded.end(), part.begin(), part.end());
    }
    EXPECT_EQ(decoded, samples);
    // The data are used up: a further scanline does not decode, and what was left is all that comes.
    std::vector<quint16> more(width * columns);
    EXPECT_LT(stream.reader.ReadDecoded(more.data(), width * columns), int(width * columns));
}

TEST(CanonHuffman, RequestsAndFramesOutsideItsLimits) {
    constexpr unsigned width = 4, columns = 2;
    const std::vector<quint16> samples(width * 2 * columns, 2048);
    const QByteArray jpeg = losslessJpeg(samples.data(), width, 2, columns, 12, 1, false);
    const auto [tables, start] = splitStream(jpeg);
    Stream stream(jpeg);
    stream.reader.Seek(start);
    // A request of more than the samples left and one scanline delivers nothing.
    Codecs::CanonHuffmanCodec codec(&stream.reader, tables, 2048, width, columns, 0);
    std::vector<quint16> row(3 * width * columns);
    EXPECT_EQ(codec.DecodeRow(row.data(), int(row.size())), 0);
    // One table only: the second column codes with it too.
    EXPECT_EQ(codec.DecodeRow(row.data(), int(width * columns)), int(width * columns));
    EXPECT_EQ(std::vector<quint16>(row.begin(), row.begin() + width * columns),
              std::vector<quint16>(width * columns, 2048));
    EXPECT_THROW(Codecs::CanonHuffmanCodec(&stream.reader, tables, 2048, width, 7, 0), FileFormatError);
    EXPECT_THROW(Codecs::CanonHuffmanCodec(&stream.reader, {}, 2048, width, 2, 0), FileFormatError);
}

TEST(CanonHuffman, AResetDropsOnlyTheBitsLeftOfTheByteBeingRead) {
    // Codes "0" (length 0, a difference of 0) and "1" (length 1: "1" adds 1); one column, predictor 0. The bytes
    // C0 C0 00 00 begin with 1 1 0 ...: the first MCU gains 1 and every other code is "0".
    const std::vector<uchar> tables{0x00, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    struct Case {
        unsigned width;
        bool reset;
        std::vector<quint16> second;
    };
    // Width 2 ends the scanline three bits into the first byte, width 7 at its end: a reset then drops the rest of
    // the first byte or nothing, and the second scanline starts with the second byte, its first MCU gaining 1 again.
    for (const Case& c : {Case{2, false, {1, 1}}, Case{2, true, {2, 2}}, Case{7, true, std::vector<quint16>(7, 2)}}) {
        SCOPED_TRACE(testing::Message() << "width " << c.width << (c.reset ? ", reset" : ""));
        Stream stream(QByteArray::fromHex("C0C00000"));
        Codecs::CanonHuffmanCodec codec(&stream.reader, tables, 0, c.width, 1, 0);
        std::vector<quint16> first(c.width), second(c.width);
        ASSERT_EQ(codec.DecodeRow(first.data(), int(c.width)), int(c.width));
        EXPECT_EQ(first, std::vector<quint16>(c.width, 1));
        if (c.reset)
            codec.Reset();
        ASSERT_EQ(codec.DecodeRow(second.data(), int(c.width)), int(c.width));
        EXPECT_EQ(second, c.second);
    }
}

} // namespace
} // namespace Nirax::Test
