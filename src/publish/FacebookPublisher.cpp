#include "publish/FacebookPublisher.h"

#include "publish/JsonItem.h"
#include "publish/LoginView.h"
#include "publish/Multipart.h"
#include "publish/Redirect.h"
#include "publish/Text.h"
#include "settings/AppVars.h"

#include <QCoreApplication>
#include <QUuid>
#include <QtNetwork/QNetworkReply>

#include <algorithm>
#include <utility>

namespace Nirax::Publish {

namespace {

const QStringList configuration{"app_id", "web_address", "api_address"};
const QStringList secrets{"auth_token", "last_album", "last_page"};
const char* pageProperty = "pageId";

constexpr unsigned needed =
    FacebookPublisher::PublicProfile | FacebookPublisher::PublishActions | FacebookPublisher::UserPhotos;
constexpr unsigned pagePermissions = FacebookPublisher::ManagePages | FacebookPublisher::PublishPages;

bool parse(JsonItem& json, const QByteArray& body) {
    return json.Parse(QString::fromLatin1(body));
}

unsigned permissionBit(const QString& name) {
    static const std::pair<const char*, unsigned> bits[] = {
        {"public_profile", FacebookPublisher::PublicProfile}, {"publish_actions", FacebookPublisher::PublishActions},
        {"user_photos", FacebookPublisher::UserPhotos},       {"manage_pages", FacebookPublisher::ManagePages},
        {"publish_pages", FacebookPublisher::PublishPages},
    };
    for (const auto& [text, bit] : bits)
        if (name == QLatin1String(text))
            return bit;
    return 0;
}

QString userAlbumName() {
    return AppVars::companyName() + QStringLiteral(" Software Photos");
}

} // namespace

FacebookPublisher::FacebookPublisher(Context context, QObject* parent)
    : Publisher(QStringLiteral("Facebook"), context, parent) {
    defaultCaption = false;
    setState(GettingAccountInfo);
}

bool FacebookPublisher::hasPageChoice() const {
    return (granted & pagePermissions) == pagePermissions && pageList.size() > 1;
}

int FacebookPublisher::currentPage() const {
    return hasPageChoice() && chosenPage > 0 && chosenPage < int(pageList.size()) ? chosenPage : 0;
}

StateView FacebookPublisher::view() const {
    const int s = state();
    Parts visible;
    const auto show = [&visible](bool condition, Parts parts) {
        if (condition)
            visible |= parts;
    };
    const bool choosing = s == ChoosingAlbum;
    const bool hasAlbums = !pageList.empty() && !pageList[currentPage()].albums.empty();
    show(s == LoginRequired || s == PermissionsRequired, Part::Login);
    show(choosing, Part::Upload | Part::Caption | Part::Preview | Part::UserName | Part::SignOut);
    show(s == Published && !link.isEmpty(), Part::Show);
    show(s == Published, Part::Finish);
    show(s != Published, Part::Cancel);
    show(s == PreparingImage || s == Uploading, Part::Progress);
    show(s != SigningIn, Part::Status);
    show(s == SigningIn, Part::LoginPage);
    show(choosing && hasPageChoice(), Part::Pages);
    show(choosing && hasAlbums, Part::ChoiceLabel | Part::Choices | Part::NewChoice);
    if (s == LoginRequired)
        return loginRequiredView(visible);
    const QSize size = choosing ? QSize(450, 280) : s == SigningIn ? QSize(1024, 700) : QSize(300, 100);
    switch (s) {
    case PreparingImage: return {QT_TRANSLATE_NOOP("Nirax::Publish", "Preparing image..."), visible, size};
    case GettingPageAlbums: return {{}, visible, size, true};
    case CreatingAlbum:
    case Uploading: return {QT_TRANSLATE_NOOP("Nirax::Publish", "Uploading..."), visible, size};
    case ChoosingAlbum: return {QT_TRANSLATE_NOOP("Nirax::Publish", "Write something:"), visible, size};
    case PermissionsRequired:
        return {QT_TRANSLATE_NOOP(
                    "Nirax::Publish",
                    "The Program requires access to your photo albums and publish permission to upload photos on your "
                    "behalf"),
                visible, size};
    case Published:
        return {QT_TRANSLATE_NOOP("Nirax::Publish", "Image published. Press 'Show' to check it out"), visible, size};
    default: return {QT_TRANSLATE_NOOP("Nirax::Publish", "Connecting..."), visible, size};
    }
}

void FacebookPublisher::begin() {
    startEncoding();
    login();
}

void FacebookPublisher::reset() {
    error.clear();
    link.clear();
    pending = 0;
    pageList.clear();
    accessToken = secret("auth_token");
    lastAlbum = secret("last_album");
    lastPage = secret("last_page");
    if (lastPage.isEmpty())
        lastPage = QStringLiteral("me");
    granted = plain("permissions", 0).toUInt();
}

void FacebookPublisher::login() {
    if (!requireConfiguration(configuration))
        return;
    if (rerequest) {
        askLogin();
        rerequest = false;
        return;
    }
    reset();
    sendUserRequest();
}

QUrl FacebookPublisher::graph(const QString& path, const QString& token) const {
    QUrl url = address("api_address", QStringLiteral("/v2.0/") + path);
    url.setQuery("access_token=" + percentEncode(token));
    return url;
}

void FacebookPublisher::sendUserRequest() {
    send("GET", graph("me", accessToken));
    setState(GettingAccountInfo);
}

void FacebookPublisher::askLogin() {
    QString scope = QStringLiteral("publish_actions,user_photos");
    if (granted == 0 || (granted & pagePermissions) == pagePermissions)
        scope += QStringLiteral(",manage_pages,publish_pages");
    QString query = QStringLiteral("client_id=%1&redirect_uri=%2&scope=%3&response_type=token")
                        .arg(QString::fromLatin1(percentEncode(config("app_id"))),
                             address("web_address", "/connect/login_success.html").toString(), scope);
    if (rerequest)
        query += QStringLiteral("&auth_type=rerequest");
    signInState = QUuid::createUuid().toString(QUuid::WithoutBraces);
    query += QStringLiteral("&state=") + signInState;
    QUrl page = address("web_address", "/dialog/oauth");
    page.setQuery(query);
    loginView().clear();
    loadLoginPage(page);
    setState(SigningIn);
}

void FacebookPublisher::navigating(const QUrl& target) {
    if (state() != SigningIn || !isCallback(target, address("web_address", "/connect/login_success.html")))
        return;
    loginView().stop();
    accessToken.clear();
    // The address's own text, undecoded: a part counts only as one name and one value.
    const UrlParameters parameters = rawRedirectPairs(target);
    // Only the page that this sign-in was sent to answers with its state: another is no sign-in of this user's, and
    // the session it brought is not kept either.
    if (!carriesOnly(parameters, "state", signInState)) {
        forgetCookies({"cookie_domain"});
        setError(QStringLiteral("Invalid state"));
        return;
    }
    for (const auto& [key, value] : parameters) {
        if (key == u"access_token") {
            accessToken = value;
            freshToken = !accessToken.isEmpty();
            putSecret("auth_token", accessToken);
        }
    }
    if (!accessToken.isEmpty()) {
        login();
        return;
    }
    error = QStringLiteral("Can't get access token");
    setState(LoginRequired);
}

void FacebookPublisher::getPermissions() {
    send("GET", graph("me/permissions", accessToken));
    setState(GettingPermissions);
}

void FacebookPublisher::getPageAlbumsList(const QString& id, const QString& token) {
    ++pending;
    if (QNetworkReply* reply = send("GET", graph(QString::fromLatin1(percentEncode(id)) + "/albums", token)))
        reply->setProperty(pageProperty, id);
}

void FacebookPublisher::getPagesList() {
    send("GET", graph("me/accounts", accessToken));
    setState(GettingPages);
}

void FacebookPublisher::replyFinished(QNetworkReply* reply, bool isCurrent, int status, const QByteArray& body) {
    if (!isCurrent && state() != GettingPageAlbums)
        return;
    if (status == 403 && lacksPermission(body)) {
        rerequest = true;
        setState(PermissionsRequired);
        return;
    }
    const bool ok = status == 200;
    switch (state()) {
    case GettingAccountInfo:
        // A token that the sign-in page has just given is not asked for again: the page would give it at once, and
        // a service that cannot check it would be asked round and round.
        if (ok && retrieveUsername(body)) {
            freshToken = false;
            getPermissions();
        } else if (std::exchange(freshToken, false)) {
            setError(QStringLiteral("Can't check the access token"));
        } else {
            askLogin();
        }
        break;
    case GettingPermissions: permissionsReply(ok, body); break;
    case GettingAlbums: albumsReply(ok, body); break;
    case GettingPageAlbums: pageAlbumsReply(reply, status, body); break;
    case GettingPages:
        if (!ok || !retrievePages(body)) {
            setError(QStringLiteral("Can't get pages"));
        } else if (pending > 0) {
            setState(GettingPageAlbums);
        } else {
            offerAlbums(currentPage());
            setState(ChoosingAlbum);
        }
        break;
    case CreatingAlbum: createdAlbumReply(ok, body); break;
    case Uploading: uploadReply(ok, body); break;
    default: break;
    }
}

bool FacebookPublisher::lacksPermission(const QByteArray& body) {
    // The service's error codes for a permission that was not granted: one of its own, and a range.
    constexpr int permissionDenied = 10, firstPermissionError = 200, lastPermissionError = 299;
    JsonItem json;
    if (!parse(json, body))
        return false;
    const JsonItem* failure = json.getMember("error");
    if (!failure)
        return false;
    bool ok = false;
    const int code = failure->getMemberValue("code").toInt(&ok);
    return ok && (code == permissionDenied || (code >= firstPermissionError && code <= lastPermissionError));
}

void FacebookPublisher::permissionsReply(bool ok, const QByteArray& body) {
    if (!ok) {
        setError(QStringLiteral("Can't check permissions"));
        return;
    }
    retrievePermissions(body);
    if ((granted & needed) == needed) {
        rerequest = false;
        getPageAlbumsList("me", accessToken);
        setState(GettingAlbums);
    } else {
        rerequest = true;
        setState(PermissionsRequired);
    }
}

void FacebookPublisher::albumsReply(bool ok, const QByteArray& body) {
    if (!ok || !retrieveAlbums(pageList.front().id, body, true)) {
        setError(QStringLiteral("Can't get albums"));
        return;
    }
    if (!pageList.front().albums.empty())
        pageList.front().albums.front().name = userAlbumName();
    if ((granted & pagePermissions) == pagePermissions) {
        getPagesList();
    } else {
        offerAlbums(currentPage());
        setState(ChoosingAlbum);
    }
}

void FacebookPublisher::createdAlbumReply(bool ok, const QByteArray& body) {
    JsonItem json;
    if (ok && parse(json, body) && !json.getMemberValue("id").isEmpty()) {
        putSecret("last_album", lastAlbum);
        putSecret("last_page", lastPage);
        uploadImage(json.getMemberValue("id"));
    } else {
        setError(QStringLiteral("Can't create custom album"));
    }
}

void FacebookPublisher::uploadReply(bool ok, const QByteArray& body) {
    if (!ok) {
        setError(QStringLiteral("Can't upload image"));
        return;
    }
    JsonItem json;
    if (parse(json, body) && json.getMember("id")) {
        QUrl page = address("web_address", "/photo.php");
        page.setQuery("fbid=" + percentEncode(json.getMemberValue("id")));
        link = page.toString();
    }
    setState(Published);
}

void FacebookPublisher::pageAlbumsReply(QNetworkReply* reply, int status, const QByteArray& body) {
    const QString id = reply->property(pageProperty).toString();
    if (id.isEmpty())
        return;
    if (status != 200 || !retrieveAlbums(id, body, false)) {
        pending = 0;
        setError(QStringLiteral("Can't get page albums"));
        return;
    }
    if (pending == 0) {
        offerAlbums(currentPage());
        setState(ChoosingAlbum);
    }
}

bool FacebookPublisher::retrieveUsername(const QByteArray& body) {
    JsonItem json;
    if (!parse(json, body))
        return false;
    const QString name = UnescapeUtf8(json.getMemberValue("name"));
    setSignedInAs(name);
    pageList.clear();
    pageList.push_back({name, json.getMemberValue("id"), accessToken, {}});
    return true;
}

void FacebookPublisher::retrievePermissions(const QByteArray& body) {
    JsonItem json;
    if (!parse(json, body))
        return;
    granted = 0;
    if (const JsonItem* data = json.getMember("data"))
        for (int i = 0; i < data->getItemsNumber(); ++i)
            if (const JsonItem* item = data->getItem(i); item && item->getMemberValue("status") == u"granted")
                granted |= permissionBit(item->getMemberValue("permission"));
    putPlain("permissions", granted);
}

bool FacebookPublisher::retrieveAlbums(const QString& id, const QByteArray& body, bool toUser) {
    JsonItem json;
    if (!parse(json, body))
        return false;
    --pending;
    const auto found = std::ranges::find(pageList, id, &PageItem::id);
    if (found == pageList.end())
        return true;
    PageItem& target = toUser ? pageList.front() : *found;
    target.albums.clear();
    target.albums.push_back({found->name, found->id});
    if (const JsonItem* data = json.getMember("data"))
        for (int i = 0; i < data->getItemsNumber(); ++i) {
            const JsonItem* album = data->getItem(i);
            if (album && album->getMemberValue("can_upload") == u"true" && album->getMemberValue("type") != u"app")
                target.albums.push_back({UnescapeUtf8(album->getMemberValue("name")), album->getMemberValue("id")});
        }
    return true;
}

bool FacebookPublisher::retrievePages(const QByteArray& body) {
    JsonItem json;
    if (!parse(json, body))
        return false;
    const bool userHasAlbums = !pageList.front().albums.empty();
    bool first = true;
    if (const JsonItem* data = json.getMember("data"))
        for (int i = 0; i < data->getItemsNumber(); ++i) {
            const JsonItem* page = data->getItem(i);
            const JsonItem* perms = page ? page->getMember("perms") : nullptr;
            bool canCreate = false;
            for (int p = 0; perms && p < perms->getItemsNumber(); ++p)
                canCreate |= perms->getItem(p)->getValue() == u"CREATE_CONTENT";
            if (!canCreate)
                continue;
            PageItem item{UnescapeUtf8(page->getMemberValue("name")),
                          page->getMemberValue("id"),
                          page->getMemberValue("access_token"),
                          {}};
            if (first && userHasAlbums)
                pageList.front().albums.push_back({});
            first = false;
            pageList.front().albums.push_back({item.name, item.id});
            pageList.push_back(item);
            getPageAlbumsList(item.id, item.accessToken);
        }
    pageEntries.clear();
    const auto last = std::ranges::find(pageList, lastPage, &PageItem::name);
    preferredPageIndex = last == pageList.end() ? 0 : int(last - pageList.begin());
    for (const PageItem& page : pageList)
        pageEntries.append({page.name, page.id});
    chosenPage = preferredPageIndex;
    if (hasPageChoice())
        user = QT_TRANSLATE_NOOP("Nirax::Publish", "Publish on behalf of ");
    return true;
}

void FacebookPublisher::choosePage(int index) {
    chosenPage = index;
    // Another page chosen by the user offers its albums from the first; the last album is chosen only when the
    // choice is first shown.
    offerAlbums(currentPage(), false);
}

void FacebookPublisher::offerAlbums(int page, bool preferLast) {
    entries.clear();
    chooserLabel = QT_TRANSLATE_NOOP("Nirax::Publish", "Select album:");
    preferred = 0;
    if (page < 0 || page >= int(pageList.size()))
        return;
    const std::vector<AlbumItem>& albums = pageList[page].albums;
    // Of albums named as the last one, the first is chosen.
    if (preferLast && !lastAlbum.isEmpty()) {
        const auto last = std::ranges::find_if(
            albums, [&](const AlbumItem& album) { return !album.id.isEmpty() && album.name == lastAlbum; });
        if (last != albums.end())
            preferred = int(last - albums.begin());
    }
    for (const AlbumItem& album : albums)
        entries.append({album.name, album.id, album.id.isEmpty()});
    emit choicesChanged();
}

void FacebookPublisher::upload() {
    if (state() != ChoosingAlbum || pageList.empty())
        return;
    if (newChoice) {
        // An emptied name box gives the name that the box offered, in the user's language.
        createAlbum(chosenText.isEmpty() ? QCoreApplication::translate("Nirax::Publish", "New Album") : chosenText);
        return;
    }
    const PageItem& page = pageList[currentPage()];
    QString albumId = QStringLiteral("me");
    if (!page.albums.empty()) {
        if (chosen < 0 || chosen >= int(page.albums.size()) || page.albums[chosen].id.isEmpty()) {
            setError(QStringLiteral("No album chosen"));
            return;
        }
        albumId = page.albums[chosen].id;
        putSecret("last_album", page.albums[chosen].name);
    }
    putSecret("last_page", page.name);
    uploadImage(albumId);
}

void FacebookPublisher::createAlbum(const QString& name) {
    const PageItem& page = pageList[currentPage()];
    lastAlbum = name;
    lastPage = page.name;
    // The field names and the privacy value stand as the service has always been sent them.
    send("POST", graph(QString::fromLatin1(percentEncode(page.id)) + "/albums", page.accessToken),
         "name=" + percentEncode(name) + "&meassage=&privacy={'value':'EVERYONE'}", formHeaders());
    setState(CreatingAlbum);
}

void FacebookPublisher::uploadImage(const QString& albumId) {
    const PageItem page = pageList[currentPage()];
    const QString message = caption;
    setState(PreparingImage);
    whenEncoded([this, page, albumId, message](const QByteArray& bytes) {
        Multipart form;
        form.addField("message", message.toUtf8());
        form.addField("submit", "Upload");
        form.addFile("source", uploadFileName(), "image/" + imageFormat().toLatin1(), bytes);
        const QByteArray body = form.body();
        followUpload(send("POST", graph(QString::fromLatin1(percentEncode(albumId)) + "/photos", page.accessToken),
                          body, form.headers(body)));
        setState(Uploading);
    });
}

void FacebookPublisher::signOut() {
    accessToken.clear();
    forgetAll(secrets, {"cookie_domain"});
    setState(LoginRequired);
}

} // namespace Nirax::Publish
