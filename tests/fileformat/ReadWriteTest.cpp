#include "fileformat/MemoryReadWrite.h"
#include "fileformat/RowViews.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/codec/PackBitsCodec.h"
#include "fileformat/codec/PieceDeflater.h"
#include "fileformat/codec/ZipCodecs.h"

#include <gtest/gtest.h>

#include <random>
#include <zlib.h>

using namespace Nirax::Document::FileFormat;
using namespace Codecs;

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

/// Noise with runs in it.
template <class T>
std::vector<T> noise(std::size_t count) {
    std::mt19937 random(7);
    std::vector<T> samples;
    while (samples.size() < count)
        samples.insert(samples.end(), random() % 50 == 0 ? random() % 200 : 1, T(random()));
    samples.resize(count);
    return samples;
}

template <class Codec, class T>
QByteArray encoded(const std::vector<T>& row) {
    MemoryReadWrite writer(littleEndian);
    writer.SetCodec(std::make_shared<Codec>(&writer));
    writer.WriteEncoded(row.data(), unsigned(row.size()));
    writer.ReleaseCodec(); // Finishes the stream without a flush.
    return writer.Bytes();
}

QByteArray inflated(const QByteArray& stream) {
    return qUncompress(hex("00001000") + stream);
}

TEST(BaseReadWrite, ConvertsByteOrder) {
    MemoryReadWrite writer(bigEndian);
    const std::vector<quint16> words(3000, 0x0102);
    EXPECT_EQ(writer.WriteBuffer(words.data(), 3000), 6000);
    writer.WriteFloat(1.0f);
    writer.WriteBuffer("AB");
    EXPECT_EQ(writer.Bytes(), hex("0102").repeated(3000) + hex("3f800000 414200"));

    MemoryReadWrite reader(bigEndian, hex("010203 040506 1234 1234 aabbcc"));
    uint24 triples[2];
    EXPECT_EQ(reader.ReadBuffer(triples, 2), 2);
    EXPECT_EQ(triples[1].bits(), 0x040506u);
    EXPECT_EQ(reader.ReadWord(), 0x1234);
    reader.SetByteOrder(0);
    EXPECT_EQ(reader.ReadWord(), 0x3412);
    quint16 rest[2];
    EXPECT_EQ(reader.ReadDecoded(rest, 2), 1);
    EXPECT_THROW(reader.GetChar(), FileFormatError);
}

TEST(BaseReadWrite, ReadingAheadNeverShows) {
    const auto bytes = noise<char>(30000);
    MemoryReadWrite reader(littleEndian, QByteArray(bytes.data(), std::ssize(bytes)));
    std::mt19937 random(1);
    for (qint64 at = 0; at < 24000;) {
        ASSERT_EQ(reader.GetChar(), uchar(bytes[at++]));
        uchar block[5000];
        switch (quint64 elsewhere = random() % 30000; random() % 400) {
        case 0:
            block[0] = reader.GetChar(elsewhere);
            ASSERT_EQ(block[0], uchar(bytes[elsewhere - 1]));
            break;
        case 1: ASSERT_EQ(reader.Device()->pos(), at); break;
        case 2: ASSERT_EQ(reader.Read(1)[0], bytes[at++]); break;
        case 3: reader.ungetChar(uchar(bytes[--at])); break;
        case 4: {
            const qint64 count = reader.ReadBuffer(block, qint64(elsewhere % 5000));
            ASSERT_EQ(std::memcmp(block, &bytes[at], std::size_t(count)), 0);
            at += count;
        }
        }
        ASSERT_EQ(reader.Position(), at);
    }
}

TEST(BaseReadWrite, AFailedPositionedReadKeepsThePosition) {
    MemoryReadWrite reader(littleEndian, hex("010203"));
    reader.GetChar();
    for (quint64 position : {quint64(2), quint64(4), ~quint64(0)}) {
        EXPECT_THROW(reader.ReadWord(position), FileFormatError);
        EXPECT_EQ(reader.Position(), 1);
    }
    EXPECT_THROW(reader.ReadArrayAt<double>(0, 0xFFFFFFFF), FileFormatError);
    EXPECT_EQ(reader.Read(qint64(1) << 40), hex("0203"));
}

TEST(BaseReadWrite, OnlyABufferThatIsWrittenGrowsToAPlaceBeyondItsEnd) {
    MemoryReadWrite writer(littleEndian);
    EXPECT_TRUE(writer.Seek(5));
    const uchar one = 1;
    writer.WriteBuffer(&one, 1);
    EXPECT_EQ(writer.Bytes(), hex("0000000000 01"));
    EXPECT_FALSE(writer.Seek(-1));

    MemoryReadWrite reader(littleEndian, hex("0102"));
    EXPECT_FALSE(reader.Seek(3));
    EXPECT_TRUE(reader.Seek(2));
    EXPECT_EQ(reader.Size(), 2);
}

