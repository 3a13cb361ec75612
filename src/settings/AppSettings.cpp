#include "settings/AppSettings.h"

#include "settings/AppVars.h"

#include <QCoreApplication>

namespace Nirax {

QSettings applicationSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, AppVars::companyName(), AppVars::applicationName());
}

bool ownApplicationRunning() {
    // By the class's name: the application object lives in a layer above this one.
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->inherits("NiraxApplication");
}

QString storedLanguage() {
    return applicationSettings().value(languageSettingKey, "en").toString().toLower();
}

} // namespace Nirax
