// Moves the origin of rulers and grid with a cross-hair. The rulers' corner owns it. GUI thread only.
#pragma once

#include "dataview/aids/PlacementTool.h"

namespace Nirax::DataView {

class SetOriginTool : public PlacementTool {
public:
    SetOriginTool() : PlacementTool(DrawEffect::Contrast) {}

    SnapModes GetSnapMode() const override { return PlacementTool::GetSnapMode() | SnapCentres; }
    /// The view stays where it is while the origin is placed, whether or not anything is there to snap to.
    void OnMouseWheel(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
                      Qt::Orientation orientation, bool& handled, unsigned long time) override;
    void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    unsigned long time) override;
    void OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                      unsigned long time) override;

private:
    /// Any button ends the placement where the cross-hair stands.
    bool TakesButton(Qt::MouseButton) const override { return true; }
    std::vector<DPoint> LinesThrough(const DPoint& pos, const DSize& paneSize) const override;
    void OnDrop(const DPoint& imagePoint, bool insidePane) override;
};

} // namespace Nirax::DataView
