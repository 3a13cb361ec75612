// Saving TIFF files, their options, and the exchange with an independent reader and writer.
#include "TiffFixture.h"
#include "base/Parallel.h"
#include "datastorage/color/ProfileRegistry.h"
#include "fileformat/EmbeddedProfile.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/tags/TagText.h"
#include "fileformat/tiff/FileSaveOptionsTiff.h"
#include "fileformat/tiff/TiffFileStruct.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

using Options = FileSaveOptionsTiff;

constexpr ColorSpace spaces[] = {ColorSpace::Gray, ColorSpace::RGB, ColorSpace::CMYK, ColorSpace::Lab};
constexpr ChannelType types[] = {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float};

class TiffSave : public TiffTest {
protected:
    /// The variant's bits choose the byte order and the planar configuration; the rest of it is the division.
    QByteArray savedAs(const PixelPlane& plane, quint16 compression, int variant) {
        return saved<Options>("tif", plane, [&](Options& options) {
            options.byteOrder = variant & 1 ? bigEndian : littleEndian;
            options.planar = variant & 2 ? 2 : 1;
            options.division = Options::Division(variant / 4);
            options.SetCompression(compression);
        });
    }

    static SmartPtr<Options> optionsFor(ChannelType type, ISize size, Caps caps) {
        return makeSmart<Options>(nullptr, ColorSpace::RGB, type, size, caps, LostFeatures());
    }
};

PixelPlane withAlpha(PixelPlane plane) {
    if (!plane.hasChannel(Channel::Alpha)) {
        plane.addChannel(Channel::Alpha, plane.colorChannelType());
        makeOpaque(plane);
    }
    return plane;
}

PixelPlane gradient(ColorSpace space) {
    PixelPlane plane(standardChannels(space, false), ChannelType::UInt8, {75, 67});
    for (const Channel channel : plane.channelSet())
        plane.addChannel(channel, channelOf<uchar>(plane.size(), [id = int(channel)](int x, int y) {
                             return id % 3 * 55 + (id % 2 ? x : 75 - x) + y;
                         }));
    return plane;
}

