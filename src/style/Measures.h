// The lengths, at 100 %, that both the style's layout and its drawing depend on.
#pragma once

#include <QFont>

namespace Nirax::Style::Measure {

inline constexpr int radius = 4;
inline constexpr int fieldHeight = 22;
inline constexpr int buttonHeight = 26;
inline constexpr int indicator = 14;
inline constexpr int sliderHandle = 14;
inline constexpr int sliderTicks = 3;
inline constexpr int menuGutter = 30; ///< Left of a menu item's text, for its icon or check mark.
inline constexpr int menuTail = 22;   ///< Right of it, for a submenu's arrow.

inline QFont titleFont(QFont font) {
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace Nirax::Style::Measure
