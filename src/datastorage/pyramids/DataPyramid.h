// An image as it is shown and printed: a stack of levels at the scales 1, 1/2, 1/4 ..., of which one, the base level,
// holds the pixels and the others are derived from it on demand. Viewers connect to it and stay connected while its
// content is replaced.
//
// Only the thread that owns a pyramid changes it. Any other may take a snapshot, PixelPlane(pyramid) or
// PixelPlane(level), at any time, and works on that.
#pragma once

#include "datastorage/pyramids/LevelGeometry.h"
#include "datastorage/pyramids/PyramidLevel.h"

#include <QObject>

namespace Nirax::DataStorage {

class PyramidPP;
class PyramidScaledPP;

/// All channels have one sample type, and user channels are left out. An indexed pyramid has a palette and only an
/// 8-bit Indexed channel. A format that breaks these rules is a fatal error. An empty size becomes 64 x 64.
class DataPyramid : public QObject {
    Q_OBJECT

public:
    /// The bits of the smoothing setting. With any of them, coarser levels are averaged, not picked.
    enum Smoothing { NoSmoothing = 0, SmoothReduction = 1, SmoothMagnification = 2 };

    /// Without levels.
    DataPyramid() = default;
    DataPyramid(const DataPyramid& other);

    // These share the pixels of their source.
    explicit DataPyramid(const PixelPlane& plane);
    explicit DataPyramid(const PyramidLevel& level);
    explicit DataPyramid(const PyramidPP& pyramid);
    explicit DataPyramid(const PyramidScaledPP& pyramid);
    DataPyramid(const DataChannel& data, Channel channel);
    DataPyramid(const DataChannel& indices, const PalettePtr& palette, const ProfilePtr& profile);

    // These are zero. The last holds only Alpha.
    DataPyramid(const PixelFormat& format, const ISize& size, const ProfilePtr& profile = {});
    DataPyramid(const ChannelSet& channels, ChannelType type, const ISize& size, const ProfilePtr& profile = {});
    DataPyramid(const PalettePtr& palette, const ISize& size, const ProfilePtr& profile = {});
    DataPyramid(ChannelType type, const ISize& size);

    /// A source of this pyramid's size and layout is taken over in place, as by FastUpdate with the tiles that differ.
    /// Any other rebuilds the pyramid, which emits Recreated.
    DataPyramid& operator=(const DataPyramid& source);
    DataPyramid& operator=(const PyramidLevel& source);
    DataPyramid& operator=(const PixelPlane& source);
    DataPyramid& operator=(const PyramidPP& source);
    DataPyramid& operator=(const PyramidScaledPP& source);
    /// The channel replaces the only one that the pyramid has; otherwise it becomes Alpha.
    DataPyramid& operator=(const DataChannel& source);

    /// The base level shares the source's channels, which differ from its own only in `region`. Emits ProfileChanged,
    /// PaletteChanged or Updated, the first that applies. A channel of another size or type is not taken.
    DataPyramid& FastUpdate(const DataPyramid& source, const IRegion& region);
    DataPyramid& FastUpdate(const PyramidLevel& source, const IRegion& region);
    DataPyramid& FastUpdate(const PixelPlane& source, const IRegion& region);
    DataPyramid& FastUpdate(const PyramidPP& source, const IRegion& region);
    DataPyramid& FastUpdate(const PyramidScaledPP& source, const IRegion& region);
    DataPyramid& FastUpdate(Channel channel, const DataChannel& source, const IRegion& region);

    /// Both emit Recreated.
    void swap(DataPyramid& other);
    /// Another size discards the content, whatever the flag says.
    void resize(const ISize& size, bool keep = false);

    int levelCount() const { return int(m_levels.size()); }
    bool isEmpty() const { return m_levels.empty(); }
    const PyramidLevel& level(int index) const { return m_levels.at(index); }
    PyramidLevel& level(int index) { return m_levels.at(index); }
    /// The level to draw at a scale, which becomes the scale to draw that level with.
    int GetLevelForScale(double& scale) const { return levelForScale(levelCount(), scale); }
    int GetLevelForSize(int side) const { return levelForSize(levelCount(), size(), side); }
    void internalValidateLevel(int index);

