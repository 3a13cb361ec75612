#include "publish/CredentialStore.h"
#include "publish/ServiceSettings.h"
#include "publish/Text.h"
#include "settings/AppSettings.h"
#include "support/Sandbox.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace Nirax::Publish;
using Nirax::applicationSettings;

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
