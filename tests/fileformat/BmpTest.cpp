#include "FormatFixture.h"
#include "datastorage/color/ProfileRegistry.h"
#include "fileformat/EmbeddedProfile.h"
#include "fileformat/bmp/BmpCodecs.h"
#include "fileformat/bmp/BmpFileStruct.h"
#include "fileformat/bmp/FileSaveOptionsBMP.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

using Bmp = FormatTest;

/// The rows of four bytes that the codes give, up to the first short one.
template <class Codec>
QByteArray decoded(const char* codes, int rows) {
    MemoryReadWrite file(littleEndian, hex(codes));
    Codec codec(&file);
    QByteArray bytes;
    for (uchar row[4]; rows-- > 0 && codec.DecodeRow(row, 4) == 4;)
        bytes.append(reinterpret_cast<const char*>(row), 4);
    return bytes;
}

TEST_F(Bmp, SamplesMatchTheirPicturesAndBadOnesFailCleanly) {
    SKIP_WITHOUT_SAMPLES();
    for (const QFileInfo& file : samplesIn("bmp/good", "*.bmp")) {
        SCOPED_TRACE(qPrintable(file.fileName()));
        ASSERT_TRUE(load(contentsOf(file.filePath()))) << error();
        QImage expected(samplePath("bmp/expected/" + file.fileName() + ".png"));
        if (file.fileName().startsWith("V3_A")) // Their alpha is zero throughout, which we take for opaque.
            expected.reinterpretAsFormat(QImage::Format_RGB32);
        EXPECT_LE(distance(loaded, expected), int(file.fileName().contains("R5")));
    }
    for (const char* folder : {"bmp/doubtful", "bmp/bad"})
        for (const QFileInfo& file : samplesIn(folder, "*.bmp"))
            EXPECT_TRUE(load(contentsOf(file.filePath())) || error() != "Unknown exception")
                << qPrintable(file.fileName());
}

TEST_F(Bmp, EveryLayoutSurvivesSaving) {
    struct Layout {
        ColorSpace space;
        bool alpha, compress, flipped;
    };
    for (const Layout layout : {Layout{ColorSpace::Gray, false, false, true},
                                {ColorSpace::Gray, false, true, false},
                                {ColorSpace::RGB, false, false, false},
                                {ColorSpace::RGB, true, false, true}}) {
        PixelPlane picture = seededPlane(standardChannels(layout.space, layout.alpha), ChannelType::UInt8, {333, 70}, 2,
                                         Texture::Patchy);
        const QByteArray bytes = saved<FileSaveOptionsBMP>("bmp", picture, [&](auto& options) {
            options.compress = layout.compress;
            options.flipped = layout.flipped;
        });
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 2), bytes.size());
        ASSERT_TRUE(load(bytes));
        EXPECT_DOUBLE_EQ(metaData->GetValue("/STD", "XResolution").toDouble(), 28.35);
        if (!layout.alpha)
            loaded.dropChannel(Channel::Alpha);
        EXPECT_EQ(difference(loaded, picture), "");
        EXPECT_EQ(distance(picture, QImage::fromData(bytes)), 0) << "the toolkit sees the alpha too";
    }
}

// A depth that no row layout has is found after the headers, which stay written.
TEST_F(Bmp, AnUnknownDepthFailsBehindItsHeaders) {
    for (const auto& [space, written] : {std::pair(ColorSpace::RGB, 54), {ColorSpace::Gray, 54 + 1024}}) {
        MemoryDevice file;
        const SaveOptionsPtr options = manager.GetNativeSaveOptions(&file.buffer, "bmp", noise(space, false), metaData);
        dynamic_cast<FileSaveOptionsBMP&>(*options).bitsPerPixel = 16;
        EXPECT_FALSE(manager.Save(options));
        EXPECT_EQ(error(), "Unsupported bit depth!");
        EXPECT_EQ(file.buffer.size(), written);
        EXPECT_EQ(qFromLittleEndian<quint32>(file.buffer.data().constData() + 10), quint32(written))
            << "the header says where the pixels begin";
    }
    // Read, such a depth fails before any row, when the plane has been replaced by an empty one of the file's size.
    QByteArray bytes = saved<FileSaveOptionsBMP>("bmp", noise(ColorSpace::RGB, false));
    qToLittleEndian<quint16>(2, bytes.data() + 28);
    loaded = noise(ColorSpace::RGB, false, ChannelType::UInt8, {5, 5});
    EXPECT_FALSE(load(bytes));
    EXPECT_EQ(error(), "Unsupported color space!");
    EXPECT_EQ(loaded.size(), ISize(75, 67));
    EXPECT_TRUE(loaded.channelReadOnly(Channel::Red)->isMonotone());
    // Also without any pixel data behind the headers and the four palette entries.
    loaded = noise(ColorSpace::RGB, false, ChannelType::UInt8, {5, 5});
    EXPECT_FALSE(load(bytes.left(54 + 4 * 4)));
    EXPECT_EQ(error(), "Unsupported color space!");
    EXPECT_EQ(loaded.size(), ISize(75, 67));
}

