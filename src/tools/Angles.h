// Degrees and radians, as the tools convert them.
#pragma once

#include <numbers>

namespace Nirax {

/// With pi/180 in single precision: the frame on screen and the crop that is cut must turn by the very same angle.
constexpr double toRadians(double degrees) {
    return degrees * double(float(std::numbers::pi / 180));
}

constexpr double toDegrees(double radians) {
    return radians * (180 / std::numbers::pi);
}

} // namespace Nirax
