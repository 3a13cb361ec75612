#include "style/NiraxStyle.h"

#include "style/Measures.h"
#include "style/Shapes.h"

#include <QApplication>
#include <QStyleOption>
#include <QWidget>

namespace Nirax::Style {
namespace {

constexpr int spinButtonWidth = 14;
constexpr int comboArrowWidth = 20;
constexpr int fieldPadding = 4;
constexpr int minimumScrollHandle = 28;

constexpr std::pair<QStyle::PixelMetric, int> scaledMetrics[] = {
    {QStyle::PM_ButtonIconSize, 16},
    {QStyle::PM_ButtonShiftHorizontal, 0},
    {QStyle::PM_ButtonShiftVertical, 0},
    {QStyle::PM_CheckBoxLabelSpacing, 6},
    {QStyle::PM_DockWidgetSeparatorExtent, 3},
    {QStyle::PM_ExclusiveIndicatorHeight, Measure::indicator},
    {QStyle::PM_ExclusiveIndicatorWidth, Measure::indicator},
    {QStyle::PM_FocusFrameHMargin, 3},
    {QStyle::PM_HeaderDefaultSectionSizeHorizontal, 100},
    {QStyle::PM_HeaderMargin, 4},
    {QStyle::PM_HeaderMarkSize, 12},
    {QStyle::PM_IconViewIconSize, 32},
    {QStyle::PM_IndicatorHeight, Measure::indicator},
    {QStyle::PM_IndicatorWidth, Measure::indicator},
    {QStyle::PM_LargeIconSize, 32},
    {QStyle::PM_LayoutBottomMargin, 11},
    {QStyle::PM_LayoutHorizontalSpacing, 7},
    {QStyle::PM_LayoutLeftMargin, 11},
    {QStyle::PM_LayoutRightMargin, 11},
    {QStyle::PM_LayoutTopMargin, 11},
    {QStyle::PM_LayoutVerticalSpacing, 7},
    {QStyle::PM_ListViewIconSize, 16},
    {QStyle::PM_MenuBarHMargin, 4},
    {QStyle::PM_MenuBarItemSpacing, 0},
    {QStyle::PM_MenuBarVMargin, 2},
    {QStyle::PM_MenuButtonIndicator, 12},
    {QStyle::PM_MenuHMargin, 5},
    {QStyle::PM_MenuVMargin, 5},
    {QStyle::PM_MessageBoxIconSize, 40},
    {QStyle::PM_RadioButtonLabelSpacing, 6},
    {QStyle::PM_ScrollBarSliderMin, minimumScrollHandle},
    {QStyle::PM_SliderControlThickness, Measure::sliderHandle},
    {QStyle::PM_SliderLength, Measure::sliderHandle},
    {QStyle::PM_SliderThickness, Measure::sliderHandle},
    {QStyle::PM_SmallIconSize, 16},
    {QStyle::PM_SplitterWidth, 5},
    {QStyle::PM_TabBarIconSize, 16},
    {QStyle::PM_TabBarTabHSpace, 24},
    {QStyle::PM_TabBarTabOverlap, 0},
    {QStyle::PM_TabBarTabShiftVertical, 0},
    {QStyle::PM_TabBarTabVSpace, 13},
    {QStyle::PM_ToolBarIconSize, 24},
    {QStyle::PM_ToolBarItemMargin, 2},
    {QStyle::PM_ToolBarItemSpacing, 2},
    {QStyle::PM_ToolBarSeparatorExtent, 11},
    {QStyle::PM_ToolTipLabelFrameWidth, 4},
    {QStyle::PM_TreeViewIndentation, 18},
};

// The piece of a slider or scroll bar from `start`, `length` long.
QRect along(const QStyleOptionSlider& slider, const QRect& whole, int start, int length) {
    return slider.orientation == Qt::Horizontal ? QRect(whole.x() + start, whole.y(), length, whole.height())
                                                : QRect(whole.x(), whole.y() + start, whole.width(), length);
}

int lengthOf(const QStyleOptionSlider& slider) {
    return slider.orientation == Qt::Horizontal ? slider.rect.width() : slider.rect.height();
}

int positionOf(const QStyleOptionSlider& slider, int span) {
    return QStyle::sliderPositionFromValue(slider.minimum, slider.maximum, slider.sliderPosition, span,
                                           slider.upsideDown);
}

} // namespace

int NiraxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_ScrollBarExtent)
        return px(hasShape(widget, niraxShapeScrollMidi) ? 10 : 12);
    if (metric == PM_TabBarBaseOverlap)
        return 1;
    for (const auto& [known, length] : scaledMetrics) {
        if (known == metric)
            return px(length);
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize NiraxStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                   const QWidget* widget) const {
    const auto padded = [&](int width, int height, int minimumHeight = 0) {
        return QSize(contents.width() + px(width), std::max(contents.height() + px(height), px(minimumHeight)));
    };
    switch (type) {
    case CT_PushButton: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (hasShape(widget, niraxShapeNone) || !button || button->text.isEmpty())
            return padded(8, 8);
        if (hasShape(widget, niraxShapeTab))
            return padded(28, 4);
        return padded(24, 6, Measure::buttonHeight).expandedTo({px(72), 0});
    }
    case CT_ToolButton:
        if (hasShape(widget, niraxShapeNone))
            return padded(4, 4);
        return hasShape(widget, niraxShapeToolType) ? padded(10, 10) : padded(8, 8);
    case CT_LineEdit: {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        return frame && frame->lineWidth > 0 ? padded(2 * fieldPadding, 4, Measure::fieldHeight + 2) : contents;
    }
    case CT_SpinBox: return padded(fieldPadding + spinButtonWidth + 4, 2, Measure::fieldHeight);
    case CT_ComboBox: return padded(2 * fieldPadding + comboArrowWidth + 4, 4, Measure::fieldHeight + 2);
    case CT_CheckBox:
    case CT_RadioButton: return padded(Measure::indicator + 8, 4, Measure::indicator + 4);
    case CT_GroupBox: return padded(16, 6);
    case CT_ProgressBar:
    case CT_Slider: return contents;
    case CT_MenuBarItem: return padded(18, 8);
    case CT_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            return menuItemSize(*item, contents);
        break;
    case CT_ItemViewItem:
        return QProxyStyle::sizeFromContents(type, option, contents, widget).expandedTo({0, px(Measure::fieldHeight)});
    default: break;
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

QSize NiraxStyle::menuItemSize(const QStyleOptionMenuItem& item, const QSize& contents) const {
    if (item.menuItemType == QStyleOptionMenuItem::Separator)
        return {contents.width(), px(9)};
    const int shortcutGap = item.text.contains('\t') ? 28 : 4;
    return {contents.width() + px(Measure::menuGutter + shortcutGap + Measure::menuTail),
            std::max(contents.height(), px(24))};
}

QRect NiraxStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    if (element == SE_LineEditContents) {
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            return option->rect.adjusted(px(fieldPadding), 1, -px(fieldPadding), -1);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect NiraxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                 const QWidget* widget) const {
    const QRect whole = option->rect;
    const auto mirrored = [&](const QRect& rect) { return visualRect(option->direction, whole, rect); };
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);

    if (control == CC_SpinBox)
        return mirrored(spinBoxRect(*option, part));
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return mirrored(fieldRect(whole, px(comboArrowWidth)));
    if (control == CC_ComboBox && part == SC_ComboBoxArrow)
        return mirrored(whole.adjusted(whole.width() - px(comboArrowWidth), 0, 0, 0));
    if (control == CC_Slider && slider)
        return sliderRect(*slider, part);
    if (control == CC_ScrollBar && slider)
        return mirrored(scrollBarRect(*slider, part));
    if (control == CC_GroupBox && box)
        return mirrored(groupBoxRect(*box, part, widget));
    return QProxyStyle::subControlRect(control, option, part, widget);
}

