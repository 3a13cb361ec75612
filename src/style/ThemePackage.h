// The files of a theme, read from a folder or a zip file within fixed size limits. Any thread.
#pragma once

#include <QHash>
#include <QString>

namespace Nirax::Style {

inline constexpr const char* standardPaletteFile = "Standard.palette";
inline constexpr const char* extendedPaletteFile = "Extended.palette";

/// The palettes and SVG drawings by their paths below the theme's root. Unreadable and oversized files are absent.
QHash<QString, QByteArray> readThemePackage(const QString& path);

/// Whether a folder or zip file holds both palettes.
bool isThemePackage(const QString& path);

} // namespace Nirax::Style
