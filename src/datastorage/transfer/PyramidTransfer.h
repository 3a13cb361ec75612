// Lets pyramids and their levels take part in every form of copy, getData, setData and fill.
//
// A pyramid is read and written on its base level. Writing marks the area changed and emits nothing until
// NotifyChanges, except where a whole image or a whole channel is taken over: that signals at once.
#pragma once

#include "datastorage/pyramids/ChannelsDirty.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "datastorage/transfer/Transfer.h"

namespace Nirax::DataStorage {
namespace Private {

template <class S>
struct PyramidTraits {
    static constexpr bool marksArea = true;
    static ChannelType type(const S& store, Channel channel) { return store.channelType(channel); }
    static const DataChannel* read(const S& store, const IRect& area, Channel channel) {
        return store.channelReadOnly(area, channel);
    }
    static DataChannel* write(S& store, const IRect& area, Channel channel) {
        return store.channelWriteOnly(area, channel);
    }
    static auto lock(const S& store) { return store.lock(); }
};

} // namespace Private

template <>
struct StoreTraits<PyramidLevel> : Private::PyramidTraits<PyramidLevel> {
    static IRect bounds(const PyramidLevel& level) { return level.rect(); }
};

template <>
struct StoreTraits<DataPyramid> : Private::PyramidTraits<DataPyramid> {
    static IRect bounds(const DataPyramid& pyramid) { return pyramid.baseRect(); }
    static bool isShareable(const DataPyramid& pyramid) { return pyramid.baseLevel() == 0; }

    template <ImageStore Source>
    static bool tryFastCopy(DataPyramid& target, const Source& source, const ChannelSet& channels,
                            const IRegion& area) {
        if (!isWholeImageCopy(target, source, channels, area))
            return false;
        target.FastUpdate(source, area);
        return true;
    }

    /// A channel of the pyramid's size and type is taken over whole, also outside the area.
    static bool tryFastCopy(DataPyramid& target, const DataChannel& source, const ChannelSet& channels,
                            const IRegion& area) {
        if (channels.count() != 1 || source.rect() != bounds(target)
            || source.type() != typeIn(target, channels.first()))
            return false;
        target.FastUpdate(channels.first(), source, area);
        return true;
    }
};

} // namespace Nirax::DataStorage
