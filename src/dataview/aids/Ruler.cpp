#include "dataview/aids/Ruler.h"

#include "base/QtGeometry.h"
#include "dataview/Axes.h"
#include "dataview/ImageWindow.h"
#include "dataview/aids/Assistant.h"
#include "dataview/aids/RulerScale.h"
#include "gpu/FastViewport.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace Nirax::DataView {

namespace {

/// In the order of eRulerUnits.
constexpr const char* unitNames[] = {
    QT_TRANSLATE_NOOP("Rulers", "Pixels"),      QT_TRANSLATE_NOOP("Rulers", "Inches"),
    QT_TRANSLATE_NOOP("Rulers", "Centimeters"), QT_TRANSLATE_NOOP("Rulers", "Millimeters"),
    QT_TRANSLATE_NOOP("Rulers", "Points"),      QT_TRANSLATE_NOOP("Rulers", "Picas"),
    QT_TRANSLATE_NOOP("Rulers", "Percent")};
constexpr int unitCount = std::size(unitNames);

} // namespace

DragSource::DragSource(Assistant& assistant, ImageWindow* window, Qt::CursorShape dragCursor)
    : QWidget(window), m_assistant(assistant), m_window(*window), m_dragCursor(dragCursor) {
    hide();
}

RulersScheme DragSource::Scheme() const {
    RulersScheme scheme;
    m_assistant.GetSchemeRulers(scheme);
    return scheme;
}

void DragSource::mousePressEvent(QMouseEvent* event) {
    AbstractTool* tool = event->button() == Qt::LeftButton ? BeginDrag() : nullptr;
    if (!tool)
        return;
    m_dragging = true;
    m_window.SetGuideTool(tool);
    PostToPane(event);
}

void DragSource::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging)
        return;
    setCursor(m_dragCursor);
    PostToPane(event);
}

void DragSource::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (std::exchange(m_dragging, false))
        unsetCursor();
    // Also after a press that the pane never saw: its tools ignore a release that they did not see begin.
    PostToPane(event);
}

void DragSource::keyPressEvent(QKeyEvent* event) {
    QCoreApplication::postEvent(m_window.MasterViewport(),
                                new QKeyEvent(event->type(), event->key(), event->modifiers()));
}

void DragSource::PostToPane(const QMouseEvent* event) {
    QWidget* pane = m_window.MasterViewport();
    // The second press of a double click begins a drag like any other.
    const QEvent::Type type = event->type() == QEvent::MouseButtonDblClick ? QEvent::MouseButtonPress : event->type();
    const QPointF global = event->globalPosition();
    QCoreApplication::postEvent(pane, new QMouseEvent(type, pane->mapFromGlobal(global), global, event->button(),
                                                      event->buttons(), event->modifiers()));
}

Ruler::Ruler(Qt::Orientation orientation, Assistant& assistant, ImageWindow* window)
    : DragSource(assistant, window, orientation == Qt::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor),
      m_orientation(orientation) {
    setObjectName(orientation == Qt::Horizontal ? "HorzRuler" : "VertRuler");
    constexpr void (Ruler::*setters[])() = {
        &Ruler::OnActionSetPixels_triggered,      &Ruler::OnActionSetInches_triggered,
        &Ruler::OnActionSetCentimeters_triggered, &Ruler::OnActionSetMillimeters_triggered,
        &Ruler::OnActionSetPoints_triggered,      &Ruler::OnActionSetPicas_triggered,
        &Ruler::OnActionSetPercent_triggered};
    static_assert(std::size(setters) == unitCount);
    for (const auto setter : setters) {
        QAction* action = m_units.addAction(QString());
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, setter);
    }
    RetranslateActions();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &Ruler::showContextMenu);
}

void Ruler::SetUnits(eRulerUnits units) {
    m_assistant.SetRulersUnits(units);
}

void Ruler::RetranslateActions() {
    for (int unit = 0; unit < unitCount; ++unit)
        m_units.actions().at(unit)->setText(QCoreApplication::translate("Rulers", unitNames[unit]));
}

void Ruler::showContextMenu(const QPoint& position) {
    if (QAction* current = m_units.actions().value(Scheme().units))
        current->setChecked(true);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(m_units.actions());
    menu->popup(mapToGlobal(position));
}

AbstractTool* Ruler::BeginDrag() {
    if (!m_assistant.IsGuidelinesEnabled())
        return nullptr;
    m_assistant.SetGuideOrient(m_orientation);
    return m_assistant.GetGuideTool();
}

void Ruler::UpdateRuler(bool dirty) {
    if (dirty)
        m_cache = {};
    update();
}

void Ruler::SetMouse(const IPoint& global) {
    m_mouse = global;
    update();
}

ISize Ruler::OrientedSize() const {
    return oriented(m_orientation, fromQt(size()));
}

/// The points are those of a horizontal ruler.
void Ruler::DrawLine(QPainter& painter, const QColor& color, const IPoint& from, const IPoint& to) const {
    painter.setPen(color);
    painter.drawLine(toQt(oriented(m_orientation, from)), toQt(oriented(m_orientation, to)));
}

void Ruler::paintEvent(QPaintEvent*) {
    if (m_cache.isNull() || m_cache.devicePixelRatio() != devicePixelRatio())
        PaintCache();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_cache);
    if (oriented(m_orientation, m_mouse).x != 0) {
        const int at = oriented(m_orientation, fromQt(mapFromGlobal(toQt(m_mouse)))).x;
        DrawLine(painter, Scheme().markerColor, {at, 0}, {at, OrientedSize().height - 1});
    }
}

void Ruler::PaintCache() {
    const RulersScheme scheme = Scheme();
    const auto [length, thickness] = OrientedSize();
    m_cache = QPixmap(size() * devicePixelRatio());
    m_cache.setDevicePixelRatio(devicePixelRatio());
    m_cache.fill(scheme.background);
    QPainter painter(&m_cache);

    const RulerScale scale{m_orientation, thickness, scheme.units,
                           double(oriented(m_orientation, m_assistant.GetOrigin()).x),
                           oriented(m_orientation, m_assistant.GetRulersDPI()).x};
    const MultiViewport& view = m_window.SplitView();
    const bool twoPanes = ShowsTwoPanes(view.SplitMode());
    const eSplitIndex first = twoPanes ? view.FirstIndex() : view.VisibleMasterIndex();
    PaintRulerScale(painter, scale, *view.Viewport(first), 0);
    // The edge lines come with the first pane; the second pane's ticks reach across them.
    QColor faint = scheme.lineColor;
    faint.setAlpha(85);
    DrawLine(painter, scheme.lineColor, {0, thickness - 1}, {length - 1, thickness - 1});
    DrawLine(painter, faint, {0, 0}, {0, thickness - 2});
    if (twoPanes && view.IsStacked() == (m_orientation == Qt::Vertical)) {
        const int offset = oriented(m_orientation, fromQt(view.Viewport(first)->size())).width + splitterWidth;
        PaintRulerScale(painter, scale, *view.Viewport(OtherPane(first)), offset);
        painter.fillRect(
            toQt(oriented(m_orientation, IRect({offset + 1 - splitterWidth, 0}, {splitterWidth, thickness - 1}))),
            scheme.background);
    }
}

void CornerWidget::mouseDoubleClickEvent(QMouseEvent*) {
    m_assistant.SetOrigin({});
}

void CornerWidget::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Scheme().background);
}

} // namespace Nirax::DataView
