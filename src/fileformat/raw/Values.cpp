// The steps that change sample values but not their place: linearisation, white balance, tone curve, and the levels
// read from the histograms.
#include "fileformat/raw/CameraSensor.h"

#include "base/Parallel.h"
#include "datastorage/planes/PixelPlane.h"
#include "datastorage/planes/PointProcessing.h"
#include "fileformat/FileFormatError.h"
#include "fileformat/raw/PointBands.h"
#include "fileformat/raw/ToneLookup.h"

#include <cmath>
#include <span>

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

namespace {

/// out = f(in), sample by sample, from one channel into another of the same size.
template <class In, class Out, class F>
struct SampleMap {
    RODataChannelPositionHolder in;
    RWDataChannelPositionHolder out;
    F f;

    void prepare(IPoint tile) {
        in.prepare(tile);
        out.prepare(tile);
        // The tiles stay open until the next tile: their samples are taken once.
        source = &in.element<In>(0);
        target = &out.element<Out>(0);
    }
    void processPoint(int index) { target[index] = f(source[index]); }

    const In* source = nullptr;
    Out* target = nullptr;
};

/// sample = f(sample), in place.
template <class T, class F>
struct SampleUpdate {
    RWDataChannelPositionHolder samples;
    F f;

    void prepare(IPoint tile) {
        samples.prepare(tile);
        first = &samples.element<T>(0);
    }
    void processPoint(int index) { first[index] = f(first[index]); }

    T* first = nullptr;
};

template <class In, class Out, class F>
void mapChannel(const DataChannel* in, DataChannel* out, F f, const IRect& rect, ProgressData* progress) {
    processInBands(rect, progress, [&] {
        return SampleMap<In, Out, F>{RODataChannelPositionHolder(in), replacingCursor(out), f};
    });
}

/// mapChannel() of a lookup table, counting the bins of the samples made at the sites of one colour: those whose
/// `own` entry, by row mod 8 and column mod 2, is set. Each worker counts into histograms of its own, added up at the
/// end; the counts are integers, so the order does not matter.
void mapAndCount(const DataChannel* in, DataChannel* out, const float* lookup, const std::uint32_t* binOf,
                 const std::array<bool, 16>& own, std::vector<unsigned>& total, const IRect& rect,
                 ProgressData* progress) {
    const IRect tiles = TileRange(rect).tiles();
    const ProgressDataIsolation range(progress);
    setEstimate(progress, tiles.width() * tiles.height());
    const int workers = idealThreadCount();
    std::vector<std::vector<unsigned>> partial(static_cast<std::size_t>(workers));
    parallelForWorkers(
        tiles.height(),
        [&](int row, int worker) {
            std::vector<unsigned>& counts = partial[std::size_t(worker)];
            if (counts.empty())
                counts.assign(total.size(), 0);
            RODataChannelPositionHolder source(in);
            RWDataChannelPositionHolder target = replacingCursor(out);
            const int top = (tiles.top + row) * tileSide;
            for (const TilePiece& piece : TileRange(IRect(rect.left, top, rect.right, top + tileSide) & rect)) {
                if (stopRequested(progress))
                    return;
                source.prepare(piece.tile);
                target.prepare(piece.tile);
                const quint16* samples = &source.element<quint16>(0);
                float* linear = &target.element<float>(0);
                for (int y = piece.rect.top; y < piece.rect.bottom; ++y) {
                    const int end = sampleIndex(piece.rect.left, y) + piece.rect.width();
                    for (int index = sampleIndex(piece.rect.left, y); index < end; ++index)
                        linear[index] = lookup[samples[index]];
                    for (int x = piece.rect.left; x < std::min(piece.rect.left + 2, piece.rect.right); ++x)
                        if (own[2 * std::size_t(y & 7) + std::size_t(x & 1)])
                            for (int index = sampleIndex(x, y); index < end; index += 2)
                                ++counts[binOf[samples[index]]];
                }
                countStep(progress);
            }
        },
        workers);
    for (const std::vector<unsigned>& counts : partial)
        for (std::size_t bin = 0; bin < counts.size(); ++bin)
            total[bin] += counts[bin];
}

} // namespace

// ---- linearisation and tone curve tables

void CameraSensor::BuildLinearizationRamp() {
    // A table sized by the file: 0 has no ramp, and more than 16 bits asks gigabytes of a hostile header.
    require(WhiteLevel >= 1 && WhiteLevel <= 65535, ErrorText::DamagedFile);
    const std::size_t n = std::size_t(WhiteLevel) + 1;
    LinearizationTable.assign(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i)
        LinearizationTable[i] = float(i) / float(n - 1);
}

