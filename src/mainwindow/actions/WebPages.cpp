#include "mainwindow/actions/WebPages.h"

#include "app/NiraxApplication.h"
#include "gui/DesktopOpener.h"
#include "mainwindow/dialogs/Messages.h"
#include "platform/SystemLocations.h"
#include "settings/AppVars.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrl>

namespace Nirax::WebPages {
namespace {

void tellFailure(QWidget* parent, const QUrl& url, const char* failure) {
    const QString page = url.isLocalFile() ? url.toLocalFile() : url.toString();
    Messages::tell(parent, QMessageBox::Warning, AppVars::applicationName(),
                   QCoreApplication::translate("WebPages", failure).arg(page));
}

/// Opens the page, telling in the window when no program opens it.
void open(QWidget* parent, const QUrl& url,
          const char* failure = QT_TRANSLATE_NOOP("WebPages", "No web browser could open this page:\n%1")) {
    const QPointer<QWidget> window(parent);
    GUI::openWithDesktop(parent, url, [=] { tellFailure(window, url, failure); });
}

} // namespace

void openHelp(QWidget* parent) {
    open(parent, QUrl::fromLocalFile(Locations::bundleResourcesFolder() + "help/index.html"));
}

void openCompanySite(QWidget* parent) {
    open(parent, QUrl(AppVars::companyUrl() + "/?ref=8bf"));
}

void openProductPage(QWidget* parent) {
    // In the language that the window shows; a host's application object has none of its own.
    const NiraxApplication* application = NiraxApplication::running();
    open(parent, QUrl(AppVars::productUrl(application ? application->currentLanguage() : QStringLiteral("en"))));
}

void openFolder(QWidget* parent, const QString& folder) {
    open(parent, QUrl::fromLocalFile(folder),
         QT_TRANSLATE_NOOP("WebPages", "No file manager could open this folder:\n%1"));
}

} // namespace Nirax::WebPages
