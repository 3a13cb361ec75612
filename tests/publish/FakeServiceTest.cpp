// A signed multipart upload over real HTTP to a stand-in service that checks it with code of its own.
#include "publish/JsonItem.h"
#include "publish/Multipart.h"
#include "publish/OAuth.h"
#include "support/Sandbox.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTest>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#include <gtest/gtest.h>

namespace {

using namespace Nirax::Publish;

class FakeService : public testing::Test {
protected:
    void SetUp() override {
        service.start("python3", {Nirax::Test::sourcePath("tests/publish/fake_service.py"), "csecret", "tsecret"});
        ASSERT_TRUE(service.waitForStarted(30'000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return service.canReadLine(); }, 60'000));
        port = service.readLine().trimmed().toInt();
        ASSERT_GT(port, 0);
    }
    void TearDown() override {
        service.kill();
        service.waitForFinished(10'000);
    }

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
        request.setHeader(QNetworkRequest::ContentTypeHeader, Multipart::contentType());
        request.setRawHeader("Authorization", signer.header(none, url, "POST", false, true));
        std::unique_ptr<QNetworkReply> reply(network.post(request, form.body()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 60'000));
        EXPECT_EQ(reply->error(), QNetworkReply::NoError);
        JsonItem answer;
        EXPECT_TRUE(answer.Parse(QString::fromUtf8(reply->readAll())));
        return answer;
    }

    QProcess service;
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
