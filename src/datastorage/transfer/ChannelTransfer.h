// Moves samples between channels, and between channels and the caller's memory, on the caller's thread.
// A buffer starts at the corner of the rectangle as requested; what lies outside the channel is not touched.
#pragma once

#include "datastorage/planes/PixelFormat.h"
#include "datastorage/tiles/DataChannel.h"

namespace Nirax::DataStorage {

class DataPalette;

/// The buffer holds samples of the channel's own type, rows `stride` bytes apart.
void getData(const DataChannel& channel, const IRect& rect, void* buffer, std::ptrdiff_t stride);
void setData(DataChannel& channel, const IRect& rect, const void* buffer, std::ptrdiff_t stride);

/// The target is the source moved by `offset`. The region stands beside the channel in whose coordinates it is given.
void copy(DataChannel& target, const DataChannel& source, const IRegion& sourceRegion, IPoint offset);
void copy(DataChannel& target, const IRegion& targetRegion, const DataChannel& source, IPoint offset);
/// Beside a rectangle the point would be a position, not an offset: that is DataChannel::copy.
void copy(DataChannel&, const DataChannel&, const IRect&, IPoint) = delete;

/// The work behind the templates of Transfer.h.
namespace Private {

/// Where the pixels of a requested rectangle lie in the caller's memory.
struct BufferLayout {
    IPoint origin;
    std::ptrdiff_t stride;
    int pixelSize;

    std::ptrdiff_t offsetOf(const IRect& area) const {
        return (std::ptrdiff_t(area.top) - origin.y) * stride + (std::ptrdiff_t(area.left) - origin.x) * pixelSize;
    }
};

/// The channel of each entry of a format; null for an entry that is not transferred.
template <class C>
using EntryChannels = std::array<C*, PixelFormat::maxEntries>;

/// False when either type is None; false, and reported, for a pair that cannot be converted.
bool canTransfer(ChannelType target, ChannelType source);

/// The pairs of sample types of a transfer that cannot be converted. Nothing of them is transferred and no channel is
/// taken for them, which would spoil a shared one, yet each piece of the transfer reports them, as its conversion
/// would.
class RefusedPairs {
public:
    /// False when either type is None, and false, and noted, for a pair that cannot be converted.
    bool admit(ChannelType target, ChannelType source);
    /// Logs each noted pair once.
    void report() const;

private:
    std::array<std::pair<ChannelType, ChannelType>, PixelFormat::maxEntries> m_pairs{};
    int m_count = 0;
};

/// `area` lies inside the channels. A pair of types that cannot be read is reported for each piece.
void readPixels(const EntryChannels<const DataChannel>& channels, const IRect& area, void* buffer,
                const BufferLayout& layout, const PixelFormat& format);
void writePixels(const EntryChannels<DataChannel>& channels, const RefusedPairs& refused, const IRect& area,
                 const void* buffer, const BufferLayout& layout, const PixelFormat& format);
void readColors(const DataChannel& indices, const IRect& area, void* buffer, const BufferLayout& layout,
                const DataPalette& palette);

} // namespace Private
} // namespace Nirax::DataStorage
