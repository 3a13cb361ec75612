// The widget in which the user sees the image and works on it: one or two panes with scroll bars, rulers and a
// progress widget, whose input goes to the current tool. It owns neither tools nor filter nor navigator. GUI thread
// only.
#pragma once

#include "dataview/MultiViewport.h"
#include "gpu/DrawEffect.h"

#include <QFrame>

#include <memory>

class QAction;
class QHBoxLayout;

namespace Nirax::DataView {

class AbstractFilter;
class AbstractTool;
class Assistant;
class DeferredUpdate;
class ImageWindowLayout;
class Navigator;
class PaneInput;
class ToolHost;

class ImageWindow : public QFrame {
    Q_OBJECT

public:
    /// The argument of SetLocalTool. After a normal end the current tool goes on seeing the buttons and modifiers
    /// that it saw at the start.
    enum eLocalTool { LocalToolEnd = -1, LocalToolAbort = 0, LocalToolStart = 1 };

    explicit ImageWindow(QWidget* parent = nullptr);
    ~ImageWindow() override;

    // Tools. A local tool takes the input for a while: the hand while Space is held, or one lent by a ruler.
    AbstractTool* Tool() const;
    void SetTool(AbstractTool* tool);
    AbstractFilter* Filter() const;
    /// Leaves no current tool, even when the filter stays the same.
    void SetFilter(AbstractFilter* filter);
    /// Null while the navigator is hidden.
    DataView::Navigator* Navigator() const;
    void SetNavigator(DataView::Navigator* navigator);
    void SetLocalTool(int mode);
    /// Lends a local tool; null ends it.
    void SetGuideTool(AbstractTool* tool);
    bool IsToolCursorVisible(const AbstractTool* tool) const;
    /// Whether there is no tool (or filter), or one that serves the active pane.
    bool IsCompativeActiveForTool() const;
    bool IsCompativeActiveForFilter() const;
    const Assistant* GetAssistant() const { return m_assistant.get(); }
    Assistant* GetAssistantRW() { return m_assistant.get(); }

    bool IgnoreKeyEvents() const { return m_ignoreKeyEvents; }
    void SetIgnoreKeyEvents(bool ignore) { m_ignoreKeyEvents = ignore; }
    /// Whether, in the tabbed mode, holding the left button shows the other tab.
    bool IsMouseAutoSwitchTabs() const { return m_mouseAutoSwitchTabs; }
    void SetMouseAutoSwitchTabs(bool enabled) { m_mouseAutoSwitchTabs = enabled; }

    // Panes. There is no slave before the first split; the active pane is the one last entered or pressed.
    GPU::FastViewport* MasterViewport() const { return m_view.Viewport(SplitIndexMaster); }
    GPU::FastViewport* SlaveViewport() const { return m_view.Viewport(SplitIndexSlave); }
    GPU::FastViewport* ActiveViewport() const { return m_view.ActiveViewport(); }
    eSplitIndex ActiveViewportIndex() const { return m_view.ActiveIndex(); }
    GPU::FastViewport* VisibleMasterViewport() const { return m_view.Viewport(m_view.VisibleMasterIndex()); }
    const MultiViewport& SplitView() const { return m_view; }
    /// In the active pane.
    IPoint CurrentMousePosition() const;

    // The view. Screen coordinates are the active pane's; integer results are rounded.
    DPoint ImageScale() const { return m_view.ImageScale(); }
    double ImageZoom() const { return m_view.ImageZoom(); }
    DPoint ImagePivot() const { return m_view.ImagePivot(); }
    bool BaseImageExist() const { return m_view.BaseImageExist(); }
    ISize BaseImageSize() const { return m_view.BaseImageSize(); }
    IRect BaseImageRect() const { return m_view.BaseImageRect(); }
    DSize VirtImageSize() const { return m_view.VirtImageSize(); }
    DRect VirtImageRect() const { return m_view.VirtImageRect(); }
    DRect ImageViewRect(bool clamp = true) const { return m_view.ImageViewRect(clamp); }
    bool ImageLargerViewport() const;
    DPoint Image2Viewport(const DPoint& point) const { return m_view.Image2Viewport(point, true); }
    DRect Image2Viewport(const DRect& rect) const { return m_view.Image2Viewport(rect, true); }
    IPoint Image2Viewport(const IPoint& point) const;
    IRect Image2Viewport(const IRect& rect) const;
    DPoint Viewport2Image(const DPoint& point) const { return m_view.Viewport2Image(point, true); }
    DRect Viewport2Image(const DRect& rect) const { return m_view.Viewport2Image(rect, true); }
    IPoint Viewport2Image(const IPoint& point) const;
    IRect Viewport2Image(const IRect& rect) const;
    DPoint Active2Viewport(const DPoint& point, eSplitIndex to) const { return m_view.Active2Viewport(point, to); }
    DPoint Viewport2Active(const DPoint& point, eSplitIndex from) const { return m_view.Viewport2Active(point, from); }

    /// One step of the zoom ladder that keeps the image point at `pos` in place; false at the ladder's end.
    bool StepZoomAt(const IPoint& pos, bool zoomIn);
    /// Moves the view by screen pixels.
    void ScrollBy(const IPoint& distance);

