#include "datastorage/blur/TiledBlur.h"

#include "base/Parallel.h"
#include "datastorage/blur/ExtendedBox.h"
#include "support/Planes.h"
#include "support/StepLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Nirax::DataStorage {
namespace {

using namespace Test;

/// Three direct convolutions of the rows in double precision, written as columns.
DataChannel blurAndTurn(const DataChannel& source, const ns_cltBlur::TB_AlgData& box) {
    std::vector<double> samples = flat<double>(source);
    const int width = source.width();
    for (int pass = 0; pass < 3; ++pass) {
        const std::vector<double> in = samples;
        for (int i = 0; i < std::ssize(in); ++i) {
            const int x = i % width;
            double sum = 0;
            for (int d = -box.radius; d <= box.radius; ++d)
                sum += in[i - x + std::clamp(x + d, 0, width - 1)] * (std::abs(d) == box.radius ? box.c1 : box.inner);
            samples[i] = sum;
        }
    }
    return channelOf<double>(source.size().transposed(), [&](int y, int x) { return samples[y * width + x]; });
}

DataChannel reference(const DataChannel& source, PointT<float> sigma, const IRect& rect, const IRect& bounds) {
    const ns_cltBlur::TB_AlgData2D boxes(sigma.x, sigma.y, 3);
    DataChannel cut(bounds.size(), source.type()), result = source;
    cut.copy(source, bounds, {});
    result.copy(blurAndTurn(blurAndTurn(cut, boxes.x), boxes.y), rect.translated(-bounds.topLeft()), rect.topLeft());
    return result;
}

/// Noise at both ends of a long uniform stretch, in which one value steps to another.
DataChannel longStretch(ChannelType type) {
    DataChannel channel = seededChannel({70, 1400}, ChannelType::UInt16, 2);
    const std::uint16_t values[] = {50000, 9000};
    channel.fillRect({0, 64, 70, 1024}, &values[0]);
    channel.fillRect({0, 1024, 70, 1344}, &values[1]);
    return {channel, type};
}

TEST(TiledBlur, EqualsThreeDirectPassesInPlace) {
    for (auto [type, tolerance] : {std::pair{ChannelType::UInt8, 1.001 / 255},
                                   {ChannelType::UInt16, 1.001 / 65535},
                                   {ChannelType::Float, 1e-5}}) {
        const DataChannel patchy = seededChannel({270, 203}, type, 1, Texture::Patchy), stretch = longStretch(type);
        const struct {
            const DataChannel& source;
            PointT<float> sigma;
            IRect rect, bounds;
        } cases[] = {
            {patchy, {2, 1}, patchy.rect(), patchy.rect()},
            {patchy, {0, 3.3f}, patchy.rect(), patchy.rect()},
            {patchy, {70, 250}, patchy.rect(), patchy.rect()},
            {patchy, {4, 4}, {150, 100, 201, 139}, patchy.rect()},
            {patchy, {5, 2}, {30, 70, 150, 150}, {21, 66, 150, 170}},
            {stretch, {1, 3}, stretch.rect(), stretch.rect()},
            {stretch, {1, 64.2f}, stretch.rect(), stretch.rect()}, // A radius of exactly one tile.
        };
        for (const auto& test : cases) {
            DataChannel blurred = test.source;
            ASSERT_TRUE(Bluring_CLT(&blurred, &blurred, test.sigma, test.rect, test.bounds));
            EXPECT_EQ(difference(blurred, reference(test.source, test.sigma, test.rect, test.bounds), tolerance), "")
                << &test - cases;
        }
    }
}

TEST(TiledBlur, BlursTheChosenChannelsOfAPlaneAndKeepsUniformTiles) {
    PixelPlane source(longStretch(ChannelType::UInt8), Channel::Alpha);
    source.addChannel(Channel::Gray, *source.channelReadOnly(Channel::Alpha));
    PixelPlane target = source;
    ProgressData progress;
    ASSERT_TRUE(Bluring_CLT(&source, &target, {2, 2}, source.rect(), {Channel::Alpha}, source.rect(), &progress));
    EXPECT_EQ(progress.progressBarDone(), 100);

    const DataChannel &before = *source.channelReadOnly(Channel::Alpha),
                      &after = *target.channelReadOnly(Channel::Alpha);
    EXPECT_EQ(difference(after, reference(before, {2, 2}, source.rect(), source.rect()), 1.001 / 255), "");
    EXPECT_EQ(after.pointer_by_number(after.tileIndex({0, 8})), before.pointer_by_number(before.tileIndex({0, 8})));
    EXPECT_EQ(target.channelReadOnly(Channel::Gray), source.channelReadOnly(Channel::Gray));
}

TEST(TiledBlur, AUsedScratchGivesTheResultOfAFreshOne) {
    for (ChannelType type : {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float}) {
        // Uniform stretches and noise, so that every kind of tile of the work channel is met.
        const DataChannel first = seededChannel({330, 700}, type, 4, Texture::Patchy),
                          second = seededChannel(first.size(), type, 9, Texture::Patchy);
        // Work channels of several sizes, the largest first, and rectangles at either end of the bounds.
        const struct {
            PointT<float> sigma;
            IRect rect;
        } cases[] = {{{3, 3}, first.rect()},
                     {{9, 2}, {140, 300, 200, 420}},
                     {{1, 20}, {0, 0, 40, 300}},
                     {{4, 9}, {290, 600, 330, 700}}};
        for (const auto& test : cases) {
            // A thread of its own starts with a fresh scratch.
            DataChannel fresh = second;
            std::thread([&] { Bluring_CLT(&fresh, &fresh, test.sigma, test.rect, fresh.rect()); }).join();
            // This thread blurs other samples of the same size first, and then takes up the same work.
            DataChannel other = first, used = second;
            ASSERT_TRUE(Bluring_CLT(&other, &other, test.sigma, test.rect, other.rect()));
            ASSERT_TRUE(Bluring_CLT(&used, &used, test.sigma, test.rect, used.rect()));
            EXPECT_EQ(difference(used, fresh), "") << int(type) << ", case " << &test - cases;
        }
    }
}

TEST(TiledBlur, CopiesWithoutSigmaAndWritesNothingWhenRefusedOrStopped) {
    const DataChannel source = seededChannel({90, 90}, ChannelType::UInt8, 1);
    DataChannel target(source.size(), source.type()), floats(source.size(), ChannelType::Float);
    ProgressData stopped;
    stopped.stopFlag = true;
    EXPECT_FALSE(Bluring_CLT(&source, &floats, {1, 1}, source.rect(), source.rect()));
    EXPECT_FALSE(Bluring_CLT(&source, &target, {1, 1}, source.rect(), source.rect(), &stopped));
    EXPECT_TRUE(target.isMonotone() && floats.isMonotone());
    EXPECT_TRUE(Bluring_CLT(&source, &target, {0, -1}, source.rect(), source.rect()));
    EXPECT_EQ(difference(target, source), "");
    EXPECT_TRUE(Bluring_CLT(&source, &target, {NAN, INFINITY}, source.rect(), source.rect()));
}

// Each pass sets its estimate to three steps for each tile of its area and counts one after each tile row of each of
// its three box passes; a stop ends the pass at that row and leaves its column unwritten.
TEST(TiledBlur, CountsThreeStepsATileAndStopsAtATileRow) {
    const ThreadLimit oneThread(1);
    const DataChannel source = seededChannel({200, 150}, ChannelType::UInt16, 4);
    DataChannel whole(source.size(), source.type());
    StepLog counted;
    ASSERT_TRUE(Bluring_CLT(&source, &whole, {2, 2}, source.rect(), source.rect(), &counted));
    const int tiles = 4 * 3;
    EXPECT_EQ(counted.total, 2 * 3 * tiles);
    EXPECT_EQ(counted.seen.front().expected, 3 * tiles);
    EXPECT_EQ(counted.progressBarDone(), 100);

    for (const int stopAt : {1, 3 * tiles + 1}) {
        StepLog stopping(stopAt);
        DataChannel target(source.size(), source.type());
        EXPECT_FALSE(Bluring_CLT(&source, &target, {2, 2}, source.rect(), source.rect(), &stopping));
        EXPECT_EQ(stopping.total, stopAt);
        EXPECT_TRUE(target.isMonotone()) << "Stopped in the first pass, or in the first column of the second";
    }
    StepLog stopped;
    stopped.stopFlag = true;
    DataChannel target(source.size(), source.type());
    EXPECT_FALSE(Bluring_CLT(&source, &target, {2, 2}, source.rect(), source.rect(), &stopped));
    EXPECT_EQ(stopped.total, 0);

    // A target of one tile row in a tall channel: each pass has an area of three tiles, and the second works through
    // the two columns whose result it does not write as through the one it does, a step at a time.
    const DataChannel tall = seededChannel({64, 640}, ChannelType::UInt16, 5);
    DataChannel row(tall.size(), tall.type());
    StepLog single;
    ASSERT_TRUE(Bluring_CLT(&tall, &row, {30, 30}, IRect(0, 0, 64, 64), tall.rect(), &single));
    EXPECT_EQ(std::pair(single.calls, single.total), std::pair(2 * 9, 2 * 9));
    EXPECT_EQ(single.progressBarDone(), 100);
}

/// Holds the first thread that counts a step of the second pass until the other columns of that pass have counted
/// all of theirs, then asks for a stop and lets it go on: its column stops while those after it are finished.
class HoldTheFirstColumnSeen : public ProgressData {
public:
    HoldTheFirstColumnSeen(int firstPass, int secondPass, int perColumn)
        : m_firstPass(firstPass), m_othersDone(firstPass + secondPass - (perColumn - 1)) {}

