// DNG files written by the test writer in every layout and coding, the development of their colours, hostile headers,
// and the real files of the samples.
#include "datastorage/color/ColorTransfer.h"
#include "fileformat/Orientation.h"
#include "fileformat/RawLoad.h"
#include "fileformat/raw/ColorConversion.h"
#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/dng/DngFileStruct.h"
#include "fileformat/raw/dng/FileFormatDng.h"
#include "fileformat/shared/RawWriter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace Nirax::Test {
namespace {

using namespace DataStorage;

namespace DngTag {
enum : quint16 {
    NewSubfileType = 254,
    Photometric = 262,
    Make = 271,
    Model = 272,
    Orientation = 274,
    TileWidth = 322,
    CFARepeatPatternDim = 33421,
    CFAPattern = 33422,
    DNGVersion = 50706,
    LinearizationTable = 50712,
    BlackLevel = 50714,
    BlackLevelDeltaH = 50715,
    WhiteLevel = 50717,
    DefaultScale = 50718,
    ColorMatrix1 = 50721,
    ColorMatrix2 = 50722,
    CameraCalibration1 = 50723,
    AnalogBalance = 50727,
    AsShotNeutral = 50728,
    BaselineExposure = 50730,
    CalibrationIlluminant1 = 50778,
    CalibrationIlluminant2 = 50779,
    ActiveArea = 50829,
    HueSatMapDims = 50937,
    HueSatMapData1 = 50938,
    LookTableDims = 50981,
    LookTableData = 50982,
    OpcodeList1 = 51008,
    OpcodeList2 = 51009,
    OpcodeList3 = 51022,
    CFALayout = 50711,
};
}

constexpr unsigned photometricCFA = 32803;
constexpr unsigned photometricLinearRaw = 34892;

/// The DNG tags of a camera whose matrix is the identity, shot under D65 with a neutral white.
RawFields cameraFields(bool big = false) {
    RawFields fields(big);
    fields.bytes(DngTag::DNGVersion, hex("01040000"));
    fields.text(DngTag::Make, "Virn").text(DngTag::Model, "Synthetic");
    fields.srationals(DngTag::ColorMatrix1, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    fields.shorts(DngTag::CalibrationIlluminant1, {21});
    fields.rationals(DngTag::AsShotNeutral, {1, 1, 1});
    return fields;
}

RawFields bayerFields(unsigned white, bool big = false) {
    RawFields fields = cameraFields(big);
    fields.shorts(DngTag::Photometric, {photometricCFA});
    fields.shorts(DngTag::CFARepeatPatternDim, {2, 2}).bytes(DngTag::CFAPattern, hex("00010102"));
    fields.longs(DngTag::WhiteLevel, {white});
    return fields;
}

/// A scene of 12-bit samples that no coding can pass by accident.
RawImage bayerScene(unsigned width, unsigned height, unsigned bits = 12) {
    RawImage image;
    image.width = width;
    image.height = height;
    image.bits = bits;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            image.samples.push_back(quint16((x * 37 + y * 101 + (x * y) % 17 * 13) & ((1u << bits) - 1)));
    return image;
}

Loaded loadWith(const QByteArray& file, bool raw, ProgressData* progress = nullptr) {
    return loadRaw<FileFormatDng>(file, raw, progress);
}

/// The mean of a channel over a rectangle, on the scale 0 to 1.
double mean(const PixelPlane& plane, Channel channel, IRect area = {}) {
    if (area.isEmpty())
        area = plane.rect();
    double sum = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            sum += sampleAt<double>(plane, channel, x, y);
    return sum / (double(area.width()) * area.height());
}

/// A float RGB plane of one pixel.
PixelPlane rgb(float r, float g, float b) {
    PixelPlane plane;
    for (const auto& [channel, value] : {std::pair(Channel::Red, r), {Channel::Green, g}, {Channel::Blue, b}})
        plane.addChannel(channel, channelOf<float>({1, 1}, [value](int, int) { return value; }));
    return plane;
}

/// A reader of a file's tags, as the format reads them before it decodes.
struct TagsRead {
    explicit TagsRead(const QByteArray& file)
        : opened([&] {
              device.setData(file);
              return device.open(QIODevice::ReadOnly);
          }()),
          reader(&device), read(reader.ReadMetaData(PContainerNode())) {}

    QBuffer device;
    bool opened;
    DngFileStruct reader;
    bool read;
};

/// The raw data of a DNG file decoded at reduced size.
void readReduced(const QByteArray& file, PixelPlane& plane) {
    TagsRead tags(file);
    ASSERT_TRUE(tags.read);
    tags.reader.SetCodec();
    tags.reader.ReadReducedImage(plane, nullptr);
}

/// A reader over a file of no directory, for its colour steps alone.
struct SensorOnly {
    QBuffer device;
    bool opened = [this] {
        device.setData("II*\0");
        return device.open(QIODevice::ReadOnly);
    }();
    DngFileStruct reader{&device};
};

TEST(Dng, EveryLayoutAndCodingGivesTheSamePlane) {
    // The active area starts past the first tile in both directions.
    const unsigned top = 18, left = 20, width = 70, height = 50;
    RawImage scene = bayerScene(width, height);
    RawFields fields = bayerFields(4095);
    fields.longs(DngTag::ActiveArea, {top, left, height - 3, width - 2});

    // What the linearised mosaic must hold: each sample over the white level, in the colour of its site.
    std::vector<float> expected;
    for (unsigned y = top; y < height - 3; ++y)
        for (unsigned x = left; x < width - 2; ++x)
            expected.push_back(float(scene.samples[y * width + x]) / 4095.0f);

    struct Case {
        const char* name;
        RawCoding coding;
        bool tiled;
        unsigned predictor;
    };
    const Case cases[] = {
        {"plain strips", RawCoding::Plain, false, 1},
        {"plain tiles", RawCoding::Plain, true, 1},
        {"packed strips", RawCoding::Packed, false, 1},
        {"packed tiles", RawCoding::Packed, true, 1},
        {"lossless JPEG strips", RawCoding::LosslessJpeg, false, 1},
        {"lossless JPEG tiles", RawCoding::LosslessJpeg, true, 1},
        {"deflate strips", RawCoding::Deflate, false, 2},
        {"deflate tiles", RawCoding::Deflate, true, 34892},
        {"PackBits strips", RawCoding::PackBits, false, 1},
        {"PackBits tiles", RawCoding::PackBits, true, 1},
    };
    for (const Case& c : cases) {
        for (const bool big : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (big ? ", big-endian" : ""));
            RawImage image = scene;
            image.coding = c.coding;
            image.predictor = c.predictor;
            // Plain and PackBits rows hold whole 16-bit samples.
            if (c.coding == RawCoding::Plain || c.coding == RawCoding::PackBits || c.coding == RawCoding::Deflate)
                image.bits = 16;
            if (c.tiled)
                image.tileWidth = image.tileLength = 16;
            else
                image.rowsPerStrip = 7;
            RawFields withBig = bayerFields(4095, big);
            withBig.longs(DngTag::ActiveArea, {top, left, height - 3, width - 2});
            const Loaded raw = loadWith(dngFile(image, withBig), true);
            ASSERT_TRUE(raw.ok) << raw.error.toStdString();
            ASSERT_EQ(raw.plane.size(), ISize(int(width - left - 2), int(height - top - 3)));
            // The Bayer cell of the active area's first site is red: R G / G B from there on.
            std::vector<float> mosaic(expected.size());
            const auto r = flat<float>(raw.plane, Channel::Red), g = flat<float>(raw.plane, Channel::Green),
                       b = flat<float>(raw.plane, Channel::Blue);
            for (std::size_t i = 0; i < mosaic.size(); ++i)
                mosaic[i] = r[i] + g[i] + b[i];
            EXPECT_EQ(mosaic, expected);
            EXPECT_EQ(r[1], 0.0f) << "the second site is green";
            EXPECT_GT(g[1], 0.0f);
        }
    }
    (void)fields;
}

TEST(Dng, NarrowSamplesOfEveryCodingKeepTheirValues) {
    // Bytes and packed 10 to 14 bits, a sample a pixel or three: each comes back whole, none read as bytes.
    struct Case {
        unsigned spp, bits;
        RawCoding coding;
    };
    const Case cases[] = {{1, 8, RawCoding::PackBits}, {1, 8, RawCoding::Deflate}, {1, 8, RawCoding::Plain},
                          {3, 8, RawCoding::PackBits}, {3, 10, RawCoding::Packed}, {3, 12, RawCoding::Packed},
                          {3, 14, RawCoding::Packed},  {1, 10, RawCoding::Packed}, {3, 12, RawCoding::LosslessJpeg}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spp << " x " << c.bits << " bits, coding " << int(c.coding));
        RawImage image;
        image.width = 12;
        image.height = 6;
        image.samplesPerPixel = c.spp;
        image.bits = c.bits;
        image.coding = c.coding;
        image.jpegComponents = 3;
        for (unsigned i = 0; i < 12 * 6 * c.spp; ++i)
            image.samples.push_back(quint16((i * 53 + 7) % (1u << c.bits)));
        RawFields fields = c.spp == 1 ? bayerFields((1u << c.bits) - 1) : cameraFields();
        if (c.spp == 3)
            fields.shorts(DngTag::Photometric, {photometricLinearRaw}).longs(DngTag::WhiteLevel, {(1u << c.bits) - 1});
        const Loaded raw = loadWith(dngFile(image, fields), true);
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        const auto r = flat<float>(raw.plane, Channel::Red), g = flat<float>(raw.plane, Channel::Green),
                   b = flat<float>(raw.plane, Channel::Blue);
        const float white = float((1u << c.bits) - 1);
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (c.spp == 1) {
                ASSERT_FLOAT_EQ(r[i] + g[i] + b[i], float(image.samples[i]) / white) << i;
            } else {
                ASSERT_FLOAT_EQ(r[i], float(image.samples[3 * i]) / white) << i;
                ASSERT_FLOAT_EQ(b[i], float(image.samples[3 * i + 2]) / white) << i;
            }
        }
    }
}

