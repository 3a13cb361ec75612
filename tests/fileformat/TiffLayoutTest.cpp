// Directories, sample layouts and the walk over strips and tiles, on files built by hand.
#include "TiffFixture.h"
#include "fileformat/tiff/TiffFileStruct.h"

#include <QFloat16>

#include <cmath>
#include <limits>
#include <random>

#include <sys/resource.h>

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

using TiffLayout = TiffTest;
using Bytes = std::vector<uchar>;
using Words = std::vector<quint16>;
using Floats = std::vector<float>;

constexpr ISize pictureSize{37, 21};
constexpr ISize tileSize{20, 12};
constexpr int storedSamples = 5; // RGB, Alpha and one that has no channel.

struct Encoding {
    int bits;
    bool real;

    quint64 mask() const { return ~0ull >> (64 - bits); }

    /// Floats are multiples of 1/256, which all formats hold and add exactly.
    quint64 valueAt(int x, int y, int sample) const {
        const quint64 hash = (quint64(x) * 7919 + quint64(y) * 104729 + quint64(sample) * 31 + 1) * 0x9E3779B97F4A7C15;
        return hash >> (real ? 56 : 64 - bits);
    }

    quint64 stored(quint64 value, quint64 left) const {
        if (!real)
            return (value - left) & mask();
        const float number = (float(value) - float(left)) / 256;
        const auto single = std::bit_cast<quint32>(number);
        switch (bits) {
        case 16: return std::bit_cast<quint16>(qfloat16(number));
        case 24: return number == 0 ? 0 : single >> 31 << 23 | ((single << 1 >> 8) - (64 << 16));
        case 32: return single;
        default: return std::bit_cast<quint64>(double(number));
        }
    }

    DataChannel expected(int sample, int step) const {
        const ISize size(divideRoundingUp(pictureSize.width, step), divideRoundingUp(pictureSize.height, step));
        const auto at = [&](int x, int y) { return valueAt(x * step, y * step, sample); };
        if (bits <= 8)
            return channelOf<uchar>(size, [&](int x, int y) { return at(x, y) * 255 / mask(); });
        if (bits <= 16 && !real)
            return channelOf<quint16>(size, [&](int x, int y) { return at(x, y) * 65535 / mask(); });
        return channelOf<float>(size, [&](int x, int y) { return float(at(x, y)) / (real ? 256 : float(mask())); });
    }
};

struct Layout {
    bool tiled, planar, differenced, big;
    bool floatPredictor = false; ///< Differenced floats as planes of bytes.

    /// Each sample's bytes, the most significant first, go to planes of their own, which are then differenced a pixel
    /// apart. The bytes are the same in both byte orders.
    QByteArray floatPredicted(const Encoding& encoding, int left, int width, int y, int plane) const {
        const int sampleBytes = encoding.bits / 8, pixelSamples = planar ? 1 : storedSamples;
        std::vector<quint64> values;
        for (int x = left; x < left + width; ++x)
            for (int sample = plane; sample < plane + pixelSamples; ++sample)
                values.push_back(encoding.stored(encoding.valueAt(x, y, sample), 0));
        const auto count = qsizetype(values.size());
        QByteArray bytes(count * sampleBytes, 0);
        for (qsizetype i = 0; i < count; ++i)
            for (int b = 0; b < sampleBytes; ++b)
                bytes[b * count + i] = char(values[std::size_t(i)] >> (8 * (sampleBytes - 1 - b)));
        for (qsizetype i = bytes.size() - 1; i >= pixelSamples; --i)
            bytes[i] = char(bytes[i] - bytes[i - pixelSamples]);
        return bytes;
    }

    QByteArray row(const Encoding& encoding, int left, int width, int y, int plane) const {
        if (floatPredictor)
            return floatPredicted(encoding, left, width, y, plane);
        QByteArray digits;
        for (int x = left; x < left + width; ++x) {
            for (int sample = plane; sample < (planar ? plane + 1 : storedSamples); ++sample) {
                const quint64 before = differenced && x > left ? encoding.valueAt(x - 1, y, sample) : 0;
                const quint64 value = encoding.stored(encoding.valueAt(x, y, sample), before);
                const bool swapped = !big && encoding.bits % 8 == 0;
                digits += digitsOf(swapped ? qbswap(value) >> (64 - encoding.bits) : value, encoding.bits);
            }
        }
        return bitString(digits);
    }

