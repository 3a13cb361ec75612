// The kernels on whole channels, through the driver, and their factories.

#include "datastorage/kernels/Combiner.h"
#include "datastorage/kernels/Factories.h"
#include "datastorage/planes/DataProcessing.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cmath>
#include <span>
#include <thread>
#include <typeinfo>

namespace Nirax::Test {
namespace {

using namespace DataStorage;

constexpr ISize size{150, 70};
constexpr ChannelType u8 = ChannelType::UInt8, u16 = ChannelType::UInt16, f32 = ChannelType::Float;

/// What a kernel should give for one pixel; NaN where the test does not care.
using Formula = std::function<double(const double* in)>;

/// Runs a kernel over patchy noise that every type holds exactly. Returns the largest distance from the formula.
double largestError(const BaseDataProcessing& kernel, const Formula& formula, unsigned seed) {
    std::vector<DataChannel> channels;
    std::vector<std::vector<double>> samples;
    for (int i = 1; kernel.ArgumentType(i) != ChannelType::None; ++i) {
        const DataChannel bytes = seededChannel(size, u8, seed * 8 + i, Texture::Patchy);
        channels.emplace_back(bytes, kernel.ArgumentType(i));
        samples.push_back(flat<double>(bytes));
    }
    std::vector<DataProcessingArgument> arguments;
    for (const DataChannel& channel : channels)
        arguments.emplace_back(&channel);
    DataChannel result(size, kernel.ArgumentType(0));
    DataProcessing(kernel, {&result, result.rect()}, arguments, nullptr);

    double largest = 0;
    for (std::size_t at = 0; const double actual : flat<double>(result)) {
        double in[BaseDataProcessing::maxInputs];
        for (std::size_t i = 0; i < samples.size(); ++i)
            in[i] = samples[i][at];
        if (const double expected = formula(in); !std::isnan(expected))
            largest = std::isnan(actual) ? INFINITY : std::max(largest, std::abs(actual - expected));
        ++at;
    }
    return largest;
}

constexpr double k = 0.8; // exact in 8 bits

void sweep(const Factory& factory, const Formula& formula, bool inverted = false) {
    for (unsigned seed = 0; const TypeLetters& types : factory.allTypes()) {
        const KernelPtr kernel = factory(types);
        kernel->SetMasterCoeff(k);
        kernel->invertChannels = inverted;
        // Roundings in 8 bits add up, and dividing by an alpha of one half doubles them.
        const double tolerance = types.ends_with("bbb") ? 7.0 / 255 : types.find('b') != types.npos ? 3.0 / 255 : 2e-4;
        EXPECT_LE(largestError(*kernel, formula, ++seed), tolerance) << factory.name << ' ' << types << ' ' << inverted;
    }
}

double inRange(double value) {
    return value > 0.001 && value < 0.999 ? value : NAN;
}

TEST(Kernels, ArithmeticFollowsItsFormulasInAllTypes) {
    using In = const double*;
    sweep(Op::invert, [](In v) { return 1 - v[0]; });
    sweep(Op::min, [](In v) { return std::min(v[0], v[1]); });
    sweep(Op::max, [](In v) { return std::max(v[0], v[1]); });
    sweep(Op::mul, [](In v) { return v[0] * v[1]; });
    sweep(Op::mul3, [](In v) { return v[0] * v[1] * v[2]; });
    sweep(Op::invert_mul, [](In v) { return v[0] * (1 - v[1]); });
    sweep(Op::add, [](In v) { return inRange(v[0] + v[1]); });
    sweep(Op::add_sat, [](In v) { return std::min(v[0] + k * v[1], 1.0); });
    sweep(Op::sub, [](In v) { return inRange(v[0] - v[1]); });
    sweep(Op::sub_sat, [](In v) { return std::max(v[0] - v[1], 0.0); });
    sweep(Op::alpha_blend, [](In v) { return 1 - (1 - v[0]) * (1 - k * v[1]); });
    sweep(Op::copy_not_zero, [](In v) { return v[1] != 0 ? v[0] : 0; });
    sweep(Op::zero_threshold, [](In v) { return std::abs(v[1] - k) < 0.001 ? NAN : v[1] > k ? v[0] : 0; });
    sweep(Op::ipol, [](In v) { return std::lerp(v[0], v[1], k); });
    sweep(Op::ipol3, [](In v) { return std::lerp(v[0], v[1], k * v[2]); });
    sweep(Op::ipol5, [](In v) {
        const double alpha = std::lerp(v[1], v[3], k * v[4]);
        return alpha < 0.5 ? NAN : std::lerp(v[0] * v[1], v[2] * v[3], k * v[4]) / alpha;
    });
}

double hardLight(double x, double y) {
    return y <= 0.5 ? 2 * x * y : 1 - 2 * (1 - x) * (1 - y);
}

double softLight(double x, double y) {
    const double lifted = x <= 0.25 ? ((16 * x - 12) * x + 4) * x : std::sqrt(x);
    return y <= 0.5 ? x - (1 - 2 * y) * x * (1 - x) : x + (2 * y - 1) * (lifted - x);
}

const struct Mode {
    const Factory& factory;
    double (*blend)(double background, double source); // NaN near a jump
} modes[] = {
    {Op::darken, [](double x, double y) { return std::min(x, y); }},
    {Op::multiply, [](double x, double y) { return x * y; }},
    {Op::color_burn, [](double x, double y) { return y < 0.2 ? NAN : 1 - std::min((1 - x) / y, 1.0); }},
    {Op::lighten, [](double x, double y) { return std::max(x, y); }},
    {Op::screen, [](double x, double y) { return x + y - x * y; }},
    {Op::color_dodge, [](double x, double y) { return y > 0.8 ? NAN : std::min(x / (1 - y), 1.0); }},
    {Op::plus, [](double x, double y) { return std::min(x + y, 1.0); }},
    {Op::plus_noclip, [](double x, double y) { return x + y; }},
    {Op::overlay, [](double x, double y) { return hardLight(y, x); }},
    {Op::soft_light, softLight},
    {Op::hard_light, hardLight},
    {Op::difference, [](double x, double y) { return std::abs(x - y); }},
    {Op::exclusion, [](double x, double y) { return x + y - 2 * x * y; }},
    {Op::subtract, [](double x, double y) { return std::max(x - y, 0.0); }},
    {Op::divide, [](double x, double y) { return y < 0.02 ? NAN : std::min(x / y, 1.0); }},
};

Formula composite(double (*blend)(double, double), bool inverted) {
    return [=](const double* v) {
        const auto flip = [=](double value) { return inverted ? 1 - value : value; };
        const double x = flip(v[0]), b = v[1], y = flip(v[2]), s = k * v[3], alpha = b + s - b * s;
        const double sum = (1 - s) * b * x + (1 - b) * s * y + b * s * blend(x, y);
        return alpha < 0.5 ? NAN : flip(std::min(sum / alpha, 1.0));
    };
}

TEST(Kernels, BlendModesFollowTheirFormulasInAllTypes) {
    sweep(Op::blend, composite([](double, double y) { return y; }, false));
    for (const Mode& mode : modes)
        for (bool inverted : {false, true})
            sweep(mode.factory, composite(mode.blend, inverted), inverted);
}

TEST(Kernels, BlendingInPlaceAtAnOffsetEqualsBlendingSingleSamples) {
    constexpr IPoint offset{-13, -5};
    const DataChannel background = seededChannel(size, u16, 1, Texture::Patchy), alpha = seededChannel(size, u16, 2);
    const ISize sourceSize{size.width - offset.x, size.height - offset.y};
    const DataChannel source = seededChannel(sourceSize, u8, 3, Texture::Patchy);
    DataChannel mask = channelOf<std::uint8_t>(sourceSize, [](int x, int y) { return (x * y) % 255 + 1; });
    const std::uint8_t zero = 0;
    mask.tileFill(1, &zero);
    const auto back = flat<std::uint16_t>(background), backAlpha = flat<std::uint16_t>(alpha);
    const auto colour = flat<std::uint8_t>(source), cover = flat<std::uint8_t>(mask);

    for (const Mode& mode : modes) {
        const KernelPtr kernel = mode.factory("wwbb");
        kernel->SetMasterCoeff(0.7f);
        const DataChannel expected = channelOf<std::uint16_t>(size, [&](int x, int y) {
            const int at = y * size.width + x, from = (y - offset.y) * sourceSize.width + x - offset.x;
            const std::array<const void*, 4> in{&back[at], &backAlpha[at], &colour[from], &cover[from]};
            std::uint16_t sample = back[at];
            if (cover[from] != 0)
                kernel->Do(&sample, in, {1, 1}, 0);
            return sample;
        });
        DataChannel result = background;
        DataProcessing(*kernel, {&result, result.rect()}, &result, &alpha, {&source, offset}, {&mask, offset}, nullptr);
        EXPECT_EQ(difference(result, expected), "") << mode.factory.name;

        kernel->SetMasterCoeff(0);
        DataProcessing(*kernel, {&result, result.rect()}, &result, &alpha, {&source, offset}, {&mask, offset}, nullptr);
        EXPECT_EQ(difference(result, expected), "") << mode.factory.name << " at opacity 0";
    }
}

TEST(Kernels, UniformInputsGiveUniformTiles) {
    DataChannel grey(size, u8), result = seededChannel(size, f32, 1);
    const std::uint8_t value = 100;
    grey.fillRect(grey.rect(), &value);
    DataProcessing(*Op::blend("fbbb"), {&result, result.rect()}, &grey, &grey, &grey, &grey, nullptr);
    for (int tile = 0; tile < result.tileCount(); ++tile) {
        float sample = 0;
        EXPECT_TRUE(result.isTileMonotone(tile, &sample));
        EXPECT_NEAR(sample, 100.0 / 255, 1e-4);
    }
}

// Each input's tile holds one value on its left half and another on its right, or one value where both are the same.
// Drawn alone, the left half has equal samples in mixed tiles: it takes the general path, as the whole tile does, so
// the pixel does not depend on where the drawn region cuts its tile.
TEST(Kernels, APixelDoesNotDependOnWhereTheRegionCutsItsTile) {
    const struct {
        const Factory& factory;
        const char* types;
        float coeff;
        std::vector<double> left, right;
        double expected;
    } cases[] = {
        {Op::blend, "bbbb", 0.5, {0, 255, 200, 200}, {10, 128, 100, 64}, 79},
        {Op::blend, "wbbb", 0.5, {0, 255, 200, 200}, {10, 128, 100, 64}, 20236},
        {Op::blend, "fbbb", 0.5, {0, 255, 255, 128}, {10, 128, 100, 64}, 0.25197223},
        {Op::blend, "bbbb", 0.5, {0, 255, 200, 200}, {10, 255, 100, 64}, 78}, // an opaque background tile
        {Op::add_sat, "fff", 0.5, {0, 3}, {0.5, 0.25}, 1},
        {Op::add_sat, "fff", 0.5, {0, 0.6}, {0.5, 0.25}, 0.29999998},
        {Op::alpha_blend, "bbb", 0.5, {100, 1}, {50, 2}, 100},
        {Op::ipol3, "bbbw", 0.5, {10, 250, 50000}, {10, 250, 1000}, 102},
        {Op::ipol3, "bbbw", 1, {10, 250, 33024}, {10, 250, 1000}, 130}, // the hint is asked at a full coefficient
    };
    constexpr ISize tile{tileSide, tileSide};
    const IRect whole{{}, tile}, leftHalf{0, 0, tileSide / 2, tileSide}, rightHalf{tileSide / 2, 0, tileSide, tileSide};
    const auto sample = [](ChannelType type, double value) {
        double stored = 0;
        withSampleType(type, [&]<class T>(T) { storeUnaligned(&stored, T(value)); });
        return stored;
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.factory.name) + ' ' + test.types + ' ' + testing::PrintToString(test.left));
        const KernelPtr kernel = test.factory(test.types);
        kernel->SetMasterCoeff(test.coeff);
        std::vector<DataChannel> inputs;
        for (std::size_t i = 0; i < test.left.size(); ++i) {
            const ChannelType type = kernel->ArgumentType(int(i) + 1);
            const double left = sample(type, test.left[i]), right = sample(type, test.right[i]);
            DataChannel& input = inputs.emplace_back(tile, type);
            input.fillRect(whole, &left);
            input.fillRect(rightHalf, &right);
            ASSERT_EQ(input.isTileMonotone(0), test.left[i] == test.right[i]);
        }
        std::vector<DataProcessingArgument> arguments;
        for (const DataChannel& input : inputs)
            arguments.emplace_back(&input);
        for (const IRect& drawn : {leftHalf, whole}) {
            DataChannel result(tile, kernel->ArgumentType(0));
            DataProcessing(*kernel, {&result, drawn}, arguments, nullptr);
            const float actual =
                withSampleType(result.type(), [&]<class T>(T) { return float(sampleAt<T>(result, 0, 0)); });
            EXPECT_EQ(actual, float(test.expected)) << "drawn " << drawn.width() << " wide";
        }
    }
}

