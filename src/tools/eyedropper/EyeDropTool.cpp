#include "tools/eyedropper/EyeDropTool.h"

#include "datastorage/color/Cursors.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "tools/LineWalk.h"
#include "tools/ViewportQueries.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

namespace Nirax {

using DataStorage::ColorExchange;

namespace {

constexpr IPoint dropperTip{2, 15};

struct ActionDef {
    int sampleSize;
    const char* caption;
};

constexpr ActionDef sizeActions[] = {
    {1, QT_TRANSLATE_NOOP("Brushes", "Point Sample")},     {3, QT_TRANSLATE_NOOP("Brushes", "3 x 3 Average")},
    {5, QT_TRANSLATE_NOOP("Brushes", "5 x 5 Average")},    {11, QT_TRANSLATE_NOOP("Brushes", "11 x 11 Average")},
    {31, QT_TRANSLATE_NOOP("Brushes", "31 x 31 Average")}, {51, QT_TRANSLATE_NOOP("Brushes", "51 x 51 Average")},
};

} // namespace

EyeDropTool::EyeDropTool()
    : m_cursor(DataStorage::LoadResourceCursor("EyeDrop_32x32.png", dropperTip.x, dropperTip.y)) {}

EyeDropTool::~EyeDropTool() {
    LeaveImageWindow();
}

void EyeDropTool::OnConnectImageWindow(DataView::ImageWindow* window) {
    AbstractTool::OnConnectImageWindow(window);
    if (GPU::FastViewport* viewport = ImageWindowMasterViewport())
        viewport->Connect(&m_ring.decoration());
    followPointer();
}

void EyeDropTool::OnDisconnectImageWindow() {
    m_strokePoint = m_ringPoint = std::nullopt;
    m_ringPick = false;
    UpdateCursor(DataView::CursorHide);
    if (GPU::FastViewport* viewport = ImageWindowMasterViewport())
        viewport->Disconnect(&m_ring.decoration());
    AbstractTool::OnDisconnectImageWindow();
}

void EyeDropTool::UpdateCursor(DataView::eCursorUpdateMode mode) {
    GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (!viewport || (mode == DataView::CursorRefresh && !IsToolCursorVisible()))
        return;
    const bool inUse = mode != DataView::CursorHide && showsImage(viewport);
    if (inUse && mode == DataView::CursorRefresh && !m_ringPick) {
        m_ringPoint.reset();
        moveRingTo(pointerIn(*viewport));
    }
    m_ring.decoration().SetVisible(inUse && m_showRing);
    viewport->SetCursor(!inUse ? Qt::ArrowCursor : m_showRing && !m_ringPick ? Qt::BlankCursor : m_cursor);
}

void EyeDropTool::followPointer() {
    if (const GPU::FastViewport* viewport = ImageWindowMasterViewport())
        UpdateCursor(isPointerOver(*viewport) ? DataView::CursorRefresh : DataView::CursorHide);
}

void EyeDropTool::moveRingTo(IPoint pos) {
    if (!m_showRing)
        return;
    m_ring.SetCursorPos(pos);
    if (const IPoint point = toImage(pos); canSample() && std::exchange(m_ringPoint, point) != point)
        m_ring.MakeCursor(*dataSource, point, m_sampleSize);
}

void EyeDropTool::followControl(IPoint pos, Qt::KeyboardModifiers modifiers) {
    // A Control press or release that another window took starts or ends picking from the ring all the same.
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (m_ringPick && !control) {
        m_ringPick = false;
        followPointer();
    } else if (!m_ringPick && control && m_showRing) {
        // The ring stays where the pointer is now, as for a press that this window sees.
        moveRingTo(pos);
        m_ringPick = true;
        if (GPU::FastViewport* viewport = ImageWindowMasterViewport())
            viewport->SetCursor(m_cursor);
    }
}

void EyeDropTool::OnEnterEvent(const IPoint&) {
    if (!m_ringPick)
        UpdateCursor(DataView::CursorRefresh);
}

void EyeDropTool::OnLeaveEvent(const IPoint&) {
    if (!m_ringPick)
        UpdateCursor(DataView::CursorHide);
}

void EyeDropTool::OnMousePress(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                               Qt::MouseButton button, bool& handled, unsigned long, const DataView::TabletInfo*) {
    const GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (!showsImage(viewport))
        return;
    followControl(pos, modifiers);
    if (button == Qt::LeftButton) {
        handled = true;
        if (m_ringPick)
            return announce(m_ring.SelectColorByPos(pos));
        moveRingTo(pos);
        StrokeStart(toImage(pos), modifiers.testFlag(Qt::ShiftModifier));
    } else if (button == Qt::RightButton && !modifiers && isOnImage(*viewport, pos)) {
        handled = true;
        queueMenu();
    }
}

void EyeDropTool::OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                              bool& handled, unsigned long, const DataView::TabletInfo*) {
    followControl(pos, modifiers);
    if (!showsImage(ImageWindowMasterViewport()) || m_ringPick)
        return;
    handled = true;
    moveRingTo(pos);
    if (m_strokePoint && buttons.testFlag(Qt::LeftButton))
        StrokeAdd(toImage(pos));
}