    QByteArray file(const Encoding& encoding) const {
        const ISize chunk = tiled ? tileSize : ISize(pictureSize.width, 1 + 3 * differenced);
        TiffImage image = grayImage(pictureSize.width, pictureSize.height, encoding.bits, {})
                              .with({{Tag::Photometric, {2}},
                                     {Tag::Samples, {storedSamples}},
                                     {Tag::ExtraSamples, {2, 0}},
                                     {Tag::SampleFormat, {encoding.real ? 3u : 1u}},
                                     {Tag::Planar, {1u + planar}},
                                     {Tag::Predictor, {floatPredictor ? 3u : 1u + differenced}},
                                     {tiled ? Tag::TileLength : Tag::RowsPerStrip, {quint32(chunk.height)}}});
        if (tiled)
            image.tags[Tag::TileWidth] = {quint32(chunk.width)};
        image.chunks.clear();
        for (int plane = 0; plane < (planar ? storedSamples : 1); ++plane) {
            for (int top = 0; top < pictureSize.height; top += chunk.height) {
                for (int left = 0; left < pictureSize.width; left += chunk.width) {
                    QByteArray& bytes = image.chunks.emplace_back();
                    for (int y = top; y < top + chunk.height; ++y)
                        bytes += row(encoding, left, chunk.width, y, plane);
                    bytes += "gap";
                }
            }
        }
        return tiffFile({image}, big);
    }
};

void expectPicture(const PixelPlane& plane, const Encoding& encoding, int step) {
    int sample = 0;
    for (const Channel channel : standardChannels(ColorSpace::RGB, true))
        ASSERT_EQ(difference(*plane.channelReadOnly(channel), encoding.expected(sample++, step), 1e-12), "") << step;
}

TEST_F(TiffLayout, EveryDepthInEveryLayoutGivesThePictureAtEveryReduction) {
    for (const Encoding encoding : {Encoding{1, false},
                                    {3, false},
                                    {8, false},
                                    {12, false},
                                    {15, false},
                                    {16, false},
                                    {24, false},
                                    {32, false},
                                    {64, false},
                                    {16, true},
                                    {24, true},
                                    {32, true},
                                    {64, true}}) {
        for (int flags = 0; flags < (encoding.real ? 32 : 16); ++flags) {
            SCOPED_TRACE(testing::Message() << encoding.bits << (encoding.real ? " float, " : " bits, ") << flags);
            const bool floatPredictor = flags & 16;
            if (floatPredictor && (flags & 4))
                continue;
            MemoryDevice device(
                Layout{bool(flags & 1), bool(flags & 2), floatPredictor || (flags & 4), bool(flags & 8), floatPredictor}
                    .file(encoding));
            TiffFileStruct file(&device.buffer);
            ASSERT_TRUE(file.ReadMetaData({}));
            PixelPlane plane, preview;
            file.ReadImage(plane, preview, 4, nullptr);
            expectPicture(plane, encoding, 1);
            expectPicture(preview, encoding, 8);
            for (const int step : {1, 2, 3, 25}) {
                file.ReadScaledImage(plane, step, nullptr);
                expectPicture(plane, encoding, step);
            }
        }
    }
}

// Five stored samples, of which four have channels: the estimate counts all five planes, the steps the four read.
TEST_F(TiffLayout, SeparatePlanesEstimateEveryStoredPlaneAndFillThePreviewFromTheLast) {
    const Encoding encoding{8, false};
    for (const bool tiled : {false, true}) {
        SCOPED_TRACE(tiled ? "tiles" : "strips");
        MemoryDevice device(Layout{tiled, true, false, false}.file(encoding));
        TiffFileStruct file(&device.buffer);
        ASSERT_TRUE(file.ReadMetaData({}));
        const int blocks = tiled ? 4 : pictureSize.height;
        PixelPlane plane, preview;
        CountingProgress progress;
        file.ReadImage(plane, preview, 4, &progress);
        EXPECT_EQ(progress.estimate, 5 * blocks);
        EXPECT_EQ(progress.steps, 4 * blocks);

        // Stopped in the third plane, Red and Green are whole and the preview has not been touched.
        CountingProgress stopped;
        stopped.stopAfter = 2 * blocks + 1;
        PixelPlane cut, cutPreview;
        EXPECT_THROW(file.ReadImage(cut, cutPreview, 4, &stopped), FileFormatError);
        EXPECT_EQ(difference(*cut.channelReadOnly(Channel::Green), encoding.expected(1, 1)), "");
        for (const Channel channel : cutPreview.channelSet())
            for (const uchar sample : flat<uchar>(*cutPreview.channelReadOnly(channel)))
                ASSERT_EQ(sample, 0) << int(channel);
        ASSERT_FALSE(cutPreview.size().isEmpty());
    }
}

