// Pictures for a viewport, and ways to see what it makes of them.
#pragma once

#include "datastorage/transfer/PyramidTransfer.h"
#include "gpu/FastViewport.h"
#include "gpu/gl/Context.h"

#include <QImage>

namespace Nirax::GPU {

/// Every pixel differs from its neighbours, or every block of `block` pixels from the blocks around it.
QImage noiseImage(ISize size, int block = 1);
DataStorage::PixelPlane planeOf(const QImage& image);
DataStorage::PixelPlane solidPlane(ISize size, QRgb color);
/// One 8-bit channel of upright bands of equal width.
DataStorage::PixelPlane bandedPlane(ISize size, DataStorage::Channel channel,
                                    std::initializer_list<std::uint8_t> values);
/// A large picture without a uniform tile, in little memory.
DataStorage::PixelPlane hugePlane(ISize size);

OGL::cContext::sStatistics statisticsOf(GPUWidget& widget);
/// The frame after all pending tiles have been made.
QImage settledFrame(GPUWidget& widget);

} // namespace Nirax::GPU
