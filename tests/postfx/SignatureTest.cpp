#include "postfx/signature/PostSign.h"
#include "postfx/signature/PostSignPlugin.h"
#include "postfx/signature/SignRendering.h"
#include "support/Planes.h"
#include "support/Sandbox.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <cstring>

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace Nirax;
using namespace DataStorage;
using Nirax::Test::difference;
using Nirax::Test::sampleAt;

constexpr ISize imageSize{401, 301};

PixelPlane filled(QRgb color) {
    PixelPlane plane(qrgbaFormat(), imageSize);
    fill(plane, plane.rect(), &color, qrgbaFormat());
    return plane;
}

PixelPlane withSignature(const PostSignOption& option, PixelPlane plane = filled(0xffffffff)) {
    EXPECT_TRUE(PostSign().MakeResult(option, plane.rect(), plane, plane, nullptr));
    return plane;
}

PostSignOption textOption(const QString& body) {
    PostSignOption option;
    option.isApply = true;
    option.font.size = 12;
    option.text.body = body;
    return option;
}

/// A red picture of 40 x 20.
PostSignOption pictureOption() {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = Nirax::Test::scratchPath("mark.png");
    picture.save(path);
    PostSignOption option;
    option.isApply = option.isImage = true;
    option.image.url = "osfile://" + path;
    return option;
}

struct Ink {
    IRect bounds;
    DPoint centre;
};

/// Whatever has taken green from a white image.
Ink inkOf(const PixelPlane& plane) {
    const auto green = Nirax::Test::flat<std::uint8_t>(plane, Channel::Green);
    Ink ink;
    double total = 0;
    for (int i = 0; i < int(green.size()); ++i)
        if (const double weight = 255 - green[i]; weight > 0) {
            const IPoint point{i % plane.width(), i / plane.width()};
            ink.bounds |= IRect(point, ISize{1, 1});
            ink.centre += point.as<double>() * weight;
            total += weight;
        }
    ink.centre = ink.centre / total;
    return ink;
}

TEST(Signature, LandsAtEachPositionAndTextTurnsOnTheSides) {
    constexpr IPoint right{1, 0}, down{0, 1}, up{0, -1};
    const struct {
        int code;
        IPoint pictureAt;
        IPoint reading;
    } cases[] = {{11, {0, 0}, right},     {12, {361, 0}, right},   {13, {180, 0}, right}, {21, {0, 281}, right},
                 {22, {361, 281}, right}, {23, {180, 281}, right}, {31, {0, 0}, down},    {32, {0, 281}, down},
                 {33, {0, 140}, down},    {41, {361, 281}, up},    {42, {361, 0}, up},    {43, {361, 140}, up},
                 {53, {180, 140}, right}, {51, {0, 0}, right}};
    PostSignOption picture = pictureOption(), text = textOption("MM....");
    for (const auto& [code, pictureAt, reading] : cases) {
        SCOPED_TRACE(code);
        picture.side = text.side = code / 10 * 10;
        picture.align = text.align = code % 10;
        const IRect place(pictureAt, ISize{40, 20});
        EXPECT_EQ(inkOf(withSignature(picture)).bounds, place);

        const Ink ink = inkOf(withSignature(text));
        EXPECT_TRUE(ink.bounds.intersects(place));
        EXPECT_EQ(ink.bounds.width() > ink.bounds.height(), reading == right);
        // The heavy letters come first.
        const DPoint toMiddle = ink.bounds.as<double>().center() - ink.centre;
        EXPECT_GT(toMiddle.x * reading.x + toMiddle.y * reading.y, 5);
    }
}

