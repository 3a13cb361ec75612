// What the effect draws: against its plain twin, and against renderings made elsewhere.
#include "base/Parallel.h"
#include "datastorage/transfer/Transfer.h"
#include "effect/BoxBlur.h"
#include "effect/MotionFilter.h"
#include "effect/Render.h"
#include "effect/VirnFilter.h"
#include "shared/Pictures.h"
#include "support/Sandbox.h"

#include <QCryptographicHash>
#include <QImage>
#include <gtest/gtest.h>
#include <hwy/highway.h>

#include <cmath>
#include <limits>
#include <random>

namespace Nirax::Test {
namespace {

using namespace DataStorage;
using Plain::ByteImage;

ByteImage rendered(const VirnOption& option, const ByteImage& source, const IRect& rect, int threads = 4) {
    VirnCache cache;
    PixelPlane target = blankPlane(rect.size());
    EXPECT_TRUE(VirnFilter::render({nullptr, threads}, cache, nullptr, option, rect, toPlane(source), target));
    return toImage(target);
}

/// At most `share` of the samples differ by more than `usual` levels, and none by more than `worst`.
testing::AssertionResult alike(const ByteImage& ours, const ByteImage& theirs, int usual, double share, int worst) {
    int unusual = 0, largest = 0;
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < ours.size.area(); ++i) {
            const int difference = std::abs(ours.channels[c][i] - theirs.channels[c][i]);
            unusual += difference > usual;
            largest = std::max(largest, difference);
        }
    }
    const double found = unusual / (3.0 * double(ours.size.area()));
    return testing::AssertionResult(found <= share && largest <= worst)
           << 100 * found << " % differ by more than " << usual << ", the worst by " << largest;
}

const VirnOption strong = optionWith({{"kAOA"_key, 70},
                                      {"kAOS"_key, 60},
                                      {"kAOL"_key, 60},
                                      {"kAOR"_key, 8},
                                      {"kATA"_key, 50},
                                      {"kATS"_key, 50},
                                      {"kATL"_key, 50},
                                      {"kATR"_key, 6}});
const VirnOption inverted = optionWith({{"kAOI"_key, true},
                                        {"kAOA"_key, 60},
                                        {"kAOS"_key, 50},
                                        {"kAOL"_key, 40},
                                        {"kAOR"_key, 5},
                                        {"kATI"_key, true},
                                        {"kATA"_key, 40},
                                        {"kATL"_key, 40},
                                        {"kATR"_key, 5},
                                        {"kATd"_key, 20},
                                        {"kACn"_key, 20}});

ByteImage sample(const QString& name) {
    const QImage file(samplePath(name));
    ByteImage image({file.width(), file.height()});
    for (int i = 0; i < image.size.area(); ++i)
        for (int c = 0; c < 3; ++c)
            image.channels[c][i] = std::uint8_t(file.pixel(i % file.width(), i / file.width()) >> (16 - 8 * c));
    return image;
}

TEST(EffectPicture, MatchesTheSampleRenderings) {
    SKIP_WITHOUT_SAMPLES();
    const ByteImage cat = sample("photos/cat.png");
    for (const auto& [name, option] :
         {std::pair{"default", VirnOption()}, {"strong", strong}, {"inverted", inverted}}) {
        const ByteImage expected = sample(QString("effect/cat-%1.png").arg(name));
        ASSERT_EQ(expected.size, (ISize{451, 300}));
        EXPECT_TRUE(alike(rendered(option, cat, IRect(cat.size)), expected, 0, 0.01, 1)) << name;
    }
}

/// SHA-256 of the picture's three colour planes, one after the other.
std::string checksum(const ByteImage& image) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const auto& channel : image.channels)
        hash.addData(QByteArrayView(channel.data(), qsizetype(channel.size())));
    return hash.result().toHex().toStdString();
}

