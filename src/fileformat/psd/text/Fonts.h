// What the type layers need of the installed fonts: PostScript names, the styles a face has of its own, and the font
// that a PostScript name stands for. Any thread.
#pragma once

#include <QFont>
#include <QString>

namespace Nirax::Document::FileFormat {

/// The PostScript name of the font's family, from its name table; else the family without blanks.
QString PostScriptFontName(const QFont& font);

/// The low byte of the style field of the family's font header (bit 0 bold, bit 1 italic); -1 when it has none.
int FaceStyleBits(const QString& family);

/// The installed font whose PostScript name this is, else a font of the family that the name spells.
QFont FontOfPostScriptName(const QString& name);

} // namespace Nirax::Document::FileFormat