TEST(Dng, DevelopedPicturesOfEveryKind) {
    // A flat field in each layout develops to a flat, neutral picture of the active size.
    struct Case {
        const char* name;
        std::function<void(RawImage&, RawFields&)> make;
        ISize size;
    };
    const auto flatImage = [](unsigned width, unsigned height, unsigned spp, quint16 value) {
        RawImage image;
        image.width = width;
        image.height = height;
        image.samplesPerPixel = spp;
        image.bits = 16;
        image.samples.assign(std::size_t(width) * height * spp, value);
        return image;
    };
    const Case cases[] = {
        {"monochrome without a colour matrix",
         [&](RawImage& image, RawFields& fields) {
             image = flatImage(24, 16, 1, 20000);
             fields = bayerFields(65535);
             fields.erase(DngTag::ColorMatrix1).erase(DngTag::AsShotNeutral);
             fields.shorts(DngTag::Photometric, {photometricLinearRaw});
         },
         {24, 16}},
        {"linear RGB",
         [&](RawImage& image, RawFields& fields) {
             image = flatImage(24, 16, 3, 20000);
             fields = cameraFields();
             fields.shorts(DngTag::Photometric, {photometricLinearRaw}).longs(DngTag::WhiteLevel, {65535});
         },
         {24, 16}},
        {"float linear RGB",
         [&](RawImage& image, RawFields& fields) {
             image = flatImage(24, 16, 3, 0);
             image.floats = true;
             image.bits = 32;
             image.floatSamples.assign(24 * 16 * 3, 20000.0f / 65535.0f);
             fields = cameraFields();
             fields.shorts(DngTag::Photometric, {photometricLinearRaw});
         },
         {24, 16}},
        {"half-float Bayer",
         [&](RawImage& image, RawFields& fields) {
             image = flatImage(24, 16, 1, 0);
             image.floats = true;
             image.bits = 16;
             image.floatSamples.assign(24 * 16, 0.25f);
             fields = bayerFields(1);
             fields.erase(DngTag::WhiteLevel);
         },
         {24, 16}},
        {"four colours",
         [&](RawImage& image, RawFields& fields) {
             image = flatImage(24, 16, 1, 20000);
             fields = cameraFields();
             fields.srationals(DngTag::ColorMatrix1, {1, 0, 0, 0.5, 0.5, 0, 0, 0.5, 0.5, 0, 0, 1});
             fields.rationals(DngTag::AsShotNeutral, {1, 1, 1, 1});
             fields.shorts(DngTag::Photometric, {photometricCFA}).longs(DngTag::WhiteLevel, {65535});
             fields.shorts(DngTag::CFARepeatPatternDim, {2, 2}).bytes(DngTag::CFAPattern, hex("03040506"));
         },
         {24, 16}},
        {"six by six",
         [&](RawImage& image, RawFields& fields) {
             image = flatImage(36, 24, 1, 20000);
             fields = bayerFields(65535);
             fields.shorts(DngTag::CFARepeatPatternDim, {6, 6});
             fields.bytes(DngTag::CFAPattern, hex("010102010102"
                                                  "000201000201"
                                                  "010102010102"
                                                  "010102010102"
                                                  "000201000201"
                                                  "010102010102")
                                                  .replace("\x02\x01\x00", "\x02\x01\x00"));
         },
         {36, 24}},
        {"staggered sites",
         [&](RawImage& image, RawFields& fields) {
             image = flatImage(32, 32, 1, 20000);
             fields = bayerFields(65535);
             fields.shorts(DngTag::CFALayout, {2}).shorts(DngTag::CFARepeatPatternDim, {4, 4});
             // Green fills every odd column, red and blue take turns in the others, as on a diagonal lattice.
             fields.bytes(DngTag::CFAPattern, hex("00010201"
                                                  "02010001"
                                                  "00010201"
                                                  "02010001"));
         },
         {0, 0}},
        {"two samples a pixel",
         [&](RawImage& image, RawFields& fields) {
             image = flatImage(16, 16, 2, 10000);
             fields = bayerFields(65535);
         },
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawImage image;
        RawFields fields(false);
        c.make(image, fields);
        BarTrace progress;
        const Loaded picture = loadWith(dngFile(image, fields), false, &progress);
        ASSERT_TRUE(picture.ok) << picture.error.toStdString();
        EXPECT_TRUE(progress.steady()) << "the turn of staggered sites has its own share";
        if (!c.size.isEmpty()) {
            EXPECT_EQ(picture.plane.size(), c.size);
        }
        EXPECT_EQ(picture.plane.channelType(Channel::Red), ChannelType::UInt16);
        // The middle, away from the borders that a turned picture leaves empty.
        const int w = picture.plane.width(), h = picture.plane.height();
        const IRect inner(w * 3 / 8, h * 3 / 8, w * 5 / 8, h * 5 / 8);
        const double red = mean(picture.plane, Channel::Red, inner), green = mean(picture.plane, Channel::Green, inner),
                     blue = mean(picture.plane, Channel::Blue, inner);
        EXPECT_GT(green, 0.05) << "not black";
        EXPECT_NEAR(red, green, 0.02) << "neutral";
        EXPECT_NEAR(blue, green, 0.02) << "neutral";
        EXPECT_EQ(mean(picture.plane, Channel::Alpha), 1.0);

        // The reduced decoding of a thumbnail sees the same flat, neutral field.
        FileFormatDng dng;
        QBuffer buffer;
        buffer.setData(dngFile(image, fields));
        QImage thumbnail;
        ASSERT_TRUE(dng.LoadThumbnail(&buffer, thumbnail, 8, nullptr)) << dng.LastError().toStdString();
        const QColor middle = thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2);
        EXPECT_GT(middle.green(), 12) << "not black";
        EXPECT_NEAR(middle.red(), middle.green(), 6);
        EXPECT_NEAR(middle.blue(), middle.green(), 6);
        EXPECT_NEAR(middle.greenF(), green, 0.1);
    }
}

TEST(Dng, HueSaturationMapShiftsHueAsComputedByHand) {
    // Linear RGB whose camera sees ProPhoto: a map of one hue and two saturations that turns every hue by 60 degrees.
    RawImage image;
    image.width = 8;
    image.height = 4;
    image.samplesPerPixel = 3;
    for (int i = 0; i < 32; ++i)
        image.samples.insert(image.samples.end(), {32768, 19661, 19661}); // 0.5, 0.3, 0.3
    RawFields fields = cameraFields();
    const DMatrix toXYZ = ColorSpace_ProPhoto::Get().ToPCS();
    const DMatrix fromXYZ = Invert(toXYZ);
    fields.srationals(DngTag::ColorMatrix1, std::vector<double>(fromXYZ.elements().begin(), fromXYZ.elements().end()));
    fields.shorts(DngTag::Photometric, {photometricLinearRaw}).longs(DngTag::WhiteLevel, {65535});
    fields.erase(DngTag::AsShotNeutral);
    fields.rationals(50729, {0.3457, 0.3585}); // the D50 white: no white balance
    const Loaded plain = loadWith(dngFile(image, fields), false);
    ASSERT_TRUE(plain.ok) << plain.error.toStdString();

    fields.longs(DngTag::HueSatMapDims, {1, 2, 1});
    RawFields mapped = fields;
    mapped.floats(DngTag::HueSatMapData1, {60, 1, 1, 60, 1, 1});
    const Loaded shifted = loadWith(dngFile(image, mapped), false);
    ASSERT_TRUE(shifted.ok) << shifted.error.toStdString();

    // By hand: h = 0, s = 0.4, v = 0.5 turns to h = 1, which is (q, v, p) = (0.5, 0.5, 0.3): the picture of a file
    // that stores those values without a map.
    RawImage turned = image;
    for (std::size_t i = 0; i < turned.samples.size(); i += 3)
        turned.samples[i + 1] = 32768;
    const Loaded byHand = loadWith(dngFile(turned, fields), false);
    ASSERT_TRUE(byHand.ok);
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
        EXPECT_NEAR(mean(shifted.plane, channel), mean(byHand.plane, channel), 2.0 / 65535) << int(channel);
    EXPECT_GT(mean(shifted.plane, Channel::Green), mean(plain.plane, Channel::Green) + 0.05);
}

// A map of one hue, two saturations and two values, whose hue shift grows from 0 at value 0 to 30 degrees at value 1:
// a value of 1.5 extrapolates to 45 degrees. The camera sees ProPhoto at 1.5 times its level, so that the camera's
// (1, 0.6, 0.6) is ProPhoto's (1.5, 0.9, 0.9). By hand: h = 0, s = 0.4 and v = 1.5 turn to h = 0.75 at v' = 1, which
// is (v', t, p) = (1, 0.9, 0.6), the colour that a transform without a map gives for the camera's (2/3, 0.6, 0.4).
TEST(Dng, HueSaturationMapExtrapolatesAboveItsLastValue) {
    SensorOnly sensor;
    ASSERT_TRUE(sensor.opened);
    DngFileStruct& reader = sensor.reader;
    reader.CameraToPCS = 1.5 * ColorSpace_ProPhoto::Get().ToPCS();
    PixelPlane byHand = rgb(2.0f / 3, 0.6f, 0.4f);
    reader.Transform(byHand);

    reader.hueSatMap = {{1, 2, 2}, {{0, 1, 1}, {0, 1, 1}, {30, 1, 1}, {30, 1, 1}}};
    PixelPlane mapped = rgb(1, 0.6f, 0.6f);
    reader.Transform(mapped);
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
        EXPECT_NEAR(sampleAt<float>(mapped, channel, 0, 0), sampleAt<float>(byHand, channel, 0, 0), 1e-4)
            << int(channel);
}

