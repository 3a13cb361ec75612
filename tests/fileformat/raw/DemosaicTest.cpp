#include "MosaicFixture.h"

#include "fileformat/FileFormatError.h"
#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/DemosaicRows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

namespace Nirax::Test {
namespace {

using namespace Document::FileFormat;

using Method = void (*)(PixelPlane&, const QByteArray&, DataStorage::ProgressData*);

constexpr int red = 0, green = 1, blue = 2;

// Red and blue alternate every two columns of a stored row, so that the two diagonal neighbours of a site share a
// colour.
int diagonalSite(int x, int y) {
    return (x & 1) == 0 ? green : (((x >> 1) + y) & 1 ? blue : red);
}

constexpr int sixBySix[6][6] = {
    {1, 1, 0, 1, 1, 2}, {1, 1, 2, 1, 1, 0}, {2, 0, 1, 0, 2, 1},
    {1, 1, 2, 1, 1, 0}, {1, 1, 0, 1, 1, 2}, {0, 2, 1, 2, 0, 1},
};

struct Sensor {
    const char* name;
    Method method;
    Layout layout;
    QByteArray pattern;
    bool fourColors = false;
    ISize minimum;           ///< the smallest plane that is worked on
    float fringe = 1e-5f;    ///< the false colour allowed beside a step edge of 0.5
    int rowsAtFirstStep = 1; ///< the rows written when the first progress step is counted
};

std::vector<Sensor> sensors() {
    const Layout bayer = [](int x, int y) { return (x & 1) + (y & 1); }; // RGGB
    const Layout fourColor = [](int x, int y) { return (y & 1) == 0 ? ((x & 1) ? 2 : 0) : ((x & 1) ? 3 : 1); };
    const Layout exr = [](int x, int y) { return ((x >> 1) & 1) + (y & 1); };
    const Layout diagonal = diagonalSite;
    const Layout diagonalOdd = [](int x, int y) { return diagonalSite(x + 1, y); };
    const Layout xtrans = [](int x, int y) { return sixBySix[y % 6][x % 6]; };
    return {
        {"Bayer", &CameraSensor::DeMosaic, bayer, patternOf(8, 2, bayer), false, {2, 8}},
        {"FourColor", &CameraSensor::GCMYDeMosaic, fourColor, patternOf(8, 2, fourColor), true, {2, 1}},
        {"EXR",
         &CameraSensor::FujiDeMosaicEXR,
         exr,
         patternOf(8, 2, [&](int x, int y) { return exr(2 * x, y); }),
         false,
         {4, 6}},
        {"DiagonalGreenEven", &CameraSensor::FujiDeMosaic, diagonal, patternOf(4, 4, diagonal), false, {4, 6}},
        {"DiagonalGreenOdd", &CameraSensor::FujiDeMosaic, diagonalOdd, patternOf(4, 4, diagonalOdd), false, {4, 6}},
        {"SixBySix",
         &CameraSensor::FujiDeMosaic6x6,
         xtrans,
         patternOf(6, 6, xtrans),
         false,
         {6, 8},
         // Its estimates along rows lean on greens three rows away, across a step of 0.5.
         0.05f,
         6},
    };
}

class Demosaicers : public testing::TestWithParam<Sensor> {};

// The four-colour method gives RGB from luminance and colour differences; a flat field gives this colour.
std::array<float, 3> rgbOfFourColors(float g, float c, float m, float y) {
    const float luma = ((c + (m + y)) + g) * 0.25f;
    const float cb = (c + m) - (y + g), cr = (m + y) - (g + c);
    return {std::max(0.0f, cr * 1.40234375f + luma), std::max(0.0f, cb * -0.34375f + (cr * -0.7138671875f + luma)),
            std::max(0.0f, cb * 1.772461f + luma)};
}

TEST_P(Demosaicers, FlatColouredFieldIsRightInEveryPixel) {
    const Sensor& sensor = GetParam();
    const std::array<float, 4> field = {0.3f, 0.55f, 0.2f, 0.45f};
    for (const ISize size :
         {ISize(37, 29), ISize(64, 66), ISize(sensor.minimum.width, std::max(sensor.minimum.height, 2))}) {
        PixelPlane plane = mosaicOf(sensor.fourColors ? gcmy() : rgb(), size, sensor.layout,
                                    [&](int, int, int c) { return field[std::size_t(c)]; });
        sensor.method(plane, sensor.pattern, nullptr);
        const std::array<float, 3> expected = sensor.fourColors
                                                  ? rgbOfFourColors(field[0], field[1], field[2], field[3])
                                                  : std::array<float, 3>{field[0], field[1], field[2]};
        const std::vector<float> out = pixelsOf(plane, rgb());
        float worst = 0;
        for (std::size_t i = 0; i < out.size(); ++i)
            worst = std::max(worst, std::abs(out[i] - expected[i % 3]));
        EXPECT_LT(worst, 2e-6f) << sensor.name << " " << size.width << " x " << size.height;
    }
}

TEST_P(Demosaicers, SitesKeepTheirOwnSamples) {
    const Sensor& sensor = GetParam();
    if (sensor.fourColors)
        GTEST_SKIP() << "four colours become three: no site keeps its sample";
    const Scene scene = [](int x, int y, int c) { return 0.05f + 0.9f * float((x * 7 + y * 13 + c * 5) % 17) / 16; };
    const ISize size(41, 23);
    PixelPlane plane = mosaicOf(rgb(), size, sensor.layout, scene);
    sensor.method(plane, sensor.pattern, nullptr);
    const std::vector<float> out = pixelsOf(plane, rgb());
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const int c = sensor.layout(x, y);
            ASSERT_EQ(out[(std::size_t(y) * size.width + x) * 3 + c], scene(x, y, c))
                << sensor.name << " " << x << ", " << y;
        }
}

TEST_P(Demosaicers, GreyStepEdgeGainsNoFalseColour) {
    const Sensor& sensor = GetParam();
    if (sensor.fourColors)
        GTEST_SKIP() << "the four-colour method smooths its colour differences across edges";
    const ISize size(48, 36);
    // Edges along the directions that the method interpolates in: rows and columns, or the two diagonals of a
    // lattice whose odd columns lie half a row lower.
    const bool lattice = sensor.method == &CameraSensor::FujiDeMosaic;
    const std::function<bool(int, int)> edges[2] = {
        lattice ? [](int x, int y) { return x - (2 * y + (x & 1)) < -10; } : [](int x, int) { return x < 20; },
        lattice ? [](int x, int y) { return x + (2 * y + (x & 1)) < 40; } : [](int, int y) { return y < 20; },
    };
    for (const auto& dark : edges) {
        PixelPlane plane =
            mosaicOf(rgb(), size, sensor.layout, [&](int x, int y, int) { return dark(x, y) ? 0.2f : 0.7f; });
        sensor.method(plane, sensor.pattern, nullptr);
        const std::vector<float> out = pixelsOf(plane, rgb());
        // Rows and columns beyond the picture are copies from a few inward, which an edge that reaches them does not
        // match: the picture's own border stays out of the count.
        float worst = 0;
        for (int y = 2; y < size.height - 2; ++y)
            for (int x = 4; x < size.width - 4; ++x) {
                const float* pixel = &out[(std::size_t(y) * size.width + x) * 3];
                worst = std::max({worst, std::abs(pixel[0] - pixel[1]), std::abs(pixel[2] - pixel[1])});
            }
        EXPECT_LE(worst, sensor.fringe) << sensor.name << (&dark == edges ? " first edge" : " second edge");
    }
}

TEST_P(Demosaicers, PlanesTooSmallStayAsTheyAre) {
    const Sensor& sensor = GetParam();
    const Scene scene = [](int x, int y, int c) { return float(x + 2 * y + c + 1) / 64; };
    for (const ISize size : {ISize(sensor.minimum.width - 1, 12), ISize(12, sensor.minimum.height - 1), ISize(1, 1)}) {
        if (size.isEmpty())
            continue;
        PixelPlane plane = mosaicOf(sensor.fourColors ? gcmy() : rgb(), size, sensor.layout, scene);
        const std::vector<float> before = pixelsOf(plane, plane.channelSet());
        sensor.method(plane, sensor.pattern, nullptr);
        EXPECT_EQ(pixelsOf(plane, plane.channelSet()), before)
            << sensor.name << " " << size.width << " x " << size.height;
    }
}

TEST_P(Demosaicers, StopFlagEndsTheWorkAsCanceled) {
    const Sensor& sensor = GetParam();
    PixelPlane plane =
        mosaicOf(sensor.fourColors ? gcmy() : rgb(), {32, 32}, sensor.layout, [](int, int, int) { return 0.5f; });
    DataStorage::ProgressData progress;
    progress.stopFlag = true;
    try {
        sensor.method(plane, sensor.pattern, &progress);
        FAIL() << sensor.name << " finished";
    } catch (const FileFormatError& error) {
        EXPECT_EQ(error.message(), errorText(ErrorText::Canceled));
    }
}

/// Raises the stop flag once `stopAfter` steps are counted.
struct StopAfter : DataStorage::ProgressData {
    explicit StopAfter(int after) : stopAfter(after) {}
    void addStep(int count) override {
        ProgressData::addStep(count);
        if ((steps += count) >= stopAfter)
            stopFlag = true;
    }
    std::atomic<int> steps = 0;
    int stopAfter;
};

/// How many rows equal those of the finished work, checking that all others still hold the mosaic.
int rowsFinished(const PixelPlane& plane, const PixelPlane& mosaic, const PixelPlane& finished) {
    const std::vector<float> out = pixelsOf(plane, rgb()), before = pixelsOf(mosaic, rgb()),
                             done = pixelsOf(finished, rgb());
    const auto row = [&](const std::vector<float>& samples, int y) {
        const auto begin = samples.begin() + std::ptrdiff_t(y) * plane.width() * 3;
        return std::vector<float>(begin, begin + plane.width() * 3);
    };
    int count = 0;
    for (int y = 0; y < plane.height(); ++y) {
        if (row(out, y) == row(done, y) && row(out, y) != row(before, y))
            ++count;
        else
            EXPECT_EQ(row(out, y), row(before, y)) << "row " << y << " is neither the mosaic nor finished";
    }
    return count;
}

// A stop keeps the rows written before it, and the mosaic in every other row.
TEST_P(Demosaicers, StopKeepsTheRowsWrittenAndTheMosaicBelow) {
    const Sensor& sensor = GetParam();
    const Scene scene = [](int x, int y, int c) { return 0.05f + 0.9f * float((x * 7 + y * 13 + c * 5) % 17) / 16; };
    const PixelPlane mosaic = mosaicOf(sensor.fourColors ? gcmy() : rgb(), {42, 200}, sensor.layout, scene);
    PixelPlane finished = mosaic;
    sensor.method(finished, sensor.pattern, nullptr);
    for (const int after : {1, 10, 100}) {
        PixelPlane plane = mosaic;
        StopAfter progress(after);
        EXPECT_THROW(sensor.method(plane, sensor.pattern, &progress), FileFormatError);
        // The four-colour method writes into a plane of its own, which replaces the mosaic only at the end.
        if (sensor.fourColors) {
            EXPECT_EQ(pixelsOf(plane, gcmy()), pixelsOf(mosaic, gcmy())) << "stopped after " << after;
            continue;
        }
        // The step after the last one counted throws, once its row is written.
        EXPECT_EQ(rowsFinished(plane, mosaic, finished), std::max(after + 1, sensor.rowsAtFirstStep))
            << sensor.name << " stopped after " << after;
    }
}

// Red and blue at the green sites are clamped at 0 from row 6 on; the first six rows keep negative estimates.
TEST(SixBySix, RedAndBlueAtGreenSitesAreClampedBelowTheFirstSixRows) {
    const Layout xtrans = [](int x, int y) { return sixBySix[y % 6][x % 6]; };
    const Scene checks = [&](int x, int y, int c) {
        const float v = (x / 3 + y / 2) % 2 ? 0.9f : 0.05f;
        return c == green ? v : 1.0f - v;
    };
    const ISize size(60, 60);
    PixelPlane plane = mosaicOf(rgb(), size, xtrans, checks);
    CameraSensor::FujiDeMosaic6x6(plane, patternOf(6, 6, xtrans), nullptr);
    const std::vector<float> out = pixelsOf(plane, rgb());
    int negative[2] = {0, 0}; // in the first six rows, in the others
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (xtrans(x, y) == green)
                for (const int c : {red, blue})
                    negative[y < 6 ? 0 : 1] += out[(std::size_t(y) * size.width + x) * 3 + c] < 0;
    EXPECT_GT(negative[0], 0);
    EXPECT_EQ(negative[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Raw, Demosaicers, testing::ValuesIn(sensors()),
                         [](const testing::TestParamInfo<Sensor>& info) { return info.param.name; });

TEST(BayerBands, AllCoresGiveWhatTheSinglePassGives) {
    const Layout bayer = [](int x, int y) { return (x & 1) + (y & 1); };
    const QByteArray pattern = patternOf(8, 2, bayer);
    const Scene scene = [](int x, int y, int c) {
        return float((x * 7919 + y * 104729 + c * 31) % 1000) / 1000.0f * (y > 300 ? 0.5f : 1.0f);
    };
    for (const ISize size : {ISize(67, 600), ISize(33, 257)}) {
        PixelPlane single = mosaicOf(rgb(), size, bayer, scene);
        PixelPlane banded = single;
        Demosaicing::bayerInBands(single, pattern, nullptr, 0);
        for (const int rows : {64, 128}) {
            PixelPlane plane = banded;
            DataStorage::ProgressData progress;
            Demosaicing::bayerInBands(plane, pattern, &progress, rows);
            ASSERT_EQ(pixelsOf(plane, rgb()), pixelsOf(single, rgb())) << size.height << " in bands of " << rows;
        }
    }
    PixelPlane plane = mosaicOf(rgb(), {16, 512}, bayer, scene);
    DataStorage::ProgressData stopped;
    stopped.stopFlag = true;
    EXPECT_THROW(Demosaicing::bayerInBands(plane, pattern, &stopped, 64), FileFormatError);
}

// Bands that stop on several cores keep every row that they counted, and only those, also in a band of two rows of
// tiles that stops in its second.
TEST(BayerBands, StopKeepsEveryRowCounted) {
    const Layout bayer = [](int x, int y) { return (x & 1) + (y & 1); };
    const QByteArray pattern = patternOf(8, 2, bayer);
    const Scene scene = [](int x, int y, int c) { return float((x * 7919 + y * 104729 + c * 31) % 1000) / 1000.0f; };
    const PixelPlane mosaic = mosaicOf(rgb(), {40, 1000}, bayer, scene);
    PixelPlane finished = mosaic;
    Demosaicing::bayerInBands(finished, pattern, nullptr, 0);
    for (const int after : {1, 300}) {
        PixelPlane plane = mosaic;
        StopAfter progress(after);
        EXPECT_THROW(Demosaicing::bayerInBands(plane, pattern, &progress, 128), FileFormatError);
        EXPECT_LT(progress.steps, plane.height());
        EXPECT_EQ(rowsFinished(plane, mosaic, finished), progress.steps) << "stopped after " << after;
    }
}

// Balancing the samples as the demosaicing reads them gives the picture of the two steps one after the other, in
// bands or in one pass; planes too small to demosaic are still balanced.
TEST(BayerBands, BalancingAsReadIsTheWhiteBalanceStep) {
    const Layout bayer = [](int x, int y) { return (x & 1) + (y & 1); };
    const Scene scene = [](int x, int y, int c) { return float((x * 7919 + y * 104729 + c * 31) % 1000) / 1000.0f; };
    CameraSensor sensor;
    sensor.MosaicType = int(MosaicKind::Bayer);
    sensor.CFAPattern = patternOf(8, 2, bayer);
    sensor.WhiteBalance = {1.7f, 1.0f, 0.43f, 1.0f};
    for (const ISize size : {ISize(67, 600), ISize(33, 70), ISize(9, 7)}) {
        PixelPlane stepwise = mosaicOf(rgb(), size, bayer, scene);
        PixelPlane together = stepwise;
        CameraSensor::SetWhiteBalance(stepwise, sensor.WhiteBalance, nullptr);
        CameraSensor::DeMosaic(stepwise, sensor.CFAPattern, nullptr);
        DataStorage::ProgressData progress;
        sensor.BalanceAndDemosaic(together, 0.5, 0.5, &progress);
        EXPECT_EQ(pixelsOf(together, rgb()), pixelsOf(stepwise, rgb())) << size.width << " x " << size.height;
    }
    PixelPlane single = mosaicOf(rgb(), {67, 600}, bayer, scene);
    PixelPlane banded = single;
    const Demosaicing::Balance balance{{0.8f, 1.0f, 2.5f}};
    Demosaicing::bayerInBands(single, sensor.CFAPattern, nullptr, 0, balance);
    Demosaicing::bayerInBands(banded, sensor.CFAPattern, nullptr, 128, balance);
    EXPECT_EQ(pixelsOf(banded, rgb()), pixelsOf(single, rgb()));
}

TEST(Turn45, SizesAndAUniformPlane) {
    struct Case {
        ISize in, out;
    };
    for (const auto& [in, out] : {Case{{4000, 6}, {2828, 8}}, Case{{3, 6}, {2, 8}}, Case{{25, 17}, {18, 24}}}) {
        PixelPlane plane(rgb(), DataStorage::ChannelType::Float, in);
        const float grey = 0.375f;
        for (const Channel channel : rgb())
            plane.channelWriteOnly(channel)->fillRect(plane.rect(), &grey);
        CameraSensor::Turn45(plane, nullptr);
        ASSERT_EQ(plane.size(), out);
        EXPECT_TRUE(plane.hasChannel(Channel::Alpha));
        for (const float value : pixelsOf(plane, rgb()))
            ASSERT_NEAR(value, grey, 1e-6f) << in.width << " x " << in.height;
    }
    for (const ISize small : {ISize(2, 10), ISize(10, 5)}) {
        PixelPlane plane(rgb(), DataStorage::ChannelType::Float, small);
        CameraSensor::Turn45(plane, nullptr);
        EXPECT_EQ(plane.size(), small);
    }
}

} // namespace
} // namespace Nirax::Test
