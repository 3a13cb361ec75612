// The raw sample codecs against data coded by the test writer's encoders, and against hostile streams.
#include "fileformat/BaseReadWrite.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/codec/CanonCodecs.h"
#include "fileformat/codec/DngCodecs.h"
#include "fileformat/codec/LosslessJpegCodecs.h"
#include "fileformat/codec/PackedRawCodecs.h"
#include "fileformat/shared/RawWriter.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <random>

namespace Nirax::Document::FileFormat {
namespace {

using namespace Codecs;

/// A reader over bytes, with a codec made on it.
struct Source {
    explicit Source(const QByteArray& bytes, quint16 order = littleEndian) : data(bytes), reader(&buffer, order) {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
    }
    template <class Codec, class... Arguments>
    Codec& install(Arguments... arguments) {
        auto codec = std::make_shared<Codec>(&reader, arguments...);
        reader.SetCodec(codec);
        return *codec;
    }
    QByteArray data;
    QBuffer buffer;
    BaseReadWrite reader;
};

std::vector<quint16> scene(std::size_t count, unsigned bits) {
    std::vector<quint16> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = quint16((i * 2654435761u >> 7 ^ i * 37) & (bits >= 16 ? 0xFFFFu : (1u << bits) - 1));
    return samples;
}

TEST(LosslessJpeg, TilesAndStripsGiveBackEverySampleForEachPredictorAndFrame) {
    struct Case {
        unsigned components, predictor, precision;
        bool secondTable;
    };
    const Case cases[] = {{1, 1, 16, false}, {2, 1, 14, false}, {2, 2, 12, true},  {3, 3, 16, false},
                          {4, 4, 10, true},  {2, 5, 16, false}, {2, 6, 15, false}, {2, 7, 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "predictor " << c.predictor << ", " << c.components << " columns");
        const unsigned width = 9, height = 5, count = width * height * c.components;
        const std::vector<quint16> samples = scene(count, c.precision);
        const QByteArray stream = Nirax::Test::losslessJpeg(samples.data(), width, height, c.components, c.precision,
                                                            c.predictor, c.secondTable);

        Source tile(stream);
        tile.install<TileJpegCodec>(false).Reset();
        std::vector<quint16> decoded(count + 4, 0xBEEF);
        ASSERT_EQ(tile.reader.ReadDecoded(decoded.data(), count), int(count));
        EXPECT_TRUE(std::equal(samples.begin(), samples.end(), decoded.begin()));
        EXPECT_EQ(decoded[count], 0xBEEF);

        // A strip in pieces of any length, which cross the rows.
        Source strip(stream);
        strip.install<StripJpegCodec>(false).Reset();
        std::vector<quint16> pieces(count);
        unsigned done = 0;
        for (unsigned piece = 7; done < count; done += piece)
            ASSERT_EQ(strip.reader.ReadDecoded(pieces.data() + done, std::min(piece, count - done)),
                      int(std::min(piece, count - done)));
        EXPECT_EQ(pieces, samples);
        EXPECT_EQ(strip.reader.ReadDecoded(pieces.data(), 1u), 0) << "nothing past the frame";
    }
}

TEST(LosslessJpeg, ExtremeDifferencesAndTheLegacyLengthSixteen) {
    // 0 next to 32768 needs the difference -32768, which is the bare code 16.
    const std::vector<quint16> samples{0, 32768, 0, 65535, 1, 32769};
    const QByteArray stream = Nirax::Test::losslessJpeg(samples.data(), 6, 1, 1, 16, 1);
    Source source(stream);
    source.install<TileJpegCodec>(false).Reset();
    std::vector<quint16> decoded(6);
    ASSERT_EQ(source.reader.ReadDecoded(decoded.data(), 6u), 6);
    EXPECT_EQ(decoded, samples);

    // With the legacy flag the same stream reads 16 further bits after such a code, so it decodes otherwise.
    Source legacy(stream);
    legacy.install<TileJpegCodec>(true).Reset();
    std::fill(decoded.begin(), decoded.end(), 0);
    legacy.reader.ReadDecoded(decoded.data(), 6u);
    EXPECT_NE(decoded, samples);
}

TEST(LosslessJpeg, HostileStreamsDecodeNothingAndNeverWritePastTheCount) {
    const std::vector<quint16> samples = scene(8 * 4 * 2, 12);
    const QByteArray good = Nirax::Test::losslessJpeg(samples.data(), 8, 4, 2, 12, 1);
    const qsizetype sof = good.indexOf("\xFF\xC3"), sos = good.indexOf("\xFF\xDA"), dht = good.indexOf("\xFF\xC4");
    const auto changed = [&](qsizetype at, const char* bytes, int length) {
        QByteArray copy = good;
        copy.replace(at, length, QByteArray(bytes, length));
        return copy;
    };
    struct Case {
        const char* name;
        QByteArray stream;
        unsigned count;
    };
    const Case cases[] = {
        {"a count smaller than the frame", good, 8 * 4 * 2 - 1},
        {"a count larger than the frame", good, 8 * 4 * 2 + 16},
        {"no start of image", changed(0, "\xFF\xD9", 2), 64},
        {"precision 0", changed(sof + 4, "\x00", 1), 64},
        {"seven columns", changed(sof + 9, "\x07", 1), 7 * 8 * 4},
        {"no tables", changed(dht + 1, "\xFE", 1), 64},
        {"a symbol above 16", changed(dht + 5 + 16, "\x11", 1), 64},
        {"a scan cut short", changed(sos + 3, "\x03", 1), 64},
        {"a point transform of 12", changed(sos + 11, "\x0C", 1), 64},
        {"the data cut off", good.left(good.size() - 12), 64},
        {"only a header", good.left(sos + 14), 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Source source(c.stream);
        source.install<TileJpegCodec>(false).Reset();
        std::vector<quint16> decoded(c.count + 8, 0xBEEF);
        const int delivered = source.reader.ReadDecoded(decoded.data(), c.count);
        EXPECT_LT(delivered, int(c.count));
        EXPECT_TRUE(std::all_of(decoded.begin() + c.count, decoded.end(), [](quint16 v) { return v == 0xBEEF; }));
        Source strip(c.stream);
        strip.install<StripJpegCodec>(false).Reset();
        if (c.count == 64) {
            EXPECT_LT(strip.reader.ReadDecoded(decoded.data(), c.count), int(c.count));
        }
    }
}

/// The rows that a decoder gives before it throws, reading through the device or straight from the bytes in memory.
std::vector<quint16> decodedRows(const QByteArray& stream, bool legacy, bool inMemory) {
    MemoryReadWrite io(littleEndian, stream);
    LosslessJpegDecoder decoder(&io);
    decoder.SetLegacy(legacy);
    std::vector<quint16> rows;
    try {
        if (!decoder.ReadHeader())
            return rows;
    } catch (const FileFormatError&) {
        return rows;
    }
    const auto* bytes = reinterpret_cast<const uchar*>(io.Bytes().constData());
    if (inMemory && !decoder.SetData(bytes + io.Position(), bytes + io.Bytes().size())) {
        ADD_FAILURE() << "the frame did not go to memory";
        return rows;
    }
    for (unsigned r = 0; r < decoder.height(); ++r) {
        try {
            const quint16* row = inMemory ? decoder.ReadRowInMemory(r) : decoder.ReadRow(r);
            rows.insert(rows.end(), row, row + decoder.rowSamples());
        } catch (const FileFormatError&) {
            rows.push_back(0xDEAD); // where the rows ended
            break;
        }
    }
    return rows;
}

TEST(LosslessJpeg, RowsFromMemoryMatchRowsThroughTheDevice) {
    std::minstd_rand random(7);
    std::vector<QByteArray> streams;
    for (unsigned predictor = 0; predictor <= 7; ++predictor)
        for (unsigned components : {1u, 2u, 3u}) {
            const std::vector<quint16> samples = scene(std::size_t(40) * 6 * components, 14 + predictor % 3);
            const QByteArray good = Nirax::Test::losslessJpeg(samples.data(), 40, 6, components, 14 + predictor % 3,
                                                              predictor == 0 ? 1 : predictor, components == 3);
            QByteArray other = good;
            const qsizetype sos = good.indexOf("\xFF\xDA");
            const qsizetype data = sos + 2 + (uchar(good[sos + 2]) << 8 | uchar(good[sos + 3]));
            other[sos + 4 + 2 * qsizetype(components) + 1] = char(predictor); // 0 predicts nothing
            streams.push_back(other);
            // Cut anywhere, also right after a 0xFF, whose dropped byte is then missing.
            for (qsizetype cut = data; cut < good.size(); cut += 1 + qsizetype(random() % 37))
                streams.push_back(other.left(cut));
            if (const qsizetype ff = good.indexOf('\xFF', data); ff >= 0 && ff < good.size() - 2)
                streams.push_back(other.left(ff + 1));
            // Noise after the header: codes the tables lack, long codes, 0xFF followed by anything.
            QByteArray noise = other.left(data);
            for (int i = 0; i < 300; ++i)
                noise.append(random() % 5 == 0 ? char(0xFF) : char(random()));
            streams.push_back(noise);
            // The same noise through a table of one code of each length up to 16, which walks the tree past 12 bits.
            if (const qsizetype dht = noise.indexOf("\xFF\xC4"); dht >= 0 && components != 3) {
                QByteArray deep = QByteArray::fromHex("FFC4002400") + QByteArray(15, '\x01') + QByteArray(1, '\x02');
                for (char symbol = 0; symbol <= 16; ++symbol)
                    deep.append(symbol);
                const qsizetype length = 2 + (uchar(noise[dht + 2]) << 8 | uchar(noise[dht + 3]));
                streams.push_back(QByteArray(noise).replace(dht, length, deep));
            }
        }
    const std::vector<quint16> extremes{0, 32768, 0, 65535, 1, 32769};
    streams.push_back(Nirax::Test::losslessJpeg(extremes.data(), 6, 1, 1, 16, 1));
    for (const QByteArray& stream : streams)
        for (const bool legacy : {false, true}) {
            SCOPED_TRACE(testing::Message() << stream.size() << " bytes" << (legacy ? ", legacy" : ""));
            const std::vector<quint16> plain = decodedRows(stream, legacy, false);
            EXPECT_EQ(decodedRows(stream, legacy, true), plain);
        }
}

TEST(LosslessJpeg, LeafRowsRestartOnlyWhereTheStreamSaysSo) {
    // Without a DRI segment there are no restarts: every row decodes from the one entropy-coded segment.
    const std::vector<quint16> samples = scene(6 * 3, 14);
    const QByteArray stream = Nirax::Test::losslessJpeg(samples.data(), 6, 3, 1, 14, 1);
    Source source(stream);
    LeafJpegCodec& leaf = source.install<LeafJpegCodec>();
    std::vector<quint16> row(10);
    for (unsigned y = 0; y < 3; ++y) {
        ASSERT_EQ(leaf.DecodeRow(row.data(), 10), 6) << "one row at most";
        EXPECT_TRUE(std::equal(row.begin(), row.begin() + 6, samples.begin() + 6 * y));
    }
    EXPECT_EQ(leaf.DecodeRow(row.data(), 6), 0);

    // A restart every second row: the rows after each marker decode from the marker on.
    const std::vector<quint16> more = scene(6 * 5, 14);
    Source restarting(Nirax::Test::losslessJpeg(more.data(), 6, 5, 1, 14, 1, false, 2));
    LeafJpegCodec& restarts = restarting.install<LeafJpegCodec>();
    for (unsigned y = 0; y < 5; ++y) {
        ASSERT_EQ(restarts.DecodeRow(row.data(), 6), 6) << y;
        EXPECT_TRUE(std::equal(row.begin(), row.begin() + 6, more.begin() + 6 * y)) << y;
    }

    // An interval of 0 disables restarts too, where it would divide by zero.
    QByteArray withDri = stream;
    withDri.insert(2, QByteArray::fromHex("FFDD00040000"));
    Source zero(withDri);
    LeafJpegCodec& noRestarts = zero.install<LeafJpegCodec>();
    for (unsigned y = 0; y < 3; ++y) {
        ASSERT_EQ(noRestarts.DecodeRow(row.data(), 6), 6);
        EXPECT_TRUE(std::equal(row.begin(), row.begin() + 6, samples.begin() + 6 * y));
    }
}

TEST(PackedRaw, UnpackersDeliverTheSamplesOfTheirLayouts) {
    const auto decode = [](auto& source, auto& codec, std::vector<int> calls) {
        std::vector<quint16> out;
        for (int count : calls) {
            std::vector<quint16> row(std::size_t(std::max(count, 0)));
            const int delivered = codec.DecodeRow(row.data(), count);
            out.insert(out.end(), row.begin(), row.begin() + std::max(delivered, 0));
        }
        (void)source;
        return out;
    };
    using V = std::vector<quint16>;
    {
        Source s(QByteArray::fromHex("123456789ABC"));
        EXPECT_EQ(decode(s, s.install<Raw12Bit>(), {1, 2}), (V{0x123, 0x456, 0x789}));
    }
    {
        Source s(QByteArray::fromHex("123456"));
        EXPECT_EQ(decode(s, s.install<Raw12BitR>(), {2}), (V{0x412, 0x563}));
    }
    {
        // The 16th byte is padding: 15 data bytes give 10 samples, and the 11th begins after it.
        QByteArray bytes = QByteArray::fromHex("000000000000000000000000000000") + "\xEE" + QByteArray::fromHex("1234");
        Source s(bytes);
        const V samples = decode(s, s.install<PackedRaw>(), {11});
        ASSERT_EQ(samples.size(), 11u);
        EXPECT_EQ(samples[10], 0x412);
    }
    {
        Source s(QByteArray::fromHex("123456789ABCDEF0"), bigEndian);
        EXPECT_EQ(decode(s, s.install<Packed12BitR>(), {5}), (V{0x123, 0x456, 0x789, 0xABC, 0xDEF}));
    }
    {
        Source s(QByteArray::fromHex("21436587A9CBED0F"), littleEndian);
        EXPECT_EQ(decode(s, s.install<Packed12Bit>(), {5}), (V{0x321, 0x654, 0x987, 0xCBA, 0xFED}));
    }
    {
        Source s(QByteArray::fromHex("FFC00FFF00C000"));
        Dng10Bit& codec = s.install<Dng10Bit>();
        EXPECT_EQ(decode(s, codec, {4}), (V{0x3FF, 0x000, 0x3FF, 0x300}));
        codec.Reset();
        EXPECT_EQ(decode(s, codec, {1}), (V{0x300})) << "after Reset a sample starts on a byte";
    }
    {
        const V samples = scene(9, 14);
        Source s(Nirax::Test::packBits(samples.data(), samples.size(), 14));
        EXPECT_EQ(decode(s, s.install<Dng14Bit>(), {4, 5}), samples);
    }
    {
        Source s(QByteArray::fromHex("C0FF"), littleEndian);
        EXPECT_EQ(decode(s, s.install<Canon10Bit>(), {1}), (V{0x3FF}));
    }
    {
        Source s(QByteArray::fromHex("123456789ABC"), bigEndian);
        EXPECT_EQ(decode(s, s.install<Canon12Bit>(), {1, 3}), (V{0x123, 0x456, 0x789, 0xABC}));
    }
    {
        Source words(QByteArray::fromHex("1000200000003000400000"), littleEndian);
        EXPECT_EQ(decode(words, words.install<PanasonicUnpacked>(12u), {5}), (V{1, 2, 2, 3, 4}));
    }
    {
        Source s(QByteArray::fromHex("010002000A001400"), littleEndian);
        EXPECT_EQ(decode(s, s.install<FujiCodec>(), {2}), (V{11, 22}));
    }
    {
        Source s(QByteArray::fromHex("01020304050607"));
        Dng8Bit& codec = s.install<Dng8Bit>();
        std::vector<quint16> row(10);
        EXPECT_EQ(codec.DecodeRow(row.data(), 10), 7) << "a read failure after 7 of 10 samples";
        EXPECT_EQ(codec.DecodeRow(row.data(), 0), 0);
    }
}

TEST(DngPackBits, PacketsAndTheirEnds) {
    const auto bytes = [](const char* hex, int count) {
        Source s(QByteArray::fromHex(hex));
        QByteArray out(count, '\0');
        out.resize(s.install<DNGPackBitsCodec>().DecodeRow(reinterpret_cast<uchar*>(out.data()), count));
        return out.toHex();
    };
    EXPECT_EQ(bytes("02112233", 3), "112233");
    EXPECT_EQ(bytes("FEAA", 3), "aaaaaa");
    EXPECT_EQ(bytes("800041", 1), "41");
    EXPECT_EQ(bytes("FEAA01BBCC", 4), "aaaaaabb") << "a row ends inside a packet";

    Source s(QByteArray::fromHex("011234"), bigEndian);
    quint16 samples[2] = {};
    EXPECT_EQ(s.install<DNGPackBitsCodec>().DecodeRow(samples, 2), 1);
    EXPECT_EQ(samples[0], 0x1234);
}

TEST(DngDeflate, PredictorsFollowSampleSizeAndSamplesPerPixel) {
    // 16-bit samples of two samples a pixel, and float samples, through each predictor and back.
    struct Case {
        unsigned predictor, bits;
        bool floats;
        quint16 order;
    };
    const Case cases[] = {
        {1, 16, false, littleEndian},  {2, 16, false, bigEndian},       {34892, 16, false, littleEndian},
        {34893, 16, false, bigEndian}, {2, 8, false, littleEndian},     {3, 32, true, littleEndian},
        {34894, 16, true, bigEndian},  {34895, 24, true, littleEndian}, {1, 32, true, bigEndian}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "predictor " << c.predictor << ", " << c.bits << " bits");
        Nirax::Test::RawImage image;
        image.width = 10;
        image.height = 3;
        image.samplesPerPixel = 2;
        image.bits = c.bits;
        image.floats = c.floats;
        image.coding = Nirax::Test::RawCoding::Deflate;
        image.predictor = c.predictor;
        image.samples = scene(60, c.bits);
        for (int i = 0; i < 60; ++i)
            image.floatSamples.push_back(float(i % 7) * 0.125f + 0.5f);
        const QByteArray chunk = Nirax::Test::encodeChunks(image, c.order == bigEndian).front();
        const unsigned rowBytes = 10 * 2 * c.bits / 8;
        Source s(chunk, c.order);
        DNGZipCodec& codec = s.install<DNGZipCodec>(c.predictor, rowBytes, 2u);
        if (!c.floats && c.bits == 8) {
            std::vector<uchar> bytes(60);
            ASSERT_EQ(codec.DecodeRow(bytes.data(), 60), 60);
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), image.samples.begin()));
        } else if (!c.floats) {
            std::vector<quint16> samples(60);
            ASSERT_EQ(codec.DecodeRow(samples.data(), 60), 60);
            EXPECT_EQ(samples, image.samples);
        } else if (c.bits == 32) {
            std::vector<float> samples(60);
            ASSERT_EQ(codec.DecodeRow(samples.data(), 60), 60);
            EXPECT_EQ(samples, image.floatSamples);
        } else if (c.bits == 16) {
            std::vector<float16> samples(60);
            ASSERT_EQ(codec.DecodeRow(samples.data(), 60), 60);
            EXPECT_EQ(samples[9].stored, 0x3A00) << "0.75 as a half";
        } else {
            std::vector<float24> samples(60);
            ASSERT_EQ(codec.DecodeRow(samples.data(), 60), 60);
            EXPECT_EQ(samples[9].bits(), 0x3E8000u) << "0.75 in 24 bits";
        }
    }
}

