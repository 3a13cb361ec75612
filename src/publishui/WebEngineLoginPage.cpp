#include "publishui/LoginPage.h"

#include "publish/CookieJar.h"

#ifdef VIRN_WEBENGINE
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtNetwork/QNetworkCookie>
#endif

namespace Nirax::Publish {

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

std::unique_ptr<LoginPage> makeWebEngineLoginPage(PermaNetworkCookieJar& cookies, QWidget* parent) {
    return std::make_unique<WebEngineLoginPage>(cookies, parent);
}
#else
std::unique_ptr<LoginPage> makeWebEngineLoginPage(PermaNetworkCookieJar&, QWidget*) {
    return nullptr;
}
#endif

} // namespace Nirax::Publish
