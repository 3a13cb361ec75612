#include "MosaicFixture.h"

#include "cmm/Isotemperature.h"
#include "fileformat/FileFormatError.h"
#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/ColorConversion.h"
#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/SensorColor.h"
#include "fileformat/raw/WhitePoint.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

namespace Nirax::Test {
namespace {

using namespace Document::FileFormat;
using DataStorage::ChannelType;

// The tables

TEST(RawTables, LinearisationAndBuiltToneCurve) {
    CameraSensor sensor;
    sensor.WhiteLevel = 4095;
    sensor.BuildLinearizationTable();
    ASSERT_EQ(sensor.LinearizationTable.size(), 4096u);
    EXPECT_EQ(sensor.LinearizationTable[4095], 1.0f);
    EXPECT_EQ(sensor.LinearizationTable[2048], 2048.0f / 4095.0f);
    ASSERT_EQ(sensor.ToneCurve.size(), 4096u);
    for (int i = 0; i <= 10; ++i) // inputs up to black - radius = 0.0025
        EXPECT_EQ(sensor.ToneCurve[std::size_t(i)], 0.0f) << i;
    EXPECT_NEAR(sensor.ToneCurve.back(), 1.0f, 1e-6f);
    EXPECT_TRUE(std::is_sorted(sensor.ToneCurve.begin(), sensor.ToneCurve.end()));

    sensor.ColorimetricReference = 1;
    sensor.WhiteLevel = 2;
    std::vector<float> curve;
    sensor.BuildToneCurve(curve);
    EXPECT_FLOAT_EQ(curve[1], float(std::pow((0.5 - 0.005) / 0.995, 1 / 2.22)));
    sensor.BuildToneCurve(curve, 65536);
    EXPECT_EQ(curve.size(), 65536u);
}

TEST(RawTables, ExposureMovesTheWhite) {
    CameraSensor brighter;
    brighter.WhiteLevel = 1000;
    brighter.BaselineExposure = 1;
    brighter.ColorimetricReference = 1;
    std::vector<float> curve;
    brighter.BuildToneCurve(curve);
    EXPECT_EQ(curve[500], 1.0f);
    EXPECT_LT(curve[499], 1.0f);

    CameraSensor darker = brighter;
    darker.BaselineExposure = -1; // white stays, the tone halves the shadows
    darker.BuildToneCurve(curve);
    const double ramp = (0.1 - 0.005) / 0.995;
    EXPECT_FLOAT_EQ(curve[100], float(std::pow(ramp * 0.5, 1 / 2.22)));
}

TEST(RawTables, DefaultCurveGoesThroughItsKnownPointsAndRises) {
    const std::pair<int, float> known[] = {{0, 0.0f},       {1, 0.00078f},    {64, 0.10433f}, {512, 0.80486f},
                                           {960, 0.99009f}, {1023, 0.99987f}, {1024, 1.0f}};
    for (const auto& [k, value] : known)
        EXPECT_NEAR(DefaultCurve(float(k) / 1024), value, 1e-6f) << k;
    float previous = -1;
    for (int k = 0; k <= 4096; ++k) {
        const float value = DefaultCurve(float(k) / 4096);
        ASSERT_GT(value, previous) << k;
        previous = value;
    }
}

TEST(RawTables, CameraCurveAndHostileWhiteLevels) {
    CameraSensor sensor;
    sensor.WhiteLevel = 255;
    sensor.CameraCurve = {0, 100, 200, 400};
    sensor.BuildLinearizationTable();
    EXPECT_EQ(sensor.ToneCurve, (std::vector<float>{0.0f, 0.25f, 0.5f, 1.0f}));

    sensor.CameraCurve = {0, 100, 0}; // ends in 0: the built curve instead
    sensor.BuildLinearizationTable();
    EXPECT_EQ(sensor.ToneCurve.size(), 256u);

    for (const unsigned white : {0u, 65536u, 0x80000000u, 0xFFFFFFFFu}) {
        sensor.WhiteLevel = white;
        EXPECT_THROW(sensor.BuildLinearizationTable(), FileFormatError) << white;
    }
}

// The plane steps

PixelPlane grey16(ISize size, std::initializer_list<quint16> values) {
    PixelPlane plane(rgb(), ChannelType::UInt16, size);
    std::vector<quint16> samples(values);
    DataStorage::setData(*plane.channelReadWrite(Channel::Red), plane.rect(), samples.data(),
                         std::ptrdiff_t(size.width * 2));
    return plane;
}

TEST(RawPlanes, LinearizeRemovesBlackAndKeepsTheTableInside) {
    CameraSensor sensor;
    sensor.WhiteLevel = 1000;
    sensor.BuildLinearizationTable();
    sensor.BlackLevel = {100, 0, 0};
    PixelPlane plane = grey16({4, 1}, {100, 50, 1100, 550});
    sensor.Linearize(plane, nullptr);
    ASSERT_EQ(plane.channelType(), ChannelType::Float);
    const auto red = flat<float>(plane, Channel::Red);
    EXPECT_EQ(red[0], 0.0f);
    EXPECT_EQ(red[1], 0.0f);
    EXPECT_FLOAT_EQ(red[2], 0.9f);
    EXPECT_FLOAT_EQ(red[3], 0.45f);

    // A short file leaves no black levels: they count as 0.
    sensor.BlackLevel.clear();
    plane = grey16({1, 1}, {500});
    sensor.Linearize(plane, nullptr);
    EXPECT_FLOAT_EQ(flat<float>(plane, Channel::Red)[0], 0.5f);
}

// Float data are divided by the white level and limited to 0 to 1, as the table's two ends limit integer data, before
// the black is taken off.
TEST(RawPlanes, FloatDataLineariseByDivisionWithinTheTablesEndsAndNaNIsBlack) {
    CameraSensor sensor;
    sensor.WhiteLevel = 8;
    sensor.BlackLevel = {0, 1, 0};
    PixelPlane plane(rgb(), ChannelType::Float, {5, 1});
    const float samples[] = {2, std::nanf(""), -4, 12, std::numeric_limits<float>::infinity()};
    DataStorage::setData(*plane.channelReadWrite(Channel::Green), plane.rect(), samples, 20);
    sensor.Linearize(plane, nullptr);
    EXPECT_EQ(flat<float>(plane, Channel::Green), (std::vector<float>{0.125f, 0.0f, 0.0f, 0.875f, 0.875f}));
}

TEST(RawPlanes, ToneCurveTruncatesAndMakesAlphaOpaque) {
    PixelPlane plane(DataStorage::standardChannels(ColorSpace::RGB, true), ChannelType::Float, {6, 1});
    const float samples[] = {-0.2f, 0.5f, 0.99f, 1.0f, 7.0f, std::nanf("")};
    DataStorage::setData(*plane.channelReadWrite(Channel::Blue), plane.rect(), samples, 24);
    CameraSensor::SetToneCurve(plane, {0.0f, 0.5f, 1.0f}, nullptr);
    ASSERT_EQ(plane.channelType(), ChannelType::UInt16);
    EXPECT_EQ(flat<quint16>(plane, Channel::Blue), (std::vector<quint16>{0, 32767, 32767, 65535, 65535, 0}));
    EXPECT_EQ(flat<quint16>(plane, Channel::Alpha), std::vector<quint16>(6, 65535));
}

TEST(RawPlanes, WhiteBalanceScalesEachColour) {
    PixelPlane plane(rgb(), ChannelType::Float, {2, 2});
    for (const Channel channel : rgb()) {
        const float half = 0.5f;
        plane.channelWriteOnly(channel)->fillRect(plane.rect(), &half);
    }
    const float factors[] = {2.0f, 1.0f, 1.5f, 9.0f};
    CameraSensor::SetWhiteBalance(plane, factors, nullptr);
    EXPECT_EQ(sampleAt<float>(plane, Channel::Red, 1, 1), 1.0f);
    EXPECT_EQ(sampleAt<float>(plane, Channel::Green, 1, 1), 0.5f);
    EXPECT_EQ(sampleAt<float>(plane, Channel::Blue, 1, 1), 0.75f);
}

// The value steps count a step for each tile of each channel, within an estimate of the channel's tiles, also for a
// channel that needs no work and for the linearisation that fills histograms; the bar ends full. A record stopped
// before the start counts nothing.
TEST(RawPlanes, ValueStepsCountAStepATile) {
    struct Steps : ProgressData {
        void addStep(int count) override {
            ProgressData::addStep(count);
            steps += count;
            if (expectedSteps() != 6)
                otherEstimates += 1;
        }
        std::atomic<int> steps = 0;
        std::atomic<int> otherEstimates = 0;
    };
    PixelPlane plane(rgb(), ChannelType::Float, {130, 70}); // 3 x 2 tiles
    const float factors[] = {2.0f, 1.0f, 1.5f};
    Steps progress;
    CameraSensor::SetWhiteBalance(plane, factors, &progress);
    EXPECT_EQ(progress.steps, 3 * 6);
    EXPECT_EQ(progress.otherEstimates, 0);
    EXPECT_EQ(progress.progressBarDone(), 100);

    Steps stopped;
    stopped.stopFlag = true;
    const float neutral[] = {1.0f, 2.0f, 1.0f};
    CameraSensor::SetWhiteBalance(plane, neutral, &stopped);
    EXPECT_EQ(stopped.steps, 0);

    CameraSensor sensor;
    sensor.WhiteLevel = 1000;
    sensor.BuildLinearizationTable();
    SiteHistograms histograms;
    histograms.pattern = QByteArray("\0\1\1\2", 4).repeated(4);
    histograms.bins = 4;
    histograms.bin = [](float v) { return std::min(std::size_t(v * 4), std::size_t(3)); };
    PixelPlane raw(rgb(), ChannelType::UInt16, {130, 70});
    Steps linear;
    sensor.Linearize(raw, &linear, &histograms);
    ASSERT_TRUE(histograms.counted);
    EXPECT_EQ(linear.steps, 3 * 6);
    EXPECT_EQ(linear.otherEstimates, 0);
    EXPECT_EQ(linear.progressBarDone(), 100);

    // The camera colours to sRGB with the tone curve: one step a tile.
    Steps colour;
    CameraSensor::TransformWithToneCurve(plane, DMatrix::AsDiagonal(std::vector<double>(3, 1.0)),
                                         std::vector<float>(1025, 0.5f), &colour);
    EXPECT_EQ(colour.steps, 6);
}

TEST(RawLevels, HistogramLevelsAndAutomaticNeutral) {
    EXPECT_EQ(CameraSensor::GetMinimum({0, 0, 5, 1000}, 1024), 2u);
    EXPECT_EQ(CameraSensor::GetMinimum({0, 0, 5, 1000}, 2000), 3u);
    EXPECT_EQ(CameraSensor::GetMinimum({0, 0, 5, 1000}, 0), 0u);
    EXPECT_EQ(CameraSensor::GetMinimum(std::vector<unsigned>(3, 0xFFFFFFFFu), 0xFFFFFFFFu), 0u); // no 32-bit wrap
    EXPECT_EQ(CameraSensor::GetMaximum({1000, 0, 0, 4}, 1024), 3u);
    EXPECT_EQ(CameraSensor::GetMaximum({1000, 0, 0, 3}, 1024), 3u);
    EXPECT_EQ(CameraSensor::GetMaximum({5, 5}, 1024), 0u);

    const auto histogram = [](std::size_t level) {
        std::vector<unsigned> bins(4096);
        bins[level] = 1000;
        return bins;
    };
    const auto neutral =
        CameraSensor::GetAutoWhiteBalance({histogram(3000), histogram(3500), histogram(2800)}, {500, 500, 500});
    ASSERT_EQ(neutral.size(), 3u);
    EXPECT_DOUBLE_EQ(neutral[0], 2500.0 / 3000);
    EXPECT_DOUBLE_EQ(neutral[1], 1.0);
    EXPECT_DOUBLE_EQ(neutral[2], 2300.0 / 3000);

    // A level below its black is no light, and a black frame is neutral.
    const auto dark = CameraSensor::GetAutoWhiteBalance({histogram(400), histogram(3500)}, {500, 500});
    EXPECT_EQ(dark, (std::vector<double>{0.0, 1.0}));
    const auto black = CameraSensor::GetAutoWhiteBalance({histogram(500), histogram(500)}, {500, 500});
    EXPECT_EQ(black, (std::vector<double>{1.0, 1.0}));
}

// The pattern

TEST(RawPattern, LookupsAndCodes) {
    const QByteArray bayer = QByteArray::fromHex("00010102").repeated(4);
    const SensorColor color(bayer);
    EXPECT_EQ(color(0, 0), 0);
    EXPECT_EQ(color(1, 0), 1);
    EXPECT_EQ(color(0, 1), 1);
    EXPECT_EQ(color(1, 1), 2);
    EXPECT_EQ(color(5, 9), color(1, 1));
    const SensorColorEXR exr(bayer);
    EXPECT_EQ(exr(1, 0), 0);
    EXPECT_EQ(exr(2, 0), 1);
    EXPECT_EQ(exr(3, 0), 1);
    QByteArray six(36, 0);
    for (int i = 0; i < 36; ++i)
        six[i] = char(i % 3);
    const SensorColor6x6 sixBySix(six);
    EXPECT_EQ(sixBySix(6, 7), sixBySix(0, 1));
    EXPECT_EQ(sixBySix(4294967295u, 0), sixBySix(3, 0));
    EXPECT_EQ(SensorColor3()(9, 9, 2), 2);
    EXPECT_EQ(SensorColor4()(0, 0, 1), 2);
    EXPECT_EQ(SensorColor4()(0, 0, 2), 1);
    EXPECT_EQ(CameraSensor::CfaRgb(5), 1);
    EXPECT_EQ(CameraSensor::CfaGcmy(5), 3);
    EXPECT_EQ(CameraSensor::CfaGcmy(9), 0);
}

TEST(RawPattern, MovingMosaicAlignsToTheVisibleArea) {
    CameraSensor sensor;
    sensor.CFAPattern = QByteArray::fromHex("00010102").repeated(4);
    sensor.MarginTop = 1;
    sensor.MovingMosaic();
    EXPECT_EQ(sensor.CFAPattern, QByteArray::fromHex("01020001").repeated(4));
    CameraSensor left;
    left.CFAPattern = QByteArray::fromHex("00010102").repeated(4);
    left.MarginLeft = 1;
    left.MovingMosaic();
    EXPECT_EQ(left.CFAPattern, QByteArray::fromHex("01000201").repeated(4));
    left.MarginLeft = 2; // even margins change nothing
    left.MarginTop = 4;
    left.MovingMosaic();
    EXPECT_EQ(left.CFAPattern, QByteArray::fromHex("01000201").repeated(4));

    CameraSensor six;
    six.CFA6x6 = true;
    for (int i = 0; i < 36; ++i)
        six.CFAPattern.append(char(i));
    const QByteArray original = six.CFAPattern;
    six.MarginTop = 6;
    six.MarginLeft = 12;
    six.MovingMosaic();
    EXPECT_EQ(six.CFAPattern, original);
    six.MarginTop = 0;
    six.MarginLeft = 2;
    six.MovingMosaic();
    EXPECT_EQ(six.CFAPattern.mid(0, 6), QByteArray::fromHex("020304050001"));
}

// White point and colour

DMatrix matrix3(std::initializer_list<double> elements) {
    return DMatrix({3, 3}, std::vector<double>(elements));
}

CameraSensor canonSensor() {
    CameraSensor sensor;
    sensor.ColorPlanes = 3;
    sensor.Temperature1 = 2850;
    sensor.Temperature2 = 6500;
    sensor.ColorMatrix1 = matrix3({0.7064, -0.1449, -0.0503, -0.6904, 1.4333, 0.2817, -0.0821, 0.1090, 0.7409});
    sensor.ColorMatrix2 = matrix3({0.6291, -0.0540, -0.0976, -0.8350, 1.6145, 0.2311, -0.1714, 0.1858, 0.7326});
    sensor.AnalogBalance.MakeUnit({3, 3});
    return sensor;
}

void expectMapsWhiteToD50(const CameraSensor& sensor) {
    const std::vector<double> white = sensor.CameraToPCS * std::vector<double>(3, 1.0);
    EXPECT_NEAR(white[0], 0.9642957, 1e-6);
    EXPECT_NEAR(white[1], 1.0, 1e-6);
    EXPECT_NEAR(white[2], 0.8251046, 1e-6);
}

TEST(RawWhitePoint, AsShotNeutralGivesFactorsTemperatureAndTint) {
    struct Case {
        std::vector<double> neutral;
        ChromaXY xy;
        unsigned short kelvin;
        short tint;
    };
    for (const Case& c : {Case{{0.5, 1.0, 0.7}, {0.343429, 0.341661}, 5032, -13},
                          Case{{1.0, 1.0, 1.0}, {0.401855, 0.291066}, 2511, -145}}) {
        for (const bool reversed : {false, true}) {
            CameraSensor sensor = canonSensor();
            if (reversed) { // a file may name the warmer illuminant first
                std::swap(sensor.ColorMatrix1, sensor.ColorMatrix2);
                std::swap(sensor.Temperature1, sensor.Temperature2);
            }
            sensor.AsShotNeutral = c.neutral;
            const ChromaXY xy = sensor.NeutralToXY(c.neutral);
            EXPECT_NEAR(xy[0], c.xy[0], 1e-6);
            EXPECT_NEAR(xy[1], c.xy[1], 1e-6);
            sensor.PreTransform();
            EXPECT_EQ(sensor.ColorTempAsShot, c.kelvin);
            EXPECT_EQ(sensor.TintAsShot, c.tint);
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_NEAR(sensor.WhiteBalance[i], 1 / c.neutral[i], 1e-5) << i;
            expectMapsWhiteToD50(sensor);
        }
    }
}

TEST(RawWhitePoint, TemperatureAndTintOfChromaticities) {
    RawTemperature d50;
    d50.SetChromaticity(PCStoXY());
    EXPECT_NEAR(d50.temperature, 5000.7, 0.05);
    EXPECT_NEAR(d50.tint, 9.56, 0.01);
    const ChromaXY back = d50.GetChromaticity();
    EXPECT_NEAR(back[0], 0.3457, 1e-6);
    EXPECT_NEAR(back[1], 0.3585, 1e-6);

    RawTemperature blue;
    blue.SetChromaticity({0.2, 0.2});
    EXPECT_DOUBLE_EQ(blue.temperature, 100000);
    EXPECT_EQ(kelvinField(blue.temperature), 65535); // saturates

    EXPECT_EQ(XYZtoXY({0, 0, 0}), PCStoXY());
    const std::vector<double> clamped = XYtoXYZ({0.5, 0.6});
    EXPECT_NEAR(clamped[0], 0.454545 / 0.545454, 1e-5);
    const DMatrix same = MapWhiteMatrix({0.3, 0.32}, {0.3, 0.32});
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(same(r, c), r == c ? 1 : 0, 1e-12);
}

// Robertson's published rows: from 100 mired on they lie 25 apart, and u rises by steps that change only a little from
// one to the next. A misprinted 0.24702 at 325 mired breaks that and moves a warm white by 14 K.
TEST(RawWhitePoint, TheIsotemperatureTableIsThePublishedOne) {
    ASSERT_EQ(CMM::IsothermCount, 31);
    EXPECT_EQ(CMM::Isotherms[19].mirek, 325);
    EXPECT_EQ(CMM::Isotherms[19].u, 0.24792);
    for (int i = 11; i + 1 < CMM::IsothermCount; ++i) {
        const auto step = [](int row) { return CMM::Isotherms[row].u - CMM::Isotherms[row - 1].u; };
        EXPECT_LT(std::abs(step(i + 1) - step(i)), 0.0008) << CMM::Isotherms[i].mirek;
    }

    RawTemperature warm;
    warm.SetChromaticity({0.4234, 0.3990});
    EXPECT_NEAR(warm.temperature, 3199.5, 0.05);
    EXPECT_NEAR(warm.tint, 0.25, 0.01);
}

TEST(RawWhitePoint, PlanesBeyondTheFactorsOrMatrixAreRefused) {
    CameraSensor sensor = canonSensor();
    sensor.ColorPlanes = 5;
    EXPECT_THROW(sensor.PreTransform(), MatrixError);
    sensor.ColorPlanes = 4; // the matrices have three rows
    EXPECT_THROW(sensor.PreTransform(), MatrixError);
    CameraSensor empty;
    empty.ColorPlanes = 3;
    empty.AsShotNeutral = {1, 1, 1};
    EXPECT_THROW(empty.PreTransform(), MatrixError);
}

TEST(RawColour, OutputSpacesAndClamping) {
    const DMatrix& srgb = ColorSpace_sRGB::Get().FromPCS();
    const double expected[] = {3.133617, -1.616821, -0.490740, -0.978655, 1.916061,
                               0.033513, 0.072077,  -0.229066, 1.405352};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(srgb.elements()[std::size_t(i)], expected[i], 2e-6) << i;
    EXPECT_NEAR(ColorSpace_ProPhoto::Get().FromPCS()(0, 0), 1.345753, 2e-6);
    EXPECT_NEAR(ColorSpace_ProPhoto::Get().FromPCS()(2, 2), 1.211968, 2e-6);

    // A camera that sees sRGB: white stays white, 2.5 counts as 1, -0.2 passes.
    PixelPlane plane(rgb(), ChannelType::Float, {3, 1});
    const float red[] = {1.0f, 2.5f, -0.2f};
    const float other[] = {1.0f, 0.0f, 0.0f};
    DataStorage::setData(*plane.channelReadWrite(Channel::Red), plane.rect(), red, 12);
    DataStorage::setData(*plane.channelReadWrite(Channel::Green), plane.rect(), other, 12);
    DataStorage::setData(*plane.channelReadWrite(Channel::Blue), plane.rect(), other, 12);
    CameraSensor::Transform(plane, ColorSpace_sRGB::Get().ToPCS());
    const auto r = flat<float>(plane, Channel::Red);
    EXPECT_NEAR(r[0], 1.0f, 1e-5f);
    EXPECT_NEAR(flat<float>(plane, Channel::Green)[0], 1.0f, 1e-5f);
    EXPECT_NEAR(r[1], 1.0f, 1e-5f);
    EXPECT_NEAR(r[2], -0.2f, 1e-5f);
}

TEST(RawColour, FourColourPlanesAndMatrices) {
    DMatrix fourToPCS({4, 3}, {0.2, 0.3, 0.3, 0.2, 0.25, 0.25, 0.25, 0.25, 0.2, 0.1, 0.3, 0.2});
    PixelPlane four(gcmy(), ChannelType::Float, {2, 2});
    const float half = 0.5f;
    for (const Channel channel : gcmy())
        four.channelWriteOnly(channel)->fillRect(four.rect(), &half);
    CameraSensor::Transform(four, fourToPCS);
    EXPECT_EQ(four.channelSet(), DataStorage::standardChannels(ColorSpace::RGB, true));

    // Three channels with a four-colour matrix are folded through luma and chroma.
    PixelPlane three(rgb(), ChannelType::Float, {2, 2});
    EXPECT_NO_THROW(CameraSensor::Transform(three, fourToPCS));
    EXPECT_THROW(CameraSensor::Transform(three, DMatrix({3, 2})), MatrixError);

    // Converted directly, three colours take the first three columns of a four-colour matrix and leave the fourth.
    using Conversion = void (*)(PixelPlane&, const DMatrix&, ProgressData*);
    const std::pair<Conversion, const RawColorSpace*> spaces[] = {
        {&CameraSensor::ConvertToRGB, &ColorSpace_sRGB::Get()},
        {&CameraSensor::ConvertToProPhotoRGB, &ColorSpace_ProPhoto::Get()}};
    for (const auto& [convert, space] : spaces) {
        DMatrix padded({4, 3});
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                padded(row, column) = space->ToPCS()(row, column);
            padded(row, 3) = 5;
        }
        PixelPlane plane(rgb(), ChannelType::Float, {2, 2});
        const Channel colours[] = {Channel::Red, Channel::Green, Channel::Blue};
        const float values[] = {0.2f, 0.5f, 0.8f};
        for (int c = 0; c < 3; ++c)
            plane.channelWriteOnly(colours[c])->fillRect(plane.rect(), &values[c]);
        convert(plane, padded, nullptr);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(sampleAt<float>(plane, colours[c], 1, 1), values[c], 1e-5f) << c;
        EXPECT_THROW(convert(plane, DMatrix({5, 3}), nullptr), MatrixError);
    }
}

TEST(RawColour, TransformWithToneCurveMatchesTheSeparateSteps) {
    // Samples across the whole range and beyond: white and above, negatives, NaN; a plane over several tiles.
    const ISize size(300, 70);
    PixelPlane source(DataStorage::standardChannels(ColorSpace::RGB, true), ChannelType::Float, size);
    int k = 0;
    for (const Channel channel : rgb()) {
        std::vector<float> samples(std::size_t(size.width) * std::size_t(size.height));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] =
                i % 97 == 0 ? std::nanf("") : float(int((i * 7919 + std::size_t(k) * 104729) % 1400) - 200) / 1000;
        DataStorage::setData(*source.channelReadWrite(channel), source.rect(), samples.data(),
                             std::ptrdiff_t(size.width * 4));
        ++k;
    }
    const float opaque = 1.0f;
    source.channelWriteOnly(Channel::Alpha)->fillRect(source.rect(), &opaque);
    std::vector<float> curve(4096);
    for (std::size_t i = 0; i < curve.size(); ++i)
        curve[i] = std::sqrt(float(i) / 4095);
    const DMatrix camera = matrix3({0.6, 0.3, 0.1, 0.25, 0.7, 0.05, 0.02, 0.18, 0.8});
    const DMatrix fourColors({4, 3}, {0.2, 0.3, 0.3, 0.2, 0.25, 0.25, 0.25, 0.25, 0.2, 0.1, 0.3, 0.2});
    for (const DMatrix& matrix : {camera, fourColors}) {
        PixelPlane twoSteps = source, onePass = source;
        ASSERT_TRUE(CameraSensor::TakesToneCurveWithTransform(onePass, curve));
        CameraSensor::Transform(twoSteps, matrix);
        CameraSensor::SetToneCurve(twoSteps, curve, nullptr);
        CameraSensor::TransformWithToneCurve(onePass, matrix, curve, nullptr);
        ASSERT_EQ(onePass.channelType(), ChannelType::UInt16);
        for (const Channel channel : DataStorage::standardChannels(ColorSpace::RGB, true))
            EXPECT_EQ(flat<quint16>(onePass, channel), flat<quint16>(twoSteps, channel)) << int(channel);

        // By way of ProPhoto RGB, where the gain of the matrix takes values past 1 that are limited there.
        PixelPlane throughProPhoto = source, threeSteps = source;
        const DMatrix gained = 1.4 * CameraSensor::FoldedMatrix(3, matrix);
        CameraSensor::ConvertToProPhotoRGB(threeSteps, gained, nullptr);
        CameraSensor::ConvertFromProPhotoRGB(threeSteps, nullptr);
        CameraSensor::SetToneCurve(threeSteps, curve, nullptr);
        CameraSensor::TransformThroughProPhotoWithToneCurve(throughProPhoto, gained, curve, nullptr);
        for (const Channel channel : DataStorage::standardChannels(ColorSpace::RGB, true))
            EXPECT_EQ(flat<quint16>(throughProPhoto, channel), flat<quint16>(threeSteps, channel)) << int(channel);
    }
    EXPECT_FALSE(CameraSensor::TakesToneCurveWithTransform(source, {}));
    EXPECT_THROW(CameraSensor::TransformWithToneCurve(source, DMatrix({3, 2}), curve, nullptr), MatrixError);
}