TEST_F(TiffLayout, WhiteIsZeroLabAndOutOfRangeFloats) {
    const TiffImage inverted =
        grayImage(2, 1, 2, hex("36")).with({{Tag::Photometric, {0}}, {Tag::Samples, {2}}, {Tag::ExtraSamples, {2}}});
    EXPECT_EQ(decoded(inverted), (Bytes{255, 170}));
    EXPECT_EQ(decoded(inverted, Channel::Alpha), (Bytes{255, 170}));
    EXPECT_EQ(decoded(grayImage(2, 1, 1, hex("01")).with({{Tag::FillOrder, {2}}})), (Bytes{255, 0}));

    const TiffTags lab{{Tag::Photometric, {8}}, {Tag::Samples, {3}}};
    EXPECT_EQ(decoded<quint16>(grayImage(2, 1, 12, hex("FFF800000 000FFF000")).with(lab), Channel::A),
              (Words{7, 32767}));
    EXPECT_EQ(decoded<float>(grayImage(1, 1, 24, hex("000000 FFFFFF 000000")).with(lab), Channel::A),
              Floats{0.49999997f});
    const TiffTags real{{Tag::SampleFormat, {3}}};
    EXPECT_EQ(decoded<float>(grayImage(1, 1, 16, hex("0000 00B4 0000")).with(lab).with(real), Channel::A),
              Floats{0.25f});
    EXPECT_EQ(decoded<float>(grayImage(5, 1, 16, hex("003C 0100 00C0 017E 01FE")).with(real)),
              (Floats{1, 0x1p-24f, 0, 1, 0}));
    EXPECT_TRUE(std::isnan(decoded<float>(grayImage(1, 1, 32, hex("0000C07F")).with(real)).at(0)));
}

/// Two RGBA pixels of `bits` bits, as the tags say they are stored: chunky or planar, in a strip or a tile.
TiffImage rgbaImage(int bits, const std::array<std::array<quint32, 4>, 2>& pixels, bool planar, bool tiled) {
    const auto bytesOf = [bits](quint32 value) {
        QByteArray bytes(1, char(value));
        return bits == 8 ? bytes : bytes.append(char(value >> 8));
    };
    std::vector<QByteArray> chunks(planar ? 4 : 1);
    for (const auto& pixel : pixels)
        for (std::size_t sample = 0; sample < 4; ++sample)
            chunks[planar ? sample : 0] += bytesOf(pixel[sample]);
    TiffImage image = grayImage(2, 1, quint32(bits), {})
                          .with({{Tag::Photometric, {2}},
                                 {Tag::Samples, {4}},
                                 {Tag::ExtraSamples, {1}},
                                 {Tag::Planar, {planar ? 2u : 1u}}});
    if (tiled)
        image = image.with({{Tag::TileWidth, {2}}, {Tag::TileLength, {1}}});
    image.chunks = chunks;
    return image;
}

