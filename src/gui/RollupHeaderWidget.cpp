#include "gui/RollupHeaderWidget.h"

#include "style/Skin.h"

#include <QPainter>

namespace Nirax::GUI {

RollupHeaderWidget::RollupHeaderWidget(QWidget* parent) : QWidget(parent) {
    setFixedHeight(18);
}

void RollupHeaderWidget::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(),
                            Style::Skin::getColor(Style::Skin::RollupHeaderColor, palette().midlight().color()));
}

} // namespace Nirax::GUI