// The colour transform goes through linear ProPhoto RGB, where values above 1 are limited, with or without maps and in
// the one pass with the tone curve; a grey plane becomes RGB through the copy's colour conversion; a four-colour
// matrix for three channels is folded in the sensor itself.
TEST(Dng, TheColourTransformGoesThroughProPhotoRgb) {
    SensorOnly sensor;
    ASSERT_TRUE(sensor.opened);
    DngFileStruct& reader = sensor.reader;
    // The camera sees ProPhoto at 1.5 times its level: its (0.8, 0.6, 0.6) is ProPhoto's (1.2, 0.9, 0.9), limited to
    // the (1, 0.9, 0.9) that the camera's (2/3, 0.6, 0.6) gives.
    reader.CameraToPCS = 1.5 * ColorSpace_ProPhoto::Get().ToPCS();
    std::vector<float> curve(4096);
    for (std::size_t i = 0; i < curve.size(); ++i)
        curve[i] = float(i) / 4095;
    reader.ToneCurve = curve;
    for (const bool withTone : {false, true}) {
        SCOPED_TRACE(withTone ? "with the tone curve" : "alone");
        PixelPlane above = rgb(0.8f, 0.6f, 0.6f), atWhite = rgb(2.0f / 3, 0.6f, 0.6f);
        for (PixelPlane* plane : {&above, &atWhite}) {
            if (withTone)
                reader.TransformAndToneCurve(*plane, nullptr);
            else
                reader.Transform(*plane);
        }
        for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
            if (withTone)
                EXPECT_NEAR(sampleAt<quint16>(above, channel, 0, 0), sampleAt<quint16>(atWhite, channel, 0, 0), 1)
                    << int(channel);
            else
                EXPECT_NEAR(sampleAt<float>(above, channel, 0, 0), sampleAt<float>(atWhite, channel, 0, 0), 1e-5)
                    << int(channel);
        }
    }

    // Grey: the region copy into RGB, then the step from ProPhoto to sRGB primaries.
    PixelPlane grey;
    grey.addChannel(Channel::Gray, channelOf<float>({3, 1}, [](int x, int) { return 0.05f + 0.4f * float(x); }));
    PixelPlane expected(ChannelSet::standardChannels(ColorSpace::RGB, true), ChannelType::Float, grey.size());
    copy(expected, grey, grey.rect(), IPoint(0, 0));
    CameraSensor::ConvertFromProPhotoRGB(expected, nullptr);
    reader.Transform(grey);
    ASSERT_EQ(grey.channelSet(), ChannelSet::standardChannels(ColorSpace::RGB, true));
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
        EXPECT_EQ(flat<float>(grey, channel), flat<float>(expected, channel)) << int(channel);
    EXPECT_NE(sampleAt<float>(grey, Channel::Green, 1, 0), 0.45f) << "converted, not shared";

    // Four camera colours: folded for three channels, as they stand for four.
    const DMatrix fourToPCS({4, 3}, {0.2, 0.3, 0.3, 0.2, 0.25, 0.25, 0.25, 0.25, 0.2, 0.1, 0.3, 0.2});
    for (const bool four : {false, true}) {
        SCOPED_TRACE(four ? "four channels" : "three channels");
        reader.CameraToPCS = fourToPCS;
        PixelPlane plane;
        const ChannelSet colors = four ? ChannelSet{Channel::Green, Channel::Cyan, Channel::Magenta, Channel::Yellow}
                                       : ChannelSet{Channel::Red, Channel::Green, Channel::Blue};
        for (const Channel channel : colors)
            plane.addChannel(channel, channelOf<float>({1, 1}, [](int, int) { return 0.5f; }));
        reader.Transform(plane);
        EXPECT_EQ(reader.CameraToPCS.columns(), four ? 4 : 3);
        const DMatrix folded = CameraSensor::FoldedMatrix(3, fourToPCS);
        EXPECT_EQ(std::ranges::equal(reader.CameraToPCS.elements(), folded.elements()), !four);
    }
}

TEST(Dng, PolynomialOpcodesChangeSamplesAsComputedByHand) {
    RawImage image = bayerScene(16, 8, 12);
    const QByteArray halve = opcodeList({{0, 0, 8, 16, 0, 1, 1, 1, {0, 0.5}}});
    const QByteArray evenRowsOnly = opcodeList({{1, 0, 8, 16, 0, 0, 2, 1, {0.25}}});
    RawFields fields = bayerFields(4095);
    const Loaded plain = loadWith(dngFile(image, fields), true);
    ASSERT_TRUE(plain.ok);

    // After linearisation: halves the first colour (red), leaves the others.
    fields.bytes(DngTag::OpcodeList2, halve, Undefined);
    const Loaded halved = loadWith(dngFile(image, fields), true);
    ASSERT_TRUE(halved.ok) << halved.error.toStdString();
    const auto red = flat<float>(plain.plane, Channel::Red), halvedRed = flat<float>(halved.plane, Channel::Red);
    for (std::size_t i = 0; i < red.size(); ++i)
        ASSERT_FLOAT_EQ(halvedRed[i], red[i] * 0.5f);
    EXPECT_EQ(flat<float>(halved.plane, Channel::Green), flat<float>(plain.plane, Channel::Green));

    // Row pitch 2 from an area starting on an odd row: only even rows change, every colour (planes 0).
    fields.bytes(DngTag::OpcodeList2, evenRowsOnly, Undefined);
    const Loaded pitched = loadWith(dngFile(image, fields), true);
    ASSERT_TRUE(pitched.ok);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const Channel site = (y % 2 == 0 && x % 2 == 0)   ? Channel::Red
                                 : (y % 2 == 1 && x % 2 == 1) ? Channel::Blue
                                                              : Channel::Green;
            const float before = sampleAt<float>(plain.plane, site, x, y);
            const float after = sampleAt<float>(pitched.plane, site, x, y);
            EXPECT_FLOAT_EQ(after, y >= 1 && y % 2 == 0 ? 0.25f : before) << x << "," << y;
        }

    // Before linearisation, on 16-bit samples scaled by the white level: doubling 3000 gives 6000, capped at 65535.
    PixelPlane samples(ChannelSet{Channel::Red}, ChannelType::UInt16, ISize(2, 1));
    const quint16 values[2] = {3000, 40000};
    setData(samples, samples.rect(), values, 4, samples.pixelFormat());
    ApplyOpcodeList(samples, CreateOpcodeList(opcodeList({{0, 0, 1, 2, 0, 1, 1, 1, {0, 2}}}), false), 4095);
    EXPECT_EQ(flat<quint16>(samples, Channel::Red), (std::vector<quint16>{6000, 65535}));
    // A negative result is 0, not a wrapped sample; a NaN coefficient counts 0.
    ApplyOpcodeList(samples, CreateOpcodeList(opcodeList({{0, 0, 1, 2, 0, 1, 1, 1, {-0.5, std::nan("")}}}), false),
                    4095);
    EXPECT_EQ(flat<quint16>(samples, Channel::Red)[0], 0);
    // An infinite coefficient is kept: it saturates a sample, and times a sample of 0 it is NaN, which stores 0.
    const quint16 ends[2] = {0, 3000};
    setData(samples, samples.rect(), ends, 4, samples.pixelFormat());
    ApplyOpcodeList(samples, CreateOpcodeList(opcodeList({{0, 0, 1, 2, 0, 1, 1, 1, {0, INFINITY}}}), false), 4095);
    EXPECT_EQ(flat<quint16>(samples, Channel::Red), (std::vector<quint16>{0, 65535}));
}

// The third list works on the demosaiced plane, before staggered sites are turned onto a square grid: its area is
// one of the stored rows and columns, which the turn stretches to 1.41 times the rows and 0.71 times the columns.
TEST(Dng, TheThirdOpcodeListWorksOnTheDemosaicedSitesBeforeTheirTurn) {
    struct Point {
        int x, y;
        bool halved;
    };
    struct Case {
        const char* name;
        bool staggered;
        std::vector<Point> points;
    };
    const Case cases[] = {
        // Stored row 9 and column 4 lie in the area, stored column 28 does not.
        {"staggered sites", true, {{3, 13, true}, {3, 3, true}, {20, 3, false}, {3, 30, false}}},
        {"a Bayer mosaic", false, {{3, 5, true}, {20, 3, true}, {3, 13, false}, {28, 3, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawImage image;
        image.width = image.height = 32;
        image.samples.assign(32 * 32, 20000);
        RawFields fields = bayerFields(65535);
        if (c.staggered)
            fields.shorts(DngTag::CFALayout, {2})
                .shorts(DngTag::CFARepeatPatternDim, {4, 4})
                .bytes(DngTag::CFAPattern, hex("00010201"
                                               "02010001"
                                               "00010201"
                                               "02010001"));
        const Loaded plain = loadWith(dngFile(image, fields), false);
        ASSERT_TRUE(plain.ok) << plain.error.toStdString();
        // Rows 0 to 11 and columns 0 to 21 of every colour halved.
        fields.bytes(DngTag::OpcodeList3, opcodeList({{0, 0, 12, 22, 0, 3, 1, 1, {0, 0.5}}}), Undefined);
        const Loaded mapped = loadWith(dngFile(image, fields), false);
        ASSERT_TRUE(mapped.ok) << mapped.error.toStdString();
        ASSERT_EQ(mapped.plane.size(), plain.plane.size());
        for (const Point& p : c.points) {
            const int before = sampleAt<quint16>(plain.plane, Channel::Green, p.x, p.y);
            const int after = sampleAt<quint16>(mapped.plane, Channel::Green, p.x, p.y);
            if (p.halved)
                EXPECT_LT(after, before - 1000) << p.x << "," << p.y;
            else
                EXPECT_EQ(after, before) << p.x << "," << p.y;
        }
    }
}

TEST(Dng, FourColourOpcodesReachEachOfTheirPlanes) {
    // A four-colour sensor keeps the file's planes 1 and 2 in each other's channels: Green, Magenta, Cyan, Yellow.
    struct Case {
        unsigned plane, planes;
        std::vector<Channel> changed;
    };
    const Case cases[] = {
        {1, 1, {Channel::Magenta}},
        {1, 2, {Channel::Magenta, Channel::Cyan}},
        {2, 0, {Channel::Cyan, Channel::Yellow}},
        {0, 4, {Channel::Green, Channel::Cyan, Channel::Magenta, Channel::Yellow}},
    };
    for (const Case& c : cases) {
        PixelPlane plane(ChannelSet{Channel::Green, Channel::Cyan, Channel::Magenta, Channel::Yellow},
                         ChannelType::Float, ISize(2, 2));
        const float half = 0.5f;
        for (const Channel channel : plane.channelSet())
            plane.channelWriteOnly(channel)->fillRect(plane.rect(), &half);
        ApplyOpcodeList(plane, CreateOpcodeList(opcodeList({{0, 0, 2, 2, c.plane, c.planes, 1, 1, {0.25}}}), true),
                        65535);
        for (const Channel channel : plane.channelSet()) {
            const bool changed = std::find(c.changed.begin(), c.changed.end(), channel) != c.changed.end();
            EXPECT_EQ(flat<float>(plane, channel), std::vector<float>(4, changed ? 0.25f : 0.5f))
                << "plane " << c.plane << ", planes " << c.planes << ", channel " << int(channel);
        }
    }
}

TEST(Dng, OpcodeListsKeepWhatTheyCanApply) {
    RawPolynomial good{0, 0, 8, 8, 0, 1, 1, 1, {0, 1}};
    RawPolynomial zeroPitch = good, farPlane = good, newer = good, other = good;
    zeroPitch.rowPitch = 0;
    farPlane.plane = 4;
    newer.version = 0x01040001;
    other.id = 9;
    EXPECT_EQ(CreateOpcodeList(opcodeList({good, zeroPitch, farPlane, newer, other, good}), false).size(), 2u);
    EXPECT_EQ(CreateOpcodeList(opcodeList({good, good}, 3), false).size(), 2u) << "a list that announces more";
    EXPECT_EQ(CreateOpcodeList(opcodeList({good}).left(30), false).size(), 0u);
    // A polynomial's parameters are read as they come, whatever its byte count says: the next opcode follows them.
    QByteArray miscounted = opcodeList({good, good});
    qToBigEndian<quint32>(qFromBigEndian<quint32>(miscounted.constData() + 16) + 8, miscounted.data() + 16);
    EXPECT_EQ(CreateOpcodeList(miscounted, false).size(), 2u);
}

TEST(Dng, ThumbnailOfAFileWithoutPreviewsIsUprightAndMatchesThePicture) {
    RawImage image;
    image.width = 64;
    image.height = 32;
    image.bits = 16;
    // A red left half and a blue right half on a Bayer sensor.
    for (unsigned y = 0; y < 32; ++y)
        for (unsigned x = 0; x < 64; ++x) {
            const bool redSite = y % 2 == 0 && x % 2 == 0, blueSite = y % 2 == 1 && x % 2 == 1;
            image.samples.push_back(quint16(x < 32 ? (redSite ? 40000 : 4000) : (blueSite ? 40000 : 4000)));
        }
    RawFields fields = bayerFields(65535);
    fields.shorts(DngTag::Orientation, {6});
    const QByteArray file = dngFile(image, fields);

    FileFormatDng dng;
    QBuffer buffer;
    buffer.setData(file);
    QImage thumbnail;
    ASSERT_TRUE(dng.LoadThumbnail(&buffer, thumbnail, 32, nullptr)) << dng.LastError().toStdString();
    EXPECT_GT(thumbnail.height(), thumbnail.width()) << "turned upright";
    const Loaded full = loadWith(file, false);
    ASSERT_TRUE(full.ok);
    ASSERT_GT(full.plane.height(), full.plane.width());
    // Turned by 90 degrees clockwise, the red half is on top.
    const QColor top = thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 5);
    const QColor bottom = thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() * 4 / 5);
    EXPECT_GT(top.red(), top.blue());
    EXPECT_GT(bottom.blue(), bottom.red());
    const int fullTopRed = sampleAt<double>(full.plane, Channel::Red, full.plane.width() / 2, full.plane.height() / 5);
    const int fullTopBlue =
        sampleAt<double>(full.plane, Channel::Blue, full.plane.width() / 2, full.plane.height() / 5);
    EXPECT_GT(fullTopRed, fullTopBlue);
}

TEST(Dng, ImageFactsAreThoseOfTheDevelopedPicture) {
    RawFields fields = bayerFields(4095);
    fields.shorts(DngTag::Orientation, {6}).rationals(DngTag::DefaultScale, {2, 1});
    const QByteArray file = dngFile(bayerScene(40, 24), fields);
    FileFormatDng dng;
    QBuffer buffer;
    buffer.setData(file);
    ImageInfoStruct info;
    ASSERT_TRUE(dng.GetImageInfo(&buffer, info));
    EXPECT_EQ(ISize(info.width, info.height), ISize(24, 80)) << "twice as wide, then turned";
    const Loaded picture = loadWith(file, false);
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.plane.size(), ISize(24, 80));
    buffer.seek(0);
    const std::list<ISize> sizes = dng.GetThumbnailSizes(&buffer);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.front(), ISize(12, 40)) << "the reduced decoding's size, upright";
}