TEST_F(TiffLayout, AssociatedAlphaGivesStraightColoursInEveryLayout) {
    for (const int bits : {8, 16}) {
        const quint32 full = bits == 8 ? 255 : 65535, half = (full + 1) / 2;
        // Half opaque: colours of a quarter and a half are a half and full; clear: the colour is dropped.
        for (const bool planar : {false, true}) {
            for (const bool tiled : {false, true}) {
                SCOPED_TRACE(testing::Message() << bits << " bits, planar " << planar << ", tiled " << tiled);
                const TiffImage stored = rgbaImage(bits, {{{half / 2, half, 0, half}, {0, 0, 0, 0}}}, planar, tiled);
                ASSERT_TRUE(load(stored)) << error();
                const auto samplesOf = [&](Channel channel) {
                    std::vector<quint32> values;
                    if (bits == 8)
                        std::ranges::copy(flat<uchar>(loaded, channel), std::back_inserter(values));
                    else
                        std::ranges::copy(flat<quint16>(loaded, channel), std::back_inserter(values));
                    return values;
                };
                EXPECT_EQ(samplesOf(Channel::Red), (std::vector<quint32>{half, 0}));
                EXPECT_EQ(samplesOf(Channel::Green), (std::vector<quint32>{full, 0}));
                EXPECT_EQ(samplesOf(Channel::Alpha), (std::vector<quint32>{half, 0}));
                ASSERT_TRUE(load(stored.with({{Tag::ExtraSamples, {2}}})));
                EXPECT_EQ(samplesOf(Channel::Red), (std::vector<quint32>{half / 2, 0})) << "unassociated stays";
            }
        }
    }
}

TEST_F(TiffLayout, AnExtraSampleOfUnspecifiedMeaningIsNotAlpha) {
    const TiffImage gray = grayImage(2, 1, 8, hex("40 00 80 10")).with({{Tag::Samples, {2}}, {Tag::ExtraSamples, {0}}});
    EXPECT_EQ(decoded(gray), (Bytes{0x40, 0x80}));
    EXPECT_EQ(flat<uchar>(loaded, Channel::Alpha), (Bytes{255, 255}));
    EXPECT_EQ(decoded(gray.with({{Tag::ExtraSamples, {2}}}), Channel::Alpha), (Bytes{0, 0x10}));
}

TEST_F(TiffLayout, FloatsBeyondZeroToOneUseTheStatedRangeOrAreClippedWithAWarning) {
    QByteArray samples;
    for (const float value : {9.0f, 477.5f, 946.0f})
        samples += QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
    const TiffImage image = grayImage(3, 1, 32, samples).with({{Tag::SampleFormat, {3}}});
    const TiffImage ranged = image.with({{340, {9}}, {341, {946}}});
    EXPECT_EQ(decoded<float>(ranged), (Floats{0, 0.5f, 1}));
    EXPECT_EQ(manager.LastWarning(), "");
    EXPECT_EQ(decoded<float>(image), (Floats{1, 1, 1}));
    EXPECT_EQ(manager.LastWarning(), "Samples beyond the range that the file gives for them, or beyond 0 to 1 where it "
                                     "gives none, were clipped.");
    EXPECT_EQ(decoded<float>(image.with({{341, {477}}})), (Floats{9.0f / 477, 1, 1})) << "only the maximum stated";
    EXPECT_NE(manager.LastWarning(), "");
}

TEST_F(TiffLayout, PalettesExpandWithAlphaInAllLayouts) {
    const TiffTags palette{{Tag::Photometric, {}},
                           {Tag::ColorMap, {0x1234, 0xFF00, 0x8000, 0x80FF, 0x00FF, 0x7FFF}},
                           {Tag::Samples, {2}},
                           {Tag::ExtraSamples, {2}},
                           {Tag::Predictor, {2}}};
    const TiffTags tiles{{Tag::TileWidth, {4}}, {Tag::TileLength, {1}}};
    const TiffImage chunky = grayImage(3, 1, 4, hex("1F F1 71 00")).with(palette);
    const TiffImage planar{chunky.with({{Tag::Planar, {2}}}).tags, {hex("1F70"), hex("F110")}};
    for (const TiffImage& image : {chunky, planar, chunky.with(tiles), planar.with(tiles)}) {
        EXPECT_EQ(decoded(image, Channel::Red), (Bytes{0xFF, 0x12, 0})) << "an index beyond the map is black";
        EXPECT_EQ(flat<uchar>(loaded, Channel::Blue), (Bytes{0x7F, 0, 0}));
        EXPECT_EQ(flat<uchar>(loaded, Channel::Alpha), (Bytes{255, 0, 17}));
    }
}

