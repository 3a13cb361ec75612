#include "style/ControlPainter.h"

#include "style/Measures.h"
#include "style/Shapes.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QTimer>

namespace Nirax::Style {
namespace {

constexpr int fullyRound = 100;

bool isProminent(const QStyleOption& option, const QWidget* widget) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const bool isDefault = button && button->features.testFlag(QStyleOptionButton::DefaultButton);
    return option.state.testFlag(QStyle::State_Enabled) && (isDefault || hasShape(widget, niraxShapeAccent));
}

// A band of the given thickness through the middle of a rectangle.
QRect band(const QRect& rect, Qt::Orientation orientation, int thickness) {
    const QSize size = orientation == Qt::Horizontal ? QSize(rect.width(), thickness) : QSize(thickness, rect.height());
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, rect);
}

// Where a slider's handle has its centre at a value.
int centreAt(const QStyleOptionSlider& slider, int value, int handle) {
    const bool horizontal = slider.orientation == Qt::Horizontal;
    const int span = (horizontal ? slider.rect.width() : slider.rect.height()) - handle;
    return (horizontal ? slider.rect.x() : slider.rect.y()) + handle / 2
           + QStyle::sliderPositionFromValue(slider.minimum, slider.maximum, value, span, slider.upsideDown);
}

// Repaints a widget once more in a moment. A paint event that calls this keeps an animation going.
void requestFrame(QWidget* widget) {
    const QString name = "niraxFrameTimer";
    auto* timer = widget->findChild<QTimer*>(name, Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(widget);
        timer->setObjectName(name);
        timer->setSingleShot(true);
        timer->callOnTimeout(widget, qOverload<>(&QWidget::update));
    }
    timer->start(25);
}

} // namespace

void ControlPainter::buttonPanel(bool bare) {
    const QRect& rect = m_option.rect;
    const bool pressed = is(QStyle::State_Sunken);
    const QColor focus = focusedByKey() ? color(QPalette::Link) : QColor();

    if (isProminent(m_option, m_widget)) {
        const QColor accent = color(QPalette::Highlight);
        box(rect, Measure::radius, pressed ? accent.darker(118) : hovered() ? accent.lighter(110) : accent);
        if (focus.isValid())
            box(rect.adjusted(px(2), px(2), -px(2), -px(2)), 2, {}, color(QPalette::HighlightedText));
    } else if (is(QStyle::State_On) && enabled()) {
        const QColor tint = translucent(color(QPalette::Link), pressed ? 0.3f : hovered() ? 0.23f : 0.17f);
        box(rect, Measure::radius, tint, bare ? focus : translucent(color(QPalette::Link), focus.isValid() ? 1 : 0.5f));
    } else if (bare) {
        box(rect, Measure::radius, pressed ? veil(0.17f) : hovered() ? veil(0.09f) : QColor(), focus);
    } else {
        const QColor fill = pressed     ? color(Skin::ButtonPressed)
                            : hovered() ? color(Skin::ButtonHover)
                                        : color(QPalette::Button);
        box(rect, Measure::radius, fill, focus.isValid() ? focus : color(Skin::Border));
    }
}

bool ControlPainter::pushButtonBevel(const QStyleOptionButton& button) {
    if (shaped(niraxShapeTab))
        tabMarker(is(QStyle::State_On), Qt::AlignBottom);
    else
        buttonPanel(button.features.testFlag(QStyleOptionButton::Flat) || shaped(niraxShapeNone));
    if (button.features & QStyleOptionButton::HasMenu)
        chevron(button.rect.adjusted(button.rect.width() - px(20), 0, 0, 0), Qt::DownArrow, quietText());
    return true;
}

bool ControlPainter::pushButtonLabel(const QStyleOptionButton& button) {
    const bool prominent = isProminent(button, m_widget);
    const bool quiet = shaped(niraxShapeTab) && !is(QStyle::State_On) && !hovered();
    const QSize icon = button.icon.isNull() ? QSize(0, 0) : button.iconSize;
    const int gap = icon.isEmpty() || button.text.isEmpty() ? 0 : px(6);
    const int textWidth =
        button.text.isEmpty() ? 0 : button.fontMetrics.size(Qt::TextShowMnemonic, button.text).width();

    QRect rest = button.rect;
    if (button.features & QStyleOptionButton::HasMenu)
        rest.adjust(0, 0, -px(12), 0);
    rest.adjust(std::max(0, (rest.width() - icon.width() - gap - textWidth) / 2), 0, 0, 0);
    button.icon.paint(&m_painter, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, icon, rest),
                      Qt::AlignCenter,
                      prominent   ? QIcon::Selected
                      : enabled() ? QIcon::Normal
                                  : QIcon::Disabled,
                      is(QStyle::State_On) ? QIcon::On : QIcon::Off);
    text(rest.adjusted(icon.width() + gap, 0, 0, 0), Qt::AlignLeft, button.text,
         quiet ? quietText() : color(prominent ? QPalette::HighlightedText : QPalette::ButtonText));
    return true;
}

