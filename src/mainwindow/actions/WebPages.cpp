#include "mainwindow/actions/WebPages.h"

#include "platform/SystemLocations.h"
#include "settings/AppVars.h"

#include <QDesktopServices>
#include <QUrl>

namespace Nirax::WebPages {

void openHelp() {
    QDesktopServices::openUrl(QUrl::fromLocalFile(Locations::bundleResourcesFolder() + "help/index.html"));
}

void openCompanySite() {
    QDesktopServices::openUrl(QUrl(AppVars::companyUrl() + "/?ref=8bf"));
}

void openProductPage() {
    QDesktopServices::openUrl(QUrl(AppVars::productUrl()));
}

} // namespace Nirax::WebPages
