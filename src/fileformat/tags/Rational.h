// The fractions in which tags store real numbers. Plain values.
#pragma once

#include <QtGlobal>

#include <concepts>

namespace Nirax::Document::FileFormat {

template <class T>
struct RationalT;
using Rational = RationalT<qint32>;
using URational = RationalT<quint32>;

/// A simple fraction within a millionth of the value, or the nearest on the way to it that fits 32 bits. Larger values
/// saturate, and NaN gives 0. The denominator is positive.
template <std::floating_point F>
Rational FloatToRational(F value);

template <class T>
struct RationalT {
    constexpr RationalT(T top, T bottom) : numerator(top), denominator(bottom) {}

    template <std::floating_point F>
    explicit RationalT(F value) {
        const auto fraction = FloatToRational(std::is_signed_v<T> || value > 0 ? value : F(0));
        numerator = T(fraction.numerator);
        denominator = T(fraction.denominator);
    }

    template <std::floating_point F>
    explicit operator F() const {
        return F(numerator) / F(denominator);
    }

    bool operator==(const RationalT&) const = default;

    T numerator;
    T denominator;
};

} // namespace Nirax::Document::FileFormat
