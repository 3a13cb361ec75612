// Helpers that the files of the scene graph share: the node list, tile alignment and zero filling.
#pragma once

#include "document/SceneGraph.h"

#include <vector>

namespace Nirax::Document::Detail {

using namespace DataStorage;

using NodeList = std::vector<SmartPtr<cBaseNodeSG>>;

inline IRect alignedOutward(const IRect& rect) {
    return rect.isEmpty() ? rect
                          : IRect(rect.left & ~63, rect.top & ~63, (rect.right + 63) & ~63, (rect.bottom + 63) & ~63);
}

inline void zeroFill(PixelPlane& plane, const IRegion& region) {
    for (Channel channel : plane.channelSet())
        for (const IRect& rect : region.rects())
            plane.channelReadWrite(channel)->fillRect(rect, nullptr);
}

inline void zeroFill(DataPyramid& pyramid, Channel channel, const IRegion& region) {
    const auto lock = pyramid.lock();
    if (DataChannel* data = pyramid.channelReadWrite(channel))
        for (const IRect& rect : region.rects())
            data->fillRect(rect, nullptr);
}

} // namespace Nirax::Document::Detail
