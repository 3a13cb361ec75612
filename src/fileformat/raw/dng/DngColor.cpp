// The colour of a DNG picture: the per-colour levels that give the automatic neutral, the white point with its
// hue/saturation map, and the way from camera colours through the profile's maps to linear sRGB primaries.
#include "datastorage/color/ColorTransfer.h"
#include "datastorage/planes/PointProcessing.h"
#include "datastorage/tiles/TileCursors.h"
#include "datastorage/transfer/Transfer.h"
#include "fileformat/raw/SensorColor.h"
#include "fileformat/raw/WhitePoint.h"
#include "fileformat/raw/dng/DngFileStruct.h"

#include <array>
#include <bit>
#include <cmath>
#include <type_traits>

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

namespace {

/// Applies one hue/saturation/value table to Red, Green and Blue in place, by trilinear lookup in HSV.
struct ProcessingHueSatMap {
    using Entry = DngFileStruct::HueSatEntry;

    ProcessingHueSatMap(PixelPlane& plane, const DngFileStruct::HueSatTable& table)
        : rgb{RWDataChannelPositionHolder(plane.channelReadWrite(Channel::Red)),
              RWDataChannelPositionHolder(plane.channelReadWrite(Channel::Green)),
              RWDataChannelPositionHolder(plane.channelReadWrite(Channel::Blue))},
          hues(table.dims[0]), saturations(table.dims[1]), values(table.dims[2]),
          hueScale(hues >= 2 ? float(hues) * 0.16666667f : 0.0f), satScale(float(saturations - 1)),
          valScale(float(values - 1)), entries(table.entries.data()), hueStep(int(saturations)),
          valueStep(int(hues * saturations)) {}

    void prepare(IPoint tile) {
        for (auto& channel : rgb)
            channel.prepare(tile);
    }

    /// The lower of the two divisions that a coordinate, scaled to divisions 0 to last, lies between, and its distance
    /// from it. The fraction is not capped: beyond the last division the last two extrapolate (a value above 1, or a
    /// saturation above 1 where a sample is negative). The index never leaves the table, and a coordinate that is
    /// no number, or infinite, counts as 0 or as the last division.
    static int lower(float scaled, int last, float& fraction) {
        const int highest = std::max(last - 1, 0);
        if (!std::isfinite(scaled))
            scaled = scaled > 0 ? float(last) : 0.0f;
        const int index = scaled >= float(highest) ? highest : scaled > 0 ? int(scaled) : 0;
        fraction = scaled - float(index);
        return index;
    }

