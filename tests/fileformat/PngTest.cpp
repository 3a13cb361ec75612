#include "FormatFixture.h"
#include "TiffBuilder.h"
#include "base/Parallel.h"
#include "datastorage/color/ProfileRegistry.h"
#include "fileformat/png/FileFormatPNG.h"
#include "fileformat/png/FileSaveOptionsPNG.h"
#include "fileformat/png/PngFileStruct.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <zlib.h>

#include <gtest/gtest.h>

#include <random>

using namespace Nirax;
using namespace Nirax::Test;
using DataStorage::DefaultProfile;
using enum ChunkType;

namespace {

using Png = FormatTest;
using Chunks = std::vector<std::pair<ChunkType, QByteArray>>;

QByteArray deflated(const QByteArray& bytes) {
    return qCompress(bytes).sliced(4);
}

QByteArray pngOf(const PngHeader& header, const Chunks& chunks) {
    MemoryDevice device;
    PngFileStruct file(&device.buffer);
    file.header = header;
    file.WriteHeader();
    for (const auto& [type, data] : chunks)
        Chunk::write(file, type, data);
    file.WriteEnd();
    return device.buffer.data();
}

PixelPlane everyNth(const PixelPlane& plane, int n) {
    PixelPlane small(plane.channelSet(), plane.colorChannelType(), reducedSize(plane.size(), n));
    for (const Channel channel : plane.channelSet()) {
        const auto pick = [&](int x, int y) { return sampleAt<quint16>(plane, channel, x * n, y * n); };
        small.addChannel(channel, DataChannel(channelOf<quint16>(small.size(), pick), plane.colorChannelType()));
    }
    return small;
}

TEST_F(Png, SamplesMatchTheToolkitAndCorruptOnesAreRefused) {
    SKIP_WITHOUT_SAMPLES();
    for (const QFileInfo& file : samplesIn("png", "*.png")) {
        SCOPED_TRACE(qPrintable(file.fileName()));
        const QByteArray bytes = contentsOf(file.filePath());
        const bool corrupt = file.fileName().startsWith('x');
        EXPECT_EQ(load(bytes), !corrupt) << error();
        const bool keyOnBackground = bytes.contains("tRNS") && bytes.contains("bKGD") && !bytes.contains("PLTE");
        if (!corrupt && !keyOnBackground) {
            EXPECT_LE(distance(loaded, QImage::fromData(bytes)), int(loaded.colorChannelType() != ChannelType::UInt8));
        }
    }
}

TEST_F(Png, EveryLayoutSurvivesSavingAndReadsReduced) {
    for (int variant = 0; variant < 16; ++variant) {
        SCOPED_TRACE(variant);
        const PixelPlane picture = noise(variant & 1 ? ColorSpace::Gray : ColorSpace::RGB, variant & 2,
                                         variant & 4 ? ChannelType::UInt16 : ChannelType::UInt8);
        const QByteArray bytes =
            saved<FileSaveOptionsPNG>("png", picture, [&](auto& options) { options.interlaced = variant & 8; });
        EXPECT_LE(distance(picture, QImage::fromData(bytes)), 1);

        PixelPlane expected = picture;
        if (!expected.hasChannel(Channel::Alpha)) {
            expected.addChannel(Channel::Alpha, picture.colorChannelType());
            makeOpaque(expected);
        }
        MemoryDevice device(bytes);
        PngFileStruct file(&device.buffer);
        file.ReadHeader();
        for (const int factor : {1, 2, 4, 8}) {
            PixelPlane preview, reduced;
            CountingProgress bothPlanes, onePlane;
            file.ReadImage(loaded, preview, 75 / factor, &bothPlanes);
            file.ReadScaledImage(reduced, factor, &onePlane);
            EXPECT_EQ(difference(loaded, expected), "");
            EXPECT_EQ(difference(preview, everyNth(expected, factor)), "");
            EXPECT_EQ(difference(reduced, preview), "");
            // Interlaced passes revisit rows, and count every line they read.
            EXPECT_EQ(bothPlanes.steps, bothPlanes.estimate);
            EXPECT_EQ(onePlane.steps, onePlane.estimate);
            if (!(variant & 8)) {
                EXPECT_EQ(bothPlanes.estimate, picture.height());
                EXPECT_EQ(onePlane.estimate, reduced.height());
            }
        }
    }
}

/// Starting a program once the threads of the parallel loops run confuses the thread sanitizer, which then reports
/// races that are none; under it, the independent checker is left out.
#ifdef __SANITIZE_THREAD__
constexpr bool underThreadSanitizer = true;
#else
constexpr bool underThreadSanitizer = false;
#endif

/// The image data of a file, the chunks joined.
QByteArray imageDataOf(const QByteArray& png) {
    QByteArray data;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto length = qsizetype(qFromBigEndian<quint32>(png.constData() + at));
        if (png.sliced(at + 4, 4) == "IDAT")
            data += png.sliced(at + 8, length);
        at += 12 + length;
    }
    return data;
}

