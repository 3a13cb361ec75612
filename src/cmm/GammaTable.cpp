#include "cmm/GammaTable.h"

#include "cmm/Coordinates.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace Nirax::CMM {

namespace {

constexpr std::size_t MaxBuiltSamples = 65530;
constexpr std::size_t MaxSmoothedSamples = 4096;

// The CRC-32 polynomial, but with the data shifted into the register's low end: not the usual CRC-32.
class Checksum {
public:
    // Little-endian.
    template <class T>
    void Add(T value) {
        for (std::size_t i = 0; i < sizeof value; ++i)
            m_register = (m_register << 8 | std::uint8_t(value >> 8 * i)) ^ Remainders[m_register >> 24];
    }

    std::uint32_t Result() const { return ~m_register; }

private:
    static constexpr std::array<std::uint32_t, 256> Remainders = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
            table[byte] = byte << 24;
            for (int bit = 0; bit < 8; ++bit)
                table[byte] = table[byte] << 1 ^ (table[byte] >> 31 ? 0x04C11DB7 : 0);
        }
        return table;
    }();

    std::uint32_t m_register = 0xFFFFFFFF;
};

// May be NaN or infinite for senseless parameters; rounding to a word clamps those.
float EvalParametric(int type, const cGammaTable::Parameters& p, float x) {
    const float g = p[0], a = p[1], b = p[2], c = p[3], d = p[4], e = p[5], f = p[6];
    const auto power = [&](float t) { return std::pow(a * t + b, g); };
    const auto root = [&](float y) { return (std::pow(y, 1 / g) - b) / a; };
    const bool positive = a * x + b > 0;

    switch (type) {
    case Curve_Gamma: return std::pow(x, g);
    case Curve_Clipped: return x >= -b / a && positive ? power(x) : 0;
    case Curve_ClippedOffset: return x < -b / a ? c : power(x) + c;
    case Curve_LinearToe: return x < d ? c * x : (positive ? power(x) : 0);
    case Curve_LinearToeOffset: return x < d ? c * x + f : power(x) + e;
    case -Curve_Gamma: return std::pow(x, 1 / g);
    case -Curve_Clipped: return root(x);
    case -Curve_ClippedOffset: return x < c ? -b / a : root(x - c);
    case -Curve_LinearToe: return x < power(d) ? x / c : root(x);
    default: return x < power(d) + e ? (x - f) / c : root(x - e);
    }
}

// Whittaker's smoother with second differences: the z that minimises
// sum w (y - z)^2 + lambda sum (z[i] - 2 z[i+1] + z[i+2])^2. Negative values get no weight.
bool SmoothSamples(std::vector<float>& values, float lambda) {
    if (values.size() > MaxSmoothedSamples) {
        qCritical("Smooth: too many points.\n");
        return false;
    }
    const int count = int(values.size());
    if (count < 3)
        return false;

    // The system has five diagonals. Two zeros before its start stand for the terms beyond its ends, and z takes the
    // place of y as it is found.
    constexpr int first = 2;
    const int last = first + count - 1;
    std::array<float, MaxSmoothedSamples + first> c, d, e;
    std::fill_n(c.begin(), first, 0.0f);
    std::fill_n(d.begin(), first, 0.0f);
    std::fill_n(e.begin(), first, 0.0f);
    const auto z = [&](int i) { return i >= first && i <= last ? values[i - first] : 0.0f; };
    const auto starts = [&](int i) { return int(i >= first && i <= last - 2); }; // a second difference at i
    for (int i = first; i <= last; ++i) {
        const float y = values[i - first];
        const float weight = y < 0 ? 0 : 1;
        const float diagonal = float(starts(i) + 4 * starts(i - 1) + starts(i - 2)) * lambda;
        const float neighbor = float(-2 * (starts(i) + starts(i - 1))) * lambda;
        d[i] = weight + diagonal - c[i - 1] * c[i - 1] * d[i - 1] - e[i - 2] * e[i - 2] * d[i - 2];
        c[i] = (neighbor - d[i - 1] * c[i - 1] * e[i - 1]) / d[i];
        e[i] = float(starts(i)) * lambda / d[i];
        values[i - first] = weight * y - c[i - 1] * z(i - 1) - e[i - 2] * z(i - 2);
    }
    for (int i = last; i >= first; --i)
        values[i - first] = z(i) / d[i] - c[i] * z(i + 1) - e[i] * z(i + 2);
    return true;
}

// Whether a smoothed curve still rises, and is not mostly stuck at one end.
bool IsSoundCurve(std::span<const float> values) {
    std::size_t zeros = 0;
    std::size_t poles = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (!(values[i] >= values[i - 1]))
            return false;
        zeros += values[i] == 0;
        poles += values[i] >= MaxWord;
    }
    return std::max(zeros, poles) <= values.size() / 3;
}