void store(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

QByteArray interleaved(const PixelPlane& plane) {
    const int stride = plane.width() * plane.pixelFormat().pixelSize();
    QByteArray bytes(stride * plane.height(), 0);
    getData(plane, plane.rect(), bytes.data(), stride, plane.pixelFormat());
    return bytes;
}

bool python(const char* script) {
    return QProcess::execute("/usr/bin/python3",
                             {"-c", QString("import tifffile, numpy, sys\n") + script, scratchPath("x")})
           == 0;
}

TEST_F(TiffSave, LosslessSavesReloadExactly) {
    int round = 0;
    for (const ColorSpace space : spaces) {
        for (const ChannelType type : types) {
            ++round;
            const PixelPlane plane =
                seededPlane(standardChannels(space, round % 2), type, {70, 66}, round, Texture::Patchy);
            // A float file holds Lab's axes less a half, which can cost their last bits.
            const double tolerance = space == ColorSpace::Lab && type == ChannelType::Float ? 0x1p-25 : 0;
            for (const quint16 compression : {1, 5, 8, 32773}) {
                for (int variant = 0; variant < 12; ++variant) {
                    ASSERT_TRUE(load(savedAs(plane, compression, variant))) << error();
                    ASSERT_EQ(difference(loaded, withAlpha(plane), tolerance), "")
                        << round << ' ' << compression << ' ' << variant;
                }
            }
        }
    }
}

/// The coded bytes of each chunk of the main image.
std::vector<QByteArray> chunksOf(const QByteArray& bytes) {
    MemoryDevice file(bytes);
    TiffFileStruct reader(&file.buffer);
    EXPECT_TRUE(reader.ReadMetaData({}));
    const TiffDirectory& image = reader.Directory();
    std::vector<QByteArray> chunks;
    for (std::size_t i = 0; i < image.chunkOffsets.size(); ++i)
        chunks.push_back(bytes.sliced(image.chunkOffsets[i], image.chunkByteCounts[i]));
    return chunks;
}

TEST_F(TiffSave, ChunksCodedOnAllCoresAreThoseOfOneThread) {
    const PixelPlane plane =
        seededPlane(standardChannels(ColorSpace::RGB, true), ChannelType::UInt16, {610, 470}, 3, Texture::Patchy);
    for (const quint16 compression : {5, 8, 32773}) {
        for (const int variant : {4, 7, 8, 11}) {
            SCOPED_TRACE(testing::Message() << compression << ' ' << variant);
            const auto save = [&] {
                return saved<Options>("tif", plane, [&](Options& options) {
                    options.byteOrder = variant & 1 ? bigEndian : littleEndian;
                    options.planar = variant & 2 ? 2 : 1;
                    options.division = Options::Division(variant / 4);
                    options.SetCompression(compression);
                    options.rowsPerStrip = 3;
                    options.tileWidth = options.tileHeight = 48;
                });
            };
            const QByteArray bytes = save();
            const ThreadLimit one(1);
            const std::vector<QByteArray> chunks = chunksOf(bytes);
            EXPECT_GT(chunks.size(), 100u);
            EXPECT_TRUE(chunks == chunksOf(save()));
            ASSERT_TRUE(load(bytes)) << error();
            EXPECT_EQ(difference(loaded, plane), "");
        }
    }
}

TEST_F(TiffSave, ACancelledSaveLeavesTheOldFile) {
    const QString path = scratchPath("old.tif");
    store(path, "old");
    const PixelPlane plane = seededPlane(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {3000, 2000}, 4);
    const SaveOptionsPtr options = manager.GetNativeSaveOptions(path, plane, metaData);
    dynamic_cast<Options&>(*options).SetCompression(TiffCompression::Deflate);
    ProgressData progress;
    auto saving = std::async(std::launch::async, [&] { return manager.Save(options, &progress); });
    while (progress.progressBarDone() == 0 && saving.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        std::this_thread::yield();
    progress.stopFlag = true;
    EXPECT_FALSE(saving.get());
    EXPECT_EQ(error(), "Canceled by user");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
}

/// Stops the work at its first counted step, and notes how much of the file had been written by then.
class StopAtFirstStep : public ProgressData {
public:
    explicit StopAtFirstStep(const QBuffer& buffer) : m_buffer(buffer) {}
    void addStep(int count) override {
        ProgressData::addStep(count);
        if (!stopFlag.exchange(true))
            writtenAtStop = m_buffer.size();
    }
    std::atomic<qint64> writtenAtStop = -1;

private:
    const QBuffer& m_buffer;
};

TEST_F(TiffSave, AStopIsSeenAfterTheFirstRowOfAStrip) {
    const PixelPlane plane = seededPlane(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {400, 300}, 2);
    const qint64 rowBytes = 400 * 3;
    for (const quint16 compression : {TiffCompression::None, TiffCompression::Lzw}) {
        for (const Options::Division division : {Options::Whole, Options::Strips}) {
            SCOPED_TRACE(testing::Message() << "compression " << compression << ", division " << division);
            MemoryDevice file;
            const SaveOptionsPtr options = manager.GetNativeSaveOptions(&file.buffer, "tif", plane, metaData);
            auto& tiff = dynamic_cast<Options&>(*options);
            tiff.division = division;
            tiff.SetRowsPerStrip(150);
            tiff.SetCompression(compression);
            StopAtFirstStep progress(file.buffer);
            EXPECT_FALSE(manager.Save(options, &progress));
            EXPECT_EQ(error(), "Canceled by user");
            // Before the stop: the header, the directory and at most a few rows, not a whole strip.
            EXPECT_GE(progress.writtenAtStop, 0);
            EXPECT_LT(progress.writtenAtStop, 16 * 1024 + 8 * rowBytes);
        }
    }
}

TEST_F(TiffSave, JpegSavesReloadCloselyUpToTheEdges) {
    for (const ColorSpace space : spaces) {
        for (const int variant : {0, 7}) {
            ASSERT_TRUE(load(savedAs(gradient(space), 7, variant))) << error();
            EXPECT_EQ(metaData->GetValue("/TMP/IFD0", "Compression").toInt(), 7);
            const double levels = space == ColorSpace::Lab ? 8 : 4; // Its stored axes jump where they cross zero.
            EXPECT_EQ(difference(loaded, withAlpha(gradient(space)), levels / 255), "") << int(space) << ' ' << variant;
        }
    }
}

TEST_F(TiffSave, JpegStripsAreStreamsThatTheJpegLibraryReads) {
    MemoryDevice device(savedAs(noise(ColorSpace::Gray, false), 7, 0));
    TiffFileStruct file(&device.buffer);
    ASSERT_TRUE(file.ReadMetaData({}));
    const TiffDirectory& image = file.Directory();
    EXPECT_EQ(image.jpegTables.size(), 574);
    ASSERT_TRUE(load(image.jpegTables.chopped(2)
                     + device.buffer.data().mid(image.chunkOffsets[0] + 2, image.chunkByteCounts[0] - 2)));
    EXPECT_EQ(difference(loaded, withAlpha(noise(ColorSpace::Gray, false)), 3.0 / 255), "");
}

TEST_F(TiffSave, JpegSubsamplesColoursButNeverInks) {
    for (const auto& [space, factors] :
         {std::pair(ColorSpace::RGB, "\x22\x11\x11"), {ColorSpace::CMYK, "\x11\x11\x11\x11"}}) {
        MemoryDevice device(savedAs(noise(space, false), 7, 0));
        TiffFileStruct file(&device.buffer);
        ASSERT_TRUE(file.ReadMetaData({}));
        const TiffDirectory& image = file.Directory();
        const QByteArray strip = device.buffer.data().mid(image.chunkOffsets[0], image.chunkByteCounts[0]);
        const qsizetype frame = strip.indexOf("\xFF\xC0");
        ASSERT_GE(frame, 0);
        QByteArray sampling;
        for (int component = 0; component < strip[frame + 9]; ++component)
            sampling += strip[frame + 11 + 3 * component];
        EXPECT_EQ(sampling, QByteArray(factors)) << int(space);
        ASSERT_TRUE(load(device.buffer.data()));
        if (space == ColorSpace::CMYK) { // Noise in subsampled colours would differ far more.
            EXPECT_EQ(difference(loaded, withAlpha(noise(space, false)), 8.0 / 255), "");
        }
    }
}

// Readers of TIFF take inks as they stand in the stream, whatever its Adobe segment says.
TEST_F(TiffSave, JpegInksAreStoredUntransformed) {
    const PixelPlane inks = gradient(ColorSpace::CMYK);
    for (const int variant : {0, 4}) {
        SCOPED_TRACE(variant);
        const QByteArray bytes = savedAs(inks, 7, variant);
        for (const QByteArray& chunk : chunksOf(bytes))
            EXPECT_EQ(chunk.mid(2, 16), hex("FFEE000E") + "Adobe" + hex("0064 0000 0000 00"));
        ASSERT_TRUE(load(bytes)) << error();
        EXPECT_EQ(difference(loaded, withAlpha(inks), 3.0 / 255), "");
    }

    const QString reader = QStandardPaths::findExecutable("tiff2rgba");
    if (reader.isEmpty())
        GTEST_SKIP() << "tiff2rgba (libtiff-tools) is not installed.";
    const PixelPlane ours = loaded;
    store(scratchPath("inks.tif"), savedAs(inks, 7, 0));
    ASSERT_EQ(QProcess::execute(reader, {"-c", "none", scratchPath("inks.tif"), scratchPath("rgba.tif")}), 0);
    ASSERT_TRUE(manager.LoadPlane(scratchPath("rgba.tif"), loaded, metaData)) << error();
    int worst = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const int white = 255 - sampleAt<uchar>(ours, Channel::Black, x, y);
            for (const auto& [ink, light] : {std::pair(Channel::Cyan, Channel::Red),
                                             {Channel::Magenta, Channel::Green},
                                             {Channel::Yellow, Channel::Blue}}) {
                const int expected = white * (255 - sampleAt<uchar>(ours, ink, x, y)) / 255;
                worst = std::max(worst, std::abs(sampleAt<uchar>(loaded, light, x, y) - expected));
            }
        }
    }
    EXPECT_LE(worst, 1);
}