// The kernels whose shortcuts round in their own ways, run at once by several threads over tiles of which about half
// are uniform, and whose pieces take different paths: each thread gets what one thread alone gets.
TEST(Kernels, OneKernelServesSeveralThreadsAtOnce) {
    const struct {
        const Factory& factory;
        const char* types;
    } cases[] = {{Op::blend, "bbbb"}, {Op::add_sat, "fff"}, {Op::alpha_blend, "bbb"}, {Op::ipol3, "bbbw"}};
    constexpr ISize area{512, 256};
    constexpr int threadCount = 4, rounds = 6;
    for (const auto& test : cases) {
        const KernelPtr kernel = test.factory(test.types);
        kernel->SetMasterCoeff(0.5f);
        std::vector<DataChannel> inputs;
        for (int i = 1; kernel->ArgumentType(i) != ChannelType::None; ++i)
            inputs.emplace_back(seededChannel(area, u8, 40 + i, Texture::Patchy), kernel->ArgumentType(i));
        std::vector<DataProcessingArgument> arguments;
        for (const DataChannel& input : inputs)
            arguments.emplace_back(&input);
        const auto run = [&](DataChannel& result) {
            DataProcessing(*kernel, {&result, result.rect()}, arguments, nullptr);
        };

        DataChannel alone(area, kernel->ArgumentType(0));
        run(alone);
        std::vector<DataChannel> results(threadCount * rounds, DataChannel(area, kernel->ArgumentType(0)));
        for (int round = 0; round < rounds; ++round) {
            std::vector<std::thread> threads;
            for (int i = 0; i < threadCount; ++i)
                threads.emplace_back(run, std::ref(results[round * threadCount + i]));
            for (std::thread& thread : threads)
                thread.join();
        }
        for (const DataChannel& result : results)
            ASSERT_EQ(difference(result, alone), "") << test.factory.name;
    }
}

