// Points, sizes, lines and rectangles: the plain values with which every raster is addressed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace Nirax {
namespace Detail {

/// The type in which a width times a height cannot overflow.
template <class T>
using AreaOf = std::conditional_t<std::is_integral_v<T>, std::int64_t, T>;

/// A position, or an offset between two rasters.
template <class T>
struct PointT {
    T x{};
    T y{};

    constexpr bool operator==(const PointT&) const = default;
    constexpr PointT operator-() const { return {-x, -y}; }
    constexpr PointT operator+(PointT other) const { return {x + other.x, y + other.y}; }
    constexpr PointT operator-(PointT other) const { return {x - other.x, y - other.y}; }
    constexpr PointT operator*(T factor) const { return {x * factor, y * factor}; }
    constexpr PointT operator/(T divisor) const { return {x / divisor, y / divisor}; }
    constexpr PointT& operator+=(PointT other) { return *this = *this + other; }
    constexpr PointT& operator-=(PointT other) { return *this = *this - other; }

    /// The same point in a wider type. Rounding.h leads the other way.
    template <class U>
    constexpr PointT<U> as() const {
        return {U(x), U(y)};
    }
};

template <class T>
struct SizeT {
    T width{};
    T height{};

    constexpr bool operator==(const SizeT&) const = default;
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr AreaOf<T> area() const { return isEmpty() ? 0 : AreaOf<T>(width) * height; }
    constexpr SizeT transposed() const { return {height, width}; }

    template <class U>
    constexpr SizeT<U> as() const {
        return {U(width), U(height)};
    }
};

template <class T>
struct LineT {
    PointT<T> p1;
    PointT<T> p2;

    constexpr bool operator==(const LineT&) const = default;
};

/// Covers left <= x < right and top <= y < bottom, so rectangles that only touch do not overlap.
template <class T>
struct RectT {
    T left{};
    T top{};
    T right{};
    T bottom{};

    constexpr RectT() = default;
    constexpr RectT(T left, T top, T right, T bottom) : left(left), top(top), right(right), bottom(bottom) {}
    constexpr RectT(PointT<T> origin, SizeT<T> size)
        : RectT(origin.x, origin.y, origin.x + size.width, origin.y + size.height) {}
    /// The whole of a raster of that size.
    constexpr explicit RectT(SizeT<T> size) : RectT(T(), T(), size.width, size.height) {}

    constexpr bool operator==(const RectT&) const = default;

    constexpr T width() const { return right - left; }
    constexpr T height() const { return bottom - top; }
    constexpr SizeT<T> size() const { return {width(), height()}; }
    constexpr AreaOf<T> area() const { return size().area(); }
    constexpr PointT<T> topLeft() const { return {left, top}; }
    constexpr PointT<T> bottomRight() const { return {right, bottom}; }
    constexpr PointT<T> center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool isEmpty() const { return left >= right || top >= bottom; }

    constexpr bool contains(PointT<T> point) const {
        return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
    }
    constexpr bool contains(const RectT& other) const {
        return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
    }
    constexpr bool intersects(const RectT& other) const { return !(*this & other).isEmpty(); }

    /// The intersection. Where there is none the result is empty, and may be inverted.
    constexpr RectT operator&(const RectT& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    /// The bounding box, to which an empty rectangle adds nothing.
    constexpr RectT operator|(const RectT& other) const {
        if (other.isEmpty())
            return *this;
        if (isEmpty())
            return other;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    constexpr RectT& operator&=(const RectT& other) { return *this = *this & other; }
    constexpr RectT& operator|=(const RectT& other) { return *this = *this | other; }

    constexpr RectT translated(PointT<T> offset) const { return adjusted(offset.x, offset.y, offset.x, offset.y); }
    constexpr RectT adjusted(T dLeft, T dTop, T dRight, T dBottom) const {
        return {left + dLeft, top + dTop, right + dRight, bottom + dBottom};
    }
    /// Grown by dx on the left and the right, and by dy above and below.
    constexpr RectT adjusted(T dx, T dy) const { return adjusted(-dx, -dy, dx, dy); }

    /// Grown outward to multiples of `step`, a power of two.
    constexpr RectT aligned(T step) const requires std::is_integral_v<T> {
        return {left & -step, top & -step, (right + step - 1) & -step, (bottom + step - 1) & -step};
    }

    /// Writes the at most four bands of this rectangle that lie outside `other` (top, left, right, bottom) and returns
    /// their number. If either rectangle is empty there are none.
    constexpr int subtract(const RectT& other, RectT* bands) const {
        if (isEmpty() || other.isEmpty())
            return 0;
        const RectT hole = *this & other;
        if (hole.isEmpty()) {
            bands[0] = *this;
            return 1;
        }
        int count = 0;
        for (const RectT& band :
             {RectT(left, top, right, hole.top), RectT(left, hole.top, hole.left, hole.bottom),
              RectT(hole.right, hole.top, right, hole.bottom), RectT(left, hole.bottom, right, bottom)})
            if (!band.isEmpty())
                bands[count++] = band;
        return count;
    }

    template <class U>
    constexpr RectT<U> as() const {
        return {U(left), U(top), U(right), U(bottom)};
    }
};

} // namespace Detail

using Detail::LineT;
using Detail::PointT;
using Detail::RectT;
using Detail::SizeT;

using IPoint = PointT<int>;
using ISize = SizeT<int>;
using IRect = RectT<int>;
using DPoint = PointT<double>;
using DSize = SizeT<double>;
using DRect = RectT<double>;

} // namespace Nirax
