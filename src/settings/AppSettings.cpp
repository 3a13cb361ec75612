#include "settings/AppSettings.h"

#include "settings/AppVars.h"

namespace Nirax {

QSettings applicationSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, AppVars::companyName(), AppVars::applicationName());
}

QString storedLanguage() {
    return applicationSettings().value(languageSettingKey, "en").toString().toLower();
}

} // namespace Nirax