bool ControlPainter::toolButton(const QStyleOptionToolButton& button) {
    buttonPanel(is(QStyle::State_AutoRaise) || shaped(niraxShapeNone) || shaped(niraxShapeToolType));

    QStyleOptionToolButton label = button;
    label.rect = part(QStyle::CC_ToolButton, QStyle::SC_ToolButton);
    // A main button is often made wider than its label needs.
    const int spare = shaped(niraxShapeAccent) ? std::max(button.rect.width() - m_widget->sizeHint().width(), 0) : 0;
    if (button.toolButtonStyle == Qt::ToolButtonTextBesideIcon)
        label.rect.adjust(px(3) + spare / 2, 0, 0, 0);
    else if (button.toolButtonStyle == Qt::ToolButtonTextUnderIcon)
        label.rect.adjust(0, px(2), 0, -px(2));
    if (isProminent(button, m_widget)) {
        label.palette.setColor(QPalette::ButtonText, color(QPalette::HighlightedText));
        if (!button.icon.isNull())
            label.icon = button.icon.pixmap(button.iconSize, m_painter.device()->devicePixelRatio(), QIcon::Selected);
    }
    m_style.drawControl(QStyle::CE_ToolButtonLabel, &label, &m_painter, m_widget);

    if (button.features & QStyleOptionToolButton::MenuButtonPopup) {
        chevron(part(QStyle::CC_ToolButton, QStyle::SC_ToolButtonMenu), Qt::DownArrow, quietText(), 2.5);
    } else if (button.features & QStyleOptionToolButton::HasMenu) {
        const QRect corner =
            QStyle::alignedRect(button.direction, Qt::AlignRight | Qt::AlignBottom, {px(9), px(8)}, button.rect);
        chevron(corner, Qt::DownArrow, quietText(), 2);
    }
    return true;
}

void ControlPainter::indicator(bool round) {
    const int side = std::min(m_option.rect.width(), m_option.rect.height());
    const QRectF rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, m_option.rect);
    const int radius = round ? fullyRound : 3;
    if (!is(QStyle::State_On) && !is(QStyle::State_NoChange)) {
        box(rect, radius, focusedByKey() ? translucent(color(QPalette::Link), 0.25f) : color(QPalette::Base),
            hovered() || focusedByKey() ? color(QPalette::Link) : color(Skin::ScrollHandle));
        return;
    }

    const QColor accent = color(QPalette::Highlight);
    const QColor mark = color(QPalette::HighlightedText);
    box(rect, radius, hovered() ? accent.lighter(110) : accent, focusedByKey() ? color(QPalette::Text) : QColor());
    if (round)
        box(rect.adjusted(px(4), px(4), -px(4), -px(4)), fullyRound, mark);
    else if (is(QStyle::State_NoChange))
        stroke(rect.center(), {{-3, 0}, {3, 0}}, mark, 2);
    else
        checkMark(rect, mark);
}

void ControlPainter::field() {
    const QColor border = is(QStyle::State_HasFocus) ? color(QPalette::Link)
                          : hovered()                ? color(Skin::ScrollHandle)
                                                     : color(Skin::FieldBorder);
    box(m_option.rect, Measure::radius, color(QPalette::Base), border);
}

bool ControlPainter::lineEdit(const QStyleOptionFrame& frame) {
    if (frame.lineWidth > 0) {
        field();
        return true;
    }
    // These have drawn the field already.
    const QWidget* parent = m_widget ? m_widget->parentWidget() : nullptr;
    return qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent);
}

bool ControlPainter::spinBox(const QStyleOptionSpinBox& box) {
    field();
    if (box.buttonSymbols == QAbstractSpinBox::NoButtons)
        return true;
    const auto arrow = [&](QStyle::SubControl button, QAbstractSpinBox::StepEnabledFlag step, Qt::ArrowType direction) {
        const bool usable = enabled() && box.stepEnabled.testFlag(step);
        const bool active = usable && box.activeSubControls == button;
        const QPointF inwards(-px(1), direction == Qt::UpArrow ? px(2) : -px(2));
        chevron(QRectF(part(QStyle::CC_SpinBox, button)).translated(inwards), direction,
                active ? color(QPalette::Link) : translucent(color(Skin::SecondaryText), usable ? 0.9f : 0.35f), 2.5);
    };
    arrow(QStyle::SC_SpinBoxUp, QAbstractSpinBox::StepUpEnabled, Qt::UpArrow);
    arrow(QStyle::SC_SpinBoxDown, QAbstractSpinBox::StepDownEnabled, Qt::DownArrow);
    return true;
}

bool ControlPainter::comboBox(const QStyleOptionComboBox& combo) {
    if (combo.editable)
        field();
    else
        buttonPanel(!combo.frame);
    chevron(part(QStyle::CC_ComboBox, QStyle::SC_ComboBoxArrow), Qt::DownArrow, quietText());
    return true;
}

