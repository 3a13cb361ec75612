#include "fileformat/codec/NiraxCodecs.h"
#include "fileformat/BaseReadWrite.h"
#include "fileformat/MemoryReadWrite.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace Nirax::Document::FileFormat;
using namespace Nirax::Document::FileFormat::Codecs;

namespace {

constexpr int tile = 4096;

QByteArray inflated(const QByteArray& stream, int expected) {
    QByteArray out(expected + 16, '\0');
    uLongf length = uLongf(out.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                         reinterpret_cast<const Bytef*>(stream.constData()), uLong(stream.size())),
              Z_OK);
    out.truncate(qsizetype(length));
    return out;
}

/// The bytes that one call of the codec writes.
template <class Codec, class T>
QByteArray encoded(const std::vector<T>& samples, quint16 order = littleEndian) {
    MemoryDevice device;
    BaseReadWrite io(&device.buffer, order);
    Codec codec(&io);
    const int written = codec.EncodeRow(samples.data(), int(samples.size()));
    EXPECT_EQ(written, device.buffer.size());
    return device.buffer.data();
}

template <class Codec, class T>
std::vector<T> decoded(const QByteArray& bytes, int count, quint16 order = littleEndian) {
    MemoryDevice device(bytes);
    BaseReadWrite io(&device.buffer, order);
    Codec codec(&io);
    std::vector<T> samples(static_cast<std::size_t>(count));
    EXPECT_EQ(codec.DecodeRow(samples.data(), count), count);
    return samples;
}

TEST(NiraxCodecs, LossyTilesOfOneValue) {
    const QByteArray middle = encoded<NiraxLossyCodec>(std::vector<uchar>(tile, 128));
    EXPECT_EQ(inflated(middle, tile), QByteArray(tile, '\0'));
    EXPECT_EQ((decoded<NiraxLossyCodec, uchar>(middle, tile)), std::vector<uchar>(tile, 128));

    // Black puts -128 at the start of each block's low coefficients, which come first for all sixteen blocks.
    const QByteArray black = inflated(encoded<NiraxLossyCodec>(std::vector<uchar>(tile, 0)), tile);
    for (int block = 0; block < 16; ++block) {
        EXPECT_EQ(black[block * 136], char(0x80)) << block;
        EXPECT_EQ(black[block * 136 + 1], 0) << block;
    }
    EXPECT_EQ((decoded<NiraxLossyCodec, uchar>(encoded<NiraxLossyCodec>(std::vector<uchar>(tile, 0)), tile)),
              std::vector<uchar>(tile, 0));
}

TEST(NiraxCodecs, LossyCoefficientsBeyondAByteAreHeldAtItsEnds) {
    // 3.0 lies far above the nominal range: a wrapped coefficient would come back dark, a held one as white.
    EXPECT_EQ((decoded<NiraxLossyCodec, float>(encoded<NiraxLossyCodec>(std::vector<float>(tile, 3.0f)), tile)),
              std::vector<float>(tile, 1.0f));
    EXPECT_EQ((decoded<NiraxLossyCodec, float>(encoded<NiraxLossyCodec>(std::vector<float>(tile, -2.0f)), tile)),
              std::vector<float>(tile, 0.0f));
    std::vector<quint16> ramp(tile);
    for (int i = 0; i < tile; ++i)
        ramp[std::size_t(i)] = quint16(i % 64 * 1000);
    for (const quint16 sample : decoded<NiraxLossyCodec, quint16>(encoded<NiraxLossyCodec>(ramp), tile))
        ASSERT_LE(sample, 65535);
}

TEST(NiraxCodecs, ZipWithMarkerPredictsNothing) {
    std::vector<uchar> samples(tile);
    std::iota(samples.begin(), samples.end(), uchar(0));
    const QByteArray whole = inflated(encoded<NiraxZipPredCodec>(samples), tile + 1);
    ASSERT_EQ(whole.size(), tile + 1);
    EXPECT_EQ(whole[0], 0);
    EXPECT_EQ(whole.mid(1), QByteArray(reinterpret_cast<const char*>(samples.data()), tile));

    const std::vector<uchar> row(samples.begin(), samples.begin() + 100);
    EXPECT_EQ(encoded<NiraxZipPredCodec>(row), encoded<NiraxZipCodec>(row));

    // Big-endian streams keep their 16-bit samples big-endian inside the stream.
    std::vector<quint16> words(tile, 0x1234);
    const QByteArray big = encoded<NiraxZipPredCodec>(words, bigEndian);
    EXPECT_EQ(inflated(big, 2 * tile + 1).mid(1, 2), QByteArray("\x12\x34"));
    EXPECT_EQ((decoded<NiraxZipPredCodec, quint16>(big, tile, bigEndian)), words);
    EXPECT_EQ((decoded<NiraxZipCodec, quint16>(encoded<NiraxZipCodec>(words, bigEndian), tile, bigEndian)), words);
}

// A stream cut short gives the samples that came out of it before the device ran dry.
template <class Codec>
void expectShortTile() {
    std::vector<quint16> samples(tile);
    std::generate(samples.begin(), samples.end(), std::minstd_rand());
    const QByteArray stream = encoded<Codec>(samples);
    MemoryDevice device(stream.left(stream.size() / 2));
    BaseReadWrite io(&device.buffer, littleEndian);
    std::vector<quint16> read(tile);
    const int count = Codec(&io).DecodeRow(read.data(), tile);
    EXPECT_GT(count, tile / 4);
    EXPECT_LT(count, tile / 2);
    read.resize(std::size_t(count));
    EXPECT_TRUE(std::equal(read.begin(), read.end(), samples.begin()));
}

TEST(NiraxCodecs, ACutStreamGivesTheSamplesBeforeTheCut) {
    expectShortTile<NiraxZipCodec>();
    expectShortTile<NiraxZipPredCodec>();
}

TEST(NiraxCodecs, TilesReadBackInAnyOrder) {
    MemoryDevice device;
    BaseReadWrite io(&device.buffer, littleEndian);
    NiraxZipPredCodec codec(&io);
    const std::vector<double> first(tile, 0.25), second(tile, 0.75);
    codec.EncodeRow(first.data(), tile);
    const qint64 split = io.Position();
    codec.EncodeRow(second.data(), tile);

    std::vector<double> read(tile);
    ASSERT_TRUE(io.Seek(split));
    EXPECT_EQ(codec.DecodeRow(read.data(), tile), tile);
    EXPECT_EQ(read, second);
    ASSERT_TRUE(io.Seek(0));
    EXPECT_EQ(codec.DecodeRow(read.data(), tile), tile);
    EXPECT_EQ(read, first);
    // The device stands right after the first stream.
    EXPECT_EQ(io.Position(), split);
}

} // namespace
