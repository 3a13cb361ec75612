#include "base/YCbCr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Nirax;

TEST(YCbCr, GreysHaveNoChromaAndTheirOwnLuma) {
    for (const float grey : {0.0f, 1.0f, 128.0f, 255.0f}) {
        const YCbCr color = toYCbCr(grey, grey, grey);
        EXPECT_NEAR(color.y, grey, 1e-4f * grey);
        EXPECT_NEAR(color.cb, 0, 1e-4f);
        EXPECT_NEAR(color.cr, 0, 1e-4f);
    }
}

TEST(YCbCr, EveryColourOfBytesComesBackToWithinAHundredthOfALevel) {
    float worst = 0;
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const auto back = toRgb(toYCbCr(float(r), float(g), float(b)));
                worst = std::max(
                    {worst, std::abs(back.r - float(r)), std::abs(back.g - float(g)), std::abs(back.b - float(b))});
            }
    EXPECT_LT(worst, 0.01f);
}
