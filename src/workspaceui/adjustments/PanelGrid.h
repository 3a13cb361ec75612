// The grid of parameter rows the simple adjustment panels are laid out in.
#pragma once

#include "gui/Param.h"

#include <QGridLayout>

namespace Nirax::Document::PanelGrid {

/// A parameter row under the rows the grid holds: row 0 of an empty grid, which already counts one row.
inline GUI::Param* row(QWidget* panel, QGridLayout* grid, int minimum, int maximum) {
    auto* param = new GUI::Param(panel);
    param->setRange(minimum, maximum);
    grid->addWidget(param, grid->count() == 0 ? 0 : grid->rowCount(), 0);
    return param;
}

/// A form's own name, where the panel has none yet, and its initial size.
inline void nameForm(QWidget* panel, const char* name, QSize size) {
    if (panel->objectName().isEmpty())
        panel->setObjectName(QLatin1String(name));
    panel->resize(size);
}

inline QGridLayout* grid(QWidget* panel) {
    auto* layout = new QGridLayout(panel);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(2, 2, 2, 2);
    return layout;
}

} // namespace Nirax::Document::PanelGrid
