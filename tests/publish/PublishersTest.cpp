// Every client against its stand-in service over HTTPS: from the first sign-in to the published picture, then
// again with what it stored; failures, refused certificates, cancels and sign-out.
#include "ServiceHarness.h"

#include "publish/DropboxPublisher.h"
#include "publish/FacebookPublisher.h"
#include "publish/PicasaPublisher.h"
#include "publish/Publishers.h"
#include "publish/TwitterPublisher.h"
#include "settings/AppSettings.h"
#include "support/Heap.h"
#include "support/Sandbox.h"
#include "support/ThreadTime.h"

#include "support/Planes.h"
#include "support/Waiting.h"

#include <QDirIterator>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QtNetwork/QNetworkCookie>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace Nirax;
using namespace Nirax::Publish;
using namespace Nirax::Test;
using namespace std::string_view_literals;

/// Every file of the user's folders but the credential store's own, as one text.
QByteArray everythingButTheCredentialStore() {
    QByteArray all;
    const QString credentials = QFileInfo(CredentialStore::defaultFilePath()).canonicalFilePath();
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).canonicalFilePath() == credentials || path.contains("/certificates/"))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

class Publishers : public testing::Test {
protected:
    void SetUp() override {
        QSettings settings = applicationSettings();
        settings.remove("Publish");
        publishSettings().clear();
        QFile::remove(CredentialStore::defaultFilePath());
    }
};

TEST_F(Publishers, EachSignsInPublishesAndPublishesAgainWithWhatItStored) {
    for (const ServiceCase& c : serviceCases()) {
        SCOPED_TRACE(c.client);
        SetUp();
        FakeService fake(c.fake);
        configure(c.client, fake);
        {
            ClientRun run(c.client);
            ASSERT_TRUE(run.runTo(c.published)) << run.client().errorText().toStdString();
            EXPECT_EQ(fake.count(c.signInPath), 1) << "signed in on the service's page";
            EXPECT_TRUE(run.client().publishedLink().isValid());
            if (QLatin1String(c.client) == "Flickr") {
                EXPECT_TRUE(
                    run.client().publishedLink().toString().startsWith(fake.base() + "/photos/upload/edit/?ids="))
                    << "the service's photo page, on the configured host";
            }
        }
        const QJsonArray uploads = fake.state()["uploads"].toArray();
        ASSERT_EQ(uploads.size(), 1);
        const QJsonObject first = uploads[0].toObject();
        EXPECT_EQ(first["format"].toString(), "jpeg") << "an opaque picture goes as JPEG";
        EXPECT_TRUE(first["complete"].toBool());
        if (QLatin1String(c.client) == "Twitter") {
            EXPECT_EQ(first["width"].toInt(), 64) << "the service's size limit holds";
            EXPECT_EQ(first["height"].toInt(), 42);
        } else {
            EXPECT_EQ(first["width"].toInt(), 96);
            EXPECT_EQ(first["height"].toInt(), 64);
        }
        for (const QJsonValue& entry : fake.log())
            EXPECT_NE(entry["signature_ok"].toBool(true), false) << entry["path"].toString().toStdString();

        const int signIns = fake.count(c.signInPath);
        {
            ClientRun again(c.client);
            ASSERT_TRUE(again.runTo(c.published)) << again.client().errorText().toStdString();
        }
        EXPECT_EQ(fake.count(c.signInPath), signIns) << "the stored tokens did: no sign-in page";
        EXPECT_EQ(fake.state()["uploads"].toArray().size(), 2);
    }
}

TEST_F(Publishers, UploadsCarryTitleCaptionAndTheirServicesWireForms) {
    FakeService twitter("twitter");
    configure("Twitter", twitter);
    ClientRun run("Twitter");
    auto metadata = Document::makeShared<Document::MetaData>();
    metadata.rw()->SetValue("File", "OriginalFilename", QStringLiteral("/photos/IMG_0001.JPG"));
    run.client().setDataSource(metadata, run.picture);
    ASSERT_TRUE(run.runTo(TwitterPublisher::Published));
    const QJsonObject upload = twitter.state()["uploads"].toArray()[0].toObject();
    EXPECT_EQ(upload["filename"].toString(), "IMG_0001.jpeg");
    EXPECT_EQ(upload["text"].toString(), QString::fromUtf8("Caf\u00e9 & \"friends\""));
    EXPECT_EQ(run.client().publishedLink().toString(), twitter.base() + "/tester/status/123")
        << "the link stops before the photo part, its escaped slashes made plain";

    FakeService facebook("facebook");
    configure("Facebook", facebook);
    ClientRun album("Facebook");
    album.onState(FacebookPublisher::ChoosingAlbum, [&] {
        auto& client = static_cast<FacebookPublisher&>(album.client());
        EXPECT_EQ(client.pageChoices().size(), 2) << "the user and the one page that allows posting";
        EXPECT_EQ(client.choices().value(0).text, "NIRAX Software Photos");
        EXPECT_TRUE(client.choices().value(2).separator);
        client.newChoice = true;
    });
    ASSERT_TRUE(album.runTo(FacebookPublisher::Published)) << album.client().errorText().toStdString();
    bool created = false;
    for (const QJsonValue& entry : facebook.log())
        if (entry["method"] == "POST" && entry["path"].toString().endsWith("/albums")) {
            EXPECT_TRUE(entry["body"].toString().endsWith("&meassage=&privacy={'value':'EVERYONE'}"));
            EXPECT_TRUE(entry["body"].toString().startsWith("name=NIRAX%20Software%20Photos"));
            created = true;
        }
    EXPECT_TRUE(created) << "a new album was asked for";
    EXPECT_EQ(facebook.state()["uploads"].toArray()[0].toObject()["album"].toString(), "a9");
}