TEST(Signature, ScalesGreysAndBlendsAPicture) {
    PostSignOption option = pictureOption();
    option.side = PostSignOption::TopSide;
    option.align = PostSignOption::AlignLeft;
    for (const auto& [scale, size] : {std::pair{50, ISize{20, 10}}, {200, {80, 40}}, {1000, {400, 200}}, {0, {}}}) {
        option.image.scale = scale;
        EXPECT_EQ(inkOf(withSignature(option)).bounds, IRect(size));
    }
    option.image.scale = 99999; // Too large a picture to make.
    PixelPlane plane = filled(0xffffffff);
    EXPECT_FALSE(PostSign().MakeResult(option, plane.rect(), plane, plane, nullptr));
    option.image.scale = 100;
    for (const auto& [opacity, green] : {std::pair{50, 127}, {0, 0}, {150, 0}}) {
        option.opacity = opacity;
        EXPECT_NEAR(sampleAt<std::uint8_t>(withSignature(option), Channel::Green, 5, 5), green, 1);
    }
    option.opacity = 50;
    option.image.grayscale = true;
    const PixelPlane onNothing = withSignature(option, filled(0x00ffffff));
    EXPECT_EQ(sampleAt<std::uint8_t>(onNothing, Channel::Green, 5, 5), 255 * 11 / 32);
    EXPECT_NEAR(sampleAt<std::uint8_t>(onNothing, Channel::Alpha, 5, 5), 128, 1);
}

TEST(Signature, GlowSurroundsTheLettersAndPiecesEqualTheWhole) {
    PostSignOption option = textOption("Glow");
    option.font.size = 40;
    option.side = PostSignOption::LeftSide;
    option.text.outlineColor = Qt::red;
    option.text.outlineSize = 0;
    const IRect letters = inkOf(withSignature(option)).bounds;
    PostSign sign;
    PixelPlane whole = filled(0xffffffff);
    ASSERT_TRUE(sign.MakeResult(option, whole.rect(), filled(0xffffffff), whole, nullptr));
    option.text.outlineSize = 10;
    ASSERT_TRUE(sign.MakeResult(option, whole.rect(), filled(0xffffffff), whole, nullptr));
    EXPECT_TRUE(inkOf(whole).bounds.contains(letters.adjusted(3, 3)));

    const IRect rect(30, 150, 130, 260);
    PixelPlane piece(qrgbaFormat(), rect.size()), expected = piece;
    copy(piece, filled(0xffffffff), piece.channelSet(), rect, IPoint());
    copy(expected, whole, piece.channelSet(), rect, IPoint());
    ASSERT_TRUE(sign.MakePreview(option, rect, imageSize, piece, nullptr));
    EXPECT_EQ(difference(piece, expected), "");
}

// Letters of medium size are drawn 64 pixels high with the painter's plain settings, then reduced smoothly; an
// underline drawn so has hard edges before the reduction.
TEST(Signature, MediumLettersAreDrawnLargerAndReduced) {
    PostSignOption option = textOption("Signature 2026");
    option.font.size = 20;
    option.font.underline = true;
    option.text.isOutline = false;
    PixelPlane signature;
    ASSERT_TRUE(RenderSignature(option, {}, signature));

    const QString line = " Signature 2026 ";
    QFont font(option.font.family);
    font.setWeight(QFont::Normal);
    font.setUnderline(true);
    font.setStretch(100);
    font.setPixelSize(2 * option.font.size);
    const QSize size = QFontMetrics(font).size(Qt::TextSingleLine, line) + QSize(6, 6);
    font.setPixelSize(64);
    QImage larger(QFontMetrics(font).size(Qt::TextSingleLine, line) + QSize(6, 6), QImage::Format_ARGB32);
    larger.fill(Qt::transparent);
    QPainter painter(&larger);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(3, QFontMetrics(font).ascent() + 3, line);
    painter.end();
    const QImage expected = larger.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    ASSERT_EQ(signature.size(), ISize(size.width(), size.height()));
    int differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            differing += sampleAt<std::uint8_t>(signature, Channel::Alpha, x, y) != qAlpha(expected.pixel(x, y));
    EXPECT_EQ(differing, 0);
}

