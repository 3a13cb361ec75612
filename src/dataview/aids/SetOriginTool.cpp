#include "dataview/aids/SetOriginTool.h"

#include "base/GeometryRounding.h"
#include "dataview/ImageWindow.h"
#include "dataview/aids/Assistant.h"

namespace Nirax::DataView {

std::vector<DPoint> SetOriginTool::LinesThrough(const DPoint& pos, const DSize& paneSize) const {
    return {{pos.x, 0}, {pos.x, paneSize.height}, {0, pos.y}, {paneSize.width, pos.y}};
}

void SetOriginTool::OnDrop(const DPoint& imagePoint, bool insidePane) {
    if (insidePane)
        GetImageWindow()->GetAssistantRW()->SetOrigin(truncated(imagePoint + DPoint{0.5, 0.5}));
}

void SetOriginTool::OnMouseWheel(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                 int delta, Qt::Orientation orientation, bool& handled, unsigned long time) {
    PlacementTool::OnMouseWheel(pos, buttons, modifiers, delta, orientation, handled, time);
    handled = handled || IsDragging();
}

void SetOriginTool::OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool, bool&, unsigned long) {
    if (key == Qt::Key_Shift)
        SnapKeyChanged(true, modifiers);
}

void SetOriginTool::OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool, bool&, unsigned long) {
    if (key == Qt::Key_Shift)
        SnapKeyChanged(false, modifiers);
}

} // namespace Nirax::DataView
