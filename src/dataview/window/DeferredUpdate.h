// Answers a burst of view changes once, and only if the view has ended somewhere else. An image window owns it. GUI
// thread only.
#pragma once

#include "base/Geometry.h"

#include <QTimer>

#include <functional>

namespace Nirax::DataView {

class MultiViewport;

class DeferredUpdate {
public:
    DeferredUpdate(const MultiViewport& view, std::function<void()> deliver);

    /// The delay counts from the first request of a burst.
    void Request(bool clickOperation);
    bool IsPending() const;

    // A resize is answered after a longer wait, which starts when the second of these follows the first.
    void PaneResized();
    void ViewportSized();

private:
    struct View {
        const QObject* pane = nullptr;
        DPoint scale;
        DRect rect;

        bool operator==(const View&) const = default;
    };

    View CurrentView() const;
    void Fire();

    const MultiViewport& m_view;
    std::function<void()> m_deliver;
    QTimer m_timer;
    enum class Resize { None, Begun, Waiting } m_resize = Resize::None;
    View m_delivered;
};

} // namespace Nirax::DataView