// A preset may hold values beyond the tab's ranges, and the signature is made with them, a glow of any size too.
TEST(Signature, TakesValuesBeyondTheTabsRangesAsTheyAre) {
    const auto sizeOf = [](const PostSignOption& option) {
        PixelPlane signature;
        EXPECT_TRUE(RenderSignature(option, {}, signature));
        return signature.size();
    };
    const auto with = [](const std::function<void(PostSignOption&)>& change) {
        PostSignOption option = textOption("Mark");
        option.text.isOutline = false;
        change(option);
        return option;
    };
    const ISize tiny = sizeOf(with([](PostSignOption& o) { o.font.size = 2; }));
    EXPECT_LT(tiny.height, sizeOf(with([](PostSignOption& o) { o.font.size = 4; })).height);
    EXPECT_GT(sizeOf(with([](PostSignOption& o) { o.font.stretch = 400; })).width,
              sizeOf(with([](PostSignOption& o) { o.font.stretch = 200; })).width);
    EXPECT_GT(sizeOf(with([](PostSignOption& o) { o.text.body = QString(250, 'x'); })).width,
              sizeOf(with([](PostSignOption& o) { o.text.body = QString(200, 'x'); })).width);
    EXPECT_GT(sizeOf(with([](PostSignOption& o) { o.font.size = 1000; })).height, 2000);
    PixelPlane none;
    EXPECT_FALSE(RenderSignature(with([](PostSignOption& o) { o.font.size = 1 << 30; }), {}, none));

    const auto glowOf = [&](int outlineSize) {
        return withSignature(with([&](PostSignOption& o) {
            o.text.isOutline = true;
            o.text.outlineColor = Qt::red;
            o.text.outlineSize = outlineSize;
        }));
    };
    EXPECT_EQ(difference(glowOf(-3), withSignature(with([](PostSignOption&) {}))), "");
    EXPECT_NE(difference(glowOf(40), glowOf(10)), "");
    EXPECT_NE(difference(glowOf(1 << 30), glowOf(40)), "");
}

TEST(Signature, FailsWithoutItsPictureOrOnAGreyPlane) {
    PostSignOption option = pictureOption();
    PixelPlane grey(ChannelSet{Channel::Gray}, ChannelType::UInt8, imageSize), target = filled(0xff000000);
    EXPECT_FALSE(PostSign().MakePreview(option, grey.rect(), imageSize, grey, nullptr));
    option.image.url += ".absent";
    EXPECT_FALSE(PostSign().MakeResult(option, target.rect(), filled(0xffffffff), target, nullptr));
    EXPECT_EQ(difference(target, filled(0xff000000)), "");
}

TEST(SignatureExchange, ReadsAndWritesColors) {
    const std::pair<const char*, QColor> cases[] = {
        {"rgb(10/20/30)", {10, 20, 30}}, {"RGB(10/20/30/40)", {10, 20, 30, 40}}, {"RGB(300/-5/x)", {255, 0, 0}},
        {"RGB(1//3)", {1, 0, 3}},        {"RGB(10/20)", {0, 0, 0, 0}},           {"RGB(", {0, 0, 0, 0}}};
    for (const auto& [text, color] : cases)
        EXPECT_EQ(PostSignOption::StrToColor(text).rgba(), color.rgba()) << text;
    EXPECT_NEAR(PostSignOption::StrToColor("Lab(50/0/0)").green(), 119, 1);
    EXPECT_EQ(PostSignOption::ColorToStr(Qt::red), "RGB(255/0/0)");
    EXPECT_EQ(PostSignOption::ColorToStr({255, 0, 0, 128}), "RGB(255/0/0/128)");
}

