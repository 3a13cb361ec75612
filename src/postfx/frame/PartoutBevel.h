// The visible cut of a passe-partout: a band around the opening that slopes down to the picture and is lit by the sun.
// Any thread; the work is spread over the cores.
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"
#include "postfx/PostFrameOption.h"

namespace Nirax {

/// The shape that is cut out of the mat.
struct MatCut {
    IRect opening; ///< Not empty, and equally far from all four edges.
    ISize corner;  ///< How far each corner's shape reaches into the opening.
};

/// Shades the colours of a mat that is cut already; its alpha stays. False when stopped.
bool drawBevel(const s_FramePartout& partout, const MatCut& cut, DataStorage::PixelPlane& mat,
               DataStorage::ProgressData* progress);

} // namespace Nirax
