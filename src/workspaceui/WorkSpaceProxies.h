// The image window's side of a workspace filter or tool: an adapter of the window's own filter and tool interfaces
// that passes every notice on to the object it belongs to. Made when the object is first shown in a window, owned by
// that object. GUI thread only.
#pragma once

#include "dataview/AbstractFilter.h"
#include "dataview/AbstractTool.h"
#include "document/WorkSpaceFilter.h"

namespace Nirax::Document::Detail {

class ProxyWorkSpaceFilter : public DataView::AbstractFilter, public ViewAdapter {
public:
    explicit ProxyWorkSpaceFilter(WorkSpaceFilter* owner) : m_owner(owner) {}

    bool HasImageWindow() const override { return GetImageWindow(); }
    bool HasNavigator() const override { return GetNavigator(); }
    DataView::ImageWindow* ImageWindow() const override { return GetImageWindow(); }
    DataView::Navigator* Navigator() const override { return GetNavigator(); }
    GPU::FastViewport* ImageWindowMasterViewport() const override { return ViewClient::ImageWindowMasterViewport(); }
    GPU::FastViewport* ImageWindowActiveViewport() const override { return ViewClient::ImageWindowActiveViewport(); }
    GPU::FastViewport* NavigatorViewport() const override { return ViewClient::NavigatorViewport(); }

    void OnConnectImageWindow(DataView::ImageWindow* window) override;
    void OnDisconnectImageWindow() override;
    void OnConnectNavigator(DataView::Navigator* navigator) override;
    void OnDisconnectNavigator() override;
    int SupportedViewports() const override { return m_owner ? m_owner->SupportedViewports() : 1; }
    void OnSplitModeChanged(DataView::eSplitMode mode) override;
    void OnSplitTabbedIndexChanged(DataView::eSplitIndex index) override;
    void OnViewportDefferedUpdate() override;
    void OnImageZoom(double zoom) override;
    void OnViewportMove(const DPoint& pivot) override;
    void OnViewportSize(const ISize& size) override;
    void OnNavigatorSize(const ISize& size) override;
    void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    unsigned long time) override;
    void OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                      unsigned long time) override;

private:
    WorkSpaceFilter* m_owner;
};

class ProxyWorkSpaceTool : public DataView::AbstractTool, public ToolViewAdapter {
public:
    explicit ProxyWorkSpaceTool(WorkSpaceTool* owner) : m_owner(owner) {}

    bool HasImageWindow() const override { return GetImageWindow(); }
    bool HasNavigator() const override { return GetNavigator(); }
    DataView::ImageWindow* ImageWindow() const override { return GetImageWindow(); }
    DataView::Navigator* Navigator() const override { return GetNavigator(); }
    GPU::FastViewport* ImageWindowMasterViewport() const override { return ViewClient::ImageWindowMasterViewport(); }
    GPU::FastViewport* ImageWindowActiveViewport() const override { return ViewClient::ImageWindowActiveViewport(); }
    GPU::FastViewport* NavigatorViewport() const override { return ViewClient::NavigatorViewport(); }
    bool IsToolCursorVisible() const override { return AbstractTool::IsToolCursorVisible(); }
    bool CanSnap() const override { return AbstractTool::CanSnap(); }
    void SetSnapPoints(const std::vector<DPoint>& points) override { AbstractTool::SetSnapPoints(points); }
    DPoint SnapToGuides(const DPoint& point) override { return AbstractTool::SnapToGuides(point); }
    DPoint SnapToGuides(const DRect& rect) override { return AbstractTool::SnapToGuides(rect); }
    DPoint SnapToGuides(const std::vector<DPoint>& points) override { return AbstractTool::SnapToGuides(points); }
    void BeginSnapping() override { AbstractTool::BeginSnapping(); }
    void EndSnapping() override { AbstractTool::EndSnapping(); }
    void ResetSnapShift() override { AbstractTool::ResetSnapShift(); }
    void CreateSnapShift(int wheelDelta, bool preferX) override { AbstractTool::CreateSnapShift(wheelDelta, preferX); }

    void OnConnectImageWindow(DataView::ImageWindow* window) override;
    void OnDisconnectImageWindow() override;
    void OnConnectNavigator(DataView::Navigator* navigator) override;
    void OnDisconnectNavigator() override;
    int SupportedViewports() const override { return m_owner->SupportedViewports(); }
    bool CanInternalToolInDragging() const override { return m_owner->CanInternalToolInDragging(); }
    DataView::SnapModes GetSnapMode() const override {
        return DataView::SnapModes::fromInt(unsigned(m_owner->GetSnapMode()));
    }
    void UpdateCursor(DataView::eCursorUpdateMode mode) override { m_owner->UpdateCursor(int(mode)); }
    void OnSplitModeChanged(DataView::eSplitMode mode) override { m_owner->OnSplitModeChanged(int(mode)); }
    void OnSplitTabbedIndexChanged(DataView::eSplitIndex index) override {
        m_owner->OnSplitTabbedIndexChanged(int(index));
    }
    void OnViewportDefferedUpdate() override { m_owner->OnViewportDefferedUpdate(); }
    void OnImageZoom(double zoom) override { m_owner->OnImageZoom(zoom); }
    void OnViewportMove(const DPoint& pivot) override { m_owner->OnViewportMove(pivot); }
    void OnViewportSize(const ISize& size) override { m_owner->OnViewportSize(size); }
    void OnNavigatorSize(const ISize& size) override { m_owner->OnNavigatorSize(size); }
    void OnEnterEvent(const IPoint& pos) override { m_owner->OnEnterEvent(pos); }
    void OnLeaveEvent(const IPoint& pos) override { m_owner->OnLeaveEvent(pos); }
    void OnMousePress(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, unsigned long time,
                      const DataView::TabletInfo* tablet) override {
        m_owner->OnMousePress(pos, buttons, modifiers, button, handled, time, tablet);
    }
    void OnMouseRelease(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                        Qt::MouseButton button, bool& handled, unsigned long time,
                        const DataView::TabletInfo* tablet) override {
        m_owner->OnMouseRelease(pos, buttons, modifiers, button, handled, time, tablet);
    }
    void OnMouseDblClick(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                         Qt::MouseButton button, bool& handled, unsigned long time,
                         const DataView::TabletInfo* tablet) override {
        m_owner->OnMouseDblClick(pos, buttons, modifiers, button, handled, time, tablet);
    }
    void OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                     unsigned long time, const DataView::TabletInfo* tablet) override {
        m_owner->OnMouseMove(pos, buttons, modifiers, handled, time, tablet);
    }
    void OnMouseWheel(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
                      Qt::Orientation orientation, bool& handled, unsigned long time) override {
        m_owner->OnMouseWheel(pos, buttons, modifiers, delta, orientation, handled, time);
    }
    void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    unsigned long time) override {
        m_owner->OnKeyPress(key, modifiers, autoRepeat, handled, time);
    }
    void OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                      unsigned long time) override {
        m_owner->OnKeyRelease(key, modifiers, autoRepeat, handled, time);
    }

private:
    WorkSpaceTool* m_owner;
};

/// The adapters of an object, made on first use.
ProxyWorkSpaceFilter& ProxyOf(const WorkSpaceFilter& filter);
ProxyWorkSpaceTool& ProxyOf(const WorkSpaceTool& tool);

} // namespace Nirax::Document::Detail