    void processPoint(int index) {
        float& red = rgb[0].element<float>(index);
        float& green = rgb[1].element<float>(index);
        float& blue = rgb[2].element<float>(index);
        const float r = std::isfinite(red) ? red : 0.0f, g = std::isfinite(green) ? green : 0.0f,
                    b = std::isfinite(blue) ? blue : 0.0f;

        const float maximum = std::max({r, g, b}), minimum = std::min({r, g, b}), d = maximum - minimum;
        float h = 0, s = 0;
        const float v = maximum;
        if (d > 0) {
            if (r == maximum)
                h = (g - b) / d + ((g - b) / d < 0 ? 6.0f : 0.0f);
            else if (g == maximum)
                h = (b - r) / d + 2.0f;
            else
                h = (r - g) / d + 4.0f;
            s = d / maximum;
        }

        const float hs = h * hueScale;
        const int hLo = std::clamp(hs >= 0 ? int(hs) : 0, 0, int(hues) - 1);
        const int hHi = int(hs) < int(hues) - 1 && hs >= 0 ? int(hs) + 1 : 0;
        const float hf = std::clamp(hs - float(hLo), 0.0f, 1.0f);
        float sf = 0;
        const int sLo = lower(s * satScale, int(saturations) - 1, sf);

        float shift, satFactor, valFactor;
        const auto blend = [&](int vLo, float vf, auto field) {
            const auto at = [&](int value, int hue, int saturation) {
                return field(entries[value * valueStep + hue * hueStep + saturation]);
            };
            float result[2];
            for (int side = 0; side < 2; ++side) {
                const int sat = sLo + side;
                const float low = hf * at(vLo, hHi, sat) + (1 - hf) * at(vLo, hLo, sat);
                if (values > 1) {
                    const float high = hf * at(vLo + 1, hHi, sat) + (1 - hf) * at(vLo + 1, hLo, sat);
                    result[side] = vf * high + (1 - vf) * low;
                } else {
                    result[side] = low;
                }
            }
            return (1 - sf) * result[0] + sf * result[1];
        };
        float vf = 0;
        const int vLo = values > 1 ? lower(v * valScale, int(values) - 1, vf) : 0;
        shift = blend(vLo, vf, [](const Entry& e) { return e.hueShift; });
        satFactor = blend(vLo, vf, [](const Entry& e) { return e.satScale; });
        valFactor = blend(vLo, vf, [](const Entry& e) { return e.valScale; });

        const float s2 = std::min(1.0f, s * satFactor);
        const float v2 = std::clamp(v * valFactor, 0.0f, 1.0f);
        if (!(s2 > 0)) {
            red = green = blue = v2;
            return;
        }
        float h2 = h + shift * 0.016666668f;
        if (h2 < 0)
            h2 += 6;
        else if (h2 >= 6)
            h2 -= 6;
        if (!(h2 >= 0 && h2 < 6))
            return;
        const int i = int(h2);
        const float f = h2 - float(i);
        const float p = (1 - s2) * v2, q = (1 - s2 * f) * v2, t = (1 - s2 * (1 - f)) * v2;
        switch (i) {
        case 0: red = v2, green = t, blue = p; break;
        case 1: red = q, green = v2, blue = p; break;
        case 2: red = p, green = v2, blue = t; break;
        case 3: red = p, green = q, blue = v2; break;
        case 4: red = t, green = p, blue = v2; break;
        default: red = v2, green = p, blue = q; break;
        }
    }

    std::array<RWDataChannelPositionHolder, 3> rgb;
    unsigned hues, saturations, values;
    float hueScale, satScale, valScale;
    const Entry* entries;
    int hueStep, valueStep;
};

void applyTable(PixelPlane& plane, const DngFileStruct::HueSatTable& table) {
    if (table.entries.empty())
        return;
    ProcessingHueSatMap op(plane, table);
    SimplePointProcessingT(op).processRect(plane.rect(), nullptr);
}

/// Bins of a histogram: the smallest power of two above the white level.
std::size_t binCount(unsigned white) {
    return std::bit_ceil(quint64(white) + 1);
}

/// The bin of a linearised sample in histograms of `bins` over levels 0 to `white`.
struct LevelBins {
    explicit LevelBins(unsigned white) : bins(binCount(white)), scale(float(white)), lastBin(float(bins - 1)) {}
    std::size_t operator()(float sample) const {
        // Samples beyond 0 to 1 (a table above the white level, opcode results) count in the end bins. The tables
        // have at most 2^16 bins, so that a bin below the last one is a truncation to int.
        const float scaled = sample * scale + 0.5f;
        return scaled >= 1 ? scaled >= lastBin ? bins - 1 : std::size_t(int(scaled)) : 0;
    }
    std::size_t bins;
    float scale, lastBin;
};

/// The cells of the largest colour pattern, 6 x 6, that a site's colour lookup may read.
constexpr qsizetype patternCells = 36;

/// Counts the samples of a plane into histograms of their levels, one a colour: one pass over the plane, a row at a
/// time through one row buffer. The lookup of a site's colour is chosen once, outside the loop over the samples.
class LevelCount {
public:
    LevelCount(const PixelPlane& plane, unsigned white, bool mosaic)
        : m_plane(plane), m_colors(plane.channelSet(ChannelFilter::Color).count()), m_mosaic(mosaic), m_level(white),
          m_histograms(std::size_t(m_colors), std::vector<unsigned>(m_level.bins, 0)) {}

