// The eyedropper behind the colour buttons. A click picks the average of a square, a drag with Shift that of the
// pointer's way; with Control held the colour ring stands still, and a click picks from it. GUI thread only.
#pragma once

#include "dataview/AbstractTool.h"
#include "tools/eyedropper/ColorRing.h"

#include <QCursor>
#include <QMenu>

namespace Nirax {

class EyeDropTool : public QObject, public DataView::AbstractTool {
    Q_OBJECT

public:
    /// The picture to pick from, set by the owner and not owned. While it is null there is nothing to pick.
    const DataStorage::DataPyramid* dataSource = nullptr;

    EyeDropTool();
    ~EyeDropTool() override;

    void OnConnectImageWindow(DataView::ImageWindow* window) override;
    void OnDisconnectImageWindow() override;
    void UpdateCursor(DataView::eCursorUpdateMode mode) override;

    void OnEnterEvent(const IPoint& pos) override;
    void OnLeaveEvent(const IPoint&) override;
    void OnMousePress(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, Qt::MouseButton button,
                      bool& handled, unsigned long, const DataView::TabletInfo*) override;
    void OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers, bool& handled, unsigned long,
                     const DataView::TabletInfo*) override;
    void OnMouseRelease(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, Qt::MouseButton button,
                        bool& handled, unsigned long, const DataView::TabletInfo*) override;
    void OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool, bool& handled, unsigned long) override;
    void OnKeyRelease(unsigned key, Qt::KeyboardModifiers, bool, bool& handled, unsigned long) override;

public slots:
    void Retranslate();
    /// A key of the menu: "s1" to "s51" choose the side of the sampled square, "sRi" shows or hides the ring as
    /// its entry is checked. Any other key does nothing.
    void setAroundSize(const QString& key);
    /// Runs the menu of sample sizes at the pointer, and returns when it closes.
    void paramMenuExec();

signals:
    /// The receiver may take the tool off the window.
    void colorSelected(QColor color);

private:
    bool canSample() const;
    IPoint toImage(IPoint pos) const;
    void followPointer();
    /// Picking from the ring lasts while Control is held, as each mouse event reports it.
    void followControl(IPoint pos, Qt::KeyboardModifiers modifiers);
    void moveRingTo(IPoint pos);
    void makeRingAt(IPoint point);
    void startRingPick(GPU::FastViewport& viewport);
    void endRingPick();
    void pickFromRing(IPoint pos);
    void queueMenu();
    void setUpMenu();

    void StrokeStart(IPoint point, bool averaging);
    void StrokeAdd(IPoint point);
    void MarkColor(IPoint point);
    void ColorAdd(ColorAverage& average, IPoint point);
    void announce(DataStorage::ColorExchange color);

    QCursor m_cursor;
    int m_sampleSize = 1;
    bool m_showRing = true;
    QMenu m_sizeMenu;

    ColorRing m_ring;
    std::optional<IPoint> m_ringPoint; ///< The image point whose colours the ring shows.
    bool m_ringPick = false;           ///< The ring stands still.

    bool m_pressed = false;                ///< The left button went down on the picture, on the ring or not.
    IPoint m_strokePoint;                  ///< The last image point picked from while the button was down.
    std::optional<ColorAverage> m_average; ///< Of a press with Shift, until its release.
};

} // namespace Nirax
