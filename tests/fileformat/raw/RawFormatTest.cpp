#include "RawToy.h"

#include "fileformat/Orientation.h"
#include "metadata/MetaData.h"
#include "support/CriticalLog.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <QImage>

#include <mutex>
#include <set>
#include <thread>

namespace Nirax::Test {
namespace {

using namespace Document;
using DataStorage::ChannelType;
using DataStorage::ProgressData;

constexpr int visibleWidth = 130, visibleHeight = 70;

/// A 130 x 70 picture inside margins of 2, 4, 6 and 8, where each site holds `raw(x, y, colour)` of the visible
/// picture, and the margins 77.
RawToyHeader framed(quint32 mosaic = 5, quint32 orientation = 1) {
    RawToyHeader header;
    header.top = 2, header.left = 4, header.right = 6, header.bottom = 8;
    header.width = visibleWidth + 10;
    header.height = visibleHeight + 10;
    header.mosaic = mosaic;
    header.orientation = orientation;
    return header;
}

std::vector<quint16> samplesOf(const RawToyHeader& header, const std::function<quint16(int, int, int)>& raw) {
    const int perSite = header.mosaic == 0 ? 3 : 1;
    std::vector<quint16> samples;
    for (int y = 0; y < int(header.height); ++y)
        for (int x = 0; x < int(header.width); ++x)
            for (int s = 0; s < perSite; ++s) {
                const int vx = x - int(header.left), vy = y - int(header.top);
                const bool visible = vx >= 0 && vy >= 0 && vx < visibleWidth && vy < visibleHeight;
                // RGGB from the first visible site, in pairs of columns for EXR
                const int color = perSite == 3 ? s : ((header.mosaic == 3 ? vx >> 1 : vx) & 1) + (vy & 1);
                samples.push_back(visible ? raw(vx, vy, color) : 77);
            }
    return samples;
}

class RawFrame : public testing::Test {
protected:
    bool load(const QByteArray& file, PixelPlane& plane, ProgressData* progress = nullptr,
              shared_ptr<MetaData>* metaData = nullptr) {
        QByteArray bytes = file;
        QBuffer buffer(&bytes);
        SmartPtr<cProfile> profile;
        shared_ptr<MetaData> none;
        return format.LoadPlane(&buffer, plane, profile, metaData ? *metaData : none, nullptr, progress);
    }

