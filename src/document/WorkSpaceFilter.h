// The pluggable objects that act on a workspace's document through its image window: a filter, which follows the
// view and the keys, and a tool, which also takes the mouse, owns the cursor and snaps. They describe themselves
// through the class information of their most derived class ("FilterName", "FilterDescription", "FilterIcon";
// "ToolName", "ToolDescription", "ToolIcon"). A workspace holds at most one of each (WorkSpace::SetFilter, SetTool);
// the widget side gives each an adapter to the image window the first time it is shown there. GUI thread only.
#pragma once

#include "base/Geometry.h"
#include "base/RefCounted.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Nirax {
class ISettings;
}

namespace Nirax::DataView {
struct TabletInfo;
class ImageWindow;
class Navigator;
} // namespace Nirax::DataView

namespace Nirax::GPU {
class FastViewport;
}

namespace Nirax::Document {

class WorkSpace;

namespace Detail {

/// The image window's side of a filter or tool, made by the views.
class ViewAdapter {
public:
    virtual ~ViewAdapter() = default;
    virtual bool HasImageWindow() const = 0;
    virtual bool HasNavigator() const = 0;
    // What the object is shown in; all null while it is not.
    virtual DataView::ImageWindow* ImageWindow() const = 0;
    virtual DataView::Navigator* Navigator() const = 0;
    virtual GPU::FastViewport* ImageWindowMasterViewport() const = 0;
    virtual GPU::FastViewport* ImageWindowActiveViewport() const = 0;
    virtual GPU::FastViewport* NavigatorViewport() const = 0;
};

/// What a tool asks of its window: the cursor and the snapping of dragged geometry, in image pixels.
class ToolViewAdapter : public ViewAdapter {
public:
    virtual bool IsToolCursorVisible() const = 0;
    virtual bool CanSnap() const = 0;
    virtual void SetSnapPoints(const std::vector<DPoint>& points) = 0;
    virtual DPoint SnapToGuides(const DPoint& point) = 0;
    virtual DPoint SnapToGuides(const DRect& rect) = 0;
    virtual DPoint SnapToGuides(const std::vector<DPoint>& points) = 0;
    virtual void BeginSnapping() = 0;
    virtual void EndSnapping() = 0;
    virtual void ResetSnapShift() = 0;
    virtual void CreateSnapShift(int wheelDelta, bool preferX) = 0;
};

/// What filters and tools share: the workspace they are installed in, and their adapter.
template <class Adapter>
class Installation {
public:
    WorkSpace* workSpace = nullptr;
    // Made by the widget side the first time the object is shown, also of an object handed over as const.
    mutable std::unique_ptr<Adapter> adapter;

    bool HasImageWindow() const { return adapter && adapter->HasImageWindow(); }
    DataView::ImageWindow* ImageWindow() const { return adapter ? adapter->ImageWindow() : nullptr; }
    DataView::Navigator* Navigator() const { return adapter ? adapter->Navigator() : nullptr; }
    GPU::FastViewport* MasterViewport() const { return adapter ? adapter->ImageWindowMasterViewport() : nullptr; }
    GPU::FastViewport* ActiveViewport() const { return adapter ? adapter->ImageWindowActiveViewport() : nullptr; }
    GPU::FastViewport* NavigatorViewport() const { return adapter ? adapter->NavigatorViewport() : nullptr; }
};

/// The display name from a class information entry: the text before an optional "{TC}" in the context after it.
QString TranslatedClassInfo(const QMetaObject* meta, const char* key);
QString ClassInfo(const QMetaObject* meta, const char* key);

} // namespace Detail

class WorkSpaceFilter : public QObject, public RefCounted<MultiThreadedLocks> {
    Q_OBJECT

public:
    enum eActionType : int {};

    WorkSpaceFilter();
    ~WorkSpaceFilter() override;
    WorkSpaceFilter(const WorkSpaceFilter&) = delete;
    WorkSpaceFilter& operator=(const WorkSpaceFilter&) = delete;

