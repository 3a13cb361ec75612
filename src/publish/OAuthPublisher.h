// The sign-in that the clients of services signing with OAuth 1.0a share: a request token, the service's
// authorisation page, the verifier caught at the callback, and the access token with its secret, kept in the
// credential store. Each client says where its steps go and which of its states they are. GUI thread.
#pragma once

#include "publish/OAuth.h"
#include "publish/Publisher.h"

namespace Nirax::Publish {

class OAuthPublisher : public Publisher {
    Q_OBJECT

public:
    /// The client's states for the steps of the sign-in.
    struct SignInStates {
        int requestToken, signingIn, accessToken;
    };

    OAuthPublisher(QString service, Context context, OAuthSigner::Header header, SignInStates states,
                   QObject* parent = nullptr);

    /// Checks the configuration, then the stored token.
    void login() override;
    void signOut() override;

protected:
    /// Sends a request signed with the parameters (signed, and written into the header when the style says so).
    QNetworkReply* sendSigned(const QByteArray& method, const QUrl& url, OAuthSigner::Parameters parameters,
                              bool withCallback, bool withToken, const QByteArray& body = {},
                              QList<QPair<QByteArray, QByteArray>> headers = {});

    /// Refuses to go on, in loginRequired, when a setting is missing; then rebuilds the signer from the settings.
    bool configured();
    /// The stored token was refused: a new sign-in starts with the request token.
    void requestToken();
    /// The reply to the request token: the authorisation page is loaded.
    void requestTokenReply(int status, const QByteArray& body);
    /// The reply to the access token: stored, then the client's next step.
    void accessTokenReply(int status, const QByteArray& body, const QString& failure);
    void navigating(const QUrl& target) override;

    /// What differs between the services.
    virtual QUrl requestTokenUrl() const = 0;
    /// The authorisation page, to which the request token is added as the query.
    virtual QUrl authorizePage() const = 0;
    virtual void sendAccessToken() = 0;
    virtual void signedIn() = 0;
    /// Asks the service whether the stored token still holds; a refusal leads to requestToken().
    virtual void checkStoredToken() = 0;
    virtual QStringList configurationKeys() const = 0;

    /// Reads "oauth_token" and "oauth_token_secret" from a token reply; the token is emptied first.
    void readTokenReply(const QByteArray& body);

    QString token, tokenSecret, verifier;
    OAuthSigner signer;
    SignInStates steps;
    /// Set from a new access token until the next credentials check has been answered.
    bool freshSignIn = false;
    /// The secrets that signing out forgets.
    QStringList storedSecrets{QStringLiteral("auth_token"), QStringLiteral("auth_secret")};

private:
    OAuthSigner::Header style;
};

} // namespace Nirax::Publish
