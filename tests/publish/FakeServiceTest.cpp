// A signed multipart upload over real HTTP to a stand-in service that checks it with code of its own.
#include "publish/JsonItem.h"
#include "publish/Multipart.h"
#include "publish/OAuth.h"
#include "publish/ServiceConnection.h"
#include "support/Programs.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

#include <QCryptographicHash>
#include <QTest>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#include <gtest/gtest.h>

namespace {

using namespace Nirax::Publish;

class FakeService : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            service.start("python3", {Nirax::Test::sourcePath("tests/publish/fake_service.py"), "csecret", "tsecret"}));
        ASSERT_TRUE(service.waitForLine(Nirax::Test::patienceMs)) << service.errors().toStdString();
        port = service.readLine().trimmed().toInt();
        ASSERT_GT(port, 0);
    }
    void TearDown() override { service.stop(); }

    /// The service's reply to a signed upload of the picture under the title.
    JsonItem upload(const QString& title, const QByteArray& picture, const QString& tokenSecret) {
        OAuthSigner signer("ckey", "csecret", "http://127.0.0.1/sign-in/", OAuthSigner::Header::AllPairs);
        signer.setToken("token-1", tokenSecret);
        const QString url = QStringLiteral("http://127.0.0.1:%1/1/update").arg(port);
        OAuthSigner::Parameters none;
        Multipart form;
        form.addField("status", "Hello");
        form.addFile("media[]", title, "application/octet-stream", picture);

        QNetworkRequest request{QUrl(url)};
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setHeader(QNetworkRequest::ContentTypeHeader, form.contentType());
        request.setRawHeader("Authorization", signer.header(none, url, "POST", false, true));
        std::unique_ptr<QNetworkReply> reply(network.post(request, form.body()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, Nirax::Test::patienceMs));
        EXPECT_EQ(reply->error(), QNetworkReply::NoError);
        JsonItem answer;
        EXPECT_TRUE(answer.Parse(QString::fromUtf8(reply->readAll())));
        return answer;
    }

    Nirax::Test::RunningProgram service;
    QNetworkAccessManager network;
    int port = 0;
};

TEST_F(FakeService, ChecksTheSignatureAndReadsTheParts) {
    const QByteArray picture = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(3000, 'p') + "--not a boundary";
    const JsonItem answer = upload(QString::fromUtf8("Holiday \"best\"\r\nX-Injected: 1"), picture, "tsecret");
    EXPECT_EQ(answer.getMemberValue("signature_ok"), "true");
    const JsonItem* parts = answer.getMember("parts");
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(parts->getMember("media[]"), nullptr);
    const JsonItem& media = *parts->getMember("media[]");
    EXPECT_EQ(media.getMemberValue("filename"), "Holiday %22best%22%0D%0AX-Injected: 1");
    EXPECT_EQ(media.getMemberValue("headers"), "2") << "no header was added";
    EXPECT_EQ(media.getMemberValue("md5"), QCryptographicHash::hash(picture, QCryptographicHash::Md5).toHex());
    EXPECT_EQ(parts->getMember("status")->getMemberValue("md5"),
              QCryptographicHash::hash("Hello", QCryptographicHash::Md5).toHex());

    EXPECT_EQ(upload("Image.png", "x", "another secret").getMemberValue("signature_ok"), "false");
}

} // namespace

namespace {

using Nirax::Publish::ServiceConnection;

/// What a reply showed while it lived: replies are deleted once their handler has run.
struct Seen {
    QNetworkReply* reply;
    bool isCurrent;
    int status;
    QNetworkReply::NetworkError error;
    QString location;
};

void record(ServiceConnection& connection, QList<Seen>& seen) {
    QObject::connect(&connection, &ServiceConnection::replied, [&seen](QNetworkReply* reply, bool isCurrent) {
        seen.append({reply, isCurrent, ServiceConnection::httpStatus(reply), reply->error(),
                     reply->header(QNetworkRequest::LocationHeader).toUrl().toString()});
    });
}

TEST_F(FakeService, ConnectionShowsRedirectsAndStopsOnCancel) {
    ServiceConnection connection(network);
    QList<Seen> seen;
    record(connection, seen);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);

    QNetworkReply* redirect = connection.send("GET", QNetworkRequest(QUrl(base + "/redirect")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 1; }, Nirax::Test::patienceMs));
    EXPECT_EQ(seen[0].reply, redirect);
    EXPECT_TRUE(seen[0].isCurrent);
    EXPECT_EQ(seen[0].status, 302) << "the redirect is not followed";
    EXPECT_EQ(seen[0].location, "http://127.0.0.1:1/sign-in/?code=c1");

    QNetworkReply* slow = connection.send("GET", QNetworkRequest(QUrl(base + "/slow")));
    QTest::qWait(200);
    connection.cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2; }, Nirax::Test::patienceMs));
    EXPECT_EQ(seen[1].reply, slow);
    EXPECT_FALSE(seen[1].isCurrent) << "an aborted reply is no longer the current one";
    EXPECT_EQ(seen[1].error, QNetworkReply::OperationCanceledError) << "the reply was aborted, not waited for";
    EXPECT_EQ(connection.send("POST", QNetworkRequest(QUrl(base + "/1/update")), "x"), nullptr);
    EXPECT_EQ(connection.current(), nullptr);

    ServiceConnection fresh(network);
    QList<Seen> refused;
    record(fresh, refused);
    ASSERT_NE(fresh.send("GET", QNetworkRequest(QUrl("http://127.0.0.1:1/"))), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.size() == 1; }, Nirax::Test::patienceMs));
    EXPECT_EQ(refused[0].status, -1);
    EXPECT_NE(refused[0].error, QNetworkReply::NoError);
}

} // namespace