TEST(RawLab, NeutralsStayNeutral) {
    LabStruct<float> lab;
    CameraSensor::RGBtoLAB(lab, {65535, 65535, 65535});
    EXPECT_NEAR(lab.L, 100, 0.01);
    EXPECT_NEAR(lab.a, 0, 0.01);
    RGBstruct<unsigned short> back;
    CameraSensor::LABtoRGB(back, {50, 0, 0});
    EXPECT_NEAR(back.r, back.g, 40);
    EXPECT_NEAR(back.b, back.g, 40);
    CameraSensor::LABtoRGB(back, {100, 500, 0}); // far outside sRGB: saturates
    EXPECT_EQ(back.r, 65535);
    EXPECT_EQ(back.g, 0);

    // The neutral of a black level, as a raw reader takes it, where a cube in single precision is a unit off.
    const std::pair<RGBstruct<unsigned short>, std::array<int, 3>> blacks[] = {
        {{8106, 8141, 8154}, {8135, 8135, 8133}},
        {{13014, 12989, 12975}, {12994, 12993, 12991}},
        {{8545, 8502, 8518}, {8513, 8512, 8511}},
        {{8262, 8226, 8232}, {8235, 8234, 8232}},
    };
    for (const auto& [black, neutral] : blacks) {
        CameraSensor::RGBtoLAB(lab, black);
        lab.a = lab.b = 0;
        CameraSensor::LABtoRGB(back, lab);
        EXPECT_EQ((std::array<int, 3>{back.r, back.g, back.b}), neutral) << black.r;
    }
}

