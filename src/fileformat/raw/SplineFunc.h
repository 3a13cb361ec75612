// A curve through control points, sampled into a table: a straight line through two points, a natural cubic spline
// through more. The raw readers build camera tone curves with it, and a curves editor may draw with it. Pure; any
// thread.
#pragma once

#include <QPointF>

#include <span>
#include <vector>

namespace Nirax::Document::FileFormat {

/// Writes `samples` entries of `out` (resized to that many): a point (x, y) in 0..1 stands at sample x (samples - 1)
/// with the value y (levels - 1), both rounded. Samples before the first point and after the last take its value.
/// Points that do not lie to the right of the one before are left out; without points the table is a straight ramp.
void SplineFunc(std::span<const QPointF> points, std::vector<unsigned short>& out, unsigned samples, unsigned levels);

} // namespace Nirax::Document::FileFormat
