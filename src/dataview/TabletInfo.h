// Pen data, and the matching of tablet events to the mouse events that the platform makes from them. GUI thread only.
#pragma once

#include <QPointingDevice>

class QMouseEvent;
class QTabletEvent;

namespace Nirax::DataView {

struct TabletInfo {
    int z = 0;
    float pressure = 0;
    float tangentialPressure = 0;
    int xTilt = 0;
    int yTilt = 0;
    float rotation = 0;
    QInputDevice::DeviceType device = QInputDevice::DeviceType::Unknown;
    QPointingDevice::PointerType pointerType = QPointingDevice::PointerType::Unknown;
};

/// Times are in milliseconds.
class Tablet2MouseCache {
public:
    void Record(const QTabletEvent* event, unsigned long time);
    /// Null for an event of the mouse itself. A tablet event serves one mouse event, and a stroke that the pen began
    /// ends with pen data even when the tablet's release was missed.
    const TabletInfo* Find(const QMouseEvent* event, unsigned long time);

private:
    struct Slot {
        enum State { Empty, Fresh, Used };
        unsigned long time = 0;
        State state = Empty;
        TabletInfo info;
    };

    Slot m_move;
    Slot m_press;
    Slot m_release;
    Qt::MouseButtons m_penButtons;
};

} // namespace Nirax::DataView
