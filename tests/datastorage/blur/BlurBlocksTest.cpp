#include "datastorage/blur/ExtendedBox.h"
#include "datastorage/blur/FastBlur.h"
#include "support/StepLog.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace Nirax::DataStorage {
namespace {

TEST(FastBlur, KernelsAreOddBoundedAndNormalised) {
    for (const auto& [sigma, taps] : {std::pair{0.0f, 3}, {0.1f, 3}, {0.5f, 5}, {1.0f, 7}, {100.0f, 255}}) {
        std::vector<float> kernel;
        ns_FastBlur::BuildGaussKernel1D(kernel, sigma, 255);
        EXPECT_EQ(std::ssize(kernel), taps) << sigma;
        EXPECT_NEAR(std::accumulate(kernel.begin(), kernel.end(), 0.0), 1, 1e-5) << sigma;
    }
}

TEST(FastBlur, ADotBecomesTheGaussianOfEachAxis) {
    constexpr int side = 61, stride = 64, middle = 30;
    const auto gauss = [](int offset, float sigma) {
        return sigma > 0 ? std::exp(-offset * offset / (2.0 * sigma * sigma)) : offset == 0;
    };
    for (const auto& [sigmaX, sigmaY] :
         {std::pair{3.0f, 5.0f}, {4.0f, 0.0f}, {0.0f, 4.0f}, {0.4f, 0.3f}, {0.0f, 0.0f}}) {
        std::vector<float> dot(stride * side), blurred(side * side);
        dot[middle * stride + middle] = 1;
        Bluring_fast<float>(side, side, dot.data(), stride, blurred.data(), side, nullptr, sigmaX, sigmaY, nullptr,
                            false);

        EXPECT_NEAR(std::accumulate(blurred.begin(), blurred.end(), 0.0), 1, 1e-3);
        const float peak = blurred[middle * side + middle];
        for (int i = 0; i < side * side; ++i)
            ASSERT_NEAR(blurred[i] / peak, gauss(i % side - middle, sigmaX) * gauss(i / side - middle, sigmaY), 0.09);
    }
}

// A step after every row of the horizontal pass and every column of the vertical one, and a stop right after a step.
TEST(FastBlur, CountsEachLineAndStopsAfterIt) {
    constexpr int width = 30, height = 20;
    std::vector<float> picture(width * height, 0.5f);
    Nirax::Test::StepLog counted;
    Bluring_fast<float>(width, height, picture.data(), width, picture.data(), width, nullptr, 2, 3, &counted, false);
    EXPECT_EQ(counted.total, height + width);
    EXPECT_EQ(counted.seen.front().expected, height + width);

    Nirax::Test::StepLog stopping(3);
    Bluring_fast<float>(width, height, picture.data(), width, picture.data(), width, nullptr, 2, 3, &stopping, false);
    EXPECT_EQ(stopping.total, 3);
}

TEST(FastBlur, ShortLinesAreConvolvedAndResultsClamped) {
    std::vector<float> line{0, 0, 1.5f, 6, 6, 6};
    Bluring_fast<float>(3, 2, line.data(), 3, line.data(), 0, nullptr, 1000, 0, nullptr, true);
    for (int x = 0; x < 3; ++x) {
        EXPECT_NEAR(line[x], 0.5, 1e-4);
        EXPECT_EQ(line[3 + x], 1);
    }
}

TEST(FastBlur, BytesAreTheRoundedFloatBlurUnlessSwitchedOff) {
    constexpr int width = 21, height = 13;
    std::vector<uchar> bytes(width * height), blurred(bytes.size());
    std::ranges::generate(bytes, std::minstd_rand());
    std::vector<float> floats(bytes.begin(), bytes.end());
    Bluring_fast<float>(width, height, floats.data(), width, floats.data(), width, nullptr, 1.5, 1.5, nullptr, false);

    bool on = false;
    Bluring_fast<uchar, uchar, 1>(width, height, bytes.data(), width, blurred.data(), width, &on, nullptr, 1.5,
                                  nullptr);
    EXPECT_EQ(blurred, bytes);

    on = true;
    ProgressData progress;
    Bluring_fast<uchar, uchar, 1>(width, height, bytes.data(), width, bytes.data(), width, &on, nullptr, 1.5,
                                  &progress);
    EXPECT_EQ(progress.progressBarDone(), 100);
    for (int i = 0; i < width * height; ++i)
        ASSERT_NEAR(bytes[i], floats[i], 0.501);
}

TEST(ExtendedBox, BothFormsOfAPassApplyTheBox) {
    using namespace ns_cltBlur;
    constexpr int count = 71, lanes = 6, stride = 72, dot = 63;
    const TB_AlgData box = TB_AlgData2D(2, 0, 3).x;
    const float taps[] = {0.1f, 4 / 15.0f, 4 / 15.0f, 4 / 15.0f, 0.1f};
    std::vector<float> lines(stride * stride);
    std::iota(&lines[dot * stride], &lines[dot * stride + lanes], 1.0f);

    for (const bool transposed : {false, true}) {
        const auto pass = [&](auto form) {
            std::vector<float> out(lines.size()), sums(stride);
            for (const int tile : {0, 1})
                form(lines.data(), out.data(), sums.data(), box, tile, count, lanes, stride, stride, transposed);
            return out;
        };
        const std::vector<float> out = pass(TB_ProcessTile);
        EXPECT_EQ(pass(TB_ProcessTile_SSE), out);
        for (int at = 0; at < count; ++at)
            for (int lane = 0; lane < lanes; ++lane)
                ASSERT_NEAR(out[transposed ? lane * stride + at : at * stride + lane],
                            std::abs(at - dot) <= 2 ? taps[at - dot + 2] * float(lane + 1) : 0, 1e-5);
    }
}

TEST(ExtendedBox, AGapClearsTheFlagsWithinReach) {
    std::vector<bool> out(8);
    ns_cltBlur::ExpandMonotone(out, {1, 1, 0, 1, 1, 1, 1, 0}, 8, 1);
    EXPECT_EQ(out, (std::vector<bool>{1, 0, 0, 0, 1, 1, 0, 0}));
}

} // namespace
} // namespace Nirax::DataStorage