TEST(SignatureExchange, TreeNamesThePlaceAndLimitsValues) {
    PostSignOption option = textOption(QString(600, 'x'));
    option.side = PostSignOption::RightSide;
    option.font.size = 300;
    PostSignPlugin record;
    record.loadFrom(option);
    ptree tree;
    record.unloadTo(tree);
    ASSERT_EQ(tree.size(), 19u);
    EXPECT_EQ(std::next(tree.begin(), 9)->second.get<std::string>("v"), "Right side");

    glue_addStringParam(tree, "kSSr"_key, "wide");
    record = {};
    record.loadFrom(tree);
    PostSignOption back;
    record.unloadTo(back);
    option.font.size = 200;
    option.text.body.truncate(511);
    EXPECT_EQ(back, option);

    // A cut never falls inside a character, so the host gets at most its bytes, all of them UTF-8.
    option.text.body = QString(510, 'x') + QString::fromUtf8("é");
    record.loadFrom(option);
    tree.clear();
    record.unloadTo(tree);
    const std::string body = std::next(tree.begin(), 3)->second.get<std::string>("v");
    EXPECT_EQ(body, std::string(510, 'x'));
}

// A host reads the record as plain bytes: its fields in their order, the colours whole, each text as UTF-8 in an array
// of its own size, cut before a character that would not fit.
TEST(SignatureExchange, TheRecordHoldsItsTextsInArraysOfTheHostsSizes) {
    static_assert(std::is_trivially_copyable_v<PostSignPlugin> && std::is_standard_layout_v<PostSignPlugin>);
    using R = PostSignPlugin;
    static_assert(sizeof(R::family) == 400 && sizeof(R::body) == 512 && sizeof(R::url) == 1024);
    const std::size_t inOrder[] = {
        offsetof(R, on),     offsetof(R, opacity),   offsetof(R, family),      offsetof(R, bold),
        offsetof(R, italic), offsetof(R, underline), offsetof(R, size),        offsetof(R, stretch),
        offsetof(R, side),   offsetof(R, alignment), offsetof(R, textColor),   offsetof(R, outlineColor),
        offsetof(R, body),   offsetof(R, outline),   offsetof(R, outlineSize), offsetof(R, pictureMode),
        offsetof(R, scale),  offsetof(R, grayscale), offsetof(R, url)};
    EXPECT_EQ(std::ranges::adjacent_find(inOrder, std::greater_equal()), std::end(inOrder));

    PostSignOption option = textOption(QString(510, 'x') + QString::fromUtf8("\xc3\xa9z"));
    option.font.family = QString::fromUtf8("Gl\xc3\xbchen");
    option.image.url = "osfile://" + QString(1013, 'u') + QString::fromUtf8("\xe2\x82\xac");
    option.text.color = QColor(1, 2, 3, 4);
    option.side = PostSignOption::LeftSide;
    PostSignPlugin record;
    record.loadFrom(option);
    EXPECT_EQ(std::string(record.family), "Gl\xc3\xbchen");
    EXPECT_EQ(std::string(record.body), std::string(510, 'x'));
    EXPECT_EQ(std::string(record.url), "osfile://" + std::string(1013, 'u'));
    EXPECT_EQ(record.textColor, QColor(1, 2, 3, 4));
    EXPECT_EQ(std::pair(record.side, record.alignment), std::pair(int(PostSignOption::LeftSide), option.align));

    PostSignOption back;
    record.unloadTo(back);
    option.text.body.truncate(510);
    option.image.url.chop(1);
    EXPECT_EQ(back, option);
    EXPECT_EQ(back.image.url, option.image.url) << "the picture's address counts too";

    std::memset(record.body, 'y', sizeof record.body);
    EXPECT_EQ(record.option().text.body, QString(512, 'y')) << "A full array ends with it";

    // A record without a family is empty: it switches the option off and leaves the rest.
    record.family[0] = '\0';
    back.font.size = 77;
    record.unloadTo(back);
    EXPECT_FALSE(back.isApply);
    EXPECT_EQ(back.font.size, 77);
}

} // namespace
