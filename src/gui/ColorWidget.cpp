#include "gui/ColorWidget.h"

#include "gui/Swatch.h"

#include <QDropEvent>

namespace Nirax::GUI {

using DataStorage::ColorExchange;

ColorWidget::ColorWidget(QWidget* parent) : QWidget(parent) {
    setAcceptDrops(true);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setClearable(true);
}

void ColorWidget::setColor(const ColorExchange& color) {
    m_color = color;
    m_cleared = false;
    update();
    emit colorChanged(m_color);
    emit changed(int(m_color.GetQColor().rgba()));
}

void ColorWidget::setClearable(bool clearable) {
    m_clearable = clearable;
    setContextMenuPolicy(clearable ? Qt::PreventContextMenu : Qt::DefaultContextMenu);
}

QSize ColorWidget::sizeHint() const {
    return swatchSize();
}

void ColorWidget::paintEvent(QPaintEvent*) {
    paintSwatch(*this, m_cleared ? ColorExchange(QColor(Qt::transparent)) : m_color);
}

void ColorWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_clickMode == ClickMode::Selects)
        emit colorSelected(m_color);
}

void ColorWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!rect().contains(event->position().toPoint()))
        return;
    if (event->button() == Qt::LeftButton && m_clickMode == ClickMode::OpensDialog) {
        choose();
    } else if (event->button() == Qt::RightButton && m_clearable) {
        m_cleared = true;
        update();
        emit changed(int(qRgba(0, 0, 0, 0)));
    }
}

void ColorWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_clickMode == ClickMode::Selects)
        choose();
}

void ColorWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space)
        choose();
    else
        QWidget::keyPressEvent(event);
}

void ColorWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (draggedColor(event->mimeData()))
        event->acceptProposedAction();
}

void ColorWidget::dropEvent(QDropEvent* event) {
    if (const auto color = draggedColor(event->mimeData())) {
        setColor(*color);
        event->acceptProposedAction();
    }
}

void ColorWidget::choose() {
    chooseColor(*this, m_color.GetQColor(), [this](const QColor& color) { setColor(color); });
}

} // namespace Nirax::GUI
