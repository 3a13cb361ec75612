#include "gui/NiraxToolButtonStyle.h"

#include <QStyleOptionToolButton>
#include <QWidget>

void NiraxToolButtonStyle::polish(QWidget* widget) {
    widget->setAttribute(Qt::WA_Hover);
}

void NiraxToolButtonStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (control != CC_ToolButton || !button)
        return QCommonStyle::drawComplexControl(control, option, painter, widget);

    const State state = button->state;
    const bool pressed = state & (State_Sunken | State_On);
    const QIcon::Mode mode = !(state & State_Enabled)                ? QIcon::Disabled
                             : (state & State_MouseOver) && !pressed ? QIcon::Active
                                                                     : QIcon::Normal;
    const QRect rect = alignedRect(button->direction, Qt::AlignCenter, button->iconSize, button->rect);
    button->icon.paint(painter, rect, Qt::AlignCenter, mode, pressed ? QIcon::On : QIcon::Off);
}
