#include "print/PrintParams.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Nirax;

TEST(PrintParams, PlacementsPutTheGridOnTheEdgesOrTheCentreOfTheArea) {
    tPrintParams p;
    const DRect area(1, 2, 9, 12);
    const DSize grid{2, 4};
    const struct {
        tPrintParams::moveMode mode;
        DPoint want;
    } cases[] = {{tPrintParams::mmTopLeft, {1, 2}},     {tPrintParams::mmTop, {4, 2}},
                 {tPrintParams::mmTopRight, {7, 2}},    {tPrintParams::mmLeft, {1, 5}},
                 {tPrintParams::mmCenter, {4, 5}},      {tPrintParams::mmRight, {7, 5}},
                 {tPrintParams::mmBottomLeft, {1, 8}},  {tPrintParams::mmBottom, {4, 8}},
                 {tPrintParams::mmBottomRight, {7, 8}}, {tPrintParams::mmFit, {4, 5}},
                 {tPrintParams::moveMode(42), {0, 0}}};
    for (const auto& c : cases) {
        p.placement = c.mode;
        EXPECT_EQ(CalculateOffset(p, area, grid), c.want) << int(c.mode);
    }
    p.placement = tPrintParams::mmUser;
    p.userOffset = {-3, 0.5};
    EXPECT_EQ(CalculateOffset(p, area, DSize{100, 100}), (DPoint{-3, 0.5}));
    // A grid larger than the area lies left of and above it.
    p.placement = tPrintParams::mmBottomRight;
    EXPECT_EQ(CalculateOffset(p, area, DSize{10, 20}), (DPoint{-1, -8}));
}

TEST(PrintParams, FitScaleIsSinglePrecisionAndNeverNegative) {
    tPrintParams p;
    p.imageSize = {3, 7};
    p.scale = 0.1;
    EXPECT_EQ(GetActualScale(p), double(float(0.1)));
    p.placement = tPrintParams::mmFit;
    EXPECT_EQ(GetActualScale(p), double(float(27.0 / 7)));
    p.frameOn = true;
    p.frameWidth = 20;
    EXPECT_EQ(GetActualScale(p), 0.0);
    p.imageSize = {0, 0};
    EXPECT_EQ(GetActualScale(p), 0.0);
}

TEST(PrintParams, PosterSheetsStepByThePageLessTheGlueTheMarginDoesNotCover) {
    tPrintParams p;
    p.printKind = tPrintParams::pmPoster;
    p.pageRect = {50, 50, 1050, 2050};
    p.paperRect = {0, 0, 1100, 2100};
    p.glueWidth = 1.0;
    EXPECT_EQ(GetPosterPageSize(p, true), (DSize{10, 20}));
    p.glueOn = true;
    EXPECT_EQ(GetPosterPageSize(p, true), (DSize{9.5, 19.5}));
    EXPECT_EQ(GetPosterPageSize(p, false), (DSize{10, 20}));
    p.posterColumns = 1;
    EXPECT_EQ(CalculatePosterSize(p, false), (DSize{10, 20}));
    p.posterColumns = 3;
    p.posterRows = 2;
    EXPECT_EQ(CalculatePosterSize(p, false), (DSize{29, 39.5}));
    EXPECT_EQ(CalculatePosterSize(p, true), (DSize{33, 42}));
    // A right margin at least as wide as the strip leaves the whole page; a strip wider than the page too.
    p.paperRect.right = 1200;
    EXPECT_EQ(GetPosterPageSize(p, true).width, 10);
    p.glueWidth = 30;
    EXPECT_EQ(GetPosterPageSize(p, true), (DSize{10, 20}));
    p.pageRect = {50, 50, 50, 2050};
    EXPECT_EQ(GetPosterPageSize(p, true), (DSize{0, 0}));
    EXPECT_EQ(CalculatePosterSize(p, false), (DSize{0, 0}));
}

TEST(PrintParams, NoResolutionAndHugeGridsStayFinite) {
    tPrintParams p;
    p.resolution = 0;
    p.printKind = tPrintParams::pmPoster;
    p.posterColumns = 1'000'000;
    p.posterRows = 1'000'000;
    const DSize poster = CalculatePosterSize(p, true);
    EXPECT_TRUE(std::isfinite(poster.width) && std::isfinite(poster.height));
    EXPECT_LE(poster.width, maxPosterSheets * 2100.0 / fallbackResolution);
    const DSize page = GetPosterPageSize(p, false);
    EXPECT_DOUBLE_EQ(page.width, 2100.0 / 72);
    EXPECT_DOUBLE_EQ(page.height, 2700.0 / 72);
}

TEST(PrintParams, PosterDataStopsAtTheStepExceptOnTheLastSheet) {
    tPrintParams p;
    p.printKind = tPrintParams::pmPoster;
    p.posterColumns = 2;
    p.posterRows = 2;
    p.pageRect = {100, 100, 1100, 1600};
    p.paperRect = {0, 0, 1200, 1700};
    p.defaultPageRect = {20, 20, 1180, 1680};
    p.glueOn = true;
    p.glueWidth = 2;
    const DSize full = GetPosterPageSize(p, false);
    const DSize step = GetPosterPageSize(p, true);
    ASSERT_EQ(step, (DSize{9, 14}));
    const DSize image{19, 30};
    const DPoint origin{1, 1};
    const tPosterPageData first = GetPosterData(p, 0, 0, full, step, image, origin, true);
    EXPECT_EQ(first.partRect, (DRect{1, 1, 10, 15}));
    EXPECT_EQ(first.imageRect, (DRect{1, 1, 10, 15}));
    const tPosterPageData last = GetPosterData(p, 1, 1, full, step, image, origin, true);
    EXPECT_EQ(last.partRect, (DRect{1, 1, 11, 16}));
    EXPECT_EQ(last.imageRect, (DRect{1, 1, 11, 16}));
    EXPECT_EQ(last.cutBound, (DRect{0.5, 0.5, 11.5, 16.5}));
    const tPosterPageData side = GetPosterData(p, 1, 0, full, step, image, origin, false);
    EXPECT_EQ(side.partRect.left, 13);
}

TEST(PrintParams, CutLinesComeInPairsPerCornerWhereThereIsRoom) {
    std::vector<DPoint> lines(3);
    GetCutLines(lines, {10, 10, 20, 20}, {5, 5, 25, 25}, {1, 1});
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], (DPoint{10, 9}));
    EXPECT_EQ(lines[1], (DPoint{10, 5}));
    EXPECT_EQ(lines[2], (DPoint{9, 10}));
    EXPECT_EQ(lines[3], (DPoint{5, 10}));
    EXPECT_EQ(lines[15], (DPoint{25, 20}));
    GetCutLines(lines, {5, 10, 20, 20}, {5, 5, 25, 25}, {1, 1});
    EXPECT_EQ(lines.size(), 8u);
    GetCutLines(lines, {5, 5, 25, 25}, {5, 5, 25, 25}, {1, 1});
    EXPECT_TRUE(lines.empty());
}

TEST(PrintParams, PageLabelsKeepWithinTheirSize) {
    QImage label;
    EXPECT_FALSE(ConstructPageNumberImage(label, 0, " (1; 1)", {}, {0, 0}));
    ASSERT_TRUE(ConstructPageNumberImage(label, 12, " (1; 2)", {}, {0, 0}));
    EXPECT_LE(label.height(), 12);
    EXPECT_GT(label.width(), 10);
    EXPECT_EQ(label.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_FALSE(ConstructPageNumberImage(label, 12, " (1; 2)", {100, 100, 200, 200}, {0, 0}));
}