// The effect's output on the photographs as it was when the stages were last changed on purpose: any
// speed-up keeps every byte, whatever the number of threads.
TEST(EffectPicture, KeepsItsBytesOnThePhotographs) {
    SKIP_WITHOUT_SAMPLES();
    const struct {
        const char* name;
        ByteImage photo;
        VirnOption option;
        const char* expected;
    } cases[] = {
        {"cat", sample("photos/cat.png"), {}, "98425e2aa2a99c04e0db88bfd9e86bd0b41fad66acfd2d1ef3d4bb375769baf0"},
        {"coffee", sample("photos/coffee.png"), strong,
         "7ec5f237e2fdfe001e2528192cd1cb03f3150b919e75ff0837eae771102db453"},
        {"rocket", sample("photos/rocket.jpg"), inverted,
         "0a9a27fe479d5729e64af529f275622f7b7de1f0d3637d9fe6234d414033f142"},
        // Large enough for many bands and blocks of work on every thread, and for a turned square in parts.
        {"made up", madeUpPhoto({2100, 1500}), {}, "398d490385d48c30619d789f7db73b8fcc0773168fec0ee0abc0f555af5ac96c"},
        {"made up, inverted", madeUpPhoto({1400, 900}), inverted,
         "c7c0942259c3454f031ca0243c460c878ae8a42bca7b6d87f179a4043e0b2273"},
    };
    for (const auto& [name, photo, option, expected] : cases) {
        ASSERT_GT(photo.size.area(), 0) << name;
        for (const int threads : {1, 3, idealThreadCount()})
            EXPECT_EQ(checksum(rendered(option, photo, IRect(photo.size), threads)), expected)
                << name << " on " << threads << " threads";
    }
}

TEST(EffectPicture, StagesMatchThePlainTwin) {
    const VirnOption widest = optionWith({{"kAOS"_key, 100},
                                          {"kAOR"_key, 25},
                                          {"kAOL"_key, 0},
                                          {"kATI"_key, true},
                                          {"kATR"_key, 25},
                                          {"kATA"_key, 0},
                                          {"kAOd"_key, 30},
                                          {"kABr"_key, -40}});
    const struct {
        const char* name;
        VirnOption option;
        ISize size;
        IRect rect;
    } cases[] = {
        {"default", {}, {331, 203}, {0, 0, 331, 203}},
        {"strong, upright", strong, {97, 260}, {0, 0, 97, 260}},
        {"inverted part", inverted, {600, 400}, {61, 130, 230, 271}},
        {"smallest", {}, {10, 10}, {0, 0, 10, 10}},
        {"sliver", strong, {400, 10}, {0, 0, 400, 10}},
        {"windows wider than the part", widest, {1500, 1000}, {700, 500, 712, 545}},
    };
    for (const auto& [name, option, size, rect] : cases) {
        const ByteImage photo = madeUpPhoto(size);
        EXPECT_TRUE(alike(rendered(option, photo, rect), Plain::render(option, photo, rect), 0, 0.01, 1)) << name;
    }
}

TEST(EffectPicture, ColorStepsMatchThePlainTwin) {
    // The cache is given stages of all kinds of colours, with greys and the faces of the cube among them.
    const IRect rect(0, 0, 203, 131);
    ByteImage colors(rect.size());
    std::vector<std::uint8_t> alpha(rect.area());
    VirnCache cache;
    EXPECT_THROW(cache.allocBuf(rect, PixelFormat({Channel::Red}, ChannelType::Float)), std::invalid_argument);
    cache.allocBuf(rect, VirnCache::stageFormat());
    EXPECT_FALSE(cache.valid) << "Binding is the effect's to declare";
    EXPECT_EQ(cache.stage1Plane.view().width, rect.width());
    EXPECT_EQ(cache.stage2Plane.view().height, rect.height());
    cache.valid = true;
    cache.stage1 = cache.stage2 = VirnOption().stage1();
    VirnFilter::Color* const stages = cache.stage2Plane.resize(rect.width(), rect.height()).first;
    std::minstd_rand random;
    for (int i = 0; i < rect.area(); ++i) {
        alpha[i] = std::uint8_t(random() % 8);
        for (int c = 0; c < 3; ++c) {
            colors.channels[c][i] = std::uint8_t(i % 10 == 0 ? random() % 4 * 85 : random());
            stages[i][c] = float(colors.channels[c][i]) / 255;
        }
    }
    PixelPlane source = blankPlane(rect.size(), true);
    setData(*source.channelWriteOnly(Channel::Alpha), rect, alpha.data(), rect.width());

    const auto tint = [](const char* color, int amount) {
        return optionWith({{"kACi"_key, true}, {"kACv"_key, color}, {"kACz"_key, amount}});
    };
    const auto saturation = [](int amount) { return optionWith({{"kASt"_key, amount}}); };
    // Colourising and saturation follow the HSI model's own arithmetic to the last bit.
    const std::pair<VirnOption, bool> cases[] = {
        {tint("RGB(255/255/0)", 50), true},
        {tint("RGB(20/200/90)", 80), true},
        {tint("RGB(0/0/255)", 100), true},
        {tint("RGB(200/90/160)", 33), true},
        {tint("RGB(9/9/9)", 100), true},
        {saturation(100), true},
        {saturation(50), true},
        {saturation(37), true},
        {saturation(1), true},
        {saturation(-43), true},
        {saturation(-100), true},
        {optionWith({{"kASH"_key, -75}}), false},
        {optionWith({{"kAWS"_key, 180}, {"kABS"_key, -50}, {"kASH"_key, 20}}), false},
        {optionWith({{"kANA"_key, 100}}), false},
        {optionWith({{"kANA"_key, 60}, {"kANS"_key, 0}}), false},
        {optionWith({{"kANA"_key, 60}, {"kANS"_key, 0}, {"kANG"_key, -90}}), false},
        {optionWith({{"kACi"_key, true}, {"kASt"_key, -43}, {"kABS"_key, 90}, {"kANA"_key, 30}}), false},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [option, exact] = cases[index];
        PixelPlane target = blankPlane(rect.size(), true);
        ASSERT_TRUE(VirnFilter::render({nullptr, 4}, cache, nullptr, option, rect, source, target));
        ByteImage expected = colors;
        Plain::adjustColors(expected, option, alpha);
        if (exact)
            EXPECT_TRUE(alike(toImage(target), expected, 0, 0, 0)) << "case " << index;
        else
            EXPECT_TRUE(alike(toImage(target), expected, 0, 0.01, 1)) << "case " << index;
    }
}

