// The images and caches of the main window, which owns them. Nothing here is locked: the whole-image run writes
// `workPlane` and `wholeCache`, a preview writes `previewCache` and reads `wholeCache`, and both read `source`. So the
// preview is stopped and joined before a whole-image run starts, and both before the window changes any of the four.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "effect/VirnCache.h"

namespace Nirax {

struct DataUtils {
    DataStorage::DataPyramid source;        ///< The loaded image.
    DataStorage::DataPyramid resultPyramid; ///< The result as it is shown and saved.
    DataStorage::PixelPlane workPlane;      ///< Where the effect thread renders.
    DataStorage::PixelPlane resultPlane;    ///< The accepted result, on which the brushes work.
    VirnCache wholeCache;
    VirnCache previewCache;
};

} // namespace Nirax
