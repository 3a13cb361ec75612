// Whether a plane may let anything show through. Any thread.
#pragma once

#include "datastorage/planes/PixelPlane.h"

namespace Nirax::DataStorage {

/// False without Alpha, and for an Alpha that is one uniform, opaque value.
inline bool hasTransparency(const PixelPlane& plane) {
    const DataChannel* alpha = plane.channelReadOnly(Channel::Alpha);
    return alpha && !withSampleType(alpha->type(), [&]<class T>(T value) {
               return alpha->isMonotone(&value) && value == fullScale<T>;
           });
}

} // namespace Nirax::DataStorage