    RawToyFormat format;
};

quint16 at(const PixelPlane& plane, Channel channel, int x, int y) {
    return sampleAt<quint16>(plane, channel, x, y);
}

TEST_F(RawFrame, DevelopsAColouredFieldWithItsFacts) {
    const RawToyHeader header = framed();
    const std::array<quint16, 3> field = {2000, 1000, 500};
    QByteArray bytes = rawToyFile(header, samplesOf(header, [&](int, int, int c) { return field[std::size_t(c)]; }));
    QBuffer buffer(&bytes);
    PixelPlane plane;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    format.SetLoadingCapabilities(eLoadCapability::KeepRawData);
    ASSERT_TRUE(format.LoadPlane(&buffer, plane, profile, metaData, nullptr, nullptr))
        << format.LastError().toStdString();
    EXPECT_EQ(plane.size(), ISize(visibleWidth, visibleHeight));
    EXPECT_EQ(plane.channelType(), ChannelType::UInt16);
    EXPECT_TRUE(profile);
    // Red is brightest, blue darkest, the same everywhere, the margins nowhere.
    const quint16 red = at(plane, Channel::Red, 0, 0), green = at(plane, Channel::Green, 0, 0);
    const quint16 blue = at(plane, Channel::Blue, 0, 0);
    EXPECT_GT(red, green);
    EXPECT_GT(green, blue);
    for (const auto& [x, y] : {std::pair{129, 69}, {64, 35}, {1, 68}}) {
        EXPECT_NEAR(at(plane, Channel::Red, x, y), red, 1);
        EXPECT_NEAR(at(plane, Channel::Blue, x, y), blue, 1);
    }
    EXPECT_EQ(at(plane, Channel::Alpha, 5, 5), 65535);
    EXPECT_EQ(metaData->GetValue("/TMP/FileHints", "FileFormat").toString(), QStringLiteral("TOY"));
    EXPECT_EQ(metaData->GetValue("/STD", "Width").toInt(), visibleWidth);
    const QVariant unit = metaData->GetValue("/STD", "ResolutionUnit");
    EXPECT_EQ(unit.typeId(), QMetaType::UInt);
    EXPECT_EQ(unit.toUInt(), 2u);
    EXPECT_EQ(metaData->GetValue("/TMP/FILTER_Raw", "MosaicType").toInt(), 5);
    EXPECT_TRUE(metaData->GetValue("/TMP/FILTER_Raw", "rawData").canConvert<PixelPlane>());
    EXPECT_TRUE(metaData->GetValue("/TMP/FILTER_Raw", "ColorMatrix1").isValid()); // with the development
}

TEST_F(RawFrame, DiagonalSitesAreTurnedOntoASquareGrid) {
    const RawToyHeader header = framed(3);
    QByteArray bytes = rawToyFile(header, samplesOf(header, [](int, int, int c) { return quint16(1200 + 300 * c); }));
    QBuffer buffer(&bytes);
    PixelPlane plane;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    ASSERT_TRUE(format.LoadPlane(&buffer, plane, profile, metaData, nullptr, nullptr));
    EXPECT_EQ(plane.size(), ISize(92, 99)); // 130 / sqrt 2 by 70 sqrt 2
    EXPECT_EQ(metaData->GetValue("/STD", "Height").toInt(), 99);
    const quint16 red = at(plane, Channel::Red, 46, 50), blue = at(plane, Channel::Blue, 46, 50);
    EXPECT_LT(red, blue);
    EXPECT_NEAR(at(plane, Channel::Red, 10, 90), red, 1);
    EXPECT_EQ(at(plane, Channel::Alpha, 10, 90), 65535);

    // Its thumbnail is developed whole, since a small block of these sites lacks a colour.
    QImage image;
    ASSERT_TRUE(format.LoadThumbnail(&buffer, image, 40, nullptr));
    EXPECT_EQ(image.size(), QSize(37, 40));
    EXPECT_NEAR(image.pixelColor(18, 20).blue(), blue / 257, 2);
}

TEST_F(RawFrame, AllEightOrientationsOnA130By70Plane) {
    const int mx = 5, my = 3; // a bright site near the top left corner
    const auto upright = [&](unsigned orientation) -> std::pair<int, int> {
        const int w = visibleWidth, h = visibleHeight;
        switch (orientation) {
        case Orientation::MirrorLeftRight: return {w - 1 - mx, my};
        case Orientation::Turn180: return {w - 1 - mx, h - 1 - my};
        case Orientation::MirrorTopBottom: return {mx, h - 1 - my};
        case Orientation::Transpose: return {my, mx};
        case Orientation::TurnClockwise: return {h - 1 - my, mx};
        case Orientation::Transverse: return {h - 1 - my, w - 1 - mx};
        case Orientation::TurnCounterClockwise: return {my, w - 1 - mx};
        default: return {mx, my};
        }
    };
    for (unsigned orientation = 1; orientation <= 8; ++orientation) {
        const RawToyHeader header = framed(0, orientation);
        PixelPlane plane;
        ASSERT_TRUE(load(
            rawToyFile(header, samplesOf(header, [&](int x, int y, int) { return x == mx && y == my ? 4000 : 300; })),
            plane));
        const ISize expected =
            swapsSides(orientation) ? ISize(visibleHeight, visibleWidth) : ISize(visibleWidth, visibleHeight);
        ASSERT_EQ(plane.size(), expected) << orientation;
        const auto [ux, uy] = upright(orientation);
        EXPECT_GT(at(plane, Channel::Green, ux, uy), 2 * at(plane, Channel::Green, 60, 30)) << orientation;

        QByteArray bytes = rawToyFile(header, {});
        QBuffer buffer(&bytes);
        ImageInfoStruct info;
        ASSERT_TRUE(format.GetImageInfo(&buffer, info));
        EXPECT_EQ(ISize(info.width, info.height), expected) << orientation;
    }
}

TEST_F(RawFrame, HostileHeadersAreRefusedBeforeAnyAllocation) {
    struct Case {
        const char* name;
        std::function<void(RawToyHeader&)> change;
    };
    const Case cases[] = {
        {"no width", [](RawToyHeader& h) { h.width = 0; }},
        {"margins wider than the sensor", [](RawToyHeader& h) { h.left = h.width - 2, h.right = 3; }},
        {"a left margin that wraps", [](RawToyHeader& h) { h.left = 0xFFFFFFF0u, h.right = 0x20; }},
        {"rows that wrap", [](RawToyHeader& h) { h.top = 0x80000000u, h.bottom = 0x80000000u; }},
        {"a sensor of 2^31 columns", [](RawToyHeader& h) { h.width = 0x80000000u; }},
        {"a picture of 2^40 sites", [](RawToyHeader& h) { h.width = 1 << 20, h.height = 1 << 20; }},
        {"no pattern", [](RawToyHeader& h) { h.pattern.clear(); }},
        {"a colour the sensor has not", [](RawToyHeader& h) { h.pattern[5] = 3; }},
        {"a white level of 0", [](RawToyHeader& h) { h.white = 0; }},
        {"a white level above 16 bits", [](RawToyHeader& h) { h.white = 0x80000000u; }},
        {"a failing metadata pass", [](RawToyHeader& h) { h.valid = 0; }},
    };
    for (const Case& c : cases) {
        RawToyHeader header = framed();
        c.change(header);
        // The text of an earlier failure must not stand for this one.
        PixelPlane plane;
        ASSERT_FALSE(load(QByteArray("VIRNTOY1"), plane));
        EXPECT_FALSE(load(rawToyFile(header, std::vector<quint16>(64, 1000)), plane)) << c.name;
        EXPECT_EQ(format.LastError(), errorText(ErrorText::DamagedFile)) << c.name;
    }
    EXPECT_EQ(format.decodes, 2) << "only the white levels are tested after decoding, which may lower them";
}

// A metadata pass that fails is no exception: the load fails with no line in the log. What the checks after it
// throw is logged.
TEST_F(RawFrame, AFailedMetadataPassLeavesNoLogLine) {
    const CriticalLog log;
    RawToyHeader header = framed();
    header.valid = 0;
    PixelPlane plane;
    EXPECT_FALSE(load(rawToyFile(header, std::vector<quint16>(64, 1000)), plane));
    EXPECT_EQ(format.LastError(), errorText(ErrorText::DamagedFile));
    EXPECT_EQ(CriticalLog::take(), QStringList{});
    header = framed();
    header.width = 0;
    EXPECT_FALSE(load(rawToyFile(header, std::vector<quint16>(64, 1000)), plane));
    EXPECT_EQ(CriticalLog::take(),
              QStringList{"RawToyFormat::LoadPlane() : exception caught " + errorText(ErrorText::DamagedFile) + "\n"});
}

TEST_F(RawFrame, TruncatedDataLoadsWithBlackRowsAndHeadersFail) {
    const RawToyHeader header = framed();
    const QByteArray whole = rawToyFile(header, samplesOf(header, [](int, int, int) { return 1500; }));
    const qsizetype headerBytes = 8 + 11 * 4 + 16;
    for (const qsizetype keep : {headerBytes + 2 * 140 * 40 + 7, headerBytes + 1, headerBytes}) {
        PixelPlane plane;
        ASSERT_TRUE(load(whole.left(keep), plane)) << keep << format.LastError().toStdString();
        EXPECT_EQ(plane.size(), ISize(visibleWidth, visibleHeight));
        EXPECT_EQ(at(plane, Channel::Green, 64, 69), 0) << keep;
    }
    for (const qsizetype keep : {qsizetype(30), qsizetype(8 + 6 * 4)}) {
        PixelPlane plane;
        EXPECT_FALSE(load(whole.left(keep), plane)) << keep;
    }
}

/// The bar after each step counted, by any thread.
class BarSteps : public ProgressData {
public:
    void addStep(int count) override {
        // One lock over the step and its reading, so that the bars stand in the order of the steps of all threads.
        const std::lock_guard lock(m_lock);
        ProgressData::addStep(count);
        m_bars.push_back(progressBarDone());
    }
    std::vector<int> bars() const {
        const std::lock_guard lock(m_lock);
        return m_bars;
    }

private:
    mutable std::mutex m_lock;
    std::vector<int> m_bars;
};

// The bar of a Bayer load runs to its end: the white balance counts its own share, and the demosaicing, on all cores
// in bands for a tall picture, a step for each row it writes.
TEST_F(RawFrame, TheBarOfABayerLoadMovesThroughEveryShareToItsEnd) {
    RawToyHeader header;
    header.width = 64;
    header.height = 600;
    const QByteArray file = rawToyFile(header, std::vector<quint16>(std::size_t(64) * 600, 1500));
    BarSteps progress;
    PixelPlane plane;
    ASSERT_TRUE(load(file, plane, &progress)) << format.LastError().toStdString();
    const std::vector<int> bars = progress.bars();
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(progress.progressBarDone(), 100);
    // The demosaicing's share lies between 50 and 97 on the bar: most of its values are shown on the way.
    std::set<int> during;
    for (const int bar : bars)
        if (bar > 50 && bar < 97)
            during.insert(bar);
    EXPECT_GT(during.size(), 40u);
}

// The raw data and a thumbnail developed from them give the caller's record to their steps as it is, with no
// shares of their own: the decoding's rows fill the bar, and it never runs back or beyond its end.
TEST_F(RawFrame, RawDataAndThumbnailsCountWithNoSharesOfTheirOwn) {
    const RawToyHeader header = framed();
    QByteArray file = rawToyFile(header, samplesOf(header, [](int, int, int) { return 1500; }));
    BarSteps raw;
    QBuffer buffer(&file);
    PixelPlane plane;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> none;
    ASSERT_TRUE(format.LoadRawData(&buffer, plane, profile, none, &raw)) << format.LastError().toStdString();
    const std::vector<int> rawBars = raw.bars();
    ASSERT_GE(rawBars.size(), std::size_t(header.height));
    EXPECT_EQ(rawBars[std::size_t(header.height) - 1], 100)
        << "after the decoding's last row" << ::testing::PrintToString(rawBars);
    EXPECT_TRUE(std::ranges::is_sorted(rawBars));
    EXPECT_LE(std::ranges::max(rawBars), 100);

    // A caller that gave the request a share of its range keeps it: the raw data, and a thumbnail developed from
    // them, fill that share and no more.
    for (const double share : {0.5, 0.25}) {
        BarSteps part;
        part.nextStep(share);
        ASSERT_TRUE(format.LoadRawData(&buffer, plane, profile, none, &part)) << format.LastError().toStdString();
        const std::vector<int> partBars = part.bars();
        ASSERT_GE(partBars.size(), std::size_t(header.height));
        EXPECT_EQ(partBars[std::size_t(header.height) - 1], int(100 * share)) << ::testing::PrintToString(partBars);
        EXPECT_TRUE(std::ranges::is_sorted(partBars));
        EXPECT_EQ(part.progressBarDone(), int(100 * share));

        BarSteps small;
        small.nextStep(share);
        QImage image;
        ASSERT_TRUE(format.LoadThumbnail(&buffer, image, 40, &small)) << format.LastError().toStdString();
        EXPECT_EQ(small.progressBarDone(), int(100 * share)) << ::testing::PrintToString(small.bars());
    }

    BarSteps thumbnail;
    QImage image;
    ASSERT_TRUE(format.LoadThumbnail(&buffer, image, 40, &thumbnail)) << format.LastError().toStdString();
    const std::vector<int> bars = thumbnail.bars();
    ASSERT_FALSE(bars.empty());
    EXPECT_TRUE(std::ranges::is_sorted(bars));
    EXPECT_LE(std::ranges::max(bars), 100);
    EXPECT_EQ(bars.back(), 100);
}

/// Raises the stop flag once a number of steps has been counted, by any thread.
class StopAfter : public ProgressData {
public:
    explicit StopAfter(int steps) : m_left(steps) {}
    void addStep(int count) override {
        ProgressData::addStep(count);
        ++m_counted;
        if (--m_left == 0)
            stopFlag = true;
    }
    int counted() const { return m_counted; }

private:
    std::atomic<int> m_left;
    std::atomic<int> m_counted = 0;
};

TEST_F(RawFrame, CancelAtEachStageFails) {
    const RawToyHeader header = framed();
    const QByteArray file =
        rawToyFile(header, samplesOf(header, [](int x, int y, int) { return (x * 31 + y) % 4000; }));
    StopAfter never(-1);
    PixelPlane plane;
    ASSERT_TRUE(load(file, plane, &never));
    const int steps = never.counted();
    ASSERT_GT(steps, 80); // rows, tiles of the value steps, demosaiced rows
    for (int stop = 1; stop <= steps; ++stop) {
        StopAfter progress(stop);
        EXPECT_FALSE(load(file, plane, &progress)) << "stopped after " << stop << " of " << steps;
        EXPECT_EQ(format.LastError(), errorText(ErrorText::Canceled)) << stop;
    }
}

TEST_F(RawFrame, ThumbnailWithoutPreviewIsUprightInThePicturesColours) {
    const RawToyHeader header = framed(5, Orientation::TurnClockwise);
    const std::array<quint16, 3> field = {2400, 1200, 600};
    const QByteArray file =
        rawToyFile(header, samplesOf(header, [&](int, int, int c) { return field[std::size_t(c)]; }));
    PixelPlane plane;
    ASSERT_TRUE(load(file, plane));
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    QImage image;
    ASSERT_TRUE(format.LoadThumbnail(&buffer, image, 32, nullptr)) << format.LastError().toStdString();
    EXPECT_LE(std::max(image.width(), image.height()), 32);
    EXPECT_GT(image.height(), image.width());
    const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_NEAR(middle.red(), at(plane, Channel::Red, 30, 60) / 257, 2);
    EXPECT_NEAR(middle.green(), at(plane, Channel::Green, 30, 60) / 257, 2);
    EXPECT_NEAR(middle.blue(), at(plane, Channel::Blue, 30, 60) / 257, 2);

    EXPECT_EQ(format.GetThumbnailSizes(&buffer), std::list<ISize>{ISize(visibleHeight, visibleWidth)});
    // A load makes its preview only from a stored one: without one, the image is left as it was.
    QImage preview(3, 2, QImage::Format_RGB32);
    preview.fill(Qt::cyan);
    const QImage before = preview;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> none;
    ASSERT_TRUE(format.LoadPlane(&buffer, plane, profile, none, &preview, nullptr));
    EXPECT_EQ(preview, before);
}

TEST_F(RawFrame, RawDataAndMetadataOnly) {
    const RawToyHeader header = framed(5, Orientation::TurnClockwise);
    QByteArray bytes = rawToyFile(header, samplesOf(header, [](int, int, int) { return 2047; }));
    QBuffer buffer(&bytes);
    PixelPlane plane;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    ASSERT_TRUE(format.LoadRawData(&buffer, plane, profile, metaData, nullptr));
    EXPECT_EQ(plane.size(), ISize(visibleWidth, visibleHeight)); // not turned
    EXPECT_EQ(plane.channelType(), ChannelType::Float);
    EXPECT_NEAR(sampleAt<float>(plane, Channel::Red, 0, 0), 2047.0f / 4095, 1e-6f);
    EXPECT_EQ(metaData->GetValue("/STD", "Width").toInt(), visibleWidth);
    EXPECT_TRUE(metaData->GetValue("/TMP/FILTER_Raw", "CameraToPCS").isValid());

    shared_ptr<MetaData> info = makeShared<MetaData>();
    ASSERT_TRUE(format.LoadMetaInfo(&buffer, info));
    EXPECT_EQ(info->GetValue("/STD", "Width").toInt(), visibleHeight); // as it will stand
    EXPECT_FALSE(info->GetValue("/TMP/FILTER_Raw", "ToneCurve").isValid());
    shared_ptr<MetaData> none;
    EXPECT_FALSE(format.LoadMetaInfo(&buffer, none));
}

TEST_F(RawFrame, ErrorTextIsSafeToReadWhileOthersFail) {
    const QByteArray damaged = rawToyFile(
        [] {
            RawToyHeader header = framed();
            header.valid = 0;
            return header;
        }(),
        {});
    std::atomic<bool> done = false;
    std::thread reader([&] {
        while (!done)
            (void)format.LastError().size();
    });
    std::vector<std::thread> loaders;
    for (int t = 0; t < 3; ++t)
        loaders.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                QByteArray bytes = damaged;
                QBuffer buffer(&bytes);
                ImageInfoStruct info;
                format.GetImageInfo(&buffer, info);
            }
        });
    for (auto& loader : loaders)
        loader.join();
    done = true;
    reader.join();
    EXPECT_EQ(format.LastError(), errorText(ErrorText::DamagedFile));
}

} // namespace
} // namespace Nirax::Test
