#include "gui/NiraxStyledPushBTab.h"

#include "style/Shapes.h"

NiraxStyledPushBTab::NiraxStyledPushBTab(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(20);
    Nirax::Style::setNiraxShape(this, Nirax::Style::niraxShapeTab);
}
