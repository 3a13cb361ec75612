// Finds the themes, makes styles of them and applies one at an interface scale. Process-wide; GUI thread only.
// Widgets learn of a change by QEvent::StyleChange.
#pragma once

#include <QCoreApplication>

class QComboBox;
class QStyle;

namespace Nirax::Style {

inline constexpr const char* defaultStyleName = "NiraxStyle";
inline constexpr const char* darkStyleName = "NiraxDarkStyle";
inline constexpr const char* oldStyleName = "OldStyle"; ///< The toolkit's own look.

inline constexpr double autoScale = 0; ///< The scale that suits the screen.

// The keys of the stored theme and interface scale.
inline constexpr const char* styleKey = "Style";
inline constexpr const char* scaleKey = "UIScale";

class StyleManager {
    Q_DECLARE_TR_FUNCTIONS(Nirax::Style::StyleManager)

public:
    StyleManager() = delete;

    /// A new style, for applyStyle() to take over. A theme that cannot be read is reported, and gives the default.
    static QStyle* createStyle(const QString& name);

    /// Hands the style to the application, at the stored "UIScale" or at the given scale.
    static void applyStyle(QStyle* style);
    static void applyStyle(QStyle* style, double scale);

    /// The stored "Style", or the default's name: what start-up asks createStyle() for.
    static QString storedStyleName();

    /// The interface scale; 1 when the application's style is not the program's own.
    static double StyleScale();

    /// A loadable path for a picture: full paths as they are, others from the theme's or the built-in icons.
    static QString realName(const QString& name);

    /// Where the user's themes are looked for.
    static QString userThemesFolder();
};

/// A length of the design at the current interface scale.
int scaled(int length);

/// Lists the themes, with the style's name as user data, and selects the stored one.
void FillThemeCombo(QComboBox* combo);
/// Lists "Auto" and the percentages, with the scale as user data, and selects the stored one.
void FillUIScaleCombo(QComboBox* combo);

} // namespace Nirax::Style
