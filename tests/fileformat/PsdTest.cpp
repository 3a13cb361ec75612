#include "FormatFixture.h"
#include "datastorage/color/FormatWords.h"
#include "datastorage/color/ProfileRegistry.h"
#include "fileformat/EmbeddedProfile.h"
#include "fileformat/StandardMetaData.h"
#include "fileformat/psd/FileFormatPSD.h"
#include "fileformat/psd/PsdFileStruct.h"
#include "fileformat/tags/TagText.h"
#include "psd/PsdResources.h"
#include "psd/PsdThumbnail.h"
#include "support/StepLog.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <tuple>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

class Psd : public FormatTest {
protected:
    /// Through a registry that has the layered formats.
    template <class Options>
    QByteArray savedAs(const char* extension, const PixelPlane& plane, std::function<void(Options&)> adjust = {}) {
        return savedThrough<Options>(psdManager, extension, plane, std::move(adjust));
    }

    FileFormatManager psdManager{false, true, false, false, false};
};

/// A file put together from its fields, for the tables below.
struct Built {
    quint16 version = 1, mode = 3, depth = 8, channels = 3;
    quint32 width = 2, height = 2;
    quint16 compression = 0;
    std::vector<QByteArray> planes = {}; ///< Stored rows of each channel, row after row.
    QByteArray colorModeData = {}, resources = {};
    QByteArray layerSection = {}; ///< after its length field
};

void put16(QByteArray& bytes, quint32 v) {
    bytes.append(char(v >> 8)).append(char(v));
}
void put32(QByteArray& bytes, quint32 v) {
    put16(bytes, v >> 16);
    put16(bytes, v & 0xffff);
}

QByteArray resource(quint16 id, const QByteArray& data) {
    QByteArray block("8BIM");
    put16(block, id);
    put16(block, 0);
    put32(block, quint32(data.size()));
    block += data;
    if (data.size() % 2)
        block.append('\0');
    return block;
}

QByteArray build(const Built& file) {
    QByteArray bytes("8BPS");
    put16(bytes, file.version);
    bytes.append(6, '\0');
    put16(bytes, file.channels);
    put32(bytes, file.height);
    put32(bytes, file.width);
    put16(bytes, file.depth);
    put16(bytes, file.mode);
    put32(bytes, quint32(file.colorModeData.size()));
    bytes += file.colorModeData;
    put32(bytes, quint32(file.resources.size()));
    bytes += file.resources;
    if (file.version == 2)
        put32(bytes, 0);
    put32(bytes, quint32(file.layerSection.size()));
    bytes += file.layerSection;
    put16(bytes, file.compression);
    const qsizetype rowBytes = (qsizetype(file.width) * file.depth + 7) / 8;
    QByteArray data, counts;
    for (const QByteArray& plane : file.planes)
        for (qsizetype at = 0; at < plane.size(); at += rowBytes) {
            QByteArray row = plane.mid(at, rowBytes);
            if (file.compression == 1) { // one literal run per row
                row.prepend(char(row.size() - 1));
                file.version == 2 ? put32(counts, quint32(row.size())) : put16(counts, quint32(row.size()));
            } else if (file.compression == 3) {
                if (file.depth == 8)
                    for (qsizetype i = row.size() - 1; i > 0; --i)
                        row[i] = char(row[i] - row[i - 1]);
                else if (file.depth == 16)
                    for (qsizetype i = row.size() - 2; i > 0; i -= 2)
                        qToBigEndian(quint16(qFromBigEndian<quint16>(row.constData() + i)
                                             - qFromBigEndian<quint16>(row.constData() + i - 2)),
                                     row.data() + i);
                else { // byte planes, then one run of differences
                    QByteArray split(row.size(), '\0');
                    const qsizetype n = row.size() / 4;
                    for (qsizetype x = 0; x < n; ++x)
                        for (qsizetype b = 0; b < 4; ++b)
                            split[b * n + x] = row[4 * x + b];
                    for (qsizetype i = split.size() - 1; i > 0; --i)
                        split[i] = char(split[i] - split[i - 1]);
                    row = split;
                }
            }
            data += row;
        }
    if (file.compression == 2 || file.compression == 3)
        data = qCompress(data).mid(4);
    return bytes + counts + data;
}

QByteArray floats(std::initializer_list<float> values) {
    QByteArray bytes;
    for (const float v : values) {
        char b[4];
        qToBigEndian(v, b);
        bytes.append(b, 4);
    }
    return bytes;
}

QByteArray words(std::initializer_list<quint16> values) {
    QByteArray bytes;
    for (const quint16 v : values)
        put16(bytes, v);
    return bytes;
}

QByteArray palette() {
    QByteArray table(768, '\0');
    for (int i = 0; i < 256; ++i) {
        table[i] = char(i);
        table[256 + i] = char(255 - i);
        table[512 + i] = char(i / 2);
    }
    return table;
}

const QByteArray alphaIsTransparency = resource(1053, QByteArray(4, '\0'));

struct Case {
    const char* name;
    Built file;
    std::vector<std::pair<Channel, std::vector<double>>> expected;
};

