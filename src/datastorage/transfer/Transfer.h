// getData, setData, fill and copy for every kind of store: planes, lone channels and, with their own header,
// pyramids and their levels. Sample types are converted, colours are not. Areas are clipped, and a channel that
// either side lacks is left alone. All run on the caller's thread.
#pragma once

#include "datastorage/transfer/ChannelTransfer.h"
#include "datastorage/transfer/StoreTraits.h"

#include <optional>
#include <span>

namespace Nirax::DataStorage {

class ChannelsDirty;

namespace Private {

/// Lets the forms that take a dirty record do without its definition until they are used.
template <class T>
concept DirtyRecord = std::same_as<T, ChannelsDirty>;

/// One rectangle or the rectangles of a region, without copying either.
class Area {
public:
    Area(const IRect& rect) : m_rects(&rect, 1), m_isRectangle(true) {}
    Area(const IRegion& region) : m_rects(region.rects()) {}

    auto begin() const { return m_rects.begin(); }
    auto end() const { return m_rects.end(); }
    /// Whether it was given as one rectangle, not as a region.
    bool isRectangle() const { return m_isRectangle; }

private:
    std::span<const IRect> m_rects;
    bool m_isRectangle = false;
};

/// In whose coordinates the area of a copy is given.
enum class Side { Source, Target };

/// The value is converted once for a rectangle, and for each rectangle of a region that reaches into the store; one
/// that cannot be converted is reported there.
template <Store S>
void fillChannel(S& store, Area area, const void* pixel, const PixelFormat& format, int entry) {
    const Channel channel = format.channel(entry);
    const ChannelType type = typeIn(store, channel);
    if (!format.carriesChannel(entry) || type == ChannelType::None)
        return;
    RefusedPairs refused;
    const bool convertible = refused.admit(type, format.type(entry));
    const auto guard = lockOf(store);
    SampleValue value;
    if (convertible)
        convertMemory(&value, static_cast<const std::byte*>(pixel) + format.offset(entry), type, format.type(entry), 1);
    else if (area.isRectangle())
        refused.report();
    for (const IRect& rect : area) {
        const IRect part = rect & boundsOf(store);
        if (part.isEmpty())
            continue;
        if (convertible)
            StoreTraits<S>::write(store, part, channel)->fillRect(part, &value);
        else if (!area.isRectangle())
            refused.report();
    }
}

/// Where a piece of the area lies in the source: a source-side piece is clipped to the target, a target-side one to
/// the source. A store that marks what is written (`marksArea`) is written over the whole piece, also where the source
/// does not reach; any other store only where the source reaches, so that taking a plane's channel for the whole plane
/// never drops samples that nothing then writes.
template <Store Target, Store Source>
void copyChannel(Target& target, const Source& source, Channel channel, Area area, Side side, IPoint offset) {
    if (!canTransfer(typeIn(target, channel), typeIn(source, channel)))
        return;
    const IRect sourceBounds = boundsOf(source);
    const IRect targetBounds = boundsOf(target);
    const auto inSource = [&](const IRect& rect) {
        return side == Side::Source ? (rect.translated(offset) & targetBounds).translated(-offset)
                                    : rect.translated(-offset) & sourceBounds;
    };
    IRect box{};
    for (const IRect& rect : area)
        box |= rect;
    const IRect needed = inSource(box);
    if (needed.isEmpty())
        return;
    const IRect written = marksArea<Target> ? targetBounds : targetBounds & sourceBounds.translated(offset);

    const auto targetGuard = lockOf(target);
    const auto sourceGuard = lockOf(source);
    const DataChannel* from = StoreTraits<Source>::read(source, needed & sourceBounds, channel);
    std::optional<DataChannel> snapshot;
    if (static_cast<const void*>(&target) == &source)
        from = &snapshot.emplace(*from);
    for (const IRect& rect : area)
        if (const IRect part = inSource(rect); !part.isEmpty())
            if (const IRect landed = part.translated(offset) & written; !landed.isEmpty())
                StoreTraits<Target>::write(target, landed, channel)->copy(*from, part, part.topLeft() + offset);
}

template <Store Target, Store Source, class RectOrRegion>
void tCopy(Target& target, const Source& source, const ChannelSet& channels, const RectOrRegion& area, Side side,
           IPoint offset) {
    if constexpr (requires { StoreTraits<Target>::tryFastCopy(target, source, channels, IRegion(area)); }) {
        if (offset == IPoint{} && StoreTraits<Target>::tryFastCopy(target, source, channels, IRegion(area)))
            return;
    }
    for (Channel channel : channels)
        copyChannel(target, source, channel, area, side, offset);
}

/// The channels of a copy: a set, or one id.
struct Selection : ChannelSet {
    using ChannelSet::ChannelSet;
    Selection(const ChannelSet& channels) : ChannelSet(channels) {}
    Selection(Channel channel) : ChannelSet({channel}) {}
};

} // namespace Private

/// Reads a rectangle as interleaved pixels. The buffer starts at the corner of `rect`, also where that lies outside
/// the store, and its rows lie `stride` bytes apart. A missing Alpha reads as opaque.
template <ImageStore S>
void getData(const S& store, const IRect& rect, void* buffer, std::ptrdiff_t stride, const PixelFormat& format) {
    const IRect area = rect & boundsOf(store);
    if (area.isEmpty())
        return;
    const auto guard = lockOf(store);
    Private::EntryChannels<const DataChannel> channels{};
    for (int entry = 0; entry < format.count(); ++entry)
        if (format.carriesChannel(entry) && typeIn(store, format.channel(entry)) != ChannelType::None)
            channels[entry] = StoreTraits<S>::read(store, area, format.channel(entry));
    Private::readPixels(channels, area, buffer, {rect.topLeft(), stride, format.pixelSize()}, format);
}

/// Reads the 8-bit Indexed channel as 32-bit palette entries; without one, the buffer is not touched.
template <ImageStore S>
void getData(const S& store, const IRect& rect, void* buffer, std::ptrdiff_t stride, const DataPalette& palette) {
    const IRect area = rect & boundsOf(store);
    if (area.isEmpty() || typeIn(store, Channel::Indexed) != ChannelType::UInt8)
        return;
    const auto guard = lockOf(store);
    Private::readColors(*StoreTraits<S>::read(store, area, Channel::Indexed), area, buffer,
                        {rect.topLeft(), stride, sizeof(std::uint32_t)}, palette);
}

/// Writes a buffer laid out as for getData.
template <ImageStore S>
void setData(S& store, const IRect& rect, const void* buffer, std::ptrdiff_t stride, const PixelFormat& format) {
    const IRect area = rect & boundsOf(store);
    if (area.isEmpty())
        return;
    const auto guard = lockOf(store);
    Private::EntryChannels<DataChannel> channels{};
    Private::RefusedPairs refused;
    for (int entry = 0; entry < format.count(); ++entry)
        if (format.carriesChannel(entry) && refused.admit(typeIn(store, format.channel(entry)), format.type(entry)))
            channels[entry] = StoreTraits<S>::write(store, area, format.channel(entry));
    Private::writePixels(channels, refused, area, buffer, {rect.topLeft(), stride, format.pixelSize()}, format);
}

/// Paints one pixel over a rectangle, a region, or each channel's region of a dirty record.
template <ImageStore S>
void fill(S& store, const IRect& rect, const void* pixel, const PixelFormat& format) {
    for (int entry = 0; entry < format.count(); ++entry)
        Private::fillChannel(store, rect, pixel, format, entry);
}

template <ImageStore S>
void fill(S& store, const IRegion& region, const void* pixel, const PixelFormat& format) {
    for (int entry = 0; entry < format.count(); ++entry)
        Private::fillChannel(store, region, pixel, format, entry);
}

template <ImageStore S, Private::DirtyRecord Dirty>
void fill(S& store, const Dirty& dirty, const void* pixel, const PixelFormat& format) {
    for (int entry = 0; entry < format.count(); ++entry)
        Private::fillChannel(store, dirty[format.channel(entry)], pixel, format, entry);
}

/// Tiles are found to be uniform when they are written, so there is never anything left to mark.
template <ImageStore S>
void markMonotones(const S&, Private::Area) {}
template <ImageStore S>
void markMonotones(const S&, const ChannelSet&, Private::Area) {}

/// Copies a ChannelSet, or one Channel, so that the corner of the rectangle lands at `position`.
template <Store Target, Store Source>
void copy(Target& target, const Source& source, const Private::Selection& channels, const IRect& sourceRect,
          IPoint position) {
    Private::tCopy(target, source, channels, sourceRect, Private::Side::Source, position - sourceRect.topLeft());
}

/// In the other forms the target is the source moved by `offset`, and the region or dirty record follows the store
/// in whose coordinates it is given.
template <Store Target, Store Source>
void copy(Target& target, const Source& source, const Private::Selection& channels, const IRegion& sourceRegion,
          IPoint offset) {
    Private::tCopy(target, source, channels, sourceRegion, Private::Side::Source, offset);
}

template <Store Target, Store Source>
void copy(Target& target, const IRegion& targetRegion, const Source& source, const Private::Selection& channels,
          IPoint offset) {
    Private::tCopy(target, source, channels, targetRegion, Private::Side::Target, offset);
}

template <ImageStore Target, ImageStore Source, Private::DirtyRecord Dirty>
void copy(Target& target, const Source& source, const Dirty& sourceDirty, IPoint offset) {
    for (Channel channel : sourceDirty.channels())
        Private::copyChannel(target, source, channel, sourceDirty[channel], Private::Side::Source, offset);
}

template <ImageStore Target, Private::DirtyRecord Dirty, ImageStore Source>
void copy(Target& target, const Dirty& targetDirty, const Source& source, IPoint offset) {
    for (Channel channel : targetDirty.channels())
        Private::copyChannel(target, source, channel, targetDirty[channel], Private::Side::Target, offset);
}

} // namespace Nirax::DataStorage
