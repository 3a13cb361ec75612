#include "settings/Locations.h"

#include "settings/AppVars.h"

#include <QDir>

namespace Nirax::Locations {
namespace {

QString companyFolder() {
    return currentUserAppDataFolder() + '/' + AppVars::companyName();
}

} // namespace

QString userAppDataFolder() {
    const QString folder = companyFolder() + '/' + AppVars::applicationName();
    QDir().mkpath(folder);
    return folder;
}

QString logsFolder() {
    return companyFolder() + "/Logs";
}

} // namespace Nirax::Locations
