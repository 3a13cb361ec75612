// The point adjustments through Apply: the numbers they promise, for each sample type, in place and into another
// plane, and nothing changed outside the dirty area.

#include "datastorage/color/ProfileRegistry.h"
#include "datastorage/transfer/ChannelTransfer.h"
#include "document/adjustments/HueSaturation.h"
#include "document/adjustments/LevelsCurves.h"
#include "document/adjustments/ToneAdjustments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <tuple>

namespace Nirax::Document {
namespace {

using namespace DataStorage;

constexpr ISize planeSize{150, 100};
constexpr IRect dirtyRect{20, 10, 140, 90};
const ChannelSet gray{Channel::Gray}, rgb{Channel::Red, Channel::Green, Channel::Blue};
const ChannelSet cmyk{Channel::Cyan, Channel::Magenta, Channel::Yellow, Channel::Black};

/// One sample type's samples of a pixel, one a channel of the case, in the type's own units.
using Pixel = std::vector<double>;

struct TypedExample {
    Pixel in1, out1, in2, out2;
};

struct Example {
    const char* name;
    std::function<Adjustment*()> make;
    ChannelSet channels;
    std::optional<TypedExample> u8, u16, f32;
};

template <class T>
constexpr ChannelType typeOf() {
    return std::is_same_v<T, std::uint8_t>    ? ChannelType::UInt8
           : std::is_same_v<T, std::uint16_t> ? ChannelType::UInt16
                                              : ChannelType::Float;
}

/// The left tiles are uniform in1; from x = 64 on, rows alternate between in1 and in2.
template <class T>
PixelPlane input(const ChannelSet& channels, const TypedExample& example) {
    PixelPlane plane(channels, typeOf<T>(), planeSize);
    int k = 0;
    for (Channel channel : channels) {
        const T first = T(example.in1[k]), second = T(example.in2[k]);
        ++k;
        DataChannel* data = plane.channelReadWrite(channel);
        data->fillRect(plane.rect(), &first);
        for (int y = 1; y < planeSize.height; y += 2)
            data->fillRect({64, y, planeSize.width, y + 1}, &second);
    }
    return plane;
}

template <class T>
T sampleAt(const PixelPlane& plane, Channel channel, IPoint at) {
    T value{};
    getData(*plane.channelReadOnly(channel), {at.x, at.y, at.x + 1, at.y + 1}, &value, sizeof(T));
    return value;
}

template <class T>
void check(const Example& example, const TypedExample& typed, bool inPlace) {
    SCOPED_TRACE(::testing::Message() << example.name << (inPlace ? ", in place" : ", into another plane"));
    const std::unique_ptr<Adjustment> adjustment(example.make());
    const PixelPlane original = input<T>(example.channels, typed);
    PixelPlane source = original;
    PixelPlane separate(example.channels, typeOf<T>(), planeSize);
    const T sentinel = std::is_same_v<T, float> ? T(0.125f) : T(3);
    for (Channel channel : example.channels)
        separate.channelReadWrite(channel)->fillRect(separate.rect(), &sentinel);
    PixelPlane& destination = inPlace ? source : separate;
    ChannelsDirty dirty;
    dirty.Set(example.channels, dirtyRect);
    BufferMgr buffers;
    adjustment->Apply(source, destination, dirty, 0, nullptr, buffers);

    const double tolerance = std::is_same_v<T, float> ? 1e-5 : 0;
    for (IPoint at : {IPoint{30, 20}, IPoint{100, 20}, IPoint{100, 21}, IPoint{139, 89}, IPoint{20, 10}}) {
        const bool second = at.x >= 64 && at.y % 2 == 1;
        const Pixel& expected = second ? typed.out2 : typed.out1;
        int k = 0;
        for (Channel channel : example.channels)
            EXPECT_NEAR(double(sampleAt<T>(destination, channel, at)), expected[k++], tolerance)
                << channelName(channel) << " at " << at.x << ", " << at.y;
    }
    for (IPoint at : {IPoint{19, 20}, IPoint{100, 9}, IPoint{140, 21}, IPoint{100, 90}, IPoint{0, 0}}) {
        for (Channel channel : example.channels) {
            const T expected = inPlace ? sampleAt<T>(original, channel, at) : sentinel;
            const T found = sampleAt<T>(destination, channel, at);
            EXPECT_EQ(std::memcmp(&found, &expected, sizeof(T)), 0)
                << "outside the dirty area, " << channelName(channel) << " at " << at.x << ", " << at.y;
        }
    }
}

Adjustment* levels(LevelsParams params) {
    auto* adjustment = new Adjustment_Levels;
    adjustment->SetParams(params);
    return adjustment;
}

Adjustment* curves(CurvesParams params) {
    auto* adjustment = new Adjustment_Curves;
    adjustment->SetParams(params);
    return adjustment;
}

Adjustment* brightnessContrast(float brightness, float contrast) {
    auto* adjustment = new Adjustment_BrightnessContrast;
    adjustment->SetParams({brightness, contrast});
    return adjustment;
}

Adjustment* threshold(int percent) {
    auto* adjustment = new Adjustment_Threshold;
    adjustment->SetParams({percent});
    return adjustment;
}

Adjustment* posterize(int step) {
    auto* adjustment = new Adjustment_Posterize;
    adjustment->SetParams({step, 0});
    return adjustment;
}

Adjustment* hueSaturation(float hue, float saturation, float lightness) {
    auto* adjustment = new Adjustment_HueSaturation;
    Adjustment_HueSaturation::sParams params;
    params.ranges[0].hue = hue;
    params.ranges[0].saturation = saturation;
    params.ranges[0].lightness = lightness;
    adjustment->SetParams(params);
    return adjustment;
}

CurvesParam spline(std::vector<PointT<float>> points) {
    return {true, std::move(points), {}};
}

const float nan = std::nanf("");
const float pi = 3.14159265f;

const Example examples[] = {
    {"invert", [] { return new Adjustment_Invert; }, gray, TypedExample{{200}, {55}, {0}, {255}},
     TypedExample{{1000}, {64535}, {65535}, {0}}, TypedExample{{0.25}, {0.75}, {1.5}, {-0.5}}},
    {"threshold 50 on grey", [] { return threshold(50); }, gray, TypedExample{{128}, {255}, {127}, {0}},
     TypedExample{{32768}, {65535}, {32767}, {0}}, TypedExample{{0.5}, {0}, {nan}, {1}}},
    {"threshold 50 on RGB weighs luminosity", [] { return threshold(50); }, rgb,
     TypedExample{{255, 0, 0}, {0, 0, 0}, {128, 128, 128}, {255, 255, 255}},
     TypedExample{{65535, 0, 0}, {0, 0, 0}, {32768, 32768, 32768}, {65535, 65535, 65535}},
     TypedExample{{1, 0, 0}, {0, 0, 0}, {0.6, 0.6, 0.6}, {1, 1, 1}}},
    {"threshold 0 needs a luminosity of 1", [] { return threshold(0); }, rgb,
     TypedExample{{1, 0, 0}, {0, 0, 0}, {4, 0, 0}, {255, 255, 255}}, std::nullopt, std::nullopt},
    {"levels with equal input points splits at the point",
     [] {
         return levels({{Channel::Gray, {0.5f, 0.5f, 1, 0, 1}}});
     },
     gray, TypedExample{{127}, {0}, {128}, {255}}, TypedExample{{32000}, {0}, {34000}, {65535}},
     TypedExample{{0.4}, {0}, {0.6}, {1}}},
    {"levels: the composite follows the channel's own record",
     [] {
         return levels({{Channel::None, {0, 0.5f, 1, 0, 1}}, {Channel::Gray, {0, 1, 1, 0, 0.5f}}});
     },
     gray, TypedExample{{255}, {255}, {0}, {0}}, std::nullopt, std::nullopt},
    {"levels 16-bit interpolate in 32nds",
     [] {
         return levels({{Channel::Gray, {0, 1, 1, 0.5f, 1}}});
     },
     gray, std::nullopt, TypedExample{{64}, {32768 + 31}, {65535}, {65535}}, std::nullopt},
    {"levels: gamma 10 is taken, float inputs outside 0..1 are clamped",
     [] {
         return levels({{Channel::Gray, {0, 1, 10, 0, 1}}});
     },
     gray, TypedExample{{0}, {0}, {255}, {255}}, std::nullopt, TypedExample{{-3}, {0}, {nan}, {0}}},
    {"levels: gamma 0 takes mid-tones to black, a negative gamma to white, a NaN gamma leaves them linear",
     [] {
         return levels({{Channel::Red, {0, 1, 0, 0, 1}},
                        {Channel::Green, {0, 1, -1, 0, 1}},
                        {Channel::Blue, {0, 1, nan, 0, 0.5f}}});
     },
     rgb, TypedExample{{64, 64, 100}, {0, 255, 50}, {255, 0, 255}, {255, 0, 128}}, std::nullopt,
     TypedExample{{0.25, 0.25, 0.5}, {0, 1, 0.25}, {1, 0, 1}, {1, 0, 0.5}}},
    {"levels: a float table keeps an output level above 1, an integer one saturates",
     [] {
         return levels({{Channel::Gray, {0, 0.5f, 1, 0, 1.5f}}});
     },
     gray, TypedExample{{64}, {192}, {200}, {255}}, TypedExample{{16384}, {49151}, {50000}, {65535}},
     TypedExample{{0.25}, {0.75}, {0.75}, {1.5}}},
    {"levels: a NaN output level writes 0",
     [] {
         return levels({{Channel::Gray, {0, 0.5f, 1, 0, nan}}});
     },
     gray, TypedExample{{64}, {0}, {200}, {0}}, std::nullopt, TypedExample{{0.25}, {0}, {0.75}, {0}}},
    {"curves: the two-point line is clamped below the first point",
     [] {
         return curves({{Channel::Gray, spline({{0.5f, 0}, {0.563f, 1}})}});
     },
     gray, TypedExample{{127}, {0}, {200}, {255}}, TypedExample{{30000}, {0}, {60000}, {65535}},
     TypedExample{{0.45}, {0}, {0.9}, {1}}},
    {"curves: composite after the channel's curve, identity channels take the composite",
     [] {
         return curves({{Channel::None, spline({{0, 1}, {1, 0}})},
                        {Channel::Red, spline({{0, 0}, {1, 0.5f}})},
                        {Channel::Green, {}},
                        {Channel::Blue, {}}});
     },
     rgb, TypedExample{{255, 255, 0}, {127, 0, 255}, {0, 0, 255}, {255, 255, 0}},
     TypedExample{{65535, 65535, 0}, {32767, 0, 65535}, {0, 0, 65535}, {65535, 65535, 0}},
     TypedExample{{1, 1, 0}, {0.5, 0, 1}, {0, 0, 1}, {1, 1, 0}}},
    {"brightness -200 darkens grey to 0", [] { return brightnessContrast(-200, 0); }, gray,
     TypedExample{{200}, {0}, {17}, {0}}, TypedExample{{40000}, {0}, {5}, {0}}, TypedExample{{0.7}, {0}, {1}, {0}}},
    {"brightness -200 gives CMYK full ink", [] { return brightnessContrast(-200, 0); }, cmyk,
     TypedExample{{0, 10, 200, 255}, {255, 255, 255, 255}, {7, 7, 7, 7}, {255, 255, 255, 255}},
     TypedExample{{0, 10, 200, 65535}, {65535, 65535, 65535, 65535}, {7, 7, 7, 7}, {65535, 65535, 65535, 65535}},
     TypedExample{{0, 0.1, 0.2, 1}, {1, 1, 1, 1}, {0.5, 0.5, 0.5, 0.5}, {1, 1, 1, 1}}},
    {"contrast -200 gives mid-range", [] { return brightnessContrast(0, -200); }, gray,
     TypedExample{{0}, {127}, {255}, {127}}, TypedExample{{0}, {32767}, {65535}, {32767}},
     TypedExample{{0}, {0.5}, {1}, {0.5}}},
    {"brightness +100 doubles grey", [] { return brightnessContrast(100, 0); }, gray,
     TypedExample{{100}, {200}, {200}, {255}}, TypedExample{{1000}, {2000}, {40000}, {65535}},
     TypedExample{{0.25}, {0.5}, {0.75}, {1}}},
    {"posterize rounds to the step, halves up", [] { return posterize(32); }, gray, TypedExample{{16}, {32}, {15}, {0}},
     TypedExample{{40015}, {40000}, {40016}, {40032}}, std::nullopt},
    {"posterize clamps at the maximum", [] { return posterize(32); }, gray, TypedExample{{240}, {255}, {239}, {224}},
     std::nullopt, TypedExample{{0.95}, {1}, {16.0 / 255}, {32.0 / 255}}},
    {"hue/saturation: lightness lifts grey and keeps black grey", [] { return hueSaturation(1, 0.5f, 0.2f); }, rgb,
     std::nullopt, std::nullopt, TypedExample{{0.5, 0.5, 0.5}, {0.7, 0.7, 0.7}, {0, 0, 0}, {0.2, 0.2, 0.2}}},
    {"hue/saturation keeps the intensity", [] { return hueSaturation(pi, 0, 0); }, rgb, std::nullopt, std::nullopt,
     TypedExample{{1, 0, 0}, {0, 0.5, 0.5}, {0.3, 0.3, 0.3}, {0.3, 0.3, 0.3}}},
};

class AdjustmentExamples : public ::testing::TestWithParam<Example> {};

TEST_P(AdjustmentExamples, ApplyGivesThePromisedSamplesInsideTheDirtyAreaOnly) {
    const Example& example = GetParam();
    for (bool inPlace : {true, false}) {
        if (example.u8)
            check<std::uint8_t>(example, *example.u8, inPlace);
        if (example.u16)
            check<std::uint16_t>(example, *example.u16, inPlace);
        if (example.f32)
            check<float>(example, *example.f32, inPlace);
    }
}

INSTANTIATE_TEST_SUITE_P(, AdjustmentExamples, ::testing::ValuesIn(examples),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(AdjustmentTables, TheCacheIsRebuiltForAnotherSampleTypeAndForAChange) {
    Adjustment_Curves adjustment;
    adjustment.SetParams({{Channel::Gray, spline({{0, 1}, {1, 0}})}});
    BufferMgr buffers;
    ChannelsDirty dirty;
    dirty.Set(gray, IRect(planeSize));
    PixelPlane narrow(gray, ChannelType::UInt8, planeSize), wide(gray, ChannelType::UInt16, planeSize);
    adjustment.Apply(narrow, narrow, dirty, 0, nullptr, buffers);
    adjustment.Apply(wide, wide, dirty, 0, nullptr, buffers);
    EXPECT_EQ(sampleAt<std::uint8_t>(narrow, Channel::Gray, {5, 5}), 255);
    EXPECT_EQ(sampleAt<std::uint16_t>(wide, Channel::Gray, {5, 5}), 65535);

    // A change of the curve is seen, though the cache's name and size stay.
    adjustment.SetParams({{Channel::Gray, spline({{0, 0.5f}, {1, 0}})}});
    adjustment.Apply(wide, wide, dirty, 0, nullptr, buffers);
    EXPECT_EQ(sampleAt<std::uint16_t>(wide, Channel::Gray, {5, 5}), 0);
    adjustment.Apply(narrow, narrow, dirty, 0, nullptr, buffers);
    EXPECT_EQ(sampleAt<std::uint8_t>(narrow, Channel::Gray, {5, 5}), 0);
}

TEST(AdjustmentTables, SplinesSolveTheNaturalSystemAndStayInsideTheirRange) {
    const std::vector<float> m = splineDerivatives({{0, 0}, {0.25f, 0.4f}, {0.5f, 0.5f}, {0.75f, 0.6f}, {1, 1}});
    ASSERT_EQ(m.size(), 5u);
    EXPECT_NEAR(m[1], -7.2f, 1e-4f);
    EXPECT_NEAR(m[2], 0.0f, 1e-4f);
    EXPECT_NEAR(m[3], 7.2f, 1e-4f);

    // Points out of order, doubled or outside 0..1, as a grey point may leave them, still give a whole table.
    const std::vector<std::uint8_t> table =
        splineTable<std::uint8_t>({{0.7f, 0.2f}, {0.3f, 0.9f}, {0.3f, 0.1f}, {1.5f, -1}, {nan, 0.5f}});
    EXPECT_EQ(table.size(), 256u);
    EXPECT_EQ(table[0], 128); // the first point, (0, 0.5), holds below the rest
    EXPECT_EQ(table[255], 0);

    // Three points from x > 0: the entries below the first hold its level.
    const std::vector<std::uint16_t> late = splineTable<std::uint16_t>({{0.2f, 0.3f}, {0.5f, 0.5f}, {0.9f, 0.6f}});
    EXPECT_EQ(late[0], 19661);
    EXPECT_EQ(late[818], 19661);
    EXPECT_EQ(late[4095], 39321);
}

TEST(AdjustmentTables, NormalisedMapsKeepCompositesWithEveryChannelAndDropIdentities) {
    CurvesParams withComposite{{Channel::None, spline({{0, 1}, {1, 0}})}};
    NormalizeCurvesParams(rgb, withComposite);
    EXPECT_EQ(withComposite.size(), 4u);
    CurvesParams identities{{Channel::None, {}}, {Channel::Red, {}}, {Channel::Green, spline({{0, 1}, {1, 0}})}};
    NormalizeCurvesParams(rgb, identities);
    ASSERT_EQ(identities.size(), 1u);
    EXPECT_EQ(identities.begin()->first, Channel::Green);
}

TEST(Posterize, OnePassRemovesSpecksAndLinesButKeepsRisingDiagonals) {
    Adjustment_Posterize adjustment;
    adjustment.SetParams({1, 1});
    BufferMgr buffers;
    ChannelsDirty dirty;
    dirty.Set(gray, IRect(planeSize));
    PixelPlane plane(gray, ChannelType::UInt8, planeSize);
    DataChannel* data = plane.channelReadWrite(Channel::Gray);
    const std::uint8_t flat = 64, speck = 0;
    data->fillRect(plane.rect(), &flat);
    data->fillRect({10, 10, 11, 11}, &speck); // a speck
    data->fillRect({70, 20, 71, 40}, &speck); // a vertical line
    for (int i = 0; i < 100; ++i)             // a line rising from lower left to upper right, edge to edge
        data->fillRect({50 + i, 99 - i, 51 + i, 100 - i}, &speck);
    data->fillRect({0, 50, 1, 51}, &speck); // on the plane's edge
    adjustment.Apply(plane, plane, dirty, 0, nullptr, buffers);
    EXPECT_EQ(sampleAt<std::uint8_t>(plane, Channel::Gray, {10, 10}), 64);
    EXPECT_EQ(sampleAt<std::uint8_t>(plane, Channel::Gray, {70, 30}), 64);
    EXPECT_EQ(sampleAt<std::uint8_t>(plane, Channel::Gray, {103, 46}), 0);
    EXPECT_EQ(sampleAt<std::uint8_t>(plane, Channel::Gray, {0, 50}), 0);
}

TEST(Posterize, AStepBeyondTheDialogsRangeCountsInTheSamplesOwnUnits) {
    // 16-bit samples to the nearest multiple of 1000, halves up; a step of 0 or less counts as 1.
    for (const auto& [step, in, out] : {std::tuple{1000, 1400, 1000}, {1000, 1500, 2000}, {0, 1401, 1401}}) {
        Adjustment_Posterize adjustment;
        adjustment.SetParams({step, 0});
        BufferMgr buffers;
        ChannelsDirty dirty;
        dirty.Set(gray, IRect(planeSize));
        PixelPlane plane(gray, ChannelType::UInt16, planeSize);
        const std::uint16_t sample = std::uint16_t(in);
        plane.channelReadWrite(Channel::Gray)->fillRect(plane.rect(), &sample);
        adjustment.Apply(plane, plane, dirty, 0, nullptr, buffers);
        EXPECT_EQ(sampleAt<std::uint16_t>(plane, Channel::Gray, {3, 3}), out) << step << ", " << in;
    }
}

TEST(HueSaturation, DefaultBoundsAreTheirDegreesInRadiansOfDoublePrecision) {
    const auto radians = [](int degrees) { return float(double(degrees) * 3.14159265358979323846 / 180.0); };
    const Adjustment_HueSaturation::sParams params;
    EXPECT_EQ(HueSaturationRange().bounds, params.ranges[0].bounds) << "a range's own default is the master's";
    EXPECT_EQ(params.ranges[0].bounds, (std::array<float, 4>{0, radians(15), radians(45), radians(60)}));
    constexpr int stored[6][4] = {{-165, -135, -105, -75}, {-105, -75, -45, -15}, {-45, -15, 15, 45},
                                  {15, 45, 75, 105},       {75, 105, 135, 165},   {135, 165, -165, -135}};
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(params.ranges[std::size_t(r) + 1].bounds[std::size_t(k)], radians(stored[r][k]))
                << r << ", " << k;
}

// The cosine of the hue is a quotient of doubles: 2R - G - B taken in single precision moves some hues by an ulp.
TEST(HueSaturation, TheHuesCosineIsTakenInDoublePrecision) {
    const float r = 0, g = 3 / 255.0f, b = 4 / 255.0f;
    const double q = 2.0f * ((r - g) * (r - g) + (r - b) * (r - b) + (g - b) * (g - b));
    const float theta = float(std::acos(std::clamp((2.0 * r - g - b) / std::sqrt(q), -1.0, 1.0)));
    EXPECT_EQ(Adjustment_HueSaturation::RGBToHSI(r, g, b)[0], 2 * std::numbers::pi_v<float> - theta);
}

TEST(HueSaturation, RangesRiseAndFallOverTheirSoftEdges) {
    Adjustment_HueSaturation::sParams params;
    params.ranges[1].hue = 1;
    Adjustment_HueSaturation::Shifts shifts;
    Adjustment_HueSaturation::Create(params, shifts);
    for (auto [entry, weight] :
         {std::pair{32, 0.0f}, {64, 0.25f}, {128, 1.0f}, {256, 0.5f}, {288, 0.125f}, {320, 0.0f}})
        EXPECT_NEAR(shifts.entries[entry][0], weight, 1e-5f) << "entry " << entry;
    EXPECT_TRUE(Adjustment_HueSaturation::sParams().isEmpty());
}

TEST(AdjustmentParameters, BrightnessAndContrastCompareExactly) {
    Adjustment_BrightnessContrast a, b;
    a.SetParams({10.0, -20.0});
    b.SetParams({10.0000001, -20.0});
    EXPECT_FALSE(a.IsEqualParameters(&b));
    b.SetParams({10.0, -20.0});
    EXPECT_TRUE(a.IsEqualParameters(&b));
}

/// Notes where the bar stands after each counted step, and asks to stop after a given number of them.
class StepRecorder : public ProgressData {
public:
    explicit StepRecorder(int stopAfter = 0) : m_stopAfter(stopAfter) {}
    void addStep(int count) override {
        ProgressData::addStep(count);
        bars.push_back(progressBarDone());
        if (int(bars.size()) == m_stopAfter)
            stopFlag = true;
    }
    std::vector<int> bars;

private:
    int m_stopAfter;
};

TEST(AdjustmentProgress, InvertGivesEveryDirtyChannelItsShareAndThresholdEveryRectangleAndTile) {
    const ChannelSet rgba = ChannelSet::standardChannels(ColorSpace::RGB, true);
    BufferMgr buffers;
    PixelPlane plane(rgba, ChannelType::UInt8, {200, 200});
    ChannelsDirty dirty;
    dirty.Set(rgba, IRect{0, 0, 100, 100});
    StepRecorder inverting;
    Adjustment_Invert().Apply(plane, plane, dirty, 0, &inverting, buffers);
    // Red, Green and Blue take a quarter each; the loop ends at Alpha, whose quarter is never stepped.
    EXPECT_EQ(inverting.bars, (std::vector<int>{25, 50, 75}));

    // Two rectangles share the range; the first touches two tiles, the second one.
    ChannelsDirty two;
    two.Set(rgb, IRect{0, 0, 128, 64});
    two.Include(rgb, IRect{0, 128, 64, 192});
    const std::uint8_t grey = 200;
    for (Channel channel : rgb)
        plane.channelReadWrite(channel)->fillRect(plane.rect(), &grey);
    StepRecorder thresholding;
    std::unique_ptr<Adjustment>(threshold(50))->Apply(plane, plane, two, 0, &thresholding, buffers);
    EXPECT_EQ(thresholding.bars, (std::vector<int>{25, 50, 100}));

    // A stop ends the work after the tile in hand: the second tile keeps its samples.
    PixelPlane stopped(rgb, ChannelType::UInt8, {200, 200});
    const std::uint8_t dark = 20;
    for (Channel channel : rgb)
        stopped.channelReadWrite(channel)->fillRect(stopped.rect(), &dark);
    StepRecorder stopping(1);
    std::unique_ptr<Adjustment>(threshold(50))->Apply(stopped, stopped, two, 0, &stopping, buffers);
    EXPECT_EQ(stopping.bars.size(), 1u);
    std::uint8_t first = 1, second = 1, third = 1;
    getData(*stopped.channelReadOnly(Channel::Red), {10, 10, 11, 11}, &first, 1);
    getData(*stopped.channelReadOnly(Channel::Red), {70, 10, 71, 11}, &second, 1);
    getData(*stopped.channelReadOnly(Channel::Red), {10, 130, 11, 131}, &third, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, dark);
    EXPECT_EQ(third, dark);
}

TEST(AdjustmentProgress, RectanglesWeighByAreaAndChannelsShareTheRangeEqually) {
    // Two rectangles of the area: the first, of two tiles, holds two thirds of it; the second, of one tile, a third.
    ChannelsDirty two;
    two.Set(rgb, IRect{0, 0, 128, 64});
    two.Include(rgb, IRect{0, 128, 64, 192});
    const LevelsParam half{0, 1, 1, 0, 0.5f};
    const CurvesParam dark = spline({{0, 0}, {1, 0.5f}});
    struct Case {
        const char* name;
        std::function<Adjustment*()> make;
        ChannelType type;
        std::vector<int> bars;
    };
    const Case cases[] = {
        // A share a rectangle by area, channel by channel 2/9 and 1/9 of the range, a step a tile.
        {"levels",
         [&] {
             return levels({{Channel::Red, half}, {Channel::Green, half}, {Channel::Blue, half}});
         },
         ChannelType::UInt8,
         {11, 22, 33, 44, 56, 67, 78, 89, 100}},
        {"curves",
         [&] {
             return curves({{Channel::Red, dark}, {Channel::Green, dark}, {Channel::Blue, dark}});
         },
         ChannelType::UInt16,
         {11, 22, 33, 44, 56, 67, 78, 89, 100}},
        // A third a channel, a step a tile of the whole area.
        {"brightness and contrast",
         [] { return brightnessContrast(10, 10); },
         ChannelType::UInt8,
         {11, 22, 33, 44, 56, 67, 78, 89, 100}},
        // A share a rectangle by area, a step a tile.
        {"hue and saturation", [] { return hueSaturation(0.5f, 0, 0); }, ChannelType::Float, {33, 67, 100}},
        // A third a channel in seven units: one for the quantisation by tiles, six for the pass by area, each
        // rectangle's share a step for each of the six tiles that it meets grown by a pixel.
        {"posterize with one pass",
         [] {
             auto* adjustment = new Adjustment_Posterize;
             adjustment->SetParams({32, 1});
             return adjustment;
         },
         ChannelType::UInt8,
         {2,  3,  5,  8,  11, 14, 17, 21, 24, 25, 27, 29, 30, 32, 33, 35, 37, 38, 41, 44, 48, 51, 54,
          57, 59, 60, 62, 63, 65, 67, 68, 70, 71, 75, 78, 81, 84, 87, 90, 92, 94, 95, 97, 98, 100}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        PixelPlane plane(rgb, example.type, {200, 200});
        BufferMgr buffers;
        StepRecorder recorder;
        std::unique_ptr<Adjustment>(example.make())->Apply(plane, plane, two, 0, &recorder, buffers);
        EXPECT_EQ(recorder.bars, example.bars);
    }
}

TEST(AdjustmentProgress, LevelsAndCurvesStopAfterTheTileInHand) {
    // One rectangle of two tiles: a stop after the first leaves the second as it was.
    ChannelsDirty dirty;
    dirty.Set(gray, IRect{0, 0, 128, 64});
    const std::pair<const char*, std::function<Adjustment*()>> cases[] = {
        {"levels",
         [] {
             return levels({{Channel::Gray, {0, 1, 1, 0, 0.5f}}});
         }},
        {"curves",
         [] {
             return curves({{Channel::Gray, spline({{0, 0}, {1, 0.5f}})}});
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        PixelPlane plane(gray, ChannelType::UInt8, {200, 200});
        const std::uint8_t light = 200;
        plane.channelReadWrite(Channel::Gray)->fillRect(plane.rect(), &light);
        BufferMgr buffers;
        StepRecorder stopping(1);
        std::unique_ptr<Adjustment>(make())->Apply(plane, plane, dirty, 0, &stopping, buffers);
        EXPECT_EQ(stopping.bars.size(), 1u);
        EXPECT_EQ(sampleAt<std::uint8_t>(plane, Channel::Gray, {10, 10}), 100);
        EXPECT_EQ(sampleAt<std::uint8_t>(plane, Channel::Gray, {70, 10}), light);
        // Stopped before it begins, it changes nothing.
        StepRecorder stopped;
        stopped.stopFlag = true;
        std::unique_ptr<Adjustment>(make())->Apply(plane, plane, dirty, 0, &stopped, buffers);
        EXPECT_TRUE(stopped.bars.empty());
        EXPECT_EQ(sampleAt<std::uint8_t>(plane, Channel::Gray, {10, 10}), 100);
    }
}

TEST(AdjustmentProgress, PosterizeRunsAsManyPassesAsItsRecordAsks) {
    // Per channel three tiles quantised, and a pass a step for each tile that the rectangles grown by a pixel meet:
    // six for (0, 0, 129, 65) and six for (0, 127, 65, 193). No pass for a negative count.
    ChannelsDirty two;
    two.Set(rgb, IRect{0, 0, 128, 64});
    two.Include(rgb, IRect{0, 128, 64, 192});
    for (const auto& [passes, steps] : {std::pair{9, 9 + 9 * 3 * 12}, {12, 9 + 12 * 3 * 12}, {-3, 9}}) {
        PixelPlane plane(rgb, ChannelType::UInt8, {200, 200});
        BufferMgr buffers;
        StepRecorder recorder;
        Adjustment_Posterize adjustment;
        adjustment.SetParams({32, passes});
        adjustment.Apply(plane, plane, two, 0, &recorder, buffers);
        EXPECT_EQ(int(recorder.bars.size()), steps) << passes;
        ASSERT_FALSE(recorder.bars.empty());
        EXPECT_EQ(recorder.bars.back(), 100) << passes;
    }
}

// What an adjustment asks to work in, from a 16-bit picture of that set and profile.
std::tuple<ChannelSet, ChannelType, const CMM::cProfile*> askedFormat(const Adjustment& adjustment, ChannelSet channels,
                                                                      ProfilePtr profile) {
    ChannelType type = ChannelType::UInt16;
    adjustment.MakeOriginDataFormat(channels, type, profile);
    return {channels, type, profile.get()};
}

// Threshold keeps every set but CMYK, which becomes RGB, and asks for the registry's RGB profile in every case.
TEST(AdjustmentFormats, ThresholdKeepsAllButCmykInTheDefaultRGBProfileAndHueSaturationAsksForFloatRGB) {
    const ProfilePtr standard = ManagerCMM_Profile()->Get(ManagerCMM_Profile()->ProfileName(ColorSpace::RGB));
    ASSERT_TRUE(standard);
    const ProfilePtr own(new CMM::cProfile);
    const ChannelSet lab = ChannelSet::standardChannels(ColorSpace::Lab, true);
    const ChannelSet rgba = ChannelSet::standardChannels(ColorSpace::RGB, true);
    const std::pair<ChannelSet, ChannelSet> sets[] = {
        {gray, gray}, {lab, lab}, {rgb, rgb}, {ChannelSet::standardChannels(ColorSpace::CMYK, true), rgba}};
    for (const auto& [given, asked] : sets)
        for (const ProfilePtr& before : {own, ProfilePtr(), standard})
            EXPECT_EQ(askedFormat(Adjustment_Threshold(), given, before),
                      std::tuple(asked, ChannelType::UInt16, standard.get()))
                << int(given.colorSpace());
    EXPECT_EQ(askedFormat(Adjustment_HueSaturation(), gray, own), std::tuple(rgb, ChannelType::Float, standard.get()));
}

// Those that work in RGB ask for the registry's own RGB profile, so that a picture which has it is adjusted in
// place; any other profile, or none, is replaced by it.
TEST(AdjustmentFormats, RGBAdjustmentsAskForTheDefaultRGBProfile) {
    const ProfilePtr standard = ManagerCMM_Profile()->Get(ManagerCMM_Profile()->ProfileName(ColorSpace::RGB));
    ASSERT_TRUE(standard);
    const Adjustment_HueSaturation hueSaturation;
    const Adjustment_BrightnessContrast brightness;
    const Adjustment_Posterize posterize;
    for (const Adjustment* adjustment :
         std::initializer_list<const Adjustment*>{&hueSaturation, &brightness, &posterize})
        for (const ProfilePtr& given : {standard, ProfilePtr(), ProfilePtr(new CMM::cProfile)})
            for (const ChannelSet& from : {rgb, gray, cmyk}) {
                ChannelSet channels = from;
                ChannelType type = ChannelType::Float;
                ProfilePtr profile = given;
                adjustment->MakeOriginDataFormat(channels, type, profile);
                EXPECT_EQ(channels, rgb);
                EXPECT_EQ(type, ChannelType::Float);
                EXPECT_EQ(profile.get(), standard.get()) << int(adjustment->Type());
            }
}

} // namespace
} // namespace Nirax::Document