TEST(DngDeflate, ShortStreamsResetsAndUnusableSettingsGiveShortCounts) {
    const QByteArray ten = Nirax::Test::deflate(QByteArray("0123456789"));
    {
        Source s(ten + Nirax::Test::deflate(QByteArray("abcd")));
        DNGZipCodec& codec = s.install<DNGZipCodec>(1u, 16u, 1u);
        uchar bytes[16];
        EXPECT_EQ(codec.DecodeRow(bytes, 16), 10);
        EXPECT_EQ(codec.DecodeRow(bytes, 16), 0);
        codec.Reset();
        ASSERT_EQ(codec.DecodeRow(bytes, 4), 4) << "the next stream starts right after the first";
        EXPECT_EQ(QByteArray(reinterpret_cast<char*>(bytes), 4), "abcd");
    }
    for (const auto& [predictor, rowBytes] : {std::pair{5u, 4u}, {2u, 0u}}) {
        Source s(ten);
        uchar bytes[10];
        EXPECT_EQ(s.install<DNGZipCodec>(predictor, rowBytes, 1u).DecodeRow(bytes, 10), 0);
    }
    // A predictor needs whole rows: a stream that ends inside the second row gives the first one.
    Source s(ten);
    uchar bytes[16];
    EXPECT_EQ(s.install<DNGZipCodec>(2u, 8u, 1u).DecodeRow(bytes, 16), 8);
}

