// Lights a relief and lays it over an image. The work is spread over the cores; any thread may call.
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"
#include "postfx/PostSurfOption.h"

namespace Nirax {

/// Writes `rect` of the target. The three planes are different objects of one size; the source is RGB, and opaque if
/// it has no alpha. False when the work was stopped, which leaves some tiles unshaded.
bool shadeCanvas(const PostSurfOption& option, const DataStorage::PixelPlane& normals,
                 const DataStorage::PixelPlane& source, DataStorage::PixelPlane& target, IRect rect,
                 DataStorage::ProgressData* progress);

/// Shades the whole plane in place, row by row, the plane itself being all that the smear may read. False, with the
/// plane unchanged, when the work was stopped.
bool shadeCanvasRows(const PostSurfOption& option, const DataStorage::PixelPlane& normals,
                     DataStorage::PixelPlane& plane, DataStorage::ProgressData* progress);

} // namespace Nirax
