#include "gui/SkinnedSlider.h"

#include "base/Rounding.h"
#include "gui/Outline.h"
#include "style/StyleManager.h"

#include <QStyleOptionSlider>
#include <QStylePainter>

namespace Nirax::GUI {

SkinnedSlider::SkinnedSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    connect(this, &QSlider::valueChanged, this, [this](int value) {
        if (isMapped())
            emit valueDoubleChanged(toDouble(value));
    });
}

void SkinnedSlider::setDoubleRange(double from, double to) {
    m_from = from;
    m_to = to;
}

double SkinnedSlider::toDouble(int value) const {
    if (!isMapped())
        return value;
    const double span = double(maximum()) - minimum();
    return span > 0 ? std::lerp(m_from, m_to, (double(value) - minimum()) / span) : m_from;
}

int SkinnedSlider::fromDouble(double value) const {
    if (!isMapped())
        return roundTo(value);
    return roundTo(std::lerp(double(minimum()), double(maximum()), clampUnit((value - m_from) / (m_to - m_from))));
}

void SkinnedSlider::setColors(const QList<QColor>& colors) {
    m_colors = colors;
    update();
}

void SkinnedSlider::paintEvent(QPaintEvent* event) {
    if (m_colors.isEmpty())
        return QSlider::paintEvent(event);

    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRectF lane = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const double radius = Style::scaled(3);
    QLinearGradient gradient(lane.topLeft(), lane.topRight());
    for (qsizetype stop = 0; stop < m_colors.size(); ++stop)
        gradient.setColorAt(double(stop) / double(std::max<qsizetype>(m_colors.size() - 1, 1)), m_colors[stop]);

    QStylePainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.setOpacity(opacityOf(*this));
    painter.drawRoundedRect(QRectF(lane.x(), lane.center().y() - radius, lane.width(), 2 * radius), radius, radius);
    painter.setOpacity(1);
    option.subControls = QStyle::SC_SliderHandle;
    painter.drawComplexControl(QStyle::CC_Slider, option);
}

} // namespace Nirax::GUI
