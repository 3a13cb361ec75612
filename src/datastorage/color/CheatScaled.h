// A quick, rough scaler for thumbnails: the mean of four samples for each pixel, good for reducing by up to a half.
// A null image stays null. Any thread.
#pragma once

#include <QImage>

namespace Nirax::DataStorage {

/// The image as RGB32, or as ARGB32 when it has alpha: the layout of PixelFormat::qrgbaFormat().
QImage AsQrgbImage(const QImage& image);

/// Sizes below 1 count as 1.
QImage CheatScaled(const QImage& image, int width, int height);

QImage CheatScaled_ToHeight(const QImage& image, int height);
QImage CheatScaled_ToWidth(const QImage& image, int width);

/// Makes the longer side `size`.
QImage CheatScaled_FitToSize(const QImage& image, int size);

} // namespace Nirax::DataStorage