// The image facts, the metadata and the developed picture give one size: stretched, turned onto a square grid where
// the sites lie on a diagonal lattice, and upright.
TEST(Dng, TheThreeEntriesAgreeOnTheSize) {
    const QByteArray staggered = hex("00010201020100010001020102010001");
    struct Case {
        const char* name;
        unsigned spp;
        std::function<void(RawFields&)> change;
        ISize size;
        ISize thumbnail; ///< decoded at reduced size, neither stretched nor turned by 45 degrees
    };
    const Case cases[] = {
        {"stretched",
         1,
         [](RawFields& f) {
             f.rationals(DngTag::DefaultScale, {2, 1});
         },
         {80, 24},
         {20, 12}},
        {"diagonal lattice",
         1,
         [&](RawFields& f) {
             f.shorts(DngTag::CFALayout, {2}).shorts(DngTag::CFARepeatPatternDim, {4, 4});
             f.bytes(DngTag::CFAPattern, staggered);
         },
         {28, 34},
         {10, 12}},
        {"diagonal lattice, turned clockwise",
         1,
         [&](RawFields& f) {
             f.shorts(DngTag::CFALayout, {2}).shorts(DngTag::CFARepeatPatternDim, {4, 4});
             f.bytes(DngTag::CFAPattern, staggered).shorts(DngTag::Orientation, {6});
         },
         {34, 28},
         {12, 10}},
        {"two samples a site", 2, [](RawFields&) {}, {57, 34}, {20, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawImage image = bayerScene(40 * c.spp, 24);
        image.width = 40;
        image.samplesPerPixel = c.spp;
        RawFields fields = bayerFields(4095);
        c.change(fields);
        const QByteArray file = dngFile(image, fields);
        const Loaded picture = loadWith(file, false);
        ASSERT_TRUE(picture.ok) << picture.error.toStdString();
        EXPECT_EQ(picture.plane.size(), c.size);

        FileFormatDng dng;
        QBuffer buffer;
        buffer.setData(file);
        ImageInfoStruct info;
        ASSERT_TRUE(dng.GetImageInfo(&buffer, info));
        EXPECT_EQ(ISize(info.width, info.height), c.size);
        buffer.seek(0);
        shared_ptr<MetaData> metaData = makeShared<MetaData>();
        ASSERT_TRUE(dng.LoadMetaInfo(&buffer, metaData));
        EXPECT_EQ(ISize(metaData->GetValue("/STD", "Width").toInt(), metaData->GetValue("/STD", "Height").toInt()),
                  c.size);
        QImage thumbnail;
        ASSERT_TRUE(dng.LoadThumbnail(&buffer, thumbnail, 1000, nullptr)) << dng.LastError().toStdString();
        EXPECT_EQ(ISize(thumbnail.width(), thumbnail.height()), c.thumbnail);
    }
}

TEST(Dng, StoredPreviewsAreListedAndTakenWhenLargeEnough) {
    // The raw image in a SubIFD under an 8-bit RGB preview of 20 x 10, whose green is 128 throughout.
    const QByteArray file = dngFile(bayerScene(80, 40), bayerFields(4095), 20, 10);
    FileFormatDng dng;
    QBuffer buffer;
    buffer.setData(file);
    const std::list<ISize> sizes = dng.GetThumbnailSizes(&buffer);
    EXPECT_EQ(sizes, (std::list<ISize>{{40, 20}, {20, 10}})) << "the reduced decoding first, then the preview";

    QImage small, large;
    ASSERT_TRUE(dng.LoadThumbnail(&buffer, small, 16, nullptr)) << dng.LastError().toStdString();
    EXPECT_NEAR(small.pixelColor(small.width() / 2, small.height() / 2).green(), 128, 3) << "the preview";
    ASSERT_TRUE(dng.LoadThumbnail(&buffer, large, 30, nullptr));
    EXPECT_EQ(std::max(large.width(), large.height()), 30) << "developed, since the preview is too small";
    // Beyond half the picture's side too, the raw data are decoded at half size, and a thumbnail is never enlarged.
    QImage beyondHalf;
    ASSERT_TRUE(dng.LoadThumbnail(&buffer, beyondHalf, 60, nullptr));
    EXPECT_EQ(beyondHalf.size(), QSize(40, 20));
    const Loaded picture = loadWith(file, false);
    ASSERT_TRUE(picture.ok) << picture.error.toStdString();
    EXPECT_EQ(picture.plane.size(), ISize(80, 40)) << "the raw image, not the preview";

    // A preview large enough that cannot be read (its compression one of no reader) is the thumbnail or none: the
    // raw data are not developed in its place, and no text is left. A size beyond it still takes the raw data.
    QByteArray broken = file;
    const quint32 ifd0 = qFromLittleEndian<quint32>(broken.constData() + 4);
    const int entries = qFromLittleEndian<quint16>(broken.constData() + ifd0);
    bool patched = false;
    for (int i = 0; i < entries; ++i) {
        char* entry = broken.data() + ifd0 + 2 + 12 * i;
        if (qFromLittleEndian<quint16>(entry) == 259) {
            qToLittleEndian<quint16>(50123, entry + 8);
            patched = true;
        }
    }
    ASSERT_TRUE(patched);
    buffer.close();
    buffer.setData(broken);
    QImage untouched(3, 2, QImage::Format_RGB32);
    untouched.fill(Qt::cyan);
    const QImage before = untouched;
    dng.ClearLastError();
    EXPECT_FALSE(dng.LoadThumbnail(&buffer, untouched, 16, nullptr));
    EXPECT_EQ(untouched, before);
    EXPECT_EQ(dng.LastError(), QString());
    QImage developed;
    ASSERT_TRUE(dng.LoadThumbnail(&buffer, developed, 30, nullptr)) << dng.LastError().toStdString();
    EXPECT_EQ(std::max(developed.width(), developed.height()), 30);
}

TEST(Dng, HostileHeadersAndTruncationsFailOrGivePartialPictures) {
    const RawImage scene = bayerScene(40, 24);
    RawImage tiled = scene;
    tiled.tileWidth = tiled.tileLength = 16;
    tiled.coding = RawCoding::LosslessJpeg;
    // Linear pixels of three samples in one tile, and pixels of two samples side by side.
    RawImage linear = bayerScene(8 * 3, 4);
    linear.width = 8;
    linear.samplesPerPixel = 3;
    linear.tileWidth = 32;
    linear.tileLength = 16;
    RawImage pairs = bayerScene(20 * 2, 24);
    pairs.width = 20;
    pairs.samplesPerPixel = 2;
    const auto variant = [&](const RawImage& image, std::function<void(RawFields&)> change) {
        RawFields fields = bayerFields(4095);
        change(fields);
        return dngFile(image, fields);
    };
    struct Case {
        const char* name;
        QByteArray file;
        bool mayLoad;
        const char* error = nullptr;
    };
    const std::vector<Case> cases = {
        {"a CFA pattern of no codes", variant(scene, [](RawFields& f) { f.bytes(DngTag::CFAPattern, {}); }), true},
        {"a pattern of one code", variant(scene, [](RawFields& f) { f.bytes(DngTag::CFAPattern, hex("02")); }), true},
        {"a short six-by-six pattern",
         variant(scene,
                 [](RawFields& f) {
                     f.shorts(DngTag::CFARepeatPatternDim, {6, 6});
                 }),
         true},
        {"a four-colour pattern of five colours",
         variant(scene,
                 [](RawFields& f) {
                     f.srationals(DngTag::ColorMatrix1, {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1});
                     f.bytes(DngTag::CFAPattern, hex("03040507"));
                 }),
         true},
        {"white level 0", variant(scene, [](RawFields& f) { f.longs(DngTag::WhiteLevel, {0}); }), false},
        {"white level 2^31", variant(scene, [](RawFields& f) { f.longs(DngTag::WhiteLevel, {0x80000000u}); }), false},
        {"margins past the image",
         variant(scene,
                 [](RawFields& f) {
                     f.longs(DngTag::ActiveArea, {0, 30, 24, 20});
                 }),
         false},
        {"a width that wraps", variant(scene, [](RawFields& f) { f.longs(256, {0xFFFFFFF0u}).longs(257, {0x10000u}); }),
         false},
        {"five colour planes",
         variant(scene,
                 [](RawFields& f) {
                     f.rationals(DngTag::AnalogBalance, {1, 1, 1, 1, 1});
                 }),
         false},
        {"four samples on a three-colour camera",
         variant(scene, [](RawFields& f) { f.shorts(277, {4}).shorts(DngTag::Photometric, {photometricLinearRaw}); }),
         false},
        {"an unknown compression", variant(scene, [](RawFields& f) { f.shorts(259, {99}); }), false,
         "The picture is stored with a compression that cannot be read (number 99)."},
        {"LZW", variant(scene, [](RawFields& f) { f.shorts(259, {5}); }), false,
         "The picture is stored with LZW compression, which cannot be read."},
        {"float data of 8 bits", variant(scene, [](RawFields& f) { f.shorts(339, {3}).shorts(258, {8}); }), false,
         "Unsupported bit depth!"},
        {"a linearisation table above the white level",
         variant(scene,
                 [](RawFields& f) {
                     f.shorts(50712, {0, 65535, 65535, 65535});
                 }),
         true},
        {"tiles of no width", variant(tiled, [](RawFields& f) { f.longs(322, {0}); }), true},
        {"huge tiles", variant(tiled, [](RawFields& f) { f.longs(322, {1u << 20}).longs(323, {1u << 20}); }), false},
        {"tiles whose samples multiply past 64 bits to 1399",
         variant(linear,
                 [](RawFields& f) {
                     f.shorts(DngTag::Photometric, {photometricLinearRaw});
                     f.longs(322, {4294571377u}).longs(323, {2863575501u});
                 }),
         false},
        {"pairs of samples whose width wraps when spread",
         variant(pairs, [](RawFields& f) { f.longs(256, {0x80000014u}); }), false},
        {"rows per strip of 0", variant(scene, [](RawFields& f) { f.longs(278, {0}); }), false},
        {"a hue map of one saturation",
         variant(scene,
                 [](RawFields& f) {
                     f.longs(DngTag::HueSatMapDims, {2, 1, 1}).floats(DngTag::HueSatMapData1, {1, 1, 1, 1, 1, 1});
                 }),
         true},
        {"a hue map larger than its data",
         variant(scene,
                 [](RawFields& f) {
                     f.longs(DngTag::HueSatMapDims, {4000, 4000, 4000}).floats(DngTag::HueSatMapData1, {1, 1, 1});
                 }),
         true},
        {"an opcode of pitch 0",
         variant(scene,
                 [](RawFields& f) {
                     f.bytes(DngTag::OpcodeList1, opcodeList({{0, 0, 9, 9, 0, 1, 0, 0, {1}}}), Undefined);
                 }),
         true},
        {"an opcode of pitches near 2^32",
         variant(scene,
                 [](RawFields& f) {
                     f.bytes(DngTag::OpcodeList1, opcodeList({{1, 1, 9, 9, 0, 1, 0xFFFFFFFEu, 0xFFFFFFFEu, {1}}}),
                             Undefined);
                 }),
         true},
        {"illuminants outside every code",
         variant(scene,
                 [](RawFields& f) {
                     f.srationals(DngTag::CalibrationIlluminant1, {-1}).doubles(DngTag::CalibrationIlluminant2, {1e12});
                 }),
         true},
        {"a negative black level", variant(scene, [](RawFields& f) { f.srationals(DngTag::BlackLevel, {-5e9}); }),
         true},
        {"black offsets beyond 16 bits",
         variant(scene,
                 [](RawFields& f) {
                     f.srationals(DngTag::BlackLevelDeltaH, {-30000, 30000, -1e9});
                 }),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded picture = loadWith(c.file, false);
        if (!c.mayLoad) {
            EXPECT_FALSE(picture.ok);
        }
        if (!picture.ok) {
            EXPECT_FALSE(picture.error.isEmpty());
        }
        if (c.error) {
            EXPECT_EQ(picture.error, c.error);
        }
    }

    // Cut anywhere, a file fails, or loads what it holds and says that the rest is missing.
    const QByteArray striped = dngFile(scene, bayerFields(4095));
    const QByteArray tiledFile = dngFile(tiled, bayerFields(4095));
    for (const QByteArray& file : {striped, tiledFile})
        for (qsizetype length = 0; length < file.size(); length += 97) {
            const Loaded cut = loadWith(file.left(length), false);
            EXPECT_TRUE(!cut.ok || !cut.warning.isEmpty()) << length;
        }
}

/// A digest of every sample of a developed picture, to hold its pixels exactly while its development gets faster.
std::string digest(const PixelPlane& plane) {
    quint64 hash = 14695981039346656037ull;
    const auto mix = [&hash](const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ static_cast<const uchar*>(data)[i]) * 1099511628211ull;
    };
    const int size[2] = {plane.width(), plane.height()};
    mix(size, sizeof size);
    for (const Channel channel : {Channel::Gray, Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha})
        if (plane.hasChannel(channel)) {
            const std::vector<float> samples = flat<float>(plane, channel);
            mix(&channel, sizeof channel);
            mix(samples.data(), samples.size() * sizeof(float));
        }
    return QString::number(hash, 16).toStdString();
}

// Divisions whose product passes 64 bits wrap to a table of no entries, which a file without data would match: such a
// map or look table is left out, and every entry answers at once, with the picture of the file without it.
TEST(Dng, TablesOfDivisionsThatMultiplyPastAnyCountAreLeftOut) {
    const RawImage scene = bayerScene(40, 24);
    const Loaded plain = loadWith(dngFile(scene, bayerFields(4095)), false);
    ASSERT_TRUE(plain.ok);
    for (const quint16 dims : {DngTag::HueSatMapDims, DngTag::LookTableDims}) {
        SCOPED_TRACE(dims);
        RawFields fields = bayerFields(4095);
        fields.longs(dims, {16777216, 16777216, 4244635648u});
        const QByteArray file = dngFile(scene, fields);
        FileFormatDng dng;
        QBuffer buffer;
        buffer.setData(file);
        ImageInfoStruct info;
        ASSERT_TRUE(dng.GetImageInfo(&buffer, info)) << dng.LastError().toStdString();
        EXPECT_EQ(ISize(info.width, info.height), plain.plane.size());
        buffer.seek(0);
        shared_ptr<MetaData> metaData = makeShared<MetaData>();
        EXPECT_TRUE(dng.LoadMetaInfo(&buffer, metaData)) << dng.LastError().toStdString();
        const Loaded picture = loadWith(file, false);
        ASSERT_TRUE(picture.ok) << picture.error.toStdString();
        EXPECT_EQ(digest(picture.plane), digest(plain.plane));
    }
}

// The identity stands in for a colour mosaic's missing colour matrix; a file of one plane without one stays grey.
TEST(Dng, AMosaicWithoutAColourMatrixIsDemosaicedAndOnePlaneStaysGrey) {
    const RawImage scene = bayerScene(40, 24);
    const Loaded identity = loadWith(dngFile(scene, bayerFields(4095)), false);
    RawFields unstated = bayerFields(4095);
    unstated.erase(DngTag::ColorMatrix1);
    const Loaded mosaic = loadWith(dngFile(scene, unstated), false);
    ASSERT_TRUE(identity.ok && mosaic.ok) << mosaic.error.toStdString();
    EXPECT_EQ(digest(mosaic.plane), digest(identity.plane));
    EXPECT_NE(flat<quint16>(mosaic.plane, Channel::Red), flat<quint16>(mosaic.plane, Channel::Blue)) << "not grey";

    unstated.shorts(DngTag::Photometric, {photometricLinearRaw});
    const Loaded grey = loadWith(dngFile(scene, unstated), false);
    ASSERT_TRUE(grey.ok) << grey.error.toStdString();
    // The grey becomes RGB through the colour conversion of the copy, which keeps it grey to within its rounding.
    const std::vector<quint16> red = flat<quint16>(grey.plane, Channel::Red);
    for (const Channel channel : {Channel::Green, Channel::Blue}) {
        const std::vector<quint16> other = flat<quint16>(grey.plane, channel);
        ASSERT_EQ(other.size(), red.size());
        int largest = 0;
        for (std::size_t i = 0; i < red.size(); ++i)
            largest = std::max(largest, std::abs(int(red[i]) - int(other[i])));
        EXPECT_LE(largest, 512) << int(channel) << ": two steps of eight bits";
    }
}

// Every coding, in strips and in tiles: data that end early give the rows that were read, black below them, and the
// warning; the lossy codings, which fill what is missing themselves, are told by the stated sizes of their data.
TEST(Dng, DataThatEndEarlyWarnInEveryCodingAndLayout) {
    struct Case {
        const char* name;
        RawCoding coding;
        unsigned bits;
    };
    const Case cases[] = {{"plain", RawCoding::Plain, 16},
                          {"packed", RawCoding::Packed, 12},
                          {"lossless JPEG", RawCoding::LosslessJpeg, 12},
                          {"deflate", RawCoding::Deflate, 16},
                          {"PackBits", RawCoding::PackBits, 16},
                          {"lossy JPEG", RawCoding::LossyJpeg, 8}};
    const QString missing = "The file is damaged, and part of the picture is missing.";
    for (const Case& c : cases)
        for (const bool tiled : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (tiled ? " tiles" : " strips"));
            RawImage image = bayerScene(64, 48, c.bits);
            RawFields fields = bayerFields((1u << c.bits) - 1);
            if (c.coding == RawCoding::LossyJpeg) {
                image.samplesPerPixel = 3;
                image.samples.clear();
                for (unsigned i = 0; i < 64 * 48 * 3; ++i)
                    image.samples.push_back(quint16(i * 7 % 251));
                fields.shorts(DngTag::Photometric, {photometricLinearRaw});
            }
            image.coding = c.coding;
            if (tiled)
                image.tileWidth = image.tileLength = 16;
            else
                image.rowsPerStrip = 8;
            const QByteArray file = dngFile(image, fields);
            const Loaded whole = loadWith(file, false);
            ASSERT_TRUE(whole.ok) << whole.error.toStdString();
            EXPECT_EQ(whole.warning, "");
            for (const qsizetype length : {file.size() / 2, file.size() - 10}) {
                SCOPED_TRACE(length);
                for (const bool raw : {false, true}) {
                    const Loaded cut = loadWith(file.left(length), raw);
                    ASSERT_TRUE(cut.ok) << cut.error.toStdString();
                    EXPECT_EQ(cut.warning, missing);
                    EXPECT_EQ(cut.plane.size(), raw ? ISize(64, 48) : whole.plane.size());
                }
            }
            const Loaded half = loadWith(file.left(file.size() / 2), false);
            const IRect top(0, 0, 64, 4), bottom(0, 44, 64, 48);
            EXPECT_EQ(mean(half.plane, Channel::Green, bottom), 0.0);
            EXPECT_EQ(mean(half.plane, Channel::Alpha, bottom), 1.0);
            EXPECT_NEAR(mean(half.plane, Channel::Green, top), mean(whole.plane, Channel::Green, top), 1e-3);
        }
}

// A picture of which only the first rows were stored is developed from those, turned upright with the rest black.
TEST(Dng, ThePartThatWasReadIsTurnedWithThePicture) {
    RawImage image = bayerScene(256, 128);
    image.rowsPerStrip = 16;
    for (const unsigned orientation : {1u, 3u, 6u, 8u}) {
        SCOPED_TRACE(orientation);
        RawFields fields = bayerFields(4095);
        fields.shorts(DngTag::Orientation, {orientation});
        const QByteArray file = dngFile(image, fields);
        const Loaded whole = loadWith(file, false);
        // The strips follow the directory: a third of the file holds more than the first 32 rows.
        const Loaded cut = loadWith(file.left(file.size() / 3), false);
        ASSERT_TRUE(whole.ok && cut.ok) << cut.error.toStdString();
        ASSERT_EQ(cut.plane.size(), whole.plane.size());
        EXPECT_EQ(cut.warning, "The file is damaged, and part of the picture is missing.");
        const bool sideways = orientation >= 5;
        const int w = cut.plane.width(), h = cut.plane.height();
        // Where the stored top lies once the picture is upright, and a part of what was never read.
        IRect stored, lost;
        switch (orientation) {
        case 3: stored = IRect(0, h - 24, w, h), lost = IRect(0, 0, w, 64); break;
        case 6: stored = IRect(w - 24, 0, w, h), lost = IRect(0, 0, 64, h); break;
        case 8: stored = IRect(0, 0, 24, h), lost = IRect(w - 64, 0, w, h); break;
        default: stored = IRect(0, 0, w, 24), lost = IRect(0, h - 64, w, h);
        }
        EXPECT_EQ(sideways, w == 128);
        EXPECT_NEAR(mean(cut.plane, Channel::Red, stored), mean(whole.plane, Channel::Red, stored), 1e-3);
        EXPECT_EQ(mean(cut.plane, Channel::Red, lost), 0.0);
        EXPECT_EQ(mean(cut.plane, Channel::Alpha, lost), 1.0);
        EXPECT_GT(mean(whole.plane, Channel::Red, lost), 0.0);
    }
}

TEST(Dng, CancelAtEachStageFails) {
    const QByteArray file = dngFile(bayerScene(40, 24), bayerFields(4095));
    // A record that asks to stop after a number of steps: during decoding, development or the tone curve.
    struct StopAfter : ProgressData {
        explicit StopAfter(int steps) : left(steps) {}
        void addStep(int count) override {
            ProgressData::addStep(count);
            if ((left -= count) < 0)
                stopFlag = true;
        }
        int left;
    };
    for (int steps = 0; steps < 200; steps += 7) {
        StopAfter progress(steps);
        const Loaded picture = loadWith(file, false, &progress);
        if (progress.stopFlag) {
            EXPECT_FALSE(picture.ok) << steps;
            EXPECT_EQ(picture.error, "Canceled by user");
        }
    }
}

TEST(Dng, AStandardFailureOfTheFullLoadIsADamagedFile) {
    // A reader that runs out of memory while decoding: the full load calls the file damaged, the raw data read
    // knows no more than that something unknown went wrong.
    struct OutOfMemory : FileFormat::FileFormatDng {
        void decode(FileFormat::DngFileStruct&, PContainerNode&, PixelPlane&, int, ProgressData*) const override {
            throw std::bad_alloc();
        }
    };
    const QByteArray file = dngFile(bayerScene(16, 8), bayerFields(4095));
    ASSERT_TRUE(loadWith(file, false).ok);
    const Loaded picture = loadRaw<OutOfMemory>(file, false);
    EXPECT_FALSE(picture.ok);
    EXPECT_EQ(picture.error, "Damaged file!");
    const Loaded raw = loadRaw<OutOfMemory>(file, true);
    EXPECT_FALSE(raw.ok);
    EXPECT_EQ(raw.error, "Unknown exception");
}

TEST(Dng, RealFilesOfTheSamples) {
    SKIP_WITHOUT_SAMPLES();
    FileFormatManager manager{false, false, true, true, false};
    for (const char* name : {"canon-eos-6d-lossy.dng", "pidng-bayer-640x480.dng"}) {
        SCOPED_TRACE(name);
        PixelPlane plane;
        shared_ptr<MetaData> metaData = makeShared<MetaData>();
        QImage preview;
        ASSERT_TRUE(manager.LoadPlane(samplePath(QString("raw/") + name), plane, metaData, &preview))
            << manager.LastError().toStdString();
        EXPECT_EQ(plane.channelType(Channel::Red), ChannelType::UInt16);
        // A colour mosaic without a colour matrix: demosaiced, not shown grey.
        if (QByteArray(name).startsWith("pidng")) {
            EXPECT_EQ(plane.size(), ISize(640, 480));
            EXPECT_GT(std::abs(mean(plane, Channel::Red) - mean(plane, Channel::Green)), 0.01);
        }
        EXPECT_GT(mean(plane, Channel::Green), 0.02);
        if (const QByteArray out = qgetenv("VIRN_DNG_PICTURES"); !out.isEmpty()) {
            QImage image;
            renderThumbnail(image, plane, {}, 2000);
            image.save(QString(out) + "/" + name + ".png");
        }
    }
    for (const QFileInfo& file : QDir(samplePath("raw/metadata-only")).entryInfoList({"*.dng"})) {
        SCOPED_TRACE(file.fileName().toStdString());
        PixelPlane plane;
        shared_ptr<MetaData> metaData = makeShared<MetaData>();
        if (!manager.LoadPlane(file.absoluteFilePath(), plane, metaData)) {
            EXPECT_FALSE(manager.LastError().isEmpty());
        }
        QImage thumbnail;
        manager.LoadThumbnail(file.absoluteFilePath(), thumbnail, 160);
    }
}

TEST(Dng, DevelopedPlanesKeepTheirDigests) {
    struct Case {
        const char* name;
        RawCoding coding;
        unsigned tile;   ///< 0 for strips
        bool foundWhite; ///< no as-shot white: the histograms give it
        const char* digest;
        const char* reducedDigest; ///< of the thumbnail, which the reduced decoding makes
    };
    const Case cases[] = {
        {"plain strips", RawCoding::Plain, 0, false, "71a13def946996a5", "9eecb4dee7f4df00"},
        {"packed tiles", RawCoding::Packed, 16, false, "787eac46817453f3", "988fe48a46ed6d19"},
        {"lossless JPEG strips", RawCoding::LosslessJpeg, 0, false, "787eac46817453f3", "988fe48a46ed6d19"},
        {"lossless JPEG tiles", RawCoding::LosslessJpeg, 16, false, "787eac46817453f3", "988fe48a46ed6d19"},
        {"lossless JPEG wide tiles", RawCoding::LosslessJpeg, 64, false, "787eac46817453f3", "988fe48a46ed6d19"},
        {"deflate tiles", RawCoding::Deflate, 16, false, "71a13def946996a5", "9eecb4dee7f4df00"},
        {"PackBits strips", RawCoding::PackBits, 0, false, "71a13def946996a5", "9eecb4dee7f4df00"},
        {"lossless JPEG tiles, white found", RawCoding::LosslessJpeg, 16, true, "34ab18e65790fbe2", "dbdf13797bd7b3e3"},
        {"plain strips, white found", RawCoding::Plain, 0, true, "1d6b2e8d5305a879", "2395d4d442c66558"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawImage image = bayerScene(150, 110, 14);
        image.coding = c.coding;
        image.predictor = c.coding == RawCoding::Deflate ? 34892 : 1;
        if (c.coding == RawCoding::Plain || c.coding == RawCoding::PackBits || c.coding == RawCoding::Deflate)
            image.bits = 16;
        image.tileWidth = image.tileLength = c.tile;
        image.rowsPerStrip = c.tile ? 0 : 9;
        // A camera with a real matrix, a tinted white and black levels, as the bench's and most cameras' files are.
        RawFields fields(false);
        fields.bytes(DngTag::DNGVersion, hex("01040000"));
        fields.shorts(DngTag::CalibrationIlluminant1, {21});
        fields.shorts(DngTag::Photometric, {photometricCFA});
        fields.shorts(DngTag::CFARepeatPatternDim, {2, 2}).bytes(DngTag::CFAPattern, hex("00010102"));
        fields.longs(DngTag::WhiteLevel, {image.bits == 16 ? 65535u : 16383u});
        fields.srationals(DngTag::ColorMatrix1, {0.7, -0.1, -0.05, -0.4, 1.2, 0.2, -0.05, 0.15, 0.6});
        if (!c.foundWhite)
            fields.rationals(DngTag::AsShotNeutral, {0.5, 1, 0.7});
        fields.longs(DngTag::ActiveArea, {2, 4, 108, 146});
        fields.shorts(DngTag::BlackLevel, {64});
        const QByteArray file = dngFile(image, fields);
        const Loaded developed = loadWith(file, false);
        ASSERT_TRUE(developed.ok) << developed.error.toStdString();
        EXPECT_EQ(digest(developed.plane), c.digest);

        FileFormatDng dng;
        QBuffer buffer;
        buffer.setData(file);
        QImage thumbnail;
        ASSERT_TRUE(dng.LoadThumbnail(&buffer, thumbnail, 64, nullptr)) << dng.LastError().toStdString();
        const QByteArray bytes(reinterpret_cast<const char*>(thumbnail.constBits()), thumbnail.sizeInBytes());
        EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16).toStdString(),
                  c.reducedDigest);
    }
}

