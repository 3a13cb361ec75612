// Fills a rectangle of a target with a source seen through an affine map. The calls spread their tiles over the cores
// and return when all are done.
//
// The map takes target positions to source positions, and a pixel is sampled at its centre. Where it shrinks by 3 or
// more, the bilinear and bicubic methods average boxes of the source first; one that is not finite shows nothing of the
// source. The result is false after a stop request, which leaves the rectangle partly computed, and when the target
// lacks a channel or the sample type (8-bit, 16-bit or float) of the source, which leaves it untouched.
#pragma once

#include "base/AffineTransform.h"
#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"

namespace Nirax::DataStorage {

/// Any other value samples as Nearest does.
enum class Interpolation { Nearest, Bilinear, Bicubic };

/// The source samples under a target rectangle, before any method's margin. Empty for a map that is not finite.
IRect transformBounds(const IRect& rect, const DAffineTransform& map);

/// Resamples the colour channels and Alpha. A target with Alpha becomes transparent where the source does not reach.
/// One without is laid over `background`: a sample for each colour channel in ascending id, or null for full scale.
bool affineTransform(Interpolation method, const PixelPlane& source, PixelPlane& target, const IRect& rect,
                     const DAffineTransform& map, ProgressData* progress = nullptr, const void* background = nullptr);

/// Resamples one channel, which is `background` (one sample, or null for zero) all around. `clamp` limits the bicubic
/// results of a float channel to 0..1.
bool affineTransform(Interpolation method, const DataChannel& source, DataChannel& target, const IRect& rect,
                     const DAffineTransform& map, ProgressData* progress = nullptr, const void* background = nullptr,
                     bool clamp = true);

/// The same by the method's name, for planes and channels: the rest is progress, background and so on.
template <class Store, class... Rest>
bool nearestTransform(const Store& source, Store& target, const IRect& rect, const DAffineTransform& map,
                      Rest... rest) {
    return affineTransform(Interpolation::Nearest, source, target, rect, map, rest...);
}

template <class Store, class... Rest>
bool bilinearTransform(const Store& source, Store& target, const IRect& rect, const DAffineTransform& map,
                       Rest... rest) {
    return affineTransform(Interpolation::Bilinear, source, target, rect, map, rest...);
}

template <class Store, class... Rest>
bool bicubicTransform(const Store& source, Store& target, const IRect& rect, const DAffineTransform& map,
                      Rest... rest) {
    return affineTransform(Interpolation::Bicubic, source, target, rect, map, rest...);
}

} // namespace Nirax::DataStorage
