// Pictures and options for the effect's tests and benchmarks.
#pragma once

#include "PlainEffect.h"
#include "datastorage/planes/PixelPlane.h"

namespace Nirax::Test {

/// Gradients, edges, rings and grain, the same on every call.
Plain::ByteImage madeUpPhoto(ISize size);

DataStorage::PixelPlane blankPlane(ISize size, bool alpha = false);
DataStorage::PixelPlane toPlane(const Plain::ByteImage& image);
Plain::ByteImage toImage(const DataStorage::PixelPlane& plane);

/// The default option with the fields of these preset entries changed.
VirnOption optionWith(const QList<BasePreset::KeyAndValue>& entries);

} // namespace Nirax::Test