// A palette of 256 greys makes a grey picture, unless an entry beyond them, which no index reaches, has a colour.
TEST_F(Bmp, APaletteIsGreyWhenEveryEntryIs) {
    const QByteArray grey = saved<FileSaveOptionsBMP>("bmp", noise(ColorSpace::Gray, false));
    ASSERT_TRUE(load(grey));
    EXPECT_EQ(loaded.channelSet().colorSpace(), ColorSpace::Gray);
    for (const auto& [extra, space] : {std::pair("40404000", ColorSpace::Gray), {"40414200", ColorSpace::RGB}}) {
        QByteArray longer = grey;
        longer.insert(54 + 1024, hex(extra));
        qToLittleEndian<quint32>(quint32(longer.size()), longer.data() + 2);
        qToLittleEndian<quint32>(54 + 1028, longer.data() + 10);
        qToLittleEndian<quint32>(257, longer.data() + 46);
        ASSERT_TRUE(load(longer)) << error();
        EXPECT_EQ(loaded.channelSet().colorSpace(), space) << extra;
    }
}

TEST_F(Bmp, ATransparentGrayPictureIsReportedAndLaidOverWhite) {
    PixelPlane picture(channelOf<uchar>({3, 1}, [](int, int) { return 0; }), Channel::Gray);
    picture.addChannel(Channel::Alpha, channelOf<uchar>({3, 1}, [](int x, int) { return std::min(200 * x, 255); }));

    ASSERT_TRUE(load(saved<FileSaveOptionsBMP>("bmp", picture, [](auto& options) {
        EXPECT_EQ(options.lost, eLostFeatures::Alpha);
        EXPECT_EQ(options.OptionsToLostFeatures(), eLostFeatures::Alpha);
    })));
    EXPECT_EQ(samples(Channel::Gray), (std::vector{255, 55, 0}));
    EXPECT_TRUE(applicationSettings().value("FileOptions/BMP/UsedAlpha").toBool()) << "colour pictures still keep it";
}

TEST_F(Bmp, AlphaBitFieldsFollowAPlainHeader) {
    // Two pixels of 32 bits whose masks put alpha in the lowest byte and red in the highest.
    const QByteArray bytes = hex("424D 4E000000 00000000 46000000"
                                 "28000000 02000000 01000000 0100 2000 06000000 08000000"
                                 "130B0000 130B0000 00000000 00000000"
                                 "000000FF 0000FF00 00FF0000 FF000000"
                                 "80102030 FF405060");
    ASSERT_TRUE(load(bytes)) << error();
    EXPECT_EQ(samples(Channel::Red), (std::vector{0x30, 0x60}));
    EXPECT_EQ(samples(Channel::Green), (std::vector{0x20, 0x50}));
    EXPECT_EQ(samples(Channel::Blue), (std::vector{0x10, 0x40}));
    EXPECT_EQ(samples(Channel::Alpha), (std::vector{0x80, 0xFF}));
}