    /// The most derived class's name with its namespaces.
    virtual QString ClassName() const;
    /// Its last component: the name of the filter's settings group.
    virtual QString FilterName() const;
    /// Why the filter cannot work on the workspace; empty when it can.
    virtual QString IncompatibilityText(const WorkSpace* workspace) const;
    virtual void SaveParameters(ISettings& settings, bool silence) const;
    virtual void RestoreParameters(ISettings& settings, bool silence);
    virtual void OnConnectWorkSpace() {}
    virtual void OnDisconnectWorkSpace() {}
    virtual void OnConnectImageWindow() {}
    virtual void OnDisconnectImageWindow() {}
    virtual void OnConnectNavigator() {}
    virtual void OnDisconnectNavigator() {}
    /// Bit i for pane i of the image window.
    virtual int SupportedViewports() const { return 1; }
    virtual bool IsNeedSplit() const { return false; }
    virtual void OnSplitModeChanged(int mode) { Q_UNUSED(mode); }
    virtual void OnSplitTabbedIndexChanged(int index) { Q_UNUSED(index); }
    virtual void OnViewportDefferedUpdate() {}
    virtual void OnWorkSpaceChanges(int changes) { Q_UNUSED(changes); }
    /// The panels a filter may offer; the base offers none.
    virtual QObject* MakePropertyUI() const { return nullptr; }
    virtual QObject* MakeShortPropertyUI() const { return nullptr; }
    virtual QObject* MakeToolPalette() const { return nullptr; }
    virtual QObject* MakePanelMenu() const { return nullptr; }
    virtual bool CanDoHostMenuAction(eActionType, const void*) const { return false; }
    virtual bool DoHostMenuAction(eActionType, const void*) { return false; }
    virtual void OnImageZoom(double zoom) { Q_UNUSED(zoom); }
    virtual void OnViewportMove(const DPoint& pivot) { Q_UNUSED(pivot); }
    virtual void OnViewportSize(const ISize& size) { Q_UNUSED(size); }
    virtual void OnNavigatorSize(const ISize& size) { Q_UNUSED(size); }
    virtual void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                            unsigned long time);
    virtual void OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                              unsigned long time);

    /// The translated "FilterName"; a host plug-in wrapper ("PhotoshopFilter") names itself by a property.
    QString Name() const;
    QString Description() const;
    QString IconName() const;
    const Nirax::Document::WorkSpace* WorkSpace() const { return m_installation.workSpace; }
    Nirax::Document::WorkSpace* rwWorkSpace() const { return m_installation.workSpace; }
    // The window and navigator that show the filter, and their panes; null while they do not.
    DataView::ImageWindow* ImageWindow() const { return m_installation.ImageWindow(); }
    DataView::Navigator* Navigator() const { return m_installation.Navigator(); }
    GPU::FastViewport* ImageWindowViewport() const { return m_installation.MasterViewport(); }
    GPU::FastViewport* NavigatorViewport() const { return m_installation.NavigatorViewport(); }
    void SetSilence(bool silence) { m_silence = silence; }
    bool Silence() const { return m_silence; }

    Detail::Installation<Detail::ViewAdapter>& Installation() { return m_installation; }
    const Detail::Installation<Detail::ViewAdapter>& Installation() const { return m_installation; }

signals:
    void MenuActionStateChanged(int state);

private:
    Detail::Installation<Detail::ViewAdapter> m_installation;
    bool m_silence = false;
};

class WorkSpaceTool : public QObject, public RefCounted<MultiThreadedLocks> {
    Q_OBJECT

public:
    /// How the cursor is to be updated: refresh, show, hide.
    enum eCursorUpdate : int { CursorRefresh = 0, CursorShow = 1, CursorHide = 2 };

    WorkSpaceTool();
    ~WorkSpaceTool() override;
    WorkSpaceTool(const WorkSpaceTool&) = delete;
    WorkSpaceTool& operator=(const WorkSpaceTool&) = delete;

