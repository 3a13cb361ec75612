#include "dataview/window/ToolHost.h"

#include "base/QtGeometry.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "gpu/FastViewport.h"

#include <QDateTime>
#include <QGuiApplication>

namespace Nirax::DataView {

namespace {

using Clients = std::initializer_list<ViewClient*>;

} // namespace

unsigned long EventTime() {
    return QDateTime::currentMSecsSinceEpoch();
}

ToolHost::~ToolHost() {
    for (ViewClient* client : Clients{m_local, m_tool, m_filter}) {
        if (client)
            client->m_window = nullptr;
    }
}

void ToolHost::Attach(ViewClient* client) {
    if (!client)
        return;
    client->OnConnectImageWindow(&m_window);
    if (Navigator* navigator = m_window.Navigator())
        client->OnConnectNavigator(navigator);
}

void ToolHost::Detach(ViewClient* client) {
    if (!client)
        return;
    if (client->GetNavigator())
        client->OnDisconnectNavigator();
    client->OnDisconnectImageWindow();
}

void ToolHost::SetTool(AbstractTool* tool) {
    EndLocalTool(true);
    if (tool == m_tool)
        return;
    Detach(m_tool);
    m_tool = tool;
    Attach(tool);
}

void ToolHost::SetFilter(AbstractFilter* filter) {
    SetTool(nullptr);
    if (filter == m_filter)
        return;
    Detach(m_filter);
    m_filter = filter;
    Attach(filter);
}

void ToolHost::Forget(ViewClient* client) {
    if (client == m_local)
        return EndLocalTool(true);
    if (client == m_tool)
        m_tool = nullptr;
    if (client == m_filter)
        m_filter = nullptr;
    Detach(client);
}

void ToolHost::SetNavigator(Navigator* navigator) {
    if (m_navigator) {
        DisconnectNavigator();
        m_navigator->SetSyncViewport(nullptr);
    }
    m_navigator = navigator;
    if (!navigator)
        return;
    navigator->SetSyncViewport(&m_view);
    if (navigator->isVisible())
        ConnectNavigator();
}

void ToolHost::ForgetNavigator() {
    DisconnectNavigator();
    m_navigator = nullptr;
}

void ToolHost::ConnectNavigator() {
    for (ViewClient* client : Clients{m_filter, m_tool}) {
        if (client && !client->GetNavigator())
            client->OnConnectNavigator(m_navigator);
    }
}

void ToolHost::DisconnectNavigator() {
    for (ViewClient* client : Clients{m_tool, m_filter}) {
        if (client && client->GetNavigator())
            client->OnDisconnectNavigator();
    }
}

bool ToolHost::Serves(const ViewClient* client) const {
    return client && HasPane(client->SupportedViewports(), m_view.ActiveIndex());
}

bool ToolHost::IsCursorVisible(const AbstractTool* tool) const {
    return tool && (tool == m_tool ? !m_toolCursorHidden : tool == m_local);
}

void ToolHost::StartLocalTool(AbstractTool* tool) {
    if (m_local)
        return;
    m_toolCursorHidden = true;
    if (m_tool)
        m_tool->UpdateCursor(CursorHide);
    m_local = tool;
    m_enterBalance = 0;
    m_localStart = m_window.CurrentMousePosition();
    m_modifiers.Freeze(QGuiApplication::keyboardModifiers());
    m_buttons.Freeze(QGuiApplication::mouseButtons());
    tool->OnConnectImageWindow(&m_window);
}

void ToolHost::HandOverDrag() {
    bool handled = false;
    if (m_buttons.ForcedOn() & Qt::LeftButton)
        m_hand.OnMousePress(m_localStart, m_buttons.ForcedOn(), m_modifiers.ForcedOn(), Qt::LeftButton, handled,
                            EventTime(), nullptr);
}

void ToolHost::EndLocalTool(bool forced) {
    if (!m_local)
        return;
    if (forced) {
        m_enterBalance = 0;
        m_entered = SplitIndexNone;
        m_buttons = {};
        m_modifiers = {};
    }
    m_local->OnDisconnectImageWindow();
    m_local = nullptr;

    // Where no one takes the input back, the masks stay as the local tool found them, so that a tool that serves
    // again, or is set later, goes on from what it saw at the start.
    const bool resumes = Serves(m_tool) || (!m_tool && m_filter);
    if (resumes && !forced) {
        m_buttons.Thaw(QGuiApplication::mouseButtons());
        m_modifiers.Thaw(QGuiApplication::keyboardModifiers());
    }
    if (Serves(m_tool))
        ResumeTool();
    else
        ShowToolCursor();
}

/// Tells the current tool where the mouse has gone meanwhile.
void ToolHost::ResumeTool() {
    const IPoint pos = m_window.CurrentMousePosition();
    if (m_view.ActiveViewport()->rect().contains(toQt(pos))) {
        m_entered = m_view.ActiveIndex();
        m_tool->OnEnterEvent(pos);
    }
    ShowToolCursor();
    if (bool handled = false; m_tool && pos != m_localStart)
        m_tool->OnMouseMove(pos, Seen(QGuiApplication::mouseButtons()), Seen(QGuiApplication::keyboardModifiers()),
                            handled, EventTime(), nullptr);
    if (m_tool && std::exchange(m_enterBalance, 0) < 0)
        m_tool->OnLeaveEvent(pos);
}

void ToolHost::ShowToolCursor() {
    m_toolCursorHidden = false;
    if (m_tool)
        m_tool->UpdateCursor(CursorShow);
    else if (GPU::FastViewport* pane = m_view.ActiveViewport())
        pane->SetCursor(Qt::ArrowCursor);
}

void ToolHost::Enter(eSplitIndex pane) {
    if (pane == m_entered)
        return;
    if (AbstractTool* receiver = ServingReceiver())
        receiver->OnEnterEvent(m_window.CurrentMousePosition());
    if (m_local)
        ++m_enterBalance;
    else
        m_entered = pane;
}

void ToolHost::Leave() {
    if (AbstractTool* receiver = ServingReceiver())
        receiver->OnLeaveEvent(m_window.CurrentMousePosition());
    if (m_local)
        --m_enterBalance;
    else
        m_entered = SplitIndexNone;
}

void ToolHost::EnterByPress(eSplitIndex pane, const IPoint& pos) {
    if (std::exchange(m_entered, pane) == pane)
        return;
    m_view.SetActiveIndex(pane);
    if (Receiver())
        Receiver()->OnEnterEvent(pos);
}

} // namespace Nirax::DataView
