// The draw item that shows a pyramid as marching ants around what it selects.
#pragma once

#include "gpu/items/PyramidItem.h"
#include "gpu/items/VectorSelection.h"

namespace Nirax::GPU {

class SelectionDI : public PyramidItem {
public:
    using PyramidItem::PyramidItem;

    /// In the pyramid's pixels; empty until a frame has traced the outline.
    DRect LocalBounds() const { return m_outline.GroupsBounds(); }

    bool AddDirtyBackgroundGPU(FastViewport* viewport, IRegion& dirty, const IRect& bounds, bool animationTick,
                               int& animationRequests) override;
    bool CanPaintGPU(const IRegion&) const override { return IsVisible() && !m_suppressed; }
    void PaintGPU(FastViewport* viewport, const IRegion& region) override;
    bool IsResourcesGPU() const override { return false; }
    void CleanupGPU(FastViewport*) override {}

    DataView::DrawEffect DrawEffect() const override { return DataView::DrawEffect::Selection; }
    void MarkFullDirty(int stamp) override { m_outline.MarkFullDirty(stamp); }
    void MarkPartialDirty(int stamp) override { m_outline.MarkPartialDirty(stamp, m_pyramid); }

private:
    bool m_suppressed = true;
    cVectorSelection m_outline;
};

} // namespace Nirax::GPU
