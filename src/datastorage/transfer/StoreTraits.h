// What the transfers need to know of a store of pixels. A kind of store joins all forms of copy, getData, setData
// and fill by specialising StoreTraits:
//
//     static IRect bounds(const S&);                                    // (0, 0, width, height)
//     static ChannelType type(const S&, Channel);                       // None when the store lacks the channel
//     static const DataChannel* read(const S&, const IRect&, Channel);  // up to date over the area
//     static DataChannel* write(S&, const IRect&, Channel);             // the whole area is about to be overwritten
//
// `read` and `write` are asked only for channels that the store holds and for areas inside its bounds. Optional:
//
//     // Offered every copy that moves nothing (but those by dirty record): true when sharing has done the copy.
//     static bool tryFastCopy(S& target, const Source& source, const ChannelSet&, const IRegion&);
//     // False when a whole-image copy of the store would not show what `read` shows.
//     static bool isShareable(const S&);
//     // Held for as long as a channel from `read` or `write` is in use.
//     static std::unique_lock<std::recursive_mutex> lock(const S&);
#pragma once

#include "datastorage/planes/PixelPlane.h"

#include <concepts>
#include <mutex>

namespace Nirax::DataStorage {

template <class S>
struct StoreTraits;

template <class S>
concept Store = requires(const S& store) {
    { StoreTraits<S>::bounds(store) } -> std::same_as<IRect>;
};

/// A store of several channels, with a profile and a palette.
template <class S>
concept ImageStore = Store<S> && !std::same_as<S, DataChannel>;

template <Store S>
IRect boundsOf(const S& store) {
    return StoreTraits<S>::bounds(store);
}

/// None when the store lacks the channel.
template <Store S>
ChannelType typeIn(const S& store, Channel channel) {
    return channel == Channel::None ? ChannelType::None : StoreTraits<S>::type(store, channel);
}

template <Store S>
std::unique_lock<std::recursive_mutex> lockOf(const S& store) {
    if constexpr (requires { StoreTraits<S>::lock(store); })
        return StoreTraits<S>::lock(store);
    else
        return {};
}

template <Store S>
constexpr bool marksArea = requires {
    requires StoreTraits<S>::marksArea;
};

template <Store S>
bool isShareable(const S& store) {
    if constexpr (requires { StoreTraits<S>::isShareable(store); })
        return StoreTraits<S>::isShareable(store);
    else
        return true;
}

/// Whether copying these channels of this area, unmoved, makes the target the very image that the source is.
template <ImageStore Target, ImageStore Source>
bool isWholeImageCopy(const Target& target, const Source& source, const ChannelSet& channels, const IRegion& area) {
    const IRect bounds = boundsOf(source);
    const ChannelType type = source.channelType(Channel::None);
    return area.rects().size() == 1 && area.rects().front() == bounds && boundsOf(target) == bounds
           && isShareable(target) && isShareable(source) && type != ChannelType::None
           && type == target.channelType(Channel::None) && source.profile() == target.profile()
           && bool(source.palette()) == bool(target.palette()) && source.channelSet(ChannelFilter::All) == channels
           && target.channelSet(ChannelFilter::All) == channels;
}

/// A lone channel answers to every id.
template <>
struct StoreTraits<DataChannel> {
    static IRect bounds(const DataChannel& data) { return data.rect(); }
    static ChannelType type(const DataChannel& data, Channel) { return data.type(); }
    static const DataChannel* read(const DataChannel& data, const IRect&, Channel) { return &data; }
    static DataChannel* write(DataChannel& data, const IRect&, Channel) { return &data; }
};

template <>
struct StoreTraits<PixelPlane> {
    static IRect bounds(const PixelPlane& plane) { return plane.rect(); }
    static ChannelType type(const PixelPlane& plane, Channel channel) { return plane.channelType(channel); }
    static const DataChannel* read(const PixelPlane& plane, const IRect&, Channel channel) {
        return plane.channelReadOnly(channel);
    }
    static DataChannel* write(PixelPlane& plane, const IRect& area, Channel channel) {
        return plane.channelWriteOnly(area, channel);
    }

    template <ImageStore Source>
    static bool tryFastCopy(PixelPlane& target, const Source& source, const ChannelSet& channels, const IRegion& area) {
        if (!isWholeImageCopy(target, source, channels, area))
            return false;
        target = source;
        return true;
    }
};

} // namespace Nirax::DataStorage