    void addStep(int count) override {
        std::unique_lock lock(m_mutex);
        ProgressData::addStep(count);
        m_total += count;
        if (m_total > m_firstPass && !m_holding) {
            m_holding = true;
            // Bounded only so that a pool that never lends a second thread fails the test rather than hangs it.
            othersFinished = m_counted.wait_for(lock, std::chrono::minutes(1), [&] { return m_total == m_othersDone; });
            stopFlag = true;
            return;
        }
        m_counted.notify_all();
    }

    bool othersFinished = false;

private:
    const int m_firstPass;
    const int m_othersDone;
    int m_total = 0;
    bool m_holding = false;
    std::mutex m_mutex;
    std::condition_variable m_counted;
};

// The bands of 64 rows run on two threads; one of the first two is held and then stopped while the others finish. The
// target, apart or the source itself, keeps the finished bands above it and what it held below it, each band whole.
TEST(TiledBlur, AStopInTheSecondPassLeavesTheFinishedBandsFromTheTop) {
    const ThreadLimit twoThreads(2);
    const DataChannel source = seededChannel({64, 192}, ChannelType::UInt16, 6);
    DataChannel whole(source.size(), source.type());
    ASSERT_TRUE(Bluring_CLT(&source, &whole, {2, 2}, source.rect(), source.rect()));
    const std::vector<std::uint16_t> blurred = flat<std::uint16_t>(whole);

    constexpr int bands = 3, perBand = 3;
    for (const bool inPlace : {false, true}) {
        HoldTheFirstColumnSeen holding(3 * bands, bands * perBand, perBand);
        DataChannel target = inPlace ? source : DataChannel(source.size(), source.type());
        const std::vector<std::uint16_t> before = flat<std::uint16_t>(target);
        EXPECT_FALSE(Bluring_CLT(inPlace ? &target : &source, &target, {2, 2}, source.rect(), source.rect(), &holding));
        ASSERT_TRUE(holding.othersFinished) << "No second thread took a band";

        const std::vector<std::uint16_t> written = flat<std::uint16_t>(target);
        std::string kept;
        for (int band = 0; band < bands; ++band) {
            const auto first = std::ptrdiff_t(band) * 64 * 64, end = first + 64 * 64;
            kept += std::equal(written.begin() + first, written.begin() + end, blurred.begin() + first)  ? 'w'
                    : std::equal(written.begin() + first, written.begin() + end, before.begin() + first) ? '-'
                                                                                                         : '?';
        }
        EXPECT_TRUE(kept == "w--" || kept == "---") << kept << (inPlace ? " in place" : "");
    }
}

} // namespace
} // namespace Nirax::DataStorage