void EyeDropTool::OnMouseRelease(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                                 Qt::MouseButton button, bool& handled, unsigned long time,
                                 const DataView::TabletInfo* tablet) {
    if (button != Qt::LeftButton || !m_strokePoint)
        return;
    OnMouseMove(pos, Qt::LeftButton, modifiers, handled, time, tablet);
    m_strokePoint.reset();
}

void EyeDropTool::OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool, bool& handled, unsigned long) {
    GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (!showsImage(viewport))
        return;
    if (isMenuKey(key, modifiers) && isOnImage(*viewport, pointerIn(*viewport))) {
        handled = true;
        queueMenu();
    } else if (key == Qt::Key_Control && m_showRing) {
        handled = m_ringPick = true;
        viewport->SetCursor(m_cursor);
    }
}

void EyeDropTool::OnKeyRelease(unsigned key, Qt::KeyboardModifiers, bool, bool& handled, unsigned long) {
    if (key != Qt::Key_Control || !std::exchange(m_ringPick, false))
        return;
    handled = true;
    followPointer();
}

void EyeDropTool::setShowRing(bool show) {
    m_showRing = show;
    m_ringPick = false;
    followPointer();
}

/// The menu opens after the event that asked for it has been delivered.
void EyeDropTool::queueMenu() {
    QTimer::singleShot(0, this, &EyeDropTool::paramMenuExec);
}

void EyeDropTool::paramMenuExec() {
    auto* menu = new QMenu(GetImageWindow());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAttribute(Qt::WA_NoMouseReplay);
    const auto add = [&](const char* caption, bool checked, auto slot) {
        QAction* action = menu->addAction(QCoreApplication::translate("Brushes", caption), this, slot);
        action->setCheckable(true);
        action->setChecked(checked);
    };
    for (const ActionDef& size : sizeActions)
        add(size.caption, size.sampleSize == m_sampleSize, [this, size] { setAroundSize(size.sampleSize); });
    menu->addSeparator();
    add(QT_TRANSLATE_NOOP("Brushes", "Show Sampling Ring"), m_showRing, &EyeDropTool::setShowRing);
    menu->popup(QCursor::pos());
}

void EyeDropTool::StrokeStart(IPoint point, bool averaging) {
    m_strokePoint = point;
    m_average.reset();
    if (!averaging)
        return MarkColor(point);
    ColorAdd(m_average.emplace(), point);
    announce(m_average->mean());
}

void EyeDropTool::StrokeAdd(IPoint point) {
    const IPoint from = std::exchange(m_strokePoint, point).value_or(point);
    if (from == point)
        return;
    if (!m_average)
        return MarkColor(point);
    walkLine(from, point, [this, &average = *m_average](IPoint pixel) { ColorAdd(average, pixel); });
    announce(m_average->mean());
}

void EyeDropTool::MarkColor(IPoint point) {
    if (canSample() && dataSource->rect().contains(point))
        announce(SampledBlock(*dataSource, squareAround(point, m_sampleSize)).getDataColor());
}

void EyeDropTool::ColorAdd(ColorAverage& average, IPoint point) {
    if (canSample())
        average.ColorAdd(SampledBlock(*dataSource, squareAround(point, 1)).getDataColor());
}

/// The last step of every handler, since the tool may be off the window afterwards.
void EyeDropTool::announce(ColorExchange color) {
    if (!isPickable(color))
        return;
    alphaOf(color) = 1;
    if (m_showRing)
        m_ring.showPicked(color);
    emit colorSelected(color.GetQColor());
}

bool EyeDropTool::canSample() const {
    return dataSource && !dataSource->isEmpty();
}

IPoint EyeDropTool::toImage(IPoint pos) const {
    return ImageWindowMasterViewport()->Viewport2Image(pos);
}

} // namespace Nirax