// The levels that linearisation counts on its way are those counted afterwards from the linear plane, also for a
// pattern that starts on another row and column, and samples above the white level.
TEST(Dng, LevelsCountedWhileLinearisingAreThoseOfThePlane) {
    for (const QByteArray& pattern : {hex("00010102"), hex("01000201"), hex("02010100")}) {
        SCOPED_TRACE(pattern.toHex().toStdString());
        RawImage image = bayerScene(150, 110, 14);
        image.samples[777] = 16383;
        RawFields fields(false);
        fields.bytes(DngTag::DNGVersion, hex("01040000"));
        fields.shorts(DngTag::Photometric, {photometricCFA});
        fields.shorts(DngTag::CFARepeatPatternDim, {2, 2}).bytes(DngTag::CFAPattern, pattern);
        fields.longs(DngTag::WhiteLevel, {12000u});
        fields.srationals(DngTag::ColorMatrix1, {0.7, -0.1, -0.05, -0.4, 1.2, 0.2, -0.05, 0.15, 0.6});
        fields.longs(DngTag::ActiveArea, {3, 5, 108, 146});
        fields.shorts(DngTag::BlackLevel, {64});
        TagsRead tags(dngFile(image, fields));
        DngFileStruct& reader = tags.reader;
        ASSERT_TRUE(tags.read);
        checkSensor(reader);
        reader.SetCodec();
        PixelPlane afterwards;
        reader.ReadImage(afterwards, nullptr);
        reader.BuildLinearizationTable();
        PixelPlane counting = afterwards;
        SiteHistograms histograms = reader.SiteHistogramsFor(counting, false);
        reader.Linearize(counting, nullptr, &histograms);
        ASSERT_TRUE(histograms.counted);
        reader.Linearize(afterwards, nullptr);
        reader.FindWhiteLevel(afterwards, false);
        EXPECT_EQ(histograms.counts, reader.Histograms);
        for (const Channel channel : afterwards.channelSet())
            EXPECT_EQ(flat<float>(counting, channel), flat<float>(afterwards, channel));
    }
}