// A stored double is truncated toward zero to a signed 32-bit number, whose low 16 bits are the index; one outside
// that range, and NaN, give entry 0.
TEST_F(TiffLayout, AFloatPaletteIndexIsTheWholeNumberOfTheStoredDouble) {
    constexpr quint32 entries = 0x10000;
    std::vector<quint32> map(3 * entries, 0);
    for (quint32 i = 0; i < entries; ++i)
        map[i] = i % 16 * 4096 + 100;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const double stored[] = {7.99999999999, 3.5,          -0.5,         -1.0,          65541.0,
                             -65531.0,      2147483647.5, 4294967301.0, 0x1p40 + 9,    -2147483648.5,
                             infinity,      -infinity,    std::nan(""), -4294967301.0, -2147483649.0};
    QByteArray samples;
    for (const double value : stored)
        samples += QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
    const TiffImage image = grayImage(std::size(stored), 1, 64, samples)
                                .with({{Tag::Photometric, {3}}, {Tag::SampleFormat, {3}}, {Tag::ColorMap, map}});
    const auto red = [](quint32 entry) { return float(entry % 16 * 4096 + 100) / 65535; };
    EXPECT_EQ(decoded<float>(image, Channel::Red),
              (Floats{red(7), red(3), red(0), red(65535), red(5), red(5), red(65535), red(0), red(0), red(0), red(0),
                      red(0), red(0), red(0), red(0)}));
}

TEST_F(TiffLayout, BrokenDirectoriesAreRefused) {
    const TiffImage sound = grayImage(16, 16, 8, QByteArray(256, 'x'));
    ASSERT_EQ(refusal(sound), "loaded");
    ASSERT_EQ(refusal(sound.with({{Tag::RowsPerStrip, {0}}})), "loaded");
    const auto tiles = [](quint32 width, quint32 length, quint32 depth = 1) {
        return TiffTags{{Tag::TileWidth, {width}}, {Tag::TileLength, {length}}, {Tag::TileDepth, {depth}}};
    };
    const std::pair<TiffTags, const char*> cases[] = {
        {{{Tag::Width, {0}}}, "Image width is zero!"},
        {{{Tag::Length, {}}}, "Image height is zero!"},
        {{{Tag::Bits, {65}}}, "Invalid bit depth!"},
        {{{Tag::Bits, {17}}}, "Unsupported bit depth!"},
        {{{Tag::Compression, {32909}}}, "The picture is stored with PixarLog compression, which cannot be read."},
        {{{Tag::Compression, {50000}}}, "The picture is stored with ZSTD compression, which cannot be read."},
        {{{Tag::Compression, {4711}}}, "The picture is stored with a compression that cannot be read (number 4711)."},
        {{{Tag::Photometric, {9}}}, "Unsupported color space!"},
        {{{Tag::Photometric, {7}}}, "Damaged file!"},
        {{{Tag::StripOffsets, {}}}, "Damaged file!"},
        {{{Tag::Subsampling, {1, 2}}}, "Damaged file!"},
        {{{Tag::Compression, {32809}}}, "Damaged file!"},
        {{{Tag::Compression, {34677}}}, "Damaged file!"},
        {{{Tag::Compression, {4}}}, "Damaged file!"},
        {{{Tag::Width, {1}}, {Tag::Photometric, {6}}, {Tag::Samples, {3}}, {Tag::Bits, {12}}}, "Damaged file!"},
        {{{Tag::Length, {17}}}, "Read error!"},
        {{{Tag::StripOffsets, {0xFFFFFFF0}}}, "Read error!"},
        {{{Tag::RowsPerStrip, {8}}}, "Read error!"},
        {{{Tag::Samples, {0}}}, "Read error!"},
        {{{Tag::Samples, {256}}, {Tag::Planar, {2}}}, "Read error!"},
        {{{Tag::Photometric, {2}}}, "Read error!"},
        {{{Tag::ExtraSamples, {2}}}, "Read error!"},
        {{{Tag::Photometric, {3}}}, "Read error!"},
        {{{Tag::Predictor, {3}}}, "Read error!"},
        {{{Tag::Width, {0x20000002}}}, "Read error!"},
        {{{Tag::Width, {60000}}, {Tag::Length, {60000}}, {Tag::Compression, {5}}}, "Read error!"},
        {tiles(0, 16), "Read error!"},
        {tiles(16, 0), "Read error!"},
        {tiles(16, 16, 0), "Read error!"},
        {tiles(16, 16, 0x1000001), "Read error!"},
        {tiles(65536, 65536), "Read error!"},
        {tiles(8, 16), "Read error!"},
    };
    for (const auto& [changes, message] : cases)
        EXPECT_EQ(refusal(sound.with(changes)), message) << testing::PrintToString(changes);
}

