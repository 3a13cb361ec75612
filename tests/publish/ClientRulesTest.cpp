// The rules of the clients that need no service: the status cut, the blog host, the folder cache and the MD5
// signature.
#include "publish/DropboxFolders.h"
#include "publish/DropboxPublisher.h"
#include "publish/FlickrPublisher.h"
#include "publish/NetworkLoginView.h"
#include "publish/TumblrPublisher.h"
#include "publish/TwitterPublisher.h"

#include <QCryptographicHash>
#include <QtNetwork/QNetworkAccessManager>

#include <gtest/gtest.h>

namespace {

using namespace Nirax::Publish;

TEST(ClientRules, TwitterCutsTheStatusWithoutSplittingACharacter) {
    QNetworkAccessManager network;
    NetworkLoginView view(network);
    const TwitterPublisher twitter({network, view});
    ASSERT_EQ(twitter.charactersReserved(), 25) << "the stored default";
    const QString a115(115, u'a');
    EXPECT_EQ(twitter.statusText(a115), a115);
    EXPECT_EQ(twitter.statusText(a115 + u'b'), QString(112, u'a') + "...");
    // A character outside the basic plane across the cut goes whole.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    const QString text = QString(111, u'a') + clef + QString(10, u'c');
    EXPECT_EQ(twitter.statusText(text), QString(111, u'a') + "...");
}

TEST(ClientRules, TumblrTakesTheHostOfABlogAddress) {
    const struct {
        const char* raw;
        const char* host;
    } cases[] = {
        {R"(https:\/\/first.example\/)", "first.example"},
        {R"(http:\/\/second\u002eexample\/)", "second.example"},
        {R"(https:\/\/a.example)", "a.example"},
        {"not an address", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blogHost(c.raw), c.host) << c.raw;
}

TEST(ClientRules, DropboxCacheKeepsOnlyListedFolders) {
    QVariantMap cache;
    storeFolderHash(cache, "", "h0");
    storeFolderHash(cache, "/A", "h1");
    storeFolderHash(cache, "/A/B", "h2");
    storeFolderHash(cache, "/C", "h3");
    EXPECT_EQ(lookupFolderHash(cache, "/A/B"), "h2");
    EXPECT_EQ(listCachedSubfolders(cache, ""), (QStringList{"A", "C"}));
    EXPECT_EQ(cache.value("A").toMap().value("B").toMap().value("/hash").toString(), "h2");

    keepCachedSubfolders(cache, "", {"A"});
    EXPECT_EQ(listCachedSubfolders(cache, ""), QStringList{"A"}) << "a folder gone from the listing leaves";
    EXPECT_EQ(lookupFolderHash(cache, "/A/B"), "h2") << "what is below a folder that stays is kept";
    EXPECT_EQ(lookupFolderHash(cache, ""), "h0");

    FolderItem root;
    root.name = root.path = "/";
    FolderItem& a = root.add("A", "/A");
    a.add("A", "/A/A");
    EXPECT_EQ(findFolderItem(root, "/A/A"), a.children.front().get()) << "a folder named like its parent";
    EXPECT_EQ(findFolderItem(root, "/B"), nullptr);
    EXPECT_EQ(findItemByPath(root, "/A/A"), a.children.front().get());
    EXPECT_EQ(findItemByPath(root, "/A/"), nullptr);
    EXPECT_EQ(encodePath("/Ph #1/?%"), "/Ph%20%231/%3F%25");
}

TEST(ClientRules, FlickrSignsTheSecretAndTheSortedPairs) {
    FlickrPublisher::Parameters parameters{
        {"method", "flickr.auth.checkToken"}, {"auth_token", "TOKEN"}, {"api_key", "KEY"}};
    const QString expected = QString::fromLatin1(
        QCryptographicHash::hash("SECRETapi_keyKEYauth_tokenTOKENmethodflickr.auth.checkToken", QCryptographicHash::Md5)
            .toHex());
    EXPECT_EQ(FlickrPublisher::GetParamStr(parameters, "SECRET"),
              "api_key=KEY&auth_token=TOKEN&method=flickr.auth.checkToken&api_sig=" + expected.toLatin1());
    FlickrPublisher::Parameters frob{{"frob", "a b&c"}};
    EXPECT_TRUE(FlickrPublisher::GetParamStr(frob, "S").startsWith("frob=a%20b%26c&api_sig="))
        << "a value cannot add a pair to the body";
}

} // namespace
