#include "gui/NiraxComboBox.h"

#include "style/Shapes.h"

NiraxComboBox::NiraxComboBox(QWidget* parent) : QComboBox(parent) {}

void NiraxComboBox::setEditable(bool editable) {
    Nirax::Style::setEditable(this, editable);
}

void NiraxComboBox::hidePopup() {
    QComboBox::hidePopup();
    emit popupHided();
}
