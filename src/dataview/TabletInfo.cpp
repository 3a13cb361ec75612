#include "dataview/TabletInfo.h"

#include <QTabletEvent>

namespace Nirax::DataView {

namespace {

constexpr unsigned long freshMS = 150;
constexpr unsigned long doubleClickMS = 60;

} // namespace

void Tablet2MouseCache::Record(const QTabletEvent* event, unsigned long time) {
    const QEvent::Type type = event->type();
    Slot& slot = type == QEvent::TabletPress ? m_press : type == QEvent::TabletRelease ? m_release : m_move;
    slot = {time,
            Slot::Fresh,
            {int(event->z()), float(event->pressure()), float(event->tangentialPressure()), int(event->xTilt()),
             int(event->yTilt()), float(event->rotation()), event->deviceType(), event->pointerType()}};
}

const TabletInfo* Tablet2MouseCache::Find(const QMouseEvent* event, unsigned long time) {
    if (event->type() == QEvent::MouseButtonDblClick)
        return m_press.state == Slot::Used && time < m_press.time + doubleClickMS ? &m_press.info : nullptr;

    const bool isPress = event->type() == QEvent::MouseButtonPress;
    const bool isRelease = event->type() == QEvent::MouseButtonRelease;
    const bool endsPenStroke = isRelease && (m_penButtons & event->button());
    if (isRelease)
        m_penButtons.setFlag(event->button(), false);

    Slot& slot = isPress ? m_press : isRelease ? m_release : m_move;
    if (slot.state == Slot::Fresh && time < slot.time + freshMS) {
        slot.state = Slot::Used;
        if (isPress)
            m_penButtons = event->buttons();
        return &slot.info;
    }
    if (endsPenStroke)
        return m_press.time > m_move.time ? &m_press.info : &m_move.info;
    return nullptr;
}

} // namespace Nirax::DataView
