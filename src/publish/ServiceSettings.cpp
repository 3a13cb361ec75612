#include "publish/ServiceSettings.h"

#include "publish/CredentialStore.h"
#include "publish/Text.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>

namespace Nirax::Publish {

ServiceSettings::ServiceSettings(QString service) : name(std::move(service)) {}

QString ServiceSettings::key(const QString& value) const {
    return QStringLiteral("Publish/%1/%2").arg(name, value);
}

QString ServiceSettings::value(const QString& value) const {
    return applicationSettings().value(key(value)).toString().trimmed();
}

bool ServiceSettings::require(const QStringList& values, QString& message) const {
    QStringList missing;
    for (const QString& value : values)
        if (this->value(value).isEmpty())
            missing.append(key(value));
    if (missing.isEmpty())
        return true;
    message =
        QCoreApplication::translate("Nirax::Publish", "Publishing to %1 is not configured: set %2 in the settings.")
            .arg(name, missing.join(QStringLiteral(", ")));
    return false;
}

bool ServiceSettings::migrateScrambled(const QString& value, CredentialStore& store, const QString& secretKey) const {
    QSettings settings = applicationSettings();
    const QString stored = settings.value(key(value)).toString();
    if (stored.isEmpty())
        return false;
    const QString secret = DecryptXOR(stored);
    if (!store.write(secretKey, secret) || store.read(secretKey) != secret)
        return false;
    settings.remove(key(value));
    return true;
}

} // namespace Nirax::Publish
