#include "publishui/LoginPage.h"

#include "publish/CookieJar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QOpenGLContext>

#include <unistd.h>

#ifdef VIRN_WEBENGINE
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtNetwork/QNetworkCookie>
#endif

namespace Nirax::Publish {

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("Nirax::Publish", text);
}

/// The first of the folders that holds the file; empty when none does.
QString found(const QStringList& folders, const QString& file) {
    for (const QString& folder : folders)
        if (QFileInfo::exists(folder + u'/' + file))
            return folder;
    return {};
}

bool engineSandboxSwitchedOff() {
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return true;
    if (qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(u' ', Qt::SkipEmptyParts).contains(u"--no-sandbox"))
        return true;
    // The engine takes the program's own arguments that follow this one.
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype engineArguments = arguments.indexOf(u"--webEngineArgs");
    return engineArguments >= 0 && arguments.indexOf(u"--no-sandbox", engineArguments) > engineArguments;
}

bool hasOpenGL() {
    if (const QOpenGLContext* shared = QOpenGLContext::globalShareContext())
        return shared->isValid();
    QOpenGLContext probe;
    return probe.create();
}

} // namespace

WebEngineHost WebEngineHost::current() {
    WebEngineHost host;
    // The engine asks for the real user, as it starts its helper processes.
    host.root = getuid() == 0;
    host.sandboxSwitchedOff = engineSandboxSwitchedOff();
    // The environment may name the helper program, or the resources' folder: then the engine looks only there.
    const QString program = QStringLiteral("QtWebEngineProcess");
    const QString chosenProgram = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    const QStringList programFolders{QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath),
                                     QCoreApplication::applicationDirPath()};
    if (!chosenProgram.isEmpty() ? !QFileInfo::exists(chosenProgram) : found(programFolders, program).isEmpty())
        host.missingProgram = !chosenProgram.isEmpty() ? chosenProgram : programFolders.front() + u'/' + program;
    const QString chosenResources = qEnvironmentVariable("QTWEBENGINE_RESOURCES_PATH");
    const QStringList resourceFolders =
        !chosenResources.isEmpty()
            ? QStringList{chosenResources}
            : QStringList{QLibraryInfo::path(QLibraryInfo::DataPath) + QStringLiteral("/resources"),
                          QLibraryInfo::path(QLibraryInfo::DataPath), QCoreApplication::applicationDirPath()};
    if (found(resourceFolders, QStringLiteral("qtwebengine_resources.pak")).isEmpty())
        host.missingResources = resourceFolders.front();
    host.openGL = hasOpenGL();
    return host;
}

QString webEngineObstacle(const WebEngineHost& host) {
    if (host.root && !host.sandboxSwitchedOff)
        return translated(QT_TRANSLATE_NOOP(
            "Nirax::Publish",
            "The full sign-in page does not start for the root user: its web engine runs there only without its "
            "sandbox, which keeps the pages it shows away from the system. Start the program as a normal user to "
            "sign in with it, or set QTWEBENGINE_DISABLE_SANDBOX=1 before starting it to run the page without the "
            "sandbox."));
    if (!host.missingProgram.isEmpty())
        return translated(QT_TRANSLATE_NOOP("Nirax::Publish",
                                            "The full sign-in page cannot start: its web engine's program %1 is "
                                            "missing. Installing the program again brings it back."))
            .arg(host.missingProgram);
    if (!host.missingResources.isEmpty())
        return translated(QT_TRANSLATE_NOOP("Nirax::Publish",
                                            "The full sign-in page cannot start: its web engine's resources are "
                                            "missing from %1. Installing the program again brings them back."))
            .arg(host.missingResources);
    if (!host.openGL)
        return translated(QT_TRANSLATE_NOOP("Nirax::Publish",
                                            "The full sign-in page cannot start: its web engine needs OpenGL, which "
                                            "the display does not offer. Start the program on a display with "
                                            "OpenGL."));
    return {};
}

#ifdef VIRN_WEBENGINE
namespace {

/// The engine's page asks the login view before it goes anywhere, redirects included. Its certificate errors are
/// left unanswered, which refuses them.
class WatchedPage : public QWebEnginePage {
public:
    WatchedPage(QWebEngineProfile* profile, LoginView& view, QObject* parent)
        : QWebEnginePage(profile, parent), watcher(view) {}