// The last album is chosen when the albums are first offered; a page chosen by the user, the user's own again among
// them, offers its albums from the first.
TEST_F(Publishers, FacebookChoosesTheLastAlbumOnlyWhenTheChoiceIsFirstShown) {
    FakeService fake("facebook");
    configure("Facebook", fake);
    const auto indexOf = [](const Publisher& client, const QString& name) {
        const QList<Choice> albums = client.choices();
        for (qsizetype i = 0; i < albums.size(); ++i)
            if (albums[i].text == name)
                return int(i);
        return -1;
    };
    {
        ClientRun first("Facebook");
        ASSERT_TRUE(first.runTo(FacebookPublisher::ChoosingAlbum, false)) << first.client().errorText().toStdString();
        Publisher& client = first.client();
        client.chosen = indexOf(client, "Holidays");
        ASSERT_GT(client.chosen, 0);
        client.upload();
        ASSERT_TRUE(first.waitFor(FacebookPublisher::Published)) << client.errorText().toStdString();
    }
    ClientRun again("Facebook");
    ASSERT_TRUE(again.runTo(FacebookPublisher::ChoosingAlbum, false)) << again.client().errorText().toStdString();
    Publisher& client = again.client();
    EXPECT_EQ(client.preferredChoice(), indexOf(client, "Holidays"));
    client.choosePage(1);
    client.choosePage(0);
    ASSERT_GT(indexOf(client, "Holidays"), 0);
    EXPECT_EQ(client.preferredChoice(), 0);

    // An account reply without an id still names the user, and the publishing goes on.
    fake.fail("/v2.0/me", 200, R"({"name": "Nameless"})");
    ClientRun nameless("Facebook");
    ASSERT_TRUE(nameless.runTo(FacebookPublisher::ChoosingAlbum, false)) << nameless.client().errorText().toStdString();
    EXPECT_EQ(nameless.client().pageChoices().value(0).text, "Nameless");
}

// Of several pages, or albums, that bear the last one's name, the first is chosen.
TEST_F(Publishers, FacebookChoosesTheFirstPageAndAlbumOfTheLastName) {
    FakeService fake("facebook");
    configure("Facebook", fake);
    fake.fail("/v2.0/me/accounts", 200,
              R"({"data": [{"name": "Twin", "id": "77", "access_token": "page-token", "perms": ["CREATE_CONTENT"]},
                           {"name": "Twin", "id": "79", "access_token": "page-token", "perms": ["CREATE_CONTENT"]}]})");
    const QString twice = R"({"data": [{"id": "a1", "name": "Twice", "can_upload": true, "type": "normal"},
                                       {"id": "a4", "name": "Twice", "can_upload": true, "type": "normal"}]})";
    fake.fail("/v2.0/77/albums", 200, twice);
    fake.fail("/v2.0/79/albums", 200, twice);
    CredentialStore store("NIRAX Publish");
    ASSERT_TRUE(store.write("Facebook/last_page", "Twin"));
    ASSERT_TRUE(store.write("Facebook/last_album", "Twice"));
    ClientRun run("Facebook");
    ASSERT_TRUE(run.runTo(FacebookPublisher::ChoosingAlbum, false)) << run.client().errorText().toStdString();
    const Publisher& client = run.client();
    ASSERT_EQ(client.pageChoices().size(), 3);
    EXPECT_EQ(client.preferredPage(), 1);
    ASSERT_EQ(client.choices().size(), 3) << "the page itself, then its two albums";
    EXPECT_EQ(client.preferredChoice(), 1);
    EXPECT_EQ(client.choices().value(1).data, "a1");
}

