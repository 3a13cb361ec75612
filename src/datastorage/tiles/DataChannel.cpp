#include "datastorage/tiles/DataChannel.h"

#include "datastorage/tiles/MonotoneCache.h"
#include "datastorage/tiles/PairLock.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace Nirax::DataStorage {
namespace {

ChannelType checkedType(ChannelType type) {
    const int size = elementSize(type);
    if (size < 1 || size > maxElementSize)
        throw std::runtime_error("DataChannel with element size = " + std::to_string(size));
    return type;
}

std::size_t checkedTileCount(const ISize& size) {
    const std::int64_t count = std::int64_t(tilesFor(size.width)) * tilesFor(size.height);
    if (count > std::numeric_limits<int>::max())
        throw std::length_error("DataChannel with too many tiles");
    return std::size_t(count);
}

// Collects the values of parts of a channel for as long as they agree.
class CommonValue {
public:
    explicit CommonValue(int elementSize) : m_size(elementSize) {}

    bool add(const void* value) {
        if (!std::exchange(m_found, true))
            std::memcpy(&m_value, value, m_size);
        return std::memcmp(&m_value, value, m_size) == 0;
    }

    bool deliver(void* value) const {
        if (m_found && value)
            std::memcpy(value, &m_value, m_size);
        return m_found;
    }

private:
    SampleValue m_value;
    std::size_t m_size;
    bool m_found = false;
};

} // namespace

DataChannel::DataChannel(const ISize& size, ChannelType type)
    : m_type(checkedType(type)), m_size{std::max(size.width, 0), std::max(size.height, 0)} {
    if (const std::size_t count = checkedTileCount(m_size)) {
        TilePtr zero;
        MonotoneCache::getMonotone(zero, elementSize(), nullptr);
        m_tiles.assign(count, zero);
    }
}

DataChannel::DataChannel(const DataChannel& other) : RefCounted(other), m_type(other.m_type), m_size(other.m_size) {
    // Even a reader changes the table, when it coalesces a tile.
    const std::lock_guard guard(other.m_lock);
    m_tiles = other.m_tiles;
}

DataChannel::DataChannel(const DataChannel& other, ChannelType type) : DataChannel(other.m_size, type) {
    if (type == other.m_type) {
        const std::lock_guard guard(other.m_lock);
        for (int index = 0; index < tileCount(); ++index)
            m_tiles[std::size_t(index)] = other.coalesced(index);
        return;
    }
    // Tile by tile, all its samples, also those of an edge tile beyond the channel: a later resize keeps them.
    SampleValue uniform, converted;
    for (int index = 0; index < tileCount(); ++index) {
        if (other.isTileMonotone(index, &uniform)) {
            if (convertMemory(&converted, &uniform, type, other.m_type, 1))
                tileFill(index, &converted);
            continue;
        }
        const TileReadOnly from(other, index);
        const TileReadWrite to(*this, index, TileReadWrite::MonotoneStrategy::Probe, TileReadWrite::Content::Replaced);
        convertMemory(to.data(), from.data(), type, other.m_type, tileSamples);
    }
}

DataChannel& DataChannel::operator=(const DataChannel& other) {
    DataChannel(other).swap(*this);
    return *this;
}

void DataChannel::swap(DataChannel& other) {
    const PairLock guard(m_lock, other.m_lock);
    std::swap(m_type, other.m_type);
    std::swap(m_size, other.m_size);
    std::swap(m_tiles, other.m_tiles);
}

void DataChannel::tileFill(int index, const void* value) {
    TilePtr tile;
    MonotoneCache::getMonotone(tile, elementSize(), value);
    place(index, std::move(tile));
}

void DataChannel::tileCopy(int index, const DataChannel& source, int sourceIndex) {
    place(index, source.sharedTile(sourceIndex));
}

void DataChannel::fetchTile(int index) const {
    if (index < 0 || index >= tileCount())
        return;
    const std::lock_guard guard(m_lock);
    const auto* record = reinterpret_cast<const std::byte*>(m_tiles[index].get());
    constexpr int cacheLine = 64;
    for (std::size_t offset = 0; offset < sizeof(TileDescriptor); offset += cacheLine)
        __builtin_prefetch(record + offset);
}

bool DataChannel::isTileMonotone(int index, void* value) const {
    const std::lock_guard guard(m_lock);
    TileDescriptor& tile = *coalesced(index);
    if (!tile.isKnownMonotone())
        return false;
    if (value)
        tile.getMonotoneValue(value);
    return true;
}

TilePtr DataChannel::allocTile() const {
    return makeSmart<TileDescriptor>(elementSize());
}

const TileDescriptor* DataChannel::pointer_by_number(int index) const {
    const std::lock_guard guard(m_lock);
    return m_tiles.at(index).get();
}

void DataChannel::resize(const ISize& size, bool keep) {
    DataChannel resized(size, m_type);
    if (keep)
        for (const TilePiece& piece : TileRange(rect() & resized.rect()))
            resized.tileCopy(resized.tileIndex(piece.tile), *this, tileIndex(piece.tile));
    swap(resized);
}

bool DataChannel::fastIsClone(const DataChannel& other) const {
    if (this == &other)
        return true;
    if (tilesAcross() != other.tilesAcross() || tilesDown() != other.tilesDown())
        return false;
    const PairLock guard(m_lock, other.m_lock);
    for (int index = 0; index < tileCount(); ++index)
        if (!sameTile(index, other))
            return false;
    return true;
}

