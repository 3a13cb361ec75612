// Places a decoration among a viewport's pyramids. Owned by the viewport; the decoration is not.
#pragma once

#include "datastorage/planes/Channels.h"
#include "gpu/Decoration.h"

namespace Nirax::GPU {

class DecorationProxyDI : public DrawItemWO {
public:
    /// The effect decides only the place in the order.
    DecorationProxyDI(Decoration& decoration, DataView::DrawEffect effect)
        : m_decoration(decoration), m_effect(effect) {}

    Decoration& Target() const { return m_decoration; }

    bool AddDirtyBackgroundGPU(FastViewport* viewport, IRegion& dirty, const IRect& bounds, bool animationTick,
                               int& animationRequests) override {
        return m_decoration.AddDirtyBackgroundGPU(viewport, dirty, bounds, animationTick, animationRequests);
    }
    bool CanPaintGPU(const IRegion& region) const override { return m_decoration.CanPaintGPU(region); }
    void PaintGPU(FastViewport* viewport, const IRegion& region) override { m_decoration.PaintGPU(viewport, region); }
    bool IsResourcesGPU() const override { return m_decoration.IsResourcesGPU(); }
    void CleanupGPU(FastViewport* viewport) override { m_decoration.CleanupGPU(viewport); }
    GPU::ClipperItem* ClipperItem() const override { return m_decoration.ClipperItem(); }

    const QObject* Object() const override { return &m_decoration; }
    DataView::DrawEffect DrawEffect() const override { return m_effect; }
    void SetDrawEffect(DataView::DrawEffect effect) override { m_effect = effect; }
    bool IsVisible() const override { return m_decoration.IsShown(); }
    DataStorage::ChannelSet ChannelsFilter() const override { return {}; }

private:
    Decoration& m_decoration;
    DataView::DrawEffect m_effect;
};

} // namespace Nirax::GPU
