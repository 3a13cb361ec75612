#include "publish/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace Nirax::Publish;

TEST(Text, HmacSha1MatchesPublishedDigests) {
    // Digests computed independently; a 65-byte key is replaced by its SHA-1 digest, a 64-byte one is used as it is.
    EXPECT_EQ(hmacSha1("", ""), "+9sdGxiqbAgyS31ktx+3Y3BpDh0=");
    EXPECT_EQ(hmacSha1("key", "The quick brown fox jumps over the lazy dog"), "3nybhbi3iqa8ino29wqQcBydtNk=");
    EXPECT_EQ(hmacSha1(QByteArray(64, 'k'), "m"), "1StbMDk8IPQjhwu20K1iKwKEjKk=");
    EXPECT_EQ(hmacSha1(QByteArray(65, 'k'), "m"), "16s2cSEjDH4HOnhfAsd5yRXpbQE=");
}

TEST(Text, PercentEncodingKeepsOnlyUnreserved) {
    EXPECT_EQ(percentEncode(QStringLiteral("Az09-._~")), "Az09-._~");
    EXPECT_EQ(percentEncode(QStringLiteral("a b+/=&{}")), "a%20b%2B%2F%3D%26%7B%7D");
    EXPECT_EQ(percentEncode(QString::fromUtf8("é")), "%C3%A9");
    EXPECT_EQ(percentEncode(QByteArray("\0\xff", 2)), "%00%FF");
}

TEST(Text, UnescapesOnlyFourDigitEscapes) {
    const struct {
        QString text, expected;
    } cases[] = {
        {"plain \\n text", "plain \\n text"},
        {"caf\\u00e9", QString::fromUtf8("café")},
        {"\\u00e9ab", QString::fromUtf8("éab")},
        {"\\u0041BCD", "ABCD"},
        {"\\\\u0041", "\\A"},
        {"\\U0041 \\u004", "\\U0041 \\u004"},
        {"\\ud83d\\ude00", QString::fromUtf8("😀")},
        {"\\u005cu0041", "\\u0041"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnescapeUtf8(c.text), c.expected) << c.text.toStdString();
}

TEST(Text, ScrambledValuesComeBack) {
    EXPECT_EQ(EncryptXOR(""), "");
    EXPECT_EQ(DecryptXOR(""), "");
    const QString value = QString::fromUtf8("token-été 42");
    EXPECT_NE(EncryptXOR(value), value);
    EXPECT_EQ(DecryptXOR(EncryptXOR(value)), value);
    EXPECT_NE(DecryptXOR(EncryptXOR(value, 0x11), 0x22), value);
    EXPECT_NO_FATAL_FAILURE(DecryptXOR("not base64 at all!"));
}

} // namespace
