#include "workspaceui/WorkSpaceProxies.h"

namespace Nirax::Document::Detail {

void ProxyWorkSpaceFilter::OnConnectImageWindow(DataView::ImageWindow* window) {
    AbstractFilter::OnConnectImageWindow(window);
    if (m_owner)
        m_owner->OnConnectImageWindow();
}

void ProxyWorkSpaceFilter::OnDisconnectImageWindow() {
    if (m_owner)
        m_owner->OnDisconnectImageWindow();
    AbstractFilter::OnDisconnectImageWindow();
}

void ProxyWorkSpaceFilter::OnConnectNavigator(DataView::Navigator* navigator) {
    AbstractFilter::OnConnectNavigator(navigator);
    if (m_owner)
        m_owner->OnConnectNavigator();
}

void ProxyWorkSpaceFilter::OnDisconnectNavigator() {
    if (m_owner)
        m_owner->OnDisconnectNavigator();
    AbstractFilter::OnDisconnectNavigator();
}

void ProxyWorkSpaceFilter::OnSplitModeChanged(DataView::eSplitMode mode) {
    if (m_owner)
        m_owner->OnSplitModeChanged(int(mode));
}

void ProxyWorkSpaceFilter::OnSplitTabbedIndexChanged(DataView::eSplitIndex index) {
    if (m_owner)
        m_owner->OnSplitTabbedIndexChanged(int(index));
}

void ProxyWorkSpaceFilter::OnViewportDefferedUpdate() {
    if (m_owner)
        m_owner->OnViewportDefferedUpdate();
}

void ProxyWorkSpaceFilter::OnImageZoom(double zoom) {
    if (m_owner)
        m_owner->OnImageZoom(zoom);
}

void ProxyWorkSpaceFilter::OnViewportMove(const DPoint& pivot) {
    if (m_owner)
        m_owner->OnViewportMove(pivot);
}

void ProxyWorkSpaceFilter::OnViewportSize(const ISize& size) {
    if (m_owner)
        m_owner->OnViewportSize(size);
}

void ProxyWorkSpaceFilter::OnNavigatorSize(const ISize& size) {
    if (m_owner)
        m_owner->OnNavigatorSize(size);
}

void ProxyWorkSpaceFilter::OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                                      unsigned long time) {
    if (m_owner)
        m_owner->OnKeyPress(key, modifiers, autoRepeat, handled, time);
}

void ProxyWorkSpaceFilter::OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                                        unsigned long time) {
    if (m_owner)
        m_owner->OnKeyRelease(key, modifiers, autoRepeat, handled, time);
}

void ProxyWorkSpaceTool::OnConnectImageWindow(DataView::ImageWindow* window) {
    AbstractTool::OnConnectImageWindow(window);
    m_owner->OnConnectImageWindow();
}

void ProxyWorkSpaceTool::OnDisconnectImageWindow() {
    m_owner->OnDisconnectImageWindow();
    AbstractTool::OnDisconnectImageWindow();
}

void ProxyWorkSpaceTool::OnConnectNavigator(DataView::Navigator* navigator) {
    AbstractTool::OnConnectNavigator(navigator);
    m_owner->OnConnectNavigator();
}

void ProxyWorkSpaceTool::OnDisconnectNavigator() {
    m_owner->OnDisconnectNavigator();
    AbstractTool::OnDisconnectNavigator();
}

// An object reaches a window also as const; the window's notices then call its hooks, which change it.
ProxyWorkSpaceFilter& ProxyOf(const WorkSpaceFilter& filter) {
    auto& adapter = filter.Installation().adapter;
    if (!adapter)
        adapter = std::make_unique<ProxyWorkSpaceFilter>(const_cast<WorkSpaceFilter*>(&filter));
    return static_cast<ProxyWorkSpaceFilter&>(*adapter);
}

ProxyWorkSpaceTool& ProxyOf(const WorkSpaceTool& tool) {
    auto& adapter = tool.Installation().adapter;
    if (!adapter)
        adapter = std::make_unique<ProxyWorkSpaceTool>(const_cast<WorkSpaceTool*>(&tool));
    return static_cast<ProxyWorkSpaceTool&>(*adapter);
}

} // namespace Nirax::Document::Detail
