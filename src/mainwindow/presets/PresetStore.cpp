#include "mainwindow/presets/PresetStore.h"

#include "mainwindow/presets/PresetFile.h"
#include "settings/AppSettings.h"

namespace Nirax {
namespace {

constexpr char builtInFile[] = ":/presets/BuiltIn.virn";
constexpr char ownPresetsKey[] = "Presets/Own";
constexpr char namesContext[] = "Presets";

// The names in the built-in file, for the catalogues.
[[maybe_unused]] constexpr const char* builtInNames[] = {
    QT_TRANSLATE_NOOP("Presets", "Default"),     QT_TRANSLATE_NOOP("Presets", "Soft Glow"),
    QT_TRANSLATE_NOOP("Presets", "Neon"),        QT_TRANSLATE_NOOP("Presets", "Silk"),
    QT_TRANSLATE_NOOP("Presets", "Gold"),        QT_TRANSLATE_NOOP("Presets", "Frost"),
    QT_TRANSLATE_NOOP("Presets", "Silver Wire"), QT_TRANSLATE_NOOP("Presets", "Aurora"),
    QT_TRANSLATE_NOOP("Presets", "Ink"),         QT_TRANSLATE_NOOP("Presets", "Pastel"),
    QT_TRANSLATE_NOOP("Presets", "Pencil"),      QT_TRANSLATE_NOOP("Presets", "Etching"),
};

QList<BasePreset> builtInPresets() {
    QString error;
    const auto presets = PresetFile::read(builtInFile, error);
    if (!presets)
        qFatal("%s: %s", builtInFile, qPrintable(error));
    return *presets;
}

QString numbered(const QString& name, int number) {
    return number == 1 ? name : name + ' ' + QString::number(number);
}

} // namespace

QString shownName(const QString& name) {
    return QCoreApplication::translate(namesContext, name.toUtf8().constData());
}

PresetStore::PresetStore(QObject* parent) : QObject(parent) {
    for (const BasePreset& preset : builtInPresets())
        append(preset);
    m_builtInCount = int(m_presets.size());

    for (const QString& text : applicationSettings().value(ownPresetsKey).toStringList()) {
        if (BasePreset preset; preset.loadFrom(text))
            append(std::move(preset));
    }
}

int PresetStore::indexOf(const QString& name) const {
    const auto found = std::ranges::find_if(
        m_presets, [&](const BasePreset& preset) { return preset.name.compare(name, Qt::CaseInsensitive) == 0; });
    return found == m_presets.end() ? -1 : int(found - m_presets.begin());
}

QString PresetStore::unusedName(const QString& name) const {
    int number = 1;
    while (indexOf(numbered(name, number)) >= 0)
        ++number;
    return numbered(name, number);
}

QString PresetStore::objectionTo(const BasePreset& preset) const {
    if (const int index = indexOf(preset.name); index >= 0 && !isOwn(index))
        return tr("\"%1\" is a built-in preset. Please choose another name.").arg(m_presets[index].name);
    return PresetFile::flawOf(preset);
}

bool PresetStore::save(BasePreset preset) {
    if (!objectionTo(preset).isEmpty())
        return false;
    if (const int index = indexOf(preset.name); index >= 0) {
        preset.id = ++m_lastId;
        m_presets[index] = std::move(preset);
    } else {
        append(std::move(preset));
    }
    commit();
    return true;
}

void PresetStore::remove(int index) {
    if (!isOwn(index))
        return;
    m_presets.removeAt(index);
    commit();
}

void PresetStore::reset() {
    m_presets.resize(m_builtInCount);
    commit();
}

int PresetStore::merge(const QList<BasePreset>& presets) {
    const auto isKnown = [this](const BasePreset& preset) {
        return std::ranges::any_of(m_presets, [&](const BasePreset& known) {
            return known.entries == preset.entries && known.name.startsWith(preset.name, Qt::CaseInsensitive);
        });
    };
    const qsizetype before = m_presets.size();
    for (const BasePreset& preset : presets) {
        if (!isKnown(preset))
            append(preset);
    }
    commit();
    return int(m_presets.size() - before);
}

void PresetStore::append(BasePreset preset) {
    preset.name = unusedName(preset.name);
    preset.id = ++m_lastId;
    m_presets.append(std::move(preset));
}

void PresetStore::commit() {
    QStringList texts;
    for (const BasePreset& preset : ownPresets())
        preset.saveTo(texts.emplaceBack());
    applicationSettings().setValue(ownPresetsKey, texts);
    emit changed();
}

} // namespace Nirax