/// Waves under grain, which deflate about as a photograph does.
PixelPlane wavyPicture(ColorSpace space, ChannelType type, ISize size) {
    std::minstd_rand grain;
    PixelPlane plane(standardChannels(space, false), type, size);
    for (const Channel channel : plane.channelSet())
        plane.addChannel(channel, DataChannel(channelOf<quint16>(size,
                                                                 [&](int x, int y) {
                                                                     const int wave = (x / (3 + int(channel)) + y / 5);
                                                                     return quint16(std::abs(wave % 512 - 256) * 200
                                                                                    + int(grain() % 1024));
                                                                 }),
                                              type));
    return plane;
}

TEST_F(Png, LargePicturesDeflateInPiecesIntoOneStream) {
    const struct {
        ColorSpace space;
        ChannelType type;
        ISize size;
        bool interlaced;
        int level;
    } cases[] = {
        {ColorSpace::RGB, ChannelType::UInt8, {1500, 1300}, false, 6},
        {ColorSpace::Gray, ChannelType::UInt16, {1100, 1700}, true, 9},
        {ColorSpace::RGB, ChannelType::UInt8, {900, 700}, false, 0},
    };
    for (const auto& [space, type, size, interlaced, level] : cases) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " at level " << level);
        const PixelPlane picture = wavyPicture(space, type, size);
        const QByteArray bytes = saved<FileSaveOptionsPNG>("png", picture, [&](auto& options) {
            options.interlaced = interlaced;
            options.compression = unsigned(level);
        });
        ASSERT_TRUE(load(bytes)) << error();
        loaded.dropChannel(Channel::Alpha);
        EXPECT_EQ(difference(loaded, picture), "");
        EXPECT_LE(distance(picture, QImage::fromData(bytes)), int(type != ChannelType::UInt8));

        // zlib checks the header, the joins and the one checksum; one stream over all lines is the measure of size.
        const QByteArray stream = imageDataOf(bytes);
        std::vector<Bytef> lines(std::size_t(picture.height()) * (1 + picture.width() * 2 * elementSize(type)) * 2);
        uLongf length = lines.size();
        ASSERT_EQ(
            uncompress(lines.data(), &length, reinterpret_cast<const Bytef*>(stream.constData()), uLong(stream.size())),
            Z_OK);
        std::vector<Bytef> whole(compressBound(length));
        uLongf wholeLength = whole.size();
        ASSERT_EQ(compress2(whole.data(), &wholeLength, lines.data(), length, level), Z_OK);
        EXPECT_LE(double(stream.size()), 1.01 * double(wholeLength));
        {
            const ThreadLimit one(1);
            EXPECT_TRUE(imageDataOf(saved<FileSaveOptionsPNG>("png", picture,
                                                              [&](auto& options) {
                                                                  options.interlaced = interlaced;
                                                                  options.compression = unsigned(level);
                                                              }))
                        == stream);
        }

        if (QTemporaryDir folder; !underThreadSanitizer && !QStandardPaths::findExecutable("pngcheck").isEmpty()) {
            QFile file(folder.filePath("large.png"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
            file.close();
            EXPECT_EQ(QProcess::execute("pngcheck", {"-q", file.fileName()}), 0);
        }
    }
}

TEST_F(Png, ChoosesFiltersByEntropy) {
    PngFilterChooser filters(256, 1);
    for (const PngFilter expected : {PngFilter::Sub, PngFilter::Up}) {
        std::iota(filters.line(), filters.line() + 256, 0);
        EXPECT_EQ(PngFilter(filters.filterLine().front()), expected);
    }
    std::fill_n(filters.line(), 256, 7);
    EXPECT_EQ(PngFilter(filters.filterLine().front()), PngFilter::None);
}