std::vector<Case> cases() {
    using enum Channel;
    const QByteArray gray = hex("0010 80ff"), red = hex("ff00 1020"), green = hex("0102 0304"), blue = hex("a0b0 c0d0"),
                     alpha = hex("ff80 0000");
    std::vector<Case> list = {
        {"bitmap, raw",
         {.mode = 0, .depth = 1, .channels = 1, .width = 10, .planes = {hex("a040 0080")}},
         {{Gray, {0, 255, 0, 255, 255, 255, 255, 255, 255, 0, 255, 255, 255, 255, 255, 255, 255, 255, 0, 255}},
          {Alpha, std::vector<double>(20, 255)}}},
        {"gray at one bit widens as a bitmap does",
         {.mode = 1, .depth = 1, .channels = 1, .width = 10, .planes = {hex("a040 0080")}},
         {{Gray, {0, 255, 0, 255, 255, 255, 255, 255, 255, 0, 255, 255, 255, 255, 255, 255, 255, 255, 0, 255}}}},
        {"bitmap mode at eight bits reads as gray",
         {.mode = 0, .channels = 1, .planes = {gray}},
         {{Gray, {0, 16, 128, 255}}}},
        {"gray, run-length",
         {.mode = 1, .channels = 1, .compression = 1, .planes = {gray}},
         {{Gray, {0, 16, 128, 255}}}},
        {"gray, run-length, large document",
         {.version = 2, .mode = 1, .channels = 1, .compression = 1, .planes = {gray}},
         {{Gray, {0, 16, 128, 255}}}},
        {"duotone reads as gray",
         {.mode = 8, .channels = 1, .planes = {gray}, .colorModeData = QByteArray(40, '\7')},
         {{Gray, {0, 16, 128, 255}}}},
        {"indexed with a transparent index",
         {.mode = 2,
          .channels = 1,
          .planes = {hex("0005 0aff")},
          .colorModeData = palette(),
          .resources = resource(1047, words({5}))},
         {{Red, {0, 5, 10, 255}}, {Green, {255, 250, 245, 0}}, {Blue, {0, 2, 5, 127}}, {Alpha, {255, 0, 255, 255}}}},
        {"indexed, opaque without a transparent index",
         {.mode = 2,
          .channels = 1,
          .planes = {hex("0005 0aff")},
          .colorModeData = palette(),
          .resources = alphaIsTransparency},
         {{Red, {0, 5, 10, 255}}, {Alpha, {255, 255, 255, 255}}}},
        {"rgb, extra channel that is no transparency",
         {.channels = 4, .planes = {red, green, blue, alpha}},
         {{Red, {255, 0, 16, 32}}, {Blue, {160, 176, 192, 208}}, {Alpha, {255, 255, 255, 255}}}},
        {"rgb whose transparent index marks its extra channel as transparency",
         {.channels = 4, .planes = {red, green, blue, alpha}, .resources = resource(1047, words({0}))},
         {{Red, {255, 0, 16, 32}}, {Alpha, {255, 128, 0, 0}}}},
        {"gray of an unknown compression, read raw",
         {.mode = 1, .channels = 1, .compression = 9, .planes = {gray}},
         {{Gray, {0, 16, 128, 255}}}},
        {"rgb with transparency, zip",
         {.channels = 4, .compression = 2, .planes = {red, green, blue, alpha}, .resources = alphaIsTransparency},
         {{Red, {255, 0, 16, 32}}, {Green, {1, 0, 3, 4}}, {Alpha, {255, 128, 0, 0}}}},
        {"rgb laid over white where partly transparent",
         {.channels = 4,
          .planes = {hex("64b1 d8ff"), hex("007f bfff"), hex("ffff ffff"), hex("ff80 4000")},
          .resources = alphaIsTransparency},
         {{Red, {100, 100, 100, 255}}, {Green, {0, 0, 0, 255}}, {Blue, {255, 255, 255, 255}}}},
        {"rgb, zip with prediction",
         {.compression = 3, .planes = {red, green, blue}},
         {{Red, {255, 0, 16, 32}}, {Green, {1, 2, 3, 4}}, {Blue, {160, 176, 192, 208}}}},
        {"cmyk inks inverted, transparency not; no ink is the white",
         {.mode = 4, .channels = 5, .planes = {red, green, blue, gray, alpha}, .resources = alphaIsTransparency},
         {{Cyan, {0, 255, 239, 223}}, {Black, {255, 255, 127, 0}}, {Alpha, {255, 128, 0, 0}}}},
        {"cmyk laid over white where partly transparent",
         {.mode = 4,
          .channels = 5,
          .planes = {hex("9bcd e6ff"), red, red, red, hex("ff80 4000")},
          .resources = alphaIsTransparency},
         {{Cyan, {100, 100, 100, 0}}}},
        {"lab", {.mode = 9, .planes = {gray, red, green}}, {{L, {0, 16, 128, 255}}, {B, {1, 2, 3, 4}}}},
        {"gray 16 bits, zip with prediction",
         {.mode = 1, .depth = 16, .channels = 1, .compression = 3, .planes = {words({0, 1000, 65535, 7})}},
         {{Gray, {0, 1000, 65535, 7}}}},
        {"cmyk 16 bits, run-length, large document",
         {.version = 2,
          .mode = 4,
          .depth = 16,
          .channels = 4,
          .compression = 1,
          .planes = {words({0, 1, 2, 3}), words({0, 0, 0, 0}), words({0, 0, 0, 0}), words({65535, 0, 0, 0})}},
         {{Cyan, {65535, 65534, 65533, 65532}}, {Black, {0, 65535, 65535, 65535}}}},
        {"gray floats clamped, raw",
         {.mode = 1, .depth = 32, .channels = 1, .planes = {floats({-0.5f, 0.25f, 2.f, 1.f})}},
         {{Gray, {0, 0.25, 1, 1}}}},
        {"rgb floats, zip with prediction",
         {.depth = 32,
          .width = 1,
          .height = 1,
          .compression = 3,
          .planes = {floats({0.125f}), floats({0.5f}), floats({0.75f})}},
         {{Red, {0.125}}, {Green, {0.5}}, {Blue, {0.75}}}},
    };
    return list;
}

bool loadWith(const FileFormatPSD& format, const QByteArray& bytes, PixelPlane& plane, QImage* preview = nullptr,
              ProgressData* progress = nullptr) {
    MemoryDevice device(bytes);
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> meta = makeShared<MetaData>();
    return format.LoadPlane(&device.buffer, plane, profile, meta, preview, progress);
}

TEST_F(Psd, HandBuiltFilesGiveTheirPixels) {
    const FileFormatPSD psd;
    const FileFormatPSB psb;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = build(c.file);
        for (const FileFormatPSD* format : {&psd, static_cast<const FileFormatPSD*>(&psb)}) {
            PixelPlane plane;
            ASSERT_TRUE(loadWith(*format, bytes, plane)) << format->LastError().toStdString();
            EXPECT_EQ(plane.size(), ISize(int(c.file.width), int(c.file.height)));
            const double scale = plane.channelType() == ChannelType::UInt8    ? 255
                                 : plane.channelType() == ChannelType::UInt16 ? 65535
                                                                              : 1;
            for (const auto& [channel, samples] : c.expected) {
                std::vector<double> found = flat<double>(plane, channel);
                for (double& v : found)
                    v = scale == 1 ? v : std::round(v * scale);
                EXPECT_EQ(found, samples) << int(channel);
            }
        }
    }
}