TEST(EffectPicture, IsTheSameOnAnyThreadsAndInstructionSet) {
    VirnOption option = inverted;
    option.colorizeOn = true;
    option.saturation = option.lightHueShift = option.hueShift = option.noiseAmount = 40;
    const ByteImage photo = madeUpPhoto({259, 190});
    const ByteImage expected = rendered(option, photo, IRect(photo.size), 1);
    for (const auto target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        EXPECT_TRUE(rendered(option, photo, IRect(photo.size), 8) == expected) << hwy::TargetName(target);
    }
    hwy::SetSupportedTargetsForTest(0);
}

TEST(EffectPicture, EveryTargetMatchesThePlainPathAtEveryWidth) {
    VirnOption option = strong;
    option.colorizeOn = true;
    option.saturation = option.hueShift = option.noiseAmount = 30;
    // The effect refuses anything narrower than ten pixels; a part may start anywhere in its row.
    const auto part = [](int width) { return IRect(width % 4, 1, width % 4 + width, 13); };
    std::vector<ByteImage> plain;
    hwy::SetSupportedTargetsForTest(HWY_BASELINE_SCALAR);
    for (int width = VirnFilter::smallestSide; width <= 67; ++width) {
        const ByteImage photo = madeUpPhoto({width + 3, 13});
        plain.push_back(rendered(option, photo, part(width)));
        EXPECT_TRUE(alike(plain.back(), Plain::render(option, photo, part(width)), 0, 0.01, 2)) << "width " << width;
    }
    for (const auto target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        for (int width = VirnFilter::smallestSide; width <= 67; ++width)
            EXPECT_TRUE(rendered(option, madeUpPhoto({width + 3, 13}), part(width))
                        == plain[std::size_t(width - VirnFilter::smallestSide)])
                << hwy::TargetName(target) << " width " << width;
    }
    hwy::SetSupportedTargetsForTest(0);
}

// The folds decide by their comparisons where NaN goes: a channel that is NaN throughout comes out NaN from a maximum
// (the output takes each answer that it is not above) and white from a minimum (it takes only an answer below it), on
// every instruction set and as the twin has it; the channels beside it match the twin.
TEST(EffectPicture, TheFoldsOfTheLinesKeepOrTakeNaNByTheirComparisons) {
    const ISize size(37, 23);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<VirnFilter::Color> source(size.area());
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            source[y * size.width + x] = {{nan, float((x * 7 + y * 3) % 11) / 10, float((x + y) % 2)}};
    for (const bool minimum : {false, true}) {
        std::array<Plain::Samples, 3> expected;
        for (int c = 0; c < 3; ++c) {
            Plain::Samples channel(source.size());
            std::ranges::transform(source, channel.begin(), [c](const VirnFilter::Color& color) { return color[c]; });
            expected[c] = Plain::motionFilter(size, channel, minimum, 2.5f);
        }
        for (const auto target : hwy::SupportedAndGeneratedTargets()) {
            hwy::SetSupportedTargetsForTest(target);
            VirnFilter::RasterMemory scratch;
            std::vector<VirnFilter::Color> output(size.area());
            ASSERT_TRUE(VirnFilter::motionFilter({nullptr, 4}, scratch,
                                                 {source.data(), size.width, size.height, size.width},
                                                 {output.data(), size.width, size.height, size.width}, minimum, 2.5f));
            int unlike = 0;
            for (int i = 0; i < size.area(); ++i) {
                unlike += minimum ? !(output[i][0] == 1 && expected[0][i] == 1)
                                  : !(std::isnan(output[i][0]) && std::isnan(expected[0][i]));
                for (int c = 1; c < 3; ++c)
                    unlike += !(std::abs(output[i][c] - expected[c][i]) <= 1e-4f);
            }
            EXPECT_EQ(unlike, 0) << hwy::TargetName(target) << (minimum ? " minimum" : " maximum");
        }
    }
    hwy::SetSupportedTargetsForTest(0);
}

