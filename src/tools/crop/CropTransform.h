// The crop frame as a tool of the image window. The left button moves, resizes and rotates it; Shift keeps its aspect,
// Alt resizes about the centre and rotates in steps, and with Control held a new frame is drawn. The view scrolls when
// a drag leaves it. The crop panel owns it. GUI thread only.
#pragma once

#include "dataview/AbstractTool.h"
#include "tools/crop/CropOverlay.h"
#include "tools/crop/CropZones.h"

#include <QTimer>

namespace Nirax {

class CropTransform : public QObject, public DataView::AbstractTool {
    Q_OBJECT

public:
    explicit CropTransform(QObject* parent = nullptr);
    ~CropTransform() override;

    /// The centre as a share of the image's width and height, the angle in degrees, the size relative to the image.
    void setTransform(const ISize& imageSize, DPoint centre, double angle, DPoint zoom);
    /// Takes the frame's centre as its pivot, unless a drag holds it, which leaves the frame where it is. The size
    /// comes unmirrored.
    void getTransform(DPoint& centre, double& angle, DPoint& zoom);

    /// Width over height. The frame takes it at once; 0 sets it free again.
    void setAspectFixed(double ratio);

    /// Kept between runs of the program.
    const CropShading& shading() const { return m_shading; }
    void setOuterEnable(bool enable);
    void setOuterColor(const QColor& color);
    void setOuterOpacity(double opacity);

    void OnConnectImageWindow(DataView::ImageWindow* window) override;
    void OnDisconnectImageWindow() override;
    void OnConnectNavigator(DataView::Navigator* navigator) override;
    void OnDisconnectNavigator() override;
    void UpdateCursor(DataView::eCursorUpdateMode mode) override;

    void OnImageZoom(double) override { m_overlay.place(m_frame); }
    void OnViewportMove(const DPoint&) override { m_overlay.place(m_frame); }
    void OnViewportSize(const ISize&) override { m_overlay.place(m_frame); }
    void OnNavigatorSize(const ISize&) override { m_overlay.placeInNavigator(m_frame); }

    void OnMousePress(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, Qt::MouseButton button,
                      bool& handled, unsigned long, const DataView::TabletInfo*) override;
    void OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool& handled,
                     unsigned long, const DataView::TabletInfo*) override;
    void OnMouseRelease(const IPoint&, Qt::MouseButtons, Qt::KeyboardModifiers, Qt::MouseButton button, bool& handled,
                        unsigned long, const DataView::TabletInfo*) override;
    void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                    unsigned long) override;
    void OnKeyRelease(unsigned key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool& handled,
                      unsigned long) override;

signals:
    /// The frame's size relative to the image, in single precision; negative on a mirrored axis.
    void zoomChanged(QPointF zoom);
    /// Whether a new frame is being drawn.
    void modeChanged(bool mode);

public slots:
    /// Scrolls while the pointer holds the frame beyond the viewport's edge.
    void checkBorder();

private:
    DPoint toImage(DPoint viewportPoint) const;
    /// The image point that a pointer there holds: the edge, if it was grabbed from beside it.
    DPoint heldPoint(IPoint pos) const { return toImage(pos.as<double>() + m_zone.grabOffset); }
    bool isAspectLocked() const { return m_fixedRatio > 0 || m_shiftHeld; }

    void checkMode(IPoint pos);
    void beginDrag(DPoint from, Qt::KeyboardModifiers modifiers);
    void applyMode(IPoint pos, Qt::KeyboardModifiers modifiers);
    void endDrag();
    bool modifierKey(unsigned key, bool down, Qt::KeyboardModifiers modifiers);

    void steerScrolling(IPoint pos, Qt::KeyboardModifiers modifiers);

    void turnCropMode(bool on);
    void stretchBand(IPoint pos);
    void takeBand();

    void updateOverlay();
    void announceZoom();

    CropFrame m_frame;
    CropShading m_shading = CropShading::load();
    CropOverlay m_overlay;
    CropCursors m_cursors;
    double m_fixedRatio = 0;
    bool m_shiftHeld = false;
    bool m_leftDown = false;

    CropZone m_zone;
    std::optional<CropDrag> m_drag;

    QTimer m_scrollTimer;
    DPoint m_scrollStep; ///< Image pixels a tick.
    IPoint m_lastMovePoint;
    Qt::KeyboardModifiers m_scrollModifiers;

    bool m_cropMode = false;
    DPoint m_drawPressPoint;
    DRect m_band; ///< In viewport pixels, like the point; empty until it is large enough to be meant.
};

} // namespace Nirax
