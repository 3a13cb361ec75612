#include "publish/DropboxPublisher.h"

#include "publish/JsonItem.h"
#include "publish/LoginView.h"
#include "publish/Redirect.h"
#include "publish/Text.h"

#include <QUuid>
#include <QtNetwork/QNetworkReply>

namespace Nirax::Publish {

namespace {

const QStringList configuration{"app_key", "callback", "web_address", "api_address", "content_address"};
const QStringList secrets{"auth_token"};
const char* folderProperty = "folderPath";

QString nfc(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

/// A reply as the JSON reader takes it; false when it rejects it.
bool parse(JsonItem& json, const QByteArray& body) {
    return json.Parse(QString::fromLatin1(body));
}

} // namespace

QByteArray encodePath(const QString& path) {
    QByteArrayList segments;
    for (const QString& segment : path.split(u'/'))
        segments.append(percentEncode(segment));
    return segments.join('/');
}

DropboxPublisher::DropboxPublisher(Context context, QObject* parent)
    : Publisher(QStringLiteral("Dropbox"), context, parent) {
    token = secret("auth_token");
    typedPath = plain("lastPath", QStringLiteral("/Nirax Software")).toString();
    cache = plain("folderCache").toMap();
    ResetTree();
    setState(GettingFolders);
}

QUrl DropboxPublisher::api(const QString& setting, const QString& pathText) const {
    return address(setting, QString::fromLatin1(encodePath(pathText)));
}

QByteArray DropboxPublisher::form(const QList<QPair<QByteArray, QByteArray>>& pairs) const {
    QByteArrayList parts;
    for (const auto& [key, value] : pairs)
        parts.append(key + '=' + value);
    return parts.join('&');
}

StateView DropboxPublisher::view() const {
    const Parts common = Part::Status | Part::Cancel;
    switch (state()) {
    case PreparingImage:
        return {QT_TRANSLATE_NOOP("Nirax::Publish", "Preparing image..."), common | Part::Progress, {300, 100}};
    case LoginRequired: return loginRequiredView(common | Part::Login);
    case GettingAccountInfo:
    case GettingFolders: return {QT_TRANSLATE_NOOP("Nirax::Publish", "Connecting..."), common, {300, 100}};
    case SigningIn:
        return {QT_TRANSLATE_NOOP("Nirax::Publish", "Connecting..."), Part::LoginPage | Part::Cancel, {1024, 700}};
    case CreatingFolder:
    case GettingShareLink: return {QT_TRANSLATE_NOOP("Nirax::Publish", "Uploading..."), common, {300, 100}};
    case ChoosingFolder:
        return {QT_TRANSLATE_NOOP("Nirax::Publish", "Upload Directory"),
                common | Part::UserName | Part::SignOut | Part::Preview | Part::Folders | Part::Path | Part::Upload,
                {450, 280}};
    case UploadingChunks:
        return {QT_TRANSLATE_NOOP("Nirax::Publish", "Uploading..."), common | Part::Progress, {300, 100}};
    case CommittingUpload: return {{}, common, {300, 100}, true};
    default:
        return {QT_TRANSLATE_NOOP("Nirax::Publish", "Image published. Press 'Show' to check it out"),
                Part::Status | Part::Finish | (link.isEmpty() ? Parts() : Parts(Part::Show)),
                {300, 100}};
    }
}

void DropboxPublisher::begin() {
    startEncoding();
    if (!token.isEmpty())
        getAccountInfo();
    else
        login();
}

void DropboxPublisher::login() {
    if (!requireConfiguration(configuration))
        return;
    error.clear();
    signInState = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QUrl page = address("web_address", "/1/oauth2/authorize");
    // The callback stands unencoded, as the service compares it with the registered one.
    page.setQuery(QStringLiteral("response_type=token&client_id=%1&redirect_uri=%2&state=%3")
                      .arg(QString::fromLatin1(percentEncode(GetAppKey())), GetAuthCallback(), signInState));
    loadLoginPage(page);
    setState(SigningIn);
}

void DropboxPublisher::navigating(const QUrl& target) {
    if (state() != SigningIn || !isCallback(target, QUrl(GetAuthCallback())))
        return;
    loginView().stop();
    bool failed = false;
    QString failure, candidate;
    bool hasState = false, hasCandidate = false;
    // The redirect's own text, undecoded: a part counts only as one name and one value.
    for (const auto& [key, value] : rawRedirectPairs(target)) {
        if (key == u"access_token") {
            candidate = value;
            hasCandidate = true;
        } else if (key == u"error") {
            failed = true;
        } else if (key == u"error_description") {
            failure = value;
        } else if (key == u"state") {
            hasState = true;
            if (value != signInState) {
                failure = QStringLiteral("Invalid state");
                failed = true;
            }
        }
    }
    if (!hasState) {
        failed = true;
        failure = QStringLiteral("Invalid state");
    }
    if (failed) {
        // A redirect that fails the state check may not be the service's: its session is not kept either.
        if (failure == u"Invalid state")
            forgetCookies({"cookie_domain"});
        setError(failure.isEmpty() ? QStringLiteral("Unknown error") : failure);
        return;
    }
    // An answer that names an empty token replaces the old one too: that one has just been refused.
    if (hasCandidate) {
        token = candidate;
        if (token.isEmpty())
            removeSecret("auth_token");
        else
            putSecret("auth_token", token);
    }
    if (token.isEmpty())
        setError(failure.isEmpty() ? QStringLiteral("Unknown error") : failure);
    else
        getAccountInfo();
}

void DropboxPublisher::getAccountInfo() {
    if (!requireConfiguration(configuration))
        return;
    error.clear();
    QUrl url = address("web_address", "/1/account/info");
    url.setQuery("access_token=" + percentEncode(token));
    send("GET", url);
    setState(GettingAccountInfo);
}

void DropboxPublisher::replyFinished(QNetworkReply* reply, bool isCurrent, int status, const QByteArray& body) {
    if (!isCurrent && state() != GettingFolders)
        return;
    switch (state()) {
    case GettingAccountInfo: accountReply(status, body); break;
    case GettingFolders: folderReply(reply, status, body); break;
    case CreatingFolder: createFolderReply(status, body); break;
    case UploadingChunks: chunkReply(status, body); break;
    case CommittingUpload: commitReply(status, body); break;
    case GettingShareLink: shareLinkReply(body); break;
    default: break;
    }
}

void DropboxPublisher::accountReply(int status, const QByteArray& body) {
    JsonItem json;
    if (status != 200 || !parse(json, body)) {
        setError(QStringLiteral("Can't get account info"));
        return;
    }
    if (json.getMember("error")) {
        login();
        return;
    }
    if (!json.getMember("display_name")) {
        setError(QStringLiteral("Can't get account info"));
        return;
    }
    setSignedInAs(UnescapeUtf8(json.getMemberValue("display_name")));
    // A walk after a new sign-in starts from an empty tree.
    ResetTree();
    GetFoldersTree("/");
}

void DropboxPublisher::ResetTree() {
    root.children.clear();
    root.name = root.path = QStringLiteral("/");
}

void DropboxPublisher::GetFoldersTree(const QString& folder) {
    error.clear();
    ++pending;
    const QString hash = lookupFolderHash(cache, folder == u"/" ? QString() : folder);
    QUrl url = address("api_address", QStringLiteral("/1/metadata/dropbox"));
    url = QUrl::fromEncoded(url.toEncoded() + (folder == u"/" ? QByteArray("/") : encodePath(folder)));
    QByteArray query = "access_token=" + percentEncode(token);
    if (!hash.isEmpty())
        query += "&hash=" + percentEncode(hash);
    url.setQuery(QString::fromLatin1(query));
    if (QNetworkReply* reply = send("GET", url))
        reply->setProperty(folderProperty, folder);
    if (state() != GettingFolders)
        setState(GettingFolders);
}

void DropboxPublisher::folderReply(QNetworkReply* reply, int status, const QByteArray& body) {
    const QString metadata = address("api_address", QStringLiteral("/1/metadata/dropbox")).toString();
    if (!reply->url().toString().startsWith(metadata))
        return;
    if (status == 304) {
        QString folder = reply->property(folderProperty).toString();
        if (folder == u"/")
            folder.clear();
        FolderItem* parent = findFolderItem(root, folder.isEmpty() ? QStringLiteral("/") : folder);
        if (parent)
            for (const QString& name : listCachedSubfolders(cache, folder)) {
                const QString full = folder + u'/' + name;
                parent->add(name, full);
                GetFoldersTree(full);
            }
        completionCheck();
        return;
    }
    JsonItem json;
    if (status != 200 || !parse(json, body)) {
        pending = 0;
        setError(QStringLiteral("Error during folder tree construction"));
        return;
    }
    if (json.getMember("error")) {
        pending = 0;
        setError(QStringLiteral("GettingFolderTree Error: %1").arg(json.getMemberValue("error")));
        return;
    }
    if (!json.getMember("path")) {
        completionCheck();
        return;
    }
    QString listed = json.getMemberValue("path");
    FolderItem* parent = findFolderItem(root, listed);
    if (listed == u"/")
        listed.clear();
    const QString folder = nfc(UnescapeUtf8(listed));
    if (const QString hash = json.getMemberValue("hash"); !hash.isEmpty())
        storeFolderHash(cache, folder, hash);
    QStringList names;
    const JsonItem* contents = json.getMember("contents");
    for (int i = 0; parent && contents && i < contents->getItemsNumber(); ++i) {
        const JsonItem* entry = contents->getItem(i);
        if (!entry || entry->getMemberValue("is_deleted") == u"true" || entry->getMemberValue("is_dir") != u"true")
            continue;
        const QString entryPath = entry->getMemberValue("path");
        if (entryPath.isEmpty())
            continue;
        const QString name = UnescapeUtf8(entryPath.mid(listed.size() + 1));
        if (name.isEmpty())
            continue;
        names.append(nfc(name));
        parent->add(name, nfc(UnescapeUtf8(entryPath)));
        GetFoldersTree(nfc(UnescapeUtf8(entryPath)));
    }
    // A full listing says which subfolders are left: those gone leave the cache too.
    if (parent)
        keepCachedSubfolders(cache, folder, names);
    completionCheck();
}

void DropboxPublisher::completionCheck() {
    if (--pending > 0)
        return;
    pending = 0;
    selectedFolder = folderForPath(typedPath);
    putPlain("folderCache", cache);
    setState(ChoosingFolder);
}

QString DropboxPublisher::folderForPath(const QString& text) {
    const FolderItem* item = findItemByPath(root, text);
    return item ? item->path : QString();
}

void DropboxPublisher::upload() {
    OnUploadPressed();
}

void DropboxPublisher::OnUploadPressed() {
    if (state() != ChoosingFolder)
        return;
    if (!selectedFolder.isEmpty()) {
        UploadImage(selectedFolder);
        return;
    }
    uploadTarget = chosenText;
    if (uploadTarget.isEmpty()) {
        UploadImage("/");
        return;
    }
    if (!uploadTarget.startsWith(u'/'))
        uploadTarget.prepend(u'/');
    send("POST", address("api_address", "/1/fileops/create_folder"),
         form({{"access_token", percentEncode(token)}, {"root", "dropbox"}, {"path", percentEncode(uploadTarget)}}),
         formHeaders());
    setState(CreatingFolder);
}

void DropboxPublisher::createFolderReply(int status, const QByteArray& body) {
    if (status == 403) {
        UploadImage(uploadTarget);
        return;
    }
    JsonItem json;
    if (status != 200 || !parse(json, body)) {
        setError(QStringLiteral("Can't create folder"));
        return;
    }
    if (json.getMember("error"))
        setError(QStringLiteral("CreatingFolder Error: %1").arg(json.getMemberValue("error")));
    else if (json.getMember("path"))
        UploadImage(nfc(UnescapeUtf8(json.getMemberValue("path"))));
    else
        setError(QStringLiteral("Can't create folder"));
}

void DropboxPublisher::UploadImage(const QString& folder) {
    setState(PreparingImage);
    whenEncoded([this, folder](const QByteArray& encoded) {
        putPlain("lastPath", folder);
        uploadTarget = (folder == u"/" ? QString() : folder) + u'/' + uploadFileName();
        bytes = encoded;
        uploadOffset = 0;
        uploadId.clear();
        sendChunk();
        // The bar starts from 0 here, once: the later chunks go on from where the earlier ones left it.
        emit progress(0, 1);
        setState(UploadingChunks);
    });
}

void DropboxPublisher::sendChunk() {
    QUrl url = address("content_address", "/1/chunked_upload");
    QByteArray query = "access_token=" + percentEncode(token);
    if (uploadOffset > 0)
        query += "&upload_id=" + percentEncode(uploadId) + "&offset=" + QByteArray::number(uploadOffset);
    url.setQuery(QString::fromLatin1(query));
    const QByteArray chunk = bytes.mid(uploadOffset, chunkSize);
    QNetworkReply* reply = send("PUT", url, chunk, {{"Content-Length", QByteArray::number(chunk.size())}});
    if (!reply)
        return;
    connect(reply, &QNetworkReply::uploadProgress, this, &DropboxPublisher::OnUploadProgress);
}

void DropboxPublisher::OnUploadProgress(qint64 bytesSent, qint64 /*bytesTotal*/) {
    qint64 total = bytes.size(), offset = uploadOffset;
    while (total > 8'000'000) {
        total /= 10;
        bytesSent /= 10;
        offset /= 10;
    }
    emit progress(int(std::min(offset + bytesSent, total)), int(total));
}

bool DropboxPublisher::readUploadReply(int status, const QByteArray& body, JsonItem& json) {
    if (status != 200 || !parse(json, body)) {
        setError(QStringLiteral("Can't upload image"));
        return false;
    }
    if (json.getMember("error")) {
        setError(QStringLiteral("Uploading Error: %1").arg(json.getMemberValue("error")));
        return false;
    }
    return true;
}

void DropboxPublisher::chunkReply(int status, const QByteArray& body) {
    JsonItem json;
    if (!readUploadReply(status, body, json))
        return;
    uploadId = json.getMemberValue("upload_id");
    if (uploadId.isEmpty()) {
        setError(QStringLiteral("Can't upload image"));
        return;
    }
    uploadOffset += chunkSize;
    if (uploadOffset < bytes.size()) {
        sendChunk();
        return;
    }
    send("POST", api("content_address", "/1/commit_chunked_upload/dropbox" + uploadTarget),
         form({{"access_token", percentEncode(token)}, {"upload_id", percentEncode(uploadId)}}), formHeaders());
    setState(CommittingUpload);
}

void DropboxPublisher::commitReply(int status, const QByteArray& body) {
    JsonItem json;
    if (!readUploadReply(status, body, json))
        return;
    if (!json.getMember("path")) {
        setError(QStringLiteral("Can't upload image"));
        return;
    }
    GetShareLink(nfc(UnescapeUtf8(json.getMemberValue("path"))));
}

void DropboxPublisher::GetShareLink(const QString& path) {
    send("POST", api("api_address", "/1/shares/dropbox" + path),
         form({{"access_token", percentEncode(token)}, {"short_url", "false"}}), formHeaders());
    setState(GettingShareLink);
}

void DropboxPublisher::shareLinkReply(const QByteArray& body) {
    JsonItem json;
    if (parse(json, body) && json.getMember("url"))
        link = json.getMemberValue("url").replace(QStringLiteral("\\/"), QStringLiteral("/"));
    setState(Published);
}

void DropboxPublisher::signOut() {
    token.clear();
    ResetTree();
    cache.clear();
    forgetAll(secrets, {"cookie_domain"});
    setState(LoginRequired);
}

} // namespace Nirax::Publish
