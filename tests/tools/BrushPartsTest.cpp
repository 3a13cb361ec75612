// The brushes' parts that need no window: dab, stroke mask, tone curves, the smudging finger and the undo store.
#include "Easel.h"

#include "tools/brushes/BrushUndoRedo.h"
#include "tools/brushes/SmudgeTool.h"
#include "tools/brushes/Smudger.h"
#include "tools/brushes/StrokeMask.h"
#include "tools/brushes/ToneCurve.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <numbers>

namespace Nirax::Test {
namespace {

using Document::Tool::s_MaskBuild;

s_MaskBuild dabOf(const BrushShape& shape) {
    s_MaskBuild dab;
    dab.update(shape);
    return dab;
}

TEST(Dab, HasTheAreaOfItsShapeAndLandsExactlyOnItsPoint) {
    constexpr double pi = std::numbers::pi;
    const struct {
        BrushShape shape;
        int side;
        double area; // Of the shape whose edge lies in the middle of the soft band, plus the band's moment.
    } cases[] = {
        {{100, 50}, 104, pi * (37.5 * 37.5 + 625. / 20)},
        {{100, 0}, 104, pi * (25 * 25 + 2500. / 20)},
        {{11, 100}, 15, pi * (5 * 5 + 1. / 20)},
        {{100, 50, true, 0.5f, 30}, 104, pi * (37.5 * 37.5 + 625. / 20) / 2},
        {{40, 100, false}, 44, 38 * 38},
        {{40, 100, false, 1, 45}, 61, 38 * 38},
    };
    for (const auto& [shape, side, area] : cases) {
        const s_MaskBuild dab = dabOf(shape);
        EXPECT_EQ(dab.side(), side);
        for (const StrokeMask::Point centre : {StrokeMask::Point{100, 100}, {100.25f, 99.75f}}) {
            StrokeMask stroke(dab);
            stroke.reset({200, 200});
            ASSERT_TRUE(stroke.step1_makeMaskTrack(centre));
            const std::vector<double> coverage = flat<double>(stroke.coverage());
            double mass = 0;
            DPoint moment;
            for (int i = 0; i < int(coverage.size()); ++i) {
                mass += coverage[i];
                moment += DPoint{i % 200 + 0.5, i / 200 + 0.5} * coverage[i];
            }
            // The footprint of an odd size trims a sliver off the rim.
            EXPECT_NEAR(mass / area, 1, 0.015) << side;
            EXPECT_NEAR(moment.x / mass, centre.x, 0.06) << side;
            EXPECT_NEAR(moment.y / mass, centre.y, 0.06) << side;
        }
    }
}

TEST(Dab, FollowsAChangeOfOnlyTheForm) {
    s_MaskBuild dab = dabOf({40, 100});
    EXPECT_EQ(*dab.cell({16, 16}), 0);
    dab.update({40, 100, false});
    EXPECT_EQ(*dab.cell({16, 16}), 65535);
}

TEST(StrokeMask, SpacesDabsEvenlyHoweverTheWayIsCut) {
    const s_MaskBuild dab = dabOf({6, 100});
    const auto drawIn = [&](int pieces) {
        StrokeMask stroke(dab);
        stroke.reset({400, 500});
        const StrokeMask::Point from{10, 10}, way{303, 404};
        stroke.step1_makeMaskTrack(from);
        for (int i = 0; i < pieces; ++i)
            stroke.step1_makeMaskTrack(from + way * (float(i) / pieces), from + way * (float(i + 1) / pieces), 50,
                                       [] { return true; });
        const IRegion reached = stroke.takeChanges();
        EXPECT_EQ(reached.BoundsBox(), IRect(0, 0, 320, 448));
        EXPECT_LT(reached.area(), 16 * tileSamples);
        return stroke.coverage();
    };
    const DataChannel whole = drawIn(1);
    EXPECT_EQ(difference(whole, drawIn(101), 0.002), "");
    for (int k = 0; k <= 10; ++k) {
        EXPECT_GT(sampleAt<float>(whole, 10 + 30 * k, 10 + 40 * k), 0.99) << k;
        EXPECT_EQ(sampleAt<float>(whole, 25 + 30 * k, 30 + 40 * k), 0) << k;
    }
}

TEST(ToneCurve, FollowsItsFormulasInEverySampleType) {
    using enum TonalRange;
    const struct {
        ToneCurve curve;
        double in, out;
    } cases[] = {
        {{true, Shadows, 1}, 0.2, 0},
        {{true, Shadows, 1}, 0.6, 0.4},
        {{false, Shadows, 0.6f}, 0, 0.2},
        {{true, Midtones, 0.5f}, 0.4, std::pow(0.4, 7. / 6)},
        {{false, Midtones, 0.5f}, 0.4, std::pow(0.4, 2. / 3)},
        {{true, Highlights, 0.6f}, 1, 0.8},
        {{false, Highlights, 1}, 0.8, 1},
    };
    for (ChannelType type : {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float}) {
        for (const auto& [curve, in, out] : cases) {
            PixelPlane source = evenPlane(rgba, {3, 2}, roundTo(in * 255));
            source.setDataType(type, true);
            PixelPlane toned = source;
            curve.makeData(source.rect(), source, toned);
            EXPECT_NEAR(sampleAt<double>(toned, Channel::Blue, 2, 1), out, type == ChannelType::UInt8 ? 0.002 : 1e-5);
            EXPECT_NEAR(sampleAt<double>(toned, Channel::Alpha, 2, 1), in, 1e-6);
        }
    }
}

TEST(ToneCurve, BurningDarkensInEveryColourSpace) {
    const auto burnt = [](const ChannelSet& channels, Channel channel) {
        const PixelPlane source = evenPlane(channels, {4, 4}, 120);
        PixelPlane toned = source;
        ToneCurve{true, TonalRange::Highlights, 1}.makeData(source.rect(), source, toned);
        return sample(toned, 1, 1, channel);
    };
    EXPECT_EQ(burnt(standardChannels(ColorSpace::CMYK, false), Channel::Cyan), 165);
    EXPECT_EQ(burnt(standardChannels(ColorSpace::Lab, true), Channel::L), 80);
    EXPECT_EQ(burnt(standardChannels(ColorSpace::Lab, true), Channel::A), 120);
    EXPECT_EQ(burnt({Channel::Gray}, Channel::Gray), 80);
    EXPECT_NEAR(burnt({Channel::Gray, Channel::Alpha}, Channel::Gray), 80, 3);
}

TEST(Smudger, CarriesPaintThatFadesByTheStrength) {
    const s_MaskBuild dab = dabOf({20, 100});
    std::unique_ptr<Smudger> finger; // One for all strokes, as the brush keeps it.
    for (ChannelType type : {ChannelType::UInt8, ChannelType::Float}) {
        for (const auto& [percent, expected] : {std::pair(50, 150), {100, 200}, {1, 101}}) {
            PixelPlane picked = evenPlane(rgb, {60, 60}, 200), plane = evenPlane(rgb, {60, 60}, 100);
            plane.setDataType(type, true);
            Smudger::prepare(finger, plane, dab, 20);
            finger->pickUp(picked, {30, 30}, picked.rect());
            finger->drag(plane, {30, 30}, {31, 30}, plane.rect(), percent);
            EXPECT_EQ(sample(plane, 31, 30), expected);
            EXPECT_EQ(sample(plane, 22, 21), 100) << "A corner of the square lies outside the brush";
        }
    }
}

// A segment is taken in single precision, so a point just short of a whole pixel lies on it, and one that runs along
// an axis is a hair wide.
TEST(SmudgeTool, TakesASegmentInSinglePrecisionAndAHairWide) {
    const struct {
        DPoint a, b;
        SmudgeTool::Segment expected; // Of a brush of 20.
    } cases[] = {
        {{1.5, 2.5}, {7.75, 30.25}, {{1, 2}, {7, 30}, {-8, -7, 18, 41}}},
        {{5.5, 9.999999999999999}, {20.25, 9.999999999999999}, {{5, 10}, {20, 10}, {-4, 0, 31, 21}}},
        {{3.5, 9.999995}, {40.5, 9.999995}, {{3, 9}, {40, 10}, {-6, 0, 51, 21}}},
        {{9.999995, 3.5}, {9.999995, 40.5}, {{9, 3}, {10, 40}, {0, -6, 21, 51}}},
    };
    for (const auto& [a, b, expected] : cases) {
        const SmudgeTool::Segment segment = SmudgeTool::segmentOf(a, b, 20);
        EXPECT_EQ(segment.from, expected.from) << a.x << ", " << a.y;
        EXPECT_EQ(segment.to, expected.to) << a.x << ", " << a.y;
        EXPECT_EQ(segment.reach, expected.reach) << a.x << ", " << a.y;
    }
}

TEST(BrushUndoRedo, ExchangesExactlyTheRegionAndForgetsWhatWasUndone) {
    const PixelPlane before = seededPlane(rgba, ChannelType::UInt16, {200, 150}, 1);
    const PixelPlane other = seededPlane(rgba, ChannelType::UInt16, {200, 150}, 2);
    IRegion region(IRect(10, 20, 40, 140)), changed;
    region.Include({10, 120, 190, 140});
    PixelPlane mixed = other, plane = other;
    copy(mixed, before, rgba, region, {});

    BrushUndoRedo store;
    QSignalSpy signalled(&store, &BrushUndoRedo::UndoRedoChanged);
    store.clear();
    store.push(before, {});
    store.undo(plane, changed);
    store.redo(plane, changed);
    EXPECT_EQ(signalled.count(), 0);

    store.push(before, region);
    store.undo(plane, changed);
    EXPECT_EQ(difference(plane, mixed), "");
    EXPECT_EQ(changed.area(), region.area());
    store.swapData(plane);
    EXPECT_EQ(difference(plane, other), "") << "The step that a redo takes, without taking it";
    store.swapData(plane);
    EXPECT_EQ(difference(plane, mixed), "");

    DataPyramid pyramid(plane);
    QSignalSpy updated(&pyramid, &DataPyramid::Updated);
    store.redo(pyramid);
    EXPECT_EQ(difference(PixelPlane(pyramid), other), "");
    store.undo(pyramid);
    EXPECT_EQ(difference(PixelPlane(pyramid), mixed), "");
    EXPECT_EQ(updated.count(), 2);

    store.push(other, region);
    EXPECT_FALSE(store.canRedo());
    store.clear();
    EXPECT_FALSE(store.canUndo());
    EXPECT_EQ(signalled.count(), 6);
}

} // namespace
} // namespace Nirax::Test
