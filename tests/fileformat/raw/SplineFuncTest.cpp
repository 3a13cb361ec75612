#include "fileformat/raw/SplineFunc.h"

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

using Document::FileFormat::SplineFunc;

TEST(SplineFunc, LinesSplinesAndTheEnds) {
    std::vector<unsigned short> out;
    const QPointF two[] = {{0.25, 0.0}, {0.75, 1.0}};
    SplineFunc(two, out, 9, 65536);
    EXPECT_EQ(out, (std::vector<unsigned short>{0, 0, 0, 16384, 32768, 49151, 65535, 65535, 65535}));

    // Through three points on a parabola-like curve: the knots are exact, the rest smooth and inside the levels.
    const QPointF three[] = {{0.0, 0.0}, {0.5, 0.75}, {1.0, 1.0}};
    SplineFunc(three, out, 101, 1001);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[50], 750);
    EXPECT_EQ(out[100], 1000);
    EXPECT_TRUE(std::is_sorted(out.begin(), out.end()));
    EXPECT_GT(out[25], 375); // bowed above the straight line

    // A straight line through many points stays straight: a natural spline reproduces it.
    const QPointF line[] = {{0.0, 0.0}, {0.2, 0.2}, {0.6, 0.6}, {1.0, 1.0}};
    SplineFunc(line, out, 11, 11);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(out[std::size_t(i)], i);
}

TEST(SplineFunc, UnorderedDuplicateAndNoPoints) {
    std::vector<unsigned short> out;
    const QPointF odd[] = {{0.5, 0.5}, {0.5, 0.9}, {0.2, 0.1}, {1.0, 1.0}};
    SplineFunc(odd, out, 5, 5);
    EXPECT_EQ(out.size(), 5u);
    EXPECT_EQ(out[2], 2); // the second point at 0.5 is left out
    SplineFunc({}, out, 4, 4);
    EXPECT_EQ(out, (std::vector<unsigned short>{0, 1, 2, 3}));
    SplineFunc({}, out, 0, 4);
    EXPECT_TRUE(out.empty());
}

} // namespace
} // namespace Nirax::Test
