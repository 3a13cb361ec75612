// What tools and filters have in common: they are attached to an image window and its navigator, and hear of changes
// of the view and of keys. The window does not own them, and either side may be destroyed first. GUI thread only.
#pragma once

#include "base/Geometry.h"
#include "dataview/SplitModes.h"

#include <QPointer>

namespace Nirax::GPU {
class FastViewport;
}

namespace Nirax::DataView {

class ImageWindow;
class Navigator;

class ViewClient {
public:
    ViewClient(const ViewClient&) = delete;
    ViewClient& operator=(const ViewClient&) = delete;
    virtual ~ViewClient();

    // An override of these four calls its base: first when connecting, last when disconnecting.
    virtual void OnConnectImageWindow(ImageWindow* window);
    virtual void OnDisconnectImageWindow();
    virtual void OnConnectNavigator(Navigator* navigator);
    virtual void OnDisconnectNavigator();

    /// The bits of ePaneMask. Input arrives only while one of these panes is the active one.
    virtual int SupportedViewports() const { return MasterPane; }

    virtual void OnSplitModeChanged(eSplitMode) {}
    virtual void OnSplitTabbedIndexChanged(eSplitIndex) {}
    /// The view has settled: the time for costly redrawing.
    virtual void OnViewportDefferedUpdate() {}
    virtual void OnImageZoom(double /*zoom*/) {}
    virtual void OnViewportMove(const DPoint& /*pivot*/) {}
    virtual void OnViewportSize(const ISize&) {}
    virtual void OnNavigatorSize(const ISize&) {}

    /// Setting `handled` consumes the event. The time is the wall clock's, in milliseconds.
    virtual void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                            unsigned long time);
    virtual void OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                              unsigned long time);

    // All null while not attached.
    ImageWindow* GetImageWindow() const { return m_window; }
    Navigator* GetNavigator() const { return m_navigator; }
    GPU::FastViewport* ImageWindowMasterViewport() const;
    GPU::FastViewport* ImageWindowActiveViewport() const;
    /// Also null in the OnDisconnectNavigator that a navigator's destruction causes.
    GPU::FastViewport* NavigatorViewport() const;

protected:
    ViewClient();

    /// Has the window, if any, disconnect and forget this object. A class that connects decorations or pyramids to a
    /// viewport calls it in its destructor, while its own OnDisconnect overrides can still be reached.
    void LeaveImageWindow();

private:
    friend class ToolHost;

    ImageWindow* m_window = nullptr;
    Navigator* m_navigator = nullptr;
    QPointer<GPU::FastViewport> m_navigatorViewport;
};

} // namespace Nirax::DataView
