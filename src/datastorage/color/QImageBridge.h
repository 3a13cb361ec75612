// Between planes and the toolkit's images, whose colours are sRGB. Any thread.
#pragma once

#include "cmm/Profile.h"

#include <QColor>
#include <QImage>

namespace Nirax::DataStorage {

class DataChannel;
class PixelPlane;
class PyramidScaledPP;

/// Loads an image into a PixelPlane or a DataPyramid. With `intoExisting` the store keeps its channels and its profile,
/// and the colours are converted to them. Otherwise it becomes 8-bit RGB with alpha, or for a grey image Gray, with
/// alpha if `addAlpha`.
template <class S>
bool QImage2DataStorage(S& store, const QImage& image, bool intoExisting = false, bool addAlpha = false);

/// Indexed pictures, opaque grey ones and single channels give an image with a colour table, unless `forceRGB`.
/// An empty source gives a null image. False when the image is too large to be made.
bool DataStorage2QImage(QImage& image, const PixelPlane& plane, bool forceRGB = false);
bool DataStorage2QImage(QImage& image, const PyramidScaledPP& pyramid, bool forceRGB = false);

/// Draws a channel from black to the colour, as an RGB image or as one with a colour table.
void DataChannel2QImage(QImage& image, const DataChannel* channel, const QColor& color, bool asRGB);

/// An RGB image whose longer side is at most `size`.
bool ThumbnailToQImage(QImage& image, const PixelPlane& plane, int size);
bool ThumbnailToQImage(QImage& image, const DataChannel* channel, const QColor& color, int size);

void ConvertQImage_sRGBtoProfile(QImage& image, const CMM::cProfile::ptr_t& profile);

} // namespace Nirax::DataStorage