TEST_F(TiffSave, SubsampledJpegChunksDecodeAsTheJpegReaderDecodesThem) {
    for (const int variant : {0, 4}) { // Strips, then tiles.
        MemoryDevice device(savedAs(noise(ColorSpace::RGB, false, ChannelType::UInt8, {75, 67}), 7, variant));
        TiffFileStruct file(&device.buffer);
        ASSERT_TRUE(file.ReadMetaData({}));
        const TiffDirectory image = file.Directory();
        ASSERT_EQ(image.ycbcrSubsamplingH, 2);
        ASSERT_TRUE(load(device.buffer.data()));
        const PixelPlane tiff = loaded;
        const int across = int(divideRoundingUp(image.width, image.chunkWidth()));
        for (std::size_t i = 0; i < image.chunkOffsets.size(); ++i) {
            SCOPED_TRACE(testing::Message() << variant << ", chunk " << i);
            const QByteArray chunk = device.buffer.data().mid(image.chunkOffsets[i], image.chunkByteCounts[i]);
            ASSERT_TRUE(load(image.jpegTables.chopped(2) + chunk.mid(2))) << error();
            const IPoint corner(int(i) % across * int(image.chunkWidth()), int(i) / across * int(image.chunkLength()));
            int worst = 0;
            for (int y = 0; y < loaded.height() && corner.y + y < tiff.height(); ++y)
                for (int x = 0; x < loaded.width() && corner.x + x < tiff.width(); ++x)
                    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
                        worst = std::max(worst, std::abs(sampleAt<uchar>(loaded, channel, x, y)
                                                         - sampleAt<uchar>(tiff, channel, corner.x + x, corner.y + y)));
            EXPECT_EQ(worst, 0);
        }
    }
}

