#include "tools/eyedropper/EyeDropTool.h"

#include "app/NiraxApplication.h"
#include "datastorage/color/Cursors.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "tools/LineWalk.h"
#include "tools/ViewportQueries.h"

#include <QCoreApplication>
#include <QTimer>

namespace Nirax {

using DataStorage::ColorExchange;

namespace {

constexpr IPoint dropperTip{2, 15};

struct ActionDef {
    const char* key;
    const char* caption;
    int sampleSize; ///< 0 for the ring's switch.
};

constexpr char separatorKey[] = "---";
constexpr char ringKey[] = "sRi";

constexpr ActionDef menuEntries[] = {
    {"s1", QT_TRANSLATE_NOOP("Brushes", "Point Sample"), 1},
    {"s3", QT_TRANSLATE_NOOP("Brushes", "3 x 3 Average"), 3},
    {"s5", QT_TRANSLATE_NOOP("Brushes", "5 x 5 Average"), 5},
    {"s11", QT_TRANSLATE_NOOP("Brushes", "11 x 11 Average"), 11},
    {"s31", QT_TRANSLATE_NOOP("Brushes", "31 x 31 Average"), 31},
    {"s51", QT_TRANSLATE_NOOP("Brushes", "51 x 51 Average"), 51},
    {separatorKey, nullptr, 0},
    {ringKey, QT_TRANSLATE_NOOP("Brushes", "Show Sampling Ring"), 0},
};

const ActionDef* entryOf(const QString& key) {
    const auto found = std::ranges::find_if(menuEntries, [&](const ActionDef& entry) { return key == entry.key; });
    return found != std::end(menuEntries) && found->caption ? found : nullptr;
}

} // namespace

EyeDropTool::EyeDropTool()
    : m_cursor(DataStorage::LoadResourceCursor("EyeDrop_32x32.png", dropperTip.x, dropperTip.y)) {
    setUpMenu();
    if (const auto* application = NiraxApplication::running())
        connect(application, &NiraxApplication::languageChanged, this, &EyeDropTool::Retranslate);
}

void EyeDropTool::setUpMenu() {
    m_sizeMenu.setAttribute(Qt::WA_NoMouseReplay);
    for (const ActionDef& entry : menuEntries) {
        if (!entry.caption) {
            m_sizeMenu.addSeparator();
            continue;
        }
        auto* action = new QAction(this);
        action->setCheckable(true);
        action->setData(QString(entry.key));
        connect(action, &QAction::triggered, this, [this, key = QString(entry.key)] { setAroundSize(key); });
        m_sizeMenu.addAction(action);
    }
    Retranslate();
}

void EyeDropTool::Retranslate() {
    for (QAction* action : m_sizeMenu.actions())
        if (const ActionDef* entry = entryOf(action->data().toString()))
            action->setText(QCoreApplication::translate("Brushes", entry->caption));
}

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
    m_ringPoint.reset();
    m_average.reset();
    m_pressed = m_ringPick = false;
    UpdateCursor(DataView::CursorHide);
    if (GPU::FastViewport* viewport = ImageWindowMasterViewport())
        viewport->Disconnect(&m_ring.decoration());
    AbstractTool::OnDisconnectImageWindow();
}

/// A refresh makes the ring's colours again for the pixel under the pointer, wherever the ring stands.
void EyeDropTool::UpdateCursor(DataView::eCursorUpdateMode mode) {
    GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (!viewport || (mode == DataView::CursorRefresh && !IsToolCursorVisible()))
        return;
    const bool inUse = mode != DataView::CursorHide && showsImage(viewport);
    if (inUse && m_showRing && mode == DataView::CursorRefresh)
        makeRingAt(toImage(pointerIn(*viewport)));
    m_ring.decoration().SetVisible(inUse && m_showRing);
    viewport->SetCursor(!inUse ? Qt::ArrowCursor : m_showRing ? Qt::BlankCursor : m_cursor);
}

void EyeDropTool::followPointer() {
    if (const GPU::FastViewport* viewport = ImageWindowMasterViewport()) {
        if (!isPointerOver(*viewport))
            return UpdateCursor(DataView::CursorHide);
        m_ring.SetCursorPos(pointerIn(*viewport));
        UpdateCursor(DataView::CursorRefresh);
    }
}

void EyeDropTool::moveRingTo(IPoint pos) {
    if (!m_showRing)
        return;
    m_ring.SetCursorPos(pos);
    if (const IPoint point = toImage(pos); m_ringPoint != point)
        makeRingAt(point);
}

void EyeDropTool::makeRingAt(IPoint point) {
    if (!canSample())
        return;
    m_ringPoint = point;
    m_ring.MakeCursor(*dataSource, point, m_sampleSize);
}

void EyeDropTool::startRingPick(GPU::FastViewport& viewport) {
    m_ringPick = true;
    m_ring.freeze();
    viewport.SetCursor(m_cursor);
}