    // Splitting. Mode, direction and tab stay as they are while a local tool is active.
    eSplitMode SplitMode() const { return m_view.SplitMode(); }
    void SetSplitMode(eSplitMode mode, eSplitDirection direction = SplitHorizontal);
    eSplitDirection SplitDirection() const { return m_view.SplitDirection(); }
    void SetSplitDirection(eSplitDirection direction);
    bool SplitSwapped() const { return m_view.SplitSwapped(); }
    void SetSplitSwapped(bool swapped);
    eSplitIndex SplitTabbedIndex() const;
    void SetSplitTabbedIndex(eSplitIndex index, bool emitSignal = true);
    /// The title is an untranslated key of the context "ImageWindow" (see paneTitleKeys), or empty for none.
    void SetSplitTitles(eSplitIndex index, const QString& title);

    // Looks: read from the master pane, set on both.
    QColor BgrColor() const;
    void SetBgrColor(const QColor& color);
    void GetSchemeAnts(SpecialScheme& scheme) const;
    void SetSchemeAnts(const SpecialScheme& scheme);
    void GetSchemeProtect(SpecialScheme& scheme) const;
    void SetSchemeProtect(const SpecialScheme& scheme);
    void GetSchemeTransparent(SpecialScheme& scheme) const;
    void SetSchemeTransparent(const SpecialScheme& scheme);
    void SetSchemeMaskColor(const QColor& color);

    /// Shows the widget along the top of the view after the delay. Each call has a timer of its own, which shows the
    /// widget held when it fires; null hides it and gives it back to its parent.
    void SetProgressWidget(QWidget* widget, int delayMS = 0);
    QWidget* ProgressWidget() const;
    /// A strip below the view.
    void SetAddonWidget(QWidget* widget);
    QWidget* AddonWidget() const;
    /// The row of the horizontal scroll bar.
    QHBoxLayout* InfoBarLayout() const;

    /// Asks for DefferedUpdate: soon after a drag, and a little later after a click, which may be repeated.
    void EmitDefferedUpdate(bool clickOperation);
    bool HasDefferedUpdate() const;

public slots:
    void Reset() { m_view.Reset(); }
    void FitRect2Viewport(const Nirax::IRect& rect, bool testZoomRange = true) {
        m_view.FitRect2Viewport(rect, testZoomRange);
    }
    void Fit2Viewport(bool testZoomRange = false) { m_view.Fit2Viewport(testZoomRange); }
    void FitWidth2Viewport(bool testZoomRange = false) { m_view.FitWidth2Viewport(testZoomRange); }
    void FitHeight2Viewport(bool testZoomRange = false) { m_view.FitHeight2Viewport(testZoomRange); }
    void FitFilled2Viewport(bool testZoomRange = false) { m_view.FitFilled2Viewport(testZoomRange); }
    void SetImagePivot(const Nirax::DPoint& pivot, bool testPivotChange = true) {
        m_view.SetImagePivot(pivot, testPivotChange);
    }
    void SetImageZoom(double zoom, bool testZoomRange = true) { m_view.SetImageZoom(zoom, testZoomRange); }
    void SetImagePivotZoom(const Nirax::DPoint& pivot, double zoom, bool testZoomRange = true) {
        m_view.SetImagePivotZoom(pivot, zoom, testZoomRange);
    }
    void SetImageScale(const Nirax::DPoint& scale, bool testZoomRange = true) {
        m_view.SetImageScale(scale, testZoomRange);
    }
    void SetImagePivotScale(const Nirax::DPoint& pivot, const Nirax::DPoint& scale, bool testZoomRange = true) {
        m_view.SetImagePivotScale(pivot, scale, testZoomRange);
    }

signals:
    /// The view has changed and then come to rest.
    void DefferedUpdate();
    void SplitModeChanged(int mode);
    void SplitDirectionChanged(int dir);
    void SplitTabbedIndexChanged(int tabIndex);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PaneInput;
    friend class ViewClient;

    void ConnectTabs();
    void ConnectScrollBars();
    void ConnectView();
    void ViewSettled();

private slots:
    void Retranslate();
    void UpdateViewport();
    void UpdateScrolls();
    /// While a slider is held, its moves announce no settled view; its release does.
    void BeginDragScrolls();
    void EndDragScrolls();
    void NavigatorDestoryed(QObject* object);
    void ShowProgressWidget();
    void onTabClicked(int index, bool emitSignal);
    void onTabClicked(int index) { onTabClicked(index, true); }
    void ImageZoomed(double imageZoom);
    void ViewportMoved(const Nirax::DPoint& imagePivot);
    void ViewportSized(const Nirax::ISize& viewportSize);
    void NavigatorSized(const Nirax::ISize& viewportSize);
    /// An entry of the divider's menu, which carries the share of the master pane in percent.
    void OnMenuSplitDivider(QAction* action);

private:
    MultiViewport m_view;
    ImageWindowLayout* m_layout = nullptr;
    std::unique_ptr<Assistant> m_assistant;
    std::unique_ptr<DeferredUpdate> m_deferred;
    std::unique_ptr<ToolHost> m_tools;
    std::unique_ptr<PaneInput> m_input;
    bool m_ignoreKeyEvents = false;
    bool m_mouseAutoSwitchTabs = false;
    bool m_draggingScrolls = false;
};

} // namespace Nirax::DataView
