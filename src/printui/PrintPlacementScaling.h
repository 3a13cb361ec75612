// Rectangles between the tool's units: inches, preview pixels and printer dots.
#pragma once

#include "base/Geometry.h"

namespace Nirax::DataView {

inline DRect scaled(const DRect& rect, double k) {
    return {rect.left * k, rect.top * k, rect.right * k, rect.bottom * k};
}

inline DRect scaled(const IRect& rect, double k) {
    return scaled(rect.as<double>(), k);
}

} // namespace Nirax::DataView
