#include "ServiceHarness.h"

#include "publish/Publishers.h"
#include "settings/AppSettings.h"
#include "support/Planes.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <QDir>
#include <QTest>
#include <QTimer>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslConfiguration>

#include <gtest/gtest.h>

namespace Nirax::Test {

using namespace Publish;

namespace {

constexpr int patience = Nirax::Test::patienceMs;

TestCertificate makeCertificate(const QString& name) {
    const QString folder = scratchPath("certificates");
    QDir().mkpath(folder);
    TestCertificate made{folder + u'/' + name + ".pem", folder + u'/' + name + ".key"};
    const ProgramRun openssl = runProgram(
        "openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                    "subjectAltName=IP:127.0.0.1", "-keyout", made.key, "-out", made.certificate});
    EXPECT_TRUE(openssl.started) << "openssl runs";
    EXPECT_EQ(openssl.exitCode, 0) << openssl.errors.toStdString();
    return made;
}

} // namespace

const TestCertificate& testCertificate(bool trusted) {
    static const TestCertificate good = [] {
        TestCertificate made = makeCertificate("trusted");
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(made.certificate);
        QSslConfiguration::setDefaultConfiguration(configuration);
        return made;
    }();
    static const TestCertificate other = makeCertificate("untrusted");
    return trusted ? good : other;
}

const std::vector<ServiceCase>& serviceCases() {
    static const std::vector<ServiceCase> cases{
        {"Dropbox", "dropbox", 7, 10, "/1/oauth2/authorize", "/1/chunked_upload"},
        {"Twitter", "twitter", 7, 9, "/oauth/authenticate", "/1.1/statuses/update_with_media.json"},
        {"Tumblr", "tumblr", 7, 9, "/oauth/authorize", "/v2/blog/"},
        {"Flickr", "flickr", 6, 8, "/services/auth/", "/services/upload/"},
        {"Google+", "picasa", 8, 11, "/o/oauth2/auth", "/data/feed/api/user/42/albumid/"},
        {"Facebook", "facebook", 9, 12, "/dialog/oauth", "/v2.0/1/photos"},
    };
    return cases;
}

const ServiceCase& serviceCase(const QString& client) {
    for (const ServiceCase& c : serviceCases())
        if (client == QLatin1String(c.client))
            return c;
    throw std::invalid_argument("no such service");
}

FakeService::FakeService(const QString& name, bool trusted) {
    testCertificate(true);
    const TestCertificate& certificate = testCertificate(trusted);
    EXPECT_TRUE(process.start("python3", {sourcePath("tests/publish/fake_service.py"), "--service", name, "--cert",
                                          certificate.certificate, "--key", certificate.key, "--secret", "csecret"}));
    EXPECT_TRUE(process.waitForLine(patience)) << process.errors().toStdString();
    servicePort = process.readLine().trimmed().toInt();
    EXPECT_GT(servicePort, 0);
}

FakeService::~FakeService() {
    process.stop();
}

QString FakeService::base() const {
    return QStringLiteral("https://127.0.0.1:%1").arg(servicePort);
}

QByteArray FakeService::get(const QString& path) {
    QNetworkRequest request(QUrl(base() + path));
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, patience));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    return reply->readAll();
}

QJsonArray FakeService::log() {
    return QJsonDocument::fromJson(get("/_control/log")).array();
}

QJsonObject FakeService::state() {
    return QJsonDocument::fromJson(get("/_control/state")).object();
}

QByteArray FakeService::lastUpload() {
    return get("/_control/upload");
}

void FakeService::fail(const QString& path, int status, const QString& body) {
    get(QStringLiteral("/_control/fail?path=%1&status=%2&body=%3")
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(path)), QString::number(status),
                 QString::fromLatin1(QUrl::toPercentEncoding(body))));
}

void FakeService::misbehave(const QString& path, const QString& how) {
    get(QStringLiteral("/_control/misbehave?path=%1&how=%2")
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(path)), how));
}

void FakeService::control(const QString& what) {
    get("/_control/" + what);
}