    int baseLevel() const { return m_baseLevel; }
    /// Without `keep`, the caller provides the content of the new base level. The caller also notifies.
    void SetBaseLevel(int index, bool keep);

    // These describe level 0, and nothing when there is none.
    ISize size() const { return finest().size(); }
    int width() const { return size().width; }
    int height() const { return size().height; }
    IRect rect() const { return IRect(size()); }
    bool hasChannel(Channel channel) const { return finest().hasChannel(channel); }
    ChannelType channelType(Channel channel = Channel::None) const { return finest().channelType(channel); }
    ChannelType colorChannelType() const { return finest().colorChannelType(); }
    ChannelSet channelSet(ChannelFilter filter = ChannelFilter::All) const { return finest().channelSet(filter); }
    PixelFormat pixelFormat(ChannelFilter filter = ChannelFilter::All) const { return finest().pixelFormat(filter); }

    // These work on the base level, as those of PyramidLevel do. Writing emits nothing until NotifyChanges.
    IRect baseRect() const { return base().rect(); }
    const DataChannel* channelReadOnly(const IRect& area, Channel channel) const;
    DataChannel* channelWriteOnly(const IRect& area, Channel channel);
    DataChannel* channelReadWrite(const IRect& area, Channel channel);
    const DataChannel* channelReadOnly(Channel channel) const { return channelReadOnly(baseRect(), channel); }
    DataChannel* channelWriteOnly(Channel channel) { return channelWriteOnly(baseRect(), channel); }
    DataChannel* channelReadWrite(Channel channel) { return channelReadWrite(baseRect(), channel); }

    const PalettePtr& palette() const { return m_palette; }
    const ProfilePtr& profile() const { return m_profile; }
    /// The bits of Smoothing.
    int isSmooth() const { return m_smoothing; }
    /// A palette of other content also brings its smoothing.
    void setPalette(const PalettePtr& palette);
    void setProfile(const ProfilePtr& profile);
    /// Tiles that are derived already stay as they are.
    void setSmooth(int smoothing);

    /// What changed since the last signal, in pixels of level 0. Receivers read it while the signal is delivered.
    const IRegion& changedRegion() const { return m_changedRegion; }
    /// Emits Updated, if anything changed.
    void NotifyChanges();
    void NotifyPaletteChanged();
    void NotifyProfileChanged();

    /// The tests of PyramidLevel, on level 0 of both pyramids or on their base levels.
    bool fastIsClone(const DataPyramid& other, bool finestLevels) const;
    void fastDifferent(const DataPyramid& other, IRegion& region, bool finestLevels) const;

    /// Keeps snapshots out while it is held: for as long as a channel obtained from the pyramid is being written.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock(m_mutex); }

signals:
    // The transaction is never 0 and differs from signal to signal, but for the two of a swap.
    void Recreated(int transaction);
    void Updated(int transaction);
    void PaletteChanged(int transaction);
    void ProfileChanged(int transaction);

private:
    friend class PyramidLevel;

    using Signal = void (DataPyramid::*)(int);

    void Init(const ISize& size, const PixelFormat& format, const PalettePtr& palette, const ProfilePtr& profile);
    void adoptLevels();
    const PyramidLevel& finest() const;
    const PyramidLevel& base() const;
    void announce(Signal signal, int transaction);

    bool hasLayoutOf(const PixelPlane& source) const;
    DataPyramid& rebuild(DataPyramid replacement);
    IRegion beginUpdate(const PixelPlane& source, int baseLevel, int smoothing);
    static PixelPlane takenFrom(const PyramidLevel& level);
    PixelPlane takenBase() const;
    /// False for a channel that the pyramid lacks, or of another size or type, which is left as it was.
    bool takeChannel(Channel channel, SmartPtr<DataChannel> data);
    void invalidateBase(const IRegion& region, Channel channel);

    std::vector<PyramidLevel> m_levels;
    int m_baseLevel = 0;
    PalettePtr m_palette;
    ProfilePtr m_profile;
    int m_smoothing = SmoothReduction;
    IRegion m_changedRegion;
    mutable std::recursive_mutex m_mutex; ///< Guards all but the changed region. Signals are emitted without it.
};

} // namespace Nirax::DataStorage