QStringList& criticalLines() {
    static QStringList lines;
    return lines;
}

TEST_F(TiffLayout, OnlyLoadingTheImageAndSavingLogTheirFailures) {
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg)
                criticalLines().append(text);
        });
    const QByteArray damaged = tiffFile({grayImage(16, 16, 8, QByteArray(256, 'x')).with({{Tag::Photometric, {7}}})});
    EXPECT_FALSE(load(damaged));
    MemoryDevice device(damaged);
    ImageInfoStruct info;
    format.GetImageInfo(&device.buffer, info);
    QImage thumbnail;
    format.LoadThumbnail(&device.buffer, thumbnail, 20, nullptr);
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    format.LoadMetaInfo(&device.buffer, metaData);
    MemoryDevice foreign(QByteArray("II*\0\xff\xff\xff\x7f", 8));
    EXPECT_FALSE(load(foreign.buffer.data()));
    qInstallMessageHandler(previous);
    EXPECT_EQ(criticalLines(), (QStringList{"FileFormatTiff::LoadPlane() : exception caught Damaged file!\n",
                                            "FileFormatTiff::LoadPlane() : exception caught "
                                                + QString::fromStdString(error()) + "\n"}));
}

TEST(TiffDirectoryReading, ARefusalKeepsWhatTheStepsBeforeItSetAndByteCountsCarryOver) {
    using Document::FileFormat::TiffDirectory;
    const auto directory = [](std::initializer_list<std::pair<const char*, QVariant>> tags) {
        PContainerNode ifd;
        for (const auto& [name, value] : tags)
            ifd.AddNode(PDataNode(name, value));
        return ifd;
    };
    TiffDirectory image;
    ASSERT_TRUE(image.Read(directory({{"ImageWidth", 10},
                                      {"ImageLength", 4},
                                      {"StripOffsets", 8},
                                      {"StripByteCounts", 40},
                                      {"JPEGTables", QByteArray("first")}}),
                           1));
    // Refused for its subsampling, after the colour map and before the tables, the inks and the bit order.
    EXPECT_FALSE(image.Read(directory({{"ImageWidth", 10},
                                       {"ImageLength", 4},
                                       {"StripOffsets", 8},
                                       {"ColorMap", 7},
                                       {"YCbCrSubSampling", 3},
                                       {"JPEGTables", QByteArray("second")},
                                       {"FillOrder", 2},
                                       {"T4Options", 5},
                                       {"PhotometricInterpretation", 3}}),
                            1));
    EXPECT_EQ(image.jpegTables, "first");
    EXPECT_EQ(image.fillOrder, 1u);
    EXPECT_EQ(image.t4Options, 0u);
    EXPECT_EQ(image.photometric, 2u);
    EXPECT_EQ(image.chunkByteCounts, std::vector<quint32>{40});
    // A colour space that is refused is not stored.
    EXPECT_FALSE(image.Read(
        directory({{"ImageWidth", 10}, {"ImageLength", 4}, {"StripOffsets", 8}, {"PhotometricInterpretation", 7}}), 1));
    EXPECT_EQ(image.photometric, 2u);

    ASSERT_TRUE(image.Read(directory({{"ImageWidth", 10},
                                      {"ImageLength", 4},
                                      {"StripOffsets", 8},
                                      {"TileWidth", 16},
                                      {"TileLength", 8},
                                      {"TileDepth", 2},
                                      {"BitsPerSample", 16},
                                      {"SamplesPerPixel", 3},
                                      {"PhotometricInterpretation", 2}}),
                           1));
    EXPECT_EQ(image.chunkByteCounts, std::vector<quint32>{40});
    EXPECT_EQ(image.TileSize(), 8u * 2 * 16 * 3 * 2);
}

