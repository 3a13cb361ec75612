// Bresenham's walk over the pixels of a line.
#pragma once

#include "base/Geometry.h"

#include <cstdlib>

namespace Nirax {

/// Calls `visit(pixel)` for each pixel after `from`, up to and including `to`.
template <class Visit>
void walkLine(IPoint from, IPoint to, Visit visit) {
    const IPoint distance{std::abs(to.x - from.x), std::abs(to.y - from.y)};
    const IPoint alongX{to.x < from.x ? -1 : 1, 0}, alongY{0, to.y < from.y ? -1 : 1};
    const bool xLeads = distance.x >= distance.y;
    const auto [minor, major] = std::minmax(distance.x, distance.y);

    int error = 2 * minor - major;
    for (int step = 0; step < major; ++step) {
        if (error >= 0) {
            from += xLeads ? alongY : alongX;
            error -= 2 * major;
        }
        from += xLeads ? alongX : alongY;
        visit(from);
        error += 2 * minor;
    }
}

} // namespace Nirax
