// Picks, from all events of the application, those that concern an image window, and routes them: to the tool first,
// and then to the window's own wheel, divider and peek handling. The window owns it. GUI thread only.
#pragma once

#include "dataview/SplitModes.h"
#include "dataview/TabletInfo.h"

class QKeyEvent;
class QWheelEvent;

namespace Nirax::DataView {

class AbstractTool;
class ImageWindow;
class ToolHost;

class PaneInput {
public:
    explicit PaneInput(ImageWindow& window);

    /// True consumes the event; so for the private functions.
    bool Filter(QObject* watched, QEvent* event);

private:
    bool DividerEvent(QEvent* event);
    void ShowDividerMenu(const QPoint& global);
    void PopupEvent(QEvent* event);
    bool PaneEvent(eSplitIndex pane, QEvent* event);

    bool MousePress(eSplitIndex pane, const QMouseEvent* event);
    bool MouseRelease(const QMouseEvent* event);
    bool MouseDoubleClick(const QMouseEvent* event);
    bool MouseMove(const QMouseEvent* event);
    bool ForwardMove(AbstractTool* tool, const QMouseEvent* event, const QPoint& pos);
    bool Wheel(const QWheelEvent* event);
    bool Key(const QKeyEvent* event);
    bool SpacePress(const QKeyEvent* event);
    bool SpaceRelease(const QKeyEvent* event);

    bool CanPeek() const;
    bool BeginPeek();
    void EndPeek();
    void FlipTab();

    ImageWindow& m_window;
    ToolHost& m_tools;
    Tablet2MouseCache m_tablet;
    int m_popups = 0;
    bool m_peeking = false;
    unsigned long m_peekTime = 0; ///< Of the press that began the last peek.
};

} // namespace Nirax::DataView
