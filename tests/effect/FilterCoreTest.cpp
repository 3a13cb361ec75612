// The effect as its callers meet it: arguments, caches, cancelling and the worker thread.
#include "base/Rounding.h"
#include "datastorage/transfer/Transfer.h"
#include "effect/DataUtils.h"
#include "effect/MotionFilter.h"
#include "effect/NoisePattern.h"
#include "effect/Sharpen.h"
#include "effect/VirnFilter.h"
#include "effect/VirnFilterThread.h"
#include "shared/Pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Nirax::Test {
namespace {

using namespace DataStorage;
using Plain::ByteImage;
using Outcome = VirnFilterThread::Outcome;
using VirnFilter::FilterCore;

/// Counts the pieces of work of a run, and asks it to stop after some number of them.
class Watcher : public ProgressData {
public:
    explicit Watcher(int stopAfter = -1) : m_stopAfter(stopAfter) {}

    void addStep(int count) override {
        ProgressData::addStep(count);
        if (++pieces == m_stopAfter)
            stopFlag = true;
    }

    std::atomic<int> pieces = 0;

private:
    int m_stopAfter;
};

class FilterCoreTest : public testing::Test {
protected:
    ByteImage run(DataUtils* holder, const VirnOption& option, const IRect& rect) {
        Watcher watcher;
        PixelPlane target = blankPlane(rect.size());
        EXPECT_TRUE(FilterCore(holder, option, rect, source, target, &watcher));
        // A run in which no weighted step runs counts nothing.
        EXPECT_EQ(watcher.progressBarDone(), watcher.pieces > 0 ? 100 : 0);
        work = watcher.pieces;
        return toImage(target);
    }

    static ByteImage cut(const ByteImage& image, const IRect& rect) {
        PixelPlane piece = blankPlane(rect.size());
        copy(piece, toPlane(image), piece.channelSet(), rect, {});
        return toImage(piece);
    }