TEST(Kernels, CopyNotZeroKeepsTheResultUnderAZeroMask) {
    const DataChannel values = seededChannel(size, u8, 1);
    const DataChannel mask = channelOf<float>(size, [](int x, int) { return x % 2; });
    DataChannel result = channelOf<std::uint8_t>(size, [](int, int y) { return y; });
    DataProcessing(*Op::copy_not_zero("bbf"), {&result, result.rect()}, &values, &mask, nullptr);
    const auto taken = flat<std::uint8_t>(values);
    const auto expected = [&](int x, int y) { return x % 2 ? taken[y * size.width + x] : y; };
    EXPECT_EQ(difference(result, channelOf<std::uint8_t>(size, expected)), "");
}

// Not even the value that the result holds is written back: a result in memory that may only be read survives.
TEST(Kernels, CopyNotZeroWritesNothingUnderAZeroMask) {
    constexpr std::size_t count = tileSide * tileSide, bytes = count * sizeof(float);
    void* const page = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    const std::span result(static_cast<float*>(page), count);
    std::ranges::fill(result, 0.25f);
    ASSERT_EQ(mprotect(page, bytes, PROT_READ), 0);
    const std::vector<float> values(count, 0.75f);
    std::vector<float> mask(count);
    for (std::size_t i = 0; i < count; ++i)
        mask[i] = i % 2 ? -0.0f : 0.0f;
    Op::copy_not_zero("fff")->Do(page, values.data(), mask.data(), {tileSide, tileSide}, 0);
    EXPECT_TRUE(std::ranges::all_of(result, [](float value) { return value == 0.25f; }));
    munmap(page, bytes);
}

