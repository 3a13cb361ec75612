// What all post-effects do with the planes that they are given. Any thread.
#pragma once

#include "datastorage/transfer/Transfer.h"

namespace Nirax {

inline bool isRgb(const DataStorage::PixelPlane& plane) {
    return plane.channelSet().colorSpace() == DataStorage::ColorSpace::RGB;
}

/// The target gets `rect` of the source, at the same place. They may be one plane.
inline void copyPart(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& target, const IRect& rect) {
    if (&source != &target)
        copy(target, source, target.channelSet(), rect, rect.topLeft());
}

} // namespace Nirax
