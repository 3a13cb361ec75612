// The draw item that shows a pyramid as texture tiles, with the pass of its draw effect.
#pragma once

#include "gpu/items/PyramidItem.h"
#include "gpu/tiles/TextureGrid.h"

namespace Nirax::GPU {

class VirtualImage : public PyramidItem {
public:
    /// A MainPlane item has no offset: one is logged and dropped.
    VirtualImage(const DataStorage::DataPyramid* pyramid, const DPoint& offset, DataView::DrawEffect effect,
                 float opacity);

    bool AddDirtyBackgroundGPU(FastViewport* viewport, IRegion& dirty, const IRect& bounds, bool, int&) override;
    bool CanPaintGPU(const IRegion& region) const override { return IsVisible() && region.intersects(m_screenBounds); }
    void PaintGPU(FastViewport* viewport, const IRegion& region) override;
    bool IsResourcesGPU() const override { return m_grid.IsResourcesGPU(); }
    void CleanupGPU(FastViewport*) override { m_grid.CleanupGPU(); }

    void SetBaseOffset(const DPoint& offset) override;
    DataView::DrawEffect DrawEffect() const override { return m_effect; }
    void SetDrawEffect(DataView::DrawEffect effect) override;
    float Opacity() const override { return m_opacity; }
    void SetOpacity(float opacity) override { m_opacity = opacity; }
    bool DirectCopy() const override { return m_grid.DirectCopy(); }
    void MarkFullDirty(int transaction) override { m_grid.MarkFullDirty(transaction); }
    void MarkPartialDirty(int transaction) override { m_grid.MarkPartialDirty(transaction); }

private:
    void PinBaseImage();

    DataView::DrawEffect m_effect;
    float m_opacity;
    cTextureGrid m_grid;
    IRect m_screenBounds;
};

} // namespace Nirax::GPU
