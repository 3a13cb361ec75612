// The cookie jar of the login page and of the requests sent beside it. Its persistent cookies, the sign-ins, are
// kept in the credential store from one publish dialog to the next, never in a file in the clear. GUI thread.
#pragma once

#include <QtNetwork/QNetworkCookie>
#include <QtNetwork/QNetworkCookieJar>

namespace Nirax::Publish {

class CredentialStore;

class PermaNetworkCookieJar : public QNetworkCookieJar {
public:
    /// The store must outlive the jar.
    PermaNetworkCookieJar(CredentialStore& store, QObject* parent = nullptr);

    /// Replaces the jar's cookies by the stored ones. Cookies that an older version left in its cache file are
    /// moved into the store first, and the file is removed.
    void LoadCookies();
    /// Drops the expired cookies, then stores the persistent ones. False when the store failed.
    bool SaveCookies();
    void purgeOldCookies();
    /// Removes every cookie whose domain contains the text.
    void purgeCookiesForDomain(const QString& domain);

    /// Open to the bridge that mirrors a web engine's own cookie store.
    using QNetworkCookieJar::allCookies;
    using QNetworkCookieJar::setAllCookies;

    /// Where older versions kept the cookies.
    static QString legacyFilePath();

private:
    void keepOnly(const std::function<bool(const QNetworkCookie&)>& keep);

    CredentialStore& store;
};

} // namespace Nirax::Publish