void DataChannel::fastAddDifferences(const DataChannel& other, IRegion& region) const {
    if (this == &other)
        return;
    if (m_size != other.m_size) {
        region.Include(rect());
        return;
    }
    if (region.rects().size() == 1 && region.rects().front() == rect())
        return;

    // Neighbours in a row go into the region as one run.
    const PairLock guard(m_lock, other.m_lock);
    IRect run{};
    for (const TilePiece& piece : TileRange(rect())) {
        const bool differs = !sameTile(tileIndex(piece.tile), other);
        if (differs)
            run |= piece.rect;
        if (!differs || piece.rect.right == width())
            region.Include(std::exchange(run, {}));
    }
    region.ClipTo(rect());
}

bool DataChannel::isMonotone(const IRect& area, void* value) const {
    CommonValue common(elementSize());
    for (const TilePiece& piece : TileRange(area & rect())) {
        SampleValue sample;
        if (!isPieceMonotone(piece, &sample) || !common.add(&sample))
            return false;
    }
    return common.deliver(value);
}

bool DataChannel::isMonotone(const IRegion& area, void* value) const {
    CommonValue common(elementSize());
    for (const IRect& part : area) {
        SampleValue sample;
        if (part.intersects(rect()) && (!isMonotone(part, &sample) || !common.add(&sample)))
            return false;
    }
    return common.deliver(value);
}

void DataChannel::fillRect(const IRect& area, const void* value) {
    const SampleValue zero;
    if (!value)
        value = &zero;
    TilePtr uniform;
    for (const TilePiece& piece : TileRange(area & rect())) {
        const int index = tileIndex(piece.tile);
        if (piece.rect == tileArea(piece.tile)) {
            if (!uniform)
                MonotoneCache::getMonotone(uniform, elementSize(), value);
            place(index, uniform);
        } else if (SampleValue present;
                   !isTileMonotone(index, &present) || std::memcmp(&present, value, elementSize()) != 0) {
            TileReadWrite(this, index).fill(piece.rect, value);
        }
    }
}

void DataChannel::copy(const DataChannel& source, const IRect& sourceRect, IPoint position) {
    if (&source == this)
        return copy(DataChannel(source), sourceRect, position);
    const IPoint offset = position - sourceRect.topLeft();
    const IRect area = (sourceRect & source.rect()).translated(offset) & rect();
    for (const TilePiece& piece : TileRange(area))
        copyPiece(piece, source, offset);
}

void DataChannel::copyPiece(const TilePiece& piece, const DataChannel& source, IPoint offset) {
    const int index = tileIndex(piece.tile);
    const TileRange sourcePieces(piece.rect.translated(-offset));
    // Only a whole 64 x 64 tile is shared: an edge tile also holds samples beyond its channel's edge, which a later
    // resize would bring into view. Sharing needs one element size, not one type: a raw channel takes the bytes as
    // they are.
    if (const TilePiece from = sourcePieces[0]; elementSize() == source.elementSize()
                                                && piece.rect == tileRect(piece.tile)
                                                && from.rect == tileRect(from.tile) && sourcePieces.count() == 1)
        return tileCopy(index, source, source.tileIndex(from.tile));
    if (!isConvertible(m_type, source.m_type)) {
        // Reported for every piece that it would have been converted in, and nothing is written.
        for (int count = sourcePieces.count(); count > 0; --count)
            checkConvertible(m_type, source.m_type);
        return;
    }

    SampleValue value, converted;
    TileReadWrite target(this);
    for (const TilePiece& from : sourcePieces) {
        const IRect to = from.rect.translated(offset);
        const int sourceIndex = source.tileIndex(from.tile);
        if (source.isTileMonotone(sourceIndex, &value)) {
            convertMemory(&converted, &value, m_type, source.m_type, 1);
            if (to == piece.rect)
                return fillRect(to, &converted);
            target.switchTo(index);
            target.fill(to, &converted);
        } else {
            const TileReadOnly tile(source, sourceIndex);
            target.switchTo(index);
            convertMemory2D(target.data(sampleIndex(to.left, to.top)), tile.data(from.firstSample()), m_type,
                            source.m_type, to.width(), to.height(), elementSize(), source.elementSize(),
                            target.rowStride(), tile.rowStride());
        }
    }
}

TilePtr& DataChannel::coalesced(int index) const {
    TilePtr& entry = m_tiles[index];
    // Another holder of the tile may have been the one to prove it uniform.
    if (entry->monotoneState() != TileDescriptor::Uniformity::Varied && !entry->isCached())
        MonotoneCache::cacheMonotone(entry);
    return entry;
}

bool DataChannel::sameTile(int index, const DataChannel& other) const {
    return m_tiles[index] == other.m_tiles[index] || coalesced(index) == other.coalesced(index);
}

TilePtr DataChannel::sharedTile(int index) const {
    const std::lock_guard guard(m_lock);
    return coalesced(index);
}

// The former tile is released with the argument, after the lock.
void DataChannel::place(int index, TilePtr tile) {
    const std::lock_guard guard(m_lock);
    std::swap(m_tiles[index], tile);
}

bool DataChannel::isPieceMonotone(const TilePiece& piece, void* value) const {
    const TilePtr tile = sharedTile(tileIndex(piece.tile));
    if (tile->isKnownMonotone()) {
        tile->getMonotoneValue(value);
        return true;
    }
    // Examined and found varied: only a part of it can still hold one value.
    if (piece.rect == tileArea(piece.tile))
        return false;
    const ReadPin pin(tile.get());
    std::memcpy(value, tile->data() + piece.firstSample() * elementSize(), elementSize());
    return tile->checkMonotone(piece.rect);
}

} // namespace Nirax::DataStorage
