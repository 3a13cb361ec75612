#include "publish/TumblrPublisher.h"

#include "publish/JsonItem.h"
#include "publish/Text.h"

namespace Nirax::Publish {

QString blogHost(const QString& rawUrl) {
    QString text = UnescapeUtf8(rawUrl);
    text.replace(QStringLiteral("\\/"), QStringLiteral("/"));
    return QUrl(text, QUrl::StrictMode).host();
}

TumblrPublisher::TumblrPublisher(Context context, QObject* parent)
    : OAuthPublisher(QStringLiteral("Tumblr"), context, OAuthSigner::Header::OAuthPairs,
                     {GettingRequestToken, SigningIn, GettingAccessToken}, parent) {
    storedSecrets.append(QStringLiteral("last_blog"));
    lastBlog = secret("last_blog");
    setState(GettingUserInfo);
}

QStringList TumblrPublisher::configurationKeys() const {
    return {"consumer_key", "consumer_secret", "callback", "web_address", "api_address"};
}

StateView TumblrPublisher::view() const {
    if (state() == Writing)
        return writingView(blogList.isEmpty() ? Parts() : Parts(Part::ChoiceLabel | Part::Choices));
    return commonView({PreparingImage, SigningIn, Uploading, Published}, !link.isEmpty());
}

void TumblrPublisher::begin() {
    startEncoding();
    login();
}

void TumblrPublisher::checkStoredToken() {
    sendUserInfo(GettingUserInfo);
}

void TumblrPublisher::sendUserInfo(int nextState) {
    sendSigned("GET", address("api_address", "/v2/user/info"), {}, false, true);
    setState(nextState);
}

QUrl TumblrPublisher::requestTokenUrl() const {
    return address("web_address", "/oauth/request_token/");
}

QUrl TumblrPublisher::authorizePage() const {
    return address("web_address", "/oauth/authorize");
}

void TumblrPublisher::sendAccessToken() {
    const QByteArray encoded = percentEncode(verifier);
    sendSigned("POST", address("web_address", "/oauth/access_token"), {{"oauth_verifier", encoded}}, false, true,
               "oauth_verifier=" + encoded, formHeaders());
}

void TumblrPublisher::signedIn() {
    freshSignIn = false;
    sendUserInfo(GettingUserInfoAfterSignIn);
}

void TumblrPublisher::replyFinished(QNetworkReply*, bool isCurrent, int status, const QByteArray& body) {
    if (!isCurrent)
        return;
    switch (state()) {
    case GettingUserInfo: userInfoReply(status, body, false); break;
    case GettingRequestToken: requestTokenReply(status, body); break;
    case GettingAccessToken: accessTokenReply(status, body, QStringLiteral("Can't get auth token")); break;
    case GettingUserInfoAfterSignIn: userInfoReply(status, body, true); break;
    case Uploading: uploadReply(status, body); break;
    default: break;
    }
}

void TumblrPublisher::userInfoReply(int status, const QByteArray& body, bool afterSignIn) {
    if (!afterSignIn && status != 200) {
        requestToken();
        return;
    }
    retrieveUserdata(body);
    if (blogList.isEmpty()) {
        // Both texts stand as the service's users have long seen them.
        setError(afterSignIn ? QStringLiteral("No blogs avilable") : QStringLiteral("No blogs aviable"));
        return;
    }
    offerBlogs();
    setState(Writing);
}

void TumblrPublisher::retrieveUserdata(const QByteArray& body) {
    JsonItem json;
    if (!json.Parse(QString::fromLatin1(body)))
        return;
    blogList.clear();
    const JsonItem* response = json.getMember("response");
    const JsonItem* account = response ? response->getMember("user") : nullptr;
    if (!account)
        return;
    setSignedInAs(UnescapeUtf8(QString::fromUtf8(account->getMemberValue("name").toLatin1())));
    const JsonItem* list = account->getMember("blogs");
    for (int i = 0; list && i < list->getItemsNumber(); ++i)
        if (const JsonItem* blog = list->getItem(i))
            if (const QString host = blogHost(blog->getMemberValue("url")); !host.isEmpty())
                blogList.append(host);
}

void TumblrPublisher::offerBlogs() {
    entries.clear();
    chooserLabel = QT_TRANSLATE_NOOP("Nirax::Publish", "Select Blog:");
    preferred = 0;
    for (const QString& blog : blogList) {
        if (blog == lastBlog)
            preferred = int(entries.size());
        entries.append({blog, blog});
    }
    emit choicesChanged();
}

void TumblrPublisher::upload() {
    if (state() != Writing)
        return;
    const QString text = caption;
    const QString blog = chosenText;
    setState(PreparingImage);
    whenEncoded([this, text, blog](const QByteArray& bytes) {
        if (blogList.isEmpty() || blog.isEmpty()) {
            setError(QStringLiteral("No blogs available for posting"));
            return;
        }
        putSecret("last_blog", blog);
        const QByteArray data = percentEncode(bytes);
        if (data.size() > maxEncodedData) {
            setError(QStringLiteral("url-encoded image data is too big"));
            return;
        }
        const QByteArray type = percentEncode(QByteArray("photo")), captionText = percentEncode(text);
        postedBlog = blog;
        const QUrl url = address("api_address", "/v2/blog/" + QString::fromLatin1(percentEncode(blog)) + "/post");
        followUpload(sendSigned("POST", url, {{"type", type}, {"caption", captionText}, {"data", data}}, false, true,
                                "type=" + type + "&caption=" + captionText + "&data=" + data, formHeaders()));
        setState(Uploading);
    });
}

void TumblrPublisher::uploadReply(int status, const QByteArray& body) {
    if (status != 201) {
        setError(QStringLiteral("Can't upload image"));
        return;
    }
    JsonItem json;
    if (json.Parse(QString::fromLatin1(body)))
        if (const JsonItem* response = json.getMember("response"))
            link = QString(QStringLiteral("http://") + postedBlog + QStringLiteral("/post/")
                           + response->getMemberValue("id"))
                       .replace(QStringLiteral("\\/"), QStringLiteral("/"));
    setState(Published);
}

} // namespace Nirax::Publish
