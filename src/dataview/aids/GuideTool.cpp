#include "dataview/aids/GuideTool.h"

#include "dataview/ImageWindow.h"
#include "dataview/aids/Assistant.h"
#include "dataview/aids/Lines.h"

namespace Nirax::DataView {

GuideTool::GuideTool() : PlacementTool(DrawEffect::Overlay) {}

Qt::Orientation GuideTool::Orientation() const {
    return GetImageWindow()->GetAssistant()->GetGuideOrient();
}

void GuideTool::OnConnectImageWindow(ImageWindow* window) {
    PlacementTool::OnConnectImageWindow(window);
    GuidelinesScheme scheme;
    window->GetAssistant()->GetSchemeGuidelines(scheme);
    ShowLinesIn(Lines(), linesId, {}, scheme.color, scheme.lineStyle);
}

void GuideTool::OnDisconnectImageWindow() {
    if (IsDragging())
        Rollback();
    PlacementTool::OnDisconnectImageWindow();
}

SnapModes GuideTool::GetSnapMode() const {
    const SnapModes allButGuides = SnapImage | SnapGrid | SnapSelection | SnapPoints | SnapCentres;
    if (!GetImageWindow())
        return allButGuides;
    return allButGuides | (Orientation() == Qt::Horizontal ? SnapNotX : SnapNotY);
}

std::vector<DPoint> GuideTool::LinesThrough(const DPoint& pos, const DSize& paneSize) const {
    std::vector<DPoint> points;
    AddGuideLine(points, Orientation(), pos, paneSize);
    return points;
}

void GuideTool::OnDrop(const DPoint& imagePoint, bool insidePane) {
    const Guideline guide{Orientation() == Qt::Vertical ? imagePoint.x : imagePoint.y, Orientation()};
    if (!insidePane || std::ranges::count(GetImageWindow()->GetAssistant()->GetGuidelines(), guide) > 0)
        return Rollback();
    SaveGuideline(guide);
    Commit();
}

void GuideTool::SaveGuideline(const Guideline& guide) {
    Assistant& assistant = *GetImageWindow()->GetAssistantRW();
    assistant.GetGuidelinesRW().push_back(guide);
    assistant.RefreshGuidelines();
}

void GuideTool::OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool, bool& handled, unsigned long) {
    handled = true;
    if (key == Qt::Key_Escape && IsDragging())
        UnsetTool();
    else if (key == Qt::Key_Shift || key == Qt::Key_Control)
        SnapKeyChanged(true, modifiers);
}

void GuideTool::OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool, bool& handled, unsigned long) {
    handled = true;
    if (key == Qt::Key_Shift || key == Qt::Key_Control)
        SnapKeyChanged(false, modifiers);
}

} // namespace Nirax::DataView
