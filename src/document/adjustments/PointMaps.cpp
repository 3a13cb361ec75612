#include "document/adjustments/PointMaps.h"

namespace Nirax::Document::Detail {

using namespace DataStorage;

void copyUnprocessed(const PixelPlane& source, PixelPlane& destination, const ChannelsDirty& dirty,
                     const ChannelSet& channels) {
    if (&source == &destination)
        return;
    for (Channel channel : channels) {
        const DataChannel* from = source.channelReadOnly(channel);
        if (!from || !destination.hasChannel(channel))
            continue;
        // Only the dirty region is copied: the rest of the destination channel keeps its samples.
        DataChannel* to = destination.channelReadWrite(channel);
        for (const IRect& rect : dirty[channel]) {
            const IRect clipped = rect & from->rect() & to->rect();
            if (!clipped.isEmpty())
                to->copy(*from, clipped, {clipped.left, clipped.top});
        }
    }
}

ChannelPair channelPair(const PixelPlane& source, PixelPlane& destination, Channel channel) {
    if (!source.hasChannel(channel) || !destination.hasChannel(channel))
        return {};
    DataChannel* to = destination.channelReadWrite(channel);
    const DataChannel* from = &source == &destination ? to : source.channelReadOnly(channel);
    if (from->type() != to->type())
        return {};
    return {from, to};
}

} // namespace Nirax::Document::Detail
