// Draws one element of the program's style. It lives for one call of the style, and leaves the painter as it was.
// ControlPainter.cpp has the strokes and the choice of element, PaintInputs.cpp the controls that take input, and
// PaintContainers.cpp frames, tabs and menus.
#pragma once

#include "style/NiraxStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace Nirax::Style {

class ControlPainter {
public:
    ControlPainter(const NiraxStyle& style, const QStyleOption& option, QPainter& painter, const QWidget* widget);
    ~ControlPainter();
    Q_DISABLE_COPY_MOVE(ControlPainter)

    /// False for an element that is left to the toolkit.
    bool draw(QStyle::PrimitiveElement element);
    bool draw(QStyle::ControlElement element);
    bool draw(QStyle::ComplexControl control);

private:
    /// Calls `member` if the option is of the kind that it takes.
    template <class Option>
    bool drawAs(bool (ControlPainter::*member)(const Option&)) {
        const auto* option = qstyleoption_cast<const Option*>(&m_option);
        return option && (this->*member)(*option);
    }

    bool is(QStyle::StateFlag flag) const { return m_option.state.testFlag(flag); }
    bool enabled() const { return is(QStyle::State_Enabled); }
    bool hovered() const { return enabled() && is(QStyle::State_MouseOver); }
    bool focusedByKey() const { return is(QStyle::State_HasFocus) && is(QStyle::State_KeyboardFocusChange); }
    bool shaped(const char* shape) const;

    int px(double length) const { return m_style.px(length); }
    int hairline() const { return std::max(1, int(m_style.scale())); }
    QRect part(QStyle::ComplexControl control, QStyle::SubControl part) const;

    QColor color(QPalette::ColorRole role) const;
    /// Faded when the control is disabled.
    QColor color(Skin::ColorId id) const;
    QColor quietText() const;
    /// A translucent veil of the text colour, which shows on any background.
    QColor veil(float opacity) const;
    static QColor translucent(QColor color, float opacity);

    void box(const QRectF& rect, double radius, const QColor& fill, const QColor& border = {});
    /// A hairline along one edge, or through the middle, of a rectangle.
    void rule(const QRect& rect, Qt::Orientation orientation, Qt::Alignment where = Qt::AlignCenter);
    /// Joins points given in design units about `centre`.
    void stroke(const QPointF& centre, std::initializer_list<QPointF> points, const QColor& color, double width);
    void chevron(const QRectF& rect, Qt::ArrowType direction, const QColor& color, double reach = 3.5);
    void checkMark(const QRectF& rect, const QColor& color);
    void text(const QRect& rect, Qt::Alignment alignment, const QString& text, const QColor& color);

    void buttonPanel(bool bare);
    bool pushButtonBevel(const QStyleOptionButton& button);
    bool pushButtonLabel(const QStyleOptionButton& button);
    bool toolButton(const QStyleOptionToolButton& button);
    void indicator(bool round);
    void field();
    bool lineEdit(const QStyleOptionFrame& frame);
    bool spinBox(const QStyleOptionSpinBox& box);
    bool comboBox(const QStyleOptionComboBox& combo);
    bool slider(const QStyleOptionSlider& slider);
    void sliderGroove(const QStyleOptionSlider& slider);
    void sliderTicks(const QStyleOptionSlider& slider);
    bool scrollBar(const QStyleOptionSlider& bar);
    bool progress(const QStyleOptionProgressBar& bar);

    bool shapedFrame(const QStyleOptionFrame& frame);
    bool groupFrame(const QStyleOptionFrame& frame);
    bool groupBox(const QStyleOptionGroupBox& group);
    void tabMarker(bool selected, Qt::Alignment edge);
    bool tab(const QStyleOptionTab& tab);
    bool tabPages(const QStyleOptionTabWidgetFrame& frame);
    bool menuItem(const QStyleOptionMenuItem& item);
    bool menuBarItem(const QStyleOptionMenuItem& item);
    bool selectedItem(const QStyleOptionViewItem& item);
    bool headerSection(const QStyleOptionHeader& header);
    bool sortArrow(const QStyleOptionHeader& header);

    const NiraxStyle& m_style;
    const QStyleOption& m_option;
    QPainter& m_painter;
    const QWidget* m_widget;
};

} // namespace Nirax::Style