TEST_F(Psd, RunLengthRowsDecodeTheSameWhateverTheTableSays) {
    // Row counts are not trusted: the data alone decides where a row ends.
    const Built file{
        .mode = 1, .channels = 1, .width = 3, .height = 3, .compression = 1, .planes = {hex("0102 0304 0506 0708 09")}};
    const QByteArray good = build(file);
    constexpr qsizetype table = 26 + 4 + 4 + 4 + 2;
    QByteArray zeroed = good, shifted = good;
    for (qsizetype i = table; i < table + 6; ++i)
        zeroed[i] = '\0';
    shifted[table + 1] = char(shifted[table + 1] + 1); // the first row claims a byte of the second
    shifted[table + 3] = char(shifted[table + 3] - 1);
    const FileFormatPSD format;
    for (const QByteArray& bytes : {good, zeroed, shifted}) {
        PixelPlane plane;
        ASSERT_TRUE(loadWith(format, bytes, plane)) << format.LastError().toStdString();
        EXPECT_EQ(flat<uchar>(plane, Channel::Gray), std::vector<uchar>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

TEST_F(Psd, LargePicturesLoadWholeAndReduced) {
    // Wide enough that the rows come in several batches, which end inside a channel, and the channels in bands.
    const PixelPlane picture =
        seededPlane(standardChannels(ColorSpace::Gray, true), ChannelType::UInt16, {20000, 300}, 9);
    const QByteArray bytes = savedAs<FileSaveOptionsPSD>("psd", picture);
    MemoryDevice device(bytes);
    PsdFileStruct file(&device.buffer, 1);
    file.ReadFlat();
    PixelPlane plane, reduced;
    file.ReadImage(plane, reduced, 300, nullptr);
    EXPECT_EQ(differenceOverWhite(plane, picture), "");
    const int factor = reductionFactor(picture.size(), 300, PsdFileStruct::largestReduction);
    ASSERT_EQ(reduced.size(), reducedSize(picture.size(), factor));
    for (const Channel channel : {Channel::Gray, Channel::Alpha}) {
        const std::vector<quint16> whole = flat<quint16>(plane, channel), some = flat<quint16>(reduced, channel);
        std::vector<quint16> picked;
        for (int y = 0; y < picture.height(); y += factor)
            for (int x = 0; x < picture.width(); x += factor)
                picked.push_back(whole[std::size_t(y) * std::size_t(picture.width()) + std::size_t(x)]);
        EXPECT_TRUE(some == picked) << int(channel);
    }
}

TEST_F(Psd, ThumbnailsReduceTheCompositeUpToAThirtySecondOfItsSides) {
    // Every 32nd column is black, the others white: only a read of every 32nd pixel sees black alone.
    constexpr quint32 width = 640, height = 320;
    QByteArray gray(qsizetype(width) * height, char(255));
    for (quint32 y = 0; y < height; ++y)
        for (quint32 x = 0; x < width; x += 32)
            gray[qsizetype(y) * width + x] = 0;
    const QByteArray bytes = build({.mode = 1, .channels = 1, .width = width, .height = height, .planes = {gray}});

    const struct {
        unsigned side;
        ISize reduced;
    } cases[] = {{10, {20, 10}}, {20, {20, 10}}, {21, {40, 20}}, {160, {160, 80}}, {321, {640, 320}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        MemoryDevice device(bytes);
        PsdFileStruct file(&device.buffer, 1);
        file.ReadFlat();
        PixelPlane plane, reduced;
        file.ReadImage(plane, reduced, c.side, nullptr);
        EXPECT_EQ(plane.size(), ISize(int(width), int(height)));
        EXPECT_EQ(reduced.size(), c.reduced);
    }

    const FileFormatPSD format;
    MemoryDevice device(bytes);
    QImage thumbnail;
    ASSERT_TRUE(format.LoadThumbnail(&device.buffer, thumbnail, 10, nullptr)) << format.LastError().toStdString();
    EXPECT_EQ(thumbnail.size(), QSize(10, 5));
    EXPECT_EQ(qGray(thumbnail.pixel(5, 2)), 0);
}

TEST_F(Psd, DamagedAndUnsupportedFilesFailWithTheirMessage) {
    struct Bad {
        const char* name;
        Built file;
        const char* message;
    };
    const QByteArray row = hex("0102");
    const Bad bad[] = {
        {"multichannel", {.mode = 7, .depth = 24, .channels = 1, .planes = {row}}, "Unsupported color space!"},
        {"24 bits", {.mode = 1, .depth = 24, .channels = 1, .planes = {row}}, "Unsupported bit depth!"},
        {"indexed without palette", {.mode = 2, .channels = 1, .planes = {row + row}}, "Damaged file!"},
        {"indexed at 16 bits",
         {.mode = 2, .depth = 16, .channels = 1, .colorModeData = palette()},
         "Unsupported bit depth!"},
        {"too wide", {.mode = 1, .channels = 1, .width = 30001, .height = 1}, "Damaged file!"},
        {"no channels", {.mode = 1, .channels = 0, .planes = {row + row}}, "Damaged file!"},
        {"fewer channels than colours", {.channels = 2, .planes = {row + row, row + row}}, "Damaged file!"},
        {"raw data cut short", {.mode = 1, .channels = 1, .planes = {row}}, "Read error!"},
        {"run-length data cut short", {.mode = 1, .channels = 1, .compression = 1, .planes = {row}}, "Read error!"},
    };
    const FileFormatPSD format;
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        PixelPlane plane;
        EXPECT_FALSE(loadWith(format, build(b.file), plane));
        EXPECT_EQ(format.LastError().toStdString(), b.message);
    }
    // The file is tested before the tree to fill: a device of another format says so also without one.
    shared_ptr<MetaData> none;
    MemoryDevice other(QByteArray("not a layered file"));
    EXPECT_FALSE(format.LoadMetaInfo(&other.buffer, none));
    EXPECT_EQ(format.LastError().toStdString(), "Bad File Format");

    Built good{.mode = 1, .channels = 1, .planes = {row + row}};
    QByteArray reserved = build(good);
    reserved[8] = 1;
    MemoryDevice device(reserved);
    EXPECT_FALSE(format.CanLoadFile(&device.buffer));
    // A large document is the format's too, and leaves no error behind.
    const FileFormatPSD fresh;
    MemoryDevice large(build({.version = 2, .mode = 1, .channels = 1, .planes = {row + row}}));
    EXPECT_TRUE(fresh.CanLoadFile(&large.buffer));
    EXPECT_EQ(fresh.LastError().toStdString(), "");
    // A resource section that claims more than the file holds.
    good.resources = resource(1005, QByteArray(16, '\0'));
    QByteArray overlong = build(good);
    overlong[26 + 4 + 3] = char(0x7f);
    PixelPlane plane;
    EXPECT_FALSE(loadWith(format, overlong, plane));
}

// A composite that fails partway leaves the rows read before the failure, each channel's own, and zeros elsewhere:
// channel after channel in a planar file, in a batch of run-length rows as in rows decoded in place.
TEST_F(Psd, ACompositeCutShortKeepsTheRowsReadBeforeTheCut) {
    constexpr quint32 width = 4, height = 10;
    const auto rowsFrom = [](int first) {
        QByteArray plane;
        for (quint32 y = 0; y < height; ++y)
            plane += QByteArray(width, char(first + int(y)));
        return plane;
    };
    struct Kept {
        Channel channel;
        int first;    ///< the value of the channel's top row, and one more each row down
        quint32 rows; ///< read before the cut
    };
    const struct {
        const char* name;
        Built file;
        qsizetype cut; ///< bytes taken off the end
        std::vector<Kept> kept;
    } cases[] = {
        {"gray, run-length, cut inside row 4",
         {.mode = 1, .channels = 1, .width = width, .height = height, .compression = 1, .planes = {rowsFrom(100)}},
         (10 - 4) * 5 - 2,
         {{Channel::Gray, 100, 4}}},
        {"rgb, run-length, cut inside row 4 of green",
         {.channels = 3,
          .width = width,
          .height = height,
          .compression = 1,
          .planes = {rowsFrom(100), rowsFrom(150), rowsFrom(200)}},
         10 * 5 + (10 - 4) * 5 - 2,
         {{Channel::Red, 100, 10}, {Channel::Green, 150, 4}, {Channel::Blue, 200, 0}}},
        {"indexed, run-length, cut inside row 7",
         {.mode = 2,
          .channels = 1,
          .width = width,
          .height = height,
          .compression = 1,
          .planes = {rowsFrom(100)},
          .colorModeData = palette()},
         (10 - 7) * 5 - 2,
         {{Channel::Red, 100, 7}}},
        {"gray, zip, cut one byte into row 1, decoded in place",
         {.mode = 1, .channels = 1, .width = width, .height = height, .compression = 2, .planes = {rowsFrom(100)}},
         12,
         {{Channel::Gray, 100, 1}}},
    };
    const FileFormatPSD format;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PixelPlane plane;
        EXPECT_FALSE(loadWith(format, build(c.file).chopped(c.cut), plane));
        EXPECT_EQ(format.LastError().toStdString(), "Read error!");
        ASSERT_EQ(plane.size(), ISize(int(width), int(height)));
        for (const auto& [channel, first, rows] : c.kept) {
            std::vector<uchar> expected(std::size_t(width) * height, 0);
            for (quint32 y = 0; y < rows; ++y)
                std::fill_n(expected.begin() + qsizetype(y * width), width, uchar(first + int(y)));
            EXPECT_EQ(flat<uchar>(plane, channel), expected) << int(channel);
        }
    }
}

TEST_F(Psd, AFlatReadRefusesADamagedLayerSectionAndKeepsNoMetadataOfAFailedPicture) {
    const QByteArray row = hex("0102");
    QByteArray noRecords, overlong, cut;
    put32(noRecords, 2); // the layer information: a count of one layer, and no record
    noRecords += hex("0001");
    put32(noRecords, 0);
    put32(overlong, 100); // more layer information than the section holds
    const struct {
        const char* name;
        Built file;
        const char* message;
    } cases[] = {
        {"a layer count without records",
         {.mode = 1, .channels = 1, .planes = {row + row}, .layerSection = noRecords},
         "Damaged file!"},
        {"layer information beyond its section",
         {.mode = 1, .channels = 1, .planes = {row + row}, .layerSection = overlong},
         "Damaged file!"},
        {"a composite cut short", {.mode = 1, .channels = 1, .planes = {row}}, "Read error!"},
    };
    const FileFormatPSD format;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = build(c.file);
        MemoryDevice device(bytes);
        PixelPlane plane;
        SmartPtr<cProfile> profile;
        shared_ptr<MetaData> metaData(new MetaData);
        EXPECT_FALSE(format.LoadPlane(&device.buffer, plane, profile, metaData, nullptr, nullptr));
        EXPECT_EQ(format.LastError().toStdString(), c.message);
        EXPECT_FALSE(metaData->GetSection("/STD")) << "no metadata of a picture that failed";
        EXPECT_FALSE(metaData->GetSection("/TMP/FileHints"));
        if (std::string(c.message) == "Damaged file!") {
            MemoryDevice again(bytes);
            EXPECT_FALSE(format.LoadMetaInfo(&again.buffer, metaData));
        }
    }
    Built sound{.mode = 1, .channels = 1, .planes = {row + row}};
    PixelPlane plane;
    EXPECT_TRUE(loadWith(format, build(sound), plane)) << "an empty layer section is sound";
}

TEST_F(Psd, AFileThatEndsBeforeItsPictureFailsWithAReadError) {
    QByteArray layerSection(40, '\0'); // no layers, no global mask, and blocks of no kind
    const QByteArray bytes = build({.mode = 1,
                                    .channels = 1,
                                    .planes = {hex("0102 0304")},
                                    .colorModeData = QByteArray(40, '\7'),
                                    .resources = resource(1039, QByteArray(200, 'x')),
                                    .layerSection = layerSection});
    const qsizetype resources = 26 + 4 + 40, layers = resources + 4 + 212;
    const FileFormatPSD format;
    PixelPlane whole;
    ASSERT_TRUE(loadWith(format, bytes, whole)) << format.LastError().toStdString();
    for (const qsizetype cut : {qsizetype(50), resources + 30, layers + 20}) {
        SCOPED_TRACE(cut);
        const QByteArray part = bytes.left(cut);
        PixelPlane plane;
        EXPECT_FALSE(loadWith(format, part, plane));
        EXPECT_EQ(format.LastError().toStdString(), "Read error!");
        MemoryDevice forMetadata(part), forDocument(part);
        shared_ptr<MetaData> meta = makeShared<MetaData>();
        EXPECT_FALSE(format.LoadMetaInfo(&forMetadata.buffer, meta));
        EXPECT_EQ(format.LastError().toStdString(), "Read error!");
        snapshots_t snapshots;
        EXPECT_FALSE(format.LoadData(&forDocument.buffer, snapshots, nullptr));
        EXPECT_EQ(format.LastError().toStdString(), "Read error!");
    }
}

TEST_F(Psd, TheFilesOwnProfileIsKeptUnlessItIsOfAnotherColourSpace) {
    const SmartPtr<cProfile> standard = DataStorage::DefaultProfile(ColorSpace::RGB);
    const QByteArray planes = hex("ff00 1020");
    const struct {
        const char* name;
        QByteArray profile;
        bool own;
    } cases[] = {
        {"a copy of the standard profile", profileBytes(*standard), true},
        {"a profile of gray", profileBytes(*DataStorage::DefaultProfile(ColorSpace::Gray)), false},
        {"none", {}, false},
    };
    const FileFormatPSD format;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Built file{.planes = {planes, planes, planes}};
        if (!c.profile.isEmpty())
            file.resources = resource(1039, c.profile);
        MemoryDevice device(build(file));
        PixelPlane plane;
        SmartPtr<cProfile> profile;
        shared_ptr<MetaData> metaData;
        ASSERT_TRUE(format.LoadPlane(&device.buffer, plane, profile, metaData, nullptr, nullptr))
            << format.LastError().toStdString();
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile.get() != standard.get(), c.own);
        EXPECT_EQ(DataStorage::ColorSpaceCMM2Nirax(profile->ColorSpace()), ColorSpace::RGB);
    }
}

