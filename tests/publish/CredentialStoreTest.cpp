#include "publish/CredentialStore.h"
#include "publish/NetworkLoginView.h"
#include "publish/Publisher.h"
#include "publish/ServiceSettings.h"
#include "publish/Text.h"
#include "settings/AppSettings.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtNetwork/QNetworkAccessManager>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <map>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Nirax::Publish;
using Nirax::applicationSettings;

/// A system credential store in memory, which can be told to refuse the items of one key.
class MemoryKeychain : public CredentialStore::Keychain {
public:
    std::map<std::pair<QString, QString>, QString> items;
    QString refusedKey;
    bool absent = false;

    CredentialStore::Outcome run(CredentialStore::Operation operation, const QString& service, const QString& key,
                                 QString& secret, QString& error) override {
        using enum CredentialStore::Outcome;
        if (absent)
            return NoSystemStore;
        if (key == refusedKey) {
            error = "refused";
            return Failed;
        }
        const auto item = items.find({service, key});
        switch (operation) {
        case CredentialStore::Operation::Write: items[{service, key}] = secret; return Done;
        case CredentialStore::Operation::Read:
            if (item == items.end())
                return Missing;
            secret = item->second;
            return Done;
        case CredentialStore::Operation::Delete:
            if (item == items.end())
                return Missing;
            items.erase(item);
            return Done;
        }
        return Failed;
    }
};

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The warnings that a piece of work writes to the log.
class LogCapture {
public:
    LogCapture() : previous(qInstallMessageHandler(&LogCapture::keep)) { lines().clear(); }
    ~LogCapture() { qInstallMessageHandler(previous); }
    static QStringList& lines() {
        static QStringList kept;
        return kept;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& text) { lines().append(text); }
    QtMessageHandler previous;
};