TEST_F(Publishers, AnEmptiedAlbumNameGivesTheOfferedNameInTheUsersLanguage) {
    class German : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* text, const char*, int) const override {
            return context == "Nirax::Publish"sv && text == "New Album"sv ? QStringLiteral("Neues Album") : QString();
        }
    } german;
    QCoreApplication::installTranslator(&german);
    struct Case {
        const char* service;
        const char* fake;
        int choosing, published;
        const char* albumPath; ///< where a new album is asked for (the last such request is the user's)
        const char* named;     ///< what that request carries for the name
    };
    const Case cases[] = {
        {"Google+", "picasa", PicasaPublisher::ChoosingAlbum, PicasaPublisher::Published, "/data/feed/api/user/42",
         "<title type='text'>Neues Album</title>"},
        {"Facebook", "facebook", FacebookPublisher::ChoosingAlbum, FacebookPublisher::Published, "/albums",
         "name=Neues%20Album&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.service);
        FakeService fake(c.fake);
        configure(c.service, fake);
        ClientRun run(c.service);
        run.onState(c.choosing, [&] {
            run.client().newChoice = true;
            // The user empties the name box before Upload (queued ahead of the run's own upload).
            QTimer::singleShot(0, &run.client(), [&] { run.client().chosenText.clear(); });
        });
        const bool published = run.runTo(c.published);
        EXPECT_TRUE(published) << run.client().errorText().toStdString();
        QString created;
        for (const QJsonValue& entry : fake.log())
            if (entry["method"] == "POST" && entry["path"].toString().endsWith(QLatin1String(c.albumPath)))
                created = entry["body"].toString();
        EXPECT_TRUE(created.contains(QLatin1String(c.named))) << created.toStdString();
    }
    QCoreApplication::removeTranslator(&german);
}

TEST_F(Publishers, TransparentPictureGoesAsPngWithItsPixels) {
    FakeService fake("dropbox");
    configure("Dropbox", fake);
    ClientRun run("Dropbox");
    run.picture = DataStorage::DataPyramid(testPicture({40, 30}, true));
    ASSERT_TRUE(run.runTo(DropboxPublisher::Published)) << run.client().errorText().toStdString();
    const QJsonObject upload = fake.state()["uploads"].toArray()[0].toObject();
    EXPECT_EQ(upload["format"].toString(), "png");
    EXPECT_EQ(upload["path"].toString(), "/Nirax Software/Image.png");
    EXPECT_EQ(upload["width"].toInt(), 40);
    EXPECT_EQ(upload["channels"].toInt(), 4);
    const DataStorage::PixelPlane source(run.picture.level(0));
    const QJsonArray pixel = upload["first_pixel"].toArray();
    const std::vector<unsigned char> red = flat<unsigned char>(source, DataStorage::Channel::Red);
    const std::vector<unsigned char> alpha = flat<unsigned char>(source, DataStorage::Channel::Alpha);
    EXPECT_EQ(pixel[0].toInt(), red[0]);
    EXPECT_EQ(pixel[3].toInt(), alpha[0]);
}

TEST_F(Publishers, DropboxSendsBigPicturesInChunksAndWalksAgainWithHashes) {
    FakeService fake("dropbox");
    configure("Dropbox", fake);
    {
        ClientRun run("Dropbox");
        // Noise with alpha does not compress: its PNG is larger than one chunk.
        run.picture = DataStorage::DataPyramid(testPicture({2600, 2100}, true, 11));
        // The bar is set back to 0 (of 1) once, for the first chunk; the next goes on from where that one ended.
        int restarts = 0;
        QObject::connect(&run.client(), &Publisher::progress,
                         [&](int value, int maximum) { restarts += value == 0 && maximum == 1; });
        ASSERT_TRUE(run.runTo(DropboxPublisher::Published)) << run.client().errorText().toStdString();
        EXPECT_EQ(restarts, 1);
    }
    const QJsonObject upload = fake.state()["uploads"].toArray()[0].toObject();
    const QJsonArray chunks = upload["chunks"].toArray();
    ASSERT_GT(upload["size"].toInt(), DropboxPublisher::chunkSize);
    ASSERT_LE(upload["size"].toInt(), 2 * DropboxPublisher::chunkSize);
    ASSERT_EQ(chunks.size(), 2);
    EXPECT_EQ(chunks[0].toObject()["size"].toInt(), DropboxPublisher::chunkSize);
    EXPECT_EQ(chunks[1].toObject()["offset"].toInt(), DropboxPublisher::chunkSize);
    EXPECT_EQ(upload["width"].toInt(), 2600);

    int notModified = 0, walked = 0;
    const int before = fake.log().size();
    {
        ClientRun again("Dropbox");
        ASSERT_TRUE(again.runTo(DropboxPublisher::ChoosingFolder, false));
        const auto& client = static_cast<DropboxPublisher&>(again.client());
        EXPECT_EQ(client.folders().children.size(), 2u) << "the tree is built from the cache, once";
        EXPECT_EQ(client.selectedFolder, "/Nirax Software");
    }
    const QJsonArray log = fake.log();
    for (qsizetype i = before; i < log.size(); ++i)
        if (log[i]["path"].toString().startsWith("/1/metadata")) {
            ++walked;
            notModified += log[i]["status"].toInt() == 304;
        }
    EXPECT_EQ(walked, 4) << "one request a folder";
    EXPECT_EQ(notModified, 4) << "every unchanged folder answered 304";
}

