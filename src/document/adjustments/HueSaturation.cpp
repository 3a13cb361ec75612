#include "document/adjustments/HueSaturation.h"

#include "document/adjustments/PointMaps.h"
#include "document/adjustments/ToneAdjustments.h"

#include <cmath>
#include <numbers>

namespace Nirax::Document {

using namespace DataStorage;

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float twoPi = 6.2831855f;
constexpr float tolerance = 1e-6f;

bool near(float a, float b) {
    return std::fabs(a - b) <= tolerance;
}

/// Worked out in double precision, then stored.
float degrees(int angle) {
    return float(double(angle) * std::numbers::pi / 180.0);
}

class PrecalcParams : public RefCounted<MultiThreadedLocks> {
public:
    PrecalcParams() { Adjustment_HueSaturation::Create(params, shifts); }
    Adjustment_HueSaturation::sParams params;
    Adjustment_HueSaturation::Shifts shifts;
};

} // namespace

bool HueSaturationRange::operator==(const HueSaturationRange& other) const {
    return near(hue, other.hue) && near(saturation, other.saturation) && near(lightness, other.lightness)
           && near(bounds[0], other.bounds[0]) && near(bounds[1], other.bounds[1]) && near(bounds[2], other.bounds[2])
           && near(bounds[3], other.bounds[3]);
}

bool HueSaturationParams::operator==(const HueSaturationParams& other) const {
    return ranges == other.ranges;
}

bool HueSaturationParams::isEmpty() const {
    for (const HueSaturationRange& range : ranges)
        if (!near(range.hue, 0) || !near(range.saturation, 0) || !near(range.lightness, 0))
            return false;
    return true;
}

std::array<HueSaturationRange, 7> HueSaturationParams::defaultRanges() {
    // Stored angles are hue - 180 degrees; the ranges lie as they always have, 60 degrees round from their names.
    constexpr int bounds[6][4] = {{-165, -135, -105, -75}, {-105, -75, -45, -15}, {-45, -15, 15, 45},
                                  {15, 45, 75, 105},       {75, 105, 135, 165},   {135, 165, -165, -135}};
    std::array<HueSaturationRange, 7> ranges;
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k < 4; ++k)
            ranges[i + 1].bounds[k] = degrees(bounds[i][k]);
    return ranges;
}

void Adjustment_HueSaturation::Create(const sParams& params, Shifts& shifts) {
    const sColorParam& master = params.ranges[0];
    shifts.entries.fill({master.hue, master.saturation, master.lightness});
    for (int r = 1; r < 7; ++r) {
        const sColorParam& range = params.ranges[r];
        if (near(range.hue, 0) && near(range.saturation, 0) && near(range.lightness, 0))
            continue;
        std::array<float, 4> b = range.bounds;
        for (int k = 1; k < 4; ++k)
            if (!(b[k] > b[k - 1]))
                b[k] = float(double(b[k]) + 2 * std::numbers::pi);
        for (int j = 0; j <= 1024; ++j) {
            const float h = float(double(j) * 2 * std::numbers::pi * (1.0 / 1024) - std::numbers::pi);
            const float l = h < b[0] ? h + twoPi : h;
            float weight;
            if (b[0] < l && l < b[1])
                weight = 1 - (b[1] - l) / (b[1] - b[0]);
            else if (b[1] <= l && l <= b[2])
                weight = 1;
            else if (b[2] < l && l < b[3])
                weight = 1 - (l - b[2]) / (b[3] - b[2]);
            else
                continue;
            std::array<float, 3>& entry = shifts.entries[j];
            entry[0] += weight * range.hue;
            entry[1] += weight * range.saturation;
            entry[2] += weight * range.lightness;
            if (h + entry[0] > pi)
                entry[0] -= twoPi;
            if (h + entry[0] < -pi)
                entry[0] += twoPi;
        }
    }
}

std::array<float, 3> Adjustment_HueSaturation::RGBToHSI(float r, float g, float b) {
    const float i = (r + g + b) / 3;
    const float m = std::min({r, g, b});
    // Black has no saturation: a lightness shift must keep it grey.
    const float s = i > 0 && m > 0 ? 1 - m / i : (i > 0 ? 1.0f : 0.0f);
    const float q = 2 * ((r - g) * (r - g) + (r - b) * (r - b) + (g - b) * (g - b));
    float h = 0;
    if (q > 0) {
        const double d = std::clamp((2.0 * r - g - b) / std::sqrt(double(q)), -1.0, 1.0);
        const float theta = float(std::acos(d));
        h = g >= b ? theta : twoPi - theta;
    }
    return {std::clamp(h, 0.0f, twoPi), Detail::unitSample(s), Detail::unitSample(i)};
}

