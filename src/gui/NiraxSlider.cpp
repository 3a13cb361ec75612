#include "gui/NiraxSlider.h"

#include <QMouseEvent>

NiraxSlider::NiraxSlider(QWidget* parent) : SkinnedSlider(parent) {
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMS);
    m_pause.callOnTimeout(this, &NiraxSlider::calculateNowSignal);

    // Actions come from the user alone, never from setValue().
    connect(this, &QSlider::actionTriggered, this, [this] {
        if (!m_held && sliderPosition() != value())
            m_pause.start();
    });
}

void NiraxSlider::mousePressEvent(QMouseEvent* event) {
    const bool wasHeld = std::exchange(m_held, true);
    SkinnedSlider::mousePressEvent(event);
    m_held = wasHeld || event->isAccepted();
    if (m_held)
        m_pause.stop();
}

void NiraxSlider::mouseReleaseEvent(QMouseEvent* event) {
    SkinnedSlider::mouseReleaseEvent(event);
    if (event->buttons() == Qt::NoButton && std::exchange(m_held, false))
        emit calculateNowSignal();
}
