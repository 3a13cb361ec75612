// The interfaces of everything that a viewport paints. GUI thread only; the operations named ...GPU are called with
// the viewport's context current.
#pragma once

#include "base/Region.h"
#include "gpu/DrawEffect.h"

class QObject;

namespace Nirax::DataStorage {
class ChannelSet;
}

namespace Nirax::GPU {

class ClipperItem;
class FastViewport;

class DrawItemGPU {
public:
    DrawItemGPU() = default;
    DrawItemGPU(const DrawItemGPU&) = delete;
    DrawItemGPU& operator=(const DrawItemGPU&) = delete;
    virtual ~DrawItemGPU() = default;

    /// Adds to `dirty` what must be repainted within `bounds`, and says whether the item takes part in this paint. An
    /// item that animates counts itself in `animationRequests`.
    virtual bool AddDirtyBackgroundGPU(FastViewport* viewport, IRegion& dirty, const IRect& bounds, bool animationTick,
                                       int& animationRequests) = 0;
    virtual bool CanPaintGPU(const IRegion& region) const = 0;
    virtual void PaintGPU(FastViewport* viewport, const IRegion& region) = 0;
    virtual bool IsResourcesGPU() const = 0;
    virtual void CleanupGPU(FastViewport* viewport) = 0;
    virtual GPU::ClipperItem* ClipperItem() const { return nullptr; }
};

/// A draw item bound to a source object: a pyramid, or a decoration placed among the pyramids.
class DrawItemWO : public DrawItemGPU {
public:
    virtual const QObject* Object() const = 0;
    virtual DPoint BaseOffset() const { return {}; }
    virtual void SetBaseOffset(const DPoint&) {}
    virtual DataView::DrawEffect DrawEffect() const = 0;
    virtual void SetDrawEffect(DataView::DrawEffect) {}
    virtual float Opacity() const { return 1; }
    virtual void SetOpacity(float) {}
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool) {}
    virtual DataStorage::ChannelSet ChannelsFilter() const = 0;
    virtual void SetChannelsFilter(const DataStorage::ChannelSet&) {}
    /// Whether the look is independent of the monitor profile.
    virtual bool DirectCopy() const { return true; }
    /// `transaction` is the stamp of the source's signal, or 0 when the viewport itself invalidates the item.
    virtual void MarkFullDirty(int /*transaction*/) {}
    virtual void MarkPartialDirty(int /*transaction*/) {}
};

} // namespace Nirax::GPU
