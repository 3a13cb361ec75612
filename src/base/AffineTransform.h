// An affine map of the plane, as a plain value.
#pragma once

#include "base/Geometry.h"

#include <cmath>
#include <optional>

namespace Nirax {

/// A 3 x 3 matrix whose last column is (0, 0, 1), applied to row vectors: (x, y) goes to
/// (m11 x + m21 y + dx, m12 x + m22 y + dy). So `a * b` applies `a` first. The default is the identity.
template <class T>
struct tAffineTransform {
    T m11 = 1, m12 = 0;
    T m21 = 0, m22 = 1;
    T dx = 0, dy = 0;

    static constexpr tAffineTransform translation(T x, T y) { return {1, 0, 0, 1, x, y}; }
    static constexpr tAffineTransform scaling(T x, T y) { return {x, 0, 0, y, 0, 0}; }
    /// A positive angle turns the x axis towards the y axis: clockwise on the screen.
    static tAffineTransform rotation(T radians) {
        const T cosine = std::cos(radians);
        const T sine = std::sin(radians);
        return {cosine, sine, -sine, cosine, 0, 0};
    }

    constexpr bool operator==(const tAffineTransform&) const = default;

    constexpr PointT<T> map(PointT<T> point) const {
        return {point.x * m11 + point.y * m21 + dx, point.x * m12 + point.y * m22 + dy};
    }

    /// The bounding box of the four mapped corners.
    constexpr RectT<T> mapBounds(const RectT<T>& rect) const {
        const PointT<T> a = map(rect.topLeft()), b = map({rect.right, rect.top});
        const PointT<T> c = map(rect.bottomRight()), d = map({rect.left, rect.bottom});
        const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
        const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
        return {left, top, right, bottom};
    }

    constexpr tAffineTransform operator*(const tAffineTransform& then) const {
        const PointT<T> origin = then.map({dx, dy});
        return {m11 * then.m11 + m12 * then.m21,
                m11 * then.m12 + m12 * then.m22,
                m21 * then.m11 + m22 * then.m21,
                m21 * then.m12 + m22 * then.m22,
                origin.x,
                origin.y};
    }
    constexpr tAffineTransform& operator*=(const tAffineTransform& then) { return *this = *this * then; }

    constexpr T determinant() const { return m11 * m22 - m12 * m21; }

    /// Nothing for a map that flattens the plane.
    std::optional<tAffineTransform> inverted() const {
        const T d = determinant();
        if (!std::isnormal(d))
            return std::nullopt;
        return tAffineTransform{
            m22 / d, -m12 / d, -m21 / d, m11 / d, (m21 * dy - m22 * dx) / d, (m12 * dx - m11 * dy) / d};
    }
};

using DAffineTransform = tAffineTransform<double>;

} // namespace Nirax
