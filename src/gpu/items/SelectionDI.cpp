#include "gpu/items/SelectionDI.h"

#include "base/GeometryRounding.h"
#include "gpu/FastViewport.h"

namespace Nirax::GPU {

bool SelectionDI::AddDirtyBackgroundGPU(FastViewport* viewport, IRegion& dirty, const IRect& bounds, bool,
                                        int& animationRequests) {
    m_suppressed = true;
    const DRect view = viewport->ImageViewRect(m_pyramid, true);
    if (!IsVisible() || view.isEmpty() || !m_outline.Init(*m_pyramid))
        return m_outline.AddLastDirtyBackground(dirty, bounds);

    m_outline.Transform(enclosing(view), viewport->Image2Viewport(m_pyramid));
    if (m_outline.AddDirtyBackground(dirty, bounds)) {
        m_suppressed = false;
        ++animationRequests;
    }
    return true;
}

void SelectionDI::PaintGPU(FastViewport* viewport, const IRegion& region) {
    m_outline.Paint(viewport->Passes(), region);
}

} // namespace Nirax::GPU