TEST_F(TiffSave, WhatJpegCannotHoldFailsTheSave) {
    for (const PixelPlane& plane : {noise(ColorSpace::RGB, true), noise(ColorSpace::Gray, false, ChannelType::UInt16),
                                    PixelPlane({Channel::Gray}, ChannelType::UInt8, {65536, 1})}) {
        MemoryDevice file;
        const SaveOptionsPtr options = manager.GetNativeSaveOptions(&file.buffer, "tif", plane, metaData);
        dynamic_cast<Options&>(*options).compression = 7;
        EXPECT_FALSE(manager.Save(options));
        EXPECT_EQ(error(), "Write error!");
    }
}

// The options offer five codes; any other that a caller sets is written as the compression it names, or as none.
TEST_F(TiffSave, OtherCompressionCodesSaveAsTheirKindOrUncompressed) {
    const PixelPlane plane = gradient(ColorSpace::RGB);
    for (const auto& [code, written] : {std::pair(6, 7), {32946, 8}, {2, 1}, {9, 1}, {34925, 1}}) {
        MemoryDevice file;
        const SaveOptionsPtr options = manager.GetNativeSaveOptions(&file.buffer, "tif", plane, metaData);
        dynamic_cast<Options&>(*options).compression = quint16(code);
        ASSERT_TRUE(manager.Save(options)) << code << ' ' << error();
        ASSERT_TRUE(load(file.buffer.data())) << code << ' ' << error();
        EXPECT_EQ(metaData->GetValue("/TMP/IFD0", "Compression").toInt(), written) << code;
        EXPECT_EQ(difference(loaded, withAlpha(plane), written == 7 ? 4.0 / 255 : 0), "") << code;
    }
}

