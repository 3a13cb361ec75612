#include "publish/OAuth.h"

#include "publish/Text.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Nirax::Publish::OAuthSigner;

QStringList namesIn(const QByteArray& header) {
    QStringList names;
    static const QRegularExpression pair(QStringLiteral("(\\w+)=\"[^\"]*\""));
    for (const auto& match : pair.globalMatch(QString::fromLatin1(header)))
        names.append(match.captured(1));
    return names;
}

OAuthSigner fixed(OAuthSigner::Header header) {
    OAuthSigner signer("ckey123", "csecret", "http://127.0.0.1:8080/sign-in/", header);
    signer.setNonceSource([] { return QStringLiteral("{12345678-9abc-def0-1234-56789abcdef0}"); });
    signer.setClock([] { return 1318622958; });
    return signer;
}

TEST(OAuth, SignsAsAnIndependentSignerDoes) {
    // The expected signature was computed apart from this code, over the same request.
    OAuthSigner signer = fixed(OAuthSigner::Header::OAuthPairs);
    signer.setToken("tok-en", "tsecret");
    OAuthSigner::Parameters parameters{
        {"status", Nirax::Publish::percentEncode(QStringLiteral("Hello Ladies + Gentlemen!"))}};
    const QByteArray header = signer.header(parameters, "https://api.example.test/1/update.json", "POST", true, true);
    EXPECT_TRUE(header.endsWith("oauth_signature=\"ruutl1TivHpT6eWq149uwqDEaj8%3D\"")) << header.toStdString();
    EXPECT_TRUE(header.contains("oauth_nonce=\"%7B12345678-9abc-def0-1234-56789abcdef0%7D\""));
    EXPECT_TRUE(header.contains("oauth_callback=\"http%3A%2F%2F127.0.0.1%3A8080%2Fsign-in%2F\""));
    EXPECT_EQ(namesIn(header),
              QStringList({"oauth_callback", "oauth_consumer_key", "oauth_nonce", "oauth_signature_method",
                           "oauth_timestamp", "oauth_token", "oauth_version", "oauth_signature"}));
    EXPECT_EQ(parameters.last().first, "oauth_signature");
    EXPECT_EQ(parameters.first().first, "oauth_callback");
}

TEST(OAuth, HeaderOrderAndShape) {
    OAuthSigner plain = fixed(OAuthSigner::Header::AllPairs);
    OAuthSigner::Parameters none;
    const QByteArray header = plain.header(none, "https://h/r", "GET", false, false);
    EXPECT_EQ(namesIn(header), QStringList({"oauth_consumer_key", "oauth_nonce", "oauth_signature_method",
                                            "oauth_timestamp", "oauth_version", "oauth_signature"}));
    EXPECT_TRUE(header.startsWith("OAuth oauth_consumer_key=\"ckey123\", "));
    EXPECT_FALSE(header.endsWith(' ') || header.endsWith(','));
    EXPECT_EQ(header.count(' '), 6);

    OAuthSigner::Parameters form{{"type", "photo"}, {"data", "%FF"}, {"caption", "c"}, {"oauth_verifier", "v"}};
    OAuthSigner post = fixed(OAuthSigner::Header::OAuthPairs);
    const QByteArray only = post.header(form, "https://h/post", "POST", false, true);
    EXPECT_EQ(namesIn(only),
              QStringList({"oauth_consumer_key", "oauth_nonce", "oauth_signature_method", "oauth_timestamp",
                           "oauth_token", "oauth_verifier", "oauth_version", "oauth_signature"}));
    EXPECT_EQ(form.first().first, "caption") << "the form fields are signed all the same";
    EXPECT_EQ(form.at(form.size() - 2).first, "type");
}

TEST(OAuth, SignatureCoversKeyAndParameters) {
    const auto sign = [](OAuthSigner::Parameters parameters, const QString& secret) {
        return OAuthSigner::signature(parameters, "https://h/r", "POST", "csecret", secret);
    };
    const OAuthSigner::Parameters base{{"b", "2"}, {"a", "1"}};
    EXPECT_EQ(sign(base, ""), sign({{"a", "1"}, {"b", "2"}}, "")) << "the order of the pairs does not matter";
    EXPECT_EQ(sign(base, "").size(), 28);
    EXPECT_NE(sign(base, ""), sign(base, "t"));
    EXPECT_NE(sign(base, ""), sign({{"a", "1"}, {"b", "3"}}, ""));
    // With no token secret the key is the consumer secret and "&".
    OAuthSigner::Parameters empty;
    EXPECT_EQ(OAuthSigner::signature(empty, "u", "GET", "s", ""),
              QString::fromLatin1(Nirax::Publish::hmacSha1("s&", "GET&u&")));

    OAuthSigner random("k", "s", "", OAuthSigner::Header::AllPairs);
    OAuthSigner::Parameters first, second;
    EXPECT_NE(random.header(first, "https://h/r", "GET", false, false),
              random.header(second, "https://h/r", "GET", false, false));
}

} // namespace