int FakeService::count(const QString& pathPrefix) {
    int n = 0;
    for (const QJsonValue& entry : log())
        n += entry["path"].toString().startsWith(pathPrefix);
    return n;
}

void configure(const QString& client, const FakeService& service) {
    const QString base = service.base();
    const QString callback = QStringLiteral("http://127.0.0.1:1/sign-in-with-%1/").arg(client.toLower());
    std::map<QString, QString> values;
    if (client == u"Dropbox")
        values = {{"app_key", "dbkey"},
                  {"callback", callback},
                  {"web_address", base},
                  {"api_address", base},
                  {"content_address", base}};
    else if (client == u"Twitter")
        values = {
            {"consumer_key", "twkey"}, {"consumer_secret", "csecret"}, {"callback", callback}, {"api_address", base}};
    else if (client == u"Tumblr")
        values = {{"consumer_key", "tbkey"},
                  {"consumer_secret", "csecret"},
                  {"callback", callback},
                  {"web_address", base},
                  {"api_address", base}};
    else if (client == u"Flickr")
        values = {{"api_key", "flkey"},     {"api_secret", "csecret"},
                  {"callback", callback},   {"rest_address", base},
                  {"upload_address", base}, {"login_address", base},
                  {"photo_address", base},  {"product_address", base + "/product/"}};
    else if (client == u"Google+")
        values = {{"client_id", "123456789012-test.example"},
                  {"client_secret", "gsecret"},
                  {"callback", "http://127.0.0.1:1"},
                  {"auth_address", base},
                  {"userinfo_address", base},
                  {"data_address", base},
                  {"photos_address", base},
                  {"scope", base + "/scope"},
                  {"photo_namespace", "urn:test:gphoto"},
                  {"kind_scheme", "urn:test:kind"},
                  {"album_kind", "album"},
                  {"photo_kind", "photo"}};
    else if (client == u"Facebook")
        values = {{"app_id", "123456789012345"}, {"web_address", base}, {"api_address", base}};
    values["cookie_domain"] = "127.0.0.1";
    QSettings settings = applicationSettings();
    for (const auto& [key, value] : values)
        settings.setValue(QStringLiteral("Publish/%1/%2").arg(client, key), value);
}

ClientRun::ClientRun(const QString& clientName)
    : service(serviceCase(clientName)), picture(testPicture({96, 64}, false)), store(QStringLiteral("NIRAX Publish")),
      jar(new PermaNetworkCookieJar(store, &network)), view(network) {
    jar->LoadCookies();
    network.setCookieJar(jar);
    publisher = makePublisher(clientName, {network, view, jar});
    QObject::connect(publisher.get(), &Publisher::stateChanged, publisher.get(), [this](int state) {
        if (const auto action = actions.find(state); action != actions.end())
            action->second();
        if (state == service.choosing && autoUpload) {
            Publisher& c = *publisher;
            c.caption = QString::fromUtf8("Caf\u00e9 & \"friends\"");
            c.chosen = c.preferredChoice();
            c.chosenText = c.choices().value(c.chosen).text;
            QTimer::singleShot(0, publisher.get(), [&c] { c.upload(); });
        }
    });
}

ClientRun::~ClientRun() {
    jar->SaveCookies();
}

void ClientRun::onState(int state, std::function<void()> action) {
    actions[state] = std::move(action);
}

bool ClientRun::waitFor(int state) {
    return QTest::qWaitFor(
               [&] { return publisher->state() == state || publisher->state() == Publisher::loginRequired; }, patience)
           && publisher->state() == state;
}

bool ClientRun::runTo(int state, bool upload) {
    autoUpload = upload;
    publisher->setDataSource({}, picture);
    publisher->begin();
    return state < 0 || waitFor(state);
}

DataStorage::PixelPlane testPicture(ISize size, bool transparent, unsigned seed) {
    using namespace DataStorage;
    return seededPlane(standardChannels(ColorSpace::RGB, transparent), ChannelType::UInt8, size, seed, Texture::Noise);
}

} // namespace Nirax::Test