    virtual void SaveParameters(ISettings& settings) const;
    virtual void RestoreParameters(ISettings& settings);
    virtual void OnConnectImageWindow() {}
    virtual void OnDisconnectImageWindow() {}
    virtual void OnConnectNavigator() {}
    virtual void OnDisconnectNavigator() {}
    virtual int SupportedViewports() const { return 1; }
    virtual bool CanInternalToolInDragging() const { return false; }
    virtual bool WorkOnlyWithSingleLayer() const { return true; }
    virtual void OnWorkSpaceChanges(int changes) { Q_UNUSED(changes); }
    virtual QObject* MakePropertyUI() const { return nullptr; }
    virtual QObject* MakeShortPropertyUI() const { return nullptr; }
    virtual bool NeedsExtraModeInToolParams() const { return false; }
    virtual void UpdateCursor(int mode) = 0;
    virtual void OnSplitModeChanged(int mode) { Q_UNUSED(mode); }
    virtual void OnSplitTabbedIndexChanged(int index) { Q_UNUSED(index); }
    virtual void OnViewportDefferedUpdate() {}
    virtual void OnImageZoom(double zoom) { Q_UNUSED(zoom); }
    virtual void OnViewportMove(const DPoint& pivot) { Q_UNUSED(pivot); }
    virtual void OnViewportSize(const ISize& size) { Q_UNUSED(size); }
    virtual void OnNavigatorSize(const ISize& size) { Q_UNUSED(size); }
    virtual void OnEnterEvent(const IPoint& pos);
    virtual void OnLeaveEvent(const IPoint& pos);
    virtual void OnMousePress(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                              Qt::MouseButton button, bool& handled, unsigned long time,
                              const DataView::TabletInfo* tablet);
    virtual void OnMouseRelease(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                Qt::MouseButton button, bool& handled, unsigned long time,
                                const DataView::TabletInfo* tablet);
    virtual void OnMouseDblClick(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                 Qt::MouseButton button, bool& handled, unsigned long time,
                                 const DataView::TabletInfo* tablet);
    virtual void OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                             bool& handled, unsigned long time, const DataView::TabletInfo* tablet);
    virtual void OnMouseWheel(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta,
                              Qt::Orientation orientation, bool& handled, unsigned long time);
    virtual void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                            unsigned long time);
    virtual void OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                              unsigned long time);
    virtual bool CanSnap() const;
    /// Image edges, grid, selection, guides and layers; not extra points.
    virtual int GetSnapMode() const { return 0x2F; }

    /// The last component of the most derived class name.
    QString GroupName() const;
    QString Name() const;
    QString Description() const;
    QString IconName() const;
    const Nirax::Document::WorkSpace* WorkSpace() const { return m_installation.workSpace; }
    Nirax::Document::WorkSpace* rwWorkSpace() const { return m_installation.workSpace; }
    bool IsToolCursorVisible() const;
    // The window and navigator that show the tool, and their panes; null while they do not.
    DataView::ImageWindow* ImageWindow() const { return m_installation.ImageWindow(); }
    DataView::Navigator* Navigator() const { return m_installation.Navigator(); }
    GPU::FastViewport* ImageWindowMasterViewport() const { return m_installation.MasterViewport(); }
    GPU::FastViewport* ImageWindowActiveViewport() const { return m_installation.ActiveViewport(); }
    GPU::FastViewport* NavigatorViewport() const { return m_installation.NavigatorViewport(); }

    // Snapping of what a drag moves, in image pixels; each returns the shift to add, (0, 0) without a window.
    void SetSnapPoints(const std::vector<DPoint>& points);
    DPoint SnapToGuides(const DPoint& point) const;
    DPoint SnapToGuides(const DRect& rect) const;
    DPoint SnapToGuides(const std::vector<DPoint>& points) const;
    void BeginSnapping();
    void EndSnapping();
    void ResetSnapShift();
    void CreateSnapShift(int wheelDelta, bool preferX);

    Detail::Installation<Detail::ToolViewAdapter>& Installation() { return m_installation; }
    const Detail::Installation<Detail::ToolViewAdapter>& Installation() const { return m_installation; }

private:
    Detail::Installation<Detail::ToolViewAdapter> m_installation;
};

} // namespace Nirax::Document
