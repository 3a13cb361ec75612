#include "datastorage/pyramids/DataPyramid.h"

#include <atomic>

namespace Nirax::DataStorage {
namespace {

int nextTransaction() {
    static std::atomic<unsigned> counter = 0;
    const unsigned number = ++counter;
    return number != 0 ? int(number) : nextTransaction();
}

void checkFormat(const PixelFormat& format, bool hasPalette) {
    for (const auto& [channel, type] : format.entries()) {
        if (channel < Channel::Gray || channel > Channel::Extra)
            qFatal("Unsupported ChannelId: %d\n", int(channel));
        if (channel == Channel::Indexed && !hasPalette)
            qFatal("For indexed mode, palette must be defined\n");
        if (channel != Channel::Indexed && hasPalette)
            qFatal("Unsupported ChannelId: %d with palette\n", int(channel));
        if (int(type) >= 0)
            qFatal("Unsupported ChannelType: %d\n", int(type));
        if (type != format.type(0))
            qFatal("Expected ChannelType: %d\n", int(format.type(0)));
        if (hasPalette && type != ChannelType::UInt8)
            qFatal("Palette supported only 8bit channel type\n");
    }
}

/// Stands in for the levels of a pyramid that has none.
const PyramidLevel& noLevel() {
    static const PyramidLevel level;
    return level;
}

} // namespace

DataPyramid::DataPyramid(const DataPyramid& other) : QObject() {
    const auto guard = other.lock();
    m_levels = other.m_levels;
    m_baseLevel = other.m_baseLevel;
    m_palette = other.m_palette;
    m_profile = other.m_profile;
    m_smoothing = other.m_smoothing;
    adoptLevels();
}

DataPyramid::DataPyramid(const PixelPlane& plane) {
    Init(plane.size(), plane.pixelFormat(ChannelFilter::ColorAndAuxiliary), plane.palette(), plane.profile());
    if (plane.size() == size())
        for (Channel channel : channelSet())
            level(0).slot(channel) = plane.sharedChannel(channel);
}

DataPyramid::DataPyramid(const PyramidLevel& level) : DataPyramid(PixelPlane(level)) {}

// The channel's own size and type, whatever the id: one that a pyramid cannot hold is fatal as in any format, and
// Channel::None gives a pyramid of that size without channels.
DataPyramid::DataPyramid(const DataChannel& data, Channel channel) {
    Init(data.size(), PixelFormat({channel}, data.type()).withoutSkips(), nullptr, nullptr);
    if (hasChannel(channel) && data.size() == size())
        level(0).slot(channel) = makeSmart<DataChannel>(data);
}

DataPyramid::DataPyramid(const DataChannel& indices, const PalettePtr& palette, const ProfilePtr& profile)
    : DataPyramid(PixelPlane(indices, palette, profile)) {
    m_smoothing = NoSmoothing;
}

DataPyramid::DataPyramid(const PixelFormat& format, const ISize& size, const ProfilePtr& profile) {
    Init(size, format.withoutSkips(), nullptr, profile);
}

DataPyramid::DataPyramid(const ChannelSet& channels, ChannelType type, const ISize& size, const ProfilePtr& profile)
    : DataPyramid(PixelFormat(channels, type), size, profile) {}

DataPyramid::DataPyramid(const PalettePtr& palette, const ISize& size, const ProfilePtr& profile)
    : m_smoothing(NoSmoothing) {
    Init(size, PixelFormat({Channel::Indexed}, ChannelType::UInt8), palette, profile);
}

DataPyramid::DataPyramid(ChannelType type, const ISize& size) : DataPyramid(ChannelSet{Channel::Alpha}, type, size) {}

void DataPyramid::Init(const ISize& size, const PixelFormat& format, const PalettePtr& palette,
                       const ProfilePtr& profile) {
    checkFormat(format, bool(palette));
    m_palette = palette;
    m_profile = profile;
    const std::vector<ISize> sizes = levelSizes(size.isEmpty() ? ISize{tileSide, tileSide} : size);
    m_levels.resize(sizes.size());
    for (int index = 0; index < levelCount(); ++index)
        level(index).Init(this, index, sizes[index], format);
    m_changedRegion = rect();
}

/// Makes this pyramid the owner of levels that came from another, all of which counts as changed.
void DataPyramid::adoptLevels() {
    for (PyramidLevel& level : m_levels)
        level.m_owner = this;
    m_changedRegion = rect();
}

const PyramidLevel& DataPyramid::finest() const {
    return isEmpty() ? noLevel() : m_levels.front();
}

const PyramidLevel& DataPyramid::base() const {
    return isEmpty() ? noLevel() : m_levels[m_baseLevel];
}

void DataPyramid::swap(DataPyramid& other) {
    {
        const std::scoped_lock guard(m_mutex, other.m_mutex);
        std::swap(m_levels, other.m_levels);
        std::swap(m_baseLevel, other.m_baseLevel);
        std::swap(m_palette, other.m_palette);
        std::swap(m_profile, other.m_profile);
        std::swap(m_smoothing, other.m_smoothing);
        adoptLevels();
        other.adoptLevels();
    }
    const int transaction = nextTransaction();
    announce(&DataPyramid::Recreated, transaction);
    other.announce(&DataPyramid::Recreated, transaction);
}

DataPyramid& DataPyramid::rebuild(DataPyramid replacement) {
    swap(replacement);
    return *this;
}

void DataPyramid::resize(const ISize& size, bool) {
    if (isEmpty())
        rebuild(DataPyramid(ChannelSet{Channel::Alpha}, ChannelType::UInt8, size, m_profile));
    else if (size != this->size())
        rebuild(m_palette ? DataPyramid(m_palette, size, m_profile) : DataPyramid(pixelFormat(), size, m_profile));
}

void DataPyramid::internalValidateLevel(int index) {
    for (Channel channel : channelSet())
        level(index).ValidateData(level(index).rect(), channel);
}

void DataPyramid::SetBaseLevel(int index, bool keep) {
    if (index == m_baseLevel)
        return;
    const auto guard = lock();
    PyramidLevel& newBase = level(index);
    PyramidLevel& oldBase = level(m_baseLevel);
    if (keep)
        internalValidateLevel(index);
    m_baseLevel = index;
    if (keep) {
        oldBase.setValidChannels(channelSet());
        newBase.setValidChannels({});
    } else {
        for (PyramidLevel& level : m_levels) {
            level.m_invalid = level.rect();
            level.setValidChannels({});
        }
    }
    m_changedRegion = rect();
}

const DataChannel* DataPyramid::channelReadOnly(const IRect& area, Channel channel) const {
    return base().channelReadOnly(area, channel);
}

DataChannel* DataPyramid::channelWriteOnly(const IRect& area, Channel channel) {
    return isEmpty() ? nullptr : level(m_baseLevel).channelWriteOnly(area, channel);
}

DataChannel* DataPyramid::channelReadWrite(const IRect& area, Channel channel) {
    return isEmpty() ? nullptr : level(m_baseLevel).channelReadWrite(area, channel);
}

void DataPyramid::setPalette(const PalettePtr& palette) {
    if (samePalette(m_palette, palette))
        return;
    {
        const auto guard = lock();
        m_smoothing = palette ? int(palette->flag()) : int(NoSmoothing);
        m_palette = palette;
    }
    NotifyPaletteChanged();
}

void DataPyramid::setProfile(const ProfilePtr& profile) {
    if (m_profile == profile)
        return;
    {
        const auto guard = lock();
        m_profile = profile;
    }
    NotifyProfileChanged();
}

void DataPyramid::setSmooth(int smoothing) {
    const auto guard = lock();
    m_smoothing = smoothing;
}

void DataPyramid::NotifyChanges() {
    if (!m_changedRegion.isEmpty())
        announce(&DataPyramid::Updated, nextTransaction());
}

void DataPyramid::NotifyPaletteChanged() {
    announce(&DataPyramid::PaletteChanged, nextTransaction());
}

void DataPyramid::NotifyProfileChanged() {
    announce(&DataPyramid::ProfileChanged, nextTransaction());
}

void DataPyramid::announce(Signal signal, int transaction) {
    emit(this->*signal)(transaction);
    m_changedRegion.clear();
}

bool DataPyramid::fastIsClone(const DataPyramid& other, bool finestLevels) const {
    if (isEmpty() && other.isEmpty())
        return m_profile == other.m_profile;
    return finestLevels ? finest().fastIsClone(other.finest()) : base().fastIsClone(other.base());
}

void DataPyramid::fastDifferent(const DataPyramid& other, IRegion& region, bool finestLevels) const {
    if (finestLevels)
        finest().fastDifferent(other.finest(), region);
    else
        base().fastDifferent(other.base(), region);
}

PixelPlane::PixelPlane(const DataPyramid& pyramid) {
    const auto guard = pyramid.lock();
    if (!pyramid.isEmpty())
        *this = pyramid.level(0);
}

PixelPlane& PixelPlane::operator=(const DataPyramid& pyramid) {
    PixelPlane(pyramid).swap(*this);
    return *this;
}

} // namespace Nirax::DataStorage
