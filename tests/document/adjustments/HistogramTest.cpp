// Histograms against a plain count of the same pixels, and the summaries and resampling that drawing uses.

#include "document/adjustments/Histogram.h"
#include "datastorage/transfer/ChannelTransfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>

namespace Nirax::DataStorage {
namespace {

constexpr ISize side{65, 65}; // a 2 x 2 tile grid with short edge tiles
const ChannelSet rgba{Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha};

template <class T>
std::vector<T> samples(std::minstd_rand& random) {
    std::vector<T> values(std::size_t(side.width) * side.height);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if constexpr (std::is_floating_point_v<T>) {
            // Mostly inside 0..1, with values beyond both ends and NaN.
            const int pick = int(random() % 40);
            values[i] = pick == 0 ? T(-0.5) : pick == 1 ? T(3) : pick == 2 ? T(NAN) : T(random() % 10000) / T(9999);
        } else {
            values[i] = T(random() % (std::numeric_limits<T>::max() + 1u));
        }
    }
    return values;
}

template <class T>
int plainBin(T v) {
    if constexpr (std::is_same_v<T, std::uint8_t>)
        return v;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return int(std::uint64_t(v) * 2047 / 65535);
    else
        return std::isnan(v) || v <= 0 ? 0 : v >= 1 ? 2047 : int(v * T(2047));
}

template <class T>
int plainLuminosityBin(T r, T g, T b) {
    if constexpr (std::is_floating_point_v<T>) {
        return plainBin<T>((T(299) * r + T(587) * g + T(114) * b) / T(1000));
    } else {
        const std::int64_t l = (299 * std::int64_t(r) + 587 * std::int64_t(g) + 114 * std::int64_t(b)) / 1000;
        return std::is_same_v<T, std::uint8_t> ? int(l) : int(l * 2047 / 65535);
    }
}

template <class T>
void setChannel(PixelPlane& plane, Channel channel, const std::vector<T>& values) {
    setData(*plane.channelReadWrite(channel), plane.rect(), values.data(), side.width * sizeof(T));
}

/// A plane of random samples whose Alpha is zero over the upper-left tile, varying over the lower-right one and
/// full elsewhere.
template <class T>
void checkAgainstPlainCount(Channel extra) {
    SCOPED_TRACE(::testing::Message() << "sample size " << sizeof(T) << ", " << channelName(extra));
    std::minstd_rand random(17);
    PixelPlane plane(rgba,
                     std::is_same_v<T, std::uint8_t>    ? ChannelType::UInt8
                     : std::is_same_v<T, std::uint16_t> ? ChannelType::UInt16
                                                        : ChannelType::Float,
                     side);
    std::array<std::vector<T>, 3> colour;
    const Channel ids[] = {Channel::Red, Channel::Green, Channel::Blue};
    for (int k = 0; k < 3; ++k) {
        colour[k] = samples<T>(random);
        setChannel(plane, ids[k], colour[k]);
    }
    std::vector<T> alpha(colour[0].size());
    for (int y = 0; y < side.height; ++y)
        for (int x = 0; x < side.width; ++x) {
            T& a = alpha[std::size_t(y) * side.width + x];
            if (x < 64 && y < 64)
                a = T(0);
            else if (x >= 64 && y >= 64)
                a = T(0);
            else if (x >= 64)
                a = (y % 3 == 0) ? T(0) : T(std::is_floating_point_v<T> ? 0.5 : 9);
            else
                a = T(std::is_floating_point_v<T> ? 1 : 200);
        }
    if constexpr (std::is_floating_point_v<T>) {
        alpha[64] = T(-0.0);                 // row 0, right column: excluded
        alpha[64 * side.width + 3] = T(NAN); // bottom row: included
    }
    setChannel(plane, Channel::Alpha, alpha);

    HistogramData histogram;
    histogram.Init(ChannelSet{Channel::Red, Channel::Green, Channel::Blue, extra});
    histogram.Validate(plane);

    const int bins = std::is_same_v<T, std::uint8_t> ? 256 : 2048;
    std::array<std::vector<int>, 3> expected;
    std::vector<int> expectedLuminosity(bins), expectedComposite(bins);
    for (auto& e : expected)
        e.assign(bins, 0);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        if (alpha[i] == T(0))
            continue;
        for (int k = 0; k < 3; ++k) {
            ++expected[k][plainBin(colour[k][i])];
            ++expectedComposite[plainBin(colour[k][i])];
        }
        ++expectedLuminosity[plainLuminosityBin(colour[0][i], colour[1][i], colour[2][i])];
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(histogram.GetByChannelId(ids[k]).bins, expected[k]) << channelName(ids[k]);
    if (extra == HistogramData::luminosity)
        EXPECT_EQ(histogram.GetByChannelId(extra).bins, expectedLuminosity);
    else
        EXPECT_EQ(histogram.GetByChannelId(extra).bins, expectedComposite);
}

TEST(Histogram, MaskedCountsEqualAPlainCountForEveryType) {
    for (Channel extra : {HistogramData::luminosity, HistogramData::composite}) {
        checkAgainstPlainCount<std::uint8_t>(extra);
        checkAgainstPlainCount<std::uint16_t>(extra);
        checkAgainstPlainCount<float>(extra);
    }
}

TEST(Histogram, TheCompositeAddsColourChannelsOnlyAndInkCountsAsItsComplement) {
    PixelPlane plane(rgba, ChannelType::UInt8, side);
    const std::uint8_t full = 255;
    plane.channelReadWrite(Channel::Alpha)->fillRect(plane.rect(), &full);
    HistogramData histogram;
    histogram.Init(rgba | ChannelSet{HistogramData::composite});
    histogram.Validate(plane);
    const HistogramData::Statistic& composite = histogram.GetByChannelId(HistogramData::composite);
    EXPECT_EQ(composite.bins[0], 3 * 65 * 65);
    EXPECT_EQ(composite.bins[255], 0); // Alpha's bins stay out
    EXPECT_EQ(composite.Total(), 3 * 65 * 65);

    PixelPlane ink(ChannelSet::standardChannels(ColorSpace::CMYK, false), ChannelType::UInt8, side);
    ink.channelReadWrite(Channel::Black)->fillRect(ink.rect(), &full);
    histogram.Init(ChannelSet::standardChannels(ColorSpace::CMYK, false) | ChannelSet{HistogramData::luminosity});
    histogram.Validate(ink);
    EXPECT_EQ(histogram.GetByChannelId(Channel::Cyan).bins[255], 65 * 65);
    EXPECT_EQ(histogram.GetByChannelId(Channel::Black).bins[0], 65 * 65);
    EXPECT_EQ(histogram.GetByChannelId(HistogramData::luminosity).bins[255], 65 * 65);

    // Luminosity is asked only of RGB and CMYK.
    histogram.Init(ChannelSet{Channel::L, Channel::A, Channel::B, HistogramData::luminosity});
    EXPECT_FALSE(histogram.Channels().hasChannel(HistogramData::luminosity));
}

/// Counts the steps that a validation makes: one a tile piece counted, or taken back.
class CountingProgress : public ProgressData {
public:
    void addStep(int count) override {
        steps += count;
        ProgressData::addStep(count);
    }
    int steps = 0;
};

template <class T>
ChannelType typeOf() {
    return std::is_same_v<T, std::uint8_t>    ? ChannelType::UInt8
           : std::is_same_v<T, std::uint16_t> ? ChannelType::UInt16
                                              : ChannelType::Float;
}

/// Random samples over a channel's rectangle, floats with values beyond 0..1 and NaN among them.
template <class T>
void randomise(DataChannel& channel, const IRect& rect, std::minstd_rand& random) {
    std::vector<T> values(std::size_t(rect.width()) * rect.height());
    for (T& v : values) {
        if constexpr (std::is_floating_point_v<T>) {
            const int pick = int(random() % 40);
            v = pick == 0 ? T(-0.5) : pick == 1 ? T(3) : pick == 2 ? T(NAN) : T(random() % 10000) / T(9999);
        } else {
            v = T(random() % (std::numeric_limits<T>::max() + 1u));
        }
    }
    setData(channel, rect, values.data(), rect.width() * sizeof(T));
}

void expectSameCounts(const HistogramData& counted, const HistogramData& fresh) {
    ASSERT_EQ(counted.Count(), fresh.Count());
    for (int i = 0; i < fresh.Count(); ++i) {
        const HistogramData::Statistic& expected = fresh.GetByIndex(i);
        EXPECT_EQ(counted.GetByChannelId(expected.id).bins, expected.bins) << channelName(expected.id);
        EXPECT_EQ(counted.GetByChannelId(expected.id).Total(), expected.Total()) << channelName(expected.id);
    }
}

/// An edit of a small area, invalidated there, is recounted there only, and the result equals a fresh count.
template <class T>
void checkAreaRecount(bool masked, Channel extra) {
    SCOPED_TRACE(::testing::Message() << "sample size " << sizeof(T) << (masked ? ", masked, " : ", ")
                                      << channelName(extra));
    std::minstd_rand random(5);
    const ChannelSet rgb{Channel::Red, Channel::Green, Channel::Blue};
    PixelPlane plane(masked ? rgba : rgb, typeOf<T>(), {200, 130}); // 4 x 3 tiles
    for (Channel id : plane.channelSet())
        randomise<T>(*plane.channelReadWrite(id), plane.rect(), random);
    if (masked) {
        // A mask that is zero over one tile and full over another, so both shortcuts meet the edits.
        const T full = std::is_floating_point_v<T> ? T(1) : std::numeric_limits<T>::max();
        plane.channelReadWrite(Channel::Alpha)->fillRect({0, 0, 64, 64}, nullptr);
        plane.channelReadWrite(Channel::Alpha)->fillRect({64, 64, 128, 128}, &full);
    }
    HistogramData histogram;
    histogram.Init(plane.channelSet() | ChannelSet{extra});
    histogram.Validate(plane);
    const HistogramData before = histogram; // shares the statistics until one of the two writes
    EXPECT_EQ(&before.GetByIndex(0), &histogram.GetByIndex(0));
    const HistogramData beforeCopy = before;

    const struct {
        IRect area;
        Channel channel;
    } edits[] = {{{3, 5, 13, 12}, Channel::Red},        {{60, 60, 70, 70}, Channel::Green},
                 {{190, 120, 200, 130}, Channel::Blue}, {{100, 70, 110, 90}, Channel::Alpha},
                 {{10, 10, 40, 20}, Channel::Alpha},    {{120, 66, 127, 127}, Channel::Red}};
    for (const auto& edit : edits) {
        if (!plane.hasChannel(edit.channel))
            continue;
        SCOPED_TRACE(::testing::Message()
                     << channelName(edit.channel) << " at " << edit.area.left << ", " << edit.area.top);
        randomise<T>(*plane.channelReadWrite(edit.channel), edit.area, random);
        histogram.Invalidate(edit.area, edit.channel);
        EXPECT_TRUE(histogram.IsDirty());
        CountingProgress progress;
        histogram.Validate(plane, &progress);
        EXPECT_FALSE(histogram.IsDirty());
        // Each counted channel (or the colour channels with the luminosity) takes back and recounts the tiles of
        // the edit, at most four: a whole count makes twelve steps a pass.
        EXPECT_LE(progress.steps, 2 * 4 * plane.channelSet().count());
        HistogramData fresh;
        fresh.Init(plane.channelSet() | ChannelSet{extra});
        fresh.Validate(plane);
        expectSameCounts(histogram, fresh);
    }
    // The copy kept what was counted before the edits.
    expectSameCounts(before, beforeCopy);
    EXPECT_NE(&before.GetByIndex(0), &histogram.GetByIndex(0));
}

TEST(Histogram, AnInvalidatedAreaIsRecountedAloneAndEqualsAFreshCount) {
    for (bool masked : {false, true})
        for (Channel extra : {HistogramData::luminosity, HistogramData::composite}) {
            checkAreaRecount<std::uint8_t>(masked, extra);
            checkAreaRecount<std::uint16_t>(masked, extra);
            checkAreaRecount<float>(masked, extra);
        }
}

TEST(Histogram, PyramidsAndLevelsCountTheirFinestPixelsAsAPlaneDoes) {
    std::minstd_rand random(11);
    PixelPlane plane(rgba, ChannelType::UInt16, {150, 90});
    for (Channel id : plane.channelSet())
        randomise<std::uint16_t>(*plane.channelReadWrite(id), plane.rect(), random);
    const ChannelSet asked = rgba | ChannelSet{HistogramData::luminosity};
    const auto counted = [&asked](const auto& source) {
        HistogramData histogram;
        histogram.Init(asked);
        histogram.Validate(source);
        return histogram;
    };
    DataPyramid pyramid(plane);
    ASSERT_GT(pyramid.levelCount(), 1);
    expectSameCounts(counted(pyramid), counted(plane));
    expectSameCounts(counted(pyramid.level(0)), counted(plane));

    // An edit of the pyramid, invalidated there, is recounted there.
    HistogramData histogram = counted(pyramid);
    const IRect area(70, 10, 90, 30);
    randomise<std::uint16_t>(*pyramid.channelReadWrite(area, Channel::Blue), area, random);
    histogram.Invalidate(area, Channel::Blue);
    histogram.Validate(pyramid);
    expectSameCounts(histogram, counted(PixelPlane(pyramid.level(0))));
    EXPECT_EQ(counted(DataPyramid()).GetByChannelId(Channel::Red).bins, std::vector<int>());
}

TEST(Histogram, InvalidationFollowsTheChannelRules) {
    PixelPlane plane(rgba, ChannelType::UInt8, {100, 100});
    HistogramData histogram;
    histogram.Init(rgba | ChannelSet{HistogramData::composite});
    histogram.Invalidate(IRect(0, 0, 5, 5));
    EXPECT_TRUE(histogram.IsDirty()); // before the first count everything is
    histogram.Validate(plane);
    EXPECT_FALSE(histogram.IsDirty());

    const IRect area(0, 0, 5, 5);
    const auto dirtyIds = [&histogram] {
        ChannelSet ids;
        for (int i = 0; i < histogram.Count(); ++i) {
            const Channel id = histogram.GetByIndex(i).id;
            if (histogram.FindChannelsStat(id)->IsDirty())
                ids.add(id);
        }
        return ids;
    };
    const struct {
        std::function<void()> invalidate;
        ChannelSet dirty;
    } cases[] = {
        {[&] { histogram.Invalidate(area); }, rgba},
        {[&] { histogram.Invalidate(IRegion(area)); }, rgba},
        {[&] { histogram.Invalidate(area, Channel::Green); }, {Channel::Green}},
        {[&] { histogram.Invalidate(area, Channel::Alpha); }, rgba},
        {[&] { histogram.Invalidate(area, HistogramData::composite); }, {}},
        {[&] { histogram.Invalidate(area, Channel::Cyan); }, {}},
        {[&] {
             histogram.Invalidate(IRegion(area), ChannelSet{Channel::Red, Channel::Blue});
         },
         {Channel::Red, Channel::Blue}},
        {[&] {
             histogram.Invalidate(area, ChannelSet{Channel::Red, Channel::Alpha});
         },
         rgba},
        {[&] { histogram.ReplicateAlphaDirty(area); }, {Channel::Red, Channel::Green, Channel::Blue}},
        {[&] { histogram.ReplicateAlphaDirty(IRect()); }, {}},
    };
    for (const auto& c : cases) {
        c.invalidate();
        EXPECT_EQ(dirtyIds(), c.dirty);
        EXPECT_EQ(histogram.IsDirty(), !c.dirty.empty());
        histogram.Validate(plane);
        EXPECT_FALSE(histogram.IsDirty());
    }
}

TEST(Histogram, SwapExchangesStatisticsAndWholeHistograms) {
    HistogramData::Statistic a, b;
    a.bins = {1, 2, 3};
    a.SetId(Channel::Red);
    b.bins = {7};
    EXPECT_EQ(a.Total(), 6); // the summaries are cached now
    a.Swap(b);
    EXPECT_EQ(a.bins, std::vector<int>{7});
    EXPECT_EQ(a.id, Channel::None);
    EXPECT_EQ(a.Total(), 7);
    EXPECT_EQ(b.id, Channel::Red);
    EXPECT_EQ(b.Total(), 6);

    PixelPlane plane(rgba, ChannelType::UInt8, {10, 10});
    const std::uint8_t full = 255;
    plane.channelReadWrite(Channel::Alpha)->fillRect(plane.rect(), &full);
    HistogramData counted, empty;
    counted.Init(rgba | ChannelSet{HistogramData::composite});
    counted.Validate(plane);
    counted.Swap(empty);
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_EQ(empty.Channels(), rgba | ChannelSet{HistogramData::composite});
    EXPECT_EQ(empty.GetByChannelId(HistogramData::composite).Total(), 3 * 100);
}

TEST(Histogram, SummariesClipASpikeAndResamplingKeepsTheShape) {
    HistogramData::Statistic statistic;
    statistic.bins = {1, 1, 1000, 1, 1};
    EXPECT_EQ(statistic.Total(), 1004);
    EXPECT_EQ(statistic.Avg(), 200);
    EXPECT_EQ(statistic.MaxShow(), 800);
    EXPECT_EQ(statistic.Max(), 1000);

    const struct {
        std::vector<int> from;
        int count;
        std::vector<int> to;
    } cases[] = {{{4, 8, 12, 16}, 2, {12, 28}},
                 {{9, 9, 9}, 2, {13, 13}},
                 {{5, 7}, 4, {5, 5, 7, 7}},
                 {{5, 7, 9}, 4, {5, 5, 7, 9}},
                 {{}, 3, {0, 0, 0}}};
    for (const auto& c : cases) {
        HistogramData::Statistic from, to;
        from.bins = c.from;
        from.GetResampled(to, c.count);
        EXPECT_EQ(to.bins, c.to);
    }
}

} // namespace
} // namespace Nirax::DataStorage
