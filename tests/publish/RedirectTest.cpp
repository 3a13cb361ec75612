#include "publish/Redirect.h"

#include <gtest/gtest.h>

namespace {

using namespace Nirax::Publish;

TEST(Redirect, RecognisesTheCallbackByItsParts) {
    const QUrl callback("http://127.0.0.1:8080/sign-in/");
    const QUrl bare("https://localhost");
    const struct {
        const char* target;
        const QUrl& callback;
        bool expected;
    } cases[] = {
        {"http://127.0.0.1:8080/sign-in/?oauth_verifier=v", callback, true},
        {"HTTP://127.0.0.1:8080/sign-in/#x", callback, true},
        {"http://127.0.0.1:8080/sign-in/more", callback, false},
        {"http://127.0.0.1:8080/sign-in", callback, false},
        {"http://127.0.0.1:8081/sign-in/", callback, false},
        {"https://127.0.0.1:8080/sign-in/", callback, false},
        {"http://127.0.0.1.evil.test:8080/sign-in/", callback, false},
        {"http://user@127.0.0.2:8080/sign-in/", callback, false},
        {"https://localhost/?code=1", bare, true},
        {"https://localhost:443/", bare, true},
        {"https://localhost.evil.test/?code=1", bare, false},
        {"https://localhost:444/", bare, false},
        {"/relative?code=1", bare, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isCallback(QUrl(c.target), c.callback), c.expected) << c.target;
    EXPECT_FALSE(isCallback(QUrl("http://127.0.0.1:8080/sign-in/"), QUrl()));
}

TEST(Redirect, ChecksAddressesFromReplies) {
    const QUrl service("https://api.example.test");
    EXPECT_TRUE(isSameService(QUrl("https://api.example.test/feed/7"), service));
    EXPECT_TRUE(isSameService(QUrl("https://API.example.test:443/feed"), service));
    EXPECT_FALSE(isSameService(QUrl("http://api.example.test/feed"), service));
    EXPECT_FALSE(isSameService(QUrl("https://api.example.test.evil.test/feed"), service));
    EXPECT_FALSE(isSameService(QUrl("https://api.example.test:8443/feed"), service));

    EXPECT_TRUE(isWebAddress(QUrl("https://example.test/page")));
    EXPECT_TRUE(isWebAddress(QUrl("http://example.test")));
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.test/", "http://", "", "x"})
        EXPECT_FALSE(isWebAddress(QUrl(link))) << link;
}

TEST(Redirect, ReadsQueryAndFragment) {
    const UrlParameters parameters =
        redirectParameters(QUrl("http://h/cb?code=a%2Bb&frob=1&frob=2#access_token=t+1&expires_in=60"));
    ASSERT_EQ(parameters.size(), 5);
    EXPECT_EQ(firstValue(parameters, "code"), "a+b");
    EXPECT_EQ(firstValue(parameters, "frob"), "1");
    EXPECT_EQ(lastValue(parameters, "frob"), "2");
    EXPECT_EQ(firstValue(parameters, "access_token"), "t+1");
    EXPECT_EQ(lastValue(parameters, "expires_in"), "60");
    EXPECT_EQ(firstValue(parameters, "missing"), "");
    EXPECT_TRUE(redirectParameters(QUrl("http://h/cb")).isEmpty());
}

// Taken as the text stands: a part that is not one name and one value is skipped, and nothing is decoded.
TEST(Redirect, RawPairsAreNamesAndValuesAsWritten) {
    const UrlParameters pairs =
        rawRedirectPairs(QUrl("http://h/cb#access_token=ab%2Fc=&error&error_description=User%20denied&state=s1&=x&&"));
    EXPECT_EQ(pairs, (UrlParameters{{"error_description", "User%20denied"}, {"state", "s1"}, {"", "x"}}));
    EXPECT_TRUE(rawRedirectPairs(QUrl("http://h/cb")).isEmpty());
}

TEST(Redirect, AnAnswerMatchesItsSignInOnlyWhole) {
    const struct {
        const char* target;
        const char* sent;
        bool matches;
    } cases[] = {
        {"http://h/cb?code=c&state=s1", "s1", true},    {"http://h/cb#access_token=t&state=s1", "s1", true},
        {"http://h/cb?code=c&state=s2", "s1", false},   {"http://h/cb?code=c", "s1", false},
        {"http://h/cb?state=s1&state=s2", "s1", false}, {"http://h/cb?state=s2#state=s1", "s1", false},
        {"http://h/cb?code=c&state=", "", false},       {"http://h/cb?state=S1", "s1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(carriesOnly(redirectParameters(QUrl(c.target)), "state", c.sent), c.matches) << c.target;
}

} // namespace