    template <class ColorAt>
    void countAll(const ColorAt& colorAt) {
        const PixelFormat format = m_plane.pixelFormat(ChannelFilter::Color);
        const int width = m_plane.width(), height = m_plane.height(), colors = m_colors;
        std::vector<float> row(std::size_t(width) * std::size_t(colors));
        for (int y = 0; y < height; ++y) {
            getData(m_plane, IRect(0, y, width, y + 1), row.data(), std::ptrdiff_t(row.size() * sizeof(float)), format);
            for (int x = 0; x < width; ++x) {
                const float* pixel = row.data() + std::size_t(x) * colors;
                if (m_mosaic) {
                    const unsigned c = colorAt(unsigned(x), unsigned(y));
                    if (c < unsigned(colors))
                        ++m_histograms[c][m_level(pixel[c])];
                } else {
                    for (int c = 0; c < colors; ++c)
                        ++m_histograms[std::size_t(c)][m_level(pixel[c])];
                }
            }
        }
    }

    std::vector<std::vector<unsigned>> take() { return std::move(m_histograms); }

private:
    const PixelPlane& m_plane;
    const int m_colors;
    const bool m_mosaic;
    const LevelBins m_level;
    std::vector<std::vector<unsigned>> m_histograms;
};

} // namespace

SiteHistograms DngFileStruct::SiteHistogramsFor(const PixelPlane& plane, bool reduced) const {
    SiteHistograms histograms;
    const int colors = plane.channelSet(ChannelFilter::Color).count();
    const auto kind = MosaicKind(MosaicType);
    const bool pairs = kind != MosaicKind::Diagonal && kind != MosaicKind::EXR && kind != MosaicKind::SixBySix;
    if (reduced || kind == MosaicKind::None || colors < 3 || colors > 4 || !pairs || CFAPattern.size() < 16)
        return histograms;
    const LevelBins level(floats() ? 65535u : WhiteLevel);
    histograms.pattern = CFAPattern;
    histograms.bins = level.bins;
    histograms.bin = level;
    return histograms;
}

void DngFileStruct::FindWhiteLevel(const PixelPlane& plane, bool reduced, const SiteHistograms& counted) {
    if (!counted.counted) {
        FindWhiteLevel(plane, reduced);
        return;
    }
    Histograms = counted.counts;
    findNeutral();
}

void DngFileStruct::FindWhiteLevel(const PixelPlane& plane, bool reduced) {
    const int colors = plane.channelSet(ChannelFilter::Color).count();
    // Float data are in units of 1; their levels are measured with the resolution of 16 bits.
    const unsigned white = floats() ? 65535u : WhiteLevel;
    // A reduced pixel of a four-colour or 6 x 6 pattern counts only its pattern colour, as a site would; the other
    // reduced pixels count every colour they hold.
    const bool patternOfReduced = reduced && (FourColor || CFA6x6);
    const bool mosaic = colors >= 3 && (reduced ? patternOfReduced : MosaicType != int(MosaicKind::None));
    const QByteArray pattern =
        CFAPattern.size() >= patternCells ? CFAPattern : CFAPattern.leftJustified(patternCells, '\0');
    LevelCount count(plane, white, mosaic);
    if (patternOfReduced) {
        if (CFA6x6)
            count.countAll(SensorColor6x6(pattern));
        else
            count.countAll(SensorColor(pattern));
    } else {
        switch (MosaicKind(MosaicType)) {
        case MosaicKind::Diagonal: count.countAll(SensorColor2(pattern)); break;
        case MosaicKind::EXR: count.countAll(SensorColorEXR(pattern)); break;
        case MosaicKind::SixBySix: count.countAll(SensorColor6x6(pattern)); break;
        default: count.countAll(SensorColor(pattern)); break;
        }
    }
    Histograms = count.take();
    findNeutral();
}

