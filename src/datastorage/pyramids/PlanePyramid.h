// What PyramidPP and PyramidScaledPP have in common: a stack of whole planes at the scales 1, 1/2, 1/4 ..., each with
// a log of its dirty areas. Plain values without a lock, used by one thread at a time.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "datastorage/pyramids/ChannelsDirty.h"
#include "datastorage/pyramids/LevelGeometry.h"

namespace Nirax::DataStorage {

class PyramidLevelPP;
class PyramidLevelScaledPP;
class PyramidPP;
class PyramidScaledPP;

template <class Level>
class PlanePyramid;

template <class S>
concept PyramidSource = (std::same_as<S, PixelPlane>) || (std::same_as<S, DataPyramid>) || (std::same_as<S, PyramidPP>)
                        || (std::same_as<S, PyramidScaledPP>);

/// The base of both kinds of level.
template <class Level>
class PlaneLevel {
public:
    const PlanePyramid<Level>* owner() const { return m_owner; }
    int index() const { return m_index; }
    const ISize& size() const { return m_plane.size(); }
    IRect rect() const { return m_plane.rect(); }

    const PixelPlane& plane() const { return m_plane; }
    PixelPlane& plane() { return m_plane; }
    /// The log, in this level's pixels.
    const ChannelsDirty& dirty() const { return m_dirty; }
    ChannelsDirty& dirty() { return m_dirty; }

protected:
    friend class PlanePyramid<Level>;

    void adopt(const PlanePyramid<Level>* owner, int index) {
        m_owner = owner;
        m_index = index;
    }
    void swapLevel(PlaneLevel& other) noexcept {
        m_plane.swap(other.m_plane);
        m_dirty.swap(other.m_dirty);
        std::swap(m_owner, other.m_owner);
        std::swap(m_index, other.m_index);
    }

    // A scaled level brings itself up to date when it is read.
    mutable PixelPlane m_plane;
    mutable ChannelsDirty m_dirty;

private:
    const PlanePyramid<Level>* m_owner = nullptr;
    int m_index = -1;
};

/// The base of both pyramids. Level 0 shares the pixels of a source; all other levels are new, and logged as wholly
/// dirty. A source without levels counts as an empty plane.
template <class Level>
class PlanePyramid {
public:
    /// Without levels.
    PlanePyramid() = default;
    PlanePyramid(const PlanePyramid& other);
    /// As Init().
    template <PyramidSource Source>
    explicit PlanePyramid(const Source& source, int minimumLevelSize = noMinimumLevelSize) {
        Init(source, minimumLevelSize);
    }
    PlanePyramid(const PixelFormat& format, const ISize& size, const ProfilePtr& profile,
                 int minimumLevelSize = noMinimumLevelSize) {
        Init(size, format, profile, minimumLevelSize);
    }
    PlanePyramid(const ChannelSet& channels, ChannelType type, const ISize& size, const ProfilePtr& profile,
                 int minimumLevelSize = noMinimumLevelSize)
        : PlanePyramid(PixelFormat(channels, type), size, profile, minimumLevelSize) {}

    PlanePyramid& operator=(const PlanePyramid& other);
    template <PyramidSource Source>
    PlanePyramid& operator=(const Source& source) {
        Init(source);
        return *this;
    }
    void swap(PlanePyramid& other) noexcept;

    /// A negative minimum takes that of a source that has one. See levelSizes() for its meaning.
    void Init(const PixelPlane& source, int minimumLevelSize = noMinimumLevelSize);
    void Init(const DataPyramid& source, int minimumLevelSize = noMinimumLevelSize);
    void Init(const PyramidPP& source, int minimumLevelSize = noMinimumLevelSize);
    void Init(const PyramidScaledPP& source, int minimumLevelSize = noMinimumLevelSize);
    void Init(const ISize& size, const PixelFormat& format, const ProfilePtr& profile,
              int minimumLevelSize = noMinimumLevelSize);
    /// Removes all levels.
    void SetEmpty() { m_levels.clear(); }

    int minimumLevelSize() const { return m_minimumLevelSize; }
    bool isEmpty() const { return m_levels.empty(); }
    int levelCount() const { return int(m_levels.size()); }
    const Level& level(int index) const { return m_levels.at(index); }
    Level& level(int index) { return m_levels.at(index); }
    /// The level to draw at a scale, which becomes the scale to draw that level with.
    int GetLevelForScale(double& scale) const { return levelForScale(levelCount(), scale); }
    int GetLevelForSize(int side) const { return levelForSize(levelCount(), size(), side); }

    /// Those of level 0.
    ISize size() const { return isEmpty() ? ISize() : level(0).size(); }
    IRect rect() const { return IRect(size()); }

protected:
    /// A change in pixels of level 0, widened to whole tiles and cut to the image.
    IRegion onTileGrid(IRegion area) const;
    ChannelsDirty onTileGrid(ChannelsDirty change) const;
    /// Adds such a change to the log of a coarser level, in that level's pixels: an area for every id of the set,
    /// user ids too, or a record's colour ids over its colour region and each of its ids 13 to 16 over its own. True
    /// when the log grew.
    static bool logCoarser(Level& level, const ChannelSet& channels, const IRegion& tiles);
    static bool logCoarser(Level& level, const ChannelsDirty& tiles);

    std::vector<Level> m_levels;

private:
    void build(const PixelPlane& finest, ChannelFilter filter, int minimumLevelSize);
    void adoptLevels() noexcept;

    int m_minimumLevelSize = noMinimumLevelSize;
};

} // namespace Nirax::DataStorage
