#include "postfx/PostArt.h"

#include "base/Parallel.h"
#include "datastorage/pyramids/DataPyramid.h"
#include "postfx/PostArtFilter.h"
#include "postfx/PostArtPlugin.h"
#include "postfx/frame/FrameMakers.h"
#include "support/CriticalLog.h"
#include "support/Planes.h"

#include <QTemporaryDir>
#include <boost/property_tree/ptree.hpp>

#include <gtest/gtest.h>

namespace {

using namespace Nirax;
using namespace Nirax::DataStorage;
using namespace Nirax::Test;

constexpr int allStyles[] = {PostFrameOption::Classic, PostFrameOption::Objects, PostFrameOption::Strokes,
                             PostFrameOption::Vintage, PostFrameOption::Partout};

class PostEffects : public testing::Test {
protected:
    PostEffects() {
        QImage texture(80, 64, QImage::Format_ARGB32);
        std::mt19937 random(1);
        std::generate_n(reinterpret_cast<QRgb*>(texture.bits()), texture.width() * texture.height(), random);
        texture.save(folder.filePath("texture.png"));
    }

    PostArtOption framed(int style) const {
        PostArtOption option;
        option.frame.isApply = true;
        option.frame.style = style;
        option.frame.classic.texture = option.frame.objects.texture = option.surf.texture.url = option.sign.image.url =
            "osfile://" + folder.filePath("texture.png");
        return option;
    }

    PostArtOption everything() const {
        PostArtOption option = framed(PostFrameOption::Partout);
        option.sign.isApply = option.sign.isImage = option.surf.isApply = true;
        return option;
    }

    PixelPlane rendered(const PostArtOption& option, PostArt&& host = {}) const {
        PixelPlane result(photo.pixelFormat(), photo.size());
        EXPECT_TRUE(host.MakeResult(option, photo.rect(), photo, result, nullptr));
        return result;
    }

