#include "datastorage/pyramids/PyramidLevel.h"

#include "datastorage/pyramids/DataPyramid.h"
#include "datastorage/pyramids/ScaleData.h"

#include <algorithm>

namespace Nirax::DataStorage {
namespace {

std::uint32_t bitOf(Channel channel) {
    return 1u << int(channel);
}

/// The tiles of a level that an area touches, whole but for the level's edges: also a part of the picture's last
/// tiles beyond which the area lies.
IRect touchedTiles(const IRect& area, const IRect& level) {
    return area.isEmpty() ? IRect() : area.aligned(tileSide) & level;
}

/// The tiles that a read of an area brings up to date: those it touches, or the one that an area without width or
/// height starts in.
IRect readTiles(const IRect& area, const IRect& level) {
    IRect tiles = area.aligned(tileSide);
    if (tiles.right == tiles.left)
        tiles.right += tileSide;
    if (tiles.bottom == tiles.top)
        tiles.bottom += tileSide;
    return tiles & level;
}

} // namespace

PyramidLevel::PyramidLevel(const PyramidLevel& other)
    : m_owner(other.m_owner), m_index(other.m_index), m_size(other.m_size), m_channelIds(other.m_channelIds),
      m_type(other.m_type), m_invalid(other.m_invalid), m_validChannels(other.m_validChannels) {
    for (Channel channel : m_channelIds)
        slot(channel) = makeSmart<DataChannel>(*other.slot(channel));
}

PyramidLevel& PyramidLevel::operator=(PyramidLevel other) {
    swap(other);
    return *this;
}

void PyramidLevel::swap(PyramidLevel& other) noexcept {
    std::swap(m_owner, other.m_owner);
    std::swap(m_index, other.m_index);
    std::swap(m_size, other.m_size);
    std::swap(m_channelIds, other.m_channelIds);
    std::swap(m_type, other.m_type);
    std::swap(m_channels, other.m_channels);
    std::swap(m_invalid, other.m_invalid);
    std::swap(m_validChannels, other.m_validChannels);
}

void PyramidLevel::Init(DataPyramid* owner, int index, const ISize& size, const PixelFormat& format) {
    m_owner = owner;
    m_index = index;
    m_size = size;
    m_channelIds = format.channels();
    m_type = format.commonType();
    for (Channel channel : m_channelIds)
        slot(channel) = makeSmart<DataChannel>(size, m_type);
    m_invalid = rect();
    setValidChannels({});
}

const PalettePtr& PyramidLevel::palette() const {
    return m_owner->palette();
}

const ProfilePtr& PyramidLevel::profile() const {
    return m_owner->profile();
}

int PyramidLevel::isSmooth() const {
    return m_owner->isSmooth();
}

std::unique_lock<std::recursive_mutex> PyramidLevel::lock() const {
    return m_owner ? m_owner->lock() : std::unique_lock<std::recursive_mutex>();
}

ChannelType PyramidLevel::channelType(Channel channel) const {
    return channel == Channel::None || hasChannel(channel) ? m_type : ChannelType::None;
}

ChannelType PyramidLevel::colorChannelType() const {
    return channelSet(ChannelFilter::Color).empty() ? ChannelType::None : m_type;
}

const DataChannel* PyramidLevel::channelReadOnly(const IRect& area, Channel channel) const {
    const auto guard = lock();
    if (const IRect inside = area & rect(); !inside.isEmpty())
        ValidateData(inside, channel);
    return hasChannel(channel) ? slot(channel).get() : nullptr;
}

DataChannel* PyramidLevel::channelWriteOnly(const IRect& area, Channel channel) {
    if (!hasChannel(channel))
        return nullptr;
    const auto guard = lock();
    InvalidateData(area, channel);
    return unshared(channel);
}

DataChannel* PyramidLevel::channelReadWrite(const IRect& area, Channel channel) {
    if (!hasChannel(channel))
        return nullptr;
    const auto guard = lock();
    if (const IRect inside = area & rect(); !inside.isEmpty()) {
        ValidateData(inside, channel);
        InvalidateData(inside, channel);
    }
    return unshared(channel);
}

void PyramidLevel::ValidateData(const IRect& area, Channel channel) const {
    const IRect tiles = readTiles(area, rect());
    if (tiles.isEmpty() || !hasChannel(channel))
        return;
    const auto guard = lock();
    m_invalid.Exclude(area.aligned(tileSide));
    if (isBase())
        return;
    for (const TilePiece& piece : TileRange(tiles)) {
        if (!(validChannels(piece.tile) & bitOf(channel))) {
            deriveTile(piece.rect, channel);
            validChannels(piece.tile) |= bitOf(channel);
        }
    }
}

void PyramidLevel::deriveTile(const IRect& tile, Channel channel) const {
    const bool shrinks = m_index > m_owner->baseLevel();
    const PyramidLevel& source = m_owner->level(shrinks ? m_index - 1 : m_index + 1);
    const IRect sourceRect = (shrinks ? finerRect(tile) : coarserRect(tile)) & source.rect();
    const ScalingMethod halving = isSmooth() && !palette() ? ScalingMethod::HalfMean : ScalingMethod::HalfPick;
    scaleData(shrinks ? halving : ScalingMethod::Nearest, unshared(channel),
              source.channelReadOnly(sourceRect, channel), tile, sourceRect);
}

void PyramidLevel::InvalidateData(const IRect& area, Channel channel) {
    const IRect tiles = touchedTiles(area, rect());
    if (tiles.isEmpty())
        return;
    const auto guard = lock();
    // Scaled to level 0 as it stands: a base above 0 may reach a pixel beyond the picture.
    if (isBase())
        m_owner->m_changedRegion.Include(finerRect(tiles, m_index));

    // Nothing can have been derived from tiles that were not read, or not valid, since their last change.
    if (!m_invalid.Include(tiles))
        return;
    if (!isBase()) {
        ChannelMask wasValid = 0;
        for (const TilePiece& piece : TileRange(tiles))
            wasValid |= std::exchange(validChannels(piece.tile), 0);
        if (!wasValid)
            return;
    }

    if (m_index >= m_owner->baseLevel() && m_index + 1 < m_owner->levelCount())
        m_owner->level(m_index + 1).InvalidateData(coarserRect(tiles), channel);
    if (m_index <= m_owner->baseLevel() && m_index > 0)
        m_owner->level(m_index - 1).InvalidateData(finerRect(tiles), channel);
}

IRegion PyramidLevel::invalidRegion() const {
    const auto guard = lock();
    return m_invalid;
}

bool PyramidLevel::isComparableTo(const PyramidLevel& other) const {
    return m_owner && other.m_owner && m_index == other.m_index && profile() == other.profile()
           && m_channelIds == other.m_channelIds;
}

// A derived level is brought up to date first; the base is compared as it stands, its invalid region untouched.
SmartPtr<DataChannel> PyramidLevel::comparedChannel(Channel channel, bool validate) const {
    const auto guard = lock();
    if (validate)
        ValidateData(rect(), channel);
    return slot(channel);
}

bool PyramidLevel::fastIsClone(const PyramidLevel& other) const {
    if (!isComparableTo(other))
        return false;
    if (m_owner == other.m_owner)
        return true;
    const bool validate = !isBase();
    return std::ranges::all_of(channelSet(), [&](Channel channel) {
        return comparedChannel(channel, validate)->fastIsClone(*other.comparedChannel(channel, validate));
    });
}

void PyramidLevel::fastDifferent(const PyramidLevel& other, IRegion& region) const {
    if (!isComparableTo(other)) {
        region = rect();
        return;
    }
    region = IRegion();
    const bool validate = !isBase();
    for (Channel channel : channelSet())
        comparedChannel(channel, validate)->fastAddDifferences(*other.comparedChannel(channel, validate), region);
}

bool PyramidLevel::isBase() const {
    return m_index == m_owner->baseLevel();
}

DataChannel* PyramidLevel::unshared(Channel channel) const {
    SmartPtr<DataChannel>& data = slot(channel);
    if (data->refCount() > 1)
        data = makeSmart<DataChannel>(*data);
    return data.get();
}

void PyramidLevel::setValidChannels(const ChannelSet& channels) {
    ChannelMask mask = 0;
    for (Channel channel : channels)
        mask |= bitOf(channel);
    m_validChannels.assign(isBase() ? 0 : TileRange(rect()).count(), mask);
}

PixelPlane PyramidLevel::asItStands() const {
    if (!m_owner)
        return {};
    const auto guard = lock();
    PixelPlane plane(pixelFormat(), m_size, profile());
    plane.setPalette(palette());
    for (Channel channel : channelSet()) {
        SmartPtr<DataChannel> data = slot(channel);
        plane.swapChannel(channel, data);
    }
    return plane;
}

PixelPlane::PixelPlane(const PyramidLevel& level) {
    if (!level.owner())
        return;
    const auto guard = level.lock();
    for (Channel channel : level.channelSet())
        level.ValidateData(level.rect(), channel);
    level.asItStands().swap(*this);
}

PixelPlane& PixelPlane::operator=(const PyramidLevel& level) {
    PixelPlane(level).swap(*this);
    return *this;
}

} // namespace Nirax::DataStorage