// The white level of a reduced four-colour plane counts each pixel in its pattern colour only, as a site; a reduced
// Bayer plane counts every colour of each pixel.
TEST(Dng, AReducedFourColourPlaneCountsThePatternColourOfEachPixel) {
    TagsRead tags(dngFile(bayerScene(8, 8), bayerFields(4095)));
    DngFileStruct& reader = tags.reader;
    ASSERT_TRUE(tags.read);
    const ChannelSet gcmy{Channel::Green, Channel::Cyan, Channel::Magenta, Channel::Yellow};
    PixelPlane plane(gcmy, ChannelType::Float, {4, 4});
    for (const Channel channel : gcmy) {
        const float half = 0.5f;
        plane.channelWriteOnly(channel)->fillRect(plane.rect(), &half);
    }
    reader.FourColor = true;
    reader.CFAPattern = hex("00010203000102030001020300010203"); // 8 rows of 2: G C, M Y
    reader.MosaicType = int(MosaicKind::None);                   // as the frame leaves it for a reduced plane
    reader.FindWhiteLevel(plane, true);
    ASSERT_EQ(reader.Histograms.size(), 4u);
    for (const auto& histogram : reader.Histograms)
        EXPECT_EQ(std::accumulate(histogram.begin(), histogram.end(), 0u), 4u);

    reader.FourColor = false;
    PixelPlane rgb(ChannelSet::standardChannels(ColorSpace::RGB, false), ChannelType::Float, {4, 4});
    reader.FindWhiteLevel(rgb, true);
    ASSERT_EQ(reader.Histograms.size(), 3u);
    for (const auto& histogram : reader.Histograms)
        EXPECT_EQ(std::accumulate(histogram.begin(), histogram.end(), 0u), 16u);
}

