// Preset files: XML lists with the extension "virn", described in docs/presets.md. Any thread.
#pragma once

#include "settings/BasePreset.h"

#include <QCoreApplication>

#include <optional>

namespace Nirax {

class PresetFile {
    Q_DECLARE_TR_FUNCTIONS(Nirax::PresetFile)

public:
    static constexpr char extension[] = "virn";

    /// All presets of the file, each fit to be stored, or nothing and the reason. Unknown keys are kept.
    static std::optional<QList<BasePreset>> read(const QString& path, QString& error);

    /// A file of that name is replaced only by a complete new one.
    static bool write(const QString& path, const QList<BasePreset>& presets, QString& error);

    /// Why the preset could not be read back from the settings; empty when it could.
    static QString flawOf(const BasePreset& preset);
};

} // namespace Nirax
