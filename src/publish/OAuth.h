// The signer of every request that a client sends to a service that signs with OAuth 1.0a and HMAC-SHA1, in an
// "Authorization" header. The nonce and the clock can be replaced, so that a signature can be checked.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace Nirax::Publish {

class OAuthSigner {
public:
    /// Names and values; the values stand as they are signed, already percent-encoded where they need it.
    using Parameters = QList<QPair<QString, QByteArray>>;

    enum class Header {
        AllPairs,  ///< the header repeats every signed pair
        OAuthPairs ///< the header holds only the pairs whose name contains "oauth"
    };

    OAuthSigner(QString consumerKey, QString consumerSecret, QString callback, Header header);

    /// The request token during sign-in, the access token after it; the secret is empty until one is issued.
    void setToken(const QString& token, const QString& secret);
    QString token() const { return tokenText; }
    QString tokenSecret() const { return secretText; }

    /// The nonce is a braced random UUID by default, the clock the seconds since 1970.
    void setNonceSource(std::function<QString()> source);
    void setClock(std::function<qint64()> clock);

    /// Appends the OAuth pairs to the caller's pairs, signs them (which sorts the list), appends the signature and
    /// gives the header value.
    QByteArray header(Parameters& parameters, const QString& url, const QString& method, bool withCallback,
                      bool withToken) const;

    /// Sorts the pairs by name and value and gives the Base64 signature of the request.
    static QString signature(Parameters& parameters, const QString& url, const QString& method,
                             const QString& consumerSecret, const QString& tokenSecret);

private:
    QString consumerKey, consumerSecret, callback;
    Header style;
    QString tokenText, secretText;
    std::function<QString()> nonce;
    std::function<qint64()> clock;
};

} // namespace Nirax::Publish
