// Degrees, radians and vectors, as the tools reckon with them.
#pragma once

#include "base/Geometry.h"

#include <cmath>
#include <numbers>

namespace Nirax {

/// With pi/180 in single precision: the frame on screen and the crop that is cut must turn by the very same angle.
constexpr double toRadians(double degrees) {
    return degrees * double(float(std::numbers::pi / 180));
}

constexpr double toDegrees(double radians) {
    return radians * (180 / std::numbers::pi);
}

/// In radians, clockwise on the screen from the right.
inline double directionOf(DPoint vector) {
    return std::atan2(vector.y, vector.x);
}

inline float lengthOf(PointT<float> vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

} // namespace Nirax
