// The rulers along an image window's view, and the corner between them. The assistant creates them as children of the
// window. GUI thread only.
#pragma once

#include "dataview/aids/Schemes.h"
#include "dataview/aids/SetOriginTool.h"

#include <QActionGroup>
#include <QPixmap>
#include <QWidget>

namespace Nirax::DataView {

class Assistant;

/// A widget from which the user drags something into the master pane: it lends a tool to the window, and posts its own
/// input to that pane.
class DragSource : public QWidget {
protected:
    DragSource(Assistant& assistant, ImageWindow* window, Qt::CursorShape dragCursor);

    /// The tool for the drag that begins; null refuses it.
    virtual AbstractTool* BeginDrag() = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override { keyPressEvent(event); }

    RulersScheme Scheme() const;

    Assistant& m_assistant;
    ImageWindow& m_window;

private:
    void PostToPane(const QMouseEvent* event);

    Qt::CursorShape m_dragCursor;
    bool m_dragging = false;
};

class Ruler : public DragSource {
    Q_OBJECT

public:
    Ruler(Qt::Orientation orientation, Assistant& assistant, ImageWindow* window);

    void RetranslateActions();
    /// Repaints the ruler; with `dirty` its scale is painted anew, else only the marker moves and a scale already out
    /// of date stays so.
    void UpdateRuler(bool dirty);
    /// Moves only the marker; 0 along the ruler's axis hides it.
    void SetMouse(const IPoint& global);

public slots:
    // The unit actions lead to these; each sets the rulers' unit.
    void OnActionSetPixels_triggered() { SetUnits(UnitPixels); }
    void OnActionSetInches_triggered() { SetUnits(UnitInches); }
    void OnActionSetCentimeters_triggered() { SetUnits(UnitCentimeters); }
    void OnActionSetMillimeters_triggered() { SetUnits(UnitMillimeters); }
    void OnActionSetPoints_triggered() { SetUnits(UnitPoints); }
    void OnActionSetPicas_triggered() { SetUnits(UnitPicas); }
    void OnActionSetPercent_triggered() { SetUnits(UnitPercent); }
    /// The menu of the units, the current one checked, at a point of the ruler; a request for a context menu leads
    /// here.
    void showContextMenu(const QPoint& position);

protected:
    AbstractTool* BeginDrag() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetUnits(eRulerUnits units);
    void PaintCache();
    void DrawLine(QPainter& painter, const QColor& color, const IPoint& from, const IPoint& to) const;
    ISize OrientedSize() const;

    Qt::Orientation m_orientation;
    IPoint m_mouse;
    QPixmap m_cache; ///< Null when out of date.
    QActionGroup m_units{this};
};

class CornerWidget : public DragSource {
public:
    CornerWidget(Assistant& assistant, ImageWindow* window) : DragSource(assistant, window, Qt::CrossCursor) {}

protected:
    AbstractTool* BeginDrag() override { return &m_tool; }
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SetOriginTool m_tool;
};

} // namespace Nirax::DataView