TEST(DngLossyJpeg, TilesAndStripsStayWithinTheirRows) {
    std::vector<uchar> samples(16 * 8 * 3);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = uchar(i % 3 == 0 ? 200 : 60);
    const QByteArray stream = Nirax::Test::lossyJpeg(samples.data(), 16, 8, 3, 95);
    {
        Source s(stream);
        TileLossyJpegCodec& codec = s.install<TileLossyJpegCodec>();
        codec.Reset();
        std::vector<uchar> tile(samples.size());
        ASSERT_EQ(codec.DecodeRow(tile.data(), int(tile.size())), int(tile.size()));
        EXPECT_NEAR(tile[0], 200, 6);
        EXPECT_NEAR(tile[1], 60, 6);
    }
    {
        // A tile smaller than the stream's frame gets what fits and a short count.
        Source s(stream);
        TileLossyJpegCodec& codec = s.install<TileLossyJpegCodec>();
        codec.Reset();
        std::vector<uchar> tile(16 * 3 * 3 + 10, 0x5A);
        EXPECT_LT(codec.DecodeRow(tile.data(), 16 * 3 * 3 + 5), 16 * 3 * 3 + 5);
        EXPECT_TRUE(std::all_of(tile.end() - 5, tile.end(), [](uchar v) { return v == 0x5A; }));
    }
    {
        Source s(stream);
        StripLossyJpegCodec& codec = s.install<StripLossyJpegCodec>();
        codec.Reset();
        std::vector<uchar> row(48 + 4, 0x5A);
        EXPECT_EQ(codec.DecodeRow(row.data(), 24), 0) << "a row without room for a scanline";
        EXPECT_EQ(row[0], 0x5A);
        for (int y = 0; y < 8; ++y)
            ASSERT_EQ(codec.DecodeRow(row.data(), 48), 48);
        EXPECT_EQ(codec.DecodeRow(row.data(), 48), 0) << "nothing after the last scanline";
    }
}

} // namespace
} // namespace Nirax::Document::FileFormat
