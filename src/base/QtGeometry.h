// The way between our geometry and the toolkit's.
#pragma once

#include "base/Geometry.h"

#include <QRect>

namespace Nirax {

constexpr QPoint toQt(IPoint point) {
    return {point.x, point.y};
}
constexpr QPointF toQt(DPoint point) {
    return {point.x, point.y};
}
constexpr QSize toQt(ISize size) {
    return {size.width, size.height};
}
constexpr QSizeF toQt(DSize size) {
    return {size.width, size.height};
}
constexpr QRect toQt(const IRect& rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}
constexpr QRectF toQt(const DRect& rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}

constexpr IPoint fromQt(QPoint point) {
    return {point.x(), point.y()};
}
constexpr DPoint fromQt(QPointF point) {
    return {point.x(), point.y()};
}
constexpr ISize fromQt(QSize size) {
    return {size.width(), size.height()};
}
constexpr DSize fromQt(QSizeF size) {
    return {size.width(), size.height()};
}
constexpr IRect fromQt(const QRect& rect) {
    return {fromQt(rect.topLeft()), fromQt(rect.size())};
}
constexpr DRect fromQt(const QRectF& rect) {
    return {fromQt(rect.topLeft()), fromQt(rect.size())};
}

} // namespace Nirax