TEST_F(TiffSave, MetadataAndProfileSurviveJpegToTiffToJpeg) {
    const auto profile = makeSmart<cProfile>(*DataStorage::DefaultProfile(ColorSpace::RGB));
    profile->SetTag(CMM::icTagSignature::Description, QString("Studio"));
    loaded = noise(ColorSpace::RGB, false, ChannelType::UInt8, {300, 150});
    loaded.setProfile(profile);
    const std::tuple<const char*, const char*, QVariant> values[] = {{"/EXIF", "FNumber", 2.5},
                                                                     {"/IPTC", "City", "Reykjavik"},
                                                                     {"/STD", "XResolution", 120},
                                                                     {"/STD", "YResolution", 60},
                                                                     {"/STD", "ResolutionUnit", 3}};
    for (const auto& [section, name, value] : values)
        metaData.rw()->SetValue(section, name, value);

    for (const char* extension : {"jpg", "tif", "jpg"}) {
        MemoryDevice file(saved(extension, loaded));
        QImage preview;
        ASSERT_TRUE(load(file.buffer.data(), &preview));
        EXPECT_EQ(preview.size(), QSize(256, 128));
        EXPECT_EQ(profileBytes(*loaded.profile()), profileBytes(*profile));
        for (const auto& [section, name, value] : values)
            EXPECT_EQ(metaData->GetValue(section, name).toString(), value.toString()) << extension << ' ' << name;
        if (format.CanLoadFile(&file.buffer)) {
            EXPECT_EQ(format.GetThumbnailSizes(&file.buffer), (std::list<ISize>{{300, 150}, {256, 128}}));
        }
    }
    const QByteArray bare = saved<Options>("tif", loaded, [](Options& options) { options.used = {}; });
    EXPECT_FALSE(bare.contains("Studio") || bare.contains("Reykjavik"));
}

// The file's profile is the picture's, whatever its description says; one of another colour space cannot describe
// the pixels, and the default one of the file's space takes its place.
TEST_F(TiffSave, AnEmbeddedProfileIsKeptWhateverItIsCalled) {
    const Chromaticities wide{{0.64f, 0.33f, 0.21f, 0.71f, 0.15f, 0.06f, 0.3127f, 0.3290f}};
    const auto gray = makeSmart<cProfile>(*DataStorage::DefaultProfile(ColorSpace::Gray));
    gray->SetTag(CMM::icTagSignature::Description, QString("Dot gain 20%"));
    for (const char* description : {"sRGB as my monitor sees it", "A98C", ""}) {
        SCOPED_TRACE(description);
        const SmartPtr<cProfile> own = *description ? wide.profile() : gray;
        if (*description)
            own->SetTag(CMM::icTagSignature::Description, QString(description));
        PixelPlane plane = noise(ColorSpace::RGB, false, ChannelType::UInt8, {40, 30});
        plane.setProfile(own);
        ASSERT_TRUE(load(saved("tif", plane))) << error();
        ASSERT_TRUE(loaded.profile());
        if (*description) {
            EXPECT_EQ(loaded.profile()->Text(CMM::icTagSignature::Description).toStdString(), description);
            EXPECT_EQ(profileBytes(*loaded.profile()), profileBytes(*own));
        } else {
            EXPECT_EQ(loaded.profile(), DataStorage::DefaultProfile(ColorSpace::RGB)) << "a grey profile";
        }
    }
}

TEST_F(TiffSave, TextTagsEndWithAZeroAsTiffAndExifAsk) {
    loaded = noise(ColorSpace::RGB, false, ChannelType::UInt8, {40, 30});
    for (const char* extension : {"tif", "jpg"}) {
        metaData.rw()->SetValue("/EXIF", "FNumber", 2.5);
        metaData.rw()->SetValue("/STD", "Author", "Ada");
        const QByteArray file = saved(extension, loaded);
        EXPECT_TRUE(file.contains(NiraxSoftware() + '\0')) << extension;
        EXPECT_TRUE(file.contains(QByteArray("Ada\0", 4))) << extension;
        ASSERT_TRUE(load(file));
        EXPECT_EQ(tagText(metaData->GetValue("/TMP/IFD0", "Artist")), "Ada") << extension;
    }
    EXPECT_EQ(asciiTagValue("Canon\0"), QByteArray("Canon\0", 6)) << "A zero is not doubled";
    EXPECT_EQ(asciiTagValue({}), QByteArray());
}