TEST_F(TiffLayout, TilesAreReadInBandsOfTheirRowsInThePicture) {
    const auto peakBytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return qint64(usage.ru_maxrss) * 1024;
    };
    // A fax codes a row in one bit, so that 1.5 KB hold a tile of 512 MB, of which the picture shows 40 x 20 pixels.
    constexpr quint32 faxTileWidth = 1 << 20, faxTileLength = 4096;
    const QByteArray rows = "001 0111 10 1" + QByteArray("111").repeated(faxTileLength - 1);
    const TiffImage fax =
        grayImage(40, 20, 1, bitString(rows))
            .with({{Tag::Compression, {4}}, {Tag::TileWidth, {faxTileWidth}}, {Tag::TileLength, {faxTileLength}}});
    const qint64 before = peakBytes();
    Bytes row(40, 0), picture;
    std::fill_n(row.begin() + 2, 3, 255);
    for (int y = 0; y < 20; ++y)
        picture.insert(picture.end(), row.begin(), row.end());
    EXPECT_EQ(decoded(fax), picture);
    EXPECT_LT(peakBytes() - before, 64 << 20);

    // Rows of half a megabyte, eight of them to a band, and bands that the preview's step does not divide.
    constexpr quint32 tileWidth = 1 << 19, tileLength = 20;
    const ISize size(50, 40);
    const auto valueAt = [](int x, int y) { return uchar(x * 5 + y * 3); };
    TiffImage tiled =
        grayImage(quint32(size.width), quint32(size.height), 8, {})
            .with({{Tag::Compression, {8}}, {Tag::TileWidth, {tileWidth}}, {Tag::TileLength, {tileLength}}});
    tiled.chunks.clear();
    for (quint32 top = 0; top < quint32(size.height); top += tileLength) {
        QByteArray tile(qsizetype(tileWidth) * tileLength, 0);
        for (quint32 y = 0; y < tileLength; ++y)
            for (int x = 0; x < size.width; ++x)
                tile[y * tileWidth + quint32(x)] = char(valueAt(x, int(top + y)));
        tiled.chunks.push_back(qCompress(tile).sliced(4));
    }
    MemoryDevice device(tiffFile({tiled}));
    TiffFileStruct file(&device.buffer);
    ASSERT_TRUE(file.ReadMetaData({}));
    PixelPlane plane, preview;
    file.ReadImage(plane, preview, 4, nullptr);
    EXPECT_EQ(difference(*plane.channelReadOnly(Channel::Gray), channelOf<uchar>(size, valueAt)), "");
    const auto everyEighth = [&](int x, int y) { return valueAt(x * 8, y * 8); };
    EXPECT_EQ(difference(*preview.channelReadOnly(Channel::Gray), channelOf<uchar>({7, 5}, everyEighth)), "");
}

TEST_F(TiffLayout, AStripCutShortLeavesTheRowsDecodedBeforeIt) {
    // Noise, which Deflate cannot shrink, so that the stream's first four fifths hold about as many of its rows.
    constexpr int width = 40, height = 100, sound = 70;
    std::minstd_rand noise;
    Bytes strip(width * height);
    std::ranges::generate(strip, [&] { return uchar(noise()); });
    const QByteArray coded = qCompress(strip.data(), int(strip.size())).sliced(4);
    const TiffImage cut =
        grayImage(width, height, 8, coded.first(coded.size() * 4 / 5)).with({{Tag::Compression, {8}}});

    MemoryDevice device(tiffFile({cut}));
    TiffFileStruct file(&device.buffer);
    ASSERT_TRUE(file.ReadMetaData({}));
    PixelPlane plane;
    EXPECT_THROW(file.ReadImage(plane, nullptr), FileFormatError);
    // Rows below the first row of tiles too, which are written together.
    const Bytes decoded = flat<uchar>(*plane.channelReadOnly(Channel::Gray));
    ASSERT_EQ(decoded.size(), strip.size());
    EXPECT_TRUE(std::equal(strip.begin(), strip.begin() + width * sound, decoded.begin()));
}

TEST_F(TiffLayout, OnlyFilesNamedLikeTiffAreTakenAndLoadsCanBeCancelled) {
    const QByteArray bytes = tiffFile({grayImage(2, 2, 8, "abcd")});
    for (const auto& [name, taken] : {std::pair("a.TIFF", true), {"a.nef", false}}) {
        QFile file(scratchPath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.write(bytes) > 0);
        EXPECT_EQ(format.CanLoadFile(&file), taken) << name;
    }
    ProgressData progress;
    progress.stopFlag = true;
    EXPECT_FALSE(manager.LoadPlane(scratchPath("a.TIFF"), loaded, metaData, nullptr, &progress));
    EXPECT_EQ(error(), "Canceled by user");
}

