#include "datastorage/transfer/ChannelTransfer.h"

#include "datastorage/planes/DataPalette.h"
#include "datastorage/transfer/Interleave.h"

#include <cstring>
#include <optional>
#include <ranges>
#include <span>

namespace Nirax::DataStorage {
namespace {

using Reader = DataChannel::TileReadOnly;
using Writer = DataChannel::TileReadWrite;
using Private::BufferLayout;
using Private::EntryChannels;

constexpr auto fullCheck = Writer::MonotoneStrategy::FullCheck;

// A tile that a piece covers whole is written whole, so whatever it held need not be brought along.
Writer::Content replacedIf(const TilePiece& piece) {
    return piece.isWholeTile() ? Writer::Content::Replaced : Writer::Content::Kept;
}
constexpr int maxInterleaved = 4;

// A row of samples that stands in for a tile in the vector loops.
struct alignas(float) SpareRow {
    std::byte bytes[tileSide * sizeof(float)];
};

// What one entry of a format reads: a channel, or else a constant.
struct EntrySource {
    const DataChannel* channel = nullptr;
    ChannelType type = ChannelType::None; // of the entry; None when it is not written
    SampleValue constant;

    // The entry's one value over a tile, or null when the tile must be opened.
    const void* uniformValue(IPoint tile) {
        if (!channel)
            return &constant;
        SampleValue stored;
        if (!channel->isTileMonotone(channel->tileIndex(tile), &stored))
            return nullptr;
        convertMemory(&constant, &stored, type, channel->type(), 1);
        return &constant;
    }
};

// A missing Alpha reads as opaque, any other missing channel as nothing.
EntrySource sourceOf(const DataChannel* channel, const ChannelDescriptor& entry, Private::RefusedPairs& refused) {
    constexpr auto opaque = fullScale<std::uint8_t>;
    if (!channel && entry.channel != Channel::Alpha)
        return {};
    const ChannelType stored = channel ? channel->type() : channelTypeOf<std::uint8_t>;
    if (!refused.admit(entry.type, stored))
        return {};
    EntrySource source{channel, entry.type, {}};
    if (!channel)
        convertMemory(&source.constant, &opaque, entry.type, stored, 1);
    return source;
}

void readEntry(EntrySource& source, const TilePiece& piece, std::byte* first, const BufferLayout& layout) {
    const IRect& rect = piece.rect;
    if (const void* value = source.uniformValue(piece.tile)) {
        fillBySample2D(first, value, elementSize(source.type), rect.width(), rect.height(), layout.pixelSize,
                       layout.stride);
        return;
    }
    const DataChannel& channel = *source.channel;
    const Reader tile(channel, piece);
    convertMemory2D(first, tile.data(piece.firstSample()), source.type, channel.type(), rect.width(), rect.height(),
                    layout.pixelSize, channel.elementSize(), layout.stride, tile.rowStride());
}

void writeEntry(DataChannel& channel, ChannelType type, const TilePiece& piece, const std::byte* first,
                const BufferLayout& layout) {
    const Writer tile(channel, piece, fullCheck, replacedIf(piece));
    convertMemory2D(tile.data(piece.firstSample()), first, channel.type(), type, piece.rect.width(),
                    piece.rect.height(), channel.elementSize(), layout.pixelSize, tile.rowStride(), layout.stride);
}

void readInterleaved(std::span<EntrySource> sources, const TilePiece& piece, std::byte* first, std::ptrdiff_t stride) {
    const int size = elementSize(sources.front().type);
    std::array<std::optional<Reader>, maxInterleaved> tiles;
    std::array<SpareRow, maxInterleaved> uniformRows;
    std::array<SampleRows<const std::byte>, maxInterleaved> rows;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (const void* value = sources[i].uniformValue(piece.tile)) {
            fillBySample(&uniformRows[i], value, size, piece.rect.width());
            rows[i] = {uniformRows[i].bytes, 0};
        } else {
            const Reader& tile = tiles[i].emplace(*sources[i].channel, piece);
            rows[i] = {tile.data(piece.firstSample()), tile.rowStride()};
        }
    }
    joinSamples(first, stride, std::span(rows).first(sources.size()), size, piece.rect.size());
}

// Beyond this many bytes, a transfer leaves little of what it wrote in the cache for whoever reads it next, so the
// samples are streamed past the cache, sparing the read of each line before it is overwritten.
constexpr std::int64_t streamedBytes = std::int64_t(8) << 20;

Placement placementFor(const IRect& area, const PixelFormat& format) {
    return std::int64_t(area.width()) * area.height() * format.pixelSize() >= streamedBytes ? Placement::Streamed
                                                                                            : Placement::Cached;
}

// Orders streamed stores before whatever follows the transfer, such as the release of the store's lock, also when a
// tile fails to open midway.
class StreamingFence {
public:
    explicit StreamingFence(Placement placement) : m_placement(placement) {}
    ~StreamingFence() {
        if (m_placement == Placement::Streamed)
            finishStreaming();
    }
    StreamingFence(const StreamingFence&) = delete;
    StreamingFence& operator=(const StreamingFence&) = delete;

private:
    Placement m_placement;
};

void writeInterleaved(std::span<DataChannel* const> channels, int size, const TilePiece& piece, const std::byte* first,
                      std::ptrdiff_t stride, Placement placement) {
    std::array<std::optional<Writer>, maxInterleaved> tiles;
    SpareRow discarded;
    std::array<SampleRows<std::byte>, maxInterleaved> rows;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i]) {
            const Writer& tile = tiles[i].emplace(*channels[i], piece, fullCheck, replacedIf(piece));
            rows[i] = {tile.data(piece.firstSample()), tile.rowStride()};
        } else {
            rows[i] = {discarded.bytes, 0};
        }
    }
    splitSamples(std::span(rows).first(channels.size()), first, stride, size, piece.rect.size(), placement);

    // A tile that proves uniform gives up its memory as its writer leaves, perhaps to another thread at once, so
    // streamed stores must reach memory before. A piece whose first row holds two values cannot be uniform.
    const auto mayBeUniform = [&](std::size_t i) {
        const std::byte* row = rows[i].first;
        return channels[i] && std::memcmp(row, row + size, std::size_t(piece.rect.width() - 1) * size) == 0;
    };
    if (placement == Placement::Streamed
        && std::ranges::any_of(std::views::iota(std::size_t(0), channels.size()), mayBeUniform))
        finishStreaming();
}

