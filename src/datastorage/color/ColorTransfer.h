// copy, fill, getData and setData that convert colours on the way, for planes, pyramids and their levels. Areas are
// clipped. All return when the work is done: getData, setData and fill on the caller's thread, a copy of a large area
// spread over the cores.
//
// A processing decides which channels are read and written, and in which sample type. Where a store does not hold
// them so, nothing happens.
#pragma once

#include "datastorage/color/FormatWords.h"
#include "datastorage/color/ProcessingFactory.h"
#include "datastorage/transfer/PyramidTransfer.h"

namespace Nirax::DataStorage {

namespace Private {

/// A store's side of a conversion: the pixel that the processing reads or writes, and the channel of each entry.
template <class C>
struct ConvertedChannels {
    PixelFormat format;
    EntryChannels<C> channels{};
};

/// The format of a word; empty where that would not be the whole pixel.
PixelFormat wholePixelFormat(unsigned word);

/// Areas lie inside the channels.
void convertArea(const ConvertedChannels<DataChannel>& target, const ConvertedChannels<const DataChannel>& source,
                 const IRect& sourceArea, IPoint offset, const CMM::cProcessing& processing);
void readConverted(const ConvertedChannels<const DataChannel>& source, const IRect& area, void* buffer, IPoint origin,
                   std::ptrdiff_t stride, const CMM::cProcessing& processing);
void writeConverted(const ConvertedChannels<DataChannel>& target, const IRect& area, const void* buffer, IPoint origin,
                    std::ptrdiff_t stride, const CMM::cProcessing& processing);

/// Room for the pixel of any format word.
using AnyPixel = std::array<float, CMM::MaxChannels>;

template <ImageStore S>
bool holds(const S& store, const PixelFormat& format) {
    return format.count() > 0 && std::ranges::all_of(format.entries(), [&](const ChannelDescriptor& entry) {
               return typeIn(store, entry.channel) == entry.type;
           });
}

template <ImageStore S>
ConvertedChannels<const DataChannel> channelsToRead(const S& store, const IRect& area, const PixelFormat& format) {
    ConvertedChannels<const DataChannel> side{format};
    for (int entry = 0; entry < format.count(); ++entry)
        side.channels[entry] = StoreTraits<S>::read(store, area, format.channel(entry));
    return side;
}

template <ImageStore S>
ConvertedChannels<DataChannel> channelsToWrite(S& store, const IRect& area, const PixelFormat& format) {
    ConvertedChannels<DataChannel> side{format};
    for (int entry = 0; entry < format.count(); ++entry)
        side.channels[entry] = StoreTraits<S>::write(store, area, format.channel(entry));
    return side;
}

/// A plane copies a pyramid's finest level; every other pair of stores meets a pyramid on its base level.
template <ImageStore Target, ImageStore Source, class Work>
void withSource(const Source& source, Work work) {
    if constexpr (!std::same_as<Target, PixelPlane> || !std::same_as<Source, DataPyramid>)
        work(source);
    else if (const auto guard = lockOf(source); !source.isEmpty())
        work(source.level(0));
}

template <ImageStore Target, ImageStore Source>
void copyConverted(Target& target, const Source& source, const CMM::cProcessing& processing, Area area, IPoint offset) {
    const PixelFormat input = wholePixelFormat(processing.XForm().InputFormat());
    const PixelFormat output = wholePixelFormat(processing.XForm().OutputFormat());
    if (!holds(source, input) || !holds(target, output))
        return;

    const IRect common = boundsOf(source) & boundsOf(target).translated(-offset);
    if (std::ranges::all_of(area, [&](const IRect& rect) { return (rect & common).isEmpty(); }))
        return;

    const auto targetGuard = lockOf(target);
    const auto sourceGuard = lockOf(source);
    // A level is brought up to date where the rectangles read it, not over all that lies between them.
    ConvertedChannels<const DataChannel> from{input};
    for (const IRect& rect : area) {
        if (const IRect inside = rect & common; !inside.isEmpty())
            from = channelsToRead(source, inside, input);
    }
    std::array<std::optional<DataChannel>, PixelFormat::maxEntries> snapshots;
    if (static_cast<const void*>(&target) == &source) {
        for (int entry = 0; entry < input.count(); ++entry)
            from.channels[entry] = &snapshots[entry].emplace(*from.channels[entry]);
    }
    for (const IRect& rect : area) {
        if (const IRect inside = rect & common; !inside.isEmpty())
            convertArea(channelsToWrite(target, inside.translated(offset), output), from, inside, offset, processing);
    }
}

template <ImageStore S, class RectOrRegion>
void fillConverted(S& store, const RectOrRegion& area, const void* pixel, const CMM::cProcessing& processing) {
    const PixelFormat output = wholePixelFormat(processing.XForm().OutputFormat());
    if (!holds(store, output))
        return;
    AnyPixel converted;
    processing.Do(pixel, converted.data(), 1);
    fill(store, area, converted.data(), output);
}

} // namespace Private

/// Copies so that the corner of the rectangle lands at `position`.
template <ImageStore Target, ImageStore Source>
void copy(Target& target, const Source& source, const CMM::cProcessing* processing, const IRect& sourceRect,
          IPoint position) {
    Private::withSource<Target>(source, [&](const auto& from) {
        Private::copyConverted(target, from, *processing, sourceRect, position - sourceRect.topLeft());
    });
}

/// Copies the region, moved by `offset`.
template <ImageStore Target, ImageStore Source>
void copy(Target& target, const Source& source, const CMM::cProcessing* processing, const IRegion& sourceRegion,
          IPoint offset) {
    Private::withSource<Target>(
        source, [&](const auto& from) { Private::copyConverted(target, from, *processing, sourceRegion, offset); });
}

/// Paints one pixel, given in the processing's input layout.
template <ImageStore S>
void fill(S& store, const IRect& rect, const void* pixel, const CMM::cProcessing* processing) {
    Private::fillConverted(store, rect, pixel, *processing);
}

template <ImageStore S>
void fill(S& store, const IRegion& region, const void* pixel, const CMM::cProcessing* processing) {
    Private::fillConverted(store, region, pixel, *processing);
}

/// The buffer is in the processing's output layout, and starts at the corner of `rect` also where that is clipped.
template <ImageStore S>
void getData(const S& store, const IRect& rect, void* buffer, std::ptrdiff_t stride,
             const CMM::cProcessing* processing) {
    const auto guard = lockOf(store);
    const IRect area = rect & boundsOf(store);
    const PixelFormat input = Private::wholePixelFormat(processing->XForm().InputFormat());
    if (!area.isEmpty() && Private::holds(store, input)) {
        Private::readConverted(Private::channelsToRead(store, area, input), area, buffer, rect.topLeft(), stride,
                               *processing);
    }
}

/// The same for a buffer in the processing's input layout.
template <ImageStore S>
void setData(S& store, const IRect& rect, const void* buffer, std::ptrdiff_t stride,
             const CMM::cProcessing* processing) {
    const auto guard = lockOf(store);
    const IRect area = rect & boundsOf(store);
    const PixelFormat output = Private::wholePixelFormat(processing->XForm().OutputFormat());
    if (!area.isEmpty() && Private::holds(store, output)) {
        Private::writeConverted(Private::channelsToWrite(store, area, output), area, buffer, rect.topLeft(), stride,
                                *processing);
    }
}

/// The processing between the colour channels of two stores, with the profiles given: a null profile stands for the
/// standard one of its side's colour space. Null when no processing is needed or possible.
template <ImageStore Target, ImageStore Source>
CMM::cProcessing::ptr_t tGetProcessingCMM(const Source& source, const ProfilePtr& sourceProfile, const Target& target,
                                          const ProfilePtr& targetProfile) {
    return GetProcessingCMM(source.pixelFormat(ChannelFilter::Color), sourceProfile,
                            target.pixelFormat(ChannelFilter::Color), targetProfile);
}

/// The same with the stores' own profiles.
template <ImageStore Target, ImageStore Source>
CMM::cProcessing::ptr_t tGetProcessingCMM(const Source& source, const Target& target) {
    return tGetProcessingCMM(source, source.profile(), target, target.profile());
}

namespace Private {

template <ImageStore Target, ImageStore Source, class RectOrRegion>
void copyAllChannels(Target& target, const Source& source, const RectOrRegion& area, IPoint point) {
    ChannelSet plain = source.channelSet(ChannelFilter::All);
    if (const auto processing = tGetProcessingCMM(source, target)) {
        copy(target, source, processing.get(), area, point);
        plain -= plain.filter(ChannelFilter::Color);
    }
    if (!plain.empty())
        copy(target, source, plain, area, point);
}

} // namespace Private

/// Copies every channel that both stores hold, and converts the colours where their spaces or profiles differ.
template <ImageStore Target, ImageStore Source>
void copy(Target& target, const Source& source, const IRect& sourceRect, IPoint position) {
    Private::withSource<Target>(
        source, [&](const auto& from) { Private::copyAllChannels(target, from, sourceRect, position); });
}

template <ImageStore Target, ImageStore Source>
void copy(Target& target, const Source& source, const IRegion& sourceRegion, IPoint offset) {
    Private::withSource<Target>(
        source, [&](const auto& from) { Private::copyAllChannels(target, from, sourceRegion, offset); });
}

/// Whether the profile can describe the store's colours. No profile, and a store of no size, always can.
template <ImageStore S>
bool isCompatible(const S& store, const CMM::cProfile::ptr_t& profile) {
    if (!profile || boundsOf(store).size() == ISize{})
        return true;
    const ColorSpace space = store.channelSet(ChannelFilter::All).colorSpace();
    return space != ColorSpace::None
           && ColorSpaceCMM2Nirax(profile->ColorSpace()) == (space == ColorSpace::Indexed ? ColorSpace::RGB : space);
}

} // namespace Nirax::DataStorage
