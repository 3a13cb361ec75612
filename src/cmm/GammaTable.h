// Tone curves as equally spaced 16-bit samples, and the float curves through which they are joined. Plain values.
#pragma once

#include "cmm/Interpolators.h"

#include <span>
#include <vector>

class QDataStream;

namespace Nirax::CMM {

class cSampledCurve;
struct sTagIO;

/// The ICC parametric function number + 1. The negative of a type is its inverse.
enum eCurveType : int {
    Curve_Sampled = 0,
    Curve_Gamma = 1,           // x^g
    Curve_Clipped = 2,         // (ax + b)^g, 0 below its root
    Curve_ClippedOffset = 3,   // (ax + b)^g + c, c below its root
    Curve_LinearToe = 4,       // (ax + b)^g, cx below d
    Curve_LinearToeOffset = 5, // (ax + b)^g + e, cx + f below d
};

class cGammaTable {
public:
    using Parameters = std::array<float, 10>; // g, a, b, c, d, e, f and three spare

    cGammaTable() = default;
    explicit cGammaTable(std::vector<std::uint16_t> samples) : m_samples(std::move(samples)) {}
    cGammaTable(const cSampledCurve& curve, float max);

    /// Samples a parametric function (an eCurveType or its negative) at up to 65530 points.
    cGammaTable& Build(std::size_t samples, int type, const float* parameters);
    static int ParameterCount(int type);

    int Type() const { return m_type; }
    const Parameters& Params() const { return m_parameters; }
    int Size() const { return int(m_samples.size()); }
    std::span<const std::uint16_t> Samples() const { return m_samples; }
    std::span<std::uint16_t> Samples() { return m_samples; }

    /// A curve of fewer than two samples is a constant.
    std::uint16_t Eval(std::uint16_t input) const;

    std::uint32_t CalcCrc32() const;
    /// Whether the samples are still those of the forward function that they were built from.
    bool IsParametric() const;
    bool IsMonotonic() const;
    bool HasProperEndpoints() const;
    /// Whether no sample from index `first` on is further than `tolerance` from the straight ramp.
    bool IsLinear(int tolerance = 3, int first = 0) const;

    /// The exponent of the curve, or -1 where the estimates of its samples spread more than `threshold`.
    float Estimate(float threshold) const;

    bool Smooth(float lambda);
    /// Straightens the first two per cent.
    void SlopeLimiting();
    void Resample(std::size_t samples);

    /// With 0 samples the inverse has as many as this curve.
    cGammaTable& Reverse(cGammaTable& out, int samples) const;
    cGammaTable Reverse(int samples) const;

    /// Becomes b^-1(a(x)), with 256 samples.
    cGammaTable& Join(const cGammaTable& a, const cGammaTable& b);
    /// Becomes a(b^-1(x)): the opposite order.
    cGammaTable& Join(const cGammaTable& a, const cGammaTable& b, int samples);

    /// Each fills three curves.
    void FromLstarToXYZ(cGammaTable* out) const;
    static void CreateLabPrelinearization(cGammaTable* out);

    bool Load(const sTagIO& io);
    bool Save(const sTagIO& io) const;
    bool LoadTable8_16(QDataStream& stream, int samples);
    bool LoadTable16_16(QDataStream& stream, int samples);

private:
    bool LoadTable(QDataStream& stream, int samples, int precision);
    bool LoadSampled(QDataStream& stream);
    bool LoadParametric(QDataStream& stream);

    std::uint32_t m_checksum = 0;
    int m_type = Curve_Sampled;
    Parameters m_parameters{};
    std::vector<std::uint16_t> m_samples;
};

/// Values on the scale 0..65535, unless rescaled.
class cSampledCurve {
public:
    explicit cSampledCurve(std::vector<float> values = {}) : m_values(std::move(values)) {}
    cSampledCurve(const cGammaTable& curve, int samples);

    std::span<const float> Values() const { return m_values; }

    void Clamp(float low, float high);
    /// Maps low..high onto 0..samples - 1.
    void Rescale(float low, float high, int samples);
    void Endpoints(float& min, float& max) const;
    /// Negative values count as missing.
    bool Smooth(float lambda);

    /// The curve through the points (x[j], y[j]).
    static cSampledCurve Join(const cSampledCurve& x, const cSampledCurve& y, int samples);

private:
    std::vector<float> m_values;
};

/// One curve a channel, all resampled to the length of the longest so that one interpolator serves them.
class cCurveSet {
public:
    cCurveSet() = default;
    explicit cCurveSet(std::span<const cGammaTable> curves);

    bool IsLinear() const;
    int SampleCount() const { return m_interpolator.Samples(); }
    std::span<const cGammaTable> Curves() const { return m_curves; }

    std::uint16_t Eval(int channel, std::uint16_t input) const {
        return m_interpolator.Eval016(input, m_curves[channel].Samples().data());
    }

    std::uint16_t EvalReverse(int channel, std::uint16_t output) const {
        return m_interpolator.EvalReverse016(output, m_curves[channel].Samples().data());
    }

private:
    cLinearIpol1D m_interpolator;
    std::vector<cGammaTable> m_curves;
};

} // namespace Nirax::CMM
