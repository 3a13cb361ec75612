// The print panel's nine position buttons, in the order of the anchored placements.
#pragma once

#include "print/PrintParams.h"
#include "ui_PrintFilterCore.h"

namespace Nirax {

/// The nine position buttons and the placements they stand for.
struct PositionButton {
    QToolButton* Ui_PrintFilterCore::*button;
    tPrintParams::moveMode mode;
    const char* icon;
};

inline constexpr PositionButton positionButtons[9] = {
    {&Ui_PrintFilterCore::btnMove_1, tPrintParams::mmTopLeft, "png/arrow_1"},
    {&Ui_PrintFilterCore::btnMove_2, tPrintParams::mmTop, "png/arrow_2"},
    {&Ui_PrintFilterCore::btnMove_3, tPrintParams::mmTopRight, "png/arrow_3"},
    {&Ui_PrintFilterCore::btnMove_4, tPrintParams::mmLeft, "png/arrow_4"},
    {&Ui_PrintFilterCore::btnMove_5, tPrintParams::mmCenter, "png/arrow_5"},
    {&Ui_PrintFilterCore::btnMove_6, tPrintParams::mmRight, "png/arrow_6"},
    {&Ui_PrintFilterCore::btnMove_7, tPrintParams::mmBottomLeft, "png/arrow_7"},
    {&Ui_PrintFilterCore::btnMove_8, tPrintParams::mmBottom, "png/arrow_8"},
    {&Ui_PrintFilterCore::btnMove_9, tPrintParams::mmBottomRight, "png/arrow_9"},
};

/// The button of an anchored placement; null for a fitted or user placement.
inline QToolButton* positionButton(const Ui_PrintFilterCore& ui, tPrintParams::moveMode mode) {
    for (const PositionButton& position : positionButtons)
        if (position.mode == mode)
            return ui.*position.button;
    return nullptr;
}

} // namespace Nirax
