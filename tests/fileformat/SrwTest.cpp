// Samsung raw files from the test writer: every stored coding, the tables of row offsets, previews, hostile headers
// and truncations, and the signature against the other raw classes.
#include "fileformat/RawLoad.h"
#include "fileformat/codec/SamsungCodecs.h"
#include "fileformat/raw/dng/FileFormatDng.h"
#include "fileformat/raw/srw/FileFormatSrw.h"
#include "fileformat/raw/srw/SrwFileStruct.h"
#include "fileformat/shared/RawWriter.h"
#include "fileformat/shared/SrwWriter.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <numeric>

namespace Nirax::Test {
namespace {

using namespace DataStorage;

Loaded loadSrw(const QByteArray& file, bool raw = true) {
    return loadRaw<FileFormat::FileFormatSRW>(file, raw);
}

/// The visible mosaic as the linear plane must hold it: the top margin of 2 rows cut, each sample over 4095.
std::vector<float> expectedMosaic(const SrwSpec& spec, const std::vector<quint16>& samples, unsigned rows = 0) {
    const unsigned visible = spec.height - 2;
    std::vector<float> expected;
    for (unsigned y = 0; y < visible; ++y)
        for (unsigned x = 0; x < spec.width; ++x)
            expected.push_back(rows && y >= rows ? 0.0f : float(samples[(y + 2) * spec.width + x]) / 4095.0f);
    return expected;
}

TEST(Srw, EveryStoredCodingGivesTheSamples) {
    struct Case {
        const char* name;
        unsigned compression;
        unsigned rowsPerStrip;
        bool big;
    };
    const Case cases[] = {
        {"plain words, three strips, big-endian file", 0x8001, 10, true},
        {"plain words, one strip", 0x8001, 0, false},
        {"12 bits high first", 0x8002, 0, false},
        {"12 bits low first, strips", 0x8003, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SrwSpec spec;
        spec.compression = c.compression;
        spec.rowsPerStrip = c.rowsPerStrip;
        spec.big = c.big;
        const Loaded raw = loadSrw(srwFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        ASSERT_EQ(raw.plane.size(), ISize(int(spec.width), int(spec.height - 2)));
        EXPECT_EQ(siteValues(raw.plane), expectedMosaic(spec, srwScene(spec.width, spec.height)));
        // The pattern 0 1 / 1 2 after a top margin of 2 rows: red first, then green.
        EXPECT_EQ(sampleAt<float>(raw.plane, Channel::Green, 0, 2), 0.0f);
        EXPECT_GT(sampleAt<float>(raw.plane, Channel::Red, 0, 2), 0.0f);
        EXPECT_GT(sampleAt<float>(raw.plane, Channel::Green, 1, 2), 0.0f);
    }
}

TEST(Srw, CompressedRowsGiveTheSamples) {
    const unsigned width = 48, height = 28;
    const std::vector<quint16> sensor = srwScene(width, height);
    SrwSpec expectedShape;
    expectedShape.width = width;
    expectedShape.height = height;
    const std::vector<float> expected = expectedMosaic(expectedShape, sensor);
    {
        SCOPED_TRACE("first coding, row pairs through the row table");
        const SrwSpec spec = blocksSpec(sensor, width, height);
        const Loaded raw = loadSrw(srwFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        EXPECT_EQ(siteValues(raw.plane), expected);
    }
    {
        SCOPED_TRACE("Huffman coding");
        SrwSpec spec = expectedShape;
        spec.compression = 0x8004;
        spec.codedRows = {encodeHuffman(sensor, width, height)};
        const Loaded raw = loadSrw(srwFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        EXPECT_EQ(siteValues(raw.plane), expected);
    }
    {
        SCOPED_TRACE("second coding, two strips with their headers");
        const quint16 initial = 300;
        const QByteArray header = blocks5Header(7, initial);
        const auto rows = encodeBlocks5(sensor, width, height, initial);
        SrwSpec spec = expectedShape;
        spec.compression = 0x8005;
        spec.rowsPerStrip = 14;
        // Each strip: its header, then its rows; the codec keeps the rows above across strips.
        QByteArray first = header, second = header;
        for (unsigned y = 0; y < height; ++y)
            (y < 14 ? first : second).append(rows[y]);
        spec.codedRows = {first, second};
        const Loaded raw = loadSrw(srwFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        EXPECT_EQ(siteValues(raw.plane), expected);
    }
}

TEST(Srw, RowPairsOfAnOddWidthStayInsideTheirRows) {
    // The last column of an odd width has no partner in its stored row: it is read from padding, not past the row.
    const unsigned width = 47, height = 12;
    const std::vector<quint16> sensor = srwScene(width, height);
    const SrwSpec spec = blocksSpec(sensor, width, height);
    const Loaded raw = loadSrw(srwFile(spec));
    ASSERT_TRUE(raw.ok) << raw.error.toStdString();
    const std::vector<float> mosaic = siteValues(raw.plane), expected = expectedMosaic(spec, sensor);
    for (unsigned y = 0; y < height - 2; ++y)
        for (unsigned x = 0; x + 1 < width; ++x)
            ASSERT_EQ(mosaic[y * width + x], expected[y * width + x]) << x << ", " << y;
}

// Of an odd height, the last pair's second row is built, counted in the histograms and stepped like every other row;
// only its write falls outside the plane.
TEST(Srw, TheLastPairOfAnOddHeightCountsBothItsRows) {
    const unsigned width = 40;
    for (const unsigned height : {12u, 13u}) {
        SCOPED_TRACE(height);
        const std::vector<quint16> sensor = srwScene(width, height + 1);
        const SrwSpec spec = blocksSpec(sensor, width, height + 1);
        QBuffer buffer;
        buffer.setData(srwFile(spec));
        buffer.open(QIODevice::ReadOnly);
        FileFormat::SrwFileStruct reader(&buffer);
        ASSERT_TRUE(reader.ReadMetaData(PContainerNode()));
        reader.Height = height - 2; // the rows of the file run one further, to the end of the last pair
        reader.SetCodec();
        struct Steps : ProgressData {
            void addStep(int count) override {
                ProgressData::addStep(count);
                steps += count;
            }
            int steps = 0;
        } progress;
        PixelPlane plane;
        reader.ReadImage2(plane, &progress);
        const unsigned rows = (height - 2 + 1) / 2 * 2;
        EXPECT_EQ(progress.steps, int(rows));
        quint64 counted = 0;
        for (const auto& histogram : reader.Histograms)
            counted += std::accumulate(histogram.begin(), histogram.end(), quint64(0));
        EXPECT_EQ(counted, quint64(rows) * width);
    }
}

TEST(Srw, BlockCodecsRefuseRowsTheyCannotDecode) {
    const auto decode = [](const QByteArray& bytes, bool second, int rows, unsigned width) {
        MemoryDevice memory(bytes);
        FileFormat::BaseReadWrite io(&memory.buffer, FileFormat::littleEndian);
        std::unique_ptr<FileFormat::Codecs::BaseCodec> codec;
        if (second)
            codec = std::make_unique<FileFormat::Codecs::SamsungCodec5>(&io);
        else
            codec = std::make_unique<FileFormat::Codecs::SamsungCodec>(&io);
        if (second)
            codec->Reset();
        std::vector<quint16> row(width);
        int last = 0;
        for (int r = 0; r < rows; ++r)
            last = codec->DecodeRow(row.data(), int(width));
        return last;
    };
    // Direction 1 on the first row: there are no rows above to predict from.
    BitWriter vertical;
    vertical.write(1, 1), vertical.write(0, 8), vertical.write(0, 32);
    EXPECT_EQ(decode(vertical.finish(), false, 1, 16), 0);
    // Lengths set to 0, then lowered below 0 by the next block's codes; the same with codes that keep them decodes.
    const auto lowered = [](unsigned secondCodes) {
        BitWriter bits;
        bits.write(0, 1), bits.write(0xFF, 8), bits.write(0, 16);
        bits.write(0, 1), bits.write(secondCodes, 8);
        bits.write(0, 32), bits.write(0, 32);
        return bits.finish();
    };
    EXPECT_EQ(decode(lowered(0b10101010), false, 1, 32), 0);
    EXPECT_EQ(decode(lowered(0), false, 1, 32), 32);
    BitWriter growing;
    for (int block = 0; block < 30; ++block) {
        growing.write(0, 1), growing.write(0b01010101, 8);
        for (int i = 0; i < 16; ++i)
            growing.write(0, std::min(7 + block + 1, 32));
    }
    EXPECT_EQ(decode(growing.finish(), false, 1, 16 * 30), 0);
    // Data that ends inside the row, and a strip header cut short.
    EXPECT_EQ(decode(QByteArray(8, '\0'), false, 1, 64), 0);
    QByteArray header(16, '\0');
    header[9] = 7;
    EXPECT_EQ(decode(header + QByteArray(4, '\0'), true, 1, 32), 0);
    EXPECT_THROW(decode(QByteArray(10, '\0'), true, 1, 32), FileFormat::FileFormatError);
}

TEST(Srw, MetadataOfTheTreeAndMakerNote) {
    SrwSpec spec;
    const QByteArray file = srwFile(spec);
    MemoryDevice memory(file);
    FileFormat::SrwFileStruct reader(&memory.buffer);
    PContainerNode root;
    ASSERT_TRUE(reader.ReadMetaData(root));
    EXPECT_EQ(reader.Make, "SAMSUNG");
    EXPECT_EQ(reader.Model, "Virn SRW");
    EXPECT_EQ(reader.MarginTop, 2u) << "a camera without a row of margins still loses two rows";
    EXPECT_EQ(reader.Height, spec.height - 2);
    EXPECT_EQ(reader.WhiteLevel, 4095u);
    EXPECT_FLOAT_EQ(reader.WhiteBalance[0], 2.0f);
    EXPECT_FLOAT_EQ(reader.WhiteBalance[2], 1.5f);
    EXPECT_DOUBLE_EQ(reader.AsShotNeutral[0], 0.5);
    EXPECT_EQ(reader.LensInfo, (std::vector<float>{18, 200, 3.5f, 6.3f}));
    EXPECT_EQ(root.FindContainer("/TMP/MakerNote").GetDataNode("LensType").GetValue().toUInt(), 6u);
    EXPECT_FALSE(root.FindContainer("/TMP/MakerNote").GetDataNode("WB_RGGBLevelsBlack").IsEmpty());

    // A level equal to its black level leaves the balance neutral; an unknown lens gives no lens data.
    SrwSpec flat = spec;
    flat.whiteLevels = {512, 0, 256, 384};
    flat.lens = 13;
    MemoryDevice secondFile(srwFile(flat));
    FileFormat::SrwFileStruct other(&secondFile.buffer);
    PContainerNode tree;
    ASSERT_TRUE(other.ReadMetaData(tree));
    EXPECT_EQ(other.AsShotNeutral, (std::vector<double>{1, 1, 1}));
    EXPECT_TRUE(other.LensInfo.empty());

    // Black levels of fewer than four colours are taken off the levels they stand for.
    SrwSpec twoBlacks = spec;
    twoBlacks.blackLevels = {112, 0};
    MemoryDevice thirdFile(srwFile(twoBlacks));
    FileFormat::SrwFileStruct third(&thirdFile.buffer);
    PContainerNode thirdTree;
    ASSERT_TRUE(third.ReadMetaData(thirdTree));
    EXPECT_FLOAT_EQ(third.WhiteBalance[0], 400.0f / 256);
    EXPECT_FLOAT_EQ(third.WhiteBalance[2], 1.5f);

    // A level that a short record leaves out is 0 too, and its black is taken off it in 32 bits like any other's.
    SrwSpec threeLevels = spec;
    threeLevels.whiteLevels = {512, 256, 128};
    threeLevels.blackLevels = {0, 0, 0, 0xFFFFFF00};
    MemoryDevice fourthFile(srwFile(threeLevels));
    FileFormat::SrwFileStruct fourth(&fourthFile.buffer);
    PContainerNode fourthTree;
    ASSERT_TRUE(fourth.ReadMetaData(fourthTree));
    EXPECT_FLOAT_EQ(fourth.WhiteBalance[0], 2.0f);
    EXPECT_FLOAT_EQ(fourth.WhiteBalance[2], 2.0f) << "0 - 0xFFFFFF00 is 256";
}

TEST(Srw, TheWhiteIsThatOfTheStatedDepth) {
    const std::pair<unsigned, unsigned> cases[] = {
        {12, 4095}, {14, 16383}, {16, 65535}, {17, 131071}, {20, 1048575}, {31, 0x7FFFFFFF}, {40, 0xFFFFFFFF},
    };
    for (const auto& [bits, white] : cases) {
        SrwSpec spec;
        spec.bitsPerSample = bits;
        MemoryDevice memory(srwFile(spec));
        FileFormat::SrwFileStruct reader(&memory.buffer);
        PContainerNode root;
        ASSERT_TRUE(reader.ReadMetaData(root)) << bits;
        EXPECT_EQ(reader.WhiteLevel, white) << bits;
    }
    // Samples of 16 bits cannot reach a wider white: such a file is refused, not developed dark.
    SrwSpec wide;
    wide.bitsPerSample = 20;
    wide.samples = srwScene(wide.width, wide.height);
    const Loaded loaded = loadSrw(srwFile(wide));
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.error, errorText(ErrorText::DamagedFile));
}

TEST(Srw, ModelTableSetsMarginsAndCompression) {
    // Model names chosen for the CRC-32 keys of the table; every top margin then grows to the next even number.
    struct Case {
        const char* model;
        unsigned width, height;
        bool rowTable;
        unsigned top, left, right, bottom, compression;
    };
    const Case cases[] = {
        {"Virn SRW", 40, 28, false, 2, 0, 0, 0, 0x8001},
        {"Model 332 HM7Y", 40, 28, false, 6, 8, 8, 0, 0x8001},
        {"Model 118 C>1G", 3688, 2760, false, 4, 0, 8, 20, 0x8001},
        {"Model 118 C>1G", 3689, 2760, false, 12, 0, 21, 10, 0x8001},
        {"Model 118 +S1I", 200, 100, true, 4, 46, 58, 56, 0x8003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << ", " << c.width);
        SrwSpec spec;
        spec.model = c.model;
        spec.width = c.width;
        spec.height = c.height;
        spec.rowTable = c.rowTable;
        spec.codedRows = {QByteArray(64, '\0')};
        MemoryDevice memory(srwFile(spec));
        FileFormat::SrwFileStruct reader(&memory.buffer);
        PContainerNode root;
        ASSERT_TRUE(reader.ReadMetaData(root));
        EXPECT_EQ(reader.MarginTop, c.top);
        EXPECT_EQ(reader.MarginLeft, c.left);
        EXPECT_EQ(reader.MarginRight, c.right);
        EXPECT_EQ(reader.MarginBottom, c.bottom);
        EXPECT_EQ(reader.Compression, c.compression) << "the model's compression overrides the row table's";
        EXPECT_EQ(reader.Width, c.width - c.left - c.right);
    }
    // Margins that leave no picture are refused.
    SrwSpec tooShort;
    tooShort.model = "Model 118 C>1G";
    tooShort.width = 3700;
    tooShort.height = 100;
    tooShort.codedRows = {QByteArray(64, '\0')};
    MemoryDevice memory(srwFile(tooShort));
    FileFormat::SrwFileStruct reader(&memory.buffer);
    PContainerNode root;
    EXPECT_THROW(reader.ReadMetaData(root), FileFormat::FileFormatError);
}

TEST(Srw, SignatureBelongsToSamsungFilesOnly) {
    SrwSpec spec;
    const QByteArray srw = srwFile(spec);
    SrwSpec longer = spec;
    longer.make = "SAMSUNG TECHWIN";
    SrwSpec lower = spec;
    lower.make = "Samsung";
    SrwSpec noNote = spec;
    noNote.makerNote = false;
    RawImage small;
    small.width = small.height = 8;
    small.samples.assign(64, 100);
    const QByteArray dng = dngFile(small, RawFields(false).bytes(50706, hex("01040000")));
    struct Case {
        const char* name;
        QByteArray file;
        bool srw;
    };
    const Case cases[] = {
        {"Samsung", srw, true},
        {"longer make", srwFile(longer), true},
        {"make in other case", srwFile(lower), false},
        {"no maker note", srwFile(noNote), false},
        {"DNG", dng, false},
        {"plain TIFF", tiffContainer({RawFields(false), {QByteArray(16, '\0')}, false}, {}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDevice memory(c.file);
        EXPECT_EQ(FileFormat::FileFormatSRW().CanLoadFile(&memory.buffer), c.srw);
    }
    MemoryDevice memory(srw);
    EXPECT_FALSE(FileFormat::FileFormatDng().CanLoadFile(&memory.buffer)) << "a Samsung file is not a DNG";
}

TEST(Srw, HostileHeadersAndTruncations) {
    SrwSpec spec;
    spec.rowsPerStrip = 4;
    const QByteArray whole = srwFile(spec);

    // Unknown compressions are named.
    SrwSpec unknown = spec;
    unknown.compression = 32774;
    const Loaded refused = loadSrw(srwFile(unknown));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "The picture is stored with a compression that cannot be read (number 32774).");

    // The file ends where raw row 14 begins, inside the fourth strip: the 12 visible rows above stay, the rest is
    // black.
    const QByteArray row14 = encodeRows(srwScene(spec.width, spec.height), 0x8001).mid(int(spec.width * 2 * 14), 64);
    const QByteArray cut = whole.left(whole.indexOf(row14));
    ASSERT_GT(cut.size(), 0);
    // The cut also takes the maker note at the end, so the reader is asked directly.
    MemoryDevice cutFile(cut);
    FileFormat::SrwFileStruct reader(&cutFile.buffer);
    PContainerNode root;
    ASSERT_TRUE(reader.ReadMetaData(root));
    reader.SetCodec();
    PixelPlane partial;
    reader.ReadImage(partial, nullptr);
    const std::vector<quint16> scene = srwScene(spec.width, spec.height);
    const auto r = flat<quint16>(partial, Channel::Red), g = flat<quint16>(partial, Channel::Green),
               b = flat<quint16>(partial, Channel::Blue);
    for (unsigned y = 0; y < spec.height - 2; ++y)
        for (unsigned x = 0; x < spec.width; ++x) {
            const std::size_t i = std::size_t(y) * spec.width + x;
            ASSERT_EQ(r[i] + g[i] + b[i], y < 12 ? scene[(y + 2) * spec.width + x] : 0) << x << ", " << y;
        }
    EXPECT_EQ(reader.AutoNeutral.size(), 3u);

    // No strip at all: the first margin row cannot be read.
    SrwSpec noStrips = spec;
    noStrips.dropStripOffsets = true;
    EXPECT_EQ(loadSrw(srwFile(noStrips)).error, "Damaged file!");

    // A row table longer than the file, and one without a first strip to count from.
    SrwSpec longTable = spec;
    longTable.rowTable = true;
    longTable.rowTableLength = 0xFFFFFFF0u;
    EXPECT_FALSE(loadSrw(srwFile(longTable)).ok);
    SrwSpec baseless = longTable;
    baseless.rowTableLength = 0;
    baseless.dropStripOffsets = true;
    EXPECT_FALSE(loadSrw(srwFile(baseless)).ok);
    // A length below one entry reads no table, even where its offset lies past the end of the file.
    for (const quint32 offset : {0u, 0x7FFFFFF0u}) {
        SrwSpec shortTable = longTable;
        shortTable.rowTableLength = 2;
        shortTable.rowTableOffset = offset;
        const Loaded loaded = loadSrw(srwFile(shortTable));
        EXPECT_TRUE(loaded.ok) << offset << ": " << loaded.error.toStdString();
    }

    // A sensor of 24 megapixels in a file of a few kilobytes: no coding packs that much, so no mosaic is made for the
    // few rows there are (developing one of them, black below the data, took seconds).
    QByteArray huge = whole;
    for (const auto& [tag, from, to] : {std::tuple{257u, spec.height, 600'000u}}) {
        QByteArray entry, claimed;
        put(entry, tag, 2, false);
        put(entry, 4, 2, false);
        put(entry, 1, 4, false);
        claimed = entry;
        put(entry, from, 4, false);
        put(claimed, to, 4, false);
        ASSERT_EQ(huge.count(entry), 1) << tag;
        huge.replace(entry, claimed);
    }
    for (const bool raw : {true, false})
        EXPECT_EQ(loadSrw(huge, raw).error, "Damaged file!");

    // Every truncation of the header fails or loads; none crashes.
    for (int size = 0; size < whole.size(); size += 7)
        (void)loadSrw(whole.left(size), false);
}

TEST(Srw, DataThatEndBeforeTheLastRowLoadWithAWarning) {
    // The file claims more rows than its data hold: the rows read stay, those past the end stay black, and the load
    // says so, in both row layouts.
    const unsigned width = 48, height = 28, claimed = 40;
    const std::vector<quint16> sensor = srwScene(width, height);
    SrwSpec plain;
    plain.width = width;
    plain.height = height;
    plain.rowsPerStrip = 4;
    const SrwSpec specs[] = {plain, blocksSpec(sensor, width, height)};
    for (const SrwSpec& spec : specs) {
        SCOPED_TRACE(spec.compression);
        const QByteArray whole = srwFile(spec);
        const Loaded complete = loadSrw(whole);
        ASSERT_TRUE(complete.ok) << complete.error.toStdString();
        EXPECT_TRUE(complete.warning.isEmpty()) << complete.warning.toStdString();
        QByteArray entry, tall;
        put(entry, 257, 2, false);
        put(entry, 4, 2, false);
        put(entry, 1, 4, false);
        tall = entry;
        put(entry, height, 4, false);
        put(tall, claimed, 4, false);
        ASSERT_EQ(whole.count(entry), 1);
        const Loaded cut = loadSrw(QByteArray(whole).replace(entry, tall));
        ASSERT_TRUE(cut.ok) << cut.error.toStdString();
        EXPECT_EQ(cut.warning, FileFormat::errorText(FileFormat::ErrorText::PartOfPictureMissing));
        ASSERT_EQ(cut.plane.size(), ISize(int(width), int(claimed - 2)));
        const std::vector<float> mosaic = siteValues(cut.plane), expected = expectedMosaic(spec, sensor);
        for (unsigned y = 0; y < claimed - 2; ++y)
            for (unsigned x = 0; x < width; ++x)
                ASSERT_EQ(mosaic[y * width + x], y < height - 2 ? expected[y * width + x] : 0.0f) << x << ", " << y;
    }
}

TEST(Srw, PreviewIsTakenAndABrokenOneDoesNotStopTheLoad) {
    std::vector<uchar> pixels(64 * 48 * 3, 128);
    SrwSpec spec;
    spec.preview = lossyJpeg(pixels.data(), 64, 48, 3, 90);
    {
        FileFormat::FileFormatSRW srw;
        MemoryDevice memory(srwFile(spec));
        const auto sizes = srw.GetThumbnailSizes(&memory.buffer);
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), ISize(64, 48)), sizes.end());
        QImage image;
        memory.buffer.seek(0);
        ASSERT_TRUE(srw.LoadThumbnail(&memory.buffer, image, 32, nullptr)) << srw.LastError().toStdString();
        EXPECT_EQ(std::max(image.width(), image.height()), 32);
    }
    SrwSpec broken = spec;
    broken.preview = spec.preview.left(40);
    // The whole stream follows in the file, but its directory states 40 bytes: the preview is those bytes alone.
    QByteArray stated = srwFile(spec);
    QByteArray length(4, 0);
    qToLittleEndian(quint32(spec.preview.size()), length.data());
    const QByteArray entry = QByteArray::fromHex("0202040001000000") + length;
    ASSERT_EQ(stated.count(entry), 1);
    stated.replace(entry, QByteArray::fromHex("020204000100000028000000"));
    for (const QByteArray& file : {srwFile(broken), stated}) {
        // The thumbnail comes from a stored preview alone: there is none.
        FileFormat::FileFormatSRW srw;
        MemoryDevice memory(file);
        const auto sizes = srw.GetThumbnailSizes(&memory.buffer);
        EXPECT_EQ(std::find(sizes.begin(), sizes.end(), ISize(64, 48)), sizes.end());
        QImage image;
        memory.buffer.seek(0);
        EXPECT_FALSE(srw.LoadThumbnail(&memory.buffer, image, 16, nullptr));
        EXPECT_TRUE(image.isNull());
    }
    const Loaded picture = loadSrw(srwFile(broken), false);
    ASSERT_TRUE(picture.ok) << picture.error.toStdString();
    EXPECT_EQ(picture.plane.size(), ISize(int(spec.width), int(spec.height - 2)));
}

} // namespace
} // namespace Nirax::Test