void CameraSensor::BuildLinearizationTable() {
    BuildLinearizationRamp();
    // A camera curve that ends in 0 would divide by zero: develop with the built curve instead.
    if (CameraCurve.empty() || CameraCurve.back() == 0) {
        BuildToneCurve(ToneCurve);
        return;
    }
    const std::size_t m = CameraCurve.size();
    ToneCurve.assign(m, 0.0f);
    for (std::size_t i = 0; i < m; ++i)
        ToneCurve[i] = float(double(CameraCurve[i]) / double(CameraCurve[m - 1]));
}

FunctionExposureRamp::FunctionExposureRamp(double white, double black, double minBlack)
    : m_slope(1.0 / (white - black)), m_black(black), m_radius(std::min(0.0625 / m_slope, 0.5 * minBlack)),
      m_qscale(m_radius > 0 ? m_slope / (4 * m_radius) : 0) {}

double FunctionExposureRamp::Evaluate(double x) const {
    if (x <= m_black - m_radius)
        return 0;
    if (x >= m_black + m_radius)
        return std::min((x - m_black) * m_slope, 1.0);
    const double y = x - (m_black - m_radius);
    return m_qscale * y * y;
}

FunctionExposureTone::FunctionExposureTone(double exposure, unsigned short skipDefaultCurve)
    : m_identity(exposure >= 0), m_skipDefaultCurve(skipDefaultCurve) {
    if (!m_identity) {
        m_slope = std::pow(2.0, exposure);
        m_a = (1 - m_slope) * 16 / 9;
        m_b = m_slope - 0.5 * m_a;
        m_c = 1 - m_a - m_b;
    }
}

double FunctionExposureTone::Evaluate(double x) const {
    double w = x;
    if (!m_identity)
        w = w <= 0.25 ? w * m_slope : (m_a * w + m_b) * w + m_c;
    if (m_skipDefaultCurve == 0)
        w = DefaultCurve(float(w));
    return w;
}

void CameraSensor::BuildToneCurve(std::vector<float>& curve, unsigned entries) const {
    const std::size_t n = entries ? entries : std::size_t(WhiteLevel) + 1;
    const double exposure = BaselineExposure - std::log2(ExposureScale);
    const double white = 1.0 / std::pow(2.0, std::max(exposure, 0.0));
    const double black = std::min(0.99 * white, 0.001 * Shadows * ShadowScale * ExposureScale);
    const FunctionExposureRamp ramp(white, black, black);
    const FunctionExposureTone tone(exposure, ColorimetricReference);

    curve.assign(n, 0.0f);
    const double last = n > 1 ? double(n - 1) : 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = tone.Evaluate(ramp.Evaluate(double(i) / last));
        curve[i] = float(std::pow(w, 1.0 / Gamma));
    }
}

// ---- plane steps

void CameraSensor::Linearize(PixelPlane& plane, ProgressData* progress) const {
    Linearize(plane, progress, nullptr);
}

void CameraSensor::Linearize(PixelPlane& plane, ProgressData* progress, SiteHistograms* histograms) const {
    PixelPlane result(plane.channelSet(), ChannelType::Float, plane.size());
    const ChannelSet colors = plane.channelSet(ChannelFilter::Color);
    const int count = colors.count();
    const ProgressDataIsolation range(progress);
    const ChannelType type = plane.channelType();

    if (type == ChannelType::UInt16 || type == ChannelType::Float) {
        const std::vector<float>& table = LinearizationTable;
        const float white = WhiteLevel ? float(WhiteLevel) : 1.0f;
        std::vector<float> channelLookup(type == ChannelType::UInt16 ? 65536 : 0);
        const bool counting = histograms && type == ChannelType::UInt16 && histograms->pattern.size() >= 16
                              && histograms->bins > 0 && histograms->bin;
        std::vector<std::uint32_t> binOf(counting ? 65536 : 0);
        if (counting)
            histograms->counts.assign(std::size_t(count), std::vector<unsigned>(histograms->bins, 0));
        int k = 0;
        for (const Channel channel : colors) {
            // A black level that a short file never gave counts as 0.
            const float black = std::size_t(k) < BlackLevel.size() ? float(BlackLevel[std::size_t(k)]) / white : 0;
            ++k;
            nextStep(progress, 1.0 / count);
            const DataChannel* in = plane.channelReadOnly(channel);
            DataChannel* out = result.channelWriteOnly(channel);
            if (type == ChannelType::UInt16) {
                require(!table.empty(), ErrorText::DamagedFile);
                // Every 16-bit value looked up once: the samples then take one load each.
                const std::size_t n = table.size();
                for (std::size_t v = 0; v < channelLookup.size(); ++v)
                    channelLookup[v] = std::max(table[std::min(v, n - 1)] - black, 0.0f);
                const float* lookup = channelLookup.data();
                if (counting) {
                    std::array<bool, 16> own{};
                    for (std::size_t site = 0; site < own.size(); ++site)
                        own[site] = histograms->pattern[qsizetype(site)] == k - 1;
                    for (std::size_t v = 0; v < binOf.size(); ++v)
                        binOf[v] = std::uint32_t(histograms->bin(lookup[v]));
                    mapAndCount(in, out, lookup, binOf.data(), own, histograms->counts[std::size_t(k - 1)],
                                plane.rect(), progress);
                } else {
                    mapChannel<quint16, float>(
                        in, out, [lookup](quint16 v) { return lookup[v]; }, plane.rect(), progress);
                }
            } else {
                // Float data are linear already: in units of the white level, within the 0 to 1 of the table's
                // ends, NaN as 0.
                mapChannel<float, float>(
                    in, out,
                    [&](float v) {
                        const float linear = std::min(v / white, 1.0f) - black; // NaN stays NaN
                        return linear > 0 ? linear : 0.0f;
                    },
                    plane.rect(), progress);
            }
        }
        if (histograms)
            histograms->counted = counting;
    } else {
        return;
    }
    plane.swap(result);
}

