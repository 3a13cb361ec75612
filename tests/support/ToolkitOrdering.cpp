// The toolkit is not built with the thread sanitizer, which therefore cannot see the order that it guarantees: a queued
// call happens after it was sent, a blocking one ends before its sender goes on, and a thread ends before wait()
// returns. This file tells the sanitizer so. The linker routes the toolkit's functions through the wrappers here.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>
#include <QVariant>

#include <sanitizer/tsan_interface.h>
#include <unistd.h>

namespace {

char sent;
char delivered;

bool deliverQueuedCall(void** arguments) {
    auto* receiver = static_cast<QObject*>(arguments[0]);
    auto* event = static_cast<QEvent*>(arguments[1]);
    const bool onGuiThread = gettid() == getpid(); // The other event loops are the toolkit's own.
    if (!onGuiThread || event->type() != QEvent::MetaCall || !QCoreApplication::instance())
        return false;
    __tsan_acquire(&sent);
    *static_cast<bool*>(arguments[2]) = QCoreApplication::instance()->notify(receiver, event);
    __tsan_release(&delivered);
    return true;
}

const bool registered = QInternal::registerCallback(QInternal::EventNotifyCallback, deliverQueuedCall);

/// Publishes what the thread has done, also to the receivers of its finished() signal.
void watchEnd(QThread* thread) {
    const auto release = [thread] {
        __tsan_release(thread);
        __tsan_release(&sent);
    };
    if (thread->property("endIsWatched").isValid())
        return;
    thread->setProperty("endIsWatched", true);
    QObject::connect(thread, &QThread::finished, release);
}

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

// QMetaObject::activate, which is behind every signal.
void __real__ZN11QMetaObject8activateEP7QObjectPKS_iPPv(QObject*, const QMetaObject*, int, void**);
void __wrap__ZN11QMetaObject8activateEP7QObjectPKS_iPPv(QObject* sender, const QMetaObject* type, int signal,
                                                        void** arguments) {
    __tsan_release(&sent);
    __real__ZN11QMetaObject8activateEP7QObjectPKS_iPPv(sender, type, signal, arguments);
    __tsan_acquire(&delivered);
}

// QMetaObject::invokeMethod, for a functor.
bool __real__ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
    QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
bool __wrap__ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
    QObject* receiver, QtPrivate::QSlotObjectBase* functor, Qt::ConnectionType type, void* result) {
    __tsan_release(&sent);
    return __real__ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv(
        receiver, functor, type, result);
}

// QThread::start
void __real__ZN7QThread5startENS_8PriorityE(QThread*, QThread::Priority);
void __wrap__ZN7QThread5startENS_8PriorityE(QThread* thread, QThread::Priority priority) {
    watchEnd(thread);
    __tsan_acquire(thread);
    __real__ZN7QThread5startENS_8PriorityE(thread, priority);
}

// QThread::wait
bool __real__ZN7QThread4waitE14QDeadlineTimer(QThread*, QDeadlineTimer);
bool __wrap__ZN7QThread4waitE14QDeadlineTimer(QThread* thread, QDeadlineTimer deadline) {
    const bool ended = __real__ZN7QThread4waitE14QDeadlineTimer(thread, deadline);
    __tsan_acquire(thread);
    return ended;
}

/// What the sanitizer sees of the allocating and locking inside the toolkit and the graphics driver, which both have
/// threads of their own, is incomplete and proves nothing.
const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so\n"
           "called_from_lib:libQt6Gui.so\n"
           "called_from_lib:libglib-2.0.so\n" // The toolkit's event loop.
           "race:libxcb.so\n"                 // Events that its reading thread hands over,
           "race:libQt6XcbQpa.so\n"           // through the platform plugin's queue.
           "race:swrast_dri.so\n"
           // The network layer's own connection thread, which takes requests and hands replies back through the
           // toolkit's events, and the encryption library that it calls there.
           "called_from_lib:libQt6Network.so\n"
           "called_from_lib:libcrypto.so\n"
           "called_from_lib:libssl.so\n"
           // The web engine, whose threads keep their own order with locks and queues inside the library, and whose
           // posted work reaches the toolkit's event queue from threads that are not the toolkit's.
           "race:libQt6WebEngineCore.so\n"
           // Its thread pool lets a thread end without joining it.
           "thread:libQt6WebEngineCore.so\n"
           // The C library's time zone, which the toolkit reads for a file's local times, and which the library guards
           // with an internal lock that the sanitizer does not see.
           "race:tzset_internal\n";
}
}
// NOLINTEND(bugprone-reserved-identifier)