TEST_F(Psd, TruncatedAndFlippedFilesNeverCrash) {
    PixelPlane picture = seededPlane(standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, {40, 30}, 3);
    const QByteArray bytes = savedAs<FileSaveOptionsPSD>("psd", picture);
    const FileFormatPSD format;
    for (qsizetype length = 0; length < bytes.size(); length += 37) {
        PixelPlane plane;
        EXPECT_FALSE(loadWith(format, bytes.left(length), plane)) << length;
    }
    for (qsizetype at = 0; at < bytes.size(); at += 11) {
        QByteArray flipped = bytes;
        flipped[at] = char(~flipped[at]);
        PixelPlane plane;
        loadWith(format, flipped, plane);
    }
}

TEST_F(Psd, SavedPicturesComeBackUnchanged) {
    struct Layout {
        ColorSpace space;
        ChannelType type;
        bool alpha;
    };
    const Layout layouts[] = {{ColorSpace::Gray, ChannelType::UInt8, false},
                              {ColorSpace::RGB, ChannelType::UInt8, true},
                              {ColorSpace::CMYK, ChannelType::UInt16, true},
                              {ColorSpace::Lab, ChannelType::UInt16, false},
                              {ColorSpace::RGB, ChannelType::Float, true}};
    for (const char* extension : {"psd", "psb"})
        for (const Layout& layout : layouts) {
            SCOPED_TRACE(std::string(extension) + " " + std::to_string(int(layout.space)) + " "
                         + std::to_string(int(layout.type)));
            PixelPlane picture = seededPlane(standardChannels(layout.space, true), layout.type, {301, 7}, 5);
            if (!layout.alpha)
                makeOpaque(picture);
            const QByteArray bytes = savedAs<FileSaveOptionsPSD>(extension, picture);
            EXPECT_EQ(qFromBigEndian<quint16>(bytes.constData() + 4), extension[2] == 'b' ? 2 : 1);
            const FileFormatPSD format;
            PixelPlane plane;
            QImage preview;
            ASSERT_TRUE(loadWith(format, bytes, plane, &preview)) << format.LastError().toStdString();
            // Floats pass a clamping formula that rounds in the last place; partly transparent colours go over white.
            if (layout.alpha) {
                EXPECT_EQ(differenceOverWhite(plane, picture), "");
            } else {
                EXPECT_EQ(difference(plane, picture, layout.type == ChannelType::Float ? 1e-6 : 0), "");
            }
            EXPECT_FALSE(preview.isNull());
            if (layout.type == ChannelType::Float) {
                EXPECT_EQ(qFromBigEndian<quint32>(bytes.constData() + 26), 74u); // the toning block
            }
            if (!layout.alpha) {
                // A flat file's layer section: an empty layer info (its length as wide as the section's) and an
                // empty global mask.
                const auto at32 = [&](qsizetype at) {
                    return qsizetype(qFromBigEndian<quint32>(bytes.constData() + at));
                };
                const qsizetype resources = 26 + 4 + at32(26);
                const qsizetype section = resources + 4 + at32(resources);
                const QByteArray expected = extension[2] == 'b'
                                                ? hex("0000 0000 0000 000c 0000 0000 0000 0000 0000 0000")
                                                : hex("0000 0008 0000 0000 0000 0000");
                EXPECT_EQ(bytes.mid(section, expected.size()).toHex().toStdString(), expected.toHex().toStdString());
            }
        }
}

TEST_F(Psd, ImageFactsComeFromTheHeaderAlone) {
    // Files that end after their header and an empty colour-mode section.
    struct Header {
        Built file;
        int bits, channels;
        ColorSpace space;
        ChannelType type;
    };
    const Header headers[] = {
        {{.width = 30, .height = 20}, 8, 3, ColorSpace::RGB, ChannelType::UInt8},
        {{.version = 2, .mode = 4, .depth = 16, .channels = 5, .width = 7, .height = 9},
         16,
         5,
         ColorSpace::CMYK,
         ChannelType::UInt16},
    };
    const FileFormatPSD format;
    for (const Header& header : headers) {
        const QByteArray bytes = build(header.file).left(26 + 4);
        MemoryDevice device(bytes);
        ImageInfoStruct info;
        ASSERT_TRUE(format.GetImageInfo(&device.buffer, info)) << format.LastError().toStdString();
        EXPECT_EQ(ISize(info.width, info.height), ISize(int(header.file.width), int(header.file.height)));
        EXPECT_EQ(info.bitsPerSample, header.bits);
        EXPECT_EQ(info.channelCount, header.channels);
        EXPECT_EQ(info.colorSpace, header.space);
        EXPECT_EQ(info.channelType, header.type);
        PixelPlane plane;
        EXPECT_FALSE(loadWith(format, bytes, plane));
    }
}

