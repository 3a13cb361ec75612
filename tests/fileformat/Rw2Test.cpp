// Panasonic raw files from the test writer: every coding, the borders, levels and pattern of the first directory,
// the embedded JPEG, and the block decoder's own rules.
#include "fileformat/RawLoad.h"
#include "fileformat/codec/PanasonicCodec.h"
#include "fileformat/raw/rw2/FileFormatRw2.h"
#include "fileformat/shared/RawCameras.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <numeric>

namespace Nirax::Test {
namespace {

Loaded loadRw2(const QByteArray& file, bool raw = true) {
    return loadRaw<FileFormat::FileFormatRw2>(file, raw);
}

/// The file's picture read by the file structure alone, at full or at half size; the reader keeps its counts and
/// levels.
struct Rw2Read {
    Rw2Read(const Rw2Spec& spec, bool full) {
        buffer.setData(rw2File(spec));
        EXPECT_TRUE(buffer.open(QIODevice::ReadOnly));
        reader.emplace(&buffer);
        EXPECT_TRUE(reader->ReadMetaData({}));
        reader->SetCodec();
        full ? reader->ReadImage(plane, nullptr) : reader->ReadScaledImage(plane, nullptr);
    }
    QBuffer buffer;
    std::optional<FileFormat::Rw2FileStruct> reader;
    PixelPlane plane;
};

TEST(Rw2, EveryCodingGivesTheSamples) {
    struct Case {
        const char* name;
        unsigned param;
        bool big;
        std::optional<unsigned> rowsPerStrip = {};
    };
    const Case cases[] = {
        {"blocks, the ring loaded from 0x2008", 4, false},
        {"blocks, the ring loaded from 0", 3, false},
        {"12 bits with padding", 2, false},
        {"plain words, big-endian file", 0, true},
        // The first row moves to the one strip and every later row follows it there.
        {"plain words, a strip stated as 0 rows", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rw2Spec spec;
        spec.param = c.param;
        spec.big = c.big;
        spec.rowsPerStrip = c.rowsPerStrip;
        spec.left = 2;
        spec.top = 1;
        spec.samples = cameraScene(spec.width, spec.height, spec.bits);
        const Loaded raw = loadRw2(rw2File(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        EXPECT_TRUE(raw.warning.isEmpty()) << raw.warning.toStdString();
        const unsigned width = spec.width - spec.left, height = spec.height - spec.top;
        ASSERT_EQ(raw.plane.size(), ISize(int(width), int(height)));
        // Each colour's black is its tag + 15.
        const std::vector<float> values = siteValues(raw.plane);
        std::vector<float> expected;
        const float black[4] = {16, 17, 18, 17};
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x) {
                // Filters 1: red green / green blue from the sensor's first site, moved with the borders.
                const unsigned sx = x + spec.left, sy = y + spec.top;
                const unsigned colour = (sy & 1) * 2 + (sx & 1);
                const float b = colour == 0 ? black[0] : colour == 3 ? black[2] : black[1];
                expected.push_back(std::max(0.0f, (float(spec.samples[sy * spec.width + sx]) - b) / 4095.0f));
            }
        EXPECT_TRUE(sameValues(values, expected));
    }
}

TEST(Rw2, MissingDepthOrOverlargeBordersAreDamagedAndAShortStripEndsTheRows) {
    Rw2Spec noDepth;
    noDepth.bitsTag = false;
    const Loaded refused = loadRw2(rw2File(noDepth));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "Damaged file!");

    // A left border as wide as the sensor leaves no picture.
    Rw2Spec wide;
    wide.left = 56;
    EXPECT_FALSE(loadRw2(rw2File(wide)).ok);

    // Blocks that end before the rows do: the rows read stay, the others are black, and the load says so, also when
    // not one row is left (a file whose raw data was stripped).
    Rw2Spec spec;
    spec.param = 3; // the ring in file order
    spec.height = 300;
    spec.samples = cameraScene(spec.width, spec.height, 12);
    for (const qsizetype kept : {0x4000 + 0x800, 1}) {
        SCOPED_TRACE(kept);
        Rw2Spec cutSpec = spec;
        cutSpec.coded = rw2Coded(spec).left(kept);
        for (const bool raw : {true, false}) {
            const Loaded cut = loadRw2(rw2File(cutSpec), raw);
            ASSERT_TRUE(cut.ok) << cut.error.toStdString();
            EXPECT_EQ(cut.warning, "The file is damaged, and part of the picture is missing.");
            if (raw) {
                const std::vector<float> values = siteValues(cut.plane);
                EXPECT_EQ(values.front() > 0.0f, kept > 1);
                EXPECT_EQ(values.back(), 0.0f);
            }
        }
    }
}

TEST(Rw2, TheEmbeddedJpegIsThePreview) {
    FileFormat::FileFormatRw2 format;
    Rw2Spec spec;
    spec.preview = previewJpeg(240, 160);
    QBuffer buffer;
    buffer.setData(rw2File(spec));
    const std::list<ISize> sizes = format.GetThumbnailSizes(&buffer);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes.front(), ISize(240, 160));
    QImage image;
    ASSERT_TRUE(format.LoadThumbnail(&buffer, image, 60, nullptr)) << format.LastError().toStdString();
    EXPECT_EQ(image.size(), QSize(60, 40));

    // Without it, a thumbnail is developed from the raw data at half size, that of a load too, and is opaque without
    // an Alpha of its own.
    QBuffer bare;
    bare.setData(rw2File(Rw2Spec{}));
    EXPECT_EQ(format.GetThumbnailSizes(&bare), std::list<ISize>{ISize(28, 8)});
    QImage developed, preview;
    ASSERT_TRUE(format.LoadThumbnail(&bare, developed, 50, nullptr)) << format.LastError().toStdString();
    EXPECT_EQ(developed.size(), QSize(28, 8));
    EXPECT_FALSE(developed.hasAlphaChannel());
    PixelPlane plane;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> none;
    ASSERT_TRUE(format.LoadPlane(&bare, plane, profile, none, &preview, nullptr));
    EXPECT_EQ(plane.size(), ISize(56, 16));
    EXPECT_EQ(preview.size(), QSize(28, 8));
    EXPECT_FALSE(preview.hasAlphaChannel());
}

// At half size each cell of red, two greens and blue is one pixel: the greens' mean, truncated, and one count in the
// histogram of each colour for each value that the pixel takes; from a red or a green first site alike.
TEST(Rw2, HalfSizeCellsAverageTheirGreensAndCountEachValueOnce) {
    for (const unsigned left : {0u, 1u}) {
        SCOPED_TRACE(left);
        Rw2Spec spec;
        spec.left = left;
        Rw2Spec even = spec;
        for (unsigned y = 0; y < spec.height; ++y)
            for (unsigned x = 0; x < spec.width; ++x) {
                constexpr quint16 values[] = {500, 300, 701, 900}; // red, green of red rows, green of blue rows, blue
                const quint16 value = values[(y & 1) * 2 + (x & 1)];
                spec.samples.push_back(value);
                even.samples.push_back(value == 300 || value == 701 ? 500 : value);
            }
        // The thumbnail, developed from these cells, is that of greens of 500 and 500.
        QImage split, evened;
        QBuffer splitFile, evenFile;
        splitFile.setData(rw2File(spec));
        evenFile.setData(rw2File(even));
        ASSERT_TRUE(FileFormat::FileFormatRw2().LoadThumbnail(&splitFile, split, 100, nullptr));
        ASSERT_TRUE(FileFormat::FileFormatRw2().LoadThumbnail(&evenFile, evened, 100, nullptr));
        EXPECT_EQ(split, evened);

        const Rw2Read read(spec, false);
        const PixelPlane& plane = read.plane;
        const ISize half(int(spec.width - left) / 2, int(spec.height) / 2);
        ASSERT_EQ(plane.size(), half);
        EXPECT_EQ(plane.channelSet(), ChannelSet({Channel::Red, Channel::Green, Channel::Blue}));
        const auto cells = unsigned(half.width * half.height);
        for (const auto& [channel, value] :
             {std::pair(Channel::Red, 500), {Channel::Green, 500}, {Channel::Blue, 900}}) {
            const std::vector<quint16> samples = flat<quint16>(plane, channel);
            EXPECT_EQ(std::ranges::count(samples, value), std::ssize(samples)) << int(channel);
        }
        for (const auto& [c, value] : {std::pair(0, 500), {1, 500}, {2, 900}}) {
            const std::vector<unsigned>& histogram = read.reader->Histograms[std::size_t(c)];
            EXPECT_EQ(histogram[std::size_t(value)], cells) << c;
            EXPECT_EQ(std::accumulate(histogram.begin(), histogram.end(), 0u), cells) << c;
        }
    }
}

// A load's preview, developed from the raw data at half size, keeps the black levels that the full read estimated
// for a file without them, and so looks as a file that states those levels gives it.
TEST(Rw2, ALoadsPreviewKeepsTheBlackLevelsOfTheFullRead) {
    Rw2Spec spec;
    spec.black.clear();
    for (unsigned y = 0; y < spec.height; ++y)
        for (unsigned x = 0; x < spec.width; ++x)
            spec.samples.push_back(quint16(200 + (x * 37 + y * 101) % 97 * 9 + (x + y) % 2 * 150));
    const std::vector<unsigned short> estimated = Rw2Read(spec, true).reader->BlackLevel;
    ASSERT_EQ(estimated.size(), 3u);
    ASSERT_NE(Rw2Read(spec, false).reader->BlackLevel, estimated) << "the half-size read estimates levels of its own";

    // The same samples with those levels stated (the file's values are 15 below them).
    Rw2Spec stated = spec;
    stated.black = {estimated[0] - 15u, estimated[1] - 15u, estimated[2] - 15u};
    FileFormat::FileFormatRw2 format;
    QBuffer statedFile, bare;
    statedFile.setData(rw2File(stated));
    bare.setData(rw2File(spec));
    QImage expected, own, preview;
    ASSERT_TRUE(format.LoadThumbnail(&statedFile, expected, 50, nullptr));
    ASSERT_TRUE(format.LoadThumbnail(&bare, own, 50, nullptr));
    ASSERT_NE(own, expected) << "a thumbnail of its own estimates its levels at half size";
    PixelPlane plane;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> none;
    ASSERT_TRUE(format.LoadPlane(&bare, plane, profile, none, &preview, nullptr)) << format.LastError().toStdString();
    ASSERT_EQ(preview.size(), expected.size());
    EXPECT_TRUE(preview == expected) << std::hex << "first pixel " << preview.pixel(0, 0) << " where "
                                     << expected.pixel(0, 0) << " (" << own.pixel(0, 0) << " with levels of its own)";
}

TEST(PanasonicCodec, BlocksDecodeAndDataThatRunsOutGivesAShortRow) {
    const unsigned width = 28;
    const std::vector<quint16> samples = cameraScene(width, 3, 12);
    for (unsigned split : {0u, 0x2008u}) {
        SCOPED_TRACE(split);
        MemoryDevice memory(panasonicBlocks(samples, width, split));
        FileFormat::BaseReadWrite io(&memory.buffer, FileFormat::littleEndian);
        FileFormat::Codecs::PanasonicCodec codec(&io, split);
        std::vector<quint16> row(width);
        for (unsigned y = 0; y < 3; ++y) {
            ASSERT_EQ(codec.DecodeRow(row.data(), int(width)), int(width));
            EXPECT_TRUE(std::equal(row.begin(), row.end(), samples.begin() + y * width)) << y;
        }
    }
    // Half a ring of data: the first rows decode, and the row that reaches past it comes back short.
    MemoryDevice memory(panasonicBlocks(samples, width, 0).left(0x2000));
    FileFormat::BaseReadWrite io(&memory.buffer, FileFormat::littleEndian);
    FileFormat::Codecs::PanasonicCodec codec(&io, 0);
    std::vector<quint16> row(width);
    int last = int(width);
    for (int y = 0; y < 400 && last == int(width); ++y)
        last = codec.DecodeRow(row.data(), int(width));
    EXPECT_LT(last, int(width));
}

} // namespace
} // namespace Nirax::Test