// A stop ends the decoding at the next line: the plane holds every line decoded before it, the line at which it is
// seen included, and zeros elsewhere. Rows pass through bands of 64, so the stops fall in the second band.
TEST_F(Png, AStoppedReadKeepsEveryLineDecodedBeforeTheStop) {
    constexpr ISize size{20, 200};
    PixelPlane picture(standardChannels(ColorSpace::Gray, false), ChannelType::UInt8, size);
    picture.addChannel(Channel::Gray, DataChannel(channelOf<uchar>(size, [](int, int y) { return uchar(1 + y); }),
                                                  ChannelType::UInt8));
    const struct {
        bool interlaced;
        int stopAfter;
        int rowStep, columnStep; ///< of the lines read: every row in turn, or the first pass of seven
    } cases[] = {{false, 70, 1, 1}, {true, 10, 8, 8}};
    for (const auto& [interlaced, stopAfter, rowStep, columnStep] : cases) {
        SCOPED_TRACE(interlaced ? "interlaced" : "in turn");
        const QByteArray bytes =
            saved<FileSaveOptionsPNG>("png", picture, [&](auto& options) { options.interlaced = interlaced; });
        MemoryDevice device(bytes);
        PngFileStruct file(&device.buffer);
        file.ReadHeader();
        CountingProgress progress;
        progress.stopAfter = stopAfter;
        PixelPlane plane;
        try {
            file.ReadImage(plane, &progress);
            ADD_FAILURE() << "the read went on after the stop";
        } catch (const FileFormatError& error) {
            EXPECT_EQ(error.message().toStdString(), "Canceled by user");
        }
        ASSERT_EQ(plane.size(), size);
        const int lastKept = stopAfter * rowStep;
        const std::vector<uchar> gray = flat<uchar>(plane, Channel::Gray);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const bool kept = y <= lastKept && y % rowStep == 0 && x % columnStep == 0;
                ASSERT_EQ(gray[std::size_t(y * size.width + x)], kept ? 1 + y : 0) << x << ", " << y;
            }
    }
}

TEST_F(Png, OddButUsableFiles) {
    const QByteArray lines = deflated(hex("000102 070304"));
    ASSERT_TRUE(load(pngOf({{2, 3}}, {{IDAT, {}}, {IDAT, lines.first(4)}, {IDAT, {}}, {IDAT, lines.sliced(4)}})));
    EXPECT_EQ(samples(Channel::Gray), (std::vector{1, 2, 3, 4, 3, 4})) << "empty chunks, an unknown filter, short data";
    EXPECT_EQ(manager.LastWarning(), "The file is damaged, and part of the picture is missing.");

    ASSERT_TRUE(load(pngOf({{2, 1}, 8, PngHeader::Palette},
                           {{PLTE, hex("0a141e")}, {tRNS, hex("80")}, {IDAT, deflated(hex("0000c8"))}})));
    EXPECT_EQ(manager.LastWarning(), "");
    EXPECT_EQ(samples(Channel::Green), (std::vector{20, 0}));
    EXPECT_EQ(samples(Channel::Alpha), (std::vector{128, 255}));

    Chunks keyed{{tRNS, hex("000f")}, {IDAT, deflated(hex("00f1"))}};
    ASSERT_TRUE(load(pngOf({{2, 1}, 4}, keyed)));
    EXPECT_EQ(samples(Channel::Alpha), (std::vector{0, 255}));
    keyed.push_back({bKGD, hex("0003")});
    ASSERT_TRUE(load(pngOf({{2, 1}, 4}, keyed)));
    EXPECT_EQ(samples(Channel::Gray), (std::vector{255, 17})) << "a background leaves the key transparent";
    EXPECT_EQ(samples(Channel::Alpha), (std::vector{0, 255}));
    const Chunks keyedColor{
        {tRNS, hex("0001 0002 0003")}, {bKGD, hex("00FF 00FF 00FF")}, {IDAT, deflated(hex("00 010203 040506"))}};
    ASSERT_TRUE(load(pngOf({{2, 1}, 8, PngHeader::RGB}, keyedColor))) << error();
    EXPECT_EQ(samples(Channel::Red), (std::vector{1, 4}));
    EXPECT_EQ(samples(Channel::Alpha), (std::vector{0, 255}));

    const QByteArray blueFirst = deflated(hex("00010203040506 02000000000010")).sliced(2).chopped(4);
    ASSERT_TRUE(load(pngOf({{2, 2}, 8, PngHeader::RGB}, {{CgBI, "1234"}, {IDAT, blueFirst}}))) << error();
    EXPECT_EQ(samples(Channel::Red), (std::vector{3, 6, 3, 22}));
}

