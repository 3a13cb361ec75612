#include "style/NiraxStyle.h"

#include "style/ControlPainter.h"
#include "style/Icons.h"
#include "style/Scaling.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>

namespace Nirax::Style {

NiraxStyle::NiraxStyle(Skin skin) : QProxyStyle("Fusion"), m_skin(std::move(skin)) {}

const NiraxStyle* NiraxStyle::current() {
    const bool hasWidgets = qobject_cast<QApplication*>(QCoreApplication::instance());
    return hasWidgets ? qobject_cast<const NiraxStyle*>(QApplication::style()) : nullptr;
}

void NiraxStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (qobject_cast<QGroupBox*>(widget) || qobject_cast<QHeaderView*>(widget))
        widget->setAttribute(Qt::WA_Hover);
    rescale(widget, m_scale);
}

int NiraxStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* data) const {
    switch (hint) {
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_UnderlineShortcut: return false;
    case SH_Slider_AbsoluteSetButtons: return Qt::LeftButton;
    case SH_Slider_PageSetButtons: return Qt::MiddleButton;
    case SH_Table_GridLineColor: return int(m_skin.color(Skin::SepartingLines).rgba());
    default: return QProxyStyle::styleHint(hint, option, widget, data);
    }
}

QIcon NiraxStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    switch (icon) {
    case SP_MessageBoxInformation: return iconByPrefix("message/information");
    case SP_MessageBoxQuestion: return iconByPrefix("message/question");
    case SP_MessageBoxWarning: return iconByPrefix("message/warning");
    case SP_MessageBoxCritical: return iconByPrefix("message/critical");
    default: return QProxyStyle::standardIcon(icon, option, widget);
    }
}

// A selected thumbnail keeps its colours.
QPixmap NiraxStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const {
    return mode == QIcon::Selected ? pixmap : QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

void NiraxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (!ControlPainter(*this, *option, *painter, widget).draw(element))
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void NiraxStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (!ControlPainter(*this, *option, *painter, widget).draw(element))
        QProxyStyle::drawControl(element, option, painter, widget);
}

void NiraxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const {
    if (!ControlPainter(*this, *option, *painter, widget).draw(control))
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace Nirax::Style
