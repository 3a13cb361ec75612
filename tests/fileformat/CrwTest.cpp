// CRW files written by the test writer in each coding and layout, hostile heaps, and the real files of the samples.
#include "fileformat/RawLoad.h"
#include "fileformat/raw/canon/CanonTables.h"
#include "fileformat/raw/canon/CrwFileStruct.h"
#include "fileformat/raw/canon/FileFormatCrw.h"
#include "fileformat/shared/RawWriter.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <numeric>

namespace Nirax::Test {
namespace {

using namespace DataStorage;

double mean(const PixelPlane& plane, Channel channel) {
    double sum = 0;
    for (int y = 0; y < plane.height(); ++y)
        for (int x = 0; x < plane.width(); ++x)
            sum += sampleAt<double>(plane, channel, x, y);
    return sum / (double(plane.width()) * plane.height());
}

constexpr uchar pro70Pattern[16] = {3, 1, 2, 0, 1, 3, 0, 2, 3, 1, 0, 2, 1, 3, 2, 0};

/// The colour of a visible site. CIFF files align the pattern with the sensor's first site, headerless files with the
/// picture's.
unsigned siteColor(const CrwCamera& camera, unsigned x, unsigned y) {
    if (camera.fourColor)
        return pro70Pattern[(y & 7) * 2 + (x & 1)];
    if (!camera.headerless) {
        x += camera.left;
        y += camera.top;
    }
    constexpr unsigned rggb[4] = {0, 1, 1, 2};
    return rggb[(y & 1) * 2 + (x & 1)];
}

Loaded loadCrw(const QByteArray& file, bool raw) {
    return loadRaw<FileFormatCRW>(file, raw);
}

TEST(Crw, RawDataOfEveryCodingKeepsItsSamples) {
    const CrwCamera cameras[] = {
        {"10-bit", 48, 24, 10, false, 0, 2, 4, 4, 0},
        {"12-bit", 48, 24, 12, false, 0, 2, 4, 4, 0},
        {"big-endian 12-bit", 48, 24, 12, false, 0, 3, 5, 3, 0},
        {"four-colour", 48, 24, 10, true},
        {"headerless 10-bit", 2400, 1766, 10, false, 5298000, 12, 12, 44, 0},
        {"headerless 12-bit", 3720, 2772, 12, false, 15467760, 12, 6, 30, 0},
    };
    for (const CrwCamera& camera : cameras) {
        SCOPED_TRACE(camera.name);
        const std::vector<quint16> samples = crwScene(camera);
        const QByteArray file = crwFile(camera, samples, QByteArray(camera.name).startsWith("big"));
        if (camera.headerless) {
            ASSERT_EQ(file.size(), camera.headerless);
        }
        const Loaded raw = loadCrw(file, true);
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        const unsigned width = camera.sensorWidth - camera.left - camera.right;
        const unsigned height = camera.sensorHeight - camera.top - camera.bottom;
        ASSERT_EQ(raw.plane.size(), ISize(int(width), int(height)));
        const std::vector<Channel> channels =
            camera.fourColor ? std::vector{Channel::Green, Channel::Cyan, Channel::Magenta, Channel::Yellow}
                             : std::vector{Channel::Red, Channel::Green, Channel::Blue};
        for (const Channel channel : channels)
            ASSERT_TRUE(raw.plane.hasChannel(channel));
        // The RGB mosaic has an Alpha channel, left unwritten.
        EXPECT_EQ(raw.plane.hasChannel(Channel::Alpha), !camera.fourColor);
        if (!camera.fourColor) {
            const std::vector<float> alpha = flat<float>(raw.plane, Channel::Alpha);
            EXPECT_EQ(std::ranges::count(alpha, 0.0f), std::ssize(alpha));
        }
        const float white = float((1u << camera.bits) - 1);
        // A whole headerless picture is large: every seventh row shows a fault as well.
        for (unsigned y = 0; y < height; y += camera.headerless ? 7 : 1)
            for (unsigned x = 0; x < width; ++x) {
                const float expected =
                    float(samples[std::size_t(y + camera.top) * camera.sensorWidth + x + camera.left]) / white;
                const unsigned color = siteColor(camera, x, y);
                for (unsigned c = 0; c < channels.size(); ++c)
                    ASSERT_FLOAT_EQ(sampleAt<float>(raw.plane, channels[c], int(x), int(y)),
                                    c == color ? expected : 0.0f)
                        << x << ", " << y << " colour " << c;
            }
    }
}

TEST(Crw, SignaturesAndHeaderlessSizes) {
    struct Case {
        const char* name;
        QByteArray file;
        bool accepted;
    };
    const QByteArray heapHeader = QByteArray("II\x1a\0\0\0HEAPCCDR", 14) + QByteArray(12, '\0');
    QByteArray bigHeader = heapHeader;
    bigHeader.replace(0, 2, "MM");
    const Case cases[] = {
        {"little-endian heap", heapHeader, true},
        {"big-endian heap", bigHeader, true},
        {"another signature", QByteArray("II\x1a\0\0\0HEAPJPGM", 14), false},
        {"a headerless size", QByteArray(7710960, '\x11'), true},
        {"one byte more", QByteArray(7710961, '\x11'), false},
        {"a TIFF of a headerless size", QByteArray("II*\0", 4) + QByteArray(7710960 - 4, '\0'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileFormatCRW crw;
        QBuffer buffer;
        buffer.setData(c.file);
        EXPECT_EQ(crw.CanLoadFile(&buffer), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(crw.LastError(), errorText(ErrorText::BadFileFormat));
        }
    }
}

TEST(Crw, DataThatEndBeforeTheLastRowLoadWithAWarning) {
    // The file claims far more rows than its data hold: the rows past the end stay black, and the load says so.
    for (const bool fourColor : {false, true}) {
        SCOPED_TRACE(fourColor ? "packed four-colour" : "10-bit Huffman");
        const CrwCamera camera{"claimed", 48, 24, 10, fourColor, 0, fourColor ? 0u : 2u, 4, 4, 0};
        CrwCamera tall = camera;
        tall.sensorHeight = 20000;
        const std::vector<quint16> samples = crwScene(camera);
        const Loaded whole = loadCrw(crwFile(camera, samples), true);
        ASSERT_TRUE(whole.ok) << whole.error.toStdString();
        EXPECT_TRUE(whole.warning.isEmpty()) << whole.warning.toStdString();
        const Loaded cut = loadCrw(crwFile(tall, samples), true);
        ASSERT_TRUE(cut.ok) << cut.error.toStdString();
        EXPECT_EQ(cut.warning, errorText(ErrorText::PartOfPictureMissing));
        const int last = cut.plane.height() - 1;
        ASSERT_GT(last, whole.plane.height());
        for (const Channel channel : cut.plane.channelSet().filter(ChannelFilter::Color))
            for (int x = 0; x < cut.plane.width(); ++x)
                ASSERT_EQ(sampleAt<float>(cut.plane, channel, x, last), 0.0f);
    }
}

TEST(Crw, HostileHeapsFailWithoutHarm) {
    const CrwCamera camera{"10-bit", 48, 24, 10, false, 0, 2, 4, 4, 0};
    const QByteArray good = crwFile(camera, crwScene(camera));
    struct Case {
        const char* name;
        QByteArray file;
    };
    // A heap whose only record is a sub-heap spanning the whole heap: it encloses itself.
    QByteArray selfEnclosing = QByteArray("II\x1a\0\0\0HEAPCCDR", 14) + QByteArray(12, '\0');
    selfEnclosing +=
        numbers({1, 0x300A, 16, 0, 0}, 2, false).left(4) + numbers({16, 0}, 4, false) + numbers({0}, 4, false);
    std::vector<CiffRecord> many(101, ciffRecord(0x0032, "ab"));
    const Case cases[] = {
        {"a heap that encloses itself", selfEnclosing},
        {"a heap of 101 records", ciffFile(many, false)},
        {"a table offset past the end", QByteArray(good).replace(good.size() - 4, 4, numbers({0x7FFFFFF0}, 4, false))},
        {"a header length past the end", QByteArray(good).replace(2, 4, numbers({0xFFFFFF00}, 4, false))},
        {"cut in its table", good.left(good.size() - 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded raw = loadCrw(c.file, true);
        EXPECT_FALSE(raw.ok);
        EXPECT_FALSE(raw.error.isEmpty());
    }
    // A record whose data lie past the end makes its heap unreadable, not the program.
    std::vector<CiffRecord> records{ciffRecord(0x0032, QByteArray(20000, 1))};
    QByteArray pastEnd = ciffFile(records, false);
    pastEnd.replace(pastEnd.size() - 12, 4, numbers({0x7FFFFFFF}, 4, false));
    EXPECT_FALSE(loadCrw(pastEnd, true).ok);
}

TEST(Crw, MetadataOfTheHeap) {
    const CrwCamera camera{"10-bit", 48, 24, 10, false, 0, 2, 4, 4, 0};
    const Loaded loaded = loadCrw(crwFile(camera, crwScene(camera)), false);
    ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    EXPECT_EQ(loaded.plane.size(), ISize(40, 22));
    PContainerNode root;
    MetaDataToNodeContainer(root, loaded.metaData);
    EXPECT_EQ(root.FindContainer("/TMP/FileHints").GetDataNode("FileFormat").GetValue().toByteArray(), "CRW");
    const PContainerNode camera0 = root.FindContainer("/TMP/ImageProps/CameraObject");
    EXPECT_EQ(camera0.GetDataNode("Model").GetValue().toString(), "Canon EOS D60");

    // The image facts: one channel of the sensor's depth, and the sample type left as the caller set it.
    const FileFormatCRW format;
    for (const CrwCamera& facts : {camera, CrwCamera{"12-bit", 48, 24, 12, false, 0, 2, 4, 4, 0}}) {
        QBuffer buffer;
        buffer.setData(crwFile(facts, crwScene(facts)));
        ImageInfoStruct info;
        info.channelType = ChannelType::Float;
        ASSERT_TRUE(format.GetImageInfo(&buffer, info)) << format.LastError().toStdString();
        EXPECT_EQ(ISize(info.width, info.height), ISize(40, 22));
        EXPECT_EQ(std::tuple(info.bitsPerSample, info.channelCount, info.colorSpace, info.channelType),
                  std::tuple(int(facts.bits), 1, ColorSpace::RGB, ChannelType::Float));
    }
    // Margins that leave no rows fill the facts, and fail without a text of their own.
    const CrwCamera noRows{"no rows", 48, 24, 10, false, 0, 24, 4, 4, 0};
    QBuffer buffer;
    buffer.setData(crwFile(noRows, std::vector<quint16>(48 * 24, 0)));
    ImageInfoStruct info;
    format.ClearLastError();
    EXPECT_FALSE(format.GetImageInfo(&buffer, info));
    EXPECT_EQ(std::tuple(info.width, info.height, info.bitsPerSample, info.channelCount), std::tuple(40, 0, 10, 1));
    EXPECT_EQ(format.LastError(), QString());
}

/// The reader of a file, with its metadata read.
struct Read {
    QBuffer buffer;
    std::unique_ptr<CrwFileStruct> reader;
    bool ok = false;
    explicit Read(const QByteArray& file) {
        buffer.setData(file);
        buffer.open(QIODevice::ReadOnly);
        reader = std::make_unique<CrwFileStruct>(&buffer);
        ok = reader->ReadMetaData(PContainerNode());
    }
};

// A four-colour picture at half size is its whole cells: of an odd width and height, the last column and row are left
// out of the plane and of the histograms.
TEST(Crw, HalfSizeFourColourCellsLeaveAnOddLastRowAndColumnOut) {
    const CrwCamera camera{"four-colour", 47, 23, 10, true};
    Read read(crwFile(camera, crwScene(camera)));
    ASSERT_TRUE(read.ok);
    read.reader->SetCodec();
    PixelPlane plane;
    read.reader->ReadImage(plane, 2, nullptr);
    const unsigned width = read.reader->imageWidth, height = read.reader->imageHeight;
    ASSERT_EQ(width % 2, 1u);
    ASSERT_EQ(height % 2, 1u);
    EXPECT_EQ(plane.size(), ISize(int(width / 2), int(height / 2)));
    quint64 counted = 0;
    for (const auto& histogram : read.reader->Histograms)
        counted += std::accumulate(histogram.begin(), histogram.end(), quint64(0));
    EXPECT_EQ(counted, quint64(width / 2 * 2) * (height / 2 * 2));

    // A cell whose sites repeat a colour: the later site stands, the colour that no site feeds stays 0, and each
    // pixel counts one value in each colour's histogram.
    Read repeated(crwFile(camera, crwScene(camera)));
    ASSERT_TRUE(repeated.ok);
    repeated.reader->CFAPattern = QByteArray::fromHex("00000203000002030000020300000203"); // G G, M Y
    repeated.reader->SetCodec();
    repeated.reader->ReadImage(plane, 2, nullptr);
    const quint64 pixels = quint64(width / 2) * (height / 2);
    const auto& histograms = repeated.reader->Histograms;
    ASSERT_EQ(histograms.size(), 4u);
    for (const auto& histogram : histograms)
        EXPECT_EQ(std::accumulate(histogram.begin(), histogram.end(), quint64(0)), pixels);
    EXPECT_EQ(histograms[1][0], pixels) << "no site is cyan";
    EXPECT_EQ(std::ranges::count(flat<quint16>(plane, Channel::Cyan), 0),
              std::ssize(flat<quint16>(plane, Channel::Cyan)));
}

// Data that end before the first row of the picture give no picture: the load fails as damaged, rather than reporting
// a black picture as loaded. So whether they end in the masked rows above it or in its first row.
TEST(Crw, DataThatEndBeforeTheFirstRowOfThePictureAreADamagedFile) {
    CrwCamera inMargin{"10-bit", 48, 20000, 10, false, 0, 19900, 4, 4, 0};
    CrwCamera inFirstRow{"four-colour", 20000, 2, 10, true};
    const struct {
        const char* name;
        CrwCamera camera;
        std::vector<quint16> samples;
    } cases[] = {
        {"in the masked rows", inMargin, crwScene({"small", 48, 24, 10, false, 0, 2, 4, 4, 0})},
        {"in the first row", inFirstRow, std::vector<quint16>(100, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = loadCrw(crwFile(c.camera, c.samples), true);
        EXPECT_FALSE(loaded.ok);
        EXPECT_EQ(loaded.error, errorText(ErrorText::DamagedFile));
    }
}

// A stop leaves the rows written before it, the row at which it is seen included, and the rest black: at full size as
// at half size, where each row of cells is a row of the plane.
TEST(Crw, AStoppedReadKeepsTheRowsWrittenBeforeTheStop) {
    const CrwCamera camera{"10-bit", 48, 24, 10, false, 0, 2, 4, 4, 0};
    const QByteArray file = crwFile(camera, crwScene(camera));
    for (const int factor : {1, 2}) {
        SCOPED_TRACE(factor);
        Read whole(file), stopped(file);
        ASSERT_TRUE(whole.ok && stopped.ok);
        PixelPlane expected, plane;
        whole.reader->SetCodec();
        whole.reader->ReadImage(expected, factor, nullptr);
        CountingProgress progress;
        progress.stopAfter = 4;
        stopped.reader->SetCodec();
        try {
            stopped.reader->ReadImage(plane, factor, &progress);
            ADD_FAILURE() << "the read went on after the stop";
        } catch (const FileFormatError& error) {
            EXPECT_EQ(error.message(), errorText(ErrorText::Canceled));
        }
        ASSERT_EQ(plane.size(), expected.size());
        const auto width = std::size_t(plane.width()), kept = width * 5;
        for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
            std::vector<quint16> rows = flat<quint16>(expected, channel);
            ASSERT_GT(std::accumulate(rows.begin(), rows.begin() + qsizetype(kept), 0), 0);
            std::fill(rows.begin() + qsizetype(kept), rows.end(), quint16(0));
            EXPECT_EQ(flat<quint16>(plane, channel), rows) << int(channel);
        }
    }
}

// At half size each cell of red, two greens and blue is one pixel: the greens' mean, truncated, and one count in the
// histogram of each colour for each value that the pixel takes.
TEST(Crw, HalfSizeCellsAverageTheirGreensAndCountEachValueOnce) {
    const CrwCamera camera{"10-bit", 48, 24, 10, false, 0, 2, 4, 4, 0};
    std::vector<quint16> samples(48 * 24);
    for (unsigned y = 0; y < 24; ++y)
        for (unsigned x = 0; x < 48; ++x) {
            constexpr quint16 values[] = {500, 300, 701, 900}; // red, green of red rows, green of blue rows, blue
            samples[y * 48 + x] = values[(y & 1) * 2 + (x & 1)];
        }
    Read read(crwFile(camera, samples));
    ASSERT_TRUE(read.ok);
    read.reader->SetCodec();
    PixelPlane plane;
    read.reader->ReadImage(plane, 2, nullptr);
    ASSERT_EQ(plane.size(), ISize(20, 11));
    for (const auto& [channel, value] : {std::pair(Channel::Red, 500), {Channel::Green, 500}, {Channel::Blue, 900}}) {
        const std::vector<quint16> cells = flat<quint16>(plane, channel);
        EXPECT_EQ(std::ranges::count(cells, value), std::ssize(cells)) << int(channel);
    }
    const auto& histograms = read.reader->Histograms;
    ASSERT_EQ(histograms.size(), 3u);
    for (const auto& [c, value] : {std::pair(0, 500), {1, 500}, {2, 900}}) {
        EXPECT_EQ(histograms[c][value], 220u) << c;
        EXPECT_EQ(std::accumulate(histograms[c].begin(), histograms[c].end(), 0u), 220u) << c;
    }

    // Without stored previews a thumbnail is developed from these cells, whatever the size asked for.
    QBuffer buffer;
    buffer.setData(crwFile(camera, samples));
    EXPECT_EQ(FileFormatCRW().GetThumbnailSizes(&buffer), std::list<ISize>{ISize(20, 11)});
    QImage thumbnail;
    ASSERT_TRUE(FileFormatCRW().LoadThumbnail(&buffer, thumbnail, 30, nullptr));
    EXPECT_EQ(thumbnail.size(), QSize(20, 11));
    EXPECT_FALSE(thumbnail.hasAlphaChannel()) << "the developed cells have no Alpha";
    // A load's preview as well, and not from the developed picture.
    PixelPlane picture;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> none;
    QImage preview;
    ASSERT_TRUE(FileFormatCRW().LoadPlane(&buffer, picture, profile, none, &preview, nullptr));
    EXPECT_EQ(picture.size(), ISize(40, 22));
    EXPECT_EQ(preview.size(), QSize(20, 11));
}

/// The format's choice of a stored picture, open to the tests.
struct CrwPreview : FileFormatCRW {
    using FileFormatCRW::loadPreview;
};

// The small stored picture serves only where it reaches the size asked for; the large one, whatever its size, before
// the raw data are developed.
TEST(Crw, TheLargeStoredPictureServesAtAnySize) {
    CrwCamera camera{"10-bit", 48, 24, 10, false, 0, 2, 4, 4, 0};
    const std::vector<uchar> dark(16 * 12 * 3, 40), light(30 * 20 * 3, 220);
    camera.thumbnailImage = lossyJpeg(dark.data(), 16, 12, 3, 90);
    camera.jpgFromRaw = lossyJpeg(light.data(), 30, 20, 3, 90);
    QBuffer buffer;
    buffer.setData(crwFile(camera, crwScene(camera)));
    const FileFormatCRW format;
    EXPECT_EQ(format.GetThumbnailSizes(&buffer), (std::list<ISize>{{16, 12}, {30, 20}})) << "the small one first";
    struct Case {
        unsigned asked;
        QSize size;
        int grey;
    };
    for (const Case& c :
         {Case{12, {12, 9}, 40}, Case{16, {16, 12}, 40}, Case{20, {20, 13}, 220}, Case{100, {30, 20}, 220}}) {
        QImage image;
        ASSERT_TRUE(format.LoadThumbnail(&buffer, image, c.asked, nullptr)) << format.LastError().toStdString();
        EXPECT_EQ(image.size(), c.size) << c.asked;
        EXPECT_NEAR(image.pixelColor(image.width() / 2, image.height() / 2).green(), c.grey, 3) << c.asked;
    }

    // The small one is decoded at its own size, however much larger than asked: the image is made from all of it.
    const std::vector<uchar> grey(64 * 48 * 3, 128);
    camera.thumbnailImage = lossyJpeg(grey.data(), 64, 48, 3, 90);
    Read read(crwFile(camera, crwScene(camera)));
    PContainerNode root;
    ASSERT_TRUE(read.reader->ReadMetaData(root));
    PixelPlane plane;
    ASSERT_TRUE(CrwPreview().loadPreview(*read.reader, root, plane, 16, nullptr));
    EXPECT_EQ(plane.size(), ISize(64, 48));
}

TEST(Crw, WhiteBalanceIndexOutsideItsTableLeavesTheFactors) {
    // Record 2 of the table (index 0 picks entry 0): factors 600 / 400 and 500 / 250.
    std::vector<quint32> table(40, 0);
    table[1] = 600;
    table[2] = 400;
    table[3] = 250;
    table[4] = 500;
    for (const auto& [index, red, blue] : {std::tuple{0u, 1.5f, 2.0f}, {9u, 1.0f, 1.0f}, {200u, 1.0f, 1.0f}}) {
        SCOPED_TRACE(index);
        std::vector<quint32> shot(28, 0);
        shot[7] = index;
        const QByteArray file = ciffFile(
            {ciffRecord(0x2005, QByteArray(20000, '\0')),
             {0x300A,
              {},
              {{0x300B,
                {},
                {ciffRecord(0x102A, numbers(shot, 2, false)), ciffRecord(0x10A9, numbers(table, 2, false))}}}}},
            false);
        Read read(file);
        ASSERT_TRUE(read.ok);
        EXPECT_FLOAT_EQ(read.reader->WhiteBalance[0], red);
        EXPECT_FLOAT_EQ(read.reader->WhiteBalance[2], blue);
    }
}

TEST(Crw, AFourColourMatrixNeverFillsAThreeColourSensor) {
    const QByteArray file = ciffFile({ciffRecord(0x2005, QByteArray(20000, '\0'))}, false);
    Read read(file);
    ASSERT_TRUE(read.ok);
    CrwFileStruct& sensor = *read.reader;
    for (const auto& [planes, key, first] :
         {std::tuple{3u, 0x3010000u, 3.1336}, {4u, 0x3010000u, -0.2389}, {3u, 0x80000168u, 0.8985}}) {
        SCOPED_TRACE(key);
        sensor.ColorPlanes = planes;
        sensor.ModelId = key;
        sensor.SetMatrix();
        EXPECT_EQ(sensor.ColorMatrix1.size().height, int(planes));
        EXPECT_DOUBLE_EQ(sensor.ColorMatrix1(0, 0), first);
    }
}

TEST(Crw, LensFiguresAndRecordNames) {
    EXPECT_EQ(Canon::lensInfo(1), (std::vector<float>{50, 50, 1.8f, 1.8f}));
    EXPECT_EQ(Canon::lensInfo(4148), (std::vector<float>{55, 250, 4, 5.6f}));
    EXPECT_EQ(Canon::lensInfo(165), Canon::lensInfo(253));
    for (const unsigned missing : {0u, 12u, 55u, 192u, 506u, 4141u})
        EXPECT_TRUE(Canon::lensInfo(missing).empty()) << missing;
    EXPECT_EQ(Canon::ciffName(0x0805, 32), "FileDescription");
    EXPECT_EQ(Canon::ciffName(0x4805, 1), "UserComment");
    EXPECT_EQ(Canon::ciffName(0x5029, 1), "FocalLength");
    EXPECT_EQ(Canon::ciffType(0x1818), 11);
    EXPECT_EQ(Canon::ciffType(0x1810), 15);
    EXPECT_EQ(Canon::ciffName(0x5ABC, 0), "Unknown (0x5abc)");
    EXPECT_EQ(Canon::ciffType(0x3800), 7);
}

TEST(Crw, RealFilesOfTheSamples) {
    SKIP_WITHOUT_SAMPLES();
    FileFormatManager manager{false, false, true, true, false};
    PixelPlane plane;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    QImage preview;
    ASSERT_TRUE(manager.LoadPlane(samplePath("raw/canon-eos-d30.crw"), plane, metaData, &preview))
        << manager.LastError().toStdString();
    EXPECT_EQ(plane.size(), ISize(2176, 1448));
    EXPECT_TRUE(manager.LastWarning().isEmpty()) << manager.LastWarning().toStdString(); // the whole file was read
    EXPECT_EQ(plane.channelType(Channel::Red), ChannelType::UInt16);
    const double red = mean(plane, Channel::Red), green = mean(plane, Channel::Green),
                 blue = mean(plane, Channel::Blue);
    EXPECT_GT(green, 0.05);
    EXPECT_LT(green, 0.95);
    // A tree under lamplight: warm, but no channel lost or swapped (red, green, blue fall in that order).
    EXPECT_GT(red, green);
    EXPECT_GT(green, blue);
    EXPECT_LT(red / blue, 4.0) << red << " " << green << " " << blue;
    if (const QByteArray out = qgetenv("VIRN_CRW_PICTURES"); !out.isEmpty()) {
        QImage image;
        renderThumbnail(image, plane, {}, 2200);
        image.save(QString(out) + "/canon-eos-d30.png");
        preview.save(QString(out) + "/canon-eos-d30-preview.png");
    }

    for (const QFileInfo& file : samplesIn("raw/metadata-only", "*.crw")) {
        SCOPED_TRACE(file.fileName().toStdString());
        // The sample data were removed: there is no picture to develop, and that is said, not shown as black.
        shared_ptr<MetaData> meta = makeShared<MetaData>();
        PixelPlane picture;
        EXPECT_FALSE(manager.LoadPlane(file.absoluteFilePath(), picture, meta));
        EXPECT_EQ(manager.LastError(), errorText(ErrorText::DamagedFile));
        // The heaps are whole: the camera remains, and a stored preview where the file has one.
        shared_ptr<MetaData> info = makeShared<MetaData>();
        ASSERT_TRUE(manager.LoadMetaInfo(file.absoluteFilePath(), info)) << manager.LastError().toStdString();
        EXPECT_TRUE(info->GetValue("/TMP/ImageProps/CameraObject", "Model").toString().startsWith("Canon"))
            << info->GetValue("/TMP/ImageProps/CameraObject", "Model").toString().toStdString();
        // Without one, the preview developed from the missing data fails: there is no thumbnail.
        QImage thumbnail;
        if (manager.LoadThumbnail(file.absoluteFilePath(), thumbnail, 160)) {
            EXPECT_EQ(std::max(thumbnail.width(), thumbnail.height()), 160);
        } else {
            EXPECT_TRUE(thumbnail.isNull());
        }
    }
}

} // namespace
} // namespace Nirax::Test