    bool stopRequested = false;

protected:
    /// A link that asks for a window of its own loads in this one, and is watched as any other.
    QWebEnginePage* createWindow(WebWindowType) override { return this; }

    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!isMainFrame)
            return true;
        stopRequested = false;
        emit watcher.aboutToNavigate(url);
        return !stopRequested;
    }

private:
    LoginView& watcher;
};

class EngineView : public LoginView {
public:
    QWebEngineView* engine = nullptr;
    WatchedPage* page = nullptr;

    void load(const QUrl& address) override {
        // The start of a load is a navigation of its own: the watcher sees it in acceptNavigationRequest.
        engine->load(address);
    }
    void stop() override {
        page->stopRequested = true;
        engine->stop();
    }
    void back() override { engine->back(); }
    bool canGoBack() const override { return engine->history()->canGoBack(); }
    void clear() override { engine->setHtml({}); }
};

class WebEngineLoginPage : public LoginPage {
public:
    WebEngineLoginPage(PermaNetworkCookieJar& jar, QWidget* parent) : cookies(jar) {
        // Off the record: the engine writes no cookie or cache of its own; the jar holds the sign-ins. The view is
        // made first, so that it goes, with its page, before the profile.
        engineView.engine = new QWebEngineView(parent);
        profile = new QWebEngineProfile(parent);
        engineView.page = new WatchedPage(profile, engineView, engineView.engine);
        engineView.engine->setPage(engineView.page);
        QObject::connect(engineView.engine, &QWebEngineView::loadStarted, &engineView, &LoginView::loadStarted);
        QObject::connect(engineView.engine, &QWebEngineView::loadFinished, &engineView, &LoginView::loadFinished);
        // A page process that ends takes only the page with it: the dialog says so.
        QObject::connect(
            engineView.page, &QWebEnginePage::renderProcessTerminated, &engineView,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                qInfo("publish: the sign-in page's process ended (status %d, code %d)", int(status), exitCode);
                setNotice(translated(QT_TRANSLATE_NOOP("Nirax::Publish",
                                                       "The sign-in page has stopped: its web engine's process ended. "
                                                       "Press Back to load it again, or Cancel and publish again.")));
            });
        bridgeCookies();
    }

    LoginView& view() override { return engineView; }
    QWidget* widget() override { return engineView.engine; }
    void reloadCookies() override {
        profile->cookieStore()->deleteAllCookies();
        for (const QNetworkCookie& cookie : cookies.allCookies())
            profile->cookieStore()->setCookie(cookie);
    }

private:
    void bridgeCookies() {
        QWebEngineCookieStore* store = profile->cookieStore();
        for (const QNetworkCookie& cookie : cookies.allCookies())
            store->setCookie(cookie);
        QObject::connect(store, &QWebEngineCookieStore::cookieAdded, &engineView,
                         [this](const QNetworkCookie& cookie) { cookies.insertCookie(cookie); });
        QObject::connect(store, &QWebEngineCookieStore::cookieRemoved, &engineView,
                         [this](const QNetworkCookie& cookie) { cookies.deleteCookie(cookie); });
    }

    PermaNetworkCookieJar& cookies;
    QWebEngineProfile* profile = nullptr;
    EngineView engineView;
};

} // namespace

std::unique_ptr<LoginPage> makeWebEngineLoginPage(PermaNetworkCookieJar& cookies, QWidget* parent, QString& obstacle) {
    const WebEngineHost host = WebEngineHost::current();
    obstacle = webEngineObstacle(host);
    if (!obstacle.isEmpty()) {
        qInfo("publish: the web engine's sign-in page cannot start here (%s); the plain page stands in",
              host.root && !host.sandboxSwitchedOff ? "the root user, without the engine's sandbox switch"
              : !host.missingProgram.isEmpty()      ? "its helper program is missing"
              : !host.missingResources.isEmpty()    ? "its resources are missing"
                                                    : "no OpenGL");
        return nullptr;
    }
    if (host.root)
        qInfo("publish: the sign-in page runs as root without the web engine's sandbox, as the environment asks");
    return std::make_unique<WebEngineLoginPage>(cookies, parent);
}
#else
std::unique_ptr<LoginPage> makeWebEngineLoginPage(PermaNetworkCookieJar&, QWidget*, QString& obstacle) {
    obstacle.clear();
    return nullptr;
}
#endif

} // namespace Nirax::Publish
