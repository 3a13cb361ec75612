// A crop, relative to the image that it is cut from. A plain value; the default is no crop.
#pragma once

#include "base/Geometry.h"

namespace Nirax {

struct s_CropOption {
    DPoint center{0.5, 0.5}; ///< In fractions of the image's width and height.
    double angle = 0;        ///< In degrees, clockwise on the screen.
    DPoint size{1, 1};       ///< In fractions, like the centre.

    bool operator==(const s_CropOption&) const = default;
    bool isIdentity() const { return *this == s_CropOption(); }
};

} // namespace Nirax
