#include "gui/RangeGradientSlider.h"

#include "style/StyleManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Nirax::GUI {

namespace {

constexpr int settleInterval = 32; // ms
constexpr int quietTicksToSettle = 4;

int handleWidth() {
    return Style::scaled(9);
}

} // namespace

RangeGradientSlider::RangeGradientSlider(QWidget* parent) : QWidget(parent) {
    setMouseTracking(false);
    m_settle.setInterval(settleInterval);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        if (!m_moved && ++m_quietTicks >= quietTicksToSettle) {
            m_settle.stop();
            emit defferedValueChanged();
        }
        m_moved = false;
    });
}

void RangeGradientSlider::setPointList(const std::vector<float>& points) {
    m_points.clear();
    for (float point : points)
        m_points.push_back(std::isnan(point) ? 0.0f : std::clamp(point, 0.0f, 1.0f));
    m_colors.resize(m_points.size(), {Qt::white, Qt::black});
    update();
}

float RangeGradientSlider::getPos(int handle) const {
    return handle >= 0 && std::size_t(handle) < m_points.size() ? m_points[std::size_t(handle)] : 0.0f;
}

void RangeGradientSlider::setColors(int handle, const QColor& first, const QColor& second) {
    if (handle < 0 || std::size_t(handle) >= m_colors.size())
        return;
    m_colors[std::size_t(handle)] = {first, second};
    update();
}

QSize RangeGradientSlider::sizeHint() const {
    return {Style::scaled(200), Style::scaled(18)};
}

QSize RangeGradientSlider::minimumSizeHint() const {
    return {Style::scaled(60), Style::scaled(13)};
}

int RangeGradientSlider::xOf(float position) const {
    const int half = handleWidth() / 2;
    return half + int(std::lround(position * float(width() - 2 * half - 1)));
}

float RangeGradientSlider::positionOf(int x) const {
    const int half = handleWidth() / 2;
    const int span = std::max(1, width() - 2 * half - 1);
    return std::clamp(float(x - half) / float(span), 0.0f, 1.0f);
}

int RangeGradientSlider::handleAt(int x) const {
    int best = -1;
    int distance = handleWidth();
    for (std::size_t i = 0; i < m_points.size(); ++i)
        if (const int d = std::abs(xOf(m_points[i]) - x); d <= distance) {
            // Of handles on one spot, the one whose free side the press lies on.
            if (d < distance || (best >= 0 && x > xOf(m_points[i])))
                best = int(i);
            distance = d;
        }
    return best;
}

void RangeGradientSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int half = handleWidth() / 2;
    const int barHeight = std::max(4, height() / 2);
    const QRect bar(half, 0, width() - 2 * half, barHeight);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(bar, gradient);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const int x = xOf(m_points[i]);
        QPainterPath marker;
        marker.moveTo(x, barHeight);
        marker.lineTo(x + half, height() - 1);
        marker.lineTo(x - half, height() - 1);
        marker.closeSubpath();
        painter.setPen(QPen(m_colors[i].second, 1));
        painter.setBrush(m_colors[i].first);
        painter.drawPath(marker);
    }
}

void RangeGradientSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int x = int(event->position().x());
    m_dragged = handleAt(x);
    m_dragAlone = !m_glued || (event->modifiers() & Qt::AltModifier);
    if (m_dragged >= 0)
        m_grabOffset = m_points[std::size_t(m_dragged)] - positionOf(x);
}

void RangeGradientSlider::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragged < 0)
        return;
    moveHandle(m_dragged, positionOf(int(event->position().x())) + m_grabOffset, m_dragAlone);
}

void RangeGradientSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_dragged < 0)
        return;
    m_dragged = -1;
    m_settle.stop();
    if (m_deferred)
        emit defferedValueChanged();
}

void RangeGradientSlider::updSlider(int handle, float position, bool alone) {
    if (handle < 0 || std::size_t(handle) >= m_points.size() || std::isnan(position))
        return;
    if (std::fabs(std::clamp(position, 0.0f, 1.0f) - m_points[std::size_t(handle)]) < 1e-4f)
        return;
    moveHandle(handle, position, alone);
}

void RangeGradientSlider::moveHandle(int handle, float position, bool alone) {
    const std::size_t count = m_points.size();
    const std::size_t first = alone ? std::size_t(handle) : std::size_t(handle) & ~std::size_t(1);
    const std::size_t last = alone ? first : std::min(first + 1, count - 1);
    float shift = std::clamp(position, 0.0f, 1.0f) - m_points[std::size_t(handle)];
    // The group stops at its neighbours and at the ends of the bar.
    const float low = first > 0 && !m_overlap ? m_points[first - 1] : 0.0f;
    const float high = last + 1 < count && !m_overlap ? m_points[last + 1] : 1.0f;
    shift = std::clamp(shift, low - m_points[first], high - m_points[last]);
    if (shift == 0)
        return;
    for (std::size_t i = first; i <= last; ++i) {
        m_points[i] += shift;
        emit valueChanged(int(i), m_points[i]);
    }
    update();
    settle();
}

void RangeGradientSlider::settle() {
    if (!m_deferred)
        return;
    m_moved = true;
    m_quietTicks = 0;
    if (!m_settle.isActive())
        m_settle.start();
}

} // namespace Nirax::GUI
