// What a product on this framework needs when it runs as an image editor's plug-in. Main thread.
#pragma once

class QApplication;
class QDialog;

namespace Nirax {

/// Runs the event loop until the dialog is finished or the last window closed; returns the dialog's result.
int RunPluginDialog(QApplication* application, QDialog* dialog);

namespace Thunk {

/// Tells someone who started the plug-in as a program how to install it. Makes an application object of its own.
void NotifyUser(int argc, char** argv);

} // namespace Thunk
} // namespace Nirax
