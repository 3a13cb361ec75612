// Where a dialog opens: over the window that opened it, and whole on that window's screen. GUI thread.
#pragma once

class QWidget;

namespace Nirax::GUI {

/// Centres the top-level `dialog` over the window of `owner` (over the screen's free area without one), after making
/// it no larger than that area, and moves it inside the area where it would reach past an edge.
void placeOver(QWidget& dialog, const QWidget* owner);

/// Leaves the top-level `dialog` where it is, only made no larger than the free area of its screen and moved inside
/// it.
void keepOnScreen(QWidget& dialog);

} // namespace Nirax::GUI
