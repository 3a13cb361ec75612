#include "settings/AppVars.h"

namespace Nirax::AppVars {

QString applicationName() {
    return QStringLiteral("Virn");
}

QString companyName() {
    return QStringLiteral("NIRAX");
}

QString applicationVersion() {
    return QStringLiteral("2.0");
}

QString applicationBuildRev() {
    return QStringLiteral("2.0.332.12985 (64bit)");
}

QString companyDomain() {
    return QStringLiteral("nirax.example");
}

QString companyUrl() {
    return "https://" + companyDomain();
}

QString productUrl(const QString& language) {
    const QString slug = applicationName().toLower().replace(' ', '-');
    return QStringLiteral("%1/%2/%3/index.php?ref=btn").arg(companyUrl(), language, slug);
}

bool hasProductUrl() {
    return !companyDomain().endsWith(QLatin1String(".example"));
}

} // namespace Nirax::AppVars