    const PixelPlane source = toPlane(madeUpPhoto({150, 110}));
    const IRect whole = source.rect();
    const IRect part{40, 30, 120, 100};
    DataUtils utils;
    int work = 0; ///< The pieces of the last run.
};

TEST_F(FilterCoreTest, UnfitArgumentsChangeNothing) {
    const PixelPlane gray(standardChannels(ColorSpace::Gray, false), ChannelType::UInt8, source.size());
    const struct {
        const char* name;
        const PixelPlane& source;
        IRect rect;
        PixelPlane target;
    } cases[] = {
        {"narrow", source, {0, 0, 9, 50}, blankPlane({9, 50})},
        {"outside", source, {100, 0, 160, 50}, blankPlane({60, 50})},
        {"small target", source, part, blankPlane({20, 20})},
        {"deep target", source, part, {standardChannels(ColorSpace::RGB, false), ChannelType::UInt16, part.size()}},
        {"gray source", gray, part, blankPlane(part.size())},
    };
    for (const auto& test : cases) {
        PixelPlane target = test.target;
        EXPECT_FALSE(FilterCore(&utils, {}, test.rect, test.source, target, nullptr)) << test.name;
        EXPECT_TRUE(target.fastIsClone(test.target) && !utils.previewCache.valid) << test.name;
    }
}

TEST_F(FilterCoreTest, DeepSourcesAndRenderingInPlaceGiveTheSamePicture) {
    const ByteImage before = toImage(source);
    const ByteImage expected = run(nullptr, {}, whole);
    PixelPlane deep = source, target = blankPlane(source.size()), inPlace = source;
    deep.setDataType(ChannelType::Float, true);
    ASSERT_TRUE(FilterCore(nullptr, {}, whole, deep, target, nullptr));
    ASSERT_TRUE(FilterCore(nullptr, {}, whole, inPlace, inPlace, nullptr));
    EXPECT_TRUE(toImage(target) == expected);
    EXPECT_TRUE(toImage(inPlace) == expected);
    EXPECT_TRUE(toImage(source) == before);
}

// Work memory that a run gives back is handed to the next run of its size as it was left: a run must not depend on
// what it holds.
TEST_F(FilterCoreTest, MemoryLeftByAnotherRunChangesNoByte) {
    VirnOption other;
    other.invert1 = true;
    other.radius2 = 70;
    other.noiseAmount = 40;
    const ByteImage expected = run(nullptr, {}, whole);
    run(nullptr, other, whole);
    EXPECT_TRUE(run(nullptr, {}, whole) == expected);
}

TEST_F(FilterCoreTest, AlphaIsCopiedOrOpaque) {
    PixelPlane translucent = source, target = blankPlane(part.size(), true);
    std::uint8_t alpha = 77;
    translucent.addChannel(Channel::Alpha, ChannelType::UInt8);
    translucent.channelReadWrite(Channel::Alpha)->fillRect(part, &alpha);

    for (const auto& [from, expected] : {std::pair{translucent, 77}, {source, 255}}) {
        ASSERT_TRUE(FilterCore(nullptr, {}, part, from, target, nullptr));
        EXPECT_TRUE(target.channelReadOnly(Channel::Alpha)->isMonotone(&alpha));
        EXPECT_EQ(alpha, expected);
    }
}

TEST_F(FilterCoreTest, CachesSaveWorkAndChangeNoByte) {
    VirnOption option;
    // A run's share of the work of a run without cache; `pattern` leaves out the pieces of a noise pattern that both
    // make, one a row.
    const auto shareOfWork = [&](int VirnOption::*field, int value, bool pattern = false) {
        option.*field = value;
        const int uncounted = pattern ? source.height() : 0;
        const ByteImage expected = run(nullptr, option, whole);
        const double cold = work - uncounted;
        EXPECT_TRUE(run(&utils, option, whole) == expected);
        return (work - uncounted) / cold;
    };
    EXPECT_EQ(shareOfWork(&VirnOption::hueShift, 10), 1);
    EXPECT_NEAR(shareOfWork(&VirnOption::radius2, 20), 0.5, 0.1);
    EXPECT_GT(shareOfWork(&VirnOption::level1, 5), 0.9);
    for (const auto field : {&VirnOption::hueShift, &VirnOption::contrast, &VirnOption::brightness})
        EXPECT_LT(shareOfWork(field, 70), 0.1);
    EXPECT_LT(shareOfWork(&VirnOption::noiseAmount, 50, true), 0.1);
    EXPECT_LT(shareOfWork(&VirnOption::noiseAmount, 70), 0.1) << "The pattern is kept";
    for (const auto field : {&VirnOption::noiseAngle, &VirnOption::noiseSmooth})
        EXPECT_LT(shareOfWork(field, 70, true), 0.1);
    EXPECT_LT(shareOfWork(&VirnOption::noiseAmount, 0), 0.1);

    utils.wholeCache.forgetStages();
    EXPECT_GT(shareOfWork(&VirnOption::hueShift, 0), 0.9);
    utils.wholeCache.clearBuf();
    EXPECT_EQ(shareOfWork(&VirnOption::hueShift, 0), 1);

    // Clearing forgets the picture's stages and pattern, not the tone table; an unbound cache is left as it is.
    run(&utils, optionWith({{"kABr"_key, 30}, {"kANA"_key, 50}}), whole);
    utils.wholeCache.clearBuf();
    EXPECT_FALSE(utils.wholeCache.valid || utils.wholeCache.stage1 || utils.wholeCache.stage2);
    EXPECT_EQ(utils.wholeCache.tone.brightness, 30);
    EXPECT_FALSE(utils.wholeCache.tone.table.empty());
    utils.wholeCache.tone.contrast = 12;
    utils.wholeCache.clearBuf();
    EXPECT_EQ(utils.wholeCache.tone.contrast, 12);
}

TEST_F(FilterCoreTest, APreviewBorrowsTheStagesOfTheWholeImage) {
    const ByteImage result = run(&utils, {}, whole);
    EXPECT_TRUE(run(&utils, {}, part) == cut(result, part));

    // With the first stage borrowed, only the second one feels the preview's edges.
    const VirnOption option = optionWith({{"kATR"_key, 4}});
    const IRect middle = IRect(part.size()).adjusted(-10, -10);
    const ByteImage expected = cut(run(nullptr, option, whole), middle.translated(part.topLeft()));
    run(nullptr, option, part);
    const int cold = work;
    const ByteImage preview = cut(run(&utils, option, part), middle);
    EXPECT_LT(work, cold * 0.6);
    for (int i = 0; i < middle.area(); ++i)
        ASSERT_NEAR(preview.channels[0][i], expected.channels[0][i], 12);

    const IRect moved = part.translated({5, 5});
    EXPECT_TRUE(run(&utils, optionWith({{"kAOR"_key, 4}}), moved)
                == run(nullptr, optionWith({{"kAOR"_key, 4}}), moved));
}

TEST_F(FilterCoreTest, ACancelledRunLeavesNothingWrongInTheCache) {
    const VirnOption old = optionWith({{"kANA"_key, 40}});
    const ByteImage oldPicture = run(&utils, old, whole);
    for (const FourCharCode key : {"kAOA"_key, "kATA"_key, "kANG"_key}) {
        const VirnOption changed = optionWith({{"kANA"_key, 40}, {key, 80}});
        const ByteImage changedPicture = run(nullptr, changed, whole);
        run(&utils, changed, whole);
        const int pieces = work;

        for (int stopAfter = 1; stopAfter <= pieces; stopAfter += 1 + pieces / 23) {
            for (const bool goBack : {true, false}) {
                run(&utils, old, whole);
                Watcher watcher(stopAfter);
                PixelPlane target = blankPlane(source.size());
                ASSERT_FALSE(FilterCore(&utils, changed, whole, source, target, &watcher));
                // A pattern is kept until a finished one replaces it.
                const auto shapeOf = [&](const VirnOption& option) {
                    return VirnFilter::NoisePattern::Shape{source.size(), option.noiseSmooth, option.noiseAngle};
                };
                ASSERT_TRUE(utils.wholeCache.noisePattern.has(shapeOf(old))
                            || utils.wholeCache.noisePattern.has(shapeOf(changed)))
                    << unpackCode(key) << " stopped after " << stopAfter;
                ASSERT_TRUE(run(&utils, goBack ? old : changed, whole) == (goBack ? oldPicture : changedPicture))
                    << unpackCode(key) << " stopped after " << stopAfter;
            }
        }
        run(&utils, old, whole);
    }
}

TEST_F(FilterCoreTest, TheThreadRendersOnlyWhatChangedAndTellsHowItEnded) {
    VirnFilterThread thread(&utils);
    const auto start = [&](const VirnOption& option, bool cancelled = false) {
        thread.setFilterParam(option);
        thread.progress().reset();
        thread.progress().stopFlag = cancelled;
        thread.start();
        thread.wait();
        return thread.outcome();
    };
    utils.source = source;
    ASSERT_EQ(start({}), Outcome::Done);
    const PixelPlane first = utils.workPlane;
    EXPECT_TRUE(toImage(first) == run(nullptr, {}, whole));

    const VirnOption shifted = optionWith({{"kASH"_key, 90}});
    EXPECT_EQ(start(shifted, true), Outcome::Cancelled);
    EXPECT_EQ(start(optionWith({{"kACv"_key, "RGB(1/2/3)"}})), Outcome::Done);
    EXPECT_TRUE(utils.workPlane.fastIsClone(first));
    EXPECT_EQ(start(shifted), Outcome::Done);
    EXPECT_TRUE(toImage(utils.workPlane) == run(nullptr, shifted, whole));

    // A run without a new option after one that changed renders again.
    const PixelPlane kept = utils.workPlane;
    thread.progress().reset();
    thread.start();
    thread.wait();
    EXPECT_EQ(thread.outcome(), Outcome::Done);
    EXPECT_FALSE(utils.workPlane.fastIsClone(kept));
    EXPECT_TRUE(toImage(utils.workPlane) == toImage(kept));

    utils.source = blankPlane({9, 40});
    thread.initOption();
    EXPECT_EQ(start(shifted), Outcome::UnfitImage);

    // Even a part of its turned square has more pixels than can be addressed.
    utils.source = blankPlane({2'200'000, 10});
    EXPECT_EQ(start({}), Outcome::Failed);
}

/// Where the bar stood after each count of one or more steps, and how many steps that counting expected.
class BarRecorder : public ProgressData {
public:
    BarRecorder() { setBarRange(0, 100'000); }

    void addStep(int count) override {
        ProgressData::addStep(count);
        const std::lock_guard lock(m_marking);
        if (count > 0)
            marks.emplace_back(expectedSteps(), progressBarDone());
        if (count > 0 && doneSteps() == expectedSteps())
            ends.push_back(progressBarDone());
    }

    std::vector<std::pair<int, int>> marks;
    std::vector<int> ends; ///< Where the bar stood as each counting ended.

private:
    std::mutex m_marking;
};

// The steps that run share the bar by their weights: a sharpening stage 1.3 + 5.7 (its sigma reaches 0.3 here), one
// without 5.7, the tone curve 0.05 only when it runs, the noise 0.4 (0.6 of which makes a new pattern), or 0.4 for
// applying a kept pattern. Loading the source counts within the first stage's step.
TEST_F(FilterCoreTest, StepsShareTheBarByTheirWeights) {
    const QList<BasePreset::KeyAndValue> base = {
        {"kAOA"_key, 50}, {"kAOd"_key, 0},  {"kAOL"_key, 0}, {"kATA"_key, 0}, {"kATd"_key, 0},
        {"kATL"_key, 0},  {"kANA"_key, 60}, {"kACn"_key, 0}, {"kASt"_key, 0}, {"kACi"_key, false}};
    const auto withSigma = [&](int sigma, int brightness) {
        QList<BasePreset::KeyAndValue> entries = base;
        entries.append({"kAOS"_key, sigma});
        entries.append({"kABr"_key, brightness});
        return optionWith(entries);
    };
    const int finishingTiles = 3 * 2;
    // Where the bar stood when the finishing walk began.
    const auto barBeforeFinishing = [&](const VirnOption& option) {
        BarRecorder bar;
        PixelPlane target = blankPlane(source.size());
        EXPECT_TRUE(FilterCore(&utils, option, whole, source, target, &bar));
        // The finishing walk counts each of its tiles last.
        EXPECT_GT(bar.marks.size(), std::size_t(finishingTiles));
        EXPECT_EQ(bar.marks.back().first, finishingTiles);
        return bar.marks[bar.marks.size() - finishingTiles - 1].second;
    };
    const double stages = 1.3 + 5.7 + 5.7, noise = 0.4, pattern = 0.6 * noise;
    EXPECT_NEAR(barBeforeFinishing(withSigma(60, 0)), 100'000 * (stages + pattern) / (stages + noise), 2)
        << "A new pattern";
    EXPECT_NEAR(barBeforeFinishing(withSigma(70, 0)), 100'000 * stages / (stages + noise), 2) << "A kept pattern";
    EXPECT_NEAR(barBeforeFinishing(withSigma(80, 10)), 100'000 * stages / (stages + noise + 0.05), 2)
        << "With the tone curve";

    // With both stages at hand and no tone, colour or noise step, no step has weight: writing the stages' colours
    // moves the bar no further, kept in the run's own cache or borrowed by a preview.
    PixelPlane picture = blankPlane(source.size());
    ASSERT_TRUE(FilterCore(&utils, {}, whole, source, picture, nullptr));
    for (const IRect& rect : {whole, part}) {
        BarRecorder bar;
        PixelPlane target = blankPlane(rect.size());
        ASSERT_TRUE(FilterCore(&utils, {}, rect, source, target, &bar));
        EXPECT_TRUE(bar.marks.empty()) << rect.left;
        EXPECT_EQ(bar.progressBarDone(), 0) << rect.left;
    }
}

// Each of the seven turns takes a seventh of the bar: half of it for the columns, which turn the source themselves,
// 0.35 for the rows with their fold, and 0.15 for turning back.
TEST(MotionFilter, TheTurnsPhasesShareTheBarByTheirWeights) {
    BarRecorder bar;
    bar.setBarRange(0, 700'000);
    VirnFilter::RasterMemory scratch;
    const ISize size(40, 30);
    std::vector<VirnFilter::Color> source(size.area(), {{0.25f, 0.5f, 0.75f}}), output(size.area());
    ASSERT_TRUE(VirnFilter::motionFilter({.progress = &bar, .threads = 1}, scratch,
                                         {source.data(), size.width, size.height, size.width},
                                         {output.data(), size.width, size.height, size.width}, false, 3));
    ASSERT_EQ(bar.ends.size(), 3u * 7);
    EXPECT_EQ(std::vector(bar.ends.begin(), bar.ends.begin() + 6),
              (std::vector{50'000, 85'000, 100'000, 150'000, 185'000, 200'000}));
    EXPECT_EQ(bar.ends.back(), 700'000);
}

// Smoothing the square takes 0.7 of the pattern's range and turning it the remaining 0.3, one count a row; bringing
// the peak to 1 moves the bar no further.
TEST(NoisePattern, TurningTheStreaksTakesTheLastThreeTenths) {
    BarRecorder bar;
    VirnFilter::NoisePattern pattern;
    VirnFilter::RasterMemory scratch;
    ASSERT_TRUE(pattern.make({.progress = &bar, .threads = 1}, scratch, {{200, 100}, 20, 45}));
    constexpr int rows = 100;
    std::vector<int> turning;
    for (const auto& [expected, done] : bar.marks)
        if (expected == rows)
            turning.push_back(done);
    ASSERT_EQ(turning.size(), std::size_t(rows));
    EXPECT_EQ(turning.front(), 70'000 + 30'000 / rows);
    EXPECT_EQ(turning.back(), 100'000);
    EXPECT_EQ(bar.marks.back().second, 100'000);
}

// The luminance takes the first tenth of the bar, a step a tile; the guided filter the next eight tenths, in 4 steps
// for the guide and 8 for each channel; adding the detail the last tenth, a third of it for each channel, a step a
// tile.
TEST(Sharpening, TheGuideTheFilterAndEachChannelTakeTheirShares) {
    constexpr int width = 150, height = 110, tiles = 3 * 2, filterSteps = 4 + 8 * 3;
    VirnFilter::RasterMemory picture, slopes, offsets;
    const VirnFilter::ColorView work = picture.take<VirnFilter::Color>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            work.row(y)[x] = {{float(x % 7) / 6, float(y % 5) / 4, float((x + y) % 3) / 2}};
    BarRecorder bar;
    ASSERT_TRUE(VirnFilter::sharpenRect(
        {.progress = &bar, .threads = 1}, work, work,
        {slopes.take<VirnFilter::Color>(width, height), offsets.take<VirnFilter::Color>(width, height)}, 2, 1.5f));

    std::vector<int> byTile, filter;
    for (const auto& [expected, done] : bar.marks) {
        ASSERT_TRUE(expected == tiles || expected == filterSteps) << expected;
        (expected == tiles ? byTile : filter).push_back(done);
    }
    std::vector<int> expectedByTile;
    for (int tile = 1; tile <= tiles; ++tile)
        expectedByTile.push_back(roundTo(10'000.0 * tile / tiles));
    for (int channel = 0; channel < 3; ++channel)
        for (int tile = 1; tile <= tiles; ++tile)
            expectedByTile.push_back(roundTo(90'000 + 10'000.0 / 3 * (channel + double(tile) / tiles)));
    EXPECT_EQ(byTile, expectedByTile);
    ASSERT_FALSE(filter.empty());
    EXPECT_GT(filter.front(), 10'000);
    EXPECT_EQ(filter.back(), 90'000);
    EXPECT_TRUE(std::ranges::is_sorted(filter));
    EXPECT_EQ(bar.marks[std::size_t(tiles)].second, filter.front()) << "The filter counts after the luminance";
}

// Adding the detail limits only a result below 0 or above 1: a NaN that the picture brings stays NaN, and a -0
// keeps its sign, in both forms of the sharpening.
TEST(Sharpening, OnlyAResultOutsideTheRangeIsLimited) {
    constexpr int side = 16;
    for (const bool fine : {false, true}) {
        VirnFilter::RasterMemory picture, slopes, offsets;
        const VirnFilter::ColorView work = picture.take<VirnFilter::Color>(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                work.row(y)[x] = {{0.5f, x < side / 2 ? 0.1f : 0.9f, -0.0f}};
        work.row(8)[8][0] = std::numeric_limits<float>::quiet_NaN();
        const VirnFilter::Fits fits{slopes.take<VirnFilter::Color>(side, side),
                                    offsets.take<VirnFilter::Color>(side, side)};
        const VirnFilter::Crew crew{.threads = 1};
        ASSERT_TRUE(fine ? VirnFilter::sharpenFineDetail(crew, work, fits, 4)
                         : VirnFilter::sharpenRect(crew, work, work, fits, 1, 4));
        EXPECT_TRUE(std::isnan(work.row(8)[8][0])) << fine;
        EXPECT_TRUE(std::signbit(work.row(0)[0][2])) << fine;
        EXPECT_EQ(work.row(0)[0][2], 0.0f) << fine;
    }
}

} // namespace
} // namespace Nirax::Test
