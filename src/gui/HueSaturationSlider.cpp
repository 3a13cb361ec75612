#include "gui/HueSaturationSlider.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace Nirax::GUI {

QPixmap GenerateSlider(const char* pattern) {
    const int width = int(std::strlen(pattern)) / 8;
    QImage image(width, 8, QImage::Format_Indexed8);
    // The colour table comes first: the pixels index it.
    image.setColorTable({qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255), qRgba(200, 200, 200, 255)});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint(pattern[y * width + x] - '0'));
    return QPixmap::fromImage(image);
}

HueSaturationSlider::HueSaturationSlider(QWidget* parent)
    : QWidget(parent), m_left(GenerateSlider("0001000110012101221012210122101221011110")),
      m_middle(GenerateSlider("0010001210012101222112221122211222111111")),
      m_right(GenerateSlider("0100001100012100122101221012210122101111")) {
    setMaximumHeight(8);
    setMinimumHeight(8);
}

void HueSaturationSlider::setPositions(const float* positions) {
    if (std::equal(m_positions.begin(), m_positions.end(), positions))
        return;
    std::copy(positions, positions + 4, m_positions.begin());
    update();
}

void HueSaturationSlider::turnOn() {
    if (!m_on) {
        m_on = true;
        update();
    }
}

void HueSaturationSlider::turnOff() {
    if (m_on) {
        m_on = false;
        update();
    }
}

void HueSaturationSlider::paintEvent(QPaintEvent* event) {
    if (!m_on) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int w = width(), h = height();
    painter.fillRect(rect(), palette().brush(QPalette::Window));
    std::array<int, 4> x;
    for (int j = 0; j < 4; ++j)
        x[j] = int(m_positions[j] * float(w));
    const auto part = [&](int from, int to, const QColor& colour) {
        if (to > from) {
            painter.fillRect(from, 0, to - from, h, colour);
        } else {
            painter.fillRect(from, 0, w - from, h, colour);
            painter.fillRect(0, 0, to, h, colour);
        }
    };
    part(x[0], x[1], QColor(150, 150, 150));
    part(x[2], x[3], QColor(150, 150, 150));
    part(x[1], x[2], QColor(120, 120, 120));
    const QPixmap* markers[] = {&m_left, &m_middle, &m_middle, &m_right};
    for (int j = 0; j < 4; ++j)
        painter.drawPixmap(int(float(x[j]) - float(markers[j]->width()) / 2), 0, *markers[j]);
}

void HueSaturationSlider::mousePressEvent(QMouseEvent* event) {
    if (!m_on || event->button() != Qt::LeftButton || width() <= 0)
        return;
    const float x = float(event->position().x()), f = x / float(width());
    m_dragPoint = m_dragSegment = -1;
    for (int j = 0; j < 4 && m_dragPoint < 0; ++j)
        if (std::fabs(x - std::trunc(float(width()) * m_positions[j])) < 3)
            m_dragPoint = j;
    if (m_dragPoint < 0) {
        for (int s = 0; s < 3 && m_dragSegment < 0; ++s) {
            const float p = m_positions[s], q = m_positions[s + 1];
            if (p < q ? (f > p && f < q) : (f > p || f < q))
                m_dragSegment = s;
        }
        if (m_dragSegment < 0)
            return; // outside the range
    }
    m_lastPos = f;
    if (m_timer < 0) {
        StartTimer();
        m_pending = 1;
    }
}

void HueSaturationSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!m_on || (m_dragPoint < 0 && m_dragSegment < 0) || width() <= 0)
        return;
    const float f = float(event->position().x()) / float(width()), d = f - m_lastPos;
    if (m_dragPoint >= 0) {
        ShiftPoint(m_dragPoint, d, 0);
    } else if (m_dragSegment == 1) {
        for (int k = 0; k < 4; ++k)
            ShiftPoint(k, d, 4);
    } else {
        const int s = m_dragSegment, next = (s + 1) % 4;
        if (d > 0) {
            ShiftPoint(next, d, 2);
            ShiftPoint(s, d, 4);
        } else {
            ShiftPoint(s, d, 2);
            ShiftPoint(next, d, 4);
        }
    }
    m_lastPos = f;
    update();
    emit valueChanged();
    ++m_pending;
}

void HueSaturationSlider::mouseReleaseEvent(QMouseEvent*) {
    StopTimer();
    if (m_pending > 0)
        emit defferedValueChanged();
    m_pending = 0;
    m_dragPoint = m_dragSegment = -1;
}

void HueSaturationSlider::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer)
        return;
    if (m_pending > 0) {
        m_pending = 0;
        emit defferedValueChanged();
    }
}

void HueSaturationSlider::StartTimer() {
    if (m_timer < 0)
        m_timer = startTimer(32);
}

void HueSaturationSlider::StopTimer() {
    if (m_timer >= 0) {
        killTimer(m_timer);
        m_timer = -1;
    }
}

void HueSaturationSlider::ShiftPoint(int marker, float delta, int depth) {
    for (; depth <= 4 && delta != 0; ++depth) {
        const auto wrap = [](float v) { return v < 0 ? v + 1 : (v > 1 ? v - 1 : v); };
        if (delta > 0) {
            const int next = (marker + 1) % 4;
            float gap = m_positions[next] - m_positions[marker];
            if (gap <= 0)
                gap += 1;
            m_positions[marker] = wrap(m_positions[marker] + delta);
            delta = std::max(0.0f, delta + 0.01f - gap);
            marker = next;
        } else {
            const int previous = (marker + 3) % 4;
            float gap = m_positions[marker] - m_positions[previous];
            if (gap <= 0)
                gap += 1;
            m_positions[marker] = wrap(m_positions[marker] + delta);
            delta = -std::max(0.0f, -delta + 0.01f - gap);
            marker = previous;
        }
    }
}

} // namespace Nirax::GUI
