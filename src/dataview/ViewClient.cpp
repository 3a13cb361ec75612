#include "dataview/ViewClient.h"

#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "dataview/window/ToolHost.h"
#include "gpu/FastViewport.h"

namespace Nirax::DataView {

ViewClient::ViewClient() = default;

ViewClient::~ViewClient() {
    LeaveImageWindow();
}

void ViewClient::LeaveImageWindow() {
    if (m_window)
        m_window->m_tools->Forget(this);
}

void ViewClient::OnConnectImageWindow(ImageWindow* window) {
    m_window = window;
    if (GPU::FastViewport* master = ImageWindowMasterViewport())
        master->RememberCursor();
}

void ViewClient::OnDisconnectImageWindow() {
    if (GPU::FastViewport* master = ImageWindowMasterViewport())
        master->RestoreCursor();
    m_window = nullptr;
}

void ViewClient::OnConnectNavigator(Navigator* navigator) {
    m_navigator = navigator;
    m_navigatorViewport = navigator ? navigator->Viewport() : nullptr;
}

void ViewClient::OnDisconnectNavigator() {
    m_navigator = nullptr;
    m_navigatorViewport = nullptr;
}

void ViewClient::OnKeyPress(unsigned, Qt::KeyboardModifiers, bool, bool&, unsigned long) {}

void ViewClient::OnKeyRelease(unsigned, Qt::KeyboardModifiers, bool, bool&, unsigned long) {}

GPU::FastViewport* ViewClient::ImageWindowMasterViewport() const {
    return m_window ? m_window->MasterViewport() : nullptr;
}

GPU::FastViewport* ViewClient::ImageWindowActiveViewport() const {
    return m_window ? m_window->ActiveViewport() : nullptr;
}

GPU::FastViewport* ViewClient::NavigatorViewport() const {
    return m_navigatorViewport;
}

} // namespace Nirax::DataView