TEST(SizeGuard, RefusesWhatNoFileCanHold) {
    EXPECT_EQ(checkedImageSize(65535, 65535).width, 65535);
    for (const qint64 side : {qint64(0), qint64(INT_MIN), qint64(1) << 17, qint64(1) << 40})
        EXPECT_THROW(checkedImageSize(side, side), FileFormatError);
    EXPECT_EQ(checkedBufferSize({6000, 4, 2}), 48000u);
    EXPECT_THROW(checkedBufferSize({qint64(1) << 32, qint64(1) << 32}), FileFormatError);
    EXPECT_THROW(checkedBufferSize({-4, -4}), FileFormatError);
    EXPECT_NO_THROW(requireBackedByFile({1000, 1000}, 1000, Expansion::deflate));
    EXPECT_THROW(requireBackedByFile({1000, 1000}, 900, Expansion::deflate), FileFormatError);
}

/// Two units back to back, then a byte that must be the next one read.
template <class Codec, class T>
void expectRoundTrip(quint16 byteOrder) {
    constexpr int width = 3001;
    const auto samples = noise<T>(width * 4);
    MemoryReadWrite writer(byteOrder);
    writer.SetCodec(std::make_shared<Codec>(&writer));
    qint64 reported = 0;
    for (int row = 0; row < 4; ++row) {
        reported += writer.WriteEncoded(&samples[row * width], width);
        reported += row % 2 ? writer.GetCodec()->FlushData() : 0;
    }
    EXPECT_EQ(reported, writer.Size());

    MemoryReadWrite reader(byteOrder, writer.Bytes() + '!');
    reader.SetCodec(std::make_shared<Codec>(&reader));
    std::vector<T> decoded(samples.size());
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(reader.ReadDecoded(&decoded[row * width], width), width);
        if (row % 2)
            reader.GetCodec()->FlushData();
    }
    EXPECT_EQ(decoded, samples);
    EXPECT_EQ(reader.GetChar(), '!');
}

template <class... Codec>
void expectRoundTrips(quint16 byteOrder) {
    (expectRoundTrip<Codec, uchar>(byteOrder), ...);
    (expectRoundTrip<Codec, quint16>(byteOrder), ...);
    (expectRoundTrip<Codec, float>(byteOrder), ...);
}

TEST(RowCodecs, RowsSurviveInBothByteOrders) {
    for (const quint16 byteOrder : {littleEndian, bigEndian})
        expectRoundTrips<BaseCodec, ZipCodec, ZipPredCodec, PackBitsCodec>(byteOrder);
}

TEST(RowCodecs, WriteTheAgreedBytes) {
    using Bytes = std::vector<uchar>;
    EXPECT_EQ(encoded<PackBitsCodec>(Bytes{1, 1, 1, 2, 3}), hex("fe01 010203"));
    EXPECT_EQ(encoded<PackBitsCodec>(Bytes{1, 2, 3, 3, 7}), hex("010102 ff03 0007"));
    EXPECT_EQ(encoded<PackBitsCodec>(Bytes(130, 9)), hex("8109 ff09"));
    EXPECT_EQ(inflated(encoded<ZipPredCodec>(Bytes{0x10, 0x12, 0x11})), hex("1002ff"));
    EXPECT_EQ(inflated(encoded<ZipPredCodec>(std::vector{1.0f, 2.0f})), hex("3f014080 00000000"));
}

// An empty row opens the stream without writing its header, so that the stream is the same with or without it.
TEST(RowCodecs, AnEmptyPngRowWritesNothing) {
    const uchar row[] = {1, 2, 3};
    MemoryReadWrite plain(littleEndian), leading(littleEndian), alone(littleEndian);
    PngZipCodec(&plain, false, -1).EncodeRow(row, 3);
    PngZipCodec first(&leading, false, -1);
    EXPECT_EQ(first.EncodeRow(row, 0), 0);
    EXPECT_EQ(leading.Bytes(), QByteArray());
    first.EncodeRow(row, 3);
    first.FlushData();
    EXPECT_EQ(leading.Bytes(), plain.Bytes());

    PngZipCodec empty(&alone, false, -1);
    EXPECT_EQ(empty.EncodeRow(row, 0), 0);
    const int flushed = empty.FlushData();
    EXPECT_EQ(flushed, alone.Bytes().size());
    EXPECT_EQ(inflated(alone.Bytes()), QByteArray());
}

// zlib can make no progress with no bytes once the stream has begun.
TEST(RowCodecs, AnEmptyZipRowAfterDataIsAnError) {
    const uchar row[] = {1, 2, 3};
    MemoryReadWrite plain(littleEndian), predicted(littleEndian);
    ZipCodec zip(&plain);
    ZipPredCodec zipPred(&predicted);
    for (BaseCodec* codec : std::initializer_list<BaseCodec*>{&zip, &zipPred}) {
        codec->EncodeRow(row, 3);
        EXPECT_THROW(codec->EncodeRow(row, 0), FileFormatError);
    }
}