// The curve of `count` samples of a function of the 16-bit input.
template <class Function>
cGammaTable Tabulate(int count, Function function) {
    std::vector<std::uint16_t> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = function(RampValue(i, count));
    return cGammaTable(std::move(samples));
}

// The inverse of a curve, as a function. The curve must outlive it.
auto InverseOf(const cGammaTable& curve) {
    const cLinearIpol1D interpolator(curve.Size());
    const std::uint16_t* table = curve.Samples().data();
    return [=, range = interpolator.RisingRange(table)](std::uint16_t output) -> std::uint16_t {
        return interpolator.Samples() < 2 ? 0 : interpolator.EvalReverse016(output, table, range);
    };
}

} // namespace

cGammaTable::cGammaTable(const cSampledCurve& curve, float max) {
    m_samples.reserve(curve.Values().size());
    for (const float value : curve.Values())
        m_samples.push_back(value >= max ? MaxWord : RoundToWord(value * (65535.0f / max)));
}

int cGammaTable::ParameterCount(int type) {
    constexpr int counts[] = {0, 1, 3, 4, 5, 7};
    return std::abs(type) <= Curve_LinearToeOffset ? counts[std::abs(type)] : 0;
}

cGammaTable& cGammaTable::Build(std::size_t samples, int type, const float* parameters) {
    const int used = ParameterCount(type);
    if (used == 0)
        qFatal("Unsupported parametric curve type=%d\n", std::abs(type) - 1);

    Parameters copied{};
    std::copy_n(parameters, used, copied.begin());
    m_type = type;
    m_parameters = copied;
    m_samples.resize(std::min(samples, MaxBuiltSamples));
    for (int i = 0; i < Size(); ++i)
        m_samples[i] = RoundToWord(EvalParametric(type, m_parameters, float(i) / float(Size() - 1)) * 65535.0f);
    m_checksum = CalcCrc32();
    return *this;
}

std::uint16_t cGammaTable::Eval(std::uint16_t input) const {
    if (Size() < 2)
        return m_samples.empty() ? 0 : m_samples[0];
    return cLinearIpol1D(Size()).Eval016(input, m_samples.data());
}

std::uint32_t cGammaTable::CalcCrc32() const {
    Checksum checksum;
    checksum.Add(std::uint32_t(m_type));
    for (const float parameter : m_parameters)
        checksum.Add(std::bit_cast<std::uint32_t>(parameter));
    checksum.Add(std::uint32_t(m_samples.size()));
    for (const std::uint16_t sample : m_samples)
        checksum.Add(sample);
    return checksum.Result();
}

bool cGammaTable::IsParametric() const {
    return m_type > Curve_Sampled && m_checksum == CalcCrc32();
}

bool cGammaTable::IsMonotonic() const {
    return std::ranges::is_sorted(m_samples);
}

bool cGammaTable::HasProperEndpoints() const {
    return !m_samples.empty() && m_samples.front() == 0 && m_samples.back() == MaxWord;
}

bool cGammaTable::IsLinear(int tolerance, int first) const {
    for (int i = first; i < Size(); ++i)
        if (std::abs(m_samples[i] - RampValue(i, Size())) > tolerance)
            return false;
    return true;
}

float cGammaTable::Estimate(float threshold) const {
    // The variance is a small difference of large sums, which single precision would drown.
    double sum = 0;
    double squares = 0;
    double count = 0;
    // The last sample stands at x = 1, where ln x = 0: a curve that stops short of white would give a gamma of -inf.
    for (int i = 1; i < Size() - 1; ++i) {
        const float x = float(i) / float(Size() - 1);
        const float y = m_samples[i] * WordToUnit;
        if (x <= 0.07f || y <= 0 || y >= 1)
            continue;
        const double gamma = std::log(y) / std::log(x);
        sum += gamma;
        squares += gamma * gamma;
        ++count;
    }
    // Fewer than two points have no spread to judge them by, and give no estimate.
    if (count < 2 || std::sqrt((squares * count - sum * sum) / ((count - 1) * count)) > threshold)
        return -1;
    return float(sum / count);
}

bool cGammaTable::Smooth(float lambda) {
    if (IsLinear())
        return false;
    std::vector<float> values(m_samples.begin(), m_samples.end());
    if (!SmoothSamples(values, lambda) || !IsSoundCurve(values))
        return false;
    std::ranges::transform(values, m_samples.begin(), &RoundToWord);
    return true;
}

void cGammaTable::SlopeLimiting() {
    const int knee = Size() / 50;
    if (knee == 0)
        return;
    const float slope = float(m_samples[knee]) / float(knee);
    for (int i = 0; i < knee; ++i)
        m_samples[i] = RoundToWord(float(i) * slope);
}