TEST_F(Publishers, DropboxCreatesATypedFolderAndTakesAnExistingOne) {
    FakeService fake("dropbox");
    configure("Dropbox", fake);
    for (const auto& [typed, expected] : {std::pair{"Photos/New ?#%", "/Photos/New ?#%/Image.jpeg"},
                                          std::pair{"/Photos/New ?#%", "/Photos/New ?#%/Image.jpeg"}}) {
        ClientRun run("Dropbox");
        run.onState(DropboxPublisher::ChoosingFolder, [&] {
            auto& client = static_cast<DropboxPublisher&>(run.client());
            client.selectedFolder.clear();
            client.chosenText = typed;
        });
        ASSERT_TRUE(run.runTo(DropboxPublisher::ChoosingFolder, false));
        run.client().upload();
        ASSERT_TRUE(run.waitFor(DropboxPublisher::Published)) << run.client().errorText().toStdString();
        EXPECT_EQ(fake.state()["uploads"].toArray().last().toObject()["path"].toString(), expected);
    }
}

TEST_F(Publishers, AFailingStepEndsInLoginRequired) {
    const struct {
        const char* client;
        const char* path;
        int status;
        std::string_view body = "{}";
    } cases[] = {
        {"Dropbox", "/1/account/info", 500},
        // Replies cut off in transit, or with more after them, fail as the service's answer.
        {"Dropbox", "/1/account/info", 200, R"({"display_name": "Test", "uid": 7)"},
        {"Dropbox", "/1/account/info", 200, R"({"display_name": "Test", "uid": 7} <html>)"},
        {"Dropbox", "/1/account/info", 200, "{\"display_name\":\t\"Te}"},
        {"Dropbox", "/1/account/info", 200, "{\"display_name\": \"Test\", \"uid\": 7}\0<html>"sv},
        {"Google+", "/oauth2/v1/userinfo", 200, R"({"id": "42", "name": "Test)"},
        {"Dropbox", "/1/metadata/dropbox/Photos", 500},
        {"Dropbox", "/1/chunked_upload", 200},
        {"Dropbox", "/1/commit_chunked_upload/dropbox/Nirax Software/Image.jpeg", 500},
        {"Twitter", "/oauth/request_token", 500},
        {"Twitter", "/oauth/access_token", 401},
        {"Twitter", "/1.1/statuses/update_with_media.json", 403},
        {"Tumblr", "/oauth/access_token", 500},
        {"Tumblr", "/v2/blog/first.example/post", 200},
        {"Flickr", "/services/upload/", 500},
        {"Flickr", "/services/rest/", 200},
        {"Google+", "/oauth2/v1/userinfo", 500},
        {"Google+", "/data/feed/api/user/42", 200},
        {"Facebook", "/v2.0/me", 500},
        {"Facebook", "/v2.0/me/permissions", 500},
        {"Facebook", "/v2.0/me/accounts", 500},
        {"Facebook", "/v2.0/1/photos", 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + c.path);
        SetUp();
        FakeService fake(serviceCase(c.client).fake);
        configure(c.client, fake);
        fake.fail(c.path, c.status, QString::fromUtf8(c.body.data(), qsizetype(c.body.size())));
        ClientRun run(c.client);
        EXPECT_TRUE(run.runTo(Publisher::loginRequired)) << QJsonDocument(fake.log()).toJson().toStdString();
        EXPECT_FALSE(run.client().errorText().isEmpty());
        EXPECT_EQ(run.client().view().status, "An error occurred!");
        EXPECT_TRUE(run.client().view().visible.testFlag(Part::Login));
        EXPECT_TRUE(fake.state()["uploads"].toArray().isEmpty());
    }
}

TEST_F(Publishers, ARepliesBeyondItsBoundsEndsTheStepWithItsReason) {
    // A body without end, one whose length is said to be 64 MB, and a byte every two seconds; on a service's first
    // call and on the sign-in page. Each ends within its bounds of size and of time.
    const QString tooLarge = "The service's reply was too large.",
                  tooSlow = "The service answered too slowly, or stopped answering.";
    const struct {
        const char* client;
        const char* path;
        const char* how;
        QString reason;
    } cases[] = {
        {"Dropbox", "/1/account/info", "endless", tooLarge},
        {"Dropbox", "/1/oauth2/authorize", "endless", tooLarge},
        {"Facebook", "/v2.0/me", "huge", tooLarge},
        {"Flickr", "/services/rest/", "trickle", tooSlow},
        {"Dropbox", "/1/oauth2/authorize", "trickle", tooSlow},
        {"Flickr", "/services/rest/", "endless", tooLarge},
        // Within the bound, a listing of millions of entries is read and walked in a moment; the folders follow.
        {"Dropbox", "/1/metadata/dropbox/", "bulky", {}},
    };
    ReplyLimits limits;
    limits.windowMs = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + c.path + " " + c.how);
        SetUp();
        FakeService fake(serviceCase(c.client).fake);
        configure(c.client, fake);
        fake.misbehave(c.path, c.how);
        ClientRun run(c.client);
        run.client().setReplyLimits(limits);
        run.loginPage().setLimits(limits);
        std::size_t before = heapInUse(), most = before;
        QTimer sampling;
        QObject::connect(&sampling, &QTimer::timeout, [&] { most = std::max(most, heapInUse()); });
        sampling.start(5);
        const ThreadTime own; // the client's own time: its work and its waits, not a busy machine's delays
        const ThreadTime::Duration start = own.now();
        EXPECT_TRUE(run.runTo(c.reason.isEmpty() ? serviceCase(c.client).choosing : int(Publisher::loginRequired)));
        EXPECT_LT(own.now() - start, std::chrono::seconds(20));
        EXPECT_LT(most - before, std::size_t(96) << 20) << "the heap grew by " << (most - before);
        EXPECT_EQ(run.client().errorText(), c.reason);
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(run.client().view().status, "An error occurred!");
        }
    }
}