TEST_F(Bmp, ReducesFromTheFirstStoredRowAndToleratesOnlyAShortLastOne) {
    const QByteArray bytes =
        saved("bmp", PixelPlane(channelOf<uchar>({10, 10}, [](int x, int y) { return 10 * y + x; }), Channel::Gray));
    MemoryDevice device(bytes);
    BmpFileStruct file(&device.buffer);
    file.GetFileHeader();
    file.GetInfoHeader();
    file.ReadScaledImage(loaded, 4, nullptr);
    EXPECT_EQ(samples(Channel::Gray), (std::vector{10, 14, 18, 50, 54, 58, 90, 94, 98}));
    // Cut inside stored row 8, the last that a fourth takes: the rows after it are not needed.
    const QByteArray cut = bytes.chopped(19);
    MemoryDevice cutDevice(cut);
    BmpFileStruct cutFile(&cutDevice.buffer);
    cutFile.GetFileHeader();
    cutFile.GetInfoHeader();
    cutFile.ReadScaledImage(loaded, 4, nullptr);
    EXPECT_EQ(loaded.size(), ISize(3, 3));
    QImage thumbnail;
    EXPECT_TRUE(manager.LoadThumbnail(&cutDevice.buffer, "bmp", thumbnail, 2)) << error();

    ASSERT_TRUE(load(bytes));
    EXPECT_EQ(manager.LastWarning(), "");
    EXPECT_TRUE(load(bytes.chopped(2))) << "only the padding is missing";
    EXPECT_EQ(manager.LastWarning(), "");
    EXPECT_TRUE(load(bytes.chopped(12)));
    EXPECT_EQ(manager.LastWarning(), "The file is damaged, and part of the picture is missing.");
    EXPECT_FALSE(load(bytes.chopped(13)));
    EXPECT_EQ(error(), "Read error!");
}

// One pixel of 24 bits behind an info header of `infoSize` bytes whose colour-space type is `type`, and the profile
// bytes after the pixel.
QByteArray withColorSpace(quint32 infoSize, const char (&type)[5], const QByteArray& profile = {}) {
    constexpr quint32 pixelBytes = 4;
    const quint32 pixels = 14 + infoSize;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.writeRawData("BM", 2);
    stream << quint32(pixels + pixelBytes + profile.size()) << quint32(0) << pixels;
    stream << infoSize << qint32(1) << qint32(1) << quint16(1) << quint16(24);
    for (int i = 0; i < 10; ++i) // compression, sizes, resolution, colours, masks
        stream << quint32(0);
    stream << CMM::Signature(type);
    for (int i = 0; i < 12; ++i) // end points and gammas
        stream << quint32(0);
    if (infoSize >= 124)
        stream << quint32(4) << quint32(infoSize + pixelBytes) << quint32(profile.size()) << quint32(0);
    stream << quint32(0x00102030);
    stream.writeRawData(profile.constData(), int(profile.size()));
    return bytes;
}

