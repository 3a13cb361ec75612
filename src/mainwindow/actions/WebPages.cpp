#include "mainwindow/actions/WebPages.h"

#include "mainwindow/dialogs/Messages.h"
#include "platform/SystemLocations.h"
#include "settings/AppVars.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace Nirax::WebPages {
namespace {

/// The toolkit gives only false, and the reason goes to the error output, which a user does not see.
void open(QWidget* parent, const QUrl& url,
          const char* failure = QT_TRANSLATE_NOOP("WebPages", "No web browser could open this page:\n%1")) {
    if (QDesktopServices::openUrl(url))
        return;
    const QString page = url.isLocalFile() ? url.toLocalFile() : url.toString();
    Messages::tell(parent, QMessageBox::Warning, AppVars::applicationName(),
                   QCoreApplication::translate("WebPages", failure).arg(page));
}

} // namespace

void openHelp(QWidget* parent) {
    open(parent, QUrl::fromLocalFile(Locations::bundleResourcesFolder() + "help/index.html"));
}

void openCompanySite(QWidget* parent) {
    open(parent, QUrl(AppVars::companyUrl() + "/?ref=8bf"));
}

void openProductPage(QWidget* parent) {
    open(parent, QUrl(AppVars::productUrl()));
}

void openFolder(QWidget* parent, const QString& folder) {
    open(parent, QUrl::fromLocalFile(folder),
         QT_TRANSLATE_NOOP("WebPages", "No file manager could open this folder:\n%1"));
}

} // namespace Nirax::WebPages
