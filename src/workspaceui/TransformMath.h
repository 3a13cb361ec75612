// The small geometry the transform tool's hit tests and drags share.
#pragma once

#include "workspaceui/FreeTransform.h"

#include <cmath>

namespace Nirax::Document::XFormUtils::TransformMath {

inline constexpr double degreesPerRadian = 57.295780181884766;

/// Into -180..180 by one turn, in single precision as the record keeps it.
inline float intoHalfTurn(float degrees) {
    if (degrees > 180.0f)
        degrees -= 360.0f;
    else if (degrees < -180.0f)
        degrees += 360.0f;
    return degrees;
}

inline bool near(const DPoint& a, const DPoint& b) {
    return std::abs(a.x - b.x) <= Transform::tolerance && std::abs(a.y - b.y) <= Transform::tolerance;
}

inline DPoint toPoint(const IPoint& p) {
    return {double(p.x), double(p.y)};
}

/// The shear angles of a record, 0 for contents without area.
inline DPoint shearAngles(const sDocXForm& transform) {
    return transform.contents.isEmpty() ? DPoint{} : transform.ShearToAngles();
}

} // namespace Nirax::Document::XFormUtils::TransformMath