// The tiles of an area are visited row by row, and the record of each is seldom still in the cache: the next one
// is asked for while this one is worked on.
void fetchFollowing(const DataChannel& channel, const TilePiece& piece) {
    channel.fetchTile(channel.tileIndex(piece.tile) + 1);
}

// Whether the pixels suit the vector loops, and no sample needs converting.
template <class C>
bool isPlainlyInterleaved(const EntryChannels<C>& channels, const PixelFormat& format) {
    return hasInterleavedLoop(format.count(), elementSize(format.commonType()))
           && std::ranges::all_of(channels,
                                  [&](C* channel) { return !channel || channel->type() == format.commonType(); });
}

} // namespace

void getData(const DataChannel& channel, const IRect& rect, void* buffer, std::ptrdiff_t stride) {
    const BufferLayout layout{rect.topLeft(), stride, channel.elementSize()};
    EntrySource source{&channel, channel.type(), {}};
    for (const TilePiece& piece : TileRange(rect & channel.rect()))
        readEntry(source, piece, static_cast<std::byte*>(buffer) + layout.offsetOf(piece.rect), layout);
}

void setData(DataChannel& channel, const IRect& rect, const void* buffer, std::ptrdiff_t stride) {
    const BufferLayout layout{rect.topLeft(), stride, channel.elementSize()};
    for (const TilePiece& piece : TileRange(rect & channel.rect()))
        writeEntry(channel, channel.type(), piece, static_cast<const std::byte*>(buffer) + layout.offsetOf(piece.rect),
                   layout);
}

void copy(DataChannel& target, const DataChannel& source, const IRegion& sourceRegion, IPoint offset) {
    if (&target == &source)
        return copy(target, DataChannel(source), sourceRegion, offset);
    for (const IRect& rect : sourceRegion)
        target.copy(source, rect, rect.topLeft() + offset);
}

void copy(DataChannel& target, const IRegion& targetRegion, const DataChannel& source, IPoint offset) {
    copy(target, source, targetRegion.translated(-offset), offset);
}