TEST_F(Publishers, FlickrKeepsNothingOfARefusedTokenRequest) {
    // A refused token request names a token and an account all the same: neither is taken, and the next sign-in
    // checks no token. A stored token that the service refuses leaves the settings, but stays in hand until a sign-in
    // brings another: when that sign-in fails before it gets a token, the next check names the old one again.
    const struct {
        const char* control;
        const char* stored;
        const char* error;
        int requests; ///< check, frob, the token request where the sign-in gets that far, and the check again
        const char* checkedAgain;
    } cases[] = {
        {"refuse_token", nullptr, "Can't get token", 4, ""},
        {"wrong_state", "stale-token", "Invalid token", 3, "stale-token"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        SetUp();
        CredentialStore store("NIRAX Publish");
        if (c.stored) {
            ASSERT_TRUE(store.write("Flickr/auth_token", c.stored));
        }
        FakeService fake("flickr");
        configure("Flickr", fake);
        fake.control(c.control);
        ClientRun run("Flickr");
        ASSERT_TRUE(run.runTo(Publisher::loginRequired));
        EXPECT_EQ(run.client().errorText(), c.error);
        EXPECT_TRUE(run.client().userName().isEmpty());
        EXPECT_TRUE(run.client().userText().isEmpty());
        EXPECT_FALSE(store.read("Flickr/auth_token"));
        run.client().login();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return fake.count("/services/rest/") >= c.requests; }, Nirax::Test::patienceMs));
        QStringList checked;
        for (const QJsonValue& entry : fake.log())
            if (entry["path"].toString() == "/services/rest/")
                checked.append(entry["auth_token"].toString());
        ASSERT_GE(checked.size(), c.requests);
        EXPECT_EQ(checked[0], c.stored ? c.stored : "");
        EXPECT_EQ(checked[c.requests - 1], c.checkedAgain);
    }
}

TEST_F(Publishers, APermissionErrorOfThePhotoServiceAsksForThePermissionsAgain) {
    // Its own code 10 and the range 200 to 299 say that a permission is missing; any other refusal is an error.
    const struct {
        int code;
        bool asks;
    } cases[] = {{10, true}, {200, true}, {299, true}, {300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SetUp();
        FakeService fake(serviceCase("Facebook").fake);
        configure("Facebook", fake);
        fake.fail("/v2.0/me/permissions", 403, QStringLiteral(R"({"error": {"code": %1}})").arg(c.code));
        ClientRun run("Facebook");
        EXPECT_TRUE(run.runTo(c.asks ? int(FacebookPublisher::PermissionsRequired) : int(Publisher::loginRequired)));
        EXPECT_EQ(run.client().errorText().isEmpty(), c.asks);
    }
}

TEST_F(Publishers, AServiceThatCannotBeReachedIsTheReasonGiven) {
    // The three whose first step is a request of their own, not the sign-in page.
    for (const char* client : {"Flickr", "Twitter", "Tumblr"}) {
        SCOPED_TRACE(client);
        {
            FakeService gone(serviceCase(client).fake);
            configure(client, gone);
        } // nothing listens at its port any more
        ClientRun run(client);
        EXPECT_TRUE(run.runTo(Publisher::loginRequired));
        EXPECT_EQ(run.client().errorText(), "The service refused the connection.");
    }
}

TEST_F(Publishers, AWrongStateOrAnUntrustedCertificateStoresNothing) {
    // A sign-in page that answers with another state, or another request token, than this sign-in sent.
    const struct {
        const char* client;
        const char* error;
        const char* nextStep; ///< the request that the answer would have led to, where it has a path of its own
    } wrongAnswers[] = {
        {"Dropbox", "Invalid state", "/1/account/info"},     {"Facebook", "Invalid state", "/v2.0/me/permissions"},
        {"Google+", "Invalid state", "/oauth2/v1/userinfo"}, {"Twitter", "Invalid token", "/oauth/access_token"},
        {"Tumblr", "Invalid token", "/oauth/access_token"},  {"Flickr", "Invalid token", nullptr},
    };
    for (const auto& c : wrongAnswers) {
        SCOPED_TRACE(c.client);
        FakeService fake(serviceCase(c.client).fake);
        configure(c.client, fake);
        fake.control("wrong_state");
        ClientRun run(c.client);
        EXPECT_TRUE(run.runTo(Publisher::loginRequired));
        EXPECT_EQ(run.client().errorText(), c.error);
        if (c.nextStep) {
            EXPECT_EQ(fake.count(c.nextStep), 0);
        }
        EXPECT_EQ(fake.count(serviceCase(c.client).signInPath), 1) << "the sign-in page was reached";
    }
    for (const ServiceCase& c : serviceCases()) {
        SCOPED_TRACE(c.client);
        FakeService untrusted(c.fake, false);
        configure(c.client, untrusted);
        ClientRun run(c.client);
        bool pageFailed = false;
        QObject::connect(&run.loginPage(), &LoginView::loadFinished, [&](bool ok) { pageFailed |= !ok; });
        run.runTo(-1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return run.client().state() == Publisher::loginRequired || pageFailed; },
                                    Nirax::Test::patienceMs));
        EXPECT_NE(run.client().state(), c.choosing);
        EXPECT_TRUE(run.client().view().visible.testFlag(Part::Login)
                    || run.client().view().visible.testFlag(Part::LoginPage))
            << run.client().state();
    }
    CredentialStore store("NIRAX Publish");
    for (const char* key : {"Dropbox/auth_token", "Twitter/auth_token", "Twitter/auth_secret", "Tumblr/auth_token",
                            "Flickr/auth_token", "Google+/refresh_token", "Facebook/auth_token", "cookies"})
        EXPECT_FALSE(store.read(key)) << key << ": nothing was stored";
}