TEST(Kernels, DissolveDrawsAFixedPatternFromSeedTileAndPlace) {
    const KernelPtr kernel = GetDataProcessing_alpha_dissolve(u8, u16, 7);
    kernel->SetMasterCoeff(0.5f);
    const std::vector<std::uint16_t> opaque(2 * tileSide, 65535);
    std::vector<std::uint8_t> out(opaque.size(), 1);
    kernel->Do(out.data(), std::array<const void*, 1>{opaque.data()}, {24, 2}, 3);

    const auto row = [&](int y) {
        std::string text;
        for (int x = 0; x < 25; ++x)
            text += out[y * tileSide + x] == 255 ? '#' : out[y * tileSide + x] == 0 ? '.' : '|';
        return text;
    };
    EXPECT_EQ(row(0), "##.#..##...##.##.#.##...|");
    EXPECT_EQ(row(1), "...###.#...#...#..#.....|");
}

TEST(Kernels, DissolveCoversTheShareThatAlphaAndCoefficientGive) {
    for (const TypeLetters& types : Op::dissolve.allTypes()) {
        const KernelPtr kernel = Op::dissolve(types);
        kernel->SetMasterCoeff(0.5f);
        const DataChannel alpha = seededChannel(size, kernel->ArgumentType(1), 1);
        DataChannel result(size, kernel->ArgumentType(0));
        DataProcessing(*kernel, {&result, result.rect()}, &alpha, nullptr);
        const std::vector<double> samples = flat<double>(result);
        const auto covered = std::ranges::count(samples, 1.0);
        EXPECT_EQ(covered + std::ranges::count(samples, 0.0), std::ssize(samples)) << types;
        EXPECT_NEAR(double(covered) / samples.size(), 0.25, 0.04) << types;
    }
}