void cGammaTable::Resample(std::size_t samples) {
    if (samples != m_samples.size())
        *this = cGammaTable(cSampledCurve(*this, int(samples)), 65535);
}

cGammaTable& cGammaTable::Reverse(cGammaTable& out, int samples) const {
    return out = Reverse(samples);
}

cGammaTable cGammaTable::Reverse(int samples) const {
    const int count = samples > 0 ? samples : Size();
    if (IsParametric())
        return cGammaTable().Build(count, -m_type, m_parameters.data());
    return Tabulate(count, InverseOf(*this));
}

cGammaTable& cGammaTable::Join(const cGammaTable& a, const cGammaTable& b) {
    return *this = Tabulate(256, [&a, inverse = InverseOf(b)](std::uint16_t x) { return inverse(a.Eval(x)); });
}

cGammaTable& cGammaTable::Join(const cGammaTable& a, const cGammaTable& b, int samples) {
    cSampledCurve joined = cSampledCurve::Join(cSampledCurve(b, samples), cSampledCurve(a, samples), samples);
    joined.Smooth(0.001f);
    return *this = cGammaTable(joined, 65535);
}

void cGammaTable::FromLstarToXYZ(cGammaTable* out) const {
    const auto component = [this](float sCIEXYZ::*axis) {
        return Tabulate(4096, [&](std::uint16_t input) {
            const sCIELab gray{float(Eval(input)) * 100 * WordToUnit, 0, 0};
            return RoundToWord(sCIEXYZ().Set(gray).*axis * 65535.0f / D50.*axis);
        });
    };
    std::array curves{component(&sCIEXYZ::X), component(&sCIEXYZ::Y), component(&sCIEXYZ::Z)};
    std::ranges::move(curves, out);
}

// Spreads the lightness range 0..0xFF00 over the whole table, so that white falls on a grid node.
void cGammaTable::CreateLabPrelinearization(cGammaTable* out) {
    constexpr int count = 257;
    std::vector<std::uint16_t> lightness(count);
    for (int i = 0; i < count; ++i)
        lightness[i] = ClampToWord(257 * i);
    out[0] = cGammaTable(std::move(lightness));

    const float identity = 1;
    out[2] = out[1].Build(count, Curve_Gamma, &identity);
}

cSampledCurve::cSampledCurve(const cGammaTable& curve, int samples) : m_values(samples) {
    for (int i = 0; i < samples; ++i)
        m_values[i] = curve.Eval(RampValue(i, samples));
}

void cSampledCurve::Clamp(float low, float high) {
    for (float& value : m_values)
        value = std::min(std::max(value, low), high);
}

void cSampledCurve::Rescale(float low, float high, int samples) {
    const float last = float(samples - 1);
    const float scale = last / (high - low);
    for (float& value : m_values)
        value = value <= low ? 0 : (value >= high ? last : scale * value - scale * low);
}

void cSampledCurve::Endpoints(float& min, float& max) const {
    min = 65536;
    max = 0;
    for (const float value : m_values) {
        min = std::min(min, value);
        max = std::max(max, value);
    }
    min = std::max(min, 0.0f);
    max = std::min(max, 65535.0f);
}

bool cSampledCurve::Smooth(float lambda) {
    return SmoothSamples(m_values, lambda);
}

cSampledCurve cSampledCurve::Join(const cSampledCurve& x, const cSampledCurve& y, int samples) {
    float minX, maxX, minY, maxY;
    x.Endpoints(minX, maxX);
    y.Endpoints(minY, maxY);
    const std::vector<float>& xs = x.m_values;
    const std::vector<float>& ys = y.m_values;
    const std::size_t points = std::min(xs.size(), ys.size());

    cSampledCurve joined(std::vector<float>(samples, minY));
    std::size_t j = 1;
    for (int i = 1; i < samples && points >= 2; ++i) {
        const float t = float(i) * (maxX - minX) / float(samples - 1) + minX;
        while (j < points - 1 && t > xs[j])
            ++j;
        const float slope = xs[j - 1] == xs[j] ? 0 : (ys[j - 1] - ys[j]) / (xs[j - 1] - xs[j]);
        joined.m_values[i] = t * slope + (ys[j - 1] - xs[j - 1] * slope);
    }
    joined.Clamp(minY, maxY);
    return joined;
}

cCurveSet::cCurveSet(std::span<const cGammaTable> curves) : m_curves(curves.begin(), curves.end()) {
    int longest = 2;
    for (const cGammaTable& curve : m_curves)
        longest = std::max(longest, curve.Size());
    for (cGammaTable& curve : m_curves)
        curve.Resample(longest);
    m_interpolator = cLinearIpol1D(longest);
}

bool cCurveSet::IsLinear() const {
    return std::ranges::all_of(m_curves, [](const cGammaTable& curve) { return curve.IsLinear(); });
}

} // namespace Nirax::CMM
