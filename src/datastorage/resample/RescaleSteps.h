// The steps that the rescalers of Rescale.h share.
#pragma once

#include "datastorage/resample/Filters.h"
#include "datastorage/resample/Pieces.h"
#include "datastorage/resample/Rescale.h"

namespace Nirax::DataStorage::Private {

/// Whether neither is empty and the target has every channel of the source, in the same type of picture.
template <class Target>
bool canRescale(const PixelPlane& source, const Target& target) {
    return !source.rect().isEmpty() && !target.rect().isEmpty()
           && std::ranges::all_of(source.channelSet(), [&](Channel channel) {
                  const ChannelType type = source.channelType(channel);
                  return isPictureType(type) && target.channelType(channel) == type;
              });
}

/// Fills the target's channels that hold one value in the source, and returns the others.
template <class Target>
ChannelSet fillUniformChannels(const PixelPlane& source, Target& target) {
    ChannelSet remaining;
    for (Channel channel : source.channelSet()) {
        if (SampleValue value; source.channelReadOnly(channel)->isMonotone(&value))
            target.channelWriteOnly(channel)->fillRect(target.rect(), &value);
        else
            remaining.add(channel);
    }
    return remaining;
}

/// reduceBoxed for every channel of the source.
bool reduceChannels(const PixelPlane& source, PixelPlane& target, ISize box, ProgressData* progress);

} // namespace Nirax::DataStorage::Private
