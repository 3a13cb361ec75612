// Turns a texture into the relief that covers an image. Any thread.
#pragma once

#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"
#include "postfx/PostSurfOption.h"

#include <QImage>

namespace Nirax {

/// The three float channels of a plane of unit normals: x, y and z.
inline constexpr std::array normalChannels{DataStorage::Channel::UserType0, DataStorage::Channel::UserType1,
                                           DataStorage::Channel::UserType2};

/// The work of a canvas divides the caller's progress range into this many equal units: one for scaling the texture
/// when its scale is not 100 %, one for covering the area with it, and the rest for the normals and the shading.
int phaseUnits(const PostSurfOption::TextureOption& option);

/// The normals of the relief over `area` of an image, counted in the caller's range with the units above and
/// `normalsUnits` of them for the normals. Empty when the texture is too small at its scale, or when the work was
/// stopped.
DataStorage::PixelPlane reliefNormals(const QImage& texture, const PostSurfOption::TextureOption& option,
                                      ISize imageSize, IRect area, int normalsUnits,
                                      DataStorage::ProgressData* progress);

} // namespace Nirax
