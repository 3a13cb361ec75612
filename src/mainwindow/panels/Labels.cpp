#include "mainwindow/panels/Labels.h"

#include "style/Icons.h"
#include "style/Measures.h"
#include "style/Scaling.h"
#include "style/Skin.h"
#include "style/StyleManager.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace Nirax {
using Style::scaled;
using Style::Skin;

namespace {

constexpr int headerHeight = 28;
constexpr int headerIndent = 12;
constexpr int chevronSide = 16;
constexpr double headlineFactor = 1.9;

} // namespace

SectionHeader::SectionHeader(QWidget* parent) : QToolButton(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QSize SectionHeader::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text()) + scaled(3 * headerIndent + chevronSide), scaled(headerHeight)};
}

void SectionHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inner = rect().adjusted(scaled(headerIndent), 0, -scaled(headerIndent), 0);
    painter.setFont(Style::Measure::titleFont(font()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (isCheckable()) {
        const QSize size(scaled(chevronSide), scaled(chevronSide));
        const QRect place = QStyle::alignedRect(layoutDirection(), Qt::AlignRight | Qt::AlignVCenter, size, inner);
        Style::iconByPrefix(isChecked() ? "chevron-up" : "chevron-down").paint(&painter, place);
    }
}

Divider::Divider(QWidget* parent) : QWidget(parent) {
    Style::setUnscaled(this);
}

void Divider::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Skin::getColor(Skin::SepartingLines));
}

QuietLabel::QuietLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

QSize QuietLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void QuietLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Skin::getColor(Skin::SecondaryText));
    painter.drawText(rect(), int(alignment()), fontMetrics().elidedText(text(), Qt::ElideMiddle, width() + 1));
}

Headline::Headline(QWidget* parent) : QLabel(parent) {
    enlarge();
}

void Headline::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange)
        enlarge();
    QLabel::changeEvent(event);
}

void Headline::enlarge() {
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * headlineFactor);
    setFont(large);
}

void AppIconLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QApplication::windowIcon().paint(&painter, rect());
}

} // namespace Nirax
