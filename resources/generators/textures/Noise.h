// Repeatable patterns of chance and of craft. All repeat with the period 1 in u and in v, so that a picture made of
// them tiles.
#pragma once

#include "base/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Textures {

using Nirax::clampUnit;
using Nirax::floorTo;
using Nirax::roundTo;

inline constexpr float turn = 2 * std::numbers::pi_v<float>;

/// From 0 to `count` - 1, also for a negative index.
inline int wrapped(int index, int count) {
    const int rest = index % count;
    return rest < 0 ? rest + count : rest;
}

inline float fraction(float value) {
    return value - std::floor(value);
}

/// 0 at `from` and before, 1 at `to` and beyond, and smooth between.
inline float ramp(float from, float to, float value) {
    const float t = clampUnit((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// Half a circle over 0..1, of height 1.
inline float arch(float t) {
    return 2 * std::sqrt(std::max(0.f, t * (1 - t)));
}

/// From 0 to 1, the same for the same arguments.
float chance(int x, int y, int seed);

/// Gradient noise, about -1..1, on a lattice of so many cells; each further octave is twice as fine and weaker.
float noise(float u, float v, int across, int down, int octaves, int seed);

/// The distances, in cells, to the two nearest of a set of scattered points.
struct Cell {
    float nearest;
    float second;
    float tag; ///< From 0 to 1, one value for each point.

    float toBorder() const { return second - nearest; }
};
Cell cellAt(float u, float v, int across, int down, int seed);

/// The thread that lies on top in a woven cloth.
struct Thread {
    float height; ///< From 0 to 1.
    bool isWarp;  ///< It runs along v.
    int number;
};
/// A thread passes over `skip` others and under as many: 1 is plain weave, 2 twill. `slub` makes the yarn uneven.
Thread threadAt(float u, float v, int across, int down, int skip, float slub);

/// A place in a wall laid in running bond.
struct Brick {
    float toJoint; ///< In heights of a course.
    float tag;
};
Brick brickAt(float u, float v, int across, int courses, float lengthInCourses);

} // namespace Textures
