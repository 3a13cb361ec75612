// A theme as data: the toolkit's palette, the extended colours and the icons that replace built-in ones. A plain
// value, owned by the style that paints it; getColor() is for the GUI thread.
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QPalette>

#include <map>
#include <optional>

namespace Nirax::Style {

class Skin {
    Q_DECLARE_TR_FUNCTIONS(Nirax::Style::Skin)

public:
    /// The extended colours. docs/themes.md says where each one shows.
    enum ColorId {
        Border = 1,
        FieldBorder,
        ButtonHover,
        ButtonPressed,
        Groove,
        Handle,
        ScrollHandle,
        Icon,
        SecondaryText,
        HintTitle,
        Popup,
        Workspace,
        ViewportTitle = 33,
        SepartingLines = 42,
        RollupHeaderColor = 53,
    };

    /// The current theme's colour; the fallback when the theme lacks it or the style is not the program's own.
    static QColor getColor(ColorId id, const QColor& fallback);
    /// The same, falling back on the nearest colour of the application's palette.
    static QColor getColor(ColorId id);

    /// Reads a theme from a folder or a zip file. On failure `error` says why.
    static std::optional<Skin> load(const QString& path, QString& error);

    const QPalette& palette() const { return m_palette; }
    /// The theme's colour, or the nearest one of its palette.
    QColor color(ColorId id) const;
    /// The theme's own SVG drawing for an icon; empty when it has none.
    QByteArray drawing(const QString& name) const { return m_drawings.value(name); }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    QPalette m_palette;
    std::map<ColorId, QColor> m_colors;
    QHash<QString, QByteArray> m_drawings;
};

/// A hint's rich text with the fixed dark blue of its title replaced by the theme's HintTitle.
QString themedHint(QString html);

} // namespace Nirax::Style