QRect NiraxStyle::fieldRect(const QRect& whole, int buttonWidth) const {
    return whole.adjusted(px(fieldPadding), 1, -buttonWidth, -1);
}

QRect NiraxStyle::spinBoxRect(const QStyleOptionComplex& option, SubControl part) const {
    const auto* box = qstyleoption_cast<const QStyleOptionSpinBox*>(&option);
    const bool hasButtons = !box || box->buttonSymbols != QAbstractSpinBox::NoButtons;
    const QRect whole = option.rect;
    const QRect buttons = whole.adjusted(whole.width() - px(spinButtonWidth), 0, 0, 0);
    switch (part) {
    case SC_SpinBoxUp: return hasButtons ? buttons.adjusted(0, 0, 0, -whole.height() / 2) : QRect();
    case SC_SpinBoxDown: return hasButtons ? buttons.adjusted(0, whole.height() - whole.height() / 2, 0, 0) : QRect();
    case SC_SpinBoxEditField: return fieldRect(whole, px(hasButtons ? spinButtonWidth : fieldPadding));
    default: return whole;
    }
}

QRect NiraxStyle::sliderRect(const QStyleOptionSlider& slider, SubControl part) const {
    const int side = px(Measure::sliderHandle);
    const QSize size =
        slider.orientation == Qt::Horizontal ? QSize(slider.rect.width(), side) : QSize(side, slider.rect.height());
    const QRect lane = alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, slider.rect);
    return part == SC_SliderHandle ? along(slider, lane, positionOf(slider, lengthOf(slider) - side), side) : lane;
}

QRect NiraxStyle::scrollBarRect(const QStyleOptionSlider& bar, SubControl part) const {
    const int length = lengthOf(bar);
    const double range = double(bar.maximum) - bar.minimum;
    const int share = range > 0 ? int(length * (bar.pageStep / (range + bar.pageStep))) : length;
    const int handle = std::min(std::max(share, px(minimumScrollHandle)), length);
    const int start = positionOf(bar, length - handle);
    switch (part) {
    case SC_ScrollBarGroove: return bar.rect;
    case SC_ScrollBarSlider: return along(bar, bar.rect, start, handle);
    case SC_ScrollBarSubPage: return along(bar, bar.rect, 0, start);
    case SC_ScrollBarAddPage: return along(bar, bar.rect, start + handle, length - start - handle);
    default: return {};
    }
}

QRect NiraxStyle::groupBoxRect(const QStyleOptionGroupBox& box, SubControl part, const QWidget* widget) const {
    const bool checkable = box.subControls & SC_GroupBoxCheckBox;
    const QFontMetrics metrics(Measure::titleFont(widget ? widget->font() : QApplication::font()));
    const int titleHeight = box.text.isEmpty() && !checkable ? 0 : metrics.height() + px(8);
    const QRect title(box.rect.x() + px(2), box.rect.y(), box.rect.width(), titleHeight);
    const QRect body = box.rect.adjusted(0, titleHeight, 0, 0);
    const int side = px(Measure::indicator);
    switch (part) {
    case SC_GroupBoxCheckBox:
        return alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, {side, side}, title);
    case SC_GroupBoxLabel:
        return {title.x() + (checkable ? side + px(6) : 0), title.y(),
                metrics.size(Qt::TextShowMnemonic, box.text).width() + 1, titleHeight};
    case SC_GroupBoxContents:
        return box.features & QStyleOptionFrame::Flat ? body : body.adjusted(px(2), px(4), -px(2), -px(2));
    default: return body;
    }
}

} // namespace Nirax::Style
