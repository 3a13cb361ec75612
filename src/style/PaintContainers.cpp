#include "style/ControlPainter.h"

#include "style/Measures.h"
#include "style/Shapes.h"

#include <QFrame>
#include <QGroupBox>

namespace Nirax::Style {
namespace {

bool isNorth(QTabBar::Shape shape) {
    return shape == QTabBar::RoundedNorth || shape == QTabBar::TriangularNorth;
}

bool isSouth(QTabBar::Shape shape) {
    return shape == QTabBar::RoundedSouth || shape == QTabBar::TriangularSouth;
}

} // namespace

bool ControlPainter::shapedFrame(const QStyleOptionFrame& frame) {
    // A frame whose owner chose its colour keeps it.
    if (m_widget && m_widget->testAttribute(Qt::WA_SetPalette) && !is(QStyle::State_Sunken))
        return false;
    switch (frame.frameShape) {
    case QFrame::HLine: rule(frame.rect, Qt::Horizontal); return true;
    case QFrame::VLine: rule(frame.rect, Qt::Vertical); return true;
    case QFrame::Box:
    case QFrame::Panel:
    case QFrame::StyledPanel:
    case QFrame::WinPanel: return draw(QStyle::PE_Frame);
    default: return false;
    }
}

// A flat group has only a line that continues its title.
bool ControlPainter::groupFrame(const QStyleOptionFrame& frame) {
    const auto* group = qobject_cast<const QGroupBox*>(m_widget);
    if (!(frame.features & QStyleOptionFrame::Flat)) {
        box(frame.rect, 5, veil(0.025f), color(Skin::SepartingLines));
    } else if (group && !group->title().isEmpty()) {
        const QFontMetrics metrics(Measure::titleFont(group->font()));
        const int check = group->isCheckable() ? px(Measure::indicator + 6) : 0;
        const int start = check + metrics.size(Qt::TextShowMnemonic, group->title()).width() + px(12);
        rule(QRect(start, 1, group->width() - start - px(2), metrics.height() + px(8)), Qt::Horizontal);
    }
    return true;
}

bool ControlPainter::groupBox(const QStyleOptionGroupBox& group) {
    QStyleOptionFrame frame;
    frame.rect = part(QStyle::CC_GroupBox, QStyle::SC_GroupBoxFrame);
    frame.features = group.features;
    groupFrame(frame);

    m_painter.setFont(Measure::titleFont(m_painter.font()));
    text(part(QStyle::CC_GroupBox, QStyle::SC_GroupBoxLabel), Qt::AlignLeft, group.text, color(QPalette::WindowText));
    if (group.subControls & QStyle::SC_GroupBoxCheckBox) {
        QStyleOptionButton check;
        check.QStyleOption::operator=(group);
        check.rect = part(QStyle::CC_GroupBox, QStyle::SC_GroupBoxCheckBox);
        m_style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, &m_painter, m_widget);
    }
    return true;
}

void ControlPainter::tabMarker(bool selected, Qt::Alignment edge) {
    const QRect& rect = m_option.rect;
    if (focusedByKey())
        box(rect, Measure::radius, translucent(color(QPalette::Link), 0.17f));
    if (selected || hovered()) {
        box(QStyle::alignedRect(Qt::LeftToRight, edge | Qt::AlignHCenter, {rect.width() - px(8), px(2)}, rect), 1,
            selected ? color(QPalette::Highlight) : color(Skin::ScrollHandle));
    }
}

bool ControlPainter::tab(const QStyleOptionTab& tab) {
    if (!isNorth(tab.shape) && !isSouth(tab.shape))
        return false;
    const bool selected = is(QStyle::State_Selected);
    tabMarker(selected, isNorth(tab.shape) ? Qt::AlignBottom : Qt::AlignTop);

    QStyleOptionTab label = tab;
    if (!selected && !hovered())
        label.palette.setColor(QPalette::WindowText, quietText());
    m_style.drawControl(QStyle::CE_TabBarTabLabel, &label, &m_painter, m_widget);
    return true;
}

bool ControlPainter::tabPages(const QStyleOptionTabWidgetFrame& frame) {
    if (shaped(niraxShapeBorderOver))
        rule(frame.rect, Qt::Horizontal, isSouth(frame.shape) ? Qt::AlignBottom : Qt::AlignTop);
    else
        box(frame.rect, Measure::radius, {}, color(Skin::SepartingLines));
    return true;
}

bool ControlPainter::menuItem(const QStyleOptionMenuItem& item) {
    const QRect& rect = item.rect;
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        rule(rect.adjusted(px(6), 0, -px(6), 0), Qt::Horizontal);
        return true;
    }

    const bool selected = enabled() && is(QStyle::State_Selected);
    const QColor ink = color(selected ? QPalette::HighlightedText : QPalette::Text);
    if (selected)
        box(rect, Measure::radius, color(QPalette::Highlight));

    const QRect gutter(rect.x(), rect.y(), px(Measure::menuGutter), rect.height());
    if (item.checked) {
        checkMark(gutter, ink);
    } else {
        const int side = m_style.pixelMetric(QStyle::PM_SmallIconSize);
        item.icon.paint(&m_painter, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, gutter),
                        Qt::AlignCenter,
                        selected    ? QIcon::Selected
                        : enabled() ? QIcon::Normal
                                    : QIcon::Disabled);
    }

    const QRect body = rect.adjusted(gutter.width(), 0, -px(Measure::menuTail) / 2, 0);
    m_painter.setFont(item.font);
    text(body, Qt::AlignLeft, item.text.section('\t', 0, 0), ink);
    text(body, Qt::AlignRight, item.text.section('\t', 1), selected ? ink : quietText());
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
        chevron(rect.adjusted(rect.width() - px(Measure::menuTail), 0, 0, 0), Qt::RightArrow, ink);
    return true;
}

bool ControlPainter::menuBarItem(const QStyleOptionMenuItem& item) {
    m_painter.fillRect(item.rect, color(QPalette::Window));
    if (enabled() && is(QStyle::State_Selected))
        box(item.rect, Measure::radius, veil(is(QStyle::State_Sunken) ? 0.17f : 0.09f));
    text(item.rect, Qt::AlignHCenter, item.text, color(QPalette::WindowText));
    return true;
}

// The selection lies behind an item's picture too, not only behind its text.
bool ControlPainter::selectedItem(const QStyleOptionViewItem& item) {
    if (!is(QStyle::State_Selected))
        return false;
    box(item.rect, item.decorationPosition == QStyleOptionViewItem::Top ? Measure::radius : 0,
        color(QPalette::Highlight));
    return true;
}

bool ControlPainter::headerSection(const QStyleOptionHeader& header) {
    m_painter.fillRect(header.rect, color(QPalette::Window));
    rule(header.rect, Qt::Horizontal, Qt::AlignBottom);
    rule(header.rect.adjusted(0, px(4), 0, -px(4)), Qt::Vertical, Qt::AlignRight);
    return true;
}

bool ControlPainter::sortArrow(const QStyleOptionHeader& header) {
    chevron(header.rect, header.sortIndicator == QStyleOptionHeader::SortUp ? Qt::DownArrow : Qt::UpArrow, quietText());
    return true;
}

} // namespace Nirax::Style
