#include "dataview/window/DeferredUpdate.h"

#include "dataview/MultiViewport.h"
#include "gpu/FastViewport.h"

namespace Nirax::DataView {

namespace {

constexpr int afterDragMS = 30;
constexpr int afterClickMS = 100;
constexpr int afterResizeMS = 500;

} // namespace

DeferredUpdate::DeferredUpdate(const MultiViewport& view, std::function<void()> deliver)
    : m_view(view), m_deliver(std::move(deliver)) {
    m_timer.setSingleShot(true);
    m_timer.callOnTimeout([this] { Fire(); });
}

void DeferredUpdate::Request(bool clickOperation) {
    if (m_resize == Resize::Waiting)
        m_resize = Resize::None;
    else if (m_timer.isActive())
        return;
    m_timer.start(clickOperation ? afterClickMS : afterDragMS);
}

bool DeferredUpdate::IsPending() const {
    return m_timer.isActive() && m_view.ActiveViewport() && CurrentView() != m_delivered;
}

void DeferredUpdate::PaneResized() {
    if (m_resize == Resize::None && m_view.BaseImageExist())
        m_resize = Resize::Begun;
}

void DeferredUpdate::ViewportSized() {
    if (m_resize != Resize::Begun)
        return;
    m_resize = Resize::Waiting;
    m_timer.start(afterResizeMS);
}

DeferredUpdate::View DeferredUpdate::CurrentView() const {
    const GPU::FastViewport* pane = m_view.ActiveViewport();
    return pane ? View{pane, pane->ImageScale(), pane->ImageViewRect(nullptr, true)} : View();
}

void DeferredUpdate::Fire() {
    if (m_resize == Resize::Waiting)
        m_resize = Resize::None;
    const View now = CurrentView();
    if (std::exchange(m_delivered, now) != now && now.pane)
        m_deliver();
}

} // namespace Nirax::DataView
