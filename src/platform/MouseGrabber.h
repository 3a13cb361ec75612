// A one-shot hook on the next release of the left mouse button, for a press that replaces the widget under the pointer.
// GUI thread only.
#pragma once

#include <functional>

class QObject;

namespace Nirax {

/// Lets the hook see the application's events. Arming does so too; calling it again does no harm.
void install_mouse_grabber();

/// Has the callback called in place of the next left-button release, which no widget then receives. A second call
/// replaces the first, and a null callback disarms the hook.
void catch_mouse_release(void (*callback)(void*), void* context);

/// The same, but disarmed when the owner is destroyed first.
void catch_mouse_release(const QObject* owner, std::function<void()> callback);

} // namespace Nirax