TEST_F(Bmp, OnlyTheLongestHeaderNamesAProfile) {
    const auto gray = CMM::cProfile::CreateGray(nullptr, nullptr);
    const auto named = [](const QByteArray& bytes, SmartPtr<cProfile>& profile) {
        MemoryDevice device(bytes);
        BmpFileStruct file(&device.buffer);
        file.GetFileHeader();
        file.GetInfoHeader();
        return file.LoadICCProfile(profile);
    };
    SmartPtr<cProfile> profile;
    EXPECT_TRUE(named(withColorSpace(124, "sRGB"), profile));
    EXPECT_EQ(profile, DataStorage::DefaultProfile(ColorSpace::RGB));

    EXPECT_TRUE(named(withColorSpace(124, "MBED", profileBytes(*gray)), profile));
    EXPECT_EQ(profile->ColorSpace(), CMM::icColorSpaceSignature::Gray);
    EXPECT_FALSE(named(withColorSpace(124, "MBED", "not a profile"), profile));
    EXPECT_TRUE(profile) << "the one that failed to load";

    profile = nullptr;
    EXPECT_FALSE(named(withColorSpace(108, "sRGB"), profile));
    EXPECT_FALSE(named(withColorSpace(124, "LINK"), profile));
    EXPECT_FALSE(profile);

    EXPECT_EQ(BmpFileStruct::GetChannelType(4), ChannelType::UInt8);
    ASSERT_TRUE(load(withColorSpace(124, "MBED", profileBytes(*gray))));
    EXPECT_EQ(loaded.profile(), DataStorage::DefaultProfile(ColorSpace::RGB)) << "a grey profile suits no colours";
    const auto own = CMM::cProfile::Create_sRGB();
    own->SetTag(CMM::icTagSignature::Description, QString("sRGB as my monitor sees it"));
    ASSERT_TRUE(load(withColorSpace(124, "MBED", profileBytes(*own))));
    EXPECT_EQ(loaded.profile()->Text(CMM::icTagSignature::Description), "sRGB as my monitor sees it")
        << "the file's own, though named like the standard one";

    // Eight bits a pixel with a grey palette of 256 entries make a grey picture, which an sRGB profile does not fit.
    QByteArray grey = withColorSpace(124, "sRGB");
    const QByteArray palette = [] {
        QByteArray entries;
        for (int i = 0; i < 256; ++i)
            entries += QByteArray(3, char(i)) + '\0';
        return entries;
    }();
    grey.insert(14 + 124, palette);
    qToLittleEndian<quint32>(quint32(grey.size()), grey.data() + 2);
    qToLittleEndian<quint32>(14 + 124 + 1024, grey.data() + 10);
    qToLittleEndian<quint16>(8, grey.data() + 28);
    qToLittleEndian<quint32>(256, grey.data() + 46);
    ASSERT_TRUE(load(grey)) << error();
    EXPECT_EQ(loaded.channelSet().colorSpace(), ColorSpace::Gray);
    EXPECT_EQ(loaded.profile(), DataStorage::DefaultProfile(ColorSpace::Gray));
}

// Rows of run-length codes between the sampled ones are only passed over: they may be cut short, and take no step.
TEST_F(Bmp, AReducedReadPassesOverTheRowsBetween) {
    const QByteArray bytes = saved<FileSaveOptionsBMP>(
        "bmp", PixelPlane(channelOf<uchar>({10, 10}, [](int x, int y) { return 10 * y + x; }), Channel::Gray),
        [](auto& options) { options.compress = true; });
    constexpr int pixelOffset = 54 + 1024, rowCodes = 16; // the codes of one row, its end of line included
    ASSERT_EQ(bytes.size(), pixelOffset + 10 * rowCodes);
    const auto read = [](const QByteArray& file, int factor, CountingProgress& progress) {
        MemoryDevice device(file);
        BmpFileStruct reader(&device.buffer);
        reader.GetFileHeader();
        reader.GetInfoHeader();
        PixelPlane plane;
        reader.ReadScaledImage(plane, factor, &progress);
        return plane;
    };
    CountingProgress whole, cut;
    EXPECT_EQ(flat<uchar>(read(bytes, 4, whole), Channel::Gray),
              (std::vector<uchar>{10, 14, 18, 50, 54, 58, 90, 94, 98}));
    EXPECT_EQ(whole.estimate, 3);
    EXPECT_EQ(whole.steps, 3);

    // Stored from the bottom: the codes end inside stored row 6, between the rows 4 and 8 that are taken.
    const PixelPlane reduced = read(bytes.left(pixelOffset + 6 * rowCodes + 5), 4, cut);
    EXPECT_EQ(flat<uchar>(reduced, Channel::Gray)[6], 90) << "stored row 0, the bottom one";
    EXPECT_EQ(flat<uchar>(reduced, Channel::Gray)[3], 50) << "stored row 4";
    CountingProgress full;
    EXPECT_THROW(read(bytes.left(pixelOffset + 6 * rowCodes + 5), 1, full), FileFormatError);
}

