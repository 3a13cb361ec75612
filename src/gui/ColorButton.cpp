#include "gui/ColorButton.h"

#include "gui/Swatch.h"

#include <QApplication>
#include <QDropEvent>

using namespace Nirax::GUI;

colorButton::colorButton(QWidget* parent) : QToolButton(parent) {
    setAcceptDrops(true);
    setAttribute(Qt::WA_Hover);
    m_singleClick.setSingleShot(true);
    m_singleClick.callOnTimeout(this, &colorButton::pickRequested);
    connect(this, &QToolButton::clicked, this, [this] {
        if (m_takenOver)
            m_singleClick.start(QApplication::doubleClickInterval());
        else
            choose();
    });
}

void colorButton::SetButtonColor(const QColor& color) {
    m_color = color;
    update();
    emit valueChanged(int(color.rgba()));
}

void colorButton::setEmptyAllowed(bool allowed) {
    m_emptyAllowed = allowed;
    setContextMenuPolicy(allowed ? Qt::PreventContextMenu : Qt::DefaultContextMenu);
}

QSize colorButton::sizeHint() const {
    return swatchSize();
}

void colorButton::paintEvent(QPaintEvent*) {
    paintSwatch(*this, m_color);
}

void colorButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && m_emptyAllowed)
        SetButtonColor(QColor(0, 0, 0, 0));
    else
        QToolButton::mousePressEvent(event);
}

void colorButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_takenOver) {
        m_singleClick.stop();
        choose();
    }
}

// The keyboard cannot work an eyedropper, so it always gets the dialog.
void colorButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space)
        choose();
    else
        QToolButton::keyPressEvent(event);
}

void colorButton::dragEnterEvent(QDragEnterEvent* event) {
    if (draggedColor(event->mimeData()))
        event->acceptProposedAction();
}

void colorButton::dropEvent(QDropEvent* event) {
    if (const auto color = draggedColor(event->mimeData())) {
        SetButtonColor(color->GetQColor().rgb());
        event->acceptProposedAction();
    }
}

void colorButton::choose() {
    chooseColor(*this, m_color, [this](const QColor& color) { SetButtonColor(color); });
}
