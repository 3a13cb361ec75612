#include "dataview/window/NativeWindowWidget.h"

namespace Nirax::DataView {

NativeWindowWidget::NativeWindowWidget(QWidget* parent) : QWidget(parent) {
    hide();
    setMinimumSize(leastSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAutoFillBackground(true);
}

NativeWindowWidget::~NativeWindowWidget() {
    dropStuff();
}

void NativeWindowWidget::setStuff(QWidget* widget) {
    if (widget == m_stuff)
        return;
    dropStuff();
    if (!widget)
        return;
    m_stuff = widget;
    m_stuffParent = widget->parentWidget();
    widget->setParent(this);
    resize(widget->size());
}

void NativeWindowWidget::dropStuff() {
    if (m_stuff)
        m_stuff->setParent(m_stuffParent);
    m_stuff = m_stuffParent = nullptr;
}

QSize NativeWindowWidget::sizeHint() const {
    return m_stuff ? m_stuff->sizeHint().expandedTo(minimumSize()) : minimumSize();
}

void NativeWindowWidget::showEvent(QShowEvent*) {
    raise();
    fixup_geometry();
}

void NativeWindowWidget::resizeEvent(QResizeEvent*) {
    fixup_geometry();
}

void NativeWindowWidget::fixup_geometry() {
    if (m_stuff)
        m_stuff->setGeometry(rect());
}

} // namespace Nirax::DataView
