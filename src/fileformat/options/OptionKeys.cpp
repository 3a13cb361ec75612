#include "fileformat/options/OptionKeys.h"

#include "settings/AppSettings.h"

namespace Nirax::Document::FileFormat {
namespace {

constexpr std::pair<eBaseCaps, const char*> featureKeys[] = {
    {eBaseCaps::Alpha, "UsedAlpha"},
    {eBaseCaps::Profile, "UsedProfile"},
    {eBaseCaps::Exif, "UsedExif"},
    {eBaseCaps::Layers, "UsedLayers"},
};

} // namespace

OptionKeys::OptionKeys(const char* word, Direction direction)
    : m_settings(applicationSettings()), m_direction(direction), m_open(ownApplicationRunning()) {
    m_settings.beginGroup(QStringLiteral("FileOptions/") + word);
}

QVariant OptionKeys::exchange(const char* name, const QVariant& value) {
    if (!m_open)
        return value;
    if (loading())
        return m_settings.value(name, value);
    m_settings.setValue(name, value);
    return value;
}

void OptionKeys::features(Caps& used, Caps offered) {
    for (const auto& [feature, name] : featureKeys)
        if (offered.testFlag(feature))
            used.setFlag(feature, exchange(name, loading() || used.testFlag(feature)).toBool());
}

void OptionKeys::flag(const char* name, bool& field) {
    field = exchange(name, field).toBool();
}

} // namespace Nirax::Document::FileFormat