/// Back to hovering: the ring follows the pointer again, or goes when the pointer is away.
void EyeDropTool::endRingPick() {
    m_ringPick = false;
    GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (!showsImage(viewport))
        return;
    viewport->SetCursor(Qt::BlankCursor);
    if (isPointerOver(*viewport))
        moveRingTo(pointerIn(*viewport));
    else
        OnLeaveEvent({});
}

void EyeDropTool::followControl(IPoint pos, Qt::KeyboardModifiers modifiers) {
    // A Control press or release that another window took starts or ends picking from the ring all the same.
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (m_ringPick && !control) {
        endRingPick();
    } else if (!m_ringPick && control && m_showRing) {
        // The ring stays where the pointer is now, as for a press that this window sees.
        moveRingTo(pos);
        if (GPU::FastViewport* viewport = ImageWindowMasterViewport())
            startRingPick(*viewport);
    }
}

void EyeDropTool::OnEnterEvent(const IPoint& pos) {
    if (m_ringPick)
        return;
    m_ring.SetCursorPos(pos);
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
        m_pressed = true;
        if (m_ringPick)
            return pickFromRing(pos);
        moveRingTo(pos);
        StrokeStart(toImage(pos), modifiers.testFlag(Qt::ShiftModifier));
    } else if (button == Qt::RightButton && !modifiers && isOnImage(*viewport, pos)) {
        handled = true;
        queueMenu();
    }
}

void EyeDropTool::OnMouseMove(const IPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                              bool& handled, unsigned long, const DataView::TabletInfo*) {
    // Without a picture a move is not handled, and Control starts no pick.
    if (!showsImage(ImageWindowMasterViewport()))
        return;
    followControl(pos, modifiers);
    if (m_ringPick)
        return;
    handled = true;
    moveRingTo(pos);
    if (m_pressed && buttons.testFlag(Qt::LeftButton))
        StrokeAdd(toImage(pos));
}

/// A press that picked from the ring ends here too, and so does the way of a press that began on the ring and went
/// on over the picture once Control was let go.
void EyeDropTool::OnMouseRelease(const IPoint& pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers,
                                 Qt::MouseButton button, bool& handled, unsigned long, const DataView::TabletInfo*) {
    if (button != Qt::LeftButton || !m_pressed || !showsImage(ImageWindowMasterViewport()))
        return;
    handled = true;
    m_pressed = false;
    followControl(pos, modifiers);
    if (!m_ringPick) {
        moveRingTo(pos);
        StrokeAdd(toImage(pos));
    }
    m_average.reset();
}

void EyeDropTool::OnKeyPress(unsigned key, Qt::KeyboardModifiers modifiers, bool, bool& handled, unsigned long) {
    GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (!showsImage(viewport))
        return;
    if (isMenuKey(key, modifiers) && isOnImage(*viewport, pointerIn(*viewport))) {
        handled = true;
        queueMenu();
    } else if (key == Qt::Key_Control && m_showRing) {
        handled = true;
        startRingPick(*viewport);
    }
}

void EyeDropTool::OnKeyRelease(unsigned key, Qt::KeyboardModifiers, bool, bool& handled, unsigned long) {
    if (key != Qt::Key_Control || !m_ringPick || !m_showRing)
        return;
    handled = true;
    endRingPick();
}

void EyeDropTool::setAroundSize(const QString& key) {
    const ActionDef* entry = entryOf(key);
    if (!entry)
        return;
    const bool showRing = m_showRing;
    if (entry->sampleSize > 0) {
        m_sampleSize = entry->sampleSize;
    } else {
        const QList<QAction*> actions = m_sizeMenu.actions();
        const auto ring =
            std::ranges::find_if(actions, [](const QAction* a) { return a->data().toString() == ringKey; });
        m_showRing = (*ring)->isChecked();
        m_ringPick = false;
    }

    GPU::FastViewport* viewport = ImageWindowMasterViewport();
    if (!viewport)
        return;
    if (!isPointerOver(*viewport))
        return UpdateCursor(DataView::CursorHide);
    m_ring.SetCursorPos(pointerIn(*viewport));
    if (m_showRing != showRing)
        UpdateCursor(DataView::CursorRefresh);
}

/// The menu opens after the event that asked for it has been delivered.
void EyeDropTool::queueMenu() {
    QTimer::singleShot(0, this, &EyeDropTool::paramMenuExec);
}

void EyeDropTool::paramMenuExec() {
    for (QAction* action : m_sizeMenu.actions())
        if (const ActionDef* entry = entryOf(action->data().toString()))
            action->setChecked(entry->sampleSize > 0 ? entry->sampleSize == m_sampleSize : m_showRing);
    m_sizeMenu.exec(QCursor::pos());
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
    const IPoint from = std::exchange(m_strokePoint, point);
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

/// A place of the ring without a colour announces nothing and leaves the ring as it is drawn.
void EyeDropTool::pickFromRing(IPoint pos) {
    const ColorExchange color = m_ring.SelectColorByPos(pos);
    if (!isColor(color))
        return;
    m_ring.takePick();
    emit colorSelected(color.GetQColor());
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