TEST_F(TiffSave, AnIndependentLibraryReadsOursAndWeReadIts) {
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "Programs started beside the threads of the parallel saves confuse the thread sanitizer.";
#endif
    if (!python(""))
        GTEST_SKIP() << "python3-tifffile is not installed.";
    std::vector<PixelPlane> planes;
    for (const ChannelType type : types) {
        for (const auto& [compression, variant] : {std::pair(1, 1), {8, 6}, {8, 11}, {32773, 4}, {32773, 8}}) {
            const QString name = scratchPath("x") + QString::number(planes.size());
            store(name + ".raw", interleaved(planes.emplace_back(noise(ColorSpace::RGB, true, type))));
            store(name + ".tif", savedAs(planes.back(), quint16(compression), variant));
        }
    }
    ASSERT_TRUE(python(R"(
for i in range(15):
    name = sys.argv[1] + str(i)
    with tifffile.TiffFile(name + '.tif') as file:
        page = file.pages[0]
        pixels = numpy.moveaxis(page.asarray(), page.axes.index('S'), 2)
        assert pixels.tobytes() == open(name + '.raw', 'rb').read(), i
        assert page.extrasamples == (2,) and file.pages[1].asarray().shape == (67, 75, 4), i
    planar = i % 2 == 1
    tifffile.imwrite(name + '.tiff', numpy.moveaxis(pixels, 2, 0) if planar else pixels, photometric='rgb',
                     planarconfig=1 + planar, byteorder='<>'[i % 3 == 0], compression='zlib', rowsperstrip=9,
                     predictor=i < 10 and i % 5 > 0, tile=(32, 48) if i % 4 > 1 else None)
)"));
    for (std::size_t i = 0; i < planes.size(); ++i) {
        ASSERT_TRUE(manager.LoadPlane(scratchPath("x") + QString("%1.tiff").arg(i), loaded, metaData)) << error();
        EXPECT_EQ(difference(loaded, planes[i]), "") << i;
    }
}

TEST_F(TiffSave, SampleFilesOpen) {
    SKIP_WITHOUT_SAMPLES();
    for (const QFileInfo& file : samplesIn("tiff", "*.tiff"))
        EXPECT_TRUE(manager.LoadPlane(file.filePath(), loaded, metaData)) << error();
}

TEST_F(TiffSave, ADoubleImageIsSavedAsTheFloatsTheFileHolds) {
    const ISize size{9, 7};
    PixelPlane plane(standardChannels(ColorSpace::RGB, false), ChannelType::Double, size);
    const auto value = [](int x, int y) { return (x + 10 * y) / 128.; };
    for (const Channel channel : plane.channelSet())
        plane.addChannel(channel, channelOf<double>(size, value));
    ASSERT_TRUE(load(saved("tif", plane))) << error();
    std::vector<float> expected;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            expected.push_back(float(value(x, y)));
    EXPECT_EQ(std::tuple(loaded.colorChannelType(), flat<float>(loaded, Channel::Green)),
              std::tuple(ChannelType::Float, expected));
}

TEST_F(TiffSave, EitherFormOfWritingADirectoryLaysOutWhatItIsAskedAndChainsTheNext) {
    struct Case {
        ColorSpace space;
        ChannelType type;
        bool alpha;
        quint16 planar, compression;
        unsigned rows; ///< Strips of these rows, 0 for one strip, unless there is a tile size.
        ISize tile;
    };
    const Case cases[] = {
        {ColorSpace::RGB, ChannelType::UInt8, true, 1, 5, 5, {}},
        {ColorSpace::Gray, ChannelType::UInt16, false, 2, 8, 0, {16, 32}},
        {ColorSpace::CMYK, ChannelType::Float, true, 2, 1, 0, {}},
        {ColorSpace::RGB, ChannelType::UInt16, false, 1, 32773, 7, {}},
        {ColorSpace::RGB, ChannelType::UInt8, false, 1, 7, 16, {}},
    };
    const PixelPlane next = seededPlane(standardChannels(ColorSpace::Gray, false), ChannelType::UInt8, {20, 10}, 9);
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(++round);
        const bool jpeg = c.compression == 7;
        const PixelPlane plane =
            jpeg ? gradient(c.space) : seededPlane(standardChannels(c.space, c.alpha), c.type, {70, 45}, round);
        const bool tiled = c.tile.width > 0;
        MemoryDevice device;
        {
            TiffFileStruct file(&device.buffer);
            file.WriteWord(file.ByteOrder());
            file.WriteWord(42);
            file.WriteLong(8);
            PContainerNode ifd;
            ifd.AddNode(PDataNode("Compression", c.compression));
            ifd.AddNode(PDataNode("Software", QByteArray("test")));
            unsigned link = 0;
            if (tiled)
                file.WriteImage(ifd, plane, c.alpha, c.planar, c.tile, link, nullptr);
            else
                file.WriteImage(ifd, plane, c.alpha, c.planar, c.rows, link, nullptr);
            // The second directory in the other form, linked as a whole file links its preview.
            if (file.Position() % 2 != 0)
                file.PutChar(0);
            const auto second = quint32(file.Position());
            ASSERT_TRUE(file.Seek(link));
            file.WriteLong(second);
            ASSERT_TRUE(file.Seek(second));
            unsigned last = 0;
            if (tiled)
                file.WriteImage({}, next, false, 1, 4, last, nullptr);
            else
                file.WriteImage({}, next, false, 2, ISize{16, 16}, last, nullptr);
        }
        const QByteArray bytes = device.buffer.data();

        MemoryDevice written(bytes);
        TiffFileStruct reader(&written.buffer);
        PContainerNode root;
        ASSERT_TRUE(reader.ReadMetaData(root));
        const TiffDirectory& image = reader.Directory();
        EXPECT_EQ(std::tuple(image.planarConfig, image.tiled, image.extraSamples.size(), image.compression),
                  std::tuple(quint32(c.planar), tiled, std::size_t(c.alpha), quint32(c.compression)));
        if (tiled)
            EXPECT_EQ(std::pair(image.tileWidth, image.tileLength),
                      std::pair(quint32(c.tile.width), quint32(c.tile.height)));
        else
            EXPECT_EQ(image.chunkLength(), c.rows > 0 ? c.rows : quint32(plane.height()));
        EXPECT_EQ(root.FindContainer("/TMP/IFD0").GetDataNode("Software").GetValue().toByteArray(), "test");
        PixelPlane read;
        reader.ReadImage(read, nullptr);
        EXPECT_EQ(difference(read, withAlpha(plane), jpeg ? 4. / 255 : 0), "");

        ASSERT_TRUE(reader.SetDirectory(root.FindContainer("/TMP/IFD1"), 1));
        reader.StartAtChunk(0);
        EXPECT_EQ(std::tuple(reader.Directory().tiled, reader.Directory().planarConfig),
                  std::tuple(!tiled, tiled ? 1u : 2u));
        reader.ReadImage(read, nullptr);
        EXPECT_EQ(difference(read, withAlpha(next)), "");

        // The pixels are coded as a save with the same options codes them.
        const QByteArray saved = this->saved<Options>("tif", plane, [&](Options& options) {
            options.planar = c.planar;
            options.division = tiled ? Options::Tiles : c.rows > 0 ? Options::Strips : Options::Whole;
            options.rowsPerStrip = c.rows;
            options.tileWidth = unsigned(c.tile.width);
            options.tileHeight = unsigned(c.tile.height);
            options.SetCompression(c.compression);
            options.quality = 100;
        });
        EXPECT_TRUE(chunksOf(saved) == chunksOf(bytes));
    }
}