// The settings in the node tree

TEST(RawMetaData, DefaultSensorWritesExactlyItsAlwaysNodes) {
    PContainerNode root;
    CameraSensor().SetRawMetaData(root, false);
    const PContainerNode raw = root.FindContainer("TMP/FILTER_Raw");
    QStringList names;
    for (int i = 0; i < raw.DataNodeCount(); ++i)
        names << QString::fromLatin1(raw.GetDataNode(i).Name());
    EXPECT_EQ(names.join(' ').toStdString(),
              "Type Orientation BitsPerSample WhiteBalance0 WhiteBalance1 WhiteBalance2 ExposureTime ColorTempAsShot "
              "TintAsShot ISO FocalLength ApertureValue FNumber Make Model DefaultScaleH DefaultScaleV MosaicType");
    EXPECT_EQ(raw.GetDataNode("WhiteBalance0").GetValue(0).typeId(), QMetaType::Float);

    CameraSensor sensor;
    sensor.FourColor = true;
    sensor.DefaultCropOrigin = {4};
    sensor.CameraToPCS = DMatrix({4, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    sensor.SetRawMetaData(root, true);
    EXPECT_FALSE(raw.GetDataNode("WhiteBalance3").IsEmpty());
    EXPECT_TRUE(raw.GetDataNode("DefaultCropOrigin").IsEmpty());
    EXPECT_EQ(raw.GetDataNode("ToneCurve").Name(), "ToneCurve"); // written, empty as the curve
    EXPECT_EQ(raw.GetDataNode("CameraToPCS_Size").GetValue(0).toInt(), 3);
    EXPECT_EQ(raw.GetDataNode("CameraToPCS_Size").GetValue(1).toInt(), 4);
    EXPECT_EQ(raw.GetDataNode("CameraToPCS").GetValue(3).toDouble(), 4.0);
    EXPECT_EQ(raw.GetDataNode("Temperature1").GetValue(0).toDouble(), 5000.0);
}

TEST(RawText, MakeAndModelLoseTheirNul) {
    EXPECT_EQ(sensorText(QByteArray("Canon EOS 6D\0\0junk", 19)), QStringLiteral("Canon EOS 6D"));
    EXPECT_EQ(sensorText(QByteArray("  Pentax \xE9  ")), QStringLiteral("Pentax \u00E9"));
    EXPECT_EQ(modelCrc(QStringLiteral(" Canon PowerShot A640 ")), 0x84E8AB94u);
}

} // namespace
} // namespace Nirax::Test