TEST_F(Psd, ResourcesGiveResolutionExifAndIptc) {
    QByteArray resolution;
    put32(resolution, quint32(118.11 * 65536)); // per centimetre
    put16(resolution, 2);
    put16(resolution, 2);
    put32(resolution, 300 * 65536); // per inch
    put16(resolution, 1);
    put16(resolution, 1);
    const QByteArray exif = hex("4d4d002a00000008"
                                "0001"
                                "011200030000000100060000"
                                "00000000");
    const QByteArray iptc = QByteArray::fromHex("1c025a0009") + "Reykjavik";
    const Built file{.mode = 1,
                     .channels = 1,
                     .planes = {hex("0102 0304")},
                     .resources = resource(1005, resolution) + resource(1026, words({0, 3, 3})) + resource(1028, iptc)
                                  + resource(1059, exif)};
    const FileFormatPSD format;
    MemoryDevice device(build(file));
    {
        PsdFileStruct record(&device.buffer, 1);
        record.ReadFlat();
        EXPECT_EQ(record.layerGroups, (std::vector<quint16>{0, 3, 3}));
    }
    auto meta = makeShared<MetaData>();
    ASSERT_TRUE(format.LoadMetaInfo(&device.buffer, meta)) << format.LastError().toStdString();
    EXPECT_NEAR(meta->GetValue("/STD", "XResolution").toDouble(), 118.11, 1e-4);
    EXPECT_NEAR(meta->GetValue("/STD", "YResolution").toDouble(), 300 / 2.54, 1e-4);
    EXPECT_EQ(meta->GetValue("/STD", "ResolutionUnit").toInt(), 3);
    EXPECT_EQ(meta->GetValue("/STD", "ResolutionUnit").typeId(), QMetaType::UInt);
    EXPECT_EQ(meta->GetValue("/TMP/IFD0", "Orientation").toInt(), 6);
    EXPECT_EQ(meta->GetValue("/IPTC", "City").toString(), "Reykjavik");
}

TEST_F(Psd, AVerticalResolutionOfAnotherUnitCodeIsBroughtToTheHorizontalOne) {
    // 100 horizontally and 254 vertically, each with its unit code; 1 is per inch, any other code per centimetre.
    const struct {
        quint16 horizontal, vertical;
        double y;
        int unit;
    } cases[] = {{1, 1, 254, 2},        {2, 2, 254, 3},        {2, 1, 100, 3}, {1, 2, 254 * 2.54, 2},
                 {2, 3, 254 * 2.54, 3}, {0, 2, 254 * 2.54, 3}, {3, 1, 100, 3}};
    const FileFormatPSD format;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << " and " << c.vertical);
        QByteArray resolution;
        put32(resolution, 100 << 16);
        put16(resolution, c.horizontal);
        put16(resolution, 1);
        put32(resolution, 254 << 16);
        put16(resolution, c.vertical);
        put16(resolution, 1);
        MemoryDevice device(
            build({.mode = 1, .channels = 1, .planes = {hex("0102 0304")}, .resources = resource(1005, resolution)}));
        auto meta = makeShared<MetaData>();
        ASSERT_TRUE(format.LoadMetaInfo(&device.buffer, meta)) << format.LastError().toStdString();
        EXPECT_DOUBLE_EQ(meta->GetValue("/STD", "XResolution").toDouble(), 100);
        EXPECT_NEAR(meta->GetValue("/STD", "YResolution").toDouble(), c.y, 1e-9);
        EXPECT_EQ(meta->GetValue("/STD", "ResolutionUnit").toInt(), c.unit);
    }
}

/// The names of the top-level metadata sections, in their order.
std::vector<QByteArray> sectionNames(const MetaData& meta) {
    std::vector<QByteArray> names;
    for (const shared_ptr<MetaDataSection>& section : meta.GetSection("/")->Sections())
        names.push_back(section->Name());
    return names;
}

TEST_F(Psd, MetadataSectionsComeInTheOrderOfTheirResources) {
    const QByteArray iptc = resource(1028, QByteArray::fromHex("1c025a0009") + "Reykjavik");
    QByteArray guides;
    for (const quint32 value : {1u, 576u, 576u, 1u, 3200u})
        put32(guides, value);
    guides.append('\1');
    const QByteArray grid = resource(1032, guides);
    const QByteArray exif = resource(1058, hex("4d4d002a00000008"
                                               "0001"
                                               "011200030000000100060000"
                                               "00000000"));
    const struct {
        QByteArray resources;
        std::vector<QByteArray> sections;
    } cases[] = {{iptc + grid + exif, {"IPTC", "NIRAX", "TMP", "STD"}},
                 {exif + iptc + grid, {"TMP", "IPTC", "NIRAX", "STD"}},
                 {grid + exif + iptc, {"NIRAX", "TMP", "IPTC", "STD"}}};
    const FileFormatPSD format;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sections.front().toStdString());
        MemoryDevice device(build({.mode = 1, .channels = 1, .planes = {hex("0102 0304")}, .resources = c.resources}));
        auto meta = makeShared<MetaData>();
        ASSERT_TRUE(format.LoadMetaInfo(&device.buffer, meta)) << format.LastError().toStdString();
        EXPECT_EQ(sectionNames(*meta), c.sections);
    }
}