// The twin shares these three with the fast path, so they are held against known values.

// Each written sample is the mean of its window's samples inside the raster; samples outside the rectangle keep what
// they held.
TEST(EffectPicture, BoxMeansInsideARectangle) {
    const struct {
        const char* name;
        ISize size;
        ISize radius;
        IRect rect;
    } cases[] = {
        {"no reach copies", {6, 4}, {0, 0}, {1, 1, 5, 3}},
        {"a column at the left edge", {6, 4}, {2, 0}, {0, 0, 1, 4}},
        {"windows over both edges", {5, 3}, {3, 0}, {0, 0, 5, 3}},
        {"no width", {6, 4}, {0, 0}, {2, 1, 2, 3}},
        {"a block inside", {9, 8}, {2, 3}, {3, 2, 7, 5}},
        {"columns", {5, 9}, {0, 2}, {1, 0, 3, 9}},
        {"reach beyond the raster", {4, 3}, {10, 10}, {0, 0, 4, 3}},
    };
    constexpr float untouched = -7;
    for (const auto& [name, size, radius, rect] : cases) {
        std::vector<float> src(std::size_t(size.area()));
        for (int i = 0; i < size.area(); ++i)
            src[std::size_t(i)] = float((i * 7 + i / size.width * 3) % 10) / 8;
        const auto at = [&](int x, int y) { return src[std::size_t(y * size.width + x)]; };

        std::vector<float> dst(src.size(), untouched);
        VirnFilter::boxBlurPass(radius, size, src, dst, rect);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                float expected = untouched;
                if (rect.contains({x, y})) {
                    double sum = 0;
                    int count = 0;
                    for (int v = std::max(0, y - radius.height); v <= std::min(size.height - 1, y + radius.height); ++v)
                        for (int u = std::max(0, x - radius.width); u <= std::min(size.width - 1, x + radius.width);
                             ++u, ++count)
                            sum += at(u, v);
                    expected = float(sum / count);
                }
                EXPECT_NEAR(dst[std::size_t(y * size.width + x)], expected, 1e-6) << name << ' ' << x << ' ' << y;
            }
        if (radius == ISize{}) {
            for (int y = rect.top; y < rect.bottom; ++y)
                for (int x = rect.left; x < rect.right; ++x)
                    EXPECT_EQ(dst[std::size_t(y * size.width + x)], at(x, y)) << name;
        }

        // A flat raster stays flat to the last bit, at its edges too.
        const std::vector<float> flat(src.size(), 0.25f);
        VirnFilter::boxBlurPass(radius, size, flat, dst, rect);
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                EXPECT_EQ(dst[std::size_t(y * size.width + x)], 0.25f) << name;
    }
}

TEST(EffectPicture, BoxRadii) {
    const std::pair<float, std::array<int, 3>> cases[] = {{0, {0, 0, 0}}, {0.5, {0, 0, 0}}, {1, {0, 0, 1}},
                                                          {2, {1, 1, 2}}, {10, {9, 9, 10}}, {25, {24, 24, 25}}};
    for (const auto& [sigma, radii] : cases)
        EXPECT_EQ(VirnFilter::boxesForGauss(sigma), radii) << sigma;
    EXPECT_EQ(VirnFilter::spanOfDiagonal(60'000, 80'000), 100'001);
}

TEST(EffectPicture, ToneCurves) {
    VirnFilter::s_basicCache quarters[] = {{0, 100, {0, 0.0625, 0.5, 0.9375, 1}},
                                           {0, -100, {0, 0.39685, 0.5, 0.60315, 1}},
                                           {100, 0, {0, 0.625, 0.853553, 0.966506, 1}},
                                           {-100, 0, {0, 0.033494, 0.146447, 0.375, 1}}};
    for (auto& tone : quarters) {
        const std::vector<float> expected = tone.table;
        tone.makeBasicTable(0.5f);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(tone.table[64 * i], expected[i], 1e-5) << tone.brightness << ' ' << tone.contrast;
    }
}

} // namespace
} // namespace Nirax::Test