// A staggered row at half size takes, for each pixel, the four stored columns of its block from the active area's
// left edge on: those of the last pixel may lie in the right margin, and then they are read from it.
TEST(Dng, StaggeredReducedRowsReadTheirLastBlockFromTheRightMargin) {
    RawImage image;
    image.width = 20;
    image.height = 8;
    image.bits = 12;
    // Each stored sample tells its column.
    for (unsigned y = 0; y < image.height; ++y)
        for (unsigned x = 0; x < image.width; ++x)
            image.samples.push_back(quint16(100 * (x + 1)));
    // Grey linear samples, as a staggered layout: each pixel of the half-size rows takes the last of its columns.
    RawFields fields(false);
    fields.bytes(DngTag::DNGVersion, hex("01040000"));
    fields.shorts(DngTag::Photometric, {34892}).shorts(DngTag::CFALayout, {2});
    fields.longs(DngTag::WhiteLevel, {4095});
    // Active columns 2 to 15 of the stored 20: the last pixel, 6, takes columns 12 to 15 of the area, stored columns
    // 14 to 17, the last two in the right margin.
    fields.longs(DngTag::ActiveArea, {0, 2, 8, 16});
    PixelPlane plane;
    readReduced(dngFile(image, fields), plane);
    ASSERT_EQ(plane.size(), ISize(7, 4));
    EXPECT_EQ(sampleAt<quint16>(plane, Channel::Gray, 6, 0), 1800) << "stored column 17";
    EXPECT_EQ(sampleAt<quint16>(plane, Channel::Gray, 5, 0), 1600) << "stored column 15, inside the area";
}

// DefaultScale stretches the white-balanced picture by the sensor's shared bicubic scaling, before the colour transform
// and the tone curve: the load gives what those steps give one after the other.
TEST(Dng, DefaultScaleStretchesWithTheSensorsScaling) {
    RawImage image;
    image.width = 6;
    image.height = 5;
    image.samplesPerPixel = 3;
    for (unsigned y = 0; y < image.height; ++y)
        for (unsigned x = 0; x < image.width; ++x)
            for (unsigned c = 0; c < 3; ++c)
                image.samples.push_back(quint16(6000 + 9000 * ((x * 7 + y * 3 + c) % 5)));
    RawFields fields = cameraFields();
    fields.shorts(DngTag::Photometric, {photometricLinearRaw}).longs(DngTag::WhiteLevel, {65535});
    fields.rationals(DngTag::AsShotNeutral, {0.8, 1, 0.6}).rationals(DngTag::DefaultScale, {1.5, 1});
    const QByteArray file = dngFile(image, fields);
    const Loaded loaded = loadWith(file, false);
    ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();

    TagsRead tags(file);
    DngFileStruct& reader = tags.reader;
    ASSERT_TRUE(tags.read);
    reader.SetCodec();
    PixelPlane plane;
    reader.ReadImage(plane, nullptr);
    reader.BuildLinearizationTable();
    reader.Linearize(plane, nullptr);
    reader.FindWhiteLevel(plane, false);
    reader.PreTransform();
    CameraSensor::SetWhiteBalance(plane, reader.WhiteBalance, nullptr);
    AdjustToScale(plane, reader.DefaultScaleH, reader.DefaultScaleV);
    const float opaque = 1.0f;
    plane.channelWriteOnly(Channel::Alpha)->fillRect(plane.rect(), &opaque);
    reader.TransformAndToneCurve(plane, nullptr);
    ASSERT_EQ(loaded.plane.size(), ISize(9, 5));
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
        EXPECT_EQ(flat<quint16>(loaded.plane, channel), flat<quint16>(plane, channel)) << int(channel);
}

// A reduced grey float pixel is its block's bottom-right sample: below 0 it is 0, NaN it stays.
TEST(Dng, AReducedFloatSampleKeepsItsValueAboveZero) {
    RawImage image;
    image.width = 6;
    image.height = 2;
    image.floats = true;
    image.bits = 32;
    image.floatSamples = {9, 9, 9, 9, 9, 9, 9, 0.4f, 9, -0.25f, 9, std::nanf("")};
    RawFields fields = cameraFields();
    fields.erase(DngTag::ColorMatrix1).erase(DngTag::AsShotNeutral);
    fields.shorts(DngTag::Photometric, {photometricLinearRaw});
    PixelPlane plane;
    readReduced(dngFile(image, fields), plane);
    ASSERT_EQ(plane.size(), ISize(3, 1));
    EXPECT_EQ(sampleAt<float>(plane, Channel::Gray, 0, 0), 0.4f);
    EXPECT_EQ(sampleAt<float>(plane, Channel::Gray, 1, 0), 0.0f);
    EXPECT_TRUE(std::isnan(sampleAt<float>(plane, Channel::Gray, 2, 0)));
}

// The tone curve is built after the levels and the exposure scale: 8-bit data take the curve of 16 bits, and a curve
// of two-sample data leaves the baseline exposure out, which their development applies as a scale of its own.
TEST(Dng, TheToneCurveFollowsTheLevelsAndTheExposureScale) {
    RawImage pairs = bayerScene(20 * 2, 8);
    pairs.width = 20;
    pairs.samplesPerPixel = 2;
    struct Case {
        const char* name;
        RawImage image;
        std::function<void(RawFields&)> change;
        std::size_t ramp, curve;
        double quarter; ///< the curve's entry a quarter of the way up
    };
    const auto noWhite = [](RawFields& f) { f.erase(DngTag::WhiteLevel); };
    const auto exposed = [](RawFields& f) { f.srationals(DngTag::BaselineExposure, {1}); };
    const Case cases[] = {
        {"8 bits", bayerScene(16, 8, 8), noWhite, 256, 65536, 0.741},
        {"12 bits", bayerScene(16, 8), noWhite, 4096, 4096, 0.741},
        {"8 bits with a table", bayerScene(16, 8, 8),
         [](RawFields& f) {
             f.erase(DngTag::WhiteLevel).shorts(DngTag::LinearizationTable, {0, 100, 255});
         },
         3, 256, 0.737},
        {"one sample, exposed", bayerScene(16, 8), exposed, 4096, 4096, 0.905},
        {"two samples, exposed", pairs, exposed, 4096, 4096, 0.737},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawFields fields = bayerFields(4095);
        c.change(fields);
        const TagsRead tags(dngFile(c.image, fields));
        const DngFileStruct& reader = tags.reader;
        EXPECT_TRUE(tags.read);
        EXPECT_EQ(reader.LinearizationTable.size(), c.ramp);
        EXPECT_EQ(reader.ToneCurve.size(), c.curve);
        const std::vector<float>& curve = reader.ToneCurve;
        EXPECT_NEAR(curve.empty() ? 0.0 : curve[(curve.size() - 1) / 4], c.quarter, 0.002);
    }
}

