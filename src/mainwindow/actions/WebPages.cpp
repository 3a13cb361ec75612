#include "mainwindow/actions/WebPages.h"

#include "mainwindow/dialogs/Messages.h"
#include "platform/SystemLocations.h"
#include "settings/AppVars.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Nirax::WebPages {
namespace {

void tellFailure(QWidget* parent, const QUrl& url, const char* failure) {
    const QString page = url.isLocalFile() ? url.toLocalFile() : url.toString();
    Messages::tell(parent, QMessageBox::Warning, AppVars::applicationName(),
                   QCoreApplication::translate("WebPages", failure).arg(page));
}

/// The desktop's opener, which the toolkit starts and forgets: where no browser is installed, the opener says so by its
/// exit code and on the error output, which a user does not see. So it runs here, and a failure is told in the window.
/// Where the opener itself is missing, the toolkit tries its own ways.
void open(QWidget* parent, const QUrl& url,
          const char* failure = QT_TRANSLATE_NOOP("WebPages", "No web browser could open this page:\n%1")) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            tellFailure(parent, url, failure);
        return;
    }
    auto* opener = new QProcess(parent ? static_cast<QObject*>(parent) : QCoreApplication::instance());
    opener->setProgram(program);
    opener->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    const QPointer<QWidget> window(parent);
    QObject::connect(opener, &QProcess::finished, opener, [=](int code, QProcess::ExitStatus status) {
        opener->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            tellFailure(window, url, failure);
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [=](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        if (!QDesktopServices::openUrl(url))
            tellFailure(window, url, failure);
    });
    opener->start();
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
