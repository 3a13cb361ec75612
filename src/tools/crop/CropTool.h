// The crop engine: cuts a rectangle, rotated or not, out of the image that it holds, and hands the result to its
// outputs. It works on the caller's thread, and shows no message.
#pragma once

#include "base/AffineTransform.h"
#include "base/Progress.h"
#include "datastorage/planes/PixelPlane.h"
#include "tools/crop/CropOption.h"

namespace Nirax {

class CropTool {
public:
    /// Stays uncut, so a later crop can be wider than an earlier one.
    DataStorage::PixelPlane source;
    // Not owned.
    std::vector<DataStorage::DataPyramid*> outputPyramids;
    std::vector<DataStorage::PixelPlane*> outputPlanes;
    /// Of the last crop that succeeded.
    s_CropOption lastOption;

    /// From the crop's pixels to the source's.
    DAffineTransform getTransform(const s_CropOption& option) const;

    /// Whether the crop shares a pixel with the source.
    bool checkCrop(const s_CropOption& option) const;

    /// What overhangs the source becomes transparent, or white without Alpha. After false nothing has changed.
    bool applyCrop(const s_CropOption& option, DataStorage::ProgressData* progress);

    // For those who edit a crop and paste it back. `rect` is in the crop's pixels.
    static void copyToCrop(const s_CropOption& option, IRect rect, DataStorage::PixelPlane& crop,
                           const DataStorage::PixelPlane& image, DataStorage::ProgressData* progress);
    /// A rotated crop goes back with a soft edge, slightly inset.
    static void copyFromCrop(const s_CropOption& option, IRect rect, const DataStorage::PixelPlane& crop,
                             DataStorage::PixelPlane& image, DataStorage::ProgressData* progress);

private:
    std::optional<DataStorage::PixelPlane> cut(const s_CropOption& option, DataStorage::ProgressData* progress) const;
};

} // namespace Nirax
