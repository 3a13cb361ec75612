#include "publish/FlickrPublisher.h"

#include "publish/LoginView.h"
#include "publish/Multipart.h"
#include "publish/Redirect.h"
#include "publish/Text.h"

#include <QCryptographicHash>
#include <QUrlQuery>
#include <QtXml/QDomDocument>

namespace Nirax::Publish {

namespace {

const QStringList configuration{"api_key",        "api_secret",    "callback",     "rest_address",
                                "upload_address", "login_address", "photo_address"};

bool isOk(const QDomDocument& document) {
    return document.documentElement().tagName() == u"rsp" && document.documentElement().attribute("stat") == u"ok";
}

} // namespace

FlickrPublisher::FlickrPublisher(Context context, QObject* parent)
    : Publisher(QStringLiteral("Flickr"), context, parent) {
    token = secret("auth_token");
    setState(CheckingToken);
}

QString FlickrPublisher::GetApiSig(Parameters& parameters, const QString& secret) {
    std::ranges::sort(parameters, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    QString text = secret;
    for (const auto& [name, value] : parameters)
        text += name + value;
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QByteArray FlickrPublisher::GetParamStr(Parameters& parameters, const QString& secret) {
    const QString signature = GetApiSig(parameters, secret);
    parameters.append({QStringLiteral("api_sig"), signature});
    QByteArrayList pairs;
    for (const auto& [name, value] : parameters)
        pairs.append(name.toLatin1() + '=' + percentEncode(value));
    return pairs.join('&');
}

StateView FlickrPublisher::view() const {
    if (state() == Writing)
        return writingView(Part::Notice, {450, 310});
    return commonView({PreparingImage, SigningIn, Uploading, Published}, true);
}

void FlickrPublisher::begin() {
    startEncoding();
    login();
}

void FlickrPublisher::login() {
    if (!requireConfiguration(configuration))
        return;
    error.clear();
    restCall({{"method", "flickr.auth.checkToken"}, {"auth_token", token}, {"api_key", config("api_key")}},
             CheckingToken);
}

void FlickrPublisher::restCall(Parameters parameters, int nextState) {
    send("POST", address("rest_address", "/services/rest/"), GetParamStr(parameters, config("api_secret")),
         formHeaders());
    setState(nextState);
}

void FlickrPublisher::exchangeFrob() {
    restCall({{"method", "flickr.auth.getToken"}, {"api_key", config("api_key")}, {"frob", frob}}, GettingToken);
}

void FlickrPublisher::replyFinished(QNetworkReply*, bool isCurrent, int status, const QByteArray& body) {
    if (!isCurrent)
        return;
    switch (state()) {
    case CheckingToken: tokenCheckReply(body); break;
    case GettingFrob: frobReply(status, body); break;
    case GettingToken: tokenReply(status, body); break;
    case Uploading: uploadReply(status, body); break;
    default: break;
    }
}

void FlickrPublisher::tokenCheckReply(const QByteArray& body) {
    QDomDocument document;
    if (!readXml(body, document))
        return;
    if (!isOk(document)) {
        // The token in hand goes only with a new sign-in or a sign-out.
        removeSecret("auth_token");
        restCall({{"method", "flickr.auth.getFrob"}, {"api_key", config("api_key")}}, GettingFrob);
        return;
    }
    const QDomElement account = document.documentElement().firstChildElement("auth").firstChildElement("user");
    if (!account.isNull())
        setSignedInAs(QString::fromUtf8(account.attribute("username").toLatin1()));
    setState(Writing);
}

void FlickrPublisher::frobReply(int status, const QByteArray& body) {
    if (status != 200) {
        setError(QStringLiteral("Can't get frob"));
        return;
    }
    frob.clear();
    QDomDocument document;
    if (!readXml(body, document))
        return;
    // A refused request leaves the frob cleared, whatever else its reply holds.
    if (isOk(document))
        frob = document.documentElement().firstChildElement("frob").text();
    if (frob.isEmpty()) {
        setError(QStringLiteral("Can't get frob"));
        return;
    }
    Parameters parameters{{"api_key", config("api_key")}, {"perms", "write"}, {"frob", frob}};
    QUrl page = address("login_address", "/services/auth/");
    page.setQuery(QString::fromLatin1(GetParamStr(parameters, config("api_secret"))));
    loadLoginPage(page);
    setState(SigningIn);
}

void FlickrPublisher::navigating(const QUrl& target) {
    if (state() != SigningIn)
        return;
    if (isCallback(target, QUrl(config("callback")))) {
        loginView().stop();
        // The callback names the frob that it authorises: only the one this sign-in asked for is taken, and the
        // session of another is not kept.
        const UrlParameters parameters = redirectParameters(QUrl(target.toString(QUrl::RemoveFragment)));
        if (lastValue(parameters, "frob").isEmpty()) {
            setError(QStringLiteral("authFrob is empty"));
        } else if (!carriesOnly(parameters, "frob", frob)) {
            forgetCookies({"cookie_domain", "account_cookie_domain"});
            setError(QStringLiteral("Invalid token"));
        } else {
            exchangeFrob();
        }
        return;
    }
    if (const QString product = config("product_address");
        !product.isEmpty() && target.toString().startsWith(product)) {
        loginView().stop();
        setError(QStringLiteral("Can't get frob"));
    }
}

void FlickrPublisher::tokenReply(int status, const QByteArray& body) {
    if (status != 200) {
        setError(QStringLiteral("Can't get token"));
        return;
    }
    token.clear();
    QDomDocument document;
    if (!readXml(body, document))
        return;
    // A refused request gives no token and names no account, whatever its reply holds: a token kept from it would
    // be sent at the next sign-in.
    if (!isOk(document)) {
        setError(QStringLiteral("Can't get token"));
        return;
    }
    const QDomElement auth = document.documentElement().firstChildElement("auth");
    token = auth.firstChildElement("token").text();
    if (const QString name = auth.firstChildElement("user").attribute("username"); !name.isEmpty())
        setSignedInAs(QString::fromUtf8(name.toLatin1()));
    if (token.isEmpty()) {
        setError(QStringLiteral("Can't get token"));
        return;
    }
    putSecret("auth_token", token);
    setState(Writing);
}

void FlickrPublisher::upload() {
    if (state() != Writing)
        return;
    const QString description = caption;
    setState(PreparingImage);
    whenEncoded([this, description](const QByteArray& bytes) {
        const QString title = imageTitle().isEmpty() ? QStringLiteral("Image") : imageTitle();
        Parameters signedFields{
            {"title", title}, {"description", description}, {"auth_token", token}, {"api_key", config("api_key")}};
        const QString signature = GetApiSig(signedFields, config("api_secret"));
        Multipart form;
        form.addField("title", title.toUtf8());
        form.addField("description", description.toUtf8());
        form.addField("api_key", config("api_key").toLatin1());
        form.addField("auth_token", token.toLatin1());
        form.addField("api_sig", signature.toLatin1());
        form.addFile("photo", uploadFileName(), "image/" + imageFormat().toLatin1(), bytes);
        const QByteArray body = form.body();
        followUpload(send("POST", address("upload_address", "/services/upload/"), body, form.headers(body)));
        setState(Uploading);
    });
}

void FlickrPublisher::uploadReply(int status, const QByteArray& body) {
    if (status != 200) {
        setError(QStringLiteral("Can't upload image"));
        return;
    }
    link.clear();
    QDomDocument document;
    if (!readXml(body, document))
        return;
    if (!isOk(document)) {
        setError(QStringLiteral("Can't upload image"));
        return;
    }
    QUrl page = address("photo_address", "/photos/upload/edit/");
    page.setQuery("ids=" + percentEncode(document.documentElement().firstChildElement("photoid").text()));
    link = page.toString();
    setState(Published);
}

void FlickrPublisher::signOut() {
    token.clear();
    frob.clear();
    forgetAll({"auth_token"}, {"cookie_domain", "account_cookie_domain"});
    setState(LoginRequired);
}

} // namespace Nirax::Publish