TEST_F(Publishers, DropboxSignInWithAnEmptyTokenEndsInsteadOfRetryingTheRefusedOne) {
    FakeService fake("dropbox");
    configure("Dropbox", fake);
    fake.control("empty_token");
    CredentialStore store("NIRAX Publish");
    ASSERT_TRUE(store.write("Dropbox/auth_token", "refused-token"));
    ClientRun run("Dropbox");
    // The stored token is refused, the sign-in answers with an empty one: that is the end, not the old one again.
    EXPECT_TRUE(run.runTo(Publisher::loginRequired));
    EXPECT_EQ(run.client().errorText(), "Unknown error");
    EXPECT_EQ(fake.count("/1/account/info"), 1);
    EXPECT_EQ(fake.count("/1/oauth2/authorize"), 1);
    EXPECT_FALSE(store.read("Dropbox/auth_token")) << "the refused token is gone";
}

TEST_F(Publishers, DropboxTakesItsClientFromTheSettings) {
    FakeService fake("dropbox");
    configure("Dropbox", fake);
    for (const char* secret : {"", "dbsecret"}) {
        SCOPED_TRACE(secret);
        if (*secret)
            applicationSettings().setValue("Publish/Dropbox/app_secret", QStringLiteral(" %1 ").arg(secret));
        ClientRun run("Dropbox");
        const auto& client = static_cast<const DropboxPublisher&>(run.client());
        EXPECT_EQ(client.GetAppKey(), "dbkey");
        EXPECT_EQ(client.GetAppSecret(), secret);
        EXPECT_EQ(client.GetAuthCallback(), "http://127.0.0.1:1/sign-in-with-dropbox/");
    }
}

TEST_F(Publishers, FacebookTakesTheTokenAsTheSignInAddressSpellsIt) {
    // The login-success address is cut at every "?", "#" and "&"; a part counts only as one name and one value,
    // and nothing in it is decoded.
    const struct {
        const char* text;    ///< what the address carries as the token
        const char* token;   ///< the token that the client keeps; none where it finds none
        const char* accepts; ///< the token that the service accepts
    } cases[] = {
        {"fb-1=def", nullptr, "fb-1=def"},
        {"fb-2?x=1", "fb-2", "fb-2"},
        {"fb%2F3", "fb%2F3", "fb%2F3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        FakeService fake("facebook");
        configure("Facebook", fake);
        fake.control(QStringLiteral("sign_in_token?text=%1&accepts=%2")
                         .arg(QString::fromLatin1(QUrl::toPercentEncoding(c.text)),
                              QString::fromLatin1(QUrl::toPercentEncoding(c.accepts))));
        ClientRun run("Facebook");
        if (c.token) {
            EXPECT_TRUE(run.runTo(FacebookPublisher::ChoosingAlbum, false)) << run.client().errorText().toStdString();
            EXPECT_EQ(CredentialStore("NIRAX Publish").read("Facebook/auth_token").value_or(""), c.token);
        } else {
            EXPECT_TRUE(run.runTo(Publisher::loginRequired));
            EXPECT_EQ(run.client().errorText(), "Can't get access token");
            EXPECT_EQ(fake.count("/v2.0/me/permissions"), 0);
            EXPECT_EQ(CredentialStore("NIRAX Publish").read("Facebook/auth_token").value_or(""), "");
        }
    }
}

TEST_F(Publishers, CancelAtEachStepSendsNothingMore) {
    const struct {
        const char* client;
        int step;
        bool uploadsAlready;
    } cases[] = {
        {"Dropbox", DropboxPublisher::SigningIn, false},
        {"Dropbox", DropboxPublisher::GettingAccountInfo, false},
        {"Dropbox", DropboxPublisher::GettingFolders, false},
        {"Dropbox", DropboxPublisher::PreparingImage, false},
        {"Dropbox", DropboxPublisher::UploadingChunks, false},
        {"Dropbox", DropboxPublisher::CommittingUpload, false},
        {"Dropbox", DropboxPublisher::GettingShareLink, true},
        {"Twitter", TwitterPublisher::GettingRequestToken, false},
        {"Twitter", TwitterPublisher::SigningIn, false},
        {"Twitter", TwitterPublisher::GettingAccessToken, false},
        {"Twitter", TwitterPublisher::GettingConfiguration, false},
        {"Twitter", TwitterPublisher::PreparingImage, false},
        {"Facebook", FacebookPublisher::GettingPermissions, false},
        {"Facebook", FacebookPublisher::GettingPageAlbums, false},
        {"Facebook", FacebookPublisher::PreparingImage, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.client) + " " + std::to_string(c.step));
        SetUp();
        FakeService fake(serviceCase(c.client).fake);
        configure(c.client, fake);
        ClientRun run(c.client);
        bool cancelled = false;
        run.onState(c.step, [&] {
            if (!cancelled)
                run.client().cancel();
            cancelled = true;
        });
        run.runTo(-1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return cancelled; }, Nirax::Test::patienceMs));
        const int sent = fake.log().size();
        // Two round trips of the stand-in: anything the client still sent would have arrived by the second.
        fake.log();
        EXPECT_EQ(fake.log().size(), sent);
        EXPECT_NE(run.client().state(), serviceCase(c.client).published);
        EXPECT_EQ(fake.state()["uploads"].toArray().isEmpty(), !c.uploadsAlready);
        run.client().upload();
        run.client().login();
        EXPECT_EQ(fake.log().size(), sent) << "nothing is sent after a cancel";
    }
}