TEST_F(TiffSave, OptionsBoundStoredValuesAndDivideBySize) {
    const auto stored = [](const char* key, int value) {
        applicationSettings().setValue(QString("FileOptions/Tiff/") + key, value);
    };
    const auto plain = [](ISize size, ChannelType type = ChannelType::UInt8) { return optionsFor(type, size, {}); };
    EXPECT_EQ(plain({2000, 2499})->division, Options::Whole);
    EXPECT_EQ(plain({2000, 2500})->division, Options::Strips);
    EXPECT_EQ(plain({8388609, 1})->division, Options::Tiles);
    EXPECT_EQ(plain({30000, 1}, ChannelType::UInt16)->maxRowsPerStrip, 139u);

    for (const auto& [code, expected] : {std::pair(32946, 8), {2, 1}}) {
        stored("Compression", code);
        EXPECT_EQ(plain({})->compression, expected);
    }
    stored("Compression", 7);
    stored("Planar", 2);
    const auto jpeg = plain({3000, 2000});
    EXPECT_EQ(std::tuple(jpeg->compression, jpeg->planar, jpeg->rowsPerStrip), std::tuple(7, 1, 16u));
    EXPECT_EQ(plain({9, 9}, ChannelType::UInt16)->compression, 1);
}

} // namespace