namespace Private {

bool canTransfer(ChannelType target, ChannelType source) {
    return target != ChannelType::None && source != ChannelType::None && checkConvertible(target, source);
}

bool RefusedPairs::admit(ChannelType target, ChannelType source) {
    if (target == ChannelType::None || source == ChannelType::None)
        return false;
    if (isConvertible(target, source))
        return true;
    m_pairs[m_count++] = {target, source};
    return false;
}

void RefusedPairs::report() const {
    for (const auto& [target, source] : std::span(m_pairs).first(m_count))
        checkConvertible(target, source);
}

void readPixels(const EntryChannels<const DataChannel>& channels, const IRect& area, void* buffer,
                const BufferLayout& layout, const PixelFormat& format) {
    std::array<EntrySource, PixelFormat::maxEntries> storage;
    const std::span sources(storage.data(), format.count());
    RefusedPairs refused;
    for (int entry = 0; entry < format.count(); ++entry)
        if (format.carriesChannel(entry))
            sources[entry] = sourceOf(channels[entry], format.entries()[entry], refused);
    const auto isWritten = [](const EntrySource& source) { return source.type != ChannelType::None; };
    const bool interleaved = isPlainlyInterleaved(channels, format) && std::ranges::all_of(sources, isWritten);

    for (const TilePiece& piece : TileRange(area)) {
        refused.report();
        for (const EntrySource& source : sources)
            if (source.channel)
                fetchFollowing(*source.channel, piece);
        std::byte* first = static_cast<std::byte*>(buffer) + layout.offsetOf(piece.rect);
        if (interleaved) {
            readInterleaved(sources, piece, first, layout.stride);
            continue;
        }
        for (int entry = 0; entry < format.count(); ++entry)
            if (isWritten(sources[entry]))
                readEntry(sources[entry], piece, first + format.offset(entry), layout);
    }
}

void writePixels(const EntryChannels<DataChannel>& channels, const RefusedPairs& refused, const IRect& area,
                 const void* buffer, const BufferLayout& layout, const PixelFormat& format) {
    // The vector loops read every byte of a pixel, and the bytes of a gap are not ours to read.
    const bool interleaved = isPlainlyInterleaved(channels, format) && !format.hasChannel(Channel::None);
    const Placement placement = interleaved ? placementFor(area, format) : Placement::Cached;
    const StreamingFence fence(placement);
    for (const TilePiece& piece : TileRange(area)) {
        refused.report();
        for (const DataChannel* channel : std::span(channels).first(format.count()))
            if (channel)
                fetchFollowing(*channel, piece);
        const std::byte* first = static_cast<const std::byte*>(buffer) + layout.offsetOf(piece.rect);
        if (interleaved) {
            writeInterleaved(std::span(channels).first(format.count()), elementSize(format.commonType()), piece, first,
                             layout.stride, placement);
            continue;
        }
        for (int entry = 0; entry < format.count(); ++entry)
            if (channels[entry])
                writeEntry(*channels[entry], format.type(entry), piece, first + format.offset(entry), layout);
    }
}

void readColors(const DataChannel& indices, const IRect& area, void* buffer, const BufferLayout& layout,
                const DataPalette& palette) {
    constexpr int colorSize = sizeof(std::uint32_t);
    for (const TilePiece& piece : TileRange(area)) {
        std::byte* first = static_cast<std::byte*>(buffer) + layout.offsetOf(piece.rect);
        const ISize size = piece.rect.size();
        if (std::uint8_t index; indices.isTileMonotone(piece, &index)) {
            const std::uint32_t color = palette[index];
            fillBySample2D(first, &color, colorSize, size.width, size.height, layout.stride);
            continue;
        }
        const Reader tile(indices, piece);
        for (int y = 0; y < size.height; ++y) {
            const std::uint8_t* in = tile.samples<std::uint8_t>() + piece.firstSample() + y * tileSide;
            std::byte* out = first + y * layout.stride;
            for (int x = 0; x < size.width; ++x)
                storeUnaligned<std::uint32_t>(out + x * colorSize, palette[in[x]]);
        }
    }
}

} // namespace Private
} // namespace Nirax::DataStorage
