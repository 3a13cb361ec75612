// The arithmetic of the pixel kernels on single samples of a working type W, whose full scale stands for 1. Results
// are exact to the bit: mind the rounding terms and the order of the float operations. Any thread.
#pragma once

#include "base/Samples.h"

#include <algorithm>
#include <cmath>

namespace Nirax::DataStorage::Kernels {

using U8 = std::uint8_t;
using U16 = std::uint16_t;

/// What samples of type W are computed in. The product of two 16-bit samples overflows a signed int.
template <class W>
using Wide = std::conditional_t<std::is_integral_v<W>, std::uint32_t, float>;

template <class W>
constexpr Wide<W> full = fullScale<W>;

template <class A, class B>
using Wider = std::conditional_t<(sizeof(A) > sizeof(B)), A, B>;

constexpr ChannelType widest(std::initializer_list<ChannelType> types) {
    return std::ranges::max(types, {}, elementSize);
}

/// Unlike convertSample(), this does not limit a float: it keeps the low bits of the rounded value, so that 1.5 becomes
/// 127 in 8 bits. NaN, and whatever does not fit 32 bits, gives 0.
template <class To, class From>
To convert(From value) {
    if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>) {
        const float scaled = value * fullScale<To>;
        const float rounded = scaled + std::copysign(0.5f, scaled);
        return To(std::int32_t(std::abs(rounded) < 0x1p31f ? rounded : 0));
    } else {
        return convertSample<To>(value);
    }
}

template <class W>
W complement(W value) {
    return W(fullScale<W> - value);
}

/// What a float result makes of a zero: most kernels store a product or quotient of -0.0 as +0.0, some keep the sign.
enum class Zero { Positive, Signed };

/// Brings a product of two samples, or a sum of such products, back to the scale of W.
template <class W, Zero zero = Zero::Positive>
Wide<W> descale(Wide<W> product) {
    if constexpr (std::is_integral_v<W>)
        return (product + full<W> / 2) / full<W>;
    else if constexpr (zero == Zero::Signed)
        return product;
    else
        return product + 0.0f;
}

template <class W, Zero zero = Zero::Positive>
Wide<W> mul(Wide<W> a, Wide<W> b) {
    return descale<W, zero>(a * b);
}

/// The same for products of three 8-bit samples. The rounding term is 2 * 127 * 127, a little less than a half.
constexpr std::uint32_t descaleTriple(std::uint32_t product) {
    return (product + 32258) / 65025;
}

/// (a b) c; in 8 bits with a single rounding.
template <class W>
Wide<W> mul(Wide<W> a, Wide<W> b, Wide<W> c) {
    if constexpr (std::is_same_v<W, U8>)
        return descaleTriple(a * b * c);
    else
        return mul<W>(mul<W>(a, b), c);
}

/// From a at t = 0 to b at t = 1.
template <class W>
Wide<W> lerp(Wide<W> a, Wide<W> b, Wide<W> t) {
    if constexpr (std::is_integral_v<W>)
        return descale<W>(a * (full<W> - t) + b * t);
    else
        return descale<W>((b - a) * t + a);
}

/// The coverage of two alphas together.
template <class W, Zero zero = Zero::Positive>
Wide<W> unite(Wide<W> a, Wide<W> b) {
    return (a + b) - mul<W, zero>(a, b);
}

template <class W>
Wide<W> saturate(Wide<W> value) {
    if constexpr (std::is_integral_v<W>)
        return std::min(value, full<W>);
    else
        return clampUnitBranchFree(value);
}

/// (a * full scale + offset) / b for integer samples, truncated; the full scale wherever a >= b, even if b is 0. Only
/// a quotient below the full scale takes a division, and that one is exact in 32 bits: a < b <= the full scale.
template <std::integral W>
Wide<W> quotient(Wide<W> a, Wide<W> b, Wide<W> offset = 0) {
    return a >= b ? full<W> : (a * full<W> + offset) / b;
}

/// a / b on the scale of W. Integers truncate; only they are limited.
template <class W, Zero zero = Zero::Positive>
Wide<W> divide(Wide<W> a, Wide<W> b) {
    if constexpr (std::is_integral_v<W>)
        return quotient<W>(a, b);
    else if constexpr (zero == Zero::Signed)
        return a / b;
    else
        return a / b + 0.0f;
}

/// The same, but for floats too it is 1 wherever a >= b, whatever their signs.
template <class W>
Wide<W> limitedQuotient(Wide<W> a, Wide<W> b) {
    return std::is_floating_point_v<W> && a >= b ? full<W> : divide<W>(a, b);
}

/// a / b on the scale of W, rounded, and at most 1.
template <class W>
Wide<W> roundedQuotient(Wide<W> a, Wide<W> b) {
    if constexpr (std::is_integral_v<W>)
        return quotient<W>(a, b, b / 2);
    else
        return std::min(a / b, 1.0f);
}

} // namespace Nirax::DataStorage::Kernels