TEST(CredentialStore, KeepsSecretsInAnOwnerOnlyFile) {
    const QString path = Nirax::Test::scratchPath("keep/credentials.json");
    QDir().mkpath(QFileInfo(path).path());
    CredentialStore store("Service A", CredentialStore::Backend::File, path);
    EXPECT_FALSE(store.read("token"));
    ASSERT_TRUE(store.write("token", "t-1"));
    ASSERT_TRUE(store.write("cookie", "c=\"x\"\n"));
    const auto permissions = QFile::permissions(path);
    EXPECT_TRUE(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(permissions
                 & (QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
    EXPECT_EQ(store.read("token"), "t-1") << "read back at once, as the sign-in needs";
    EXPECT_EQ(store.read("cookie"), "c=\"x\"\n");

    CredentialStore other("Service B", CredentialStore::Backend::File, path);
    EXPECT_FALSE(other.read("token")) << "services do not see each other's secrets";
    ASSERT_TRUE(other.write("token", "t-2"));
    EXPECT_EQ(store.read("token"), "t-1");

    ASSERT_TRUE(store.remove("token"));
    ASSERT_TRUE(store.remove("never stored"));
    EXPECT_FALSE(store.read("token"));
    EXPECT_EQ(other.read("token"), "t-2");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("t-1")) << "a removed secret is gone from the file";
}

TEST(CredentialStore, WithoutASecretServiceFallsBackToTheFile) {
    const QString path = Nirax::Test::scratchPath("fallback.json");
    CredentialStore store("Service C", CredentialStore::Backend::System, path);
    QString error;
    ASSERT_TRUE(store.write("token", "t-3", &error)) << error.toStdString();
    EXPECT_EQ(store.read("token", &error), "t-3") << error.toStdString();
    EXPECT_EQ(store.backend(), CredentialStore::Backend::File) << "no secret service runs in the tests";
    EXPECT_TRUE(QFile::exists(path));
}

TEST(CredentialStore, AnUnwritableFileFails) {
    CredentialStore store("Service D", CredentialStore::Backend::File,
                          Nirax::Test::scratchPath("missing/folder/credentials.json"));
    QString error;
    EXPECT_FALSE(store.write("token", "t", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(CredentialStore, MovesTheFilesSecretsIntoTheKeychainAndRemovesThemFromBoth) {
    const QString path = Nirax::Test::scratchPath("move/credentials.json");
    QDir().mkpath(QFileInfo(path).path());
    CredentialStore earlier("Publish", CredentialStore::Backend::File, path);
    ASSERT_TRUE(earlier.write("Dropbox/auth_token", "db-1"));
    ASSERT_TRUE(earlier.write("Flickr/auth_token", "fl-1"));
    ASSERT_TRUE(CredentialStore("Other", CredentialStore::Backend::File, path).write("token", "o-1"));

    // A store that has no backend after all leaves the file as it was.
    auto none = std::make_shared<MemoryKeychain>();
    none->absent = true;
    CredentialStore without("Publish", CredentialStore::Backend::System, path, none);
    EXPECT_EQ(without.read("Dropbox/auth_token"), "db-1");
    EXPECT_EQ(without.backend(), CredentialStore::Backend::File);

    // One item that the keychain refuses stays in the file, and is still found there.
    auto keychain = std::make_shared<MemoryKeychain>();
    keychain->refusedKey = "Flickr/auth_token";
    CredentialStore store("Publish", CredentialStore::Backend::System, path, keychain);
    EXPECT_EQ(store.read("Dropbox/auth_token"), "db-1");
    EXPECT_EQ(store.backend(), CredentialStore::Backend::System);
    EXPECT_EQ((keychain->items[{"Publish", "Dropbox/auth_token"}]), "db-1");
    EXPECT_EQ((keychain->items[{"Other", "token"}]), "o-1") << "every service's secrets move";
    EXPECT_FALSE(contentsOf(path).contains("db-1"));
    EXPECT_FALSE(contentsOf(path).contains("o-1"));
    EXPECT_TRUE(contentsOf(path).contains("fl-1"));
    keychain->refusedKey.clear();
    EXPECT_EQ(store.read("Flickr/auth_token"), "fl-1");
    ASSERT_TRUE(store.write("Flickr/auth_token", "fl-2"));
    EXPECT_EQ(store.read("Flickr/auth_token"), "fl-2");
    EXPECT_FALSE(contentsOf(path).contains("fl-1")) << "a new secret leaves no older copy in the file";

    // Signing out removes the secret wherever it stands.
    ASSERT_TRUE(store.remove("Flickr/auth_token"));
    ASSERT_TRUE(store.remove("Dropbox/auth_token"));
    EXPECT_FALSE(store.read("Flickr/auth_token"));
    EXPECT_FALSE(store.read("Dropbox/auth_token"));
    EXPECT_FALSE(contentsOf(path).contains("fl-1"));
    EXPECT_FALSE(keychain->items.contains({"Publish", "Dropbox/auth_token"}));

    // With every secret moved, no file is left.
    auto all = std::make_shared<MemoryKeychain>();
    CredentialStore("Publish", CredentialStore::Backend::System, path, all).read("anything");
    EXPECT_FALSE(QFile::exists(path));
}

TEST(CredentialStore, KeepsADamagedFileAside) {
    const QString folder = Nirax::Test::scratchPath("damaged");
    QDir().mkpath(folder);
    const QString path = folder + "/credentials.json";
    const QByteArray damaged = R"({"Service A":{"token":"t-1"},"Service B":{"token":"t-2")";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    CredentialStore store("Service C", CredentialStore::Backend::File, path);
    QString error;
    EXPECT_FALSE(store.read("token", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(store.remove("token"));
    EXPECT_EQ(contentsOf(path), damaged) << "neither reading nor removing writes over it";

    LogCapture log;
    ASSERT_TRUE(store.write("token", "t-3", &error)) << error.toStdString();
    const QStringList kept = QDir(folder).entryList({"credentials.json.damaged-*"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString keptPath = folder + u'/' + kept[0];
    EXPECT_EQ(contentsOf(keptPath), damaged);
    EXPECT_EQ(QFile::permissions(keptPath)
                  & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                     | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                     | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(store.read("token"), "t-3");
    EXPECT_FALSE(contentsOf(path).contains("t-1"));
    ASSERT_EQ(LogCapture::lines().size(), 1);
    EXPECT_TRUE(LogCapture::lines()[0].contains(keptPath)) << LogCapture::lines()[0].toStdString();
    EXPECT_FALSE(LogCapture::lines()[0].contains("t-1"));
}

// The store reads and writes a regular file of its own: a FIFO, a link to a device and links to other files (one in
// the store's shape, one not) are refused in words, each at once, and nothing is changed, neither what stands at the
// path nor what a link names.
TEST(CredentialStore, RefusesWhatIsNoRegularFileOfItsOwn) {
    const QString folder = Nirax::Test::scratchPath("odd");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const std::map<QString, QByteArray> others{{folder + "/other.json", R"({"Service E":{"token":"theirs"}})"},
                                               {folder + "/notes.txt", "not the store's"}};
    for (const auto& [other, bytes] : others) {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ASSERT_TRUE(QFile::setPermissions(other, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    const auto otherPermissions = QFile::permissions(others.begin()->first);
    const struct {
        const char* name;
        QString target; ///< where the link leads; a FIFO when empty
    } cases[] = {{"fifo", {}},
                 {"store-link", folder + "/other.json"},
                 {"text-link", folder + "/notes.txt"},
                 {"device", "/dev/zero"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + "/" + c.name + ".json";
        if (c.target.isEmpty())
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(c.target, path));
        CredentialStore store("Service E", CredentialStore::Backend::File, path);
        const auto attempt = [&](auto operation) {
            auto done = std::async(std::launch::async, operation);
            if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
                return done.get();
            ADD_FAILURE() << "the store waited";
            // Opening the other end lets a blocked open go on.
            const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            return done.get();
        };
        QString readError, writeError, removeError;
        EXPECT_EQ(attempt([&] { return store.read("token", &readError); }), std::nullopt);
        EXPECT_EQ(readError, "The credentials file is a link or not a regular file: " + path);
        EXPECT_FALSE(attempt([&] { return store.write("token", "mine", &writeError); }));
        EXPECT_EQ(writeError, readError);
        EXPECT_FALSE(attempt([&] { return store.remove("token", &removeError); }));
        EXPECT_EQ(removeError, readError);

        // What stands at the path stays: the FIFO, or the link to where it led.
        struct stat standing {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &standing), 0);
        EXPECT_TRUE(c.target.isEmpty() ? S_ISFIFO(standing.st_mode) : S_ISLNK(standing.st_mode));
        if (!c.target.isEmpty()) {
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), c.target);
        }
        for (const auto& [other, bytes] : others) {
            EXPECT_EQ(contentsOf(other), bytes) << other.toStdString();
            EXPECT_EQ(QFile::permissions(other), otherPermissions) << other.toStdString();
        }
        EXPECT_EQ(QDir(folder).entryList({"*.damaged-*"}, QDir::AllEntries | QDir::System).size(), 0);
    }
}

// A write that the disk or a size limit cuts short must not take the old file's place: the secrets stored before
// stay, all of them, and the write says that it failed.
TEST(CredentialStore, AShortWriteKeepsTheOldFileWhole) {
    const QString path = Nirax::Test::scratchPath("short/credentials.json");
    QDir().mkpath(QFileInfo(path).path());
    CredentialStore store("Service A", CredentialStore::Backend::File, path);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(store.write(QString("older-%1").arg(i), QString("secret-%1").arg(i)));
    const QByteArray before = contentsOf(path);

    // The limit holds in a child only, so that nothing else of the test meets it.
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{4096, 4096};
        std::signal(SIGXFSZ, SIG_IGN);
        QString error;
        const bool written = setrlimit(RLIMIT_FSIZE, &limit) == 0 && store.write("big", QString(6000, u'x'), &error);
        _exit(written ? 1 : error.isEmpty() ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a short write was taken for success; 2: it failed without a reason";
    EXPECT_EQ(contentsOf(path), before);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(store.read(QString("older-%1").arg(i)), QString("secret-%1").arg(i));
    EXPECT_FALSE(store.read("big"));
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"credentials.json"})
        << "no partial file is left beside it";
}

// Valid JSON of another shape is no file of the store's: it is kept aside as a damaged one is, not written over.
TEST(CredentialStore, AFileOfAnotherShapeIsKeptAside) {
    const QByteArray shapes[] = {R"({"NIRAX Publish":["SECRET-f"]})", R"({"Service C":{"token":7}})",
                                 R"({"Service C":"SECRET-f"})", R"(["SECRET-f"])"};
    int n = 0;
    for (const QByteArray& shape : shapes) {
        SCOPED_TRACE(shape.toStdString());
        const QString folder = Nirax::Test::scratchPath(QString("shape-%1").arg(n++));
        QDir().mkpath(folder);
        const QString path = folder + "/credentials.json";
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(shape);
        }
        CredentialStore store("Service C", CredentialStore::Backend::File, path);
        QString error;
        EXPECT_FALSE(store.read("token", &error));
        EXPECT_FALSE(error.isEmpty()) << "it is said to be damaged";
        LogCapture log;
        ASSERT_TRUE(store.write("token", "t-3", &error)) << error.toStdString();
        const QStringList kept = QDir(folder).entryList({"credentials.json.damaged-*"}, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(contentsOf(folder + u'/' + kept[0]), shape);
        EXPECT_EQ(LogCapture::lines().size(), 1);
        EXPECT_EQ(store.read("token"), "t-3");
    }
}

// A file that cannot be read is neither read nor replaced, and the log says so once, however often it is tried.
TEST(CredentialStore, AnUnreadableFileIsKeptAndLoggedOnce) {
    // The tests may run as the superuser, whom no mode keeps from reading: a folder in the file's place cannot be
    // read by anyone.
    const QString path = Nirax::Test::scratchPath("unreadable/credentials.json");
    ASSERT_TRUE(QDir().mkpath(path));
    LogCapture log;
    CredentialStore store("Service E", CredentialStore::Backend::File, path);
    QString error;
    EXPECT_FALSE(store.read("token", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(store.write("token", "t-5"));
    EXPECT_FALSE(CredentialStore("Service F", CredentialStore::Backend::File, path).read("token"));
    EXPECT_TRUE(QFileInfo(path).isDir()) << "kept as it is";
    ASSERT_EQ(LogCapture::lines().size(), 1) << LogCapture::lines().join('\n').toStdString();
    EXPECT_TRUE(LogCapture::lines()[0].contains(path));
    EXPECT_FALSE(LogCapture::lines()[0].contains("t-5"));
}

TEST(CredentialStore, APathThatCannotBeLookedAtIsSaidSo) {
    // A file where a folder of the path should be: the path cannot be looked at, which says nothing of a link.
    const QString blocker = Nirax::Test::scratchPath("blocking-file");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    LogCapture log;
    QString error;
    EXPECT_FALSE(CredentialStore("Service G", CredentialStore::Backend::File, blocker + "/credentials.json")
                     .read("token", &error));
    EXPECT_TRUE(error.contains("Cannot read the credentials file")) << error.toStdString();
    EXPECT_FALSE(error.contains("link")) << error.toStdString();
}

/// A client of no service, through which the secrets of the common half are reached.
class SecretsOnly : public Publisher {
public:
    using Publisher::Publisher;
    using Publisher::putSecret;
    using Publisher::secret;
    StateView view() const override { return {}; }
    void begin() override {}
    void login() override {}
    void upload() override {}
    void signOut() override {}
    void replyFinished(QNetworkReply*, bool, int, const QByteArray&) override {}
};

TEST(Publisher, KeepsTheOlderCopyUntilTheNewSecretReadsBack) {
    QNetworkAccessManager network;
    NetworkLoginView view(network);
    SecretsOnly client("Example", {network, view});
    QSettings older = publishSettings();
    older.setValue("Example/auth_token", EncryptXOR("old"));
    // A folder where the file should be: nothing can be written.
    const QString path = CredentialStore::defaultFilePath();
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    LogCapture log;
    EXPECT_FALSE(client.putSecret("auth_token", "new"));
    older.sync();
    EXPECT_EQ(DecryptXOR(older.value("Example/auth_token").toString()), "old");
    EXPECT_EQ(client.secret("auth_token"), "old") << "the older copy is still read";
    EXPECT_FALSE(LogCapture::lines().isEmpty());
    EXPECT_FALSE(LogCapture::lines().join(' ').contains("new"));

    ASSERT_TRUE(QDir(path).removeRecursively());
    EXPECT_TRUE(client.putSecret("auth_token", "new"));
    older.sync();
    EXPECT_FALSE(older.contains("Example/auth_token"));
    EXPECT_EQ(client.secret("auth_token"), "new");
}

// The frame's own entries take any group: a scrambled value is read once and moves, a default stands for none, and
// removing takes the value from both places.
TEST(Publisher, TheSettingEntriesKeepValuesOfAnyGroupInTheCredentialStore) {
    QNetworkAccessManager network;
    NetworkLoginView view(network);
    SecretsOnly client("Example", {network, view});
    QFile::remove(CredentialStore::defaultFilePath());
    QSettings* settings = client.GetSettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->fileName(), publishSettings().fileName());
    settings->setValue("Other/last_album", EncryptXOR("Holidays"));
    settings->sync();

    EXPECT_EQ(client.GetSettingValue("Other", "missing", "fallback"), "fallback");
    EXPECT_EQ(client.GetSettingValue("Other", "last_album", "fallback"), "Holidays");
    settings->sync();
    EXPECT_FALSE(settings->contains("Other/last_album")) << "moved into the store";
    EXPECT_EQ(client.GetSettingValue("Other", "last_album"), "Holidays");

    EXPECT_TRUE(client.PutSettingValue("Other", "auth_token", "t"));
    EXPECT_EQ(client.GetSettingValue("Other", "auth_token"), "t");
    EXPECT_EQ(client.secret("auth_token"), "") << "another group's";
    client.RemoveSettingValue("Other", "auth_token");
    EXPECT_EQ(client.GetSettingValue("Other", "auth_token", "none"), "none");
    settings->setValue("Other/plain", 1);
    settings->sync();
    EXPECT_TRUE(client.PutSettingValue("Other", "auth_token", "t2"));
    client.RemoveSettingValue("Other", {});
    settings->sync();
    EXPECT_FALSE(settings->contains("Other/plain")) << "an empty key takes the whole group";
    EXPECT_EQ(client.GetSettingValue("Other", "auth_token", "none"), "none");
    EXPECT_EQ(client.GetSettingValue("Other", "last_album", "none"), "none");
}

TEST(ServiceSettings, EmptyValuesAreNamed) {
    const ServiceSettings service("Example");
    QString message;
    EXPECT_FALSE(service.require({"ConsumerKey", "ApiHost"}, message));
    EXPECT_TRUE(message.contains("Publish/Example/ConsumerKey") && message.contains("Publish/Example/ApiHost"))
        << message.toStdString();
    applicationSettings().setValue(service.key("ConsumerKey"), "k");
    applicationSettings().setValue(service.key("ApiHost"), " ");
    message.clear();
    EXPECT_FALSE(service.require({"ConsumerKey", "ApiHost"}, message));
    EXPECT_FALSE(message.contains("ConsumerKey"));
    EXPECT_TRUE(message.contains("ApiHost"));
    applicationSettings().setValue(service.key("ApiHost"), "api.example.test");
    EXPECT_TRUE(service.require({"ConsumerKey", "ApiHost"}, message));
    EXPECT_EQ(service.value("ApiHost"), "api.example.test");
}

TEST(ServiceSettings, MovesScrambledValuesOutOfTheSettings) {
    const ServiceSettings service("Older");
    CredentialStore store("Older", CredentialStore::Backend::File, Nirax::Test::scratchPath("older.json"));
    EXPECT_FALSE(service.migrateScrambled("Token", store, "token"));
    applicationSettings().setValue(service.key("Token"), EncryptXOR("old-token"));
    EXPECT_TRUE(service.migrateScrambled("Token", store, "token"));
    EXPECT_EQ(store.read("token"), "old-token");
    EXPECT_FALSE(applicationSettings().contains(service.key("Token")));
}

} // namespace
