// The widget on which the user signs in to a service, with the login view that the clients watch. Two kinds: a web
// engine's view, whose cookies are kept in step with the dialog's cookie jar, and a light one that fetches the pages
// through the dialog's network manager and shows their text. GUI thread; owned by the publish dialog.
#pragma once

#include "publish/LoginView.h"

#include <QWidget>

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
};

/// The light page over the network manager.
std::unique_ptr<LoginPage> makeNetworkLoginPage(QNetworkAccessManager& network, QWidget* parent);
/// The web engine's page, or null where none is built.
std::unique_ptr<LoginPage> makeWebEngineLoginPage(PermaNetworkCookieJar& cookies, QWidget* parent);

/// The web engine's page unless none is built or the environment's VIRN_LOGIN_VIEW says "network".
std::unique_ptr<LoginPage> makeLoginPage(QNetworkAccessManager& network, PermaNetworkCookieJar& cookies,
                                         QWidget* parent);

} // namespace Nirax::Publish
