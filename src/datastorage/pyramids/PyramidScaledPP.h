// A pyramid of planes whose level 0 holds the image, and whose coarser levels are halved from it where they are read
// and logged as stale. Reading writes, so even a const pyramid is used by one thread at a time.
#pragma once

#include "datastorage/pyramids/PlanePyramid.h"

namespace Nirax::DataStorage {

class PyramidLevelScaledPP : public PlaneLevel<PyramidLevelScaledPP> {
public:
    static constexpr bool isDerived = true;

    /// Makes this level `index` of `owner`, holding a new plane (logged whole as stale, level 0 too), a plane shared,
    /// the plane of a data pyramid's level brought up to date, or a plane pyramid's level plane. A plane taken as
    /// level 0 is the image and has an empty log; on any other level the whole level is stale.
    void Init(PyramidScaledPP* owner, int index, const ISize& size, const PixelFormat& format,
              const ProfilePtr& profile);
    void Init(PyramidScaledPP* owner, int index, const PixelPlane& plane);
    void Init(PyramidScaledPP* owner, int index, const DataPyramid& pyramid);
    void Init(PyramidScaledPP* owner, int index, const PyramidPP& pyramid);
    /// Exchanges owner, index, plane and log.
    void swap(PyramidLevelScaledPP& other) noexcept { swapLevel(other); }

    /// All three bring an area up to date and return the level's plane. The colour channels share one region of the
    /// log, so `removeFromLog` is for the last of them only.
    const PixelPlane& ValidateData(const IRegion& area, Channel channel, bool removeFromLog) const;
    const PixelPlane& ValidateData(const IRegion& area, const ChannelSet& channels) const;
    const PixelPlane& ValidateData(const ChannelsDirty& areas) const;

private:
    void deriveTile(const IRect& tile, Channel channel, bool removeFromLog) const;
};

class PyramidScaledPP : public PlanePyramid<PyramidLevelScaledPP> {
public:
    using PlanePyramid::PlanePyramid;
    using PlanePyramid::operator=;

    /// The plane of level 0, whose log counts as read; an empty one without levels.
    PixelPlane finestPlane() const;

    /// Neither logs anything.
    void setPalette(const PalettePtr& palette);
    void setProfile(const ProfilePtr& profile);

    /// Logs whole levels, or areas of level 0 widened to whole tiles. With `baseIsCurrent` the log of level 0 is
    /// emptied instead of receiving the change.
    void InvalidateData(const ChannelSet& channels, bool baseIsCurrent);
    void InvalidateData(const IRegion& area, const ChannelSet& channels, bool baseIsCurrent);
    void InvalidateData(const ChannelsDirty& change, bool baseIsCurrent);
};

} // namespace Nirax::DataStorage