// Black levels are whole numbers, the nearest ones, and at most 16 bits; a second colour matrix is read also where
// the first is missing.
TEST(Dng, BlackLevelsRoundAndASecondMatrixStandsAlone) {
    const std::pair<std::vector<double>, std::vector<quint16>> levels[] = {
        {{256.6, 100.5, 200.7}, {257, 101, 201}},
        {{100.4}, {100, 100, 100}},
        {{70000, 65535.4, 0.4}, {65535, 65535, 0}},
    };
    for (const auto& [stored, read] : levels) {
        RawFields fields = bayerFields(65535);
        fields.rationals(DngTag::BlackLevel, stored);
        const TagsRead tags(dngFile(bayerScene(16, 8), fields));
        EXPECT_TRUE(tags.read);
        EXPECT_EQ(tags.reader.BlackLevel, read);
    }
    // A mosaic without a colour matrix has three planes, and its levels and calibrations are laid over all three.
    for (const auto& [stored, read] : {levels[0], levels[1]}) {
        RawFields fields = bayerFields(65535);
        fields.erase(DngTag::ColorMatrix1).rationals(DngTag::BlackLevel, stored);
        fields.srationals(DngTag::CameraCalibration1, {1, 0, 0, 0, 2, 0, 0, 0, 1});
        const TagsRead tags(dngFile(bayerScene(16, 8), fields));
        ASSERT_TRUE(tags.read);
        EXPECT_EQ(tags.reader.ColorPlanes, 3u);
        EXPECT_EQ(tags.reader.BlackLevel, read);
        ASSERT_EQ(tags.reader.CameraCalibration1.rows(), 3);
        EXPECT_EQ(tags.reader.CameraCalibration1(1, 1), 2.0);
    }

    RawImage linear = bayerScene(6 * 3, 4);
    linear.width = 6;
    linear.samplesPerPixel = 3;
    RawFields fields = cameraFields();
    fields.erase(DngTag::ColorMatrix1).shorts(DngTag::Photometric, {photometricLinearRaw});
    fields.srationals(DngTag::ColorMatrix2, {1, 0.2, 0, 0, 1, 0, 0, 0, 1});
    const TagsRead tags(dngFile(linear, fields));
    ASSERT_TRUE(tags.read);
    EXPECT_TRUE(tags.reader.noColorMatrix);
    const DMatrix& second = tags.reader.ColorMatrix2;
    ASSERT_EQ(second.rows(), 3);
    EXPECT_NEAR(second(0, 1) / second(0, 0), 0.2, 1e-4);
    EXPECT_EQ(tags.reader.ColorMatrix1(0, 1), 0.0);
}

// A colour matrix of fewer than three values gives no colour planes, and a forward matrix whose rows add up to nothing
// cannot be normalised: neither file opens. A raw directory without its sizes keeps the sensor's.
TEST(Dng, MatricesThatGiveNoColourAndDirectoriesWithoutSizes) {
    constexpr quint16 forwardMatrix1 = 50964;
    const RawImage scene = bayerScene(16, 8);
    struct Case {
        const char* name;
        std::function<void(RawFields&)> change;
        const char* error;
    };
    const Case cases[] = {
        {"a colour matrix of two values",
         [](RawFields& f) {
             f.srationals(DngTag::ColorMatrix1, {1, 0});
         },
         "Damaged file!"},
        {"a forward matrix whose rows add up to 0",
         [](RawFields& f) {
             f.srationals(forwardMatrix1, {1, -1, 0, 0.5, 0, -0.5, 0, 0, 0});
         },
         "The colour matrices of the file are damaged."},
        {"a forward matrix",
         [](RawFields& f) {
             f.srationals(forwardMatrix1, {0.6, 0.3, 0.1, 0.3, 0.6, 0.1, 0, 0.1, 0.7});
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawFields fields = bayerFields(4095);
        c.change(fields);
        const Loaded picture = loadWith(dngFile(scene, fields), false);
        EXPECT_EQ(picture.ok, *c.error == 0);
        EXPECT_EQ(picture.error.toStdString(), c.error);
    }

    // The raw directory's ImageWidth entry (tag 256, a LONG of count 1) turned into a SubfileType entry (255).
    QByteArray file = dngFile(scene, bayerFields(4095));
    const QByteArray entry = QByteArray::fromHex("000104000100000010000000");
    ASSERT_EQ(file.count(entry), 1);
    file.replace(entry, QByteArray::fromHex("ff0004000100000010000000"));
    const TagsRead tags(file);
    EXPECT_EQ(tags.reader.SensorWidth, 64u);
    EXPECT_EQ(tags.reader.SensorHeight, 8u);
}

// An active area of one row gives a reduced plane of no rows, in strips and in tiles: the file has no thumbnail of its
// raw data then, where two rows give one.
TEST(Dng, AReducedPlaneOfNoRowsHasNoThumbnail) {
    for (const unsigned rows : {1u, 2u}) {
        for (const unsigned tile : {0u, 16u}) {
            SCOPED_TRACE(testing::Message() << rows << " active rows, tiles of " << tile);
            RawImage image = bayerScene(8, 6);
            image.tileWidth = image.tileLength = tile;
            RawFields fields = bayerFields(4095);
            fields.longs(DngTag::ActiveArea, {2, 0, 2 + rows, 8});
            const QByteArray file = dngFile(image, fields);
            PixelPlane plane;
            readReduced(file, plane);
            EXPECT_EQ(plane.size(), ISize(4, int(rows / 2)));

            FileFormatDng dng;
            QBuffer again;
            again.setData(file);
            QImage thumbnail;
            EXPECT_EQ(dng.LoadThumbnail(&again, thumbnail, 8, nullptr), rows == 2);
            EXPECT_EQ(thumbnail.size(), rows == 2 ? QSize(4, 1) : QSize(0, 0)) << "untouched without one";
            EXPECT_EQ(dng.LastError(), "");
        }
    }
}

// A reduced plane gives each TileWidth of the active width its own share of blocks, also where the data lie in strips
// because TileLength is missing; the strips' blocks then run on from the left edge.
TEST(Dng, AReducedPlaneIsNarrowedByTheTileWidthAlone) {
    struct Case {
        unsigned tileWidth;
        int width;
    };
    for (const Case c : {Case{0, 15}, Case{15, 14}, Case{18, 15}, Case{8, 15}, Case{7, 13}}) {
        SCOPED_TRACE(c.tileWidth);
        const RawImage image = bayerScene(30, 4);
        RawFields fields = bayerFields(4095);
        if (c.tileWidth)
            fields.longs(DngTag::TileWidth, {c.tileWidth});
        PixelPlane plane;
        readReduced(dngFile(image, fields), plane);
        ASSERT_EQ(plane.size(), ISize(c.width, 2));
        const auto red = flat<quint16>(plane, Channel::Red);
        for (int g = 0; g < c.width; ++g)
            EXPECT_EQ(red[std::size_t(g)], image.samples[2 * std::size_t(g)]) << g;
    }
}

// Lossless JPEG tiles that cover whole tiles of the plane are decoded and placed on all cores at once: they develop as
// the same picture in strips does, and a tile cut short ends the picture with a warning.
TEST(Dng, TilesOnThePlanesGridDevelopAsStrips) {
    std::string expected;
    for (const unsigned tile : {0u, 64u, 128u}) {
        SCOPED_TRACE(tile);
        RawImage image = bayerScene(150, 130, 14);
        image.coding = RawCoding::LosslessJpeg;
        image.tileWidth = image.tileLength = tile;
        image.rowsPerStrip = tile ? 0 : 9;
        RawFields fields(false);
        fields.bytes(DngTag::DNGVersion, hex("01040000"));
        fields.shorts(DngTag::Photometric, {photometricCFA});
        fields.shorts(DngTag::CFARepeatPatternDim, {2, 2}).bytes(DngTag::CFAPattern, hex("00010102"));
        fields.longs(DngTag::WhiteLevel, {16383u});
        fields.srationals(DngTag::ColorMatrix1, {0.7, -0.1, -0.05, -0.4, 1.2, 0.2, -0.05, 0.15, 0.6});
        fields.rationals(DngTag::AsShotNeutral, {0.5, 1, 0.7});
        const QByteArray file = dngFile(image, fields);
        const Loaded developed = loadWith(file, false);
        ASSERT_TRUE(developed.ok) << developed.error.toStdString();
        if (tile == 0)
            expected = digest(developed.plane);
        EXPECT_EQ(digest(developed.plane), expected);
        const Loaded cut = loadWith(file.left(file.size() * 3 / 4), false);
        EXPECT_TRUE(cut.ok) << cut.error.toStdString();
        EXPECT_EQ(cut.warning, "The file is damaged, and part of the picture is missing.");
    }
}

TEST(Dng, DevelopedRealFilesKeepTheirDigests) {
    SKIP_WITHOUT_SAMPLES();
    FileFormatManager manager{false, false, true, true, false};
    for (const auto& [name, expected] : {std::pair{"canon-eos-6d-lossy.dng", "fd02e454b9096d67"},
                                         std::pair{"pidng-bayer-640x480.dng", "92d679a5bc6814bc"}}) {
        SCOPED_TRACE(name);
        PixelPlane plane;
        shared_ptr<MetaData> metaData = makeShared<MetaData>();
        ASSERT_TRUE(manager.LoadPlane(samplePath(QString("raw/") + name), plane, metaData))
            << manager.LastError().toStdString();
        EXPECT_EQ(digest(plane), expected);
    }
}

} // namespace
} // namespace Nirax::Test
