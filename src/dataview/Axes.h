// Arithmetic for code that treats x and y alike, each with its own factor.
#pragma once

#include "base/Geometry.h"

#include <qnamespace.h>

namespace Nirax::DataView {

constexpr DPoint multiplied(const DPoint& point, const DPoint& factors) {
    return {point.x * factors.x, point.y * factors.y};
}

constexpr DPoint divided(const DPoint& point, const DPoint& divisors) {
    return {point.x / divisors.x, point.y / divisors.y};
}

/// Swaps x and y for the vertical axis, so that what is written for x serves both. It is its own inverse.
template <class T>
constexpr PointT<T> oriented(Qt::Orientation axis, const PointT<T>& point) {
    return axis == Qt::Horizontal ? point : PointT<T>{point.y, point.x};
}

template <class T>
constexpr SizeT<T> oriented(Qt::Orientation axis, const SizeT<T>& size) {
    return axis == Qt::Horizontal ? size : size.transposed();
}

template <class T>
constexpr RectT<T> oriented(Qt::Orientation axis, const RectT<T>& rect) {
    return axis == Qt::Horizontal ? rect : RectT<T>(rect.top, rect.left, rect.bottom, rect.right);
}

inline constexpr Qt::Orientation bothAxes[] = {Qt::Horizontal, Qt::Vertical};

} // namespace Nirax::DataView
