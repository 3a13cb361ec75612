// The pixel of a Radiance picture: three mantissas that share an exponent. Plain values.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>

namespace Nirax::Document::FileFormat {

struct Rgbe {
    using Color = std::array<float, 3>;
    static constexpr int bias = 128;

    std::array<uchar, 3> mantissas{};
    uchar exponent = 0; ///< 0 is black.

    /// The middle of the mantissa's step.
    static float sample(uchar mantissa, uchar exponent) {
        return exponent == 0 ? 0 : std::ldexp(mantissa + 0.5f, exponent - bias - 8);
    }

    Color color() const {
        return {sample(mantissas[0], exponent), sample(mantissas[1], exponent), sample(mantissas[2], exponent)};
    }

    /// What is negative or no number becomes 0, and what is too large the largest value there is.
    static Rgbe of(Color color) {
        constexpr float largest = 0x1.FFFFFEp126f; // The last below 2^127: its exponent still fits the byte.
        for (float& value : color)
            value = value > 0 ? std::min(value, largest) : 0;
        const double top = std::ranges::max(color);
        if (top <= 1e-32)
            return {};
        int power = 0;
        const double scale = std::frexp(top, &power) * 255.9999 / top;
        return {{uchar(color[0] * scale), uchar(color[1] * scale), uchar(color[2] * scale)}, uchar(power + bias)};
    }
};

static_assert(sizeof(Rgbe) == 4);

} // namespace Nirax::Document::FileFormat