TEST(RowCodecs, DamagedDataEndsCleanly) {
    uchar row[4] = {};
    MemoryReadWrite runs(littleEndian, hex("80 8105 0301"));
    PackBitsCodec packBits(&runs);
    EXPECT_EQ(packBits.DecodeRow(row, 3), 3);
    EXPECT_EQ(QByteArrayView(row, 4), hex("05050500"));
    EXPECT_THROW(packBits.DecodeRow(row, 4), FileFormatError);

    const QByteArray stream = qCompress("abc").mid(4);
    MemoryReadWrite whole(littleEndian, stream + stream);
    ZipCodec zip(&whole);
    EXPECT_EQ(zip.DecodeRow(row, 4), 3);
    EXPECT_EQ(zip.DecodeRow(row, 4), 0);
    EXPECT_EQ(whole.Position(), stream.size());

    MemoryReadWrite cut(littleEndian, stream.left(4));
    EXPECT_EQ(ZipCodec(&cut).DecodeRow(row, 3), 0);
    MemoryReadWrite raw(littleEndian, stream.mid(2));
    EXPECT_EQ(PngZipCodec(&raw, true, -1).DecodeRow(row, 4), 3);
    raw.Seek(0);
    EXPECT_THROW(PngZipCodec(&raw, false, -1).DecodeRow(row, 4), FileFormatError);
}

TEST(RowCodecs, OnlyAnExplicitFlushReportsAFailedWrite) {
    MemoryReadWrite writer(littleEndian);
    ZipCodec flushed(&writer);
    ZipCodec forgotten(&writer);
    const uchar row[] = {1, 2, 3};
    flushed.EncodeRow(row, 3);
    forgotten.EncodeRow(row, 3);
    writer.Device()->close();
    EXPECT_THROW(flushed.FlushData(), FileFormatError);
}

template <unsigned Bits>
void expectUnpacks() {
    constexpr std::size_t count = 19;
    const auto bytes = noise<uchar>((count * Bits + 7) / 8);
    const std::vector<uchar> exact(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        unsigned expected = 0;
        for (std::size_t bit = i * Bits; bit < (i + 1) * Bits; ++bit)
            expected = expected << 1 | (bytes[bit / 8] >> (7 - bit % 8) & 1);
        EXPECT_EQ(PackedRow<Bits>(exact.data())[i], expected) << Bits << " bits, sample " << i;
    }
    if constexpr (Bits < 15)
        expectUnpacks<Bits + 1>();
}

TEST(RowViews, YieldEveryWidth) {
    expectUnpacks<1>();
    EXPECT_EQ(LoadArray7pixel(hex("81fc").constData()).Value(0), 128);
    EXPECT_EQ(LoadArray7pixel(hex("81fc").constData()).Value(1, 7), 255);
    EXPECT_EQ(LoadArrayFloat16(hex("00b8").constData())[0], -0.5f);

    const QByteArray floats = hex("00003f 0000bf 000040 00803e 000000");
    const float expected[] = {1, 0, 1, 0.75f, 0};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(LoadArrayFloat24(floats.constData()).Value(i, 9), expected[i]);
}

} // namespace

/// What zlib makes of a whole stream, header and checksum checked; "error" where it fails.
std::string inflatedExactly(const QByteArray& stream, std::size_t size) {
    std::string bytes(size + 1, '\0');
    uLongf length = uLongf(bytes.size());
    if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length, reinterpret_cast<const Bytef*>(stream.constData()),
                   uLong(stream.size()))
        != Z_OK)
        return "error";
    bytes.resize(length);
    return bytes;
}

TEST(PieceDeflater, PiecesOfAnySizeJoinIntoOneStream) {
    // Text that repeats from far back, so that the dictionaries matter; pieces short and long, empty ones among them,
    // so that a dictionary reaches over several pieces and from one batch into the next.
    std::mt19937 random(3);
    std::vector<uchar> text;
    while (text.size() < 300'000) {
        const std::size_t from = text.size() > 40'000 ? random() % (text.size() - 30'000) : 0;
        const std::size_t length = random() % 400 + 1;
        for (std::size_t i = 0; i < length; ++i)
            text.push_back(from > 0 && random() % 8 ? text[from + i] : uchar('a' + random() % 26));
    }
    const std::vector<std::vector<std::size_t>> batches = {{0, 1, 700, 20'000, 0, 9'000}, {3}, {}, {60'000, 5}, {0}};
    for (const int level : {0, 1, 6, 9}) {
        MemoryReadWrite writer(littleEndian);
        PieceDeflater stream(&writer, level);
        std::size_t used = 0;
        for (const std::vector<std::size_t>& sizes : batches) {
            std::vector<std::vector<uchar>> pieces;
            for (const std::size_t size : sizes) {
                pieces.emplace_back(text.begin() + std::ptrdiff_t(used), text.begin() + std::ptrdiff_t(used + size));
                used += size;
            }
            stream.write(pieces);
        }
        std::vector<std::vector<uchar>> rest{{text.begin() + std::ptrdiff_t(used), text.end()}};
        stream.write(rest);
        stream.finish();
        EXPECT_TRUE(inflatedExactly(writer.Bytes(), text.size()) == std::string(text.begin(), text.end())) << level;
    }

    MemoryReadWrite empty(littleEndian);
    PieceDeflater(&empty, -1).finish();
    EXPECT_EQ(inflatedExactly(empty.Bytes(), 0), "");
}
