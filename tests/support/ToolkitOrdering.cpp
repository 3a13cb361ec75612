// The toolkit is not built with the thread sanitizer, which therefore cannot see that a queued call happens after it
// was sent, and that a blocking one ends before its sender goes on. This file tells it so; the linker routes the
// sending functions through here.

#include <QCoreApplication>
#include <QEvent>

#include <sanitizer/tsan_interface.h>

namespace {

char sent;
char delivered;

bool deliverQueuedCall(void** arguments) {
    auto* receiver = static_cast<QObject*>(arguments[0]);
    auto* event = static_cast<QEvent*>(arguments[1]);
    if (event->type() != QEvent::MetaCall || !QCoreApplication::instance())
        return false;
    __tsan_acquire(&sent);
    *static_cast<bool*>(arguments[2]) = QCoreApplication::instance()->notify(receiver, event);
    __tsan_release(&delivered);
    return true;
}

const bool registered = QInternal::registerCallback(QInternal::EventNotifyCallback, deliverQueuedCall);

} // namespace

// QMetaObject::activate, behind every signal.
extern "C" void __real__ZN11QMetaObject8activateEP7QObjectPKS_iPPv(QObject*, const QMetaObject*, int, void**);
extern "C" void __wrap__ZN11QMetaObject8activateEP7QObjectPKS_iPPv(QObject* sender, const QMetaObject* type, int signal,
                                                                   void** arguments) {
    __tsan_release(&sent);
    __real__ZN11QMetaObject8activateEP7QObjectPKS_iPPv(sender, type, signal, arguments);
    __tsan_acquire(&delivered);
}

/// What the sanitizer sees of the toolkit's own locking is incomplete, and proves nothing.
extern "C" const char* __tsan_default_suppressions() {
    return "race:QWaitCondition::\n";
}