TEST_F(Png, ExifInAChunkOrInTextTurnsThePictureUpright) {
    const auto exif = [](quint32 orientation) {
        return tiffFile({TiffImage{{{Tag::Orientation, {orientation}}}, {}}});
    };
    const QByteArray pixels = deflated(hex("00 1020"));
    ASSERT_TRUE(load(pngOf({{2, 1}}, {{eXIf, exif(6)}, {IDAT, pixels}}))) << error();
    EXPECT_EQ(loaded.size(), ISize(1, 2));
    EXPECT_EQ(samples(Channel::Gray), (std::vector{0x10, 0x20})) << "turned clockwise";
    EXPECT_EQ(metaData->GetValue("/TMP/IFD0", "Orientation").toInt(), 6);

    const QByteArray digits = (QByteArray("Exif\0\0", 6) + exif(8)).toHex();
    const QByteArray text = "\nexif\n      " + QByteArray::number(digits.size() / 2) + "\n" + digits + "\n";
    const QByteArray keyword("Raw profile type exif\0", 22);
    for (const auto& [type, data] : {std::pair(tEXt, keyword + text),
                                     {zTXt, keyword + '\0' + deflated(text)},
                                     {iTXt, keyword + QByteArray("\0\0\0\0", 4) + text}}) {
        SCOPED_TRACE(int(type));
        QImage preview;
        ASSERT_TRUE(
            load(pngOf({{2, 1}}, {{tEXt, QByteArray("Software\0x", 10)}, {type, data}, {IDAT, pixels}}), &preview));
        EXPECT_EQ(samples(Channel::Gray), (std::vector{0x20, 0x10})) << "turned counter-clockwise";
        EXPECT_EQ(preview.size(), QSize(1, 2));
    }
}

TEST_F(Png, OrientationInXmpTurnsThePictureUnlessExifStatesOne) {
    const auto packet = [](const char* description) {
        return "<?xpacket begin='\xEF\xBB\xBF'?><x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
               "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description "
               "xmlns:tiff='http://ns.adobe.com/tiff/1.0/'"
               + QByteArray(description) + "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>";
    };
    const QByteArray keyword("XML:com.adobe.xmp\0", 18);
    const auto plain = [&](const QByteArray& xmp) { return keyword + QByteArray("\0\0\0\0", 4) + xmp; };
    const auto compressed = [&](const QByteArray& xmp) { return keyword + hex("0100 00 00") + deflated(xmp); };
    const QByteArray clockwise = packet(" tiff:Orientation='6'>"),
                     counter = packet("><tiff:Orientation>8</tiff:Orientation>");
    const QByteArray upright = tiffFile({TiffImage{{{Tag::Orientation, {1}}}, {}}});
    const ISize turned(1, 2), stored(2, 1);
    const std::tuple<Chunks, ISize, std::vector<int>> cases[] = {
        {{{iTXt, plain(clockwise)}}, turned, {0x10, 0x20}},
        {{{iTXt, plain(counter)}}, turned, {0x20, 0x10}},
        {{{tEXt, QByteArray("Comment\0x", 9)}, {iTXt, compressed(clockwise)}}, turned, {0x10, 0x20}},
        {{{eXIf, upright}, {iTXt, plain(clockwise)}}, stored, {0x10, 0x20}},
        {{{iTXt, plain(packet(" tiff:Orientation='9'>"))}}, stored, {0x10, 0x20}},
        {{{iTXt, plain("<x:xmpmeta xmlns:tiff='http://ns.adobe.com/tiff/1.0/' tiff:Orientation=6>")}},
         stored,
         {0x10, 0x20}},
    };
    for (const auto& [chunks, size, gray] : cases) {
        Chunks file = chunks;
        file.push_back({IDAT, deflated(hex("00 1020"))});
        ASSERT_TRUE(load(pngOf({{2, 1}}, file))) << error();
        EXPECT_EQ(loaded.size(), size);
        EXPECT_EQ(samples(Channel::Gray), gray);
    }
}