    QTemporaryDir folder;
    PixelPlane photo = seededPlane(standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, {300, 200}, 1);
};

PixelPlane partOf(const PixelPlane& plane, const IRect& rect) {
    PixelPlane part(plane.pixelFormat(), rect.size());
    copy(part, plane, plane.channelSet(), rect, IPoint{});
    return part;
}

TEST_F(PostEffects, PiecesAndPreviewsEqualTheWholeInEveryStyle) {
    const IRect pieces[] = {{0, 0, 131, 77}, {131, 0, 300, 77}, {0, 77, 300, 200}};
    PostArt host;
    for (int style : allStyles) {
        const PostArtOption option = framed(style);
        const PixelPlane whole = rendered(option);
        EXPECT_NE(difference(whole, photo), "") << style;

        PixelPlane inPlace = photo;
        for (const IRect& piece : pieces) {
            PixelPlane preview = partOf(photo, piece);
            ASSERT_TRUE(host.MakePreview(option, piece, photo.size(), preview, nullptr));
            EXPECT_EQ(difference(preview, partOf(whole, piece)), "") << style;
            ASSERT_TRUE(host.MakeResult(option, piece, inPlace, inPlace, nullptr));
        }
        EXPECT_EQ(difference(inPlace, whole), "") << style;
    }
}

TEST_F(PostEffects, AHostsCachesNeverShow) {
    PostArt host;
    const auto expectFresh = [&](const PostArtOption& option) {
        EXPECT_EQ(difference(rendered(option, std::move(host)), rendered(option)), "") << option.frame.style;
    };
    for (int style : allStyles) {
        const PostArtOption option = framed(style);
        expectFresh(option);

        PostArtOption other = option;
        other.frame.classic.width = other.frame.objects.width = other.frame.strokes.seed = 7;
        other.frame.vintage.feather = other.frame.partout.frameWidth = 7;
        ProgressData stopped;
        stopped.stopFlag = true;
        PixelPlane abandoned = photo;
        EXPECT_FALSE(host.MakeResult(other, photo.rect(), photo, abandoned, &stopped));
        expectFresh(option);
    }

    PostArtOption vignette = framed(PostFrameOption::Vintage);
    for (int amount : {0, 40, -40, 0}) {
        vignette.frame.vintage.amount = amount;
        expectFresh(vignette);
    }
}

TEST_F(PostEffects, StrokesAreMadeAgainForAnythingButTheirOpacityAndTransparency) {
    const auto colour = [](s_FrameStrokes& s) { s.color = Qt::red; };
    const auto opacity = [](s_FrameStrokes& s) { s.opacity = 90; };
    const auto transparent = [](s_FrameStrokes& s) { s.transparent = true; };
    const auto width = [](s_FrameStrokes& s) { s.width = 20; };
    const std::pair<void (*)(s_FrameStrokes&), bool> cases[] = {
        {colour, true}, {opacity, false}, {transparent, false}, {width, true}};
    for (const auto& [change, remade] : cases) {
        PostArt host;
        PostArtOption option = framed(PostFrameOption::Strokes);
        PixelPlane plane = photo;
        ASSERT_TRUE(host.MakePreview(option, photo.rect(), photo.size(), plane, nullptr));
        change(option.frame.strokes);
        // A stop request ends a making, but not a laying.
        ProgressData stopped;
        stopped.stopFlag = true;
        EXPECT_EQ(host.MakePreview(option, photo.rect(), photo.size(), plane, &stopped), !remade) << remade;
    }
}

TEST_F(PostEffects, TheImageShrinksIntoTheOpeningOfThePassePartout) {
    // Where a third of the share and the share of a third round apart: 610 x 45 % gives 91.5 or 91.49999.
    for (auto [shorter, percent] : {std::pair(610, 45), {625, 42}, {625, 6}}) {
        PostArtOption option = framed(PostFrameOption::Partout);
        s_FramePartout& partout = option.frame.partout;
        partout.frameWidth = percent;
        partout.shearWidth = partout.cornerSize = 0;
        partout.scaleImage = true;
        const ISize size{900, shorter};
        PixelPlane mat;
        ASSERT_TRUE(Partout_makeFrame(partout, size, mat, nullptr));
        const int middle = shorter / 2;
        int opening = 0;
        while (sampleAt<std::uint8_t>(mat, Channel::Alpha, opening, middle) == 255)
            ++opening;

        // A clear mat shows where the shrunk image begins.
        partout.frameColor = QColor(0, 0, 0, 0);
        photo = seededPlane(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, size, 2);
        photo.addChannel(Channel::Alpha, channelOf<std::uint8_t>(size, [](int, int) { return 255; }));
        const PixelPlane result = rendered(option);
        EXPECT_LT(sampleAt<std::uint8_t>(result, Channel::Alpha, opening - 1, middle), 128)
            << shorter << " " << percent;
        EXPECT_GE(sampleAt<std::uint8_t>(result, Channel::Alpha, opening, middle), 128) << shorter << " " << percent;
    }
}

TEST_F(PostEffects, TheOrderCountsAndWhatCannotBeDrawnFails) {
    PostArtOption option = everything();
    const PixelPlane frameLast = rendered(option);
    option.order = {3, 1, 2};
    EXPECT_NE(difference(rendered(option), frameLast), "");

    PostArtOption badOrder = option, badStyle = framed(6), missing = framed(PostFrameOption::Classic);
    badOrder.order = {1, 2, 4};
    missing.frame.classic.texture = "zipframe://1-Classic/none.png";
    for (const PostArtOption& bad : {badOrder, badStyle, missing})
        EXPECT_FALSE(PostArt().MakeResult(bad, photo.rect(), photo, photo, nullptr));
}

TEST_F(PostEffects, WildNumbersAreLimited) {
    for (int style : allStyles) {
        PostArtOption wild = framed(style), limit = wild;
        for (auto [option, value] : {std::pair(&wild, INT_MAX), {&limit, 100}}) {
            PostFrameOption& frame = option->frame;
            frame.classic.width = frame.objects.width = frame.strokes.strokeWidth = frame.vintage.amount = value;
            frame.partout.frameWidth = frame.partout.cornerSize = frame.partout.shearWidth = value;
        }
        EXPECT_EQ(difference(rendered(wild), rendered(limit)), "") << style;
    }
}

TEST_F(PostEffects, TheImageShrinksIntoItsFrame) {
    photo.dropChannel(Channel::Alpha);
    photo.addChannel(Channel::Red, channelOf<std::uint8_t>(photo.size(), [](int x, int) { return x / 2; }));
    PostArtOption option = framed(PostFrameOption::Classic);
    option.frame.classic.scaleImage = true; // The border is 20 wide, so columns 0 to 300 come to lie at 20 to 280.
    const PixelPlane result = rendered(option);
    EXPECT_NEAR(sampleAt<std::uint8_t>(result, Channel::Red, 150 - 104, 100), (150 - 120) / 2, 1);
    EXPECT_NEAR(sampleAt<std::uint8_t>(result, Channel::Red, 150 + 104, 100), (150 + 120) / 2, 1);
}

TEST_F(PostEffects, ThumbnailsSkipTheCanvasAndASignatureTooSmallWhileAPreviewRuns) {
    const PixelPlane frameOnly = rendered(framed(PostFrameOption::Partout));
    PostArt host;
    parallelFor(6, [&](int job) {
        PixelPlane plane = photo;
        if (job == 0) {
            EXPECT_TRUE(host.MakePreview(everything(), photo.rect(), photo.size(), plane, nullptr));
            return;
        }
        const bool tiny = job % 2 == 1;
        EXPECT_TRUE(PostArt(host).MakePresetPreview(everything(), {tiny ? 3300 : 600, 400}, plane, nullptr));
        EXPECT_EQ(difference(plane, frameOnly).empty(), tiny);
    });
}

TEST_F(PostEffects, TheFilterKeepsThePyramidEqualToAWholeRendering) {
    PostArtOption smearing = everything(), shrinking = everything();
    smearing.order = {3, 1, 2};
    smearing.surf.distortion = 20;
    shrinking.frame.partout.scaleImage = true;

    DataPyramid shown(photo);
    PostArtFilter filter;
    filter.ConnectData(photo, shown);
    for (std::uint8_t paint = 0; const PostArtOption& option : {smearing, shrinking, PostArtOption()}) {
        filter.currentOption = option;
        filter.ParamsChanged();
        EXPECT_EQ(filter.changesScale, option.frame.partout.scaleImage);

        const IRect dab(20, 20, 70, 60);
        paint += 80;
        photo.channelReadWrite(Channel::Green)->fillRect(dab, &paint);
        filter.SourceChanged(IRegion(dab));
        EXPECT_EQ(difference(PixelPlane(shown), rendered(option)), "");
    }

    filter.currentOption = framed(6);
    EXPECT_FALSE(filter.MakeData(photo.rect()));
    EXPECT_EQ(filter.lastOption, PostArtOption());
    filter.currentOption = smearing;
    const PixelPlane before = photo;
    photo.dropChannel(Channel::Alpha);
    EXPECT_FALSE(filter.MakeData(photo.rect()));
    EXPECT_EQ(difference(PixelPlane(shown), before), "");
}

TEST_F(PostEffects, AHostExchangesTheChosenStyleAndTheOrder) {
    const auto exchanged = [](const PostArtOption& option, auto tamper) {
        PostArtPlugin sender, receiver;
        sender.loadFrom(option);
        ptree tree;
        sender.unloadTo(tree);
        tamper(tree);
        receiver.loadFrom(tree);
        PostArtOption received;
        receiver.unloadTo(received);
        return received;
    };
    for (int style : allStyles) {
        PostArtOption option = framed(style);
        option.order = {2, 3, 1};
        option.sign.isApply = true;
        option.sign.opacity = 33;
        option.frame.classic.mirror = option.frame.objects.flipVertical = true;
        option.frame.strokes.color = QColor(250, 2, 3);
        option.frame.vintage.shiftX = -37;
        option.frame.partout.shearColor = QColor(1, 2, 3, 200);
        const PostArtOption received = exchanged(option, [](ptree&) {});
        EXPECT_EQ(received, option) << style;
        EXPECT_EQ(received.frame.vintage.shiftX != 0, style == PostFrameOption::Vintage);
    }

    PostArtOption option = framed(PostFrameOption::Classic);
    option.order = {3, 1, 2};
    option.frame.classic.texture = QString(2000, 'x');
    const PostArtOption received = exchanged(option, [](ptree& tree) {
        glue_addIntParam(tree, "kPA2"_key, 3);
        glue_addStringParam(tree, "kCBr"_key, "bright");
        glue_addIntParam(tree, "kCSz"_key, 9);
    });
    EXPECT_EQ(received.order, PostArtOption::defaultOrder);
    EXPECT_EQ(received.frame.classic.texture.size(), 1023);
    EXPECT_EQ(std::pair(received.frame.classic.brightness, received.frame.classic.width), std::pair(0, 9));

    // A host holds each url in 1024 bytes with their NUL. A character that would not fit whole is left out.
    static_assert(sizeof(PostFramePlugin::classic.texture) == 1024 && sizeof(PostFramePlugin::objects.texture) == 1024);
    PostFrameOption frame;
    frame.classic.texture = QString(1022, 'x') + QChar(0xe9);
    frame.objects.texture = QString::fromUtf8("\xc3\xa9/objects");
    PostFramePlugin record;
    record.loadFrom(frame);
    EXPECT_EQ(std::string(record.classic.texture), std::string(1022, 'x'));
    EXPECT_EQ(std::string(record.objects.texture), "\xc3\xa9/objects");
    std::memset(record.objects.texture, 'y', sizeof record.objects.texture);
    EXPECT_EQ(record.option().objects.texture, QString(1024, 'y')) << "A full array ends with it";

    // The order is read before the parts, so that its faults come first in the log.
    const CriticalLog log;
    exchanged(option, [](ptree& tree) {
        glue_addStringParam(tree, "kCBr"_key, "bright");
        ptree order;
        order.put("n", "kPA1");
        tree.add_child("z", order);
    });
    const QStringList lines = CriticalLog::take();
    ASSERT_EQ(lines.size(), 2) << lines.join("").toStdString();
    EXPECT_TRUE(lines[0].contains("No such node") && lines[1].contains("conversion")) << lines.join("").toStdString();

    // A parameter without its code is logged once by each part that reads the tree: the order, the text, the canvas
    // and the frame.
    ptree uncoded;
    ptree value;
    value.put("v", 5);
    uncoded.add_child("z", value);
    PostFramePlugin().loadFrom(uncoded);
    EXPECT_EQ(CriticalLog::take().size(), 1);
    PostArtPlugin().loadFrom(uncoded);
    EXPECT_EQ(CriticalLog::take().size(), 4);

    // The values are taken as they come; rendering brings them into their ranges.
    const PostArtOption beyond = exchanged(option, [](ptree& tree) {
        glue_addIntParam(tree, "kCBr"_key, -250);
        glue_addIntParam(tree, "kCSz"_key, 1000);
    });
    EXPECT_EQ(std::pair(beyond.frame.classic.brightness, beyond.frame.classic.width), std::pair(-250, 1000));

    // An address is cut before a character that does not fit whole, so that the host gets UTF-8.
    option.frame.classic.texture = QString(1022, 'x') + QString::fromUtf8("é");
    EXPECT_EQ(exchanged(option, [](ptree&) {}).frame.classic.texture, QString(1022, 'x'));
}

} // namespace
