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
        m_owner = owner;
        m_callback = std::move(callback);
    }

protected:
    // A release visits the window before the widget. It must pass the window, where the toolkit ends its mouse grab.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!m_callback || !m_owner || event->type() != QEvent::MouseButtonRelease || !receiver->isWidgetType()
            || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        std::exchange(m_callback, nullptr)();
        return true;
    }

private:
    explicit ReleaseFilter(QCoreApplication* application) : QObject(application) {
        application->installEventFilter(this);
    }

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
