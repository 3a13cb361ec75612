#include "publish/OAuthPublisher.h"

#include "publish/LoginView.h"
#include "publish/Redirect.h"
#include "publish/Text.h"

#include <QUrlQuery>

namespace Nirax::Publish {

OAuthPublisher::OAuthPublisher(QString service, Context context, OAuthSigner::Header header, SignInStates states,
                               QObject* parent)
    : Publisher(std::move(service), context, parent), signer({}, {}, {}, header), steps(states), style(header) {
    token = secret("auth_token");
    tokenSecret = secret("auth_secret");
}

bool OAuthPublisher::configured() {
    if (!requireConfiguration(configurationKeys()))
        return false;
    signer = OAuthSigner(config("consumer_key"), config("consumer_secret"), config("callback"), style);
    return true;
}

void OAuthPublisher::login() {
    if (!configured())
        return;
    error.clear();
    checkStoredToken();
}

QNetworkReply* OAuthPublisher::sendSigned(const QByteArray& method, const QUrl& url, OAuthSigner::Parameters parameters,
                                          bool withCallback, bool withToken, const QByteArray& body,
                                          QList<QPair<QByteArray, QByteArray>> headers) {
    signer.setToken(token, tokenSecret);
    const QString signedUrl = url.toString(QUrl::RemoveQuery);
    headers.append(
        {"Authorization", signer.header(parameters, signedUrl, QString::fromLatin1(method), withCallback, withToken)});
    return send(method, url, body, headers);
}

void OAuthPublisher::requestToken() {
    tokenSecret.clear();
    sendSigned("POST", requestTokenUrl(), {}, true, false, {}, formHeaders());
    setState(steps.requestToken);
}

void OAuthPublisher::readTokenReply(const QByteArray& body) {
    token.clear();
    for (const QString& piece : QString::fromLatin1(upToNul(body)).split(u'&')) {
        const QStringList parts = piece.split(u'=');
        if (parts.size() != 2)
            continue;
        if (parts[0] == u"oauth_token")
            token = parts[1];
        else if (parts[0] == u"oauth_token_secret")
            tokenSecret = parts[1];
    }
}

void OAuthPublisher::requestTokenReply(int status, const QByteArray& body) {
    if (status != 200) {
        setError(QStringLiteral("Can't get token"));
        return;
    }
    readTokenReply(body);
    if (token.isEmpty()) {
        setError(QStringLiteral("Can't get token"));
        return;
    }
    QUrl page = authorizePage();
    page.setQuery("oauth_token=" + percentEncode(token));
    loadLoginPage(page);
    setState(steps.signingIn);
}

void OAuthPublisher::navigating(const QUrl& target) {
    if (state() != steps.signingIn || !isCallback(target, QUrl(config("callback"))))
        return;
    loginView().stop();
    verifier.clear();
    const UrlParameters parameters = QUrlQuery(target).queryItems(QUrl::FullyDecoded);
    // The callback names the request token that it authorises: only the one this sign-in was issued is taken, and
    // the session of another is not kept.
    if (!carriesOnly(parameters, "oauth_token", token)) {
        forgetCookies({"cookie_domain"});
        setError(QStringLiteral("Invalid token"));
        return;
    }
    for (const auto& [key, value] : parameters)
        if (key == u"oauth_verifier")
            verifier = value;
    if (verifier.isEmpty()) {
        setError(QStringLiteral("Can't get token"));
        return;
    }
    sendAccessToken();
    setState(steps.accessToken);
}

void OAuthPublisher::accessTokenReply(int status, const QByteArray& body, const QString& failure) {
    if (status != 200) {
        setError(failure);
        return;
    }
    // The request token's secret must not pass for the access token's.
    tokenSecret.clear();
    readTokenReply(body);
    if (token.isEmpty() || tokenSecret.isEmpty()) {
        setError(failure);
        return;
    }
    putSecret("auth_token", token);
    putSecret("auth_secret", tokenSecret);
    freshSignIn = true;
    signedIn();
}

void OAuthPublisher::signOut() {
    token.clear();
    tokenSecret.clear();
    verifier.clear();
    forgetAll(storedSecrets, {"cookie_domain"});
    setState(loginRequired);
}

} // namespace Nirax::Publish
