#include "platform/MouseGrabber.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace Nirax {
namespace {

class ReleaseFilter : public QObject {
public:
    /// The running application's filter, which it owns.
    static ReleaseFilter& instance() {
        static QPointer<ReleaseFilter> filter;
        if (!filter)
            filter = new ReleaseFilter(QCoreApplication::instance());
        return *filter;
    }

    void arm(const QObject* owner, std::function<void()> callback) {
        ++m_armings;
        m_owner = owner;
        m_callback = std::move(callback);
    }

protected:
    // A release visits the window before the widget. It must pass the window, where the toolkit ends its mouse grab,
    // and it gets no further if the pressed widget has been hidden.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!m_callback || event->type() != QEvent::MouseButtonRelease
            || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        if (receiver->isWidgetType())
            return fire();
        const auto fireIfMissed = [this, arming = m_armings] { return arming == m_armings && fire(); };
        QMetaObject::invokeMethod(this, fireIfMissed, Qt::QueuedConnection);
        return false;
    }

private:
    explicit ReleaseFilter(QCoreApplication* application) : QObject(application) {
        application->installEventFilter(this);
    }

    bool fire() {
        if (!m_callback || !m_owner)
            return false;
        std::exchange(m_callback, nullptr)();
        return true;
    }

    unsigned m_armings = 0;
    QPointer<const QObject> m_owner;
    std::function<void()> m_callback;
};

} // namespace

void install_mouse_grabber() {
    ReleaseFilter::instance();
}

void catch_mouse_release(void (*callback)(void*), void* context) {
    std::function<void()> call;
    if (callback)
        call = [=] { callback(context); };
    catch_mouse_release(QCoreApplication::instance(), std::move(call));
}

void catch_mouse_release(const QObject* owner, std::function<void()> callback) {
    ReleaseFilter::instance().arm(owner, std::move(callback));
}

} // namespace Nirax
