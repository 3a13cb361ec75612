#include "settings/ImageScale.h"

#include <gtest/gtest.h>

using namespace Nirax;

TEST(ImageScale, StepsAlongTheLadder) {
    const struct {
        double from, in, out;
    } cases[] = {{1.0, 1.25, 0.66},  {0.9995, 1.25, 0.66}, {0.998, 1.0, 0.66}, {0.05, 0.1, 0.05},
                 {0.01, 0.05, 0.05}, {12, 16, 10},         {16, 16, 12},       {20, 16, 16}};
    for (const auto& step : cases) {
        EXPECT_EQ(ImageScale(step.from).ZoomIn(), step.in) << step.from;
        EXPECT_EQ(ImageScale(step.from).ZoomOut(), step.out) << step.from;
    }
}

TEST(ImageScale, SliderPositionsMapBothWays) {
    const std::pair<double, double> cases[] = {{0.05, 0},           {0.075, 1.0 / 32},  {0.5, 0.375}, {1, 0.5},
                                               {2, 0.5 + 4.0 / 24}, {14, 1 - 1.0 / 48}, {16, 1}};
    for (const auto& [scale, position] : cases) {
        EXPECT_NEAR(ImageScale(scale).AsPos(), position, 1e-12);
        ImageScale set;
        set.SetByPos(position);
        EXPECT_NEAR(set, scale, 1e-12);
    }
}

TEST(ImageScale, FitsTheTighterSide) {
    EXPECT_EQ(ImageScale::Fit({0, 0, 800, 600}, {0, 0, 1600, 800}), 0.5);
    EXPECT_EQ(ImageScale::Fit({0, 0, 800, 600}, {0, 0, 0, 800}), 1.0);
}
