// Rounding.h for points, sizes and rectangles.
#pragma once

#include "base/Geometry.h"
#include "base/Rounding.h"

namespace Nirax {

/// Each coordinate to the nearest integer, halves away from zero.
template <std::floating_point F>
constexpr IPoint rounded(PointT<F> point) {
    return {roundTo(point.x), roundTo(point.y)};
}
constexpr ISize rounded(DSize size) {
    return {roundTo(size.width), roundTo(size.height)};
}
constexpr IRect rounded(const DRect& rect) {
    return {roundTo(rect.left), roundTo(rect.top), roundTo(rect.right), roundTo(rect.bottom)};
}

/// Each coordinate without its fraction.
template <std::floating_point F>
constexpr IPoint truncated(PointT<F> point) {
    return {truncateTo(point.x), truncateTo(point.y)};
}
constexpr IRect truncated(const DRect& rect) {
    return {truncateTo(rect.left), truncateTo(rect.top), truncateTo(rect.right), truncateTo(rect.bottom)};
}

/// The smallest rectangle of whole pixels that holds this one.
constexpr IRect enclosing(const DRect& rect) {
    return {floorTo(rect.left), floorTo(rect.top), ceilTo(rect.right), ceilTo(rect.bottom)};
}

} // namespace Nirax
