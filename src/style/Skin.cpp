#include "style/Skin.h"

#include "style/NiraxStyle.h"
#include "style/ThemePackage.h"

#include <QApplication>
#include <QMetaEnum>
#include <QXmlStreamReader>

namespace Nirax::Style {
namespace {

struct ExtendedColor {
    Skin::ColorId id;
    const char* name;
    QPalette::ColorRole nearest;
};

constexpr ExtendedColor extendedColors[] = {
    {Skin::Border, "Border", QPalette::Mid},
    {Skin::FieldBorder, "FieldBorder", QPalette::Mid},
    {Skin::ButtonHover, "ButtonHover", QPalette::Light},
    {Skin::ButtonPressed, "ButtonPressed", QPalette::Mid},
    {Skin::Groove, "Groove", QPalette::Mid},
    {Skin::Handle, "Handle", QPalette::Light},
    {Skin::ScrollHandle, "ScrollHandle", QPalette::Dark},
    {Skin::Icon, "Icon", QPalette::WindowText},
    {Skin::SecondaryText, "SecondaryText", QPalette::WindowText},
    {Skin::HintTitle, "HintTitle", QPalette::Link},
    {Skin::Popup, "Popup", QPalette::Base},
    {Skin::Workspace, "Workspace", QPalette::Dark},
    {Skin::ViewportTitle, "ViewportTitle", QPalette::BrightText},
    {Skin::SepartingLines, "SepartingLines", QPalette::Mid},
    {Skin::RollupHeaderColor, "RollupHeaderColor", QPalette::Midlight},
};

QColor nearestColor(const QPalette& palette, Skin::ColorId id) {
    const auto* entry = std::ranges::find(extendedColors, id, &ExtendedColor::id);
    return palette.color(QPalette::Active, entry != std::end(extendedColors) ? entry->nearest : QPalette::WindowText);
}

struct Entry {
    QColor value;
    QColor disabled;
};
using Entries = std::map<QString, Entry>;

Entry readEntry(QXmlStreamReader& xml) {
    const QXmlStreamAttributes attributes = xml.attributes();
    const QColor value(attributes.value("value"));
    const QColor disabled = attributes.hasAttribute("disabled") ? QColor(attributes.value("disabled")) : value;
    if (!value.isValid() || !disabled.isValid())
        xml.raiseError(Skin::tr("This is not a color."));
    return {value, disabled};
}

std::optional<Entries> readPalette(const QHash<QString, QByteArray>& files, const char* fileName, QString& error) {
    if (!files.contains(fileName)) {
        error = Skin::tr("%1 is missing or cannot be read.").arg(fileName);
        return {};
    }
    QXmlStreamReader xml(files.value(fileName));
    if (xml.readNextStartElement() && xml.name() != u"palette")
        xml.raiseError(Skin::tr("This is not a palette."));

    Entries entries;
    for (; xml.readNextStartElement(); xml.skipCurrentElement()) {
        if (xml.name() == u"color")
            entries[xml.attributes().value("name").toString()] = readEntry(xml);
    }
    if (!xml.hasError())
        return entries;
    error = QString("%1:%2: %3").arg(fileName).arg(xml.lineNumber()).arg(xml.errorString());
    return {};
}

// The roles that a theme leaves out are derived from its window and button colours.
QPalette makePalette(const Entries& entries) {
    const QColor window = entries.at("Window").value;
    const QPalette derived(entries.contains("Button") ? entries.at("Button").value : window, window);
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();

    QPalette palette;
    for (int index = 0; index < QPalette::NColorRoles; ++index) {
        const auto role = QPalette::ColorRole(index);
        const auto given = entries.find(roles.valueToKey(index));
        const Entry entry = given != entries.end()
                                ? given->second
                                : Entry{derived.color(QPalette::Active, role), derived.color(QPalette::Disabled, role)};
        palette.setColor(role, entry.value);
        palette.setColor(QPalette::Disabled, role, entry.disabled);
    }
    return palette;
}

} // namespace

QColor Skin::getColor(ColorId id, const QColor& fallback) {
    const NiraxStyle* style = NiraxStyle::current();
    return style && style->skin().m_colors.contains(id) ? style->skin().color(id) : fallback;
}

QColor Skin::getColor(ColorId id) {
    return getColor(id, nearestColor(QApplication::palette(), id));
}

QColor Skin::color(ColorId id) const {
    const auto found = m_colors.find(id);
    return found != m_colors.end() ? found->second : nearestColor(m_palette, id);
}

std::optional<Skin> Skin::load(const QString& path, QString& error) {
    const auto files = readThemePackage(path);
    const auto standard = readPalette(files, standardPaletteFile, error);
    const auto extended = standard ? readPalette(files, extendedPaletteFile, error) : std::nullopt;
    if (!extended)
        return {};
    if (!standard->contains("Window")) {
        error = Skin::tr("%1 gives no Window color.").arg(standardPaletteFile);
        return {};
    }

    Skin skin;
    skin.m_path = path;
    skin.m_palette = makePalette(*standard);
    for (const ExtendedColor& color : extendedColors) {
        if (extended->contains(color.name))
            skin.m_colors[color.id] = extended->at(color.name).value;
    }
    const QLatin1String folder("icons/"), suffix(".svg");
    for (auto file = files.begin(); file != files.end(); ++file) {
        if (file.key().startsWith(folder) && file.key().endsWith(suffix))
            skin.m_drawings.insert(file.key().sliced(folder.size()).chopped(suffix.size()), file.value());
    }
    return skin;
}

QString themedHint(QString html) {
    return html.replace("#18115A", Skin::getColor(Skin::HintTitle).name(), Qt::CaseInsensitive);
}

} // namespace Nirax::Style
