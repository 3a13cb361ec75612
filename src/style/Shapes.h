// How a widget asks the program's style for a special look. GUI thread only.
#pragma once

class QAbstractButton;
class QComboBox;
class QFrame;
class QWidget;

namespace Nirax::Style {

inline constexpr const char* niraxShapeNone = "None";             ///< A button that shows only its icon.
inline constexpr const char* niraxShapeToolType = "ToolType";     ///< A roomy tool button, lit while checked.
inline constexpr const char* niraxShapeTab = "Tab";               ///< A push button that looks like a tab.
inline constexpr const char* niraxShapeAccent = "Accent";         ///< The main button of a window, in the accent.
inline constexpr const char* niraxShapeBorderOver = "BorderOver"; ///< A tab widget with only a line above its pages.
inline constexpr const char* niraxShapeScrollOver = "ScrollOver"; ///< A scroll bar with a track, beside a picture.
inline constexpr const char* niraxShapeScrollMidi = "ScrollMidi"; ///< A slimmer scroll bar.

inline constexpr const char* shapeProperty = "niraxShape";
inline constexpr const char* iconProperty = "niraxIcon";

/// Sets the shape. A button with an icon also gets the icon's own size, up to 512 x 512.
void setNiraxShape(QWidget* widget, const char* shape);
bool hasShape(const QWidget* widget, const char* shape);

/// Gives a button the themed icon of a prefix (see Icons.h) and a shape.
void setStyleIcon(QAbstractButton* button, const char* iconPrefix, const char* shape);

/// Makes a line one pixel thick, at every interface scale.
void setOnePixelStyle(QFrame* line);

/// Makes a combo box editable or not and, with `refresh`, has the style dress it anew.
void setEditable(QComboBox* combo, bool editable, bool refresh = true);

} // namespace Nirax::Style
