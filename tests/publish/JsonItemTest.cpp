#include "publish/JsonItem.h"
#include "support/Heap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

namespace {

using Nirax::Publish::JsonItem;
using Nirax::Test::heapInUse;

/// A reply and what it gives; the texts are taken whole, NUL bytes included.
struct Case {
    template <std::size_t N, std::size_t M>
    Case(const char (&reply)[N], bool parses, int kindOf, const char (&flatText)[M])
        : text(reply, N - 1), parsed(parses), kind(kindOf), flat(flatText, M - 1) {}

    std::string text;
    bool parsed;
    int kind;
    std::string flat; ///< toString of the result
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << testing::PrintToString(c.text);
}

class JsonParse : public testing::TestWithParam<Case> {};

TEST_P(JsonParse, GivesTheTreeAsItStands) {
    const Case& c = GetParam();
    JsonItem item;
    EXPECT_EQ(item.Parse(QString::fromUtf8(c.text.data(), qsizetype(c.text.size()))), c.parsed) << c.text;
    EXPECT_EQ(item.GetType(), c.kind) << c.text;
    if (c.parsed) {
        EXPECT_EQ(item.toString(), QString::fromUtf8(c.flat.data(), qsizetype(c.flat.size()))) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonParse,
                         testing::Values(Case{"", false, 0, ""}, Case{"   ", false, 0, ""}, Case{"{}", true, 1, "{}"},
                                         Case{"[]", true, 2, "[]"}, Case{R"({"a":"x","a":12 })", true, 1, "{a:12,}"},
                                         Case{R"({"a" :"x"})", true, 1, "{a:x,}"},
                                         Case{"{\"a\"\n:\"x\"}", true, 1, "{a:x,}"},
                                         Case{"{\"a\":\"x\",\n\"b\":\"y\"}", true, 1, "{a:x,b:y,}"},
                                         Case{"{\"a\":\n\"x\" }", true, 1, "{a:x,}"},
                                         Case{R"({"a":"say \"hi\""})", true, 1, R"({a:say \"hi\",})"},
                                         Case{R"({"a":"\u00e9\/"})", true, 1, R"({a:\u00e9\/,})"},
                                         Case{"12", true, 4, "12"}, Case{"12 ", true, 4, "12"},
                                         Case{R"({"a":)", false, 1, ""}, Case{R"({"a"x:1})", false, 1, ""},
                                         Case{R"([1,{"b":2},[3]])", true, 2, "[1,,,]"}));

// Replies cut off in transit, or followed by more text, fail; white space around a whole reply does not, and nor
// does the lenient reading of what stands inside a value.
INSTANTIATE_TEST_SUITE_P(
    WholeReplies, JsonParse,
    testing::Values(Case{R"({"access_token":"abc)", false, 1, ""}, Case{R"({"a":"cut)", false, 1, ""},
                    Case{R"({"a":1,)", false, 1, ""}, Case{R"({"a")", false, 1, ""}, Case{"{", false, 1, ""},
                    Case{"[1,2", false, 2, ""}, Case{R"({"a":[1,{"b":"c"}])", false, 1, ""},
                    Case{R"("abc)", false, 3, ""}, Case{R"({"a":true} trailing {)", false, 1, ""},
                    Case{R"({"a":1}})", false, 1, ""}, Case{"[1]x", false, 2, ""}, Case{R"("s" "t")", false, 3, ""},
                    Case{"12 13", false, 4, ""}, Case{"{}{}", false, 1, ""}, Case{R"({"a":1} ,)", false, 1, ""},
                    Case{"{\"a\":1}\n", true, 1, "{a:1,}"}, Case{"\r\n\t [ 1 , 2 ]\t\r\n", true, 2, "[1,2,]"},
                    Case{R"("s")", true, 3, R"("s")"}, Case{" true", true, 4, "true"},
                    Case{"-0.5e3\n", true, 4, "-0.5e3"}, Case{R"({"a":{"b":[]} })", true, 1, "{a:,}"},
                    Case{R"({"a":tru})", true, 1, "{a:tru,}"}, Case{"[1,,2]", true, 2, "[1,2,]"},
                    Case{R"({"a":1,})", true, 1, "{a:1,}"}));

// The four white-space characters of JSON stand wherever the grammar allows white space, and end a bare value;
// anything else between an object's members, or a NUL outside a string, is not a reply of the service's.
INSTANTIATE_TEST_SUITE_P(
    WhiteSpaceAndStrayText, JsonParse,
    testing::Values(Case{"{\"display_name\":\t\"Te}", false, 1, ""},
                    Case{"{\"display_name\":\t\"Te}st\", \"uid\": 7}", true, 1, "{display_name:Te}st,uid:7,}"},
                    Case{"{\"a\":\r\n\"x\",\r\n\"b\"\t:\t[\n1\t,\r2\n]\n}", true, 1, "{a:x,b:,}"},
                    Case{"[\t1\r\n]", true, 2, "[1,]"}, Case{"1\nxyz", false, 4, ""},
                    Case{"true\tgarbage", false, 4, ""}, Case{"{\"a\":1\txyz}", false, 1, ""},
                    Case{"[1\n2]", true, 2, "[1,2,]"}, Case{R"({"a":"b" GARBAGE "c":"d"})", false, 1, ""},
                    Case{"{'a':1}", false, 1, ""}, Case{R"({"a":1]})", false, 1, ""},
                    Case{R"({"a":[1]x})", false, 1, ""}, Case{"{\"display_name\":\"x\"}\0<html>", false, 1, ""},
                    Case{"{\"a\":1\0}", false, 1, ""}, Case{"[\0]", false, 2, ""},
                    Case{"{\"a\":\"x\0y\"}", true, 1, "{a:x\0y,}"}, Case{R"({"a":tru e})", false, 1, ""},
                    Case{R"({"a":-1.5e+3x,"b":nul})", true, 1, "{a:-1.5e+3x,b:nul,}"}));

TEST(JsonItem, WalksMembersAndItems) {
    JsonItem reply;
    ASSERT_TRUE(reply.Parse(R"({"data":[{"id":"7","name":"A"},{"id":"8"},{"x":[1, 2 ,3]}],"ok":true})"));
    const JsonItem* data = reply.getMember("data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(reply.getMemberValue("data"), "");
    EXPECT_EQ(data->getItemsNumber(), 3);
    EXPECT_EQ(data->getItem(0)->getMemberValue("name"), "A");
    EXPECT_EQ(data->getItem(1)->getMemberValue("id"), "8");
    EXPECT_EQ(data->getItem(3), nullptr);
    EXPECT_EQ(data->getItem(-1), nullptr);
    EXPECT_EQ(data->getMember("0"), nullptr);
    const JsonItem* numbers = data->getItem(2)->getMember("x");
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->getItem(2)->getValue(), "3");
    EXPECT_EQ(numbers->getItem(1)->GetType(), JsonItem::Bare);
    EXPECT_EQ(reply.getMemberValue("ok"), "true");
    EXPECT_EQ(reply.getItemsNumber(), 0);
}

TEST(JsonItem, ArrayOfTwelveKeepsItsIndices) {
    QString text = "[";
    for (int i = 0; i < 12; ++i)
        text += QString::number(i * 10) + ',';
    JsonItem list;
    ASSERT_TRUE(list.Parse(text + ']'));
    ASSERT_EQ(list.getItemsNumber(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(list.getItem(i)->getValue(), QString::number(i * 10));
}

TEST(JsonItem, EscapedBackslashEndsTheString) {
    // A quote after two backslashes closes the string; one after three is still part of it.
    JsonItem item;
    ASSERT_TRUE(item.Parse(R"({"a":"dir\\","b":"q\\\"x"})"));
    EXPECT_EQ(item.getMemberValue("a"), R"(dir\\)");
    EXPECT_EQ(item.getMemberValue("b"), R"(q\\\"x)");
}

TEST(JsonItem, BraceInAnArrayFails) {
    JsonItem item;
    EXPECT_FALSE(item.Parse("[1,}"));
    JsonItem nested;
    EXPECT_FALSE(nested.Parse(R"({"a":[}]})"));
}

TEST(JsonItem, DepthIsBounded) {
    JsonItem shallow, deep;
    EXPECT_TRUE(shallow.Parse(QString(JsonItem::maxDepth, u'[') + QString(JsonItem::maxDepth, u']')));
    EXPECT_FALSE(deep.Parse(QString(100000, u'[')));
    JsonItem braces;
    EXPECT_FALSE(braces.Parse(QString(50000, u'{') + u'}')) << "a brace between members is refused, not nested";
    JsonItem objects;
    QString nested;
    for (int i = 0; i < 100000; ++i)
        nested += R"({"a":)";
    EXPECT_FALSE(objects.Parse(nested));
}

TEST(JsonItem, PositionStopsOnTheLastCharacter) {
    const QString text = R"(xx{"a":1} "s" 42 )";
    int pos = 2;
    JsonItem object;
    ASSERT_TRUE(object.Parse(text, pos));
    EXPECT_EQ(pos, 8);
    pos = 10;
    JsonItem string;
    ASSERT_TRUE(string.Parse(text, pos));
    EXPECT_EQ(pos, 12);
    pos = 14;
    JsonItem number;
    ASSERT_TRUE(number.Parse(text, pos));
    EXPECT_EQ(pos, 15);
    EXPECT_EQ(number.getValue(), "42");
    pos = int(text.size()) + 3;
    JsonItem past;
    EXPECT_TRUE(past.Parse(text, pos));
    EXPECT_EQ(past.GetType(), JsonItem::None);
}

TEST(JsonItem, ClearAndCopyAreWhole) {
    JsonItem item;
    ASSERT_TRUE(item.Parse(R"({"a":{"b":"c"}})"));
    JsonItem copy = item;
    item.clear();
    EXPECT_EQ(item.GetType(), JsonItem::None);
    EXPECT_EQ(item.getMember("a"), nullptr);
    EXPECT_EQ(copy.getMember("a")->getMemberValue("b"), "c");
}

/// A list of `count` of the smallest items there are, "[1,1,...,1]".
QString listOfOnes(int count) {
    QString reply(qsizetype(count) * 2 + 1, u'1');
    reply[0] = u'[';
    for (qsizetype i = 2; i < reply.size(); i += 2)
        reply[i] = u',';
    reply[reply.size() - 1] = u']';
    return reply;
}

/// The processor time that this thread has used, which other work on the machine does not stretch.
std::chrono::nanoseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

TEST(JsonItem, ReadingCostsNearTheSizeOfTheReply) {
    // 16 MB of the smallest items there are: the reader's table, beyond the text it reads, stays within a few
    // times the reply, and reading eight times the items takes about eight times as long, not sixty-four.
    constexpr int count = 8 << 20;
    const QString small = listOfOnes(count / 8), reply = listOfOnes(count);
    auto start = threadTime();
    ASSERT_TRUE(JsonItem().Parse(small));
    const auto smallTook = threadTime() - start;

    const std::size_t before = heapInUse();
    start = threadTime();
    JsonItem list;
    ASSERT_TRUE(list.Parse(reply));
    const auto took = threadTime() - start;
    const std::size_t cost = heapInUse() - before;
    EXPECT_LT(cost, std::size_t(5) * std::size_t(reply.size())) << cost << " bytes";
    EXPECT_LT(took, 20 * smallTook) << "reading grows faster than the reply";
    ASSERT_EQ(list.getItemsNumber(), count);
    EXPECT_EQ(list.getItem(count - 1)->getValue(), "1");

    JsonItem objects;
    ASSERT_TRUE(objects.Parse(R"({"a":[{"b":"x"},{"b":"y","b":"z"}],"a2":1})"));
    const JsonItem* a = objects.getMember("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getItem(1)->getMemberValue("b"), "z");
    EXPECT_EQ(a->getItem(1), a->getItem(1)) << "an item handed out is handed out again";
    const JsonItem copy = *a;
    objects.clear();
    EXPECT_EQ(copy.getItem(0)->getMemberValue("b"), "x") << "a copy keeps what it was read from";
}

} // namespace
