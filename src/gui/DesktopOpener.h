// Opening a page or a folder with the desktop's opener, so that a failure can be told in the window. GUI thread.
#pragma once

#include <functional>

class QObject;
class QUrl;

namespace Nirax::GUI {

/// Opens `url` with the desktop's opener, run as a process of `owner`'s: where no program opens it, the opener says so
/// only by its exit code and on its error output, which a user does not see, so `failed` is called then. Where the
/// opener itself is missing, the toolkit tries its own ways, and `failed` is called when they fail too.
void openWithDesktop(QObject* owner, const QUrl& url, const std::function<void()>& failed);

} // namespace Nirax::GUI