TEST_F(Publishers, NoSecretOutsideTheCredentialStoreAndSignOutRemovesThem) {
    for (const ServiceCase& c : serviceCases()) {
        SCOPED_TRACE(c.client);
        SetUp();
        FakeService fake(c.fake);
        configure(c.client, fake);
        {
            ClientRun run(c.client);
            ASSERT_TRUE(run.runTo(c.published));
        }
        const QJsonObject state = fake.state();
        const QByteArray files = everythingButTheCredentialStore();
        QByteArray credentials;
        QFile store(CredentialStore::defaultFilePath());
        ASSERT_TRUE(QFileInfo(store).permissions().testFlag(QFileDevice::ReadOwner));
        EXPECT_FALSE(QFileInfo(store).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
        ASSERT_TRUE(store.open(QIODevice::ReadOnly));
        credentials = store.readAll();
        {
            CredentialStore keeper("NIRAX Publish");
            PermaNetworkCookieJar kept(keeper);
            kept.LoadCookies();
            ASSERT_EQ(kept.allCookies().size(), 1) << "the sign-in cookie is kept";
            EXPECT_EQ(kept.allCookies()[0].value(), state["cookie"].toString().toLatin1());
        }
        EXPECT_FALSE(files.contains(state["cookie"].toString().toLatin1()));
        int kept = 0;
        for (const QJsonValue& token : state["tokens"].toArray()) {
            EXPECT_FALSE(files.contains(token.toString().toLatin1())) << token.toString().toStdString();
            kept += credentials.contains(token.toString().toLatin1());
        }
        EXPECT_GT(kept, 0);

        ClientRun out(c.client);
        out.client().signOut();
        EXPECT_EQ(out.client().state(), Publisher::loginRequired);
        EXPECT_TRUE(out.cookies().allCookies().isEmpty());
        out.cookies().SaveCookies();
        store.close();
        ASSERT_TRUE(store.open(QIODevice::ReadOnly));
        credentials = store.readAll();
        for (const QJsonValue& token : state["tokens"].toArray())
            EXPECT_FALSE(credentials.contains(token.toString().toLatin1())) << token.toString().toStdString();
        EXPECT_FALSE(credentials.contains("cookies"));
        QSettings plain = publishSettings();
        EXPECT_TRUE(plain.childKeys().isEmpty() && !plain.childGroups().contains(c.client));
    }
}

TEST_F(Publishers, AMissingSettingFailsNamingItAndSendsNothing) {
    FakeService fake("twitter");
    configure("Twitter", fake);
    applicationSettings().remove("Publish/Twitter/consumer_secret");
    ClientRun run("Twitter");
    run.client().setDataSource({}, run.picture);
    run.client().begin();
    EXPECT_EQ(run.client().state(), Publisher::loginRequired);
    EXPECT_TRUE(run.client().view().status.contains("Publish/Twitter/consumer_secret"))
        << run.client().view().status.toStdString();
    EXPECT_TRUE(fake.log().isEmpty());
}

/// A network manager that keeps the address of every request it makes.
class RecordingNetwork : public QNetworkAccessManager {
public:
    QList<QUrl> requested;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* data) override {
        requested.append(request.url());
        return QNetworkAccessManager::createRequest(operation, request, data);
    }
};

