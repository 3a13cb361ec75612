#include "style/ControlPainter.h"

#include "style/Measures.h"
#include "style/Shapes.h"

#include <QAbstractItemView>

namespace Nirax::Style {

ControlPainter::ControlPainter(const NiraxStyle& style, const QStyleOption& option, QPainter& painter,
                               const QWidget* widget)
    : m_style(style), m_option(option), m_painter(painter), m_widget(widget) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
}

ControlPainter::~ControlPainter() {
    m_painter.restore();
}

bool ControlPainter::draw(QStyle::PrimitiveElement element) {
    const QRect& rect = m_option.rect;
    switch (element) {
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonTool: buttonPanel(is(QStyle::State_AutoRaise)); return true;
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorItemViewItemCheck:
    case QStyle::PE_IndicatorRadioButton: indicator(element == QStyle::PE_IndicatorRadioButton); return true;
    case QStyle::PE_IndicatorArrowUp: chevron(rect, Qt::UpArrow, quietText()); return true;
    case QStyle::PE_IndicatorArrowDown: chevron(rect, Qt::DownArrow, quietText()); return true;
    case QStyle::PE_IndicatorArrowLeft: chevron(rect, Qt::LeftArrow, quietText()); return true;
    case QStyle::PE_IndicatorArrowRight: chevron(rect, Qt::RightArrow, quietText()); return true;
    case QStyle::PE_IndicatorBranch:
        if (is(QStyle::State_Children)) {
            chevron(rect, is(QStyle::State_Open) ? Qt::DownArrow : Qt::RightArrow,
                    is(QStyle::State_Selected) ? color(QPalette::HighlightedText) : quietText());
        }
        return true;
    case QStyle::PE_IndicatorHeaderArrow: return drawAs(&ControlPainter::sortArrow);
    case QStyle::PE_IndicatorToolBarSeparator:
        if (is(QStyle::State_Horizontal))
            rule(rect.adjusted(0, px(6), 0, -px(6)), Qt::Vertical);
        else
            rule(rect.adjusted(px(6), 0, -px(6), 0), Qt::Horizontal);
        return true;
    case QStyle::PE_PanelItemViewItem: return drawAs(&ControlPainter::selectedItem);
    case QStyle::PE_PanelLineEdit: return drawAs(&ControlPainter::lineEdit);
    case QStyle::PE_Frame: box(rect, 0, {}, focusedByKey() ? color(QPalette::Link) : color(Skin::Border)); return true;
    case QStyle::PE_PanelMenu: box(rect, 0, color(Skin::Popup), color(Skin::Border)); return true;
    case QStyle::PE_PanelTipLabel: box(rect, 0, color(QPalette::ToolTipBase), color(Skin::Border)); return true;
    case QStyle::PE_FrameGroupBox: return drawAs(&ControlPainter::groupFrame);
    case QStyle::PE_FrameTabWidget: return drawAs(&ControlPainter::tabPages);
    case QStyle::PE_FrameTabBarBase: rule(rect, Qt::Horizontal, Qt::AlignBottom); return true;
    case QStyle::PE_FrameFocusRect: // The other controls show their focus themselves.
        if (is(QStyle::State_KeyboardFocusChange) && qobject_cast<const QAbstractItemView*>(m_widget))
            box(rect, 0, {}, color(QPalette::Link));
        return true;
    case QStyle::PE_FrameMenu:
    case QStyle::PE_FrameStatusBarItem:
    case QStyle::PE_PanelScrollAreaCorner: return true;
    default: return false;
    }
}

bool ControlPainter::draw(QStyle::ControlElement element) {
    switch (element) {
    case QStyle::CE_PushButtonBevel: return drawAs(&ControlPainter::pushButtonBevel);
    case QStyle::CE_PushButtonLabel: return drawAs(&ControlPainter::pushButtonLabel);
    case QStyle::CE_ProgressBar: return drawAs(&ControlPainter::progress);
    case QStyle::CE_ShapedFrame: return drawAs(&ControlPainter::shapedFrame);
    case QStyle::CE_TabBarTab: return drawAs(&ControlPainter::tab);
    case QStyle::CE_MenuItem: return drawAs(&ControlPainter::menuItem);
    case QStyle::CE_MenuBarItem: return drawAs(&ControlPainter::menuBarItem);
    case QStyle::CE_HeaderSection: return drawAs(&ControlPainter::headerSection);
    case QStyle::CE_Splitter:
        rule(m_option.rect, is(QStyle::State_Horizontal) ? Qt::Vertical : Qt::Horizontal);
        return true;
    case QStyle::CE_SizeGrip:
        stroke(m_option.rect.bottomRight(), {{-8, -2}, {-2, -8}}, color(Skin::ScrollHandle), 1);
        stroke(m_option.rect.bottomRight(), {{-4, -2}, {-2, -4}}, color(Skin::ScrollHandle), 1);
        return true;
    case QStyle::CE_MenuBarEmptyArea:
    case QStyle::CE_ToolBar: m_painter.fillRect(m_option.rect, color(QPalette::Window)); return true;
    default: return false;
    }
}

