// Rounding and limiting. The ways from a floating-point value to an integer are defined for every input: values beyond
// the target's range saturate, and NaN gives 0.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace Nirax {

/// Drops the fraction.
template <std::integral I = int, std::floating_point F>
constexpr I truncateTo(F value) {
    using Limits = std::numeric_limits<I>;
    if (value >= F(Limits::max()))
        return Limits::max();
    if (value > F(Limits::min()))
        return I(value);
    return value <= F(Limits::min()) ? Limits::min() : I(0);
}

/// Rounds to the nearest integer, halves away from zero, by adding a half (subtracting it below zero) in F and dropping
/// the fraction. The sum is rounded to F, so a value within its last bit below a half step, and an odd whole number
/// with no bit for a half, go one further: 0.49999997f gives 1, 8388609.0f gives 8388610.
template <std::integral I = int, std::floating_point F>
constexpr I roundTo(F value) {
    return truncateTo<I>(value < 0 ? value - F(0.5) : value + F(0.5));
}

template <std::integral I = int, std::floating_point F>
constexpr I floorTo(F value) {
    const I whole = truncateTo<I>(value);
    return value < F(whole) && whole != std::numeric_limits<I>::min() ? I(whole - 1) : whole;
}

template <std::integral I = int, std::floating_point F>
constexpr I ceilTo(F value) {
    const I whole = truncateTo<I>(value);
    return value > F(whole) && whole != std::numeric_limits<I>::max() ? I(whole + 1) : whole;
}

/// Limits a value to 0..1; NaN and -0 become 0.
template <std::floating_point F>
constexpr F clampUnit(F value) {
    const F low = value > 0 ? value : F(0);
    return low < 1 ? low : F(1);
}

/// Limits a value to 0..1 by comparing it with each end: only a value below 0 or above 1 changes, so NaN and -0 pass
/// as they are.
template <std::floating_point F>
constexpr F limitToUnit(F value) {
    return value < 0 ? F(0) : value > 1 ? F(1) : value;
}

/// The same by arithmetic alone, which moves the last bits of values inside that range too: 0.3f gives 0.29999998f.
/// NaN stays NaN.
template <std::floating_point F>
F clampUnitBranchFree(F value) {
    const F doubled = std::abs(value) + value;
    return (doubled + 2 - std::abs(doubled - 2)) * F(0.25);
}

/// The number of pieces of size `divisor` that cover `value`, which is not negative.
template <std::integral I>
constexpr I divideRoundingUp(I value, I divisor) {
    return value / divisor + (value % divisor != 0);
}

} // namespace Nirax
