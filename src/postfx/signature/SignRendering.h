// Makes the picture of a signature. Any thread of a program that has a QGuiApplication.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "postfx/PostSignOption.h"

#include <QImage>

namespace Nirax {

/// The plane becomes the picture, or without one the text, in 8-bit RGB with alpha. A picture that is scaled to nothing
/// leaves it empty. False when it would be too large to be made.
bool RenderSignature(const PostSignOption& option, const QImage& picture, DataStorage::PixelPlane& signature);

} // namespace Nirax