void CameraSensor::SetWhiteBalance(PixelPlane& plane, std::span<const float> factors, ProgressData* progress) {
    const ChannelSet colors = plane.channelSet(ChannelFilter::Color);
    const int count = colors.count();
    if (count > 4 || count > int(factors.size()) || plane.channelType() != ChannelType::Float)
        return;
    const ProgressDataIsolation range(progress);
    int k = 0;
    for (const Channel channel : colors) {
        const float factor = factors[std::size_t(k++)];
        nextStep(progress, 1.0 / count);
        // v * 1 is v for every float, so a channel of factor 1 need not be read; its share counts as the pass would.
        if (factor == 1.0f) {
            countBands(plane.rect(), progress);
            continue;
        }
        auto scale = [factor](float v) { return v * factor; };
        DataChannel* samples = plane.channelReadWrite(channel);
        processInBands(plane.rect(), progress, [&] {
            return SampleUpdate<float, decltype(scale)>{RWDataChannelPositionHolder(samples), scale};
        });
    }
}

void CameraSensor::SetToneCurve(PixelPlane& plane, const std::vector<float>& curve, ProgressData* progress) {
    PixelPlane result(plane.channelSet(), ChannelType::UInt16, plane.size());
    const ChannelSet colors = plane.channelSet(ChannelFilter::Color);
    const ProgressDataIsolation range(progress);
    if (!curve.empty() && plane.channelType(colors.first()) == ChannelType::Float) {
        const ToneLookup tone(curve);
        for (const Channel channel : colors) {
            nextStep(progress, 1.0 / colors.count());
            mapChannel<float, quint16>(
                plane.channelReadOnly(channel), result.channelWriteOnly(channel), [&tone](float v) { return tone(v); },
                plane.rect(), progress);
        }
    }
    if (DataChannel* alpha = result.channelWriteOnly(Channel::Alpha)) {
        const quint16 opaque = 65535;
        alpha->fillRect(result.rect(), &opaque);
    }
    plane.swap(result);
}

// ---- levels from histograms

unsigned CameraSensor::GetMinimum(const std::vector<unsigned>& histogram, quint64 total) {
    if (total == 0)
        return 0;
    quint64 sum = 0;
    for (std::size_t i = 0; i < histogram.size(); ++i) {
        sum += histogram[i];
        if ((sum << 8) / total != 0)
            return unsigned(i);
    }
    return 0;
}

unsigned CameraSensor::GetMaximum(const std::vector<unsigned>& histogram, quint64 total) {
    if (total == 0 || histogram.size() < 3)
        return 0;
    quint64 sum = 0;
    for (std::size_t i = histogram.size() - 1; i >= 2; --i) {
        sum += histogram[i];
        if ((sum << 8) / total != 0)
            return unsigned(i);
    }
    return unsigned(histogram.size() - 1);
}

std::vector<double> CameraSensor::GetAutoWhiteBalance(const std::vector<std::vector<unsigned>>& histograms,
                                                      const std::vector<unsigned short>& blackLevels) {
    std::vector<double> values;
    for (std::size_t j = 0; j < histograms.size(); ++j) {
        quint64 total = 0;
        for (const unsigned count : histograms[j])
            total += count;
        const double level = GetMaximum(histograms[j], total);
        const double black = j < blackLevels.size() ? blackLevels[j] : 0;
        values.push_back(std::max(level - black, 0.0)); // a level below black is no light
    }
    const auto brightest = std::max_element(values.begin(), values.end());
    if (brightest == values.end())
        return values;
    const double v = *brightest;
    for (double& value : values)
        value = v > 0 ? value / v : 1.0; // a black frame has no colour cast
    return values;
}

} // namespace Nirax::Document::FileFormat
