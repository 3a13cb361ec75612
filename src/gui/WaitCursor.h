// Shows the wait cursor for as long as it lives. GUI thread only.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace Nirax::GUI {

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace Nirax::GUI
