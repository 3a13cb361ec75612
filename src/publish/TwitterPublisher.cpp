#include "publish/TwitterPublisher.h"

#include "publish/JsonItem.h"
#include "publish/Multipart.h"
#include "publish/Text.h"

#include <QDate>

namespace Nirax::Publish {

TwitterPublisher::TwitterPublisher(Context context, QObject* parent)
    : OAuthPublisher(QStringLiteral("Twitter"), context, OAuthSigner::Header::AllPairs,
                     {GettingRequestToken, SigningIn, GettingAccessToken}, parent) {
    reserved = plain("characters_reserved", 25).toInt();
    setSizeLimit(plain("size_limit", QSize()).toSize());
    setState(CheckingCredentials);
}

QStringList TwitterPublisher::configurationKeys() const {
    return {"consumer_key", "consumer_secret", "callback", "api_address"};
}

bool TwitterPublisher::limitIsValid() const {
    return sizeLimit().width() >= 1 && sizeLimit().height() >= 1;
}

StateView TwitterPublisher::view() const {
    if (state() == Writing)
        return writingView();
    return commonView({PreparingImage, SigningIn, Uploading, Published}, !link.isEmpty());
}

void TwitterPublisher::begin() {
    if (limitIsValid())
        startEncoding();
    login();
}

void TwitterPublisher::checkStoredToken() {
    sendSigned("GET", address("api_address", "/1.1/account/verify_credentials.json"), {}, false, true);
    setState(CheckingCredentials);
}

QUrl TwitterPublisher::requestTokenUrl() const {
    return address("api_address", "/oauth/request_token");
}

QUrl TwitterPublisher::authorizePage() const {
    return address("api_address", "/oauth/authenticate");
}

void TwitterPublisher::sendAccessToken() {
    sendSigned("POST", address("api_address", "/oauth/access_token"), {}, true, true,
               "oauth_verifier=" + percentEncode(verifier), formHeaders());
}

void TwitterPublisher::signedIn() {
    login();
}

void TwitterPublisher::replyFinished(QNetworkReply*, bool isCurrent, int status, const QByteArray& body) {
    if (!isCurrent)
        return;
    switch (state()) {
    case CheckingCredentials: credentialsReply(status, body); break;
    case GettingConfiguration: configurationReply(status, body); break;
    case GettingRequestToken: requestTokenReply(status, body); break;
    case GettingAccessToken: accessTokenReply(status, body, QStringLiteral("Can't get access token")); break;
    case Uploading: uploadReply(status, body); break;
    default: break;
    }
}

void TwitterPublisher::credentialsReply(int status, const QByteArray& body) {
    const bool justSignedIn = std::exchange(freshSignIn, false);
    if (status != 200) {
        // Credentials refused right after a sign-in would only lead to the same sign-in again.
        if (justSignedIn)
            setError(QStringLiteral("Can't get access token"));
        else
            requestToken();
        return;
    }
    JsonItem json;
    if (json.Parse(QString::fromLatin1(body)) && json.getMember("name")
        && json.getMember("name")->GetType() == JsonItem::String)
        setSignedInAs(UnescapeUtf8(QString::fromUtf8(json.getMemberValue("name").toLatin1())));
    if (plain("last_update").toDate() == QDate::currentDate()) {
        setState(Writing);
        return;
    }
    sendSigned("GET", address("api_address", "/1.1/help/configuration.json"), {}, false, true);
    setState(GettingConfiguration);
}

void TwitterPublisher::configurationReply(int status, const QByteArray& body) {
    const bool wasInvalid = !limitIsValid();
    JsonItem json;
    if (status == 200 && json.Parse(QString::fromLatin1(body))) {
        reserved = json.getMemberValue("characters_reserved_per_media").toInt();
        if (const JsonItem* sizes = json.getMember("photo_sizes"); sizes && sizes->getMember("large")) {
            const JsonItem* large = sizes->getMember("large");
            setSizeLimit({large->getMemberValue("w").toInt(), large->getMemberValue("h").toInt()});
        }
        if (reserved != 0 && limitIsValid()) {
            putPlain("characters_reserved", reserved);
            putPlain("size_limit", sizeLimit());
            putPlain("last_update", QDate::currentDate());
        }
    }
    if (wasInvalid) {
        if (!limitIsValid())
            setSizeLimit({1024, 2048});
        startEncoding();
    }
    setState(Writing);
}

QString TwitterPublisher::statusText(const QString& text) const {
    const int limit = statusLength - reserved;
    if (text.size() <= limit)
        return text;
    qsizetype cut = std::max(0, limit - 3);
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("...");
}

void TwitterPublisher::upload() {
    if (state() != Writing)
        return;
    const QString status = statusText(caption);
    setState(PreparingImage);
    whenEncoded([this, status](const QByteArray& bytes) {
        Multipart form;
        form.addField("status", status.toUtf8());
        form.addFile("media[]", uploadFileName(), "application/octet-stream", bytes);
        const QByteArray body = form.body();
        followUpload(sendSigned("POST", address("api_address", "/1.1/statuses/update_with_media.json"), {}, false, true,
                                body, form.headers(body)));
        setState(Uploading);
    });
}

void TwitterPublisher::uploadReply(int status, const QByteArray& body) {
    if (status != 200) {
        setError(QStringLiteral("Can't upload image"));
        return;
    }
    JsonItem json;
    if (json.Parse(QString::fromLatin1(body)))
        if (const JsonItem* entities = json.getMember("entities"))
            if (const JsonItem* media = entities->getMember("media"))
                if (const JsonItem* first = media->getItem(0); first && first->getMember("expanded_url")) {
                    QString text = first->getMemberValue("expanded_url");
                    if (const qsizetype photo = text.indexOf(QStringLiteral("\\/photo")); photo >= 0)
                        text.truncate(photo);
                    link = text.replace(QStringLiteral("\\/"), QStringLiteral("/"));
                }
    setState(Published);
}

} // namespace Nirax::Publish
