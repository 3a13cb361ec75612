#include "publish/PicasaPublisher.h"

#include "publish/JsonItem.h"
#include "publish/LoginView.h"
#include "publish/Multipart.h"
#include "publish/Redirect.h"
#include "publish/Text.h"
#include "settings/AppVars.h"

#include <QCoreApplication>
#include <QUuid>
#include <QtXml/QDomDocument>

namespace Nirax::Publish {

namespace {

const QStringList configuration{"client_id",        "client_secret", "callback",       "auth_address",
                                "userinfo_address", "data_address",  "photos_address", "scope",
                                "photo_namespace",  "kind_scheme",   "album_kind",     "photo_kind"};

QString escaped(const QString& text) {
    return text.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

QString utf8(const QString& latin1) {
    return QString::fromUtf8(latin1.toLatin1());
}

} // namespace

QString PicasaPublisher::defaultAlbumTitle() {
    return AppVars::companyName() + QStringLiteral(" Software");
}

PicasaPublisher::PicasaPublisher(Context context, QObject* parent)
    : Publisher(QStringLiteral("Google+"), context, parent) {
    refreshToken = secret("refresh_token");
    defaultAlbumId = secret("default_album");
    lastAlbum = secret("last_album");
    setState(RefreshingToken);
}

StateView PicasaPublisher::view() const {
    switch (state()) {
    case ChoosingAlbum:
        return writingView(albumList.isEmpty() ? Parts() : Parts(Part::ChoiceLabel | Part::Choices | Part::NewChoice));
    case CreatingAlbum:
        return {QT_TRANSLATE_NOOP("Nirax::Publish", "Creating new album..."), Part::Status | Part::Cancel, {300, 100}};
    default: return commonView({PreparingImage, SigningIn, Uploading, Published}, true);
    }
}

void PicasaPublisher::begin() {
    startEncoding();
    login();
}

void PicasaPublisher::login() {
    if (!requireConfiguration(configuration))
        return;
    error.clear();
    exchangeRefreshToken();
}

QUrl PicasaPublisher::withAccessToken(QUrl url) const {
    url.setQuery("access_token=" + percentEncode(accessToken));
    return url;
}

QByteArray PicasaPublisher::tokenBody(const QList<QPair<QByteArray, QString>>& pairs) const {
    QByteArrayList parts;
    for (const auto& [key, value] : pairs)
        parts.append(key + '=' + percentEncode(value));
    return parts.join('&');
}

void PicasaPublisher::exchangeRefreshToken() {
    send("POST", address("auth_address", "/o/oauth2/token"),
         tokenBody({{"client_id", config("client_id")},
                    {"client_secret", config("client_secret")},
                    {"refresh_token", refreshToken},
                    {"grant_type", "refresh_token"}}),
         formHeaders());
    setState(RefreshingToken);
}

void PicasaPublisher::exchangeCode() {
    send("POST", address("auth_address", "/o/oauth2/token"),
         tokenBody({{"code", code},
                    {"client_id", config("client_id")},
                    {"client_secret", config("client_secret")},
                    {"redirect_uri", config("callback")},
                    {"grant_type", "authorization_code"}}),
         formHeaders());
    setState(ExchangingCode);
}

void PicasaPublisher::getUserInfo() {
    send("GET", withAccessToken(address("userinfo_address", "/oauth2/v1/userinfo")));
    setState(GettingUserInfo);
}

QString PicasaPublisher::userFeed() const {
    return address("data_address", "/data/feed/api/user/").toString() + QString::fromLatin1(percentEncode(userId));
}

QString PicasaPublisher::feedOf(const QString& entryId) const {
    const QString feed = QString(entryId).replace(QStringLiteral("entry"), QStringLiteral("feed"));
    return isSameService(QUrl(feed, QUrl::StrictMode), QUrl(config("data_address"))) ? feed : QString();
}

void PicasaPublisher::replyFinished(QNetworkReply*, bool isCurrent, int status, const QByteArray& body) {
    if (!isCurrent)
        return;
    if (status == 0) {
        // No answer at all, a refused certificate included: waiting would be for ever.
        if (state() != LoginRequired && state() != SigningIn)
            setError(QStringLiteral("No reply from the service"));
        return;
    }
    switch (state()) {
    case RefreshingToken: refreshReply(body); break;
    case ExchangingCode: codeReply(status, body); break;
    case GettingUserInfo: userInfoReply(status, body); break;
    case GettingAlbums: albumsReply(status, body); break;
    case CreatingDefaultAlbum: defaultAlbumReply(status, body); break;
    case CreatingAlbum: newAlbumReply(status, body); break;
    case Uploading: uploadReply(status, body); break;
    default: break;
    }
}

void PicasaPublisher::refreshReply(const QByteArray& body) {
    JsonItem json;
    if (json.Parse(QString::fromLatin1(body)))
        accessToken = json.getMemberValue("access_token");
    if (!accessToken.isEmpty()) {
        getUserInfo();
        return;
    }
    code.clear();
    signInState = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QUrl page = address("auth_address", "/o/oauth2/auth");
    page.setQuery(QStringLiteral("scope=%1&redirect_uri=%2&response_type=code&client_id=%3&state=%4")
                      .arg(config("scope"), config("callback"), config("client_id"), signInState));
    loadLoginPage(page);
    setState(SigningIn);
}

void PicasaPublisher::navigating(const QUrl& target) {
    if (state() != SigningIn || !isCallback(target, QUrl(config("callback"))))
        return;
    loginView().stop();
    const UrlParameters parameters = redirectParameters(QUrl(target.toString(QUrl::RemoveFragment)));
    // A code that comes without this sign-in's state may be someone else's, and would sign in to their account; the
    // session that came with it is not kept either.
    if (!carriesOnly(parameters, "state", signInState)) {
        code.clear();
        forgetCookies({"cookie_domain", "site_cookie_domain"});
        setError(QStringLiteral("Invalid state"));
        return;
    }
    code = firstValue(parameters, "code");
    if (code.isEmpty())
        setError(QStringLiteral("authCode is empty"));
    else
        exchangeCode();
}

void PicasaPublisher::codeReply(int status, const QByteArray& body) {
    if (status != 200) {
        setError(QStringLiteral("Can't exchange code"));
        return;
    }
    JsonItem json;
    if (json.Parse(QString::fromLatin1(body))) {
        accessToken = json.getMemberValue("access_token");
        refreshToken = json.getMemberValue("refresh_token");
    }
    if (accessToken.isEmpty()) {
        setError(QStringLiteral("Can't exchange code"));
        return;
    }
    putSecret("refresh_token", refreshToken);
    getUserInfo();
}

void PicasaPublisher::userInfoReply(int status, const QByteArray& body) {
    if (status != 200) {
        setError(QStringLiteral("Can't get user info"));
        return;
    }
    JsonItem json;
    if (!json.Parse(QString::fromLatin1(body))) {
        setError(QStringLiteral("Error in json structure"));
        return;
    }
    if (json.getMember("error")) {
        setError(QStringLiteral("API returned an error"));
        return;
    }
    userId = json.getMemberValue("id");
    setSignedInAs(utf8(json.getMemberValue("name")));
    send("GET", withAccessToken(QUrl(userFeed())));
    setState(GettingAlbums);
}

bool PicasaPublisher::readDocument(int status, int expected, const QString& failure, const QByteArray& body,
                                   QDomDocument& document) {
    if (status != expected) {
        setError(failure);
        return false;
    }
    return readXml(body, document);
}

QByteArray PicasaPublisher::albumEntry(const QString& title) const {
    const QString entry =
        QStringLiteral("<entry xmlns='http://www.w3.org/2005/Atom' xmlns:media='http://search.yahoo.com/mrss/' "
                       "xmlns:gphoto='%1'><title type='text'>%2</title><gphoto:access>public</gphoto:access>"
                       "<media:group><media:keywords>%3, %4</media:keywords></media:group>"
                       "<category scheme=\"%5\" term=\"%6\"></category></entry>")
            .arg(escaped(config("photo_namespace")), escaped(title), escaped(AppVars::companyName()),
                 escaped(AppVars::applicationName()), escaped(config("kind_scheme")), escaped(config("album_kind")));
    return entry.toUtf8();
}

void PicasaPublisher::createAlbum(const QString& title, int nextState) {
    send("POST", withAccessToken(QUrl(userFeed())), albumEntry(title), {{"Content-Type", "application/atom+xml"}});
    setState(nextState);
}

void PicasaPublisher::albumsReply(int status, const QByteArray& body) {
    QDomDocument document;
    if (!readDocument(status, 200, QStringLiteral("Can't get albums"), body, document))
        return;
    albumList.clear();
    const QDomElement feed = document.documentElement().tagName() == u"feed"
                                 ? document.documentElement()
                                 : document.documentElement().firstChildElement("feed");
    if (feed.isNull()) {
        createAlbum(defaultAlbumTitle(), CreatingDefaultAlbum);
        return;
    }
    bool matched = false;
    for (QDomElement entry = feed.firstChildElement("entry"); !entry.isNull();
         entry = entry.nextSiblingElement("entry")) {
        const QString feedAddress = feedOf(entry.firstChildElement("id").text());
        const QString name = utf8(entry.firstChildElement("title").text());
        const QString type = entry.firstChildElement("gphoto:albumType").text();
        const QString id = entry.firstChildElement("gphoto:id").text();
        if (!matched && !defaultAlbumId.isEmpty() && id == defaultAlbumId)
            matched = true;
        if (name == defaultAlbumTitle()) {
            matched = true;
            if (defaultAlbumId.isEmpty()) {
                defaultAlbumId = id;
                putSecret("default_album", defaultAlbumId);
            }
        }
        if (type.isEmpty() && !feedAddress.isEmpty())
            albumList.append({name, feedAddress});
    }
    if (!matched) {
        createAlbum(defaultAlbumTitle(), CreatingDefaultAlbum);
        return;
    }
    offerAlbums();
    setState(ChoosingAlbum);
}

void PicasaPublisher::defaultAlbumReply(int status, const QByteArray& body) {
    QDomDocument document;
    if (!readDocument(status, 201, QStringLiteral("Can't create default album"), body, document))
        return;
    const QDomElement entry = document.documentElement();
    const QString feedAddress = feedOf(entry.firstChildElement("id").text());
    defaultAlbumId = entry.firstChildElement("gphoto:id").text();
    putSecret("default_album", defaultAlbumId);
    if (!feedAddress.isEmpty())
        albumList.append({utf8(entry.firstChildElement("title").text()), feedAddress});
    offerAlbums();
    setState(ChoosingAlbum);
}

void PicasaPublisher::offerAlbums() {
    entries.clear();
    chooserLabel = QT_TRANSLATE_NOOP("Nirax::Publish", "Select album:");
    int byName = -1, byDefault = -1;
    const QString defaultFeed = userFeed() + QStringLiteral("/albumid/") + defaultAlbumId;
    for (const AlbumItem& album : albumList) {
        if (byName < 0 && album.name == lastAlbum)
            byName = int(entries.size());
        if (byDefault < 0 && album.feed == defaultFeed)
            byDefault = int(entries.size());
        entries.append({album.name, album.feed});
    }
    preferred = byName >= 0 ? byName : byDefault >= 0 ? byDefault : 0;
    emit choicesChanged();
}

void PicasaPublisher::upload() {
    if (state() != ChoosingAlbum)
        return;
    if (newChoice) {
        // An emptied name box gives the name that the box offered, in the user's language.
        createAlbum(chosenText.isEmpty() ? QCoreApplication::translate("Nirax::Publish", "New Album") : chosenText,
                    CreatingAlbum);
        return;
    }
    if (chosen < 0 || chosen >= entries.size()) {
        setError(QStringLiteral("No album chosen"));
        return;
    }
    putSecret("last_album", entries[chosen].text);
    uploadImage(entries[chosen].data);
}

void PicasaPublisher::newAlbumReply(int status, const QByteArray& body) {
    QDomDocument document;
    if (!readDocument(status, 201, QStringLiteral("Can't create custom album"), body, document))
        return;
    const QDomElement entry = document.documentElement();
    const QString feedAddress = feedOf(entry.firstChildElement("id").text());
    if (feedAddress.isEmpty()) {
        setError(QStringLiteral("Can't create an album"));
        return;
    }
    putSecret("last_album", utf8(entry.firstChildElement("title").text()));
    uploadImage(feedAddress);
}

void PicasaPublisher::uploadImage(const QString& feed) {
    const QString description = caption;
    setState(PreparingImage);
    whenEncoded([this, feed, description](const QByteArray& bytes) {
        const QString title = imageTitle().isEmpty() ? QStringLiteral("Image") : imageTitle();
        const QString entry =
            QStringLiteral("<entry xmlns='http://www.w3.org/2005/Atom'><title>%1.%2</title><summary>%3</summary>"
                           "<category scheme=\"%4\" term=\"%5\"/></entry>")
                .arg(escaped(title), imageFormat(), escaped(description), escaped(config("kind_scheme")),
                     escaped(config("photo_kind")));
        Multipart form;
        form.addPart("application/atom+xml", entry.toUtf8());
        form.addPart("image/" + imageFormat().toLatin1(), bytes);
        const QByteArray body = form.body();
        followUpload(send("POST", withAccessToken(QUrl(feed)), body, form.headers(body, "related")));
        setState(Uploading);
    });
}

void PicasaPublisher::uploadReply(int status, const QByteArray& body) {
    QDomDocument document;
    if (!readDocument(status, 201, QStringLiteral("Can't upload image"), body, document))
        return;
    const QDomElement id = document.documentElement().firstChildElement("id");
    if (!id.isNull()) {
        QString page = id.text();
        page.replace(address("data_address", "/data/entry/api/user/").toString(),
                     address("photos_address", "/photos/").toString());
        page.replace(QStringLiteral("albumid"), QStringLiteral("albums"));
        page.remove(QStringLiteral("photoid/"));
        link = page;
    }
    setState(Published);
}

void PicasaPublisher::signOut() {
    accessToken.clear();
    refreshToken.clear();
    forgetAll({"refresh_token", "default_album", "last_album"}, {"cookie_domain", "site_cookie_domain"});
    setState(LoginRequired);
}

} // namespace Nirax::Publish
