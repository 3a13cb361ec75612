// A settings store in the program's own XML format, as the adjustments' preset lists use it. The file is written when
// the store is synced or destroyed. One thread at a time for each store.
#pragma once

#include "settings/ISettings.h"
#include "settings/ValueText.h"

#include <memory>

namespace Nirax {

/// The last component of every key becomes an attribute's name, and so must be an XML name; groups may hold any text.
class SettingsXML : public TSettings<QSettings> {
public:
    explicit SettingsXML(const QString& fileName);

    static bool ReadXmlFile(QIODevice& device, QSettings::SettingsMap& map);
    static bool WriteXmlFile(QIODevice& device, const QSettings::SettingsMap& map);

    /// Why the calling thread's last read failed; empty after a good one.
    static QString LastTextError();

private:
    explicit SettingsXML(std::unique_ptr<QSettings> settings);

    std::unique_ptr<QSettings> m_owned;
};

} // namespace Nirax