// Rows reach the plane in bands; a read that fails still leaves every row decoded before it there.
TEST_F(Bmp, AFailedReadLeavesTheRowsDecodedBeforeIt) {
    const QByteArray bytes = saved<FileSaveOptionsBMP>(
        "bmp", PixelPlane(channelOf<uchar>({4, 100}, [](int, int y) { return y + 1; }), Channel::Gray),
        [](auto& options) { options.compress = true; });
    constexpr int pixelOffset = 54 + 1024, rowCodes = 4; // one run of four and the end of line
    ASSERT_EQ(bytes.size(), pixelOffset + 100 * rowCodes);
    MemoryDevice device(bytes.left(pixelOffset + 50 * rowCodes));
    BmpFileStruct reader(&device.buffer);
    reader.GetFileHeader();
    reader.GetInfoHeader();
    PixelPlane plane;
    EXPECT_THROW(reader.ReadScaledImage(plane, 1, nullptr), FileFormatError);
    ASSERT_EQ(plane.size(), ISize(4, 100));
    const std::vector<uchar> rows = flat<uchar>(plane, Channel::Gray);
    for (int y = 0; y < 100; ++y) // stored from the bottom: the last 50 rows were decoded
        EXPECT_EQ(rows[std::size_t(y) * 4], y >= 50 ? y + 1 : 0) << y;
}

TEST(BmpCodecsTest, RunLengths) {
    using namespace Codecs;
    EXPECT_EQ(decoded<RLE8>("0341 0000 0442 0000 0543 0003 010203 00 0104", 4),
              hex("41414100 42424242 43434343 01020304"));
    EXPECT_EQ(decoded<RLE8>("0241 0002 0101 0142", 2), hex("41410000 00000042")) << "a delta";
    EXPECT_EQ(decoded<RLE8>("0002 0102 0000 0441", 4), hex("00000000 00000000 00000000 41414141"))
        << "an end of line after a delta down ends the row that the delta moved into, not the row it left";
    EXPECT_EQ(decoded<RLE8>("0141 0001", 3), hex("41000000 00000000 00000000")) << "an early end";
    EXPECT_EQ(decoded<RLE8>("0441 0242", 2), hex("41414141")) << "data that break off";
    EXPECT_EQ(decoded<RLE4>("0512 0000 0170 0005 12345000 02ab", 2), hex("12121000 712345ab"));
    // A row that the data leave unfinished keeps what it held where no code reached.
    for (const auto& [codes, expected, filled] :
         {std::tuple("0241", "4141EEEE", 2), {"0002 0100", "00EEEEEE", 1}, {"0000", "00000000", 4}}) {
        MemoryReadWrite file(littleEndian, hex(codes));
        QByteArray row = hex("EEEEEEEE");
        EXPECT_EQ(RLE8(&file).DecodeRow(reinterpret_cast<uchar*>(row.data()), 4), filled) << codes;
        EXPECT_EQ(row, hex(expected)) << codes;
    }
    MemoryReadWrite nibbles(littleEndian, hex("0312"));
    QByteArray row = hex("EEEEEEEE");
    EXPECT_EQ(RLE4(&nibbles).DecodeRow(reinterpret_cast<uchar*>(row.data()), 4), 1);
    EXPECT_EQ(row, hex("121EEEEE"));

    // Masks of 5-6-5 in front of a blue pixel and a green one; without an alpha mask the pixels are opaque.
    MemoryReadWrite fields(littleEndian, hex("00F80000 E0070000 1F000000 00000000 1F00 E007"));
    uchar pixels[8];
    ASSERT_EQ(BitFields16(&fields).DecodeRow(pixels, 8), 8);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(pixels), 8), hex("FF0000FF 00FF00FF"));
    MemoryReadWrite shortMasks(littleEndian, hex("00F80000 E0070000 1F00"));
    EXPECT_THROW(BitFields32{&shortMasks}, FileFormatError);
    MemoryReadWrite white(littleEndian, hex("FF7F"));
    ASSERT_EQ(BitFields16(&white, 0x7C00, 0x03E0, 0x001F, 0).DecodeRow(pixels, 4), 4);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(pixels), 4), hex("FFFFFFFF"));

    for (const auto& [row, codes] : {std::pair("1010101020", "0410 0120 0000"),
                                     {"01020304", "0004 01020304 0000"},
                                     {"0102", "0101 0102 0000"},
                                     {"0102030505", "0003 01020300 0205 0000"}}) {
        MemoryReadWrite file(littleEndian);
        const QByteArray pixels = hex(row);
        RLE8(&file).EncodeRow(reinterpret_cast<const uchar*>(pixels.constData()), int(pixels.size()));
        EXPECT_EQ(file.Bytes(), hex(codes));
    }
}

} // namespace
