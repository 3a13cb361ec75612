#include "publish/CookieJar.h"
#include "publish/CredentialStore.h"
#include "support/Sandbox.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtNetwork/QNetworkCookie>

#include <gtest/gtest.h>

namespace {

using namespace Nirax::Publish;

QNetworkCookie cookie(const char* name, const char* domain, int days) {
    QNetworkCookie made(name, QByteArray("value-of-") + name);
    made.setDomain(domain);
    made.setPath("/");
    if (days != 0)
        made.setExpirationDate(QDateTime::currentDateTime().addDays(days));
    return made;
}

QStringList namesIn(const QList<QNetworkCookie>& cookies) {
    QStringList names;
    for (const QNetworkCookie& c : cookies)
        names.append(QString::fromLatin1(c.name()));
    names.sort();
    return names;
}

TEST(CookieJar, KeepsSignInsFromOneDialogToTheNext) {
    const QString path = Nirax::Test::scratchPath("jar.json");
    CredentialStore store("Web", CredentialStore::Backend::File, path);
    {
        PermaNetworkCookieJar jar(store);
        jar.LoadCookies();
        EXPECT_TRUE(jar.allCookies().isEmpty());
        jar.setAllCookies({cookie("session", ".one.test", 0), cookie("kept", ".one.test", 30),
                           cookie("expired", ".one.test", -1), cookie("other", "www.two.test", 30)});
        ASSERT_TRUE(jar.SaveCookies());
        EXPECT_EQ(namesIn(jar.allCookies()), QStringList({"kept", "other", "session"})) << "the session stays open";
    }
    PermaNetworkCookieJar again(store);
    again.LoadCookies();
    EXPECT_EQ(namesIn(again.allCookies()), QStringList({"kept", "other"}));

    again.purgeCookiesForDomain("one.test");
    EXPECT_EQ(namesIn(again.allCookies()), QStringList({"other"}));
    ASSERT_TRUE(again.SaveCookies());
    again.purgeCookiesForDomain("two.test");
    ASSERT_TRUE(again.SaveCookies());
    PermaNetworkCookieJar signedOut(store);
    signedOut.LoadCookies();
    EXPECT_TRUE(signedOut.allCookies().isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("value-of")) << "nothing is left after signing out";
}

TEST(CookieJar, MovesAnOlderCookieFileIntoTheStore) {
    QDir().mkpath(QFileInfo(PermaNetworkCookieJar::legacyFilePath()).path());
    {
        QSettings old(PermaNetworkCookieJar::legacyFilePath(), QSettings::IniFormat);
        QByteArray data;
        QDataStream stream(&data, QIODevice::WriteOnly);
        stream << cookie("old", ".one.test", 30).toRawForm(QNetworkCookie::Full) << QByteArray("not a cookie");
        old.setValue("jar_ver", 1u);
        old.setValue("count", 5);
        old.setValue("data", data);
    }
    CredentialStore store("Web", CredentialStore::Backend::File, Nirax::Test::scratchPath("moved.json"));
    PermaNetworkCookieJar jar(store);
    jar.LoadCookies();
    EXPECT_EQ(namesIn(jar.allCookies()), QStringList({"old"}));
    EXPECT_FALSE(QFile::exists(PermaNetworkCookieJar::legacyFilePath())) << "no cookie stays in the clear";
    EXPECT_TRUE(store.read("cookies"));
}

} // namespace
