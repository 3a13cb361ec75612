// A pyramid of planes whose owner renders every level itself: it reads a level's log, redraws that area and clears
// the log. Used by one thread at a time.
#pragma once

#include "datastorage/pyramids/PlanePyramid.h"

namespace Nirax::DataStorage {

class PyramidLevelPP : public PlaneLevel<PyramidLevelPP> {
public:
    static constexpr bool isDerived = false;

    /// Makes this level `index` of `owner`, holding a new plane, a plane shared, the plane of a data pyramid's level,
    /// or the plane of a scaled pyramid's level brought up to date. The log then holds the whole level for every
    /// colour and special channel of the plane, and every grid is 64 again.
    void Init(PyramidPP* owner, int index, const ISize& size, const PixelFormat& format, const ProfilePtr& profile);
    void Init(PyramidPP* owner, int index, const PixelPlane& plane);
    void Init(PyramidPP* owner, int index, const DataPyramid& pyramid);
    void Init(PyramidPP* owner, int index, const PyramidScaledPP& pyramid);
    /// Exchanges everything, owner and index too.
    void swap(PyramidLevelPP& other) noexcept {
        swapLevel(other);
        std::swap(m_gridSteps, other.m_gridSteps);
    }

    /// Keeps the log short: a region that has fallen into many rectangles is moved to a grid twice as coarse as the
    /// last time, and for any other the next grid becomes finer again.
    void PackDirty();
    /// The grid to which the region of a channel's group was last coarsened.
    int gridStep(Channel channel) const;

private:
    friend class PyramidPP;

    void markWhole(const ChannelSet& channels);

    std::array<int, ChannelsDirty::groups.size()> m_gridSteps{tileSide, tileSide, tileSide, tileSide, tileSide};
};

class PyramidPP : public PlanePyramid<PyramidLevelPP> {
public:
    using PlanePyramid::PlanePyramid;
    using PlanePyramid::operator=;

    /// The plane of level 0; an empty one without levels.
    PixelPlane finestPlane() const;

    /// Both make every level wholly dirty.
    void setPalette(const PalettePtr& palette);
    void setProfile(const ProfilePtr& profile);

    /// Whole levels. The channels replace those that the logs named.
    void InvalidateData(const ChannelSet& channels);
    /// Areas of level 0, which are widened to whole tiles and logged on every level.
    void InvalidateData(const IRegion& area, const ChannelSet& channels);
    void InvalidateData(const ChannelsDirty& change);
    /// The logs of another pyramid of the same image, level by level.
    void InvalidateData(const PyramidPP& other);
    void ClearDirty();

private:
    void startAfresh();
};

} // namespace Nirax::DataStorage
