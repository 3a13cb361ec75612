// The outlines from which ornaments are made. Angles are in degrees, clockwise from the top.
#pragma once

#include <QPainterPath>

namespace Textures {

/// From the absolute commands M, L, Q, C and Z of SVG, all words apart.
QPainterPath path(const char* commands);
/// A line of that width with round ends.
QPainterPath stroke(const QPainterPath& line, qreal width);
QPainterPath oval(qreal x, qreal y, qreal radiusX, qreal radiusY);
QPainterPath disc(qreal x, qreal y, qreal radius);
QPainterPath box(qreal left, qreal top, qreal width, qreal height, qreal cornerRadius);
QPainterPath star(qreal x, qreal y, qreal radius, qreal innerRadius, int points);

/// Mirrored at x = 0; and a whole outline from its right half, which begins and ends there.
QPainterPath mirrored(const QPainterPath& shape);
QPainterPath symmetric(const char* rightHalf);

/// Scaled and turned about the origin, which then moves to (x, y).
QPainterPath placed(const QPainterPath& shape, qreal x, qreal y, qreal angle = 0, qreal scale = 1);

// These grow from the origin upwards and are 100 long.

QPainterPath leafShape();
QPainterPath hollyShape();
QPainterPath petalShape();
QPainterPath veins();

} // namespace Textures
