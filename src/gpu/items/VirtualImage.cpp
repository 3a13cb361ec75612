#include "gpu/items/VirtualImage.h"

#include "base/GeometryRounding.h"
#include "gpu/FastViewport.h"

#include <cmath>

namespace Nirax::GPU {

VirtualImage::VirtualImage(const DataStorage::DataPyramid* pyramid, const DPoint& offset, DataView::DrawEffect effect,
                           float opacity)
    : PyramidItem(pyramid, offset), m_effect(effect), m_opacity(opacity) {
    PinBaseImage();
}

void VirtualImage::SetBaseOffset(const DPoint& offset) {
    PyramidItem::SetBaseOffset(offset);
    PinBaseImage();
}

void VirtualImage::SetDrawEffect(DataView::DrawEffect effect) {
    m_effect = effect;
    PinBaseImage();
}

void VirtualImage::PinBaseImage() {
    if (m_effect != DataView::DrawEffect::MainPlane)
        return;
    if (const DPoint offset = PyramidItem::BaseOffset(); std::max(std::abs(offset.x), std::abs(offset.y)) > 1e-6)
        qCritical("At base image, offset not allowed\n");
    PyramidItem::SetBaseOffset({});
}

bool VirtualImage::AddDirtyBackgroundGPU(FastViewport* viewport, IRegion& dirty, const IRect& bounds, bool, int&) {
    m_screenBounds = {};
    const cTextureGrid::sView view{.area = viewport->ImageViewRect(m_pyramid, true),
                                   .toScreen = viewport->Image2Viewport(m_pyramid),
                                   .zoom = viewport->ImageZoom() * viewport->devicePixelRatioF(),
                                   .shareMonotones = m_effect != DataView::DrawEffect::MainPlane};
    if (!IsVisible() || view.area.isEmpty()
        || !m_grid.InitCache(m_pyramid, ChannelsFilter(), viewport->MonitorProfile()))
        return false;

    if (m_grid.UpdateTextures(view) > 0)
        viewport->RepaintSoon();
    m_screenBounds = enclosing(view.toScreen.mapBounds(view.area)) & bounds;
    m_grid.AddDirtyBackground(dirty, bounds);
    return true;
}

void VirtualImage::PaintGPU(FastViewport* viewport, const IRegion& region) {
    m_grid.Paint(viewport->Passes(), m_effect, m_opacity, region);
}

} // namespace Nirax::GPU
