// The five frame styles. Each makes, for an image of the given size, either an 8-bit RGBA plane that is transparent
// where the image shows, or a 16-bit mask of the frame's strength. Widths are shares of the size, so a small frame is
// a likeness of a large one.
//
// The records' numbers are inside their ranges. The result is false after a stop request, which leaves the output
// unfinished, and for an empty size or a picture that cannot be used. Any thread; the work is spread over the cores.
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"
#include "postfx/PostFrameOption.h"

class QImage;

namespace Nirax {

/// Repeats the picture along each side with its top edge outward; the sides meet in mitres.
bool Classic_makeFrame(const s_FrameClassic& classic, const QImage& picture, ISize size, DataStorage::PixelPlane& plane,
                       DataStorage::ProgressData* progress);

/// Puts a copy of the picture in each corner and spreads as many as fit along each side.
bool Objects_makeFrame(const s_FrameObjects& objects, const QImage& picture, ISize size, DataStorage::PixelPlane& plane,
                       DataStorage::ProgressData* progress);

/// The same seed gives the same strokes, on every machine.
bool Strokes_makeFrame(const s_FrameStrokes& strokes, ISize size, DataStorage::DataChannel& mask,
                       DataStorage::ProgressData* progress);

/// The mask does not depend on the amount, but for being empty at 0.
bool Vintage_makeFrame(const s_FrameVintage& vintage, ISize size, DataStorage::DataChannel& mask,
                       DataStorage::ProgressData* progress);

bool Partout_makeFrame(const s_FramePartout& partout, ISize size, DataStorage::PixelPlane& plane,
                       DataStorage::ProgressData* progress);

/// The border of the two styles that are made of a picture: at 100 percent, a quarter of the shorter side.
int pictureBorderWidth(ISize size, int percent);

/// A measure of the passe-partout: `percent` of the shorter side, then a third of that, so that halves round as the
/// mat's own widths always have. The image that shrinks into the mat meets its opening.
int matMeasure(ISize size, int percent);

/// The measure of the other styles: at 100 percent, a third of the shorter side.
int shareOfThird(ISize size, int percent);

} // namespace Nirax