bool ControlPainter::draw(QStyle::ComplexControl control) {
    switch (control) {
    case QStyle::CC_ToolButton: return drawAs(&ControlPainter::toolButton);
    case QStyle::CC_SpinBox: return drawAs(&ControlPainter::spinBox);
    case QStyle::CC_ComboBox: return drawAs(&ControlPainter::comboBox);
    case QStyle::CC_Slider: return drawAs(&ControlPainter::slider);
    case QStyle::CC_ScrollBar: return drawAs(&ControlPainter::scrollBar);
    case QStyle::CC_GroupBox: return drawAs(&ControlPainter::groupBox);
    default: return false;
    }
}

bool ControlPainter::shaped(const char* shape) const {
    return hasShape(m_widget, shape);
}

QRect ControlPainter::part(QStyle::ComplexControl control, QStyle::SubControl part) const {
    return m_style.subControlRect(control, qstyleoption_cast<const QStyleOptionComplex*>(&m_option), part, m_widget);
}

QColor ControlPainter::color(QPalette::ColorRole role) const {
    return m_option.palette.color(enabled() ? QPalette::Active : QPalette::Disabled, role);
}

QColor ControlPainter::color(Skin::ColorId id) const {
    return translucent(m_style.skin().color(id), enabled() ? 1.0f : 0.55f);
}

QColor ControlPainter::quietText() const {
    return enabled() ? color(Skin::SecondaryText) : color(QPalette::WindowText);
}

QColor ControlPainter::veil(float opacity) const {
    return translucent(color(QPalette::WindowText), opacity);
}

QColor ControlPainter::translucent(QColor color, float opacity) {
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

void ControlPainter::box(const QRectF& rect, double radius, const QColor& fill, const QColor& border) {
    const double inset = border.isValid() ? hairline() / 2.0 : 0;
    const double corner = std::min({radius * m_style.scale(), rect.width() / 2, rect.height() / 2}) - inset;
    m_painter.setPen(border.isValid() ? QPen(border, hairline(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                      : QPen(Qt::NoPen));
    m_painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    m_painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), corner, corner);
}

void ControlPainter::rule(const QRect& rect, Qt::Orientation orientation, Qt::Alignment where) {
    const QSize size = orientation == Qt::Horizontal ? QSize(rect.width(), 1) : QSize(1, rect.height());
    m_painter.fillRect(QStyle::alignedRect(Qt::LeftToRight, where, size, rect),
                       m_style.skin().color(Skin::SepartingLines));
}

void ControlPainter::stroke(const QPointF& centre, std::initializer_list<QPointF> points, const QColor& color,
                            double width) {
    QPolygonF line;
    for (const QPointF& point : points)
        line << centre + point * m_style.scale();
    m_painter.setPen(QPen(color, width * m_style.scale(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawPolyline(line);
}

void ControlPainter::chevron(const QRectF& rect, Qt::ArrowType direction, const QColor& color, double reach) {
    const double sign = direction == Qt::UpArrow || direction == Qt::LeftArrow ? -1 : 1;
    const bool vertical = direction == Qt::UpArrow || direction == Qt::DownArrow;
    const QPointF tip = vertical ? QPointF(0, sign * reach / 2) : QPointF(sign * reach / 2, 0);
    const QPointF wing = vertical ? QPointF(reach, 0) : QPointF(0, reach);
    stroke(rect.center(), {-tip - wing, tip, wing - tip}, color, 1.3);
}

void ControlPainter::checkMark(const QRectF& rect, const QColor& color) {
    stroke(rect.center(), {{-3.3, 0.2}, {-1, 2.6}, {3.4, -2.6}}, color, 1.7);
}

void ControlPainter::text(const QRect& rect, Qt::Alignment alignment, const QString& text, const QColor& color) {
    m_painter.setPen(color);
    m_painter.drawText(rect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextHideMnemonic, text);
}

} // namespace Nirax::Style