// A file of 64-bit offsets is no file of another format: every entry says that it is BigTIFF, whatever its name.
TEST_F(TiffLayout, BigTiffFilesAreNamedAsSuch) {
    const std::string reason = "The picture is stored as BigTIFF, which cannot be read.";
    for (const auto& [name, header] : {std::pair("little.tif", "49492B000800000010000000000000000000"),
                                       {"big.btf", "4D4D002B000800000000000000000010"}}) {
        SCOPED_TRACE(name);
        QFile file(scratchPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(hex(header) + QByteArray(64, 0)) > 0);
        file.close();
        ImageInfoStruct info;
        EXPECT_FALSE(manager.LoadPlane(file.fileName(), loaded, metaData));
        EXPECT_EQ(error(), reason);
        EXPECT_FALSE(manager.GetImageInfo(file.fileName(), info));
        EXPECT_EQ(error(), reason);
        EXPECT_FALSE(manager.LoadMetaInfo(file.fileName(), metaData));
        EXPECT_EQ(error(), reason);
    }
}

TEST_F(TiffLayout, ChoosesAmongTheImagesOfAFile) {
    const auto uniform = [](quint32 width, quint32 height, char value, quint32 kind) {
        return grayImage(width, height, 8, QByteArray(width * height, value)).with({{Tag::SubfileType, {kind}}});
    };
    const QByteArray jpeg = saved("jpg", PixelPlane({Channel::Gray}, ChannelType::UInt8, {8, 4}));
    const TiffImage embedded{{{Tag::JpegStream, {8}}, {Tag::JpegStreamLength, {quint32(jpeg.size())}}}, {}};
    MemoryDevice file(
        tiffFile({uniform(20, 10, 10, 1), uniform(60, 30, 20, 0).with({{Tag::Orientation, {6}}}),
                  uniform(40, 20, 30, 1), uniform(60, 30, 40, 4).with({{Tag::Photometric, {4}}}), embedded},
                 false, jpeg));
    ASSERT_TRUE(load(file.buffer.data()));
    EXPECT_EQ(loaded.size(), ISize(30, 60));
    EXPECT_EQ(samples(Channel::Gray).front(), 20);
    ImageInfoStruct info;
    ASSERT_TRUE(format.GetImageInfo(&file.buffer, info));
    EXPECT_EQ(ISize(info.width, info.height), loaded.size());
    EXPECT_EQ(format.GetThumbnailSizes(&file.buffer), (std::list<ISize>{{60, 30}, {8, 4}, {40, 20}, {20, 10}}));

    for (const auto& [side, gray] : {std::pair(20u, 10), {21u, 30}, {500u, 20}}) {
        QImage thumbnail;
        ASSERT_TRUE(format.LoadThumbnail(&file.buffer, thumbnail, side, nullptr));
        EXPECT_NEAR(qGray(thumbnail.pixel(0, 0)), gray, 7) << side;
    }
    MemoryDevice withJpeg(tiffFile({uniform(60, 30, 99, 0), embedded}, false, jpeg));
    QImage thumbnail;
    ASSERT_TRUE(format.LoadThumbnail(&withJpeg.buffer, thumbnail, 8, nullptr));
    EXPECT_EQ(qGray(thumbnail.pixel(0, 0)), 0);
    MemoryDevice shortLength(
        tiffFile({uniform(60, 30, 99, 0), embedded.with({{Tag::JpegStreamLength, {2}}})}, false, jpeg));
    EXPECT_EQ(format.GetThumbnailSizes(&shortLength.buffer), (std::list<ISize>{{60, 30}, {8, 4}}));

    for (const ISize size : {ISize(60, 30), ISize(40, 20)}) {
        SharedPtr<DataChannel> mask(new DataChannel(size, ChannelType::UInt8));
        EXPECT_EQ(format.LoadMask(&file.buffer, mask), size.width == 60);
        EXPECT_EQ(sampleAt<uchar>(*std::as_const(mask), 5, 5), size.width == 60 ? 40 : 0);
    }
}

} // namespace
