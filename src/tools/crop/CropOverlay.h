// What the user sees of the crop frame: its outline and handles, the shading around it, its outline in the navigator,
// and the band while a new frame is drawn. The frame tool owns it. GUI thread only.
#pragma once

#include "gpu/ClipperItem.h"
#include "gpu/Decoration.h"
#include "tools/crop/CropFrame.h"

#include <QPointer>

namespace Nirax {

/// How the part of the image that will be cut off is shown.
struct CropShading {
    bool outerEnable = true;
    QColor outerColor = Qt::black;
    double outerOpacity = 0.6;

    /// From and to the user's settings; only the program itself keeps them.
    static CropShading load();
    void save() const;
};

class CropOverlay {
public:
    CropOverlay();
    ~CropOverlay();

    /// Null takes the overlay off the viewport.
    void setViewport(GPU::FastViewport* viewport);
    void setNavigatorViewport(GPU::FastViewport* viewport);

    void setShading(const CropShading& shading);
    void setImageSize(const ISize& size);
    /// After a change of the frame or of the view.
    void place(const CropFrame& frame);
    void placeInNavigator(const CropFrame& frame);

    /// While a new frame is drawn, only its band shows.
    void setDrawing(bool drawing);
    /// In viewport pixels. An empty one is hidden.
    void setBand(const DRect& band);

private:
    std::vector<GPU::Decoration*> frameParts();
    void updateVisibility();

    QPointer<GPU::FastViewport> m_viewport, m_navigatorViewport;
    GPU::ClipperItem m_clipper; ///< Cuts the frame out of the shield.
    GPU::Decoration m_shield;
    GPU::Decoration m_frameRect;
    std::array<GPU::Decoration, cropHandles.size()> m_handles;
    GPU::Decoration m_navigatorRect;
    GPU::Decoration m_rubberBand;
    bool m_shaded = true;
    bool m_drawing = false;
};

} // namespace Nirax
