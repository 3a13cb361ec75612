// The interpolation filters of all resamplers, and the way back from their sums to samples.
//
// A filter has `taps` weights for a position that lies `fraction` (0 to 1) past a sample. The first belongs to the
// sample `firstTap` places from that one.
#pragma once

#include "base/Samples.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Nirax::DataStorage {

template <class Filter>
inline constexpr int firstTap = 1 - Filter::taps / 2;

struct LinearFilter {
    static constexpr int taps = 2;

    static std::array<float, taps> weights(float fraction) { return {1 - fraction, fraction}; }
};

/// Keys' cubic convolution with a = -0.75.
struct CubicFilter {
    static constexpr int taps = 4;

    static std::array<float, taps> weights(float fraction) {
        const auto inner = [](float d) { return (1.25f * d + 0.75f - 3) * d * d + 1; };
        const auto outer = [](float d) { return ((d - 5) * -0.75f * d - 6) * d + 3; };
        return {outer(1 + fraction), inner(fraction), inner(1 - fraction), outer(2 - fraction)};
    }
};

/// Lanczos with three lobes, normalised.
struct LanczosFilter {
    static constexpr int taps = 6;

    static float lanczos(float x) {
        if (std::abs(x) <= 1.0e-6f)
            return 1;
        if (std::abs(x) >= 3)
            return 0;
        const auto p = float(x * std::numbers::pi);
        return std::sin(p) * 3 * std::sin(p / 3) / (p * p);
    }

    static std::array<float, taps> weights(float fraction) {
        std::array<float, taps> result;
        float sum = 0;
        for (int tap = 0; tap < taps; ++tap)
            sum += result[tap] = lanczos(fraction - float(firstTap<LanczosFilter> + tap));
        for (float& weight : result)
            weight /= sum;
        return result;
    }
};

/// A sum in the sample's own units. Integers are rounded and limited to their range; floats stay as they are.
template <Sample T>
T toSample(float value) {
    if constexpr (std::is_integral_v<T>)
        return T(int(std::min(float(fullScale<T>), std::max(0.0f, value + 0.5f))));
    else
        return value;
}

/// The same, where the caller may ask for floats to be limited to 0..1.
template <Sample T>
T toSample(float value, bool clamp) {
    return toSample<T>(std::is_floating_point_v<T> && clamp ? clampUnitBranchFree(value) : value);
}

} // namespace Nirax::DataStorage
