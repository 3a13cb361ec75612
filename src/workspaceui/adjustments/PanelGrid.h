// The grid of parameter rows the simple adjustment panels are laid out in.
#pragma once

#include "gui/Param.h"

#include <QGridLayout>

namespace Nirax::Document::PanelGrid {

inline GUI::Param* row(QWidget* panel, QGridLayout* grid, int minimum, int maximum) {
    auto* param = new GUI::Param(panel);
    param->setRange(minimum, maximum);
    grid->addWidget(param, grid->rowCount(), 0);
    return param;
}

inline QGridLayout* grid(QWidget* panel) {
    auto* layout = new QGridLayout(panel);
    layout->setSpacing(2);
    layout->setContentsMargins(2, 2, 2, 2);
    return layout;
}

} // namespace Nirax::Document::PanelGrid