TEST_F(Png, ProfilesFitThePictureAndLeaveSharedOnesAlone) {
    const std::pair pixel(IDAT, deflated(hex("00010203")));
    const std::pair wide(cHRM, hex("00007a26 00008084 0000fa00 000080e8 00005208 00011558 00003a98 00001770"));
    ASSERT_TRUE(load(pngOf({{1, 1}, 8, PngHeader::RGB}, {wide, pixel})));
    EXPECT_NE(loaded.profile(), DefaultProfile(ColorSpace::RGB));
    ASSERT_TRUE(load(pngOf({{1, 1}}, {wide, pixel})));
    EXPECT_EQ(loaded.profile(), DefaultProfile(ColorSpace::Gray));
    // Each intent, the shared profile's own among them, makes a profile of the picture's that a save counts as kept.
    for (const char intent : {0, 1, 2, 3}) {
        SCOPED_TRACE(int(intent));
        ASSERT_TRUE(load(pngOf({{1, 1}, 8, PngHeader::RGB}, {{sRGB, QByteArray(1, intent)}, pixel})));
        EXPECT_NE(loaded.profile(), DefaultProfile(ColorSpace::RGB));
        EXPECT_EQ(loaded.profile()->RenderingIntent(), CMM::icRenderingIntent(intent));
        MemoryDevice file;
        const SaveOptionsPtr options = manager.GetNativeSaveOptions(&file.buffer, "png", loaded, metaData);
        EXPECT_TRUE(options->caps.testFlag(eBaseCaps::Profile));
    }
    EXPECT_EQ(DefaultProfile(ColorSpace::RGB)->RenderingIntent(), CMM::icRenderingIntent::Perceptual);
    ASSERT_TRUE(load(pngOf({{1, 1}, 8, PngHeader::RGB}, {{sRGB, hex("07")}, pixel})));
    EXPECT_EQ(loaded.profile(), DefaultProfile(ColorSpace::RGB))
        << "7 is no ICC intent: it would go into the header of every profile that the picture embeds later";

    const auto badCrc = [](QByteArray png, QByteArrayView type) {
        const qsizetype at = png.indexOf(type);
        png[at + 4 + qFromBigEndian<qint32>(png.constData() + at - 4)] ^= 1;
        return png;
    };
    const QByteArray unknownMethod = pngOf({{1, 1}}, {{iCCP, hex("500001") + deflated("profile")}, pixel});

    const std::pair<QByteArray, const char*> refused[] = {
        {pngOf({{1, 1}}, {wide, {gAMA, hex("00000000")}, pixel}), "Damaged file!"},
        {unknownMethod, "Unknown profile compression method!"},
        {badCrc(unknownMethod, "iCCP"), "Unknown profile compression method!"},
        {badCrc(pngOf({{1, 1}}, {{iCCP, hex("500000") + deflated("profile")}, pixel}), "iCCP"), "CRC error!"},
        {pngOf({{1, 1}}, {{iCCP, "no end"}, pixel}), "Damaged file!"},
        {pngOf({{1, 1}}, {{iCCP, hex("500000") + deflated(QByteArray(70 << 20, 0))}, pixel}), "Damaged file!"},
        {pngOf({{60000, 60000}}, {pixel}), "Damaged file!"},
        {pngOf({{1, 1}, 4, PngHeader::RGB}, {pixel}), "Invalid bit depth!"},
        {pngOf({{1, 1}, 8, PngHeader::Palette}, {{PLTE, hex("0a141e0a")}, pixel}), "CRC error!"},
        {pngOf({{1, 1}, 8, PngHeader::Palette}, {{PLTE, QByteArray(771, 0)}, pixel}), "Invalid palette size!"},
        {pngOf({{1, 1}}, {pixel}).chopped(18), "Missing 'IEND' chunk!"},
    };
    for (const auto& [bytes, text] : refused) {
        EXPECT_FALSE(load(bytes));
        EXPECT_EQ(error(), text);
    }
}

} // namespace

// A file of another format is told as such even when there is no tree to fill.
TEST_F(Png, MetadataOfAForeignFileIsRefusedBeforeTheTreeIsLookedAt) {
    const FileFormatPNG format;
    shared_ptr<MetaData> none;
    MemoryDevice foreign(QByteArray(64, 'x'));
    EXPECT_FALSE(format.LoadMetaInfo(&foreign.buffer, none));
    EXPECT_EQ(format.LastError(), FileFormat::errorText(FileFormat::ErrorText::BadFileFormat));

    const FileFormatPNG fresh;
    MemoryDevice png(pngOf({{1, 1}}, {{IDAT, deflated(hex("0001"))}}));
    EXPECT_FALSE(fresh.LoadMetaInfo(&png.buffer, none));
    EXPECT_EQ(fresh.LastError(), "") << "a sound file without a tree is no fault of the file";
    auto tree = makeShared<MetaData>();
    EXPECT_TRUE(fresh.LoadMetaInfo(&png.buffer, tree)) << fresh.LastError().toStdString();
}