TEST(NetworkLoginView, FollowsNoRedirectFromHttpsToHttp) {
    FakeService fake("dropbox");
    const struct {
        QString to;
        bool requested;
    } cases[] = {
        {fake.base() + "/page", true},
        {"http://127.0.0.1:1/elsewhere", false},
        {"http://127.0.0.1:1/sign-in-with-dropbox/#access_token=t", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        RecordingNetwork network;
        NetworkLoginView view(network);
        QList<QUrl> announced;
        std::optional<bool> finished;
        QObject::connect(&view, &LoginView::aboutToNavigate, [&](const QUrl& address) { announced.append(address); });
        QObject::connect(&view, &LoginView::loadFinished, [&](bool ok) { finished = ok; });
        QUrl bounce(fake.base() + "/bounce");
        bounce.setQuery("to=" + QUrl::toPercentEncoding(c.to));
        view.load(bounce);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.has_value(); }, Nirax::Test::patienceMs));
        EXPECT_EQ(*finished, c.requested);
        ASSERT_EQ(announced.size(), 2);
        EXPECT_EQ(announced[1], QUrl(c.to)) << "a client still sees the address, as its callback";
        EXPECT_EQ(network.requested.contains(QUrl(c.to)), c.requested);
    }
}

// A relative Location, a path or an address without its scheme, is taken from the address that answered; where that
// leads from https to http the page still stops there.
TEST(NetworkLoginView, FollowsRelativeRedirects) {
    FakeService fake("dropbox");
    const QString page = fake.base() + "/page", http = "http://127.0.0.1:1/elsewhere";
    const struct {
        QString location;
        QUrl reached; ///< the last address announced
        bool loaded;
    } cases[] = {
        {"/page", page, true},
        {"//127.0.0.1:" + QString::number(fake.port()) + "/page", page, true},
        {"/bounce?to=" + QUrl::toPercentEncoding(http), http, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location.toStdString());
        RecordingNetwork network;
        NetworkLoginView view(network);
        QList<QUrl> announced;
        std::optional<bool> finished;
        QObject::connect(&view, &LoginView::aboutToNavigate, [&](const QUrl& address) { announced.append(address); });
        QObject::connect(&view, &LoginView::loadFinished, [&](bool ok) { finished = ok; });
        QUrl bounce(fake.base() + "/bounce");
        bounce.setQuery("to=" + QUrl::toPercentEncoding(c.location));
        view.load(bounce);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.has_value(); }, Nirax::Test::patienceMs));
        EXPECT_EQ(*finished, c.loaded);
        ASSERT_FALSE(announced.isEmpty());
        EXPECT_EQ(announced.last(), c.reached);
        EXPECT_LE(network.requested.size(), 3) << "each address is asked for once";
        EXPECT_EQ(network.requested.contains(c.reached), c.loaded);
        if (c.loaded) {
            EXPECT_EQ(view.url(), page);
        }
    }
}

TEST(PublisherFactory, BuildsByTheExactName) {
    QNetworkAccessManager network;
    NetworkLoginView view(network);
    for (const ServiceCase& c : serviceCases())
        EXPECT_EQ(makePublisher(c.client, {network, view})->service(), c.client);
    EXPECT_EQ(makePublisher("dropbox", {network, view}), nullptr);
    EXPECT_EQ(makePublisher("Google", {network, view}), nullptr);
}

} // namespace

namespace {

/// A client that only encodes the picture and uploads nothing, so that a test sees the wait for the encoding.
class EncodingOnly : public Publish::Publisher {
public:
    explicit EncodingOnly(Context context) : Publisher(QStringLiteral("Test"), context) {}
    StateView view() const override { return {}; }
    void begin() override { startEncoding(); }
    void login() override {}
    void upload() override {
        whenEncoded([this](const QByteArray& bytes) { encoded = bytes.size(); });
    }
    void signOut() override {}
    qsizetype encoded = 0;

private:
    void replyFinished(QNetworkReply*, bool, int, const QByteArray&) override {}
};

} // namespace

// While an upload waits for the encoding, the bar follows the encoding's progress.
TEST(PublisherEncoding, AnUploadThatWaitsShowsTheEncodingAdvance) {
    QNetworkAccessManager network;
    NetworkLoginView view(network);
    EncodingOnly client({network, view, nullptr});
    // Noise with alpha does not compress: its encoding takes a while.
    const DataStorage::DataPyramid picture(testPicture({2600, 2100}, true, 11));
    client.setDataSource({}, picture);
    std::vector<int> shown;
    QObject::connect(&client, &Publisher::progress, [&](int value, int) { shown.push_back(value); });
    client.begin();
    client.upload();
    ASSERT_TRUE(eventually([&] { return client.encoded > 0; }));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 10000);
    EXPECT_TRUE(std::ranges::any_of(shown, [](int value) { return value > 0 && value < 10000; }))
        << "the bar moved while the encoding ran: " << ::testing::PrintToString(shown);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}
