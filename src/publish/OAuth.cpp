#include "publish/OAuth.h"

#include "publish/Text.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>

namespace Nirax::Publish {

OAuthSigner::OAuthSigner(QString key, QString secret, QString callbackAddress, Header header)
    : consumerKey(std::move(key)), consumerSecret(std::move(secret)), callback(std::move(callbackAddress)),
      style(header), nonce([] { return QUuid::createUuid().toString(QUuid::WithBraces); }),
      clock([] { return QDateTime::currentSecsSinceEpoch(); }) {}

void OAuthSigner::setToken(const QString& token, const QString& secret) {
    tokenText = token;
    secretText = secret;
}

void OAuthSigner::setNonceSource(std::function<QString()> source) {
    nonce = std::move(source);
}

void OAuthSigner::setClock(std::function<qint64()> source) {
    clock = std::move(source);
}

QByteArray OAuthSigner::header(Parameters& parameters, const QString& url, const QString& method, bool withCallback,
                               bool withToken) const {
    parameters.append({QStringLiteral("oauth_consumer_key"), percentEncode(consumerKey)});
    if (withCallback)
        parameters.append({QStringLiteral("oauth_callback"), percentEncode(callback)});
    parameters.append({QStringLiteral("oauth_nonce"), percentEncode(nonce())});
    parameters.append({QStringLiteral("oauth_signature_method"), QByteArray("HMAC-SHA1")});
    if (withToken)
        parameters.append({QStringLiteral("oauth_token"), percentEncode(tokenText)});
    parameters.append({QStringLiteral("oauth_timestamp"), QByteArray::number(clock())});
    parameters.append({QStringLiteral("oauth_version"), QByteArray("1.0")});
    const QString signed_ = signature(parameters, url, method, consumerSecret, secretText);
    parameters.append({QStringLiteral("oauth_signature"), percentEncode(signed_)});

    QByteArrayList pairs;
    for (const auto& [name, value] : parameters)
        if (style == Header::AllPairs || name.contains(u"oauth"))
            pairs.append(name.toLatin1() + "=\"" + value + '"');
    return "OAuth " + pairs.join(", ");
}

QString OAuthSigner::signature(Parameters& parameters, const QString& url, const QString& method,
                               const QString& consumerSecret, const QString& tokenSecret) {
    std::ranges::sort(parameters, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    QByteArrayList pairs;
    for (const auto& [name, value] : parameters)
        pairs.append(name.toLatin1() + '=' + value);
    const QByteArray base = method.toLatin1() + '&' + percentEncode(url) + '&' + percentEncode(pairs.join('&'));
    const QByteArray key = consumerSecret.toLatin1() + '&' + tokenSecret.toLatin1();
    return QString::fromLatin1(hmacSha1(key, base));
}

} // namespace Nirax::Publish
