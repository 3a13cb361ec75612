// The layer combiner and the blend-if ranges against formulas worked out in double precision.

#include "document/LayerCombiner.h"
#include "document/LayerCombinerFilter.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Nirax::Document {
namespace {

using namespace DataStorage;
using Test::channelOf;
using Test::flat;
using eMode = LayerCombiner::eMode;

int sample8(const DataChannel& channel, int x, int y) {
    return Nirax::Test::sampleAt<std::uint8_t>(channel, x, y);
}
int sample8(const PixelPlane& plane, Channel channel, int x, int y) {
    return sample8(*plane.channelReadOnly(channel), x, y);
}

using Blend = std::function<double(double back, double source)>;

struct ModeCase {
    eMode mode;
    Blend blend;
    bool inksComplemented;    // on CMYK the mode works on 1 - C and writes 1 - its result
    double roundingSteps = 1; // in 8 bits, the contrast modes round doubled premultiplied terms
};

double burn(double b, double s) {
    return s == 0 ? (b == 1 ? 1 : 0) : 1 - std::min(1.0, (1 - b) / s);
}
double dodge(double b, double s) {
    return s == 1 ? (b == 0 ? 0 : 1) : std::min(1.0, b / (1 - s));
}
double hardLight(double b, double s) {
    return s <= 0.5 ? 2 * b * s : 1 - 2 * (1 - b) * (1 - s);
}
double softLight(double b, double s) {
    if (s <= 0.5)
        return b - (1 - 2 * s) * b * (1 - b);
    const double d = b <= 0.25 ? ((16 * b - 12) * b + 4) * b : std::sqrt(b);
    return b + (2 * s - 1) * (d - b);
}

const ModeCase modeCases[] = {
    {eMode::Normal, [](double, double s) { return s; }, false},
    {eMode::Darken, [](double b, double s) { return std::min(b, s); }, true},
    {eMode::Multiply, [](double b, double s) { return b * s; }, true},
    {eMode::ColorBurn, burn, true},
    {eMode::Lighten, [](double b, double s) { return std::max(b, s); }, true},
    {eMode::Screen, [](double b, double s) { return b + s - b * s; }, true},
    {eMode::ColorDodge, dodge, true},
    {eMode::LinearDodge, [](double b, double s) { return std::min(1.0, b + s); }, true},
    {eMode::Overlay, [](double b, double s) { return hardLight(s, b); }, false, 2},
    {eMode::SoftLight, softLight, false},
    {eMode::HardLight, hardLight, false, 2},
    {eMode::Difference, [](double b, double s) { return std::abs(b - s); }, true},
    {eMode::Exclusion, [](double b, double s) { return b + s - 2 * b * s; }, true},
    {eMode::Subtract, [](double b, double s) { return std::max(0.0, b - s); }, true},
    {eMode::Divide, [](double b, double s) { return s == 0 ? 1 : std::min(1.0, b / s); }, true},
};

// Each pixel of the test picture is one combination of these, away from the modes' switching points.
constexpr double levels[] = {0, 0.2, 0.35, 0.6, 0.8, 1};
constexpr int levelCount = std::size(levels);
constexpr ISize pictureSize{levelCount * levelCount, levelCount* levelCount};

struct Pixel {
    double back, backAlpha, source, sourceAlpha;
};

Pixel pixelAt(int x, int y) {
    return {levels[x % levelCount], levels[y % levelCount], levels[x / levelCount], levels[y / levelCount]};
}

/// The sample types' grid: what a level becomes when stored, read back as a fraction.
double stored(double value, ChannelType type) {
    switch (type) {
    case ChannelType::UInt8: return std::round(value * 255) / 255;
    case ChannelType::UInt16: return std::round(value * 65535) / 65535;
    default: return double(float(value));
    }
}

DataChannel channelFrom(ChannelType type, auto value) {
    return {channelOf<double>(pictureSize, [&](int x, int y) { return value(pixelAt(x, y)); }), type};
}

/// The source-over sum of the mode's Part, for one colour and the alpha, with opacity k.
std::pair<double, double> expected(const ModeCase& mode, Pixel p, double k, bool inks, ChannelType type) {
    const double cb = stored(p.back, type), ab = stored(p.backAlpha, type);
    const double cs = stored(p.source, type), as = stored(p.sourceAlpha, type) * k;
    const double alpha = ab + as - ab * as;
    if (alpha == 0)
        return {cb, alpha};
    const double blended = inks && mode.inksComplemented ? 1 - mode.blend(1 - cb, 1 - cs) : mode.blend(cb, cs);
    const double colour = (as * (1 - ab) * cs + ab * (1 - as) * cb + ab * as * blended) / alpha;
    return {std::min(1.0, colour), alpha};
}

double tolerance(ChannelType type, double alpha, double steps = 1) {
    // Integers round the premultiplied colour, and dividing by a small alpha magnifies that step.
    switch (type) {
    case ChannelType::UInt8: return 2.5 * steps / 255 / std::max(alpha, 0.2) + 0.5 / 255;
    case ChannelType::UInt16: return 3.0 / 65535 / std::max(alpha, 0.2);
    default: return 2e-5;
    }
}

struct TypeAndSpace {
    ChannelType type;
    ColorSpace space;
};

class CombinerTable : public testing::TestWithParam<TypeAndSpace> {};

TEST_P(CombinerTable, EveryModeMatchesItsFormula) {
    const auto [type, space] = GetParam();
    const ChannelSet colours = standardChannels(space, false);
    for (const double opacity : {1.0, 0.6}) {
        for (const ModeCase& mode : modeCases) {
            PixelPlane destination, source;
            for (Channel channel : colours) {
                destination.addChannel(channel, channelFrom(type, [](Pixel p) { return p.back; }));
                source.addChannel(channel, channelFrom(type, [](Pixel p) { return p.source; }));
            }
            destination.addChannel(Channel::Alpha, channelFrom(type, [](Pixel p) { return p.backAlpha; }));
            const DataChannel coverage = channelFrom(type, [](Pixel p) { return p.sourceAlpha; });

            LayerCombiner combiner;
            combiner.SetMode(mode.mode);
            combiner.SetOpacityCoeff(float(opacity));
            combiner.Apply(destination, IRegion(destination.rect()), source, {}, colours | ChannelSet{Channel::Alpha},
                           &coverage, false);

            const std::vector<double> alpha = flat<double>(destination, Channel::Alpha);
            int faults = 0;
            for (Channel channel : colours) {
                const std::vector<double> result = flat<double>(destination, channel);
                for (int y = 0; y < pictureSize.height; ++y)
                    for (int x = 0; x < pictureSize.width; ++x) {
                        const auto [colour, a] =
                            expected(mode, pixelAt(x, y), opacity, space == ColorSpace::CMYK, type);
                        const std::size_t i = std::size_t(y) * pictureSize.width + x;
                        if (std::abs(result[i] - colour) > tolerance(type, a, mode.roundingSteps) && ++faults <= 3)
                            ADD_FAILURE() << LayerCombiner::ModeText(mode.mode).toStdString() << " opacity " << opacity
                                          << " " << channelName(channel) << " at " << x << "," << y << ": " << result[i]
                                          << " instead of " << colour;
                        if (channel == colours.first()) {
                            EXPECT_NEAR(alpha[i], a, tolerance(type, 1)) << x << "," << y;
                        }
                    }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Types, CombinerTable,
                         testing::Values(TypeAndSpace{ChannelType::UInt8, ColorSpace::RGB},
                                         TypeAndSpace{ChannelType::UInt16, ColorSpace::RGB},
                                         TypeAndSpace{ChannelType::Float, ColorSpace::RGB},
                                         TypeAndSpace{ChannelType::UInt8, ColorSpace::CMYK},
                                         TypeAndSpace{ChannelType::UInt16, ColorSpace::CMYK},
                                         TypeAndSpace{ChannelType::Float, ColorSpace::CMYK}));

/// A small RGB picture: destination and source colours of 8 bits with their alphas.
struct SmallScene {
    explicit SmallScene(std::uint8_t back = 100, std::uint8_t backAlpha = 255, std::uint8_t source = 200,
                        std::uint8_t coverage = 255)
        : destination(standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, {70, 70}),
          source(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {70, 70}),
          coverage(ISize{70, 70}, ChannelType::UInt8) {
        for (Channel channel : standardChannels(ColorSpace::RGB, false)) {
            destination.channelReadWrite(channel)->fillRect(destination.rect(), &back);
            this->source.channelReadWrite(channel)->fillRect(destination.rect(), &source);
        }
        destination.channelReadWrite(Channel::Alpha)->fillRect(destination.rect(), &backAlpha);
        this->coverage.fillRect(this->coverage.rect(), &coverage);
    }

    void apply(const LayerCombiner& combiner, ChannelSet channels = standardChannels(ColorSpace::RGB, true)) {
        combiner.Apply(destination, IRegion(destination.rect()), source, {}, channels, &coverage, false);
    }
    int at(Channel channel) const { return sample8(destination, channel, 5, 5); }

    PixelPlane destination, source;
    DataChannel coverage;
};

TEST(LayerCombiner, OpacityAndModeAreKeptAsStored) {
    LayerCombiner combiner;
    for (const auto& [given, kept] : {std::pair{-0.5f, 0.0f}, {1.5f, 1.0f}, {0.25f, 0.25f}, {NAN, 0.0f}}) {
        combiner.SetOpacityCoeff(given);
        EXPECT_EQ(combiner.OpacityCoeff(), kept) << given;
    }

    combiner.SetOpacityCoeff(1);
    combiner.SetMode(eMode(5)); // not listed: kept, and blends as Normal
    EXPECT_EQ(int(combiner.Mode()), 5);
    SmallScene scene;
    scene.apply(combiner);
    EXPECT_EQ(scene.at(Channel::Red), 200);
    EXPECT_TRUE(LayerCombiner::ModeText(eMode(5)).isNull());

    const std::unique_ptr<LayerCombiner> copy(combiner.Clone());
    EXPECT_TRUE(copy->IsEqualParameters(&combiner));
    copy->SetMode(eMode::Multiply);
    EXPECT_FALSE(copy->IsEqualParameters(&combiner));
    copy->swap(combiner);
    EXPECT_EQ(combiner.Mode(), eMode::Multiply);
    EXPECT_EQ(int(copy->Mode()), 5);
}

TEST(LayerCombiner, PassThroughAndRefusedCallsLeaveTheDestination) {
    LayerCombiner passThrough;
    passThrough.SetMode(eMode::PassThrough);
    SmallScene scene;
    scene.apply(passThrough);
    EXPECT_EQ(scene.at(Channel::Red), 100);

    // Colour channels of mixed types: no kernel serves them, so nothing changes, alpha included.
    SmallScene mixed(100, 128);
    mixed.destination.addChannel(Channel::Green, ChannelType::UInt16);
    mixed.apply(LayerCombiner());
    EXPECT_EQ(mixed.at(Channel::Red), 100);
    EXPECT_EQ(mixed.at(Channel::Alpha), 128);

    // A destination without Alpha, and a missing coverage.
    SmallScene noAlpha;
    noAlpha.destination.dropChannel(Channel::Alpha);
    noAlpha.apply(LayerCombiner());
    EXPECT_EQ(noAlpha.at(Channel::Red), 100);
    SmallScene noCoverage;
    noCoverage.destination.channelReadWrite(Channel::Red);
    LayerCombiner().Apply(noCoverage.destination, IRegion(noCoverage.destination.rect()), noCoverage.source, {},
                          standardChannels(ColorSpace::RGB, true), nullptr, false);
    EXPECT_EQ(noCoverage.at(Channel::Red), 100);
}

TEST(LayerCombiner, ChannelsOutsideTheSetOrTheSourceAreSkipped) {
    SmallScene scene(100, 128);
    scene.source.dropChannel(Channel::Green);
    LayerCombiner combiner;
    scene.apply(combiner, {Channel::Red, Channel::Green});
    EXPECT_EQ(scene.at(Channel::Red), 200);
    EXPECT_EQ(scene.at(Channel::Green), 100);
    EXPECT_EQ(scene.at(Channel::Blue), 100);
    EXPECT_EQ(scene.at(Channel::Alpha), 128); // Alpha was not asked for
}

TEST(LayerCombiner, DissolveCopiesWhereverCovered) {
    SmallScene scene(100, 0, 200, 0);
    const std::uint8_t full = 255;
    scene.coverage.fillRect({0, 0, 10, 10}, &full);
    LayerCombiner dissolve;
    dissolve.SetMode(eMode::Dissolve);
    dissolve.SetOpacityCoeff(0.3f);
    scene.apply(dissolve);
    EXPECT_EQ(scene.at(Channel::Red), 200);
    EXPECT_EQ(scene.at(Channel::Alpha), 255); // at full strength: the caller has applied the opacity
    EXPECT_EQ(sample8(scene.destination, Channel::Red, 20, 20), 100);
    EXPECT_EQ(sample8(scene.destination, Channel::Alpha, 20, 20), 0);
}

TEST(LayerCombiner, SourceAndCoverageLieAtTheOffset) {
    SmallScene scene(100, 255, 200, 255);
    const std::uint8_t clear = 0;
    scene.coverage.fillRect({0, 0, 70, 70}, &clear);
    const std::uint8_t full = 255;
    scene.coverage.fillRect({0, 0, 4, 4}, &full);
    LayerCombiner combiner;
    combiner.Apply(scene.destination, IRegion(scene.destination.rect()), scene.source, {10, 20},
                   standardChannels(ColorSpace::RGB, true), &scene.coverage, true);
    EXPECT_EQ(sample8(scene.destination, Channel::Red, 11, 21), 200);
    EXPECT_EQ(sample8(scene.destination, Channel::Red, 1, 1), 100);
}

// Blend-if: one value channel of 8 bits under a full mask.
struct BlendIfCase {
    LayerCombinerFilter::sParam group;
    int value;
    int mask;
};

TEST(LayerCombinerFilter, GroupsAttenuateTheMaskByTheirEdges) {
    const BlendIfCase cases[] = {
        {{0, 0, 128, 128}, 129, 0},       {{0, 0, 128, 128}, 128, 255},    {{50, 100, 255, 255}, 75, 127},
        {{50, 100, 255, 255}, 49, 0},     {{50, 100, 255, 255}, 100, 255}, {{0, 0, 200, 250}, 225, 128},
        {{100, 200, 150, 250}, 160, 153}, // the rising edge wins where the edges overlap
        {{0, 0, 255, 255}, 17, 255},
    };
    for (const BlendIfCase& c : cases) {
        PixelPlane layer(ChannelSet{Channel::Gray}, ChannelType::UInt8, {8, 8});
        const std::uint8_t value = std::uint8_t(c.value);
        layer.channelReadWrite(Channel::Gray)->fillRect(layer.rect(), &value);
        DataChannel mask(ISize{8, 8}, ChannelType::UInt8);
        const std::uint8_t full = 255;
        mask.fillRect(mask.rect(), &full);
        LayerCombinerFilter filter;
        filter.thisLayer = c.group;
        filter.Apply(mask, IRegion(mask.rect()), layer, {}, layer, {});
        EXPECT_EQ(sample8(mask, 3, 3), c.mask) << c.value;
    }
}

TEST(LayerCombinerFilter, ReadsTheColourModelOfTheLayerAndBothGroupsMultiply) {
    // RGB (255, 0, 0) tests as 85; CMYK C = M = Y = 90, K = 60 as 0.
    PixelPlane rgb(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {8, 8});
    const std::uint8_t red = 255;
    rgb.channelReadWrite(Channel::Red)->fillRect(rgb.rect(), &red);
    PixelPlane cmyk(standardChannels(ColorSpace::CMYK, false), ChannelType::UInt8, {8, 8});
    for (const auto& [channel, value] :
         {std::pair{Channel::Cyan, 90}, {Channel::Magenta, 90}, {Channel::Yellow, 90}, {Channel::Black, 60}}) {
        const std::uint8_t sample = std::uint8_t(value);
        cmyk.channelReadWrite(channel)->fillRect(cmyk.rect(), &sample);
    }
    const auto masked = [](const LayerCombinerFilter& filter, const PixelPlane& first, const PixelPlane& second) {
        DataChannel mask(ISize{8, 8}, ChannelType::UInt8);
        const std::uint8_t full = 255;
        mask.fillRect(mask.rect(), &full);
        filter.Apply(mask, IRegion(mask.rect()), first, {}, second, {});
        return sample8(mask, 0, 0);
    };
    LayerCombinerFilter filter;
    filter.thisLayer = {0, 170, 255, 255}; // 85 of 170: w = 127
    EXPECT_EQ(masked(filter, rgb, rgb), 127);
    filter.underlyingLayer = {0, 170, 255, 255};
    EXPECT_EQ(masked(filter, rgb, rgb), 63);

    LayerCombinerFilter inks;
    inks.thisLayer = {1, 1, 255, 255}; // hides the value 0
    EXPECT_EQ(masked(inks, cmyk, cmyk), 0);

    // A plane beneath that lacks the layer's channels, or has another sample type, does not test that group.
    PixelPlane gray(ChannelSet{Channel::Gray}, ChannelType::UInt8, {8, 8});
    LayerCombinerFilter beneath;
    beneath.underlyingLayer = {1, 1, 255, 255};
    EXPECT_EQ(masked(beneath, rgb, gray), 255);
    PixelPlane wide(standardChannels(ColorSpace::RGB, false), ChannelType::UInt16, {8, 8});
    EXPECT_EQ(masked(beneath, rgb, wide), 255);
}

TEST(LayerCombinerFilter, SixteenBitsAndFloatUseScaledLevels) {
    const auto masked = [](ChannelType type, double value, LayerCombinerFilter::sParam group) {
        PixelPlane layer(ChannelSet{Channel::Gray}, type, {4, 4});
        layer.addChannel(Channel::Gray, DataChannel(channelOf<double>({4, 4}, [&](int, int) { return value; }), type));
        DataChannel mask(channelOf<double>({4, 4}, [](int, int) { return 1.0; }), type);
        LayerCombinerFilter filter;
        filter.thisLayer = group;
        filter.Apply(mask, IRegion(mask.rect()), layer, {}, layer, {});
        return Nirax::Test::sampleAt<double>(mask, 1, 1);
    };
    EXPECT_EQ(masked(ChannelType::UInt16, 32896.0 / 65535, {0, 0, 128, 128}), 1.0);
    EXPECT_EQ(masked(ChannelType::UInt16, 32897.0 / 65535, {0, 0, 128, 128}), 0.0);
    EXPECT_NEAR(masked(ChannelType::Float, 75.0 / 255, {50, 100, 255, 255}), 0.5, 1e-5);
    EXPECT_NEAR(masked(ChannelType::Float, 225.0 / 255, {0, 0, 200, 250}), 0.5, 1e-5);
}

} // namespace
} // namespace Nirax::Document