// A mode's class over its five types, built on the stack for one call, is the kernel that the factory makes for them.
TEST(KernelFactories, AModesClassOverItsTypesIsTheFactorysKernel) {
    DataProcessing_multiply<u8, u8, u8, u8, u8> multiply;
    DataProcessing_subtract<u16, u8, u8, f32, u16> subtract;
    DataProcessing_overlay<f32, u16, u16, u8, f32> overlay;
    DataProcessing_color_burn<u8, f32, f32, u16, u8> colorBurn;
    DataProcessing_divide<u16, u16, u16, u16, u16> divide;
    DataProcessing_soft_light<u8, u8, u8, u16, u16> softLight;
    const struct {
        BaseDataProcessing& named;
        const Factory& factory;
        const char* types;
    } table[] = {
        {multiply, Op::multiply, "bbbb"},    {subtract, Op::subtract, "wbfw"}, {overlay, Op::overlay, "fwbf"},
        {colorBurn, Op::color_burn, "bfwb"}, {divide, Op::divide, "wwww"},     {softLight, Op::soft_light, "bbww"},
    };
    const auto run = [](const BaseDataProcessing& kernel) {
        std::vector<DataChannel> inputs;
        for (int i = 1; kernel.ArgumentType(i) != ChannelType::None; ++i)
            inputs.emplace_back(seededChannel(size, u8, 60 + i, Texture::Patchy), kernel.ArgumentType(i));
        std::vector<DataProcessingArgument> arguments;
        for (const DataChannel& input : inputs)
            arguments.emplace_back(&input);
        DataChannel result(size, kernel.ArgumentType(0));
        DataProcessing(kernel, {&result, result.rect()}, arguments, nullptr);
        return result;
    };
    for (const auto& [named, factory, types] : table) {
        SCOPED_TRACE(std::string(factory.name) + ' ' + types);
        const KernelPtr made = factory(types);
        for (int index = -1; index <= BaseDataProcessing::maxInputs; ++index)
            EXPECT_EQ(named.ArgumentType(index), made->ArgumentType(index)) << index;
        EXPECT_FALSE(made->invertChannels) << "until the caller sets it";
        for (const bool inverted : {false, true}) {
            for (BaseDataProcessing* kernel : {&named, made.get()}) {
                kernel->SetMasterCoeff(0.7f);
                kernel->invertChannels = inverted;
            }
            EXPECT_EQ(difference(run(named), run(*made)), "") << inverted;
        }
        const BaseDataProcessing& madeKernel = *made;
        EXPECT_NE(typeid(named), typeid(madeKernel));
    }
}

TEST(KernelFactories, RefuseOtherTypesAndNameTheFirstThree) {
    const struct {
        const Factory& factory;
        std::vector<ChannelType> types;
        const char* named;
    } table[] = {
        {Op::invert, {u8, ChannelType::Double}, "( -1, -4 )"},
        {Op::dissolve, {ChannelType::None, u8}, "( 0, -1 )"},
        {Op::ipol, {f32, f32, rawChannelType(5)}, "( -3, -3, 5 )"},
        {Op::ipol5, {u8, u16, f32, ChannelType::Double}, "( -1, -2, -3 )"},
        {Op::blend, {ChannelType::Double, u8, u16, u8}, "( -4, -1, -2 )"},
        {Op::divide, {u16, u8, f32, ChannelType::Double}, "( -2, -1, -3 )"},
    };
    static QString logged;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { logged = text; });
    for (const auto& row : table) {
        EXPECT_FALSE(row.factory.make(row.types));
        EXPECT_EQ(logged.toStdString(), std::string(row.named) + " unsupported parameters type\n");
    }
    qInstallMessageHandler(previous);
}

TEST(KernelFactories, DifferentBackgroundTypesAreFatalBeforeAnyOtherCheck) {
    EXPECT_DEATH(GetDataProcessing_plus(ChannelType::None, u8, u16, u8, u8),
                 "Assert x1 channelType same as a1 channelType");
}

} // namespace
} // namespace Nirax::Test
