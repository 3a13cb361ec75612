#include "settings/BasePreset.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace Nirax {
namespace {

struct Separators {
    QLatin1String field;
    QLatin1String label;
};

constexpr Separators currentForm{QLatin1String("{;}"), QLatin1String("{=}")};
constexpr Separators olderForm{QLatin1String(";"), QLatin1String("=")};
constexpr QLatin1String nameLabel("name");
constexpr QLatin1String versionLabel("version");

/// The start of the text decides, since a name in the current form may well look like the older one.
const Separators& separatorsOf(const QString& text) {
    const bool older = text.contains(";version=1.0;") || text.endsWith(";version=1.0");
    return older && !text.startsWith(nameLabel + currentForm.label) ? olderForm : currentForm;
}

std::optional<QString> labelledValue(const QString& field, QLatin1String label, const Separators& form) {
    const QStringList pieces = field.split(form.label);
    if (pieces.size() != 2 || pieces[0] != label)
        return std::nullopt;
    return pieces[1];
}

} // namespace

const QString* BasePreset::find(FourCharCode key) const {
    const auto entry = std::ranges::find(entries, key, &KeyAndValue::key);
    return entry == entries.end() ? nullptr : &entry->value;
}

void BasePreset::store(KeyAndValue entry) {
    const auto existing = std::ranges::find(entries, entry.key, &KeyAndValue::key);
    if (existing == entries.end())
        entries.append(std::move(entry));
    else
        *existing = std::move(entry);
}

int BasePreset::get(FourCharCode key, int fallback) const {
    const QString* text = find(key);
    return text ? text->toInt() : fallback;
}

unsigned BasePreset::get(FourCharCode key, unsigned fallback) const {
    const QString* text = find(key);
    return text ? text->toUInt() : fallback;
}

bool BasePreset::get(FourCharCode key, bool fallback) const {
    return get(key, fallback ? 1 : 0) != 0;
}

QString BasePreset::get(FourCharCode key, const QString& fallback) const {
    const QString* text = find(key);
    return text ? *text : fallback;
}

QString BasePreset::get(FourCharCode key, const char* fallback) const {
    return get(key, QString::fromUtf8(fallback));
}

bool BasePreset::canBeSaved(const QString& nameOrValue) {
    return !nameOrValue.contains(currentForm.field) && !nameOrValue.contains(currentForm.label);
}

void BasePreset::saveTo(QString& text) const {
    QStringList fields{nameLabel + currentForm.label + name, versionLabel + currentForm.label + currentVer};
    for (const KeyAndValue& entry : entries)
        fields.append(QString::number(entry.key) + currentForm.label + entry.value);
    text = fields.join(currentForm.field);
}

bool BasePreset::loadFrom(const QString& text) {
    const Separators& form = separatorsOf(text);
    const QStringList fields = text.split(form.field, Qt::SkipEmptyParts);
    if (fields.size() < 2)
        return false;
    const auto newName = labelledValue(fields[0], nameLabel, form);
    const auto newVersion = labelledValue(fields[1], versionLabel, form);
    if (!newName || !newVersion)
        return false;

    name = *newName;
    version = *newVersion;
    entries.clear();
    for (const QString& field : fields.sliced(2)) {
        const QStringList pieces = field.split(form.label);
        if (pieces.size() != 2)
            return false;
        entries.emplaceBack(pieces[0].toULong(), pieces[1]);
    }
    return true;
}

} // namespace Nirax
