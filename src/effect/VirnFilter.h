// The Virn effect: two filter stages, whose results are cached, and the finishing steps. It runs on the caller's thread
// with the help of all cores; a small image without a data holder, such as a thumbnail, stays on that one thread.
#pragma once

#include "base/Geometry.h"
#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"
#include "effect/VirnOption.h"

class QObject;

namespace Nirax {

struct DataUtils;

namespace VirnFilter {

/// The smallest width and height that can be rendered.
constexpr int smallestSide = 10;

/// Renders `rect` of an RGB `source` into `target`, which has the size of `rect` and 8-bit RGB channels, and may be the
/// source itself. A target with Alpha receives that of the source, or becomes opaque.
///
/// With `utils`, the stages are kept in its caches; without, nothing is kept. The result is false when the planes or
/// the rectangle are unfit, and then nothing has changed, or after a stop request, and then `target` is undefined.
/// Throws std::bad_alloc; the caches stay sound in every case.
bool FilterCore(DataUtils* utils, const VirnOption& option, IRect rect, const DataStorage::PixelPlane& source,
                DataStorage::PixelPlane& target, DataStorage::ProgressData* progress, const QObject* owner = nullptr);

/// The same for level 0 of a pyramid.
bool FilterCore(DataUtils* utils, const VirnOption& option, IRect rect, const DataStorage::DataPyramid& source,
                DataStorage::PixelPlane& target, DataStorage::ProgressData* progress, const QObject* owner = nullptr);

} // namespace VirnFilter
} // namespace Nirax
