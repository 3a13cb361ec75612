// The widget on which the user signs in to a service, with the login view that the clients watch. Two kinds: a web
// engine's view, whose cookies are kept in step with the dialog's cookie jar, and a light one that fetches the pages
// through the dialog's network manager and shows their text. Where the engine's page cannot start (the root user
// without the engine's sandbox, no OpenGL, a part of the engine missing), the light one stands in and says why: the
// engine ends the whole process when it fails to start, so it is not started then. GUI thread; owned by the publish
// dialog.
#pragma once

#include "publish/LoginView.h"

#include <QWidget>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace Nirax::Publish {

class PermaNetworkCookieJar;

class LoginPage {
public:
    virtual ~LoginPage() = default;
    virtual LoginView& view() = 0;
    virtual QWidget* widget() = 0;
    /// The jar has lost cookies (at sign-out): the page forgets them too.
    virtual void reloadCookies() {}

    /// Why this page is not the one it should be, and what the user can do, translated; empty while all is well.
    QString notice() const { return noticeText; }
    void setNotice(const QString& text);
    /// Called when the notice changes (the engine's page stopped).
    std::function<void()> noticeChanged;

private:
    QString noticeText;
};

/// What the web engine needs of the machine, found where the engine looks for it.
struct WebEngineHost {
    bool root = false;               ///< The program runs as the root user.
    bool sandboxSwitchedOff = false; ///< QTWEBENGINE_DISABLE_SANDBOX, or --no-sandbox among the engine's switches.
    QString missingProgram;          ///< The engine's helper program, where it is not found.
    QString missingResources;        ///< Where its resources were looked for, when they are not found.
    bool openGL = true;              ///< The display gives an OpenGL context.

    static WebEngineHost current();
};

/// Why the engine's page cannot start on the host, with what to do, translated; empty when it can start.
QString webEngineObstacle(const WebEngineHost& host);

/// Makes the web engine's page, or returns null with the reason why it cannot start (empty where none is built).
using WebEnginePageFactory =
    std::function<std::unique_ptr<LoginPage>(PermaNetworkCookieJar& cookies, QWidget* parent, QString& obstacle)>;
/// Replaces the factory, as tests do with a page that fails to start; an empty one restores the engine's own.
void setWebEnginePageFactory(WebEnginePageFactory factory);

/// The light page over the network manager.
std::unique_ptr<LoginPage> makeNetworkLoginPage(QNetworkAccessManager& network, QWidget* parent);
/// The web engine's page; null, with the reason, where it cannot start, and with no reason where none is built.
std::unique_ptr<LoginPage> makeWebEngineLoginPage(PermaNetworkCookieJar& cookies, QWidget* parent, QString& obstacle);

/// The web engine's page unless none is built or the environment's VIRN_LOGIN_VIEW says "network"; the light page
/// with a notice where the engine's cannot start.
std::unique_ptr<LoginPage> makeLoginPage(QNetworkAccessManager& network, PermaNetworkCookieJar& cookies,
                                         QWidget* parent);

} // namespace Nirax::Publish
