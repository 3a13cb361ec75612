// The glyphs that a font draws for a text, as the widgets lay it out: for tests of what a name looks like.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QTextLayout>

#include <optional>

namespace Nirax::Test {

/// The glyph indexes of the text, laid out in one line.
inline QList<quint32> glyphsOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

/// The interface font with the way of drawing of `font`, which decides whether "x" between digits becomes another
/// sign.
inline QFont interfaceFontLike(const QFont& font) {
    QFont inter = font;
    inter.setFamilies({QStringLiteral("Inter")});
    return inter;
}

/// The glyph of the multiplication sign that the interface font puts for the "x" of "640x480", and its plain "x";
/// nothing where the font is missing or draws the letter alike.
struct TimesGlyph {
    quint32 times, x;
};
inline std::optional<TimesGlyph> interfaceTimesGlyph() {
    if (!QFontDatabase::families().contains(QStringLiteral("Inter")))
        return std::nullopt;
    const QFont inter(QStringLiteral("Inter"));
    const QList<quint32> shaped = glyphsOf(QStringLiteral("640x480"), inter);
    const QList<quint32> x = glyphsOf(QStringLiteral("x"), inter);
    if (shaped.size() < 4 || x.size() != 1 || shaped[3] == x[0])
        return std::nullopt;
    return TimesGlyph{shaped[3], x[0]};
}

} // namespace Nirax::Test