TEST_F(Psd, EachMetadataResourceOfAKindAddsToTheOnesBeforeIt) {
    const auto exif = [](quint16 id, const char* entry) {
        return resource(id, hex(("4d4d002a00000008 0001 " + QByteArray(entry) + " 00000000").constData()));
    };
    const auto grid = [](std::vector<std::pair<qint32, char>> guides) {
        QByteArray data;
        for (const quint32 value : {1u, 576u, 576u, quint32(guides.size())})
            put32(data, value);
        for (const auto& [location, horizontal] : guides) {
            put32(data, quint32(location));
            data.append(horizontal);
        }
        return resource(1032, data);
    };
    const QByteArray orientation = exif(1058, "011200030000000100060000"),
                     resolutionUnit = exif(1059, "012800030000000100030000");
    const QByteArray city = resource(1028, QByteArray::fromHex("1c025a0009") + "Reykjavik"),
                     country = resource(1028, QByteArray::fromHex("1c02650007") + "Iceland");
    const struct {
        const char* name;
        QByteArray resources;
        std::vector<std::tuple<const char*, const char*, QVariant>> values;
        std::vector<QByteArray> sections;
    } cases[] = {
        {"two Exif streams",
         orientation + city + resolutionUnit,
         {{"/TMP/IFD0", "Orientation", 6}, {"/TMP/IFD0", "ResolutionUnit", 3}},
         {"TMP", "IPTC", "STD"}},
        {"two IPTC records",
         city + orientation + country,
         {{"/IPTC", "City", "Reykjavik"}, {"/IPTC", "Country", "Iceland"}},
         {"IPTC", "TMP", "STD"}},
        // The second block's horizontal guides take the place of the first's; its lack of vertical ones keeps them.
        {"two grids",
         grid({{3200, 1}, {8016, 0}}) + orientation + grid({{6400, 1}, {9600, 1}}),
         {{"/NIRAX", "GuidelinesHorz", "200;300;"}, {"/NIRAX", "GuidelinesVert", "250.5;"}},
         {"NIRAX", "TMP", "STD"}},
        // Six significant digits as printf's %g gives them: a tie rounds to the even digit, a large number goes to
        // exponent notation.
        {"ties and large numbers",
         grid({{3202, 1}, {-31994, 1}, {3201, 1}, {1, 0}, {32'000'000, 0}, {-1'073'741'824, 0}}),
         {{"/NIRAX", "GuidelinesHorz", "100.062;-999.812;100.031;"},
          {"/NIRAX", "GuidelinesVert", "0.03125;1e+06;-3.35544e+07;"}},
         {"NIRAX", "TMP", "STD"}},
    };
    const FileFormatPSD format;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDevice device(build({.mode = 1, .channels = 1, .planes = {hex("0102 0304")}, .resources = c.resources}));
        auto meta = makeShared<MetaData>();
        ASSERT_TRUE(format.LoadMetaInfo(&device.buffer, meta)) << format.LastError().toStdString();
        for (const auto& [section, name, value] : c.values)
            EXPECT_EQ(meta->GetValue(section, name).toString().toStdString(), value.toString().toStdString())
                << section << " " << name;
        EXPECT_EQ(sectionNames(*meta), c.sections);
    }
}

TEST_F(Psd, MetadataAndProfileAreWrittenOnlyWhenKept) {
    PixelPlane picture = noise(ColorSpace::RGB, false);
    metaData.rw()->SetValue("/EXIF", "FNumber", 2.8);
    metaData.rw()->SetValue("/IPTC", "City", "Reykjavik");
    for (const auto& [key, value] : {std::pair("XResolution", 118.11), {"YResolution", 59.0}, {"ResolutionUnit", 3.0}})
        metaData.rw()->SetValue("/STD", key, value);
    const QByteArray full = savedAs<FileSaveOptionsPSD>("psd", picture);
    const QByteArray bare = savedAs<FileSaveOptionsPSD>("psd", picture, [](auto& options) { options.used = {}; });
    for (const char* text : {"Reykjavik", "0220"}) {
        EXPECT_TRUE(full.contains(text)) << text;
        EXPECT_FALSE(bare.contains(text)) << text;
    }
    const FileFormatPSD format;
    MemoryDevice device(full);
    PixelPlane plane;
    SmartPtr<cProfile> profile;
    auto meta = makeShared<MetaData>();
    ASSERT_TRUE(format.LoadPlane(&device.buffer, plane, profile, meta, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(meta->GetValue("/EXIF", "FNumber").toDouble(), 2.8);
    EXPECT_EQ(meta->GetValue("/IPTC", "City").toString(), "Reykjavik");
    EXPECT_NEAR(meta->GetValue("/STD", "XResolution").toDouble(), 118.11, 1e-4);
    EXPECT_NEAR(meta->GetValue("/STD", "YResolution").toDouble(), 59.0, 1e-4);
    EXPECT_EQ(meta->GetValue("/STD", "ResolutionUnit").toInt(), 3);
    plane.dropChannel(Channel::Alpha);
    EXPECT_EQ(difference(plane, picture), "");
}

TEST_F(Psd, ResourcesComeInTheirOrderAndPartlyTransparentColoursOverWhite) {
    // Red 100, no green and full blue at four opacities.
    PixelPlane picture(standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, {4, 1});
    for (const auto& [channel, samples] : {std::pair{Channel::Red, hex("64646464")},
                                           {Channel::Green, hex("00000000")},
                                           {Channel::Blue, hex("ffffffff")},
                                           {Channel::Alpha, hex("ff804000")}})
        setData(*picture.channelReadWrite(channel), picture.rect(), samples.constData(), 4);
    metaData.rw()->SetValue("/EXIF", "FNumber", 2.8);
    metaData.rw()->SetValue("/IPTC", "City", "Reykjavik");
    metaData.rw()->SetValue("/NIRAX", "GuidelinesVert", "7;");
    const QByteArray bytes = savedAs<FileSaveOptionsPSD>("psd", picture);
    EXPECT_EQ(resourceIds(bytes), (std::vector<quint16>{1005, 1024, 1028, 1032, 1035, 1036, 1039, 1053, 1058, 1069}));
    // Without metadata no Exif resource is written, though Exif is kept.
    const QByteArray bare = savedAs<FileSaveOptionsPSD>("psd", picture, [](FileSaveOptionsPSD& options) {
        EXPECT_TRUE(options.Keeps(eBaseCaps::Exif));
        options.metaData = {};
    });
    const std::vector<quint16> bareIds = resourceIds(bare);
    EXPECT_EQ(std::count(bareIds.begin(), bareIds.end(), quint16(1058)), 0);
    for (const ResourceBlock& block : resourceBlocks(bytes)) {
        if (block.id == 1005) { // sizes shown in points
            EXPECT_EQ(block.data.mid(4, 4) + block.data.mid(12, 4), hex("00010003 00010003"));
        } else if (block.id == 1035) {
            EXPECT_EQ(block.data, NiraxSoftware());
        } else if (block.id == 1053) {
            EXPECT_EQ(block.data, hex("00000000"));
        }
    }

    // Read as if opaque, the colours are those laid over white; read with their opacity, they come back.
    MemoryDevice device(bytes);
    PsdFileStruct file(&device.buffer, 1);
    file.ReadFlat();
    file.alphaIdentifiers.clear();
    file.mergedTransparency = false;
    PixelPlane stored;
    file.ReadImage(stored, nullptr);
    EXPECT_EQ(flat<uchar>(stored, Channel::Red), std::vector<uchar>({100, 177, 216, 255}));
    EXPECT_EQ(flat<uchar>(stored, Channel::Green), std::vector<uchar>({0, 127, 191, 255}));
    EXPECT_EQ(flat<uchar>(stored, Channel::Blue), std::vector<uchar>(4, 255));
    PixelPlane plane;
    ASSERT_TRUE(loadWith(FileFormatPSD(), bytes, plane));
    EXPECT_EQ(flat<uchar>(plane, Channel::Red), std::vector<uchar>({100, 100, 100, 255}));
    EXPECT_EQ(flat<uchar>(plane, Channel::Alpha), std::vector<uchar>({255, 128, 64, 0}));
}

TEST_F(Psd, OnlyAResolutionPerInchIsWrittenPerInch) {
    const PixelPlane picture(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {2, 2});
    const struct {
        unsigned stored;
        const char* written; ///< horizontal and vertical unit: 1 per inch, 2 per centimetre
    } cases[] = {{2, "0001 0001"}, {3, "0002 0002"}, {1, "0002 0002"}, {5, "0002 0002"}};
    for (const auto& c : cases) {
        metaData.rw()->SetValue("/STD", "XResolution", 100.0);
        metaData.rw()->SetValue("/STD", "YResolution", 100.0);
        metaData.rw()->SetValue("/STD", "ResolutionUnit", c.stored);
        bool found = false;
        for (const ResourceBlock& block : resourceBlocks(savedAs<FileSaveOptionsPSD>("psd", picture))) {
            if (block.id == 1005) {
                found = true;
                EXPECT_EQ(block.data.left(4), hex("00640000")) << c.stored;
                EXPECT_EQ(block.data.mid(4, 2) + block.data.mid(12, 2), hex(c.written)) << c.stored;
            }
        }
        EXPECT_TRUE(found) << c.stored;
    }
}

TEST_F(Psd, TransparencyTravelsInALayerTooAndEveryFileSaysItsColours) {
    PixelPlane picture(standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, {6, 4});
    for (const auto& [channel, value] : {std::pair{Channel::Red, uchar(10)},
                                         {Channel::Green, uchar(20)},
                                         {Channel::Blue, uchar(30)},
                                         {Channel::Alpha, uchar(0)}})
        picture.channelReadWrite(channel)->fillRect(picture.rect(), &value);
    const uchar opacity = 200;
    picture.channelReadWrite(Channel::Alpha)->fillRect(IRect(1, 1, 4, 3), &opacity);
    const QByteArray bytes = savedAs<FileSaveOptionsPSD>("psd", picture);
    MemoryDevice device(bytes);
    PsdFileStruct file(&device.buffer, 1);
    file.ReadFlat();
    file.ReadLayerAndMaskInfo(file.layerMaskPosition, nullptr);
    ASSERT_EQ(file.layers.size(), 1u);
    EXPECT_EQ(file.layers[0].name, "Layer 1");
    EXPECT_EQ(file.layers[0].rect, IRect(1, 1, 4, 3));
    EXPECT_TRUE(file.mergedTransparency); // the layer count is written negative
    EXPECT_EQ(file.selectedLayerIds, std::set<quint32>{1});
    EXPECT_FALSE(file.iccProfile.isEmpty());

    // A picture that shows nothing gets a layer that holds nothing.
    const PixelPlane clear(standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, {3, 3});
    PixelPlane loadedClear;
    ASSERT_TRUE(loadWith(FileFormatPSD(), savedAs<FileSaveOptionsPSD>("psd", clear), loadedClear));
    EXPECT_EQ(flat<uchar>(loadedClear, Channel::Alpha), std::vector<uchar>(9, 0));

    // Without transparency the file stays flat, and keeps the standard profile though none is kept.
    picture.dropChannel(Channel::Alpha);
    const QByteArray opaque =
        savedAs<FileSaveOptionsPSD>("psd", picture, [](FileSaveOptionsPSD& options) { options.SetUsedProfile(false); });
    EXPECT_EQ(resourceIds(opaque), (std::vector<quint16>{1005, 1035, 1036, 1039}));

    // Guides survive the save; any other metadata of the program's own is lost.
    const FileFormatPSD format;
    Caps caps;
    LostFeatures lost;
    metaData.rw()->SetValue("/NIRAX", "GuidelinesHorz", "7;");
    metaData.rw()->SetValue("/STD", "Author", "Someone");
    format.CollectFeatures(picture, {}, metaData, caps, lost);
    EXPECT_FALSE(caps.testFlag(eBaseCaps::NiraxSpecific));
    EXPECT_FALSE(lost.testFlag(eLostFeatures::NiraxSpecific));
    for (const char* section : {"/NIRAX", "/TEXT"}) {
        SCOPED_TRACE(section);
        shared_ptr<MetaData> own = makeShared<MetaData>(*metaData);
        own.rw()->SetValue(section, "Other", 1);
        format.CollectFeatures(picture, {}, own, caps, lost);
        EXPECT_TRUE(caps.testFlag(eBaseCaps::NiraxSpecific));
        EXPECT_TRUE(lost.testFlag(eLostFeatures::NiraxSpecific));
    }
}

TEST_F(Psd, TheExifResourceSaysWhoMadeThePictureWithWhatAndThatItIsSrgb) {
    const PixelPlane picture = seededPlane(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {8, 6}, 4);
    metaData.rw()->SetValue("/STD", "Author", "Someone");
    metaData.rw()->SetValue("/STD", "Copyright", "Nobody");
    metaData.rw()->SetValue("/EXIF", "FNumber", 2.8);
    metaData.rw()->SetValue("/TMP/IFD0", "Make", QByteArray("Maker"));
    metaData.rw()->SetValue("/TMP/IFD0", "StripOffsets", 12345u);
    const QByteArray bytes = savedAs<FileSaveOptionsPSD>("psd", picture);
    MemoryDevice device(bytes);
    const FileFormatPSD format;
    auto meta = makeShared<MetaData>();
    ASSERT_TRUE(format.LoadMetaInfo(&device.buffer, meta)) << format.LastError().toStdString();
    const auto tag = [&](const char* name) { return tagText(meta->GetValue("/TMP/IFD0", name)); };
    EXPECT_EQ(tag("Artist"), "Someone");
    EXPECT_EQ(tag("Copyright"), "Nobody");
    EXPECT_EQ(tag("Make"), "Maker");
    EXPECT_EQ(tag("Software"), QString::fromLatin1(NiraxSoftware()));
    EXPECT_FALSE(meta->GetValue("/TMP/IFD0", "StripOffsets").isValid()); // the layout of another file
    EXPECT_EQ(meta->GetValue("/TMP/IFD0", "Orientation").toInt(), 1);
    EXPECT_TRUE(meta->GetValue("/TMP/IFD0", "DateTime").isValid());
    EXPECT_EQ(meta->GetValue("/EXIF", "ColorSpace").toInt(), 1);
    EXPECT_DOUBLE_EQ(meta->GetValue("/EXIF", "FNumber").toDouble(), 2.8);
}

TEST_F(Psd, InformationMetadataThumbnailAndCancel) {
    PixelPlane picture = seededPlane(standardChannels(ColorSpace::CMYK, false), ChannelType::UInt16, {90, 40}, 7);
    const QByteArray bytes = savedAs<FileSaveOptionsPSD>("psd", picture);
    const FileFormatPSD format;

    MemoryDevice device(bytes);
    ImageInfoStruct info;
    ASSERT_TRUE(format.GetImageInfo(&device.buffer, info));
    EXPECT_EQ(info.width, 90);
    EXPECT_EQ(info.height, 40);
    EXPECT_EQ(info.bitsPerSample, 16);
    EXPECT_EQ(info.channelCount, 4);
    EXPECT_EQ(info.colorSpace, ColorSpace::CMYK);
    EXPECT_EQ(info.channelType, ChannelType::UInt16);

    auto meta = makeShared<MetaData>();
    ASSERT_TRUE(format.LoadMetaInfo(&device.buffer, meta));
    EXPECT_EQ(meta->GetValue("/STD", "Width").toInt(), 90);
    EXPECT_DOUBLE_EQ(meta->GetValue("/STD", "XResolution").toDouble(), Resolution::ofScreen().x);

    QImage thumbnail;
    ASSERT_TRUE(format.LoadThumbnail(&device.buffer, thumbnail, 16, nullptr)) << format.LastError().toStdString();
    EXPECT_EQ(thumbnail.width(), 16);

    ProgressData progress;
    progress.stopFlag = true;
    PixelPlane plane;
    EXPECT_FALSE(loadWith(format, bytes, plane, nullptr, &progress));
    EXPECT_EQ(format.LastError().toStdString(), "Canceled by user");
}

TEST_F(Psd, LoadingStepsByTheShareOfTheFileReadAndSavingByRows) {
    // The share of the file: whole percent, at most 100 in all, and a stop at the first look after it is asked for.
    {
        MemoryDevice device(QByteArray(1000, '\0'));
        BaseReadWrite file(&device.buffer, bigEndian);
        StepLog log;
        PsdProgress engine(file, &log);
        for (const auto& [position, total] : {std::pair{499, 49}, {500, 50}, {250, 50}, {1000, 100}}) {
            ASSERT_TRUE(file.Seek(position));
            engine.Next();
            EXPECT_EQ(log.total, total) << position;
        }
        log.stopFlag = true;
        EXPECT_THROW(engine.Next(), FileFormatError);
    }
    // Ending the progress leaves the reads without a record: a stop asked of the old one no longer ends them.
    {
        const QByteArray bytes = savedAs<FileSaveOptionsPSD>(
            "psd", seededPlane(standardChannels(ColorSpace::Gray, false), ChannelType::UInt8, {8, 8}, 1));
        StepLog log; // outlives the file, whose range on it ends with the file
        MemoryDevice device(bytes);
        PsdFileStruct file(&device.buffer, 1);
        file.ReadFlat();
        file.StartProgress(&log);
        file.EndProgress();
        log.stopFlag = true;
        PixelPlane plane;
        EXPECT_NO_THROW(file.ReadImage(plane, nullptr));
        EXPECT_EQ(log.total, 0);
        file.StartProgress(&log); // a new range on the same record
        EXPECT_THROW(file.ReadImage(plane, nullptr), FileFormatError);
    }

    PixelPlane picture = seededPlane(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {64, 300}, 3);
    for (const char* extension : {"psd", "psb"}) {
        SCOPED_TRACE(extension);
        const QByteArray bytes = savedAs<FileSaveOptionsPSD>(extension, picture);
        const FileFormatPSD format;
        // The composite ends the file, so a whole load counts 100 steps, many rows apart.
        StepLog log;
        PixelPlane plane;
        ASSERT_TRUE(loadWith(format, bytes, plane, nullptr, &log)) << format.LastError().toStdString();
        EXPECT_EQ(log.total, 100);
        EXPECT_GT(log.calls, 3);
        StepLog stopping(10);
        EXPECT_FALSE(loadWith(format, bytes, plane, nullptr, &stopping));
        EXPECT_EQ(format.LastError().toStdString(), "Canceled by user");
        EXPECT_GE(stopping.total, 10);
        EXPECT_LT(stopping.total, 50);
    }

    // Saving: a step, and a look at the stop request, for each row of each stored channel.
    for (const int stopAt : {0, 5}) {
        StepLog log(stopAt);
        MemoryDevice file;
        const SaveOptionsPtr options = psdManager.GetNativeSaveOptions(&file.buffer, "psd", picture, {});
        ASSERT_TRUE(options);
        EXPECT_EQ(psdManager.Save(options, &log), stopAt == 0) << stopAt;
        EXPECT_EQ(log.calls, stopAt == 0 ? 3 * 300 : stopAt);
    }
}

bool reddish(const QImage& image) {
    const QRgb centre = image.pixel(image.width() / 2, image.height() / 2);
    return qRed(centre) > 200 && qGreen(centre) < 60;
}

bool greenish(const QImage& image) {
    const QRgb centre = image.pixel(image.width() / 2, image.height() / 2);
    return qGreen(centre) > 200 && qRed(centre) < 60;
}

TEST_F(Psd, TheThumbnailResourceServesWhereItIsLargeEnough) {
    // A green picture whose thumbnail resource is red, so that each answer shows where it came from.
    const auto file = [](const QByteArray& resources) {
        const qsizetype samples = 600 * 400;
        return build({.width = 600,
                      .height = 400,
                      .planes = {QByteArray(samples, '\0'), QByteArray(samples, char(255)), QByteArray(samples, '\0')},
                      .resources = resources});
    };
    const QByteArray small = file(thumbnailResource({160, 120}, qRgb(255, 0, 0)));
    const QByteArray large = file(thumbnailResource({300, 200}, qRgb(255, 0, 0)));
    QByteArray damaged = thumbnailResource({300, 200}, qRgb(255, 0, 0));
    damaged.replace(12 + 28 + 20, 40, QByteArray(40, 'x')); // inside the JPEG's headers
    const FileFormatPSD format;

    const auto sizes = [&](const QByteArray& bytes) {
        MemoryDevice device(bytes);
        const std::list<ISize> list = format.GetThumbnailSizes(&device.buffer);
        return std::vector<ISize>(list.begin(), list.end());
    };
    EXPECT_EQ(sizes(small), (std::vector<ISize>{{600, 400}, {160, 120}}));
    EXPECT_EQ(sizes(large), (std::vector<ISize>{{600, 400}})) << "a resource larger than the format's thumbnails";
    // The sizes are known once the resources are read: a file that ends there still tells them.
    const qsizetype resourcesEnd = 26 + 4 + 4 + qsizetype(qFromBigEndian<quint32>(small.constData() + 30));
    EXPECT_EQ(sizes(small.left(resourcesEnd)), (std::vector<ISize>{{600, 400}, {160, 120}}));

    const auto thumbnail = [&](const QByteArray& bytes, unsigned size) {
        MemoryDevice device(bytes);
        QImage image;
        EXPECT_TRUE(format.LoadThumbnail(&device.buffer, image, size, nullptr)) << format.LastError().toStdString();
        return image;
    };
    const QImage fromResource = thumbnail(small, 100);
    EXPECT_EQ(fromResource.width(), 100);
    EXPECT_TRUE(reddish(fromResource));
    EXPECT_TRUE(greenish(thumbnail(small, 200))) << "the resource is too small: the composite gives it";

    // What follows the thumbnail resource is not looked at while it serves: a later block that runs past the section,
    // or a layer section that runs past the file's end.
    QByteArray overrun("8BIM");
    put16(overrun, 1005);
    put16(overrun, 0);
    put32(overrun, 1000);
    overrun.append(16, '\0');
    const QByteArray laterBlockDamaged = file(thumbnailResource({160, 120}, qRgb(255, 0, 0)) + overrun);
    QByteArray layersCut = small.left(resourcesEnd);
    put32(layersCut, 1000);
    layersCut.append(10, '\0');
    for (const QByteArray& bytes : {laterBlockDamaged, layersCut}) {
        EXPECT_EQ(sizes(bytes), (std::vector<ISize>{{600, 400}, {160, 120}}));
        EXPECT_TRUE(reddish(thumbnail(bytes, 100)));
    }
    EXPECT_TRUE(greenish(thumbnail(laterBlockDamaged, 200)));
    QImage none;
    MemoryDevice cutDevice(layersCut);
    EXPECT_FALSE(format.LoadThumbnail(&cutDevice.buffer, none, 200, nullptr)) << "the composite is not there";
    EXPECT_EQ(format.LastError().toStdString(), "Read error!");
    PixelPlane refused;
    EXPECT_FALSE(loadWith(format, laterBlockDamaged, refused)) << "the picture reads every resource";
    EXPECT_EQ(format.LastError().toStdString(), "Damaged file!");

    const auto preview = [&](const QByteArray& bytes) {
        PixelPlane plane;
        QImage image;
        EXPECT_TRUE(loadWith(format, bytes, plane, &image)) << format.LastError().toStdString();
        EXPECT_EQ(flat<uchar>(plane, Channel::Green), std::vector<uchar>(600 * 400, 255));
        return image;
    };
    const QImage largePreview = preview(large);
    EXPECT_EQ(largePreview.width(), 256);
    EXPECT_TRUE(reddish(largePreview));
    EXPECT_TRUE(greenish(preview(small)));
    EXPECT_TRUE(greenish(preview(file(damaged)))) << "a thumbnail that does not decode is left out";
    EXPECT_TRUE(greenish(preview(file(resource(1036, QByteArray(20, '\1')))))) << "a block shorter than its header";

    // A document without layers takes it too, for itself and its background.
    MemoryDevice device(large);
    FileFormatPSD layered;
    snapshots_t snapshots;
    ASSERT_TRUE(layered.LoadData(&device.buffer, snapshots, nullptr)) << layered.LastError().toStdString();
    QImage documentThumbnail;
    ASSERT_TRUE(snapshots.list.at(0).document->GetThumbnail(eThumbnailType::Content, 0, documentThumbnail, 256));
    EXPECT_TRUE(reddish(documentThumbnail));
}

TEST_F(Psd, SavedFilesCarryAThumbnailOfThePicture) {
    const FileFormatPSD format;
    for (const auto& [size, small] : {std::pair{ISize(1000, 500), ISize(160, 80)}, {ISize(100, 50), ISize(100, 50)}}) {
        const QByteArray bytes = savedAs<FileSaveOptionsPSD>("psd", colouredPlane(size, qRgb(0, 0, 255)));
        MemoryDevice device(bytes);
        const std::list<ISize> sizes = format.GetThumbnailSizes(&device.buffer);
        EXPECT_EQ(std::vector<ISize>(sizes.begin(), sizes.end()), (std::vector<ISize>{size, small})) << size.width;
        QImage thumbnail;
        ASSERT_TRUE(format.LoadThumbnail(&device.buffer, thumbnail, 50, nullptr));
        const QRgb centre = thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2);
        EXPECT_TRUE(qBlue(centre) > 200 && qRed(centre) < 60 && qGreen(centre) < 60) << std::hex << centre;
    }
}

} // namespace