bool ControlPainter::slider(const QStyleOptionSlider& slider) {
    if (slider.subControls & QStyle::SC_SliderGroove)
        sliderGroove(slider);
    if (slider.subControls & QStyle::SC_SliderTickmarks)
        sliderTicks(slider);
    if (slider.subControls & QStyle::SC_SliderHandle) {
        const QRect handle = part(QStyle::CC_Slider, QStyle::SC_SliderHandle);
        const bool lit = hovered() || is(QStyle::State_Sunken) || is(QStyle::State_HasFocus);
        const QRect knob = lit ? handle : handle.adjusted(px(1), px(1), -px(1), -px(1));
        box(knob, fullyRound, enabled() ? color(Skin::Handle) : color(QPalette::Window),
            lit ? color(QPalette::Link) : color(Skin::ScrollHandle));
        if (is(QStyle::State_HasFocus))
            box(handle.adjusted(px(4), px(4), -px(4), -px(4)), fullyRound, color(QPalette::Highlight));
    }
    return true;
}

// The groove is filled from zero, so a range about zero shows the direction of the change.
void ControlPainter::sliderGroove(const QStyleOptionSlider& slider) {
    const QRect groove = band(part(QStyle::CC_Slider, QStyle::SC_SliderGroove), slider.orientation, 2 * px(2));
    box(groove, fullyRound, color(Skin::Groove));

    const int handle = px(Measure::sliderHandle);
    const bool aboutZero = slider.minimum < 0 && slider.maximum > 0;
    const int origin = aboutZero ? centreAt(slider, 0, handle)
                                 : centreAt(slider, slider.minimum, handle) + (slider.upsideDown ? 1 : -1) * handle / 2;
    const int position = centreAt(slider, slider.sliderPosition, handle);
    const int start = std::min(origin, position);
    const int length = std::abs(position - origin);
    box(slider.orientation == Qt::Horizontal ? QRect(start, groove.y(), length, groove.height())
                                             : QRect(groove.x(), start, groove.width(), length),
        fullyRound, color(QPalette::Highlight));
}

void ControlPainter::sliderTicks(const QStyleOptionSlider& slider) {
    const qint64 interval = slider.tickInterval > 0 ? slider.tickInterval : slider.pageStep;
    const bool horizontal = slider.orientation == Qt::Horizontal;
    const QRect lane = part(QStyle::CC_Slider, QStyle::SC_SliderGroove);
    const int room = (horizontal ? lane.width() : lane.height()) / 3;
    if (interval <= 0 || (qint64(slider.maximum) - slider.minimum) / interval > room)
        return;

    const int length = px(Measure::sliderTicks);
    const auto tick = [&](int at, int side) {
        m_painter.fillRect(horizontal ? QRect(at, lane.y() + side, 1, length) : QRect(lane.x() + side, at, length, 1),
                           color(Skin::Groove));
    };
    const int handle = px(Measure::sliderHandle);
    for (qint64 value = slider.minimum; value <= slider.maximum; value += interval) {
        if (slider.tickPosition & QSlider::TicksAbove)
            tick(centreAt(slider, int(value), handle), 0);
        if (slider.tickPosition & QSlider::TicksBelow)
            tick(centreAt(slider, int(value), handle), handle - length);
    }
}

bool ControlPainter::scrollBar(const QStyleOptionSlider& bar) {
    m_painter.fillRect(bar.rect, color(QPalette::Window));
    if (shaped(niraxShapeScrollOver))
        m_painter.fillRect(bar.rect, veil(0.05f));
    if (bar.minimum == bar.maximum)
        return true;
    const int inset = px(hovered() ? 2 : 3);
    box(part(QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider).adjusted(inset, inset, -inset, -inset), fullyRound,
        is(QStyle::State_Sunken) ? color(QPalette::Highlight)
                                 : translucent(color(Skin::ScrollHandle), hovered() ? 1 : 0.75f));
    return true;
}

bool ControlPainter::progress(const QStyleOptionProgressBar& bar) {
    if (!is(QStyle::State_Horizontal))
        return false;
    QRect rect = bar.rect;
    if (bar.textVisible && !bar.text.isEmpty()) {
        text(rect, Qt::AlignRight, bar.text, quietText());
        rect.adjust(0, 0, -px(6) - bar.fontMetrics.horizontalAdvance(bar.text.size() > 4 ? bar.text : "100%"), 0);
    }
    const QRectF track = band(rect, Qt::Horizontal, std::min(px(6), rect.height()));
    box(track, fullyRound, color(Skin::Groove));

    double from = 0;
    double to = (double(bar.progress) - bar.minimum) / std::max(double(bar.maximum) - bar.minimum, 1.0);
    if (bar.minimum == 0 && bar.maximum == 0) {
        constexpr int sweepMS = 1400;
        constexpr double length = 0.3;
        to = (1 + length) * double(QDeadlineTimer::current().deadline() % sweepMS) / sweepMS;
        from = std::max(to - length, 0.0);
        if (auto* widget = qobject_cast<QWidget*>(bar.styleObject))
            requestFrame(widget);
    }
    if (to > from) {
        box(track.adjusted(from * track.width(), 0, (std::min(to, 1.0) - 1) * track.width(), 0), fullyRound,
            color(QPalette::Highlight));
    }
    return true;
}

} // namespace Nirax::Style
