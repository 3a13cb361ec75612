// Loading a camera raw file from memory through one reader, as its mosaic or developed.
#pragma once

#include "fileformat/FormatFixture.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace Nirax::Test {

using namespace DataStorage;

/// What a reader gave: its answer, its error and warning, the plane and the metadata it filled.
struct Loaded {
    bool ok = false;
    QString error;
    QString warning;
    PixelPlane plane;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
};

/// The bar after each counted step of a load: it must never run back, nor beyond its end.
struct BarTrace : ProgressData {
    void addStep(int count) override {
        ProgressData::addStep(count);
        bars.push_back(progressBarDone());
    }
    bool steady() const { return !bars.empty() && std::ranges::is_sorted(bars) && std::ranges::max(bars) <= 100; }
    std::vector<int> bars;
};

/// `file` through a fresh `Format`: the sensor's mosaic when `raw`, else the developed plane.
template <class Format>
Loaded loadRaw(const QByteArray& file, bool raw, ProgressData* progress = nullptr) {
    Format format;
    QBuffer buffer;
    buffer.setData(file);
    Loaded result;
    SmartPtr<cProfile> profile;
    result.ok = raw ? format.LoadRawData(&buffer, result.plane, profile, result.metaData, progress)
                    : format.LoadPlane(&buffer, result.plane, profile, result.metaData, nullptr, progress);
    result.error = format.LastError();
    result.warning = format.LastWarning();
    return result;
}

/// Each pixel's colour channels added: the one sample that a mosaic site holds, row by row.
inline std::vector<float> siteValues(const PixelPlane& plane) {
    const auto r = flat<float>(plane, Channel::Red), g = flat<float>(plane, Channel::Green),
               b = flat<float>(plane, Channel::Blue);
    std::vector<float> sum(r.size());
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] = r[i] + g[i] + b[i];
    return sum;
}

/// The linear value of each visible site: a window of the sensor's samples, black removed, over the white level.
inline std::vector<float> linearWindow(const std::vector<quint16>& sensor, unsigned sensorWidth, unsigned left,
                                       unsigned top, unsigned width, unsigned height, float white, float black = 0) {
    std::vector<float> expected;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            expected.push_back(
                std::max(0.0f, float(sensor[std::size_t(top + y) * sensorWidth + left + x]) / white - black / white));
    return expected;
}

/// Compares two lists of linear values to within a rounding step.
inline ::testing::AssertionResult sameValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " values, not " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (std::abs(actual[i] - expected[i]) > 1e-5f)
            return ::testing::AssertionFailure() << "at " << i << ": " << actual[i] << " for " << expected[i];
    return ::testing::AssertionSuccess();
}

} // namespace Nirax::Test