std::array<float, 3> Adjustment_HueSaturation::HSIToRGB(float h, float s, float i) {
    const float base = (1 - s) * i;
    const auto f = [&](float x) {
        return float(i * (1 + s * std::cos(double(x)) / std::cos(double(1.0471976f) - double(x))));
    };
    float r, g, b;
    if (h <= 2.0943952f) {
        b = base;
        r = f(h);
        g = 3 * i - r - b;
    } else if (h <= 4.1887903f) {
        r = base;
        g = f(h - 2.0943952f);
        b = 3 * i - r - g;
    } else {
        g = base;
        b = f(h - 4.1887903f);
        r = 3 * i - g - b;
    }
    return {Detail::unitSample(r), Detail::unitSample(g), Detail::unitSample(b)};
}

void Adjustment_HueSaturation::MakeOriginDataFormat(ChannelSet& channels, ChannelType& type,
                                                    ProfilePtr& profile) const {
    type = ChannelType::Float;
    RequestRGB(channels, profile);
}

const Adjustment_HueSaturation::Shifts& Adjustment_HueSaturation::PrepareShifts(const sParams& params,
                                                                                BufferMgr& buffers) {
    const SmartPtr<PrecalcParams> cache = buffers.Get<PrecalcParams>(QStringLiteral("HueSaturation"));
    if (!(cache->params == params)) {
        cache->params = params;
        Create(cache->params, cache->shifts);
    }
    return cache->shifts;
}

void Adjustment_HueSaturation::Apply(const PixelPlane& source, PixelPlane& destination, const ChannelsDirty& dirty, int,
                                     ProgressData* progress, BufferMgr& buffers) const {
    const ProgressDataIsolation range(progress);
    const Shifts& shifts = PrepareShifts(m_params, buffers);
    if (dirty.channels().hasChannel(Channel::Alpha))
        Detail::copyUnprocessed(source, destination, dirty, ChannelSet{Channel::Alpha});
    std::array<const DataChannel*, 3> from;
    std::array<DataChannel*, 3> to;
    const Channel rgb[] = {Channel::Red, Channel::Green, Channel::Blue};
    for (int k = 0; k < 3; ++k) {
        const Detail::ChannelPair pair = Detail::channelPair(source, destination, rgb[k]);
        if (!pair || pair.to->type() != ChannelType::Float)
            return; // float RGB only, as MakeOriginDataFormat asks
        from[k] = pair.from;
        to[k] = pair.to;
    }
    // Hue, saturation and intensity are computed per pixel as it is visited; the table is one lookup by hue.
    const auto pixels = [&shifts](const float* const* in, float* const* out, int n) {
        for (int p = 0; p < n; ++p) {
            const float r = in[0][p], g = in[1][p], b = in[2][p];
            const auto [h, s, i] = RGBToHSI(r, g, b);
            const auto& [dh, ds, dl] = shifts.entries[std::min(int(double(h) / (2 * std::numbers::pi) * 1024), 1024)];
            if (std::fabs(dh) <= tolerance && std::fabs(ds) <= tolerance && std::fabs(dl) <= tolerance) {
                out[0][p] = r;
                out[1][p] = g;
                out[2][p] = b;
                continue;
            }
            float shifted = h + dh;
            if (double(shifted) > 2 * std::numbers::pi)
                shifted -= twoPi;
            if (shifted < 0)
                shifted += twoPi;
            const float saturation = Detail::unitSample(s + ds * std::sqrt(s));
            const float intensity = Detail::unitSample(i + dl);
            const auto [nr, ng, nb] = HSIToRGB(shifted, saturation, intensity);
            out[0][p] = nr;
            out[1][p] = ng;
            out[2][p] = nb;
        }
    };
    // Each rectangle carries its share of the range by area, counted a tile at a time.
    const IRegion area = dirty.TotalDirty();
    for (const IRect& rect : area) {
        nextStep(progress, Detail::areaShare(rect, area));
        if (!Detail::tileByTile(IRegion(rect), to[0]->rect(), progress, [&](const IRegion& piece, ProgressData* steps) {
                return Detail::mapPixels<float>(from, to, piece, pixels, steps);
            }))
            return;
    }
}

} // namespace Nirax::Document
