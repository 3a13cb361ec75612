// The three ways in which a frame gets onto an image. Each takes the part `rect` of the frame or mask and puts its
// corner at `point` of the image; what lies outside either is left out. Any thread; the work is spread over the cores.
#pragma once

#include "datastorage/planes/PixelPlane.h"

#include <QColor>

namespace Nirax {

/// Lays an RGBA frame over the image. False, with nothing drawn, when the frame has no alpha or the image is not RGB.
bool blendFrameToImage(const DataStorage::PixelPlane& frame, DataStorage::PixelPlane& image, IRect rect, IPoint point);

/// Paints the colour, as strongly as its alpha says, through a 16-bit mask. False for an image that cannot be painted,
/// such as an indexed one.
bool blendColorbyMask(DataStorage::PixelPlane& image, const DataStorage::DataChannel& mask, QColor color, IRect rect,
                      IPoint point);

/// Makes the image, which has alpha, transparent through a 16-bit mask.
void cutAlphabyMask(DataStorage::PixelPlane& image, const DataStorage::DataChannel& mask, IRect rect, IPoint point,
                    float opacity);

} // namespace Nirax