void DngFileStruct::findNeutral() {
    // A grey picture has no neutral to find: its one level would meet the three-colour white point.
    if (noColorMatrix)
        return;
    std::vector<unsigned> levels;
    for (const auto& histogram : Histograms) {
        quint64 total = 0;
        for (unsigned n : histogram)
            total += n;
        levels.push_back(GetMaximum(histogram, total));
    }
    const unsigned largest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    AutoNeutral.resize(levels.size(), 1.0);
    if (largest > 0)
        for (std::size_t c = 0; c < levels.size(); ++c)
            AutoNeutral[c] = double(levels[c]) / double(largest);
    if (useAutoNeutral)
        AsShotNeutral = AutoNeutral;
}

void DngFileStruct::PreTransform() {
    // A grey picture keeps its values: there is no camera colour to balance.
    if (noColorMatrix)
        return;
    CameraSensor::PreTransform();

    const std::size_t n = hueSatMap1.entries.size();
    if (n == 0)
        return;
    const double t1 = Temperature1, t2 = Temperature2;
    if (hueSatMap2.entries.size() < n || t1 == t2 || t1 <= 0 || t2 <= 0) {
        hueSatMap = hueSatMap1;
        return;
    }
    RawTemperature shot;
    shot.SetChromaticity(AsShotNeutral.empty() ? ChromaXY{WhiteXY[0], WhiteXY[1]} : NeutralToXY(AsShotNeutral));
    const double t = shot.temperature, low = std::min(t1, t2), high = std::max(t1, t2);
    double g = t <= low ? 1.0 : t >= high ? 0.0 : (1 / t - 1 / high) / (1 / low - 1 / high);
    if (t1 > t2)
        g = 1 - g;
    hueSatMap.dims = hueSatMap1.dims;
    hueSatMap.entries.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const HueSatEntry& a = hueSatMap1.entries[i];
        const HueSatEntry& b = hueSatMap2.entries[i];
        hueSatMap.entries.push_back({float(a.hueShift * g + b.hueShift * (1 - g)),
                                     float(a.satScale * g + b.satScale * (1 - g)),
                                     float(a.valScale * g + b.valScale * (1 - g))});
    }
}

void DngFileStruct::TransformAndToneCurve(PixelPlane& plane, ProgressData* progress) {
    if (TakesToneCurveWithTransform(plane, ToneCurve) && hueSatMap.entries.empty() && lookTable.entries.empty()) {
        CameraToPCS = FoldedMatrix(3, CameraToPCS);
        TransformThroughProPhotoWithToneCurve(plane, CameraToPCS, ToneCurve, progress);
        return;
    }
    Transform(plane);
    SetToneCurve(plane, ToneCurve, progress);
}

void DngFileStruct::Transform(PixelPlane& plane) {
    const int colors = plane.channelSet(ChannelFilter::Color).count();
    if (colors == 1) {
        // Grey becomes an RGB picture through the colour conversion of the copy, and only the look table acts on it.
        PixelPlane rgb(ChannelSet::standardChannels(ColorSpace::RGB, true), ChannelType::Float, plane.size());
        copy(rgb, plane, plane.rect(), IPoint(0, 0));
        plane.swap(rgb);
        applyTable(plane, lookTable);
        ConvertFromProPhotoRGB(plane, nullptr);
        return;
    }
    // The sensor's matrix itself is folded, so that the development's record holds the one that was applied.
    CameraToPCS = FoldedMatrix(colors, CameraToPCS);
    ConvertToProPhotoRGB(plane, CameraToPCS, nullptr);
    applyTable(plane, hueSatMap);
    applyTable(plane, lookTable);
    ConvertFromProPhotoRGB(plane, nullptr);
}

} // namespace Nirax::Document::FileFormat
