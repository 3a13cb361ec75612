// What stands in for the mouse cursor while a brush is in hand: the edge of its tip, the opaque core and a small
// cross. The brush owns it. GUI thread only.
#pragma once

#include "gpu/Decoration.h"
#include "tools/brushes/BrushShape.h"

namespace Nirax {

class BrushOutline {
public:
    /// Hidden at first.
    BrushOutline();

    void connectTo(GPU::FastViewport& viewport);
    void disconnectFrom(GPU::FastViewport& viewport);

    void setShape(const BrushShape& shape, double zoom);
    /// In viewport pixels.
    void place(IPoint centre, int rotate);
    void setVisible(bool visible);

    bool showInnerRing = true;

private:
    GPU::Decoration m_crossDecoration;
    GPU::Decoration m_outlineDecoration;
};

} // namespace Nirax
