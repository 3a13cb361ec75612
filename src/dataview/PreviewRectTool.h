// The effect's preview area: a frame of marching ants with the preview inside, which the user drags about the image.
// Its owner answers effectRectChanged with setEffectImage. GUI thread only.
#pragma once

#include "datastorage/pyramids/DataPyramid.h"
#include "dataview/AbstractTool.h"
#include "gpu/Decoration.h"

#include <QCursor>
#include <QRect>
#include <QTimer>

namespace Nirax::DataView {

class PreviewRectTool : public QObject, public AbstractTool {
    Q_OBJECT

public:
    explicit PreviewRectTool(QObject* parent = nullptr) : PreviewRectTool(false, parent) {}
    PreviewRectTool(bool slave, QObject* parent);
    ~PreviewRectTool() override;

    const IRect& effectRect() const { return m_rect; }
    /// An empty rectangle is ignored.
    void setEffectRect(const IRect& rect, bool showEffect);
    /// An empty plane clears the preview.
    void setEffectImage(const DataStorage::PixelPlane& image);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled, bool resetRect);
    /// Puts the transparency chessboard between the image and the preview, from the next connection on.
    void setMaskEnabled(bool enabled) { m_maskOn = enabled; }
    GPU::FastViewport* supportViewport() const;

    void OnConnectImageWindow(ImageWindow* window) override;
    void OnDisconnectImageWindow() override;
    void OnConnectNavigator(Navigator* navigator) override;
    void OnDisconnectNavigator() override;
    int SupportedViewports() const override { return m_slave ? SlavePane : MasterPane; }
    void UpdateCursor(eCursorUpdateMode mode) override;
    void OnImageZoom(double) override { updateDecorations(); }
    void OnViewportMove(const DPoint&) override { updateDecorations(); }
    void OnViewportSize(const ISize&) override { updateDecorations(); }
    void OnNavigatorSize(const ISize&) override { updateDecorations(); }
    void OnSplitModeChanged(eSplitMode) override { updateDecorations(); }
    void OnSplitTabbedIndexChanged(eSplitIndex index) override;
    void OnMousePress(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                      Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) override;
    void OnMouseRelease(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                        Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) override;
    void OnMouseDblClick(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                         Qt::MouseButton button, bool& handled, unsigned long time, const TabletInfo* tablet) override;
    void OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                     unsigned long time, const TabletInfo* tablet) override;

signals:
    /// The user has moved the area. The preview is cleared by then.
    void effectRectChanged(QRect rect);

private slots:
    /// Scrolls by the step of the latest move, while the mouse rests beyond the view.
    void defferedScroll();

private:
    enum class Drag { None, Pressed, Moving };

    bool isOperable() const;
    void updateDecorations();
    void updateMaskVisibility();
    void attachDecoration(GPU::FastViewport& viewport, GPU::Decoration& decoration);
    void placeDecoration(GPU::Decoration& decoration, const GPU::FastViewport* viewport, const DPoint& reduction);
    void rebuildMask();
    void showPreview(bool shown);

    void beginDrag(const IPoint& pos, const IRect& from, Drag state);
    void cancelDrag();
    void recalculateEffect(const IPoint& pos);
    bool finishDrag(const IPoint& pos);
    void decideScrolling(const IPoint& pos);

    const bool m_slave;
    bool m_enabled = true;
    bool m_hasPreview = false;
    IRect m_rect;
    IRect m_reportedRect;
    QCursor m_moveCursor;
    GPU::Decoration m_decoration;
    GPU::Decoration m_navigatorDecoration;
    int m_navigatorAntsSize = 0; ///< Before it was halved.

    bool m_pressed = false;
    Drag m_drag = Drag::None;
    IPoint m_pressPoint;
    IPoint m_pressImagePoint;
    IRect m_rectAtPress;
    QTimer m_scrollTimer;
    IPoint m_scrollPoint;
    IPoint m_scrollStep; ///< In image pixels.

    bool m_maskOn = false;
    bool m_maskShown = false; ///< As the latest rectangle, preview or click left it; each new window hides it.
    QColor m_savedMaskColor;
    DataStorage::DataPyramid m_mask;
};

} // namespace Nirax::DataView
