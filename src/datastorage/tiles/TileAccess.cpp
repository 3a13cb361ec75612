// The two tile accessors of DataChannel.
#include "datastorage/tiles/DataChannel.h"
#include "datastorage/tiles/MonotoneCache.h"

#include <cstring>

namespace Nirax::DataStorage {
namespace {

bool hasTile(const DataChannel* channel, int index) {
    return channel && index >= 0 && index < channel->tileCount();
}

void copySamples(TileDescriptor& target, TileDescriptor& source) {
    if (source.isKnownMonotone()) {
        SampleValue value;
        source.getMonotoneValue(&value);
        fillBySample(target.data(), &value, target.elementSize(), tileSamples);
        return;
    }
    const ReadPin pin(&source);
    std::memcpy(target.data(), source.data(), std::size_t(target.elementSize()) * tileSamples);
}

} // namespace

DataChannel::TileReadOnly::TileReadOnly(const DataChannel* channel, int index) : m_channel(channel) {
    switchTo(index);
}

void DataChannel::TileReadOnly::switchTo(int index) {
    if (index == m_index)
        return;
    m_index = noTile;
    m_samples = nullptr;
    m_pin = {};
    m_share = {};
    if (!hasTile(m_channel, index))
        return;

    const std::lock_guard guard(m_channel->m_lock);
    const TilePtr& entry = m_channel->coalesced(index);
    m_pin = ReadPin(entry.get());
    if (entry->refCount() > 1)
        m_share = entry;
    m_samples = entry->data();
    m_index = index;
}

DataChannel::TileReadWrite::TileReadWrite(DataChannel* channel, int index, MonotoneStrategy strategy, Content content)
    : m_channel(channel), m_strategy(strategy), m_content(content) {
    switchTo(index);
}

DataChannel::TileReadWrite& DataChannel::TileReadWrite::operator=(const TileReadWrite& other) {
    TileReadWrite former(other);
    std::swap(m_channel, former.m_channel);
    std::swap(m_index, former.m_index);
    std::swap(m_samples, former.m_samples);
    std::swap(m_pin, former.m_pin);
    std::swap(m_strategy, former.m_strategy);
    std::swap(m_content, former.m_content);
    return *this;
}

void DataChannel::TileReadWrite::switchTo(int index) {
    if (index == m_index)
        return;
    done();
    if (!hasTile(m_channel, index))
        return;
    m_pin = prepareForWrite(index);
    m_pin->setMonotone(false);
    m_pin->markAsChanged();
    m_samples = m_pin->data();
    m_index = index;
}

void DataChannel::TileReadWrite::fill(const IRect& part, const void* value) const {
    const SampleValue zero;
    fillBySample2D(data(sampleIndex(part.left, part.top)), value ? value : &zero, m_channel->elementSize(),
                   part.width(), part.height(), rowStride());
}

// A shared tile is copied outside the channel's lock, so that threads filling one channel do not queue.
WritePin DataChannel::TileReadWrite::prepareForWrite(int index) {
    const int across = m_channel->tilesAcross();
    const bool replaced = m_content == Content::Replaced
                          && TilePiece{{}, m_channel->tileArea({index % across, index / across})}.isWholeTile();
    TilePtr& entry = m_channel->m_tiles[index];
    std::unique_lock guard(m_channel->m_lock);
    while (entry->refCount() > 1) {
        const TilePtr shared = entry;
        guard.unlock();
        TilePtr own = m_channel->allocTile();
        WritePin pin(own.get());
        if (!replaced)
            copySamples(*own, *shared);
        guard.lock();
        if (entry == shared) {
            entry = std::move(own);
            return pin;
        }
    }
    return WritePin(entry.get());
}

void DataChannel::TileReadWrite::done() noexcept {
    if (valid() && m_pin->writeLockCount() == 1) {
        try {
            settleUniformity();
        } catch (const std::exception&) {
            // No memory for a shared tile: the samples are as good in the tile that holds them now.
        }
    }
    m_index = noTile;
    m_samples = nullptr;
    m_pin = {};
}

void DataChannel::TileReadWrite::settleUniformity() {
    const int across = m_channel->tilesAcross();
    const TilePiece inside{{}, m_channel->tileArea({m_index % across, m_index / across})};
    if (!inside.isWholeTile()) {
        if (m_pin->checkMonotone(inside.rect))
            m_channel->tileFill(m_index, m_samples);
    } else if (m_strategy == MonotoneStrategy::FullCheck) {
        m_pin->setUndetermined();
        if (m_pin->checkMonotone()) {
            const std::lock_guard guard(m_channel->m_lock);
            m_channel->coalesced(m_index);
        }
    } else if (m_pin->endsLookMonotone()) {
        m_pin->setUndetermined();
    }
}

} // namespace Nirax::DataStorage
