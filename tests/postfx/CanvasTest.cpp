#include "datastorage/tiles/TileGrid.h"
#include "platform/SystemLocations.h"
#include "postfx/canvas/Correlator.h"
#include "postfx/canvas/PostSurf.h"
#include "postfx/canvas/PostSurfPlugin.h"
#include "postfx/canvas/TextureBuild.h"
#include "support/Planes.h"
#include "support/Sandbox.h"

#include <boost/property_tree/ptree.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <span>

namespace {

using namespace Nirax;
using namespace DataStorage;
using Nirax::Test::difference;
using Mode = PostSurfOption::TextureOption::Mode;

constexpr ISize imageSize{150, 131};

int scattered(int x, int y) {
    return int((unsigned(x) * 2654435761u + unsigned(y) * 40503u) * (unsigned(x + 3 * y) * 2246822519u + 1) >> 24);
}

PostSurfOption canvasOf(QSize size, const std::function<int(int x, int y)>& height) {
    static int number = 0;
    QImage texture(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            texture.scanLine(y)[x] = uchar(height(x, y));
    PostSurfOption option;
    option.isApply = true;
    option.texture.url = Nirax::Test::scratchPath(QString("texture%1.png").arg(++number));
    texture.save(option.texture.url);
    return option;
}

PixelPlane photo(bool alpha) {
    return Nirax::Test::seededPlane(standardChannels(ColorSpace::RGB, alpha), ChannelType::UInt8, imageSize, 1);
}

PixelPlane withCanvas(const PostSurfOption& option, PixelPlane plane) {
    EXPECT_TRUE(PostSurf().MakeResult(nullptr, option, plane.rect(), plane, plane, nullptr));
    return plane;
}

/// What the canvas makes of a middle grey without alpha, in the first row.
std::vector<std::uint8_t> shadedGrey(const PostSurfOption& option) {
    PixelPlane plane(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8, {398, 1});
    const QRgb grey = qRgb(128, 128, 128);
    fill(plane, plane.rect(), &grey, qrgbaFormat());
    return Nirax::Test::flat<std::uint8_t>(withCanvas(option, plane), Channel::Green);
}

TEST(Quilting, CorrelationEqualsTheDirectSum) {
    const auto pattern = [](int x, int y) { return scattered(y + 50, x); };
    Correlator correlator({21, 8}, scattered);
    correlator.correlate({6, 5}, pattern);
    for (IPoint offset; offset.y <= 3; ++offset.y)
        for (offset.x = 0; offset.x <= 15; ++offset.x) {
            double sum = 0;
            for (int i = 0; i < 30; ++i)
                sum += pattern(i % 6, i / 6) * scattered(i % 6 + offset.x, i / 6 + offset.y);
            EXPECT_NEAR(correlator.at(offset), sum, 1e-6);
        }
}

TEST(Quilting, CountsEveryPatchAndFinishesThoughAStopIsRaised) {
    Heights source({40, 36});
    source.fill(scattered);
    const Quilting quilting{{16, 16}, {4, 4}, 2};
    Heights whole({70, 50}), stopped(whole.size());
    ASSERT_TRUE(TextureBuild(source, whole, quilting, nullptr));
    struct Counting : ProgressData {
        void addStep(int count) override {
            counted += count;
            ProgressData::addStep(count);
        }
        int counted = 0;
    } progress;
    progress.stopFlag = true;
    EXPECT_TRUE(TextureBuild(source, stopped, quilting, &progress));
    EXPECT_EQ(progress.counted, (70 / 12 + 1) * (50 / 12 + 1));
    EXPECT_TRUE(std::ranges::equal(std::span(whole.data(), 70 * 50), std::span(stopped.data(), 70 * 50)));
}

TEST(Quilting, GrowsAPeriodicTextureWithoutSeamsAndCropsALargeOne) {
    const auto periodic = [](int x, int y) { return scattered(x % 20, y % 28); };
    const Quilting quilting{{64, 64}, {16, 16}, 2};
    Heights source({110, 120});
    source.fill(periodic);
    const auto holds = [&](const Heights& grown, ISize size, IPoint corner) {
        for (int i = 0; i < size.area(); ++i)
            if (const IPoint p{i % size.width, i / size.width};
                grown(p.x, p.y) != periodic(corner.x + p.x, corner.y + p.y))
                return false;
        return true;
    };
    Heights grown({336, 251}), cropped({6, 4});
    ASSERT_TRUE(TextureBuild(source, grown, quilting, nullptr) && TextureBuild(source, cropped, quilting, nullptr));
    // Patches that reach beyond the edge are matched against its repetition, and so need not fit exactly.
    EXPECT_TRUE(holds(grown, {288, 192}, {}));
    EXPECT_TRUE(holds(cropped, cropped.size(), {52, 58}));
}

TEST(Canvas, FlatTextureDarkensALittleAndLightComesFromItsSide) {
    PostSurfOption flat = canvasOf({100, 100}, [](int, int) { return 200; });
    flat.texture.scale = 400; // The part needed for 398 pixels rounds to more than there is.
    EXPECT_EQ(shadedGrey(flat), std::vector<std::uint8_t>(398, 126));

    // Mirrored, a rising ramp makes ridges.
    PostSurfOption ridges = canvasOf({10, 4}, [](int x, int) { return 60 + 20 * x; });
    ridges.lightY = 0;
    const auto fromLeft = shadedGrey(ridges);
    ridges.lightX = -ridges.lightX;
    const auto fromRight = shadedGrey(ridges);
    EXPECT_GT(fromLeft[25], fromLeft[34] + 15);
    EXPECT_EQ(fromLeft[25], fromRight[34]);
    EXPECT_EQ(fromLeft[34], fromRight[25]);
    ridges.texture.mode = Mode::Repetition;
    EXPECT_EQ(shadedGrey(ridges)[35], fromRight[25]);
}

TEST(Canvas, TakesBrightnessAndEmbossmentBeyondTheTabsRangesAsTheyAre) {
    PostSurfOption flat = canvasOf({100, 100}, [](int, int) { return 200; });
    const double lit = std::sqrt(1 - 2 * 0.55 * 0.55);
    for (const auto& [brightness, embossment] : {std::pair{300, 25}, {-150, 25}, {50, 200}, {50, -100}, {150, 100}}) {
        flat.brightness = brightness;
        flat.embossment = embossment;
        const double grey = 128 + (lit - (1 - brightness / 150.0)) * embossment / 100.0 * 255;
        EXPECT_NEAR(shadedGrey(flat)[0], std::clamp(grey, 0.0, 255.0), 1) << brightness << ", " << embossment;
    }
}

TEST(Canvas, TakesScaleAndDistortionBeyondTheTabsRangesAsTheyAre) {
    PostSurfOption option = canvasOf({70, 66}, scattered);
    const PixelPlane source = photo(true);
    option.texture.scale = 400;
    const PixelPlane largest = withCanvas(option, source);
    option.texture.scale = 800;
    EXPECT_NE(difference(withCanvas(option, source), largest), "");
    option.texture.scale = 1 << 20;
    EXPECT_NE(difference(withCanvas(option, source), largest), "");

    // Smeared far along the ridges, an even grey stays the grey that the light makes of it.
    PostSurfOption ridges = canvasOf({10, 4}, [](int x, int) { return 60 + 20 * x; });
    PixelPlane grey(standardChannels(ColorSpace::RGB, true), ChannelType::UInt8, {2000, 3});
    const QRgb pixel = qRgb(128, 128, 128);
    fill(grey, grey.rect(), &pixel, qrgbaFormat());
    const PixelPlane unsmeared = withCanvas(ridges, grey);
    for (const int distortion : {50, 400, 5000, std::numeric_limits<int>::max()}) {
        ridges.distortion = distortion;
        EXPECT_EQ(difference(withCanvas(ridges, grey), unsmeared), "") << distortion;
    }
}

TEST(Canvas, RegionsWithDistortionEqualTheWhole) {
    PostSurfOption option = canvasOf({70, 66}, scattered);
    const PixelPlane source = photo(true), unsmeared = withCanvas(option, source);
    option.distortion = 20;
    EXPECT_NE(difference(withCanvas(option, source), unsmeared), "");
    PostSurf surf;
    for (const Mode mode : {Mode::Repetition, Mode::Reflection, Mode::Alignment}) {
        option.texture.mode = mode;
        PixelPlane target(source.pixelFormat(), imageSize);
        for (const IRect& rect : {IRect(0, 0, 77, 131), IRect(77, 0, 150, 50), IRect(70, 40, 150, 131)})
            ASSERT_TRUE(surf.MakeResult(nullptr, option, rect, source, target, nullptr));
        EXPECT_EQ(difference(target, withCanvas(option, source)), "");
    }
}

TEST(Canvas, PreviewEqualsTheResultAwayFromItsEdges) {
    PostSurfOption option = canvasOf({31, 23}, scattered);
    option.texture.scale = 150;
    const IRect rect(41, 37, 140, 120), inner = IRect(rect.size()).adjusted(-2, -2);
    const PixelPlane source = photo(false);
    PixelPlane preview(source.pixelFormat(), rect.size());
    copy(preview, source, source.channelSet(), rect, IPoint());
    ASSERT_TRUE(PostSurf().MakePreview(nullptr, option, rect, imageSize, preview, nullptr));
    PixelPlane patched = withCanvas(option, source);
    copy(patched, preview, source.channelSet(), inner, rect.topLeft() + inner.topLeft());
    EXPECT_EQ(difference(patched, withCanvas(option, source)), "");
}

TEST(Canvas, RecoversFromAStopAndRefusesUselessTextures) {
    const PostSurfOption option = canvasOf({70, 66}, scattered);
    const PixelPlane source = photo(true);
    PixelPlane target = source;
    PostSurf surf;
    const auto render = [&](const PostSurfOption& chosen, ProgressData* progress = nullptr) {
        return surf.MakeResult(nullptr, chosen, source.rect(), source, target, progress);
    };
    ASSERT_TRUE(render(option));
    PostSurfOption other = option;
    other.texture.mode = Mode::Alignment;
    ProgressData stopped;
    stopped.stopFlag = true;
    EXPECT_FALSE(render(other, &stopped));
    ASSERT_TRUE(render(option));
    EXPECT_EQ(difference(target, withCanvas(option, source)), "");

    PostSurfOption tiny = canvasOf({3, 3}, scattered);
    EXPECT_TRUE(render(tiny));
    tiny.texture.mode = 7;
    EXPECT_FALSE(render(tiny));
    tiny.texture = {tiny.texture.url, 10, Mode::Repetition};
    EXPECT_FALSE(render(tiny));
    tiny.texture = {};
    EXPECT_FALSE(render(tiny));
}

/// Where the bar stood after each counted step, in millionths.
class BarRecorder : public ProgressData {
public:
    BarRecorder() { setBarRange(0, 1'000'000); }
    void addStep(int count) override {
        // The step and its reading under one lock: steps come from several threads, and each reading must be the
        // bar as its own step left it.
        const std::lock_guard lock(m_recording);
        ProgressData::addStep(count);
        bar.push_back(progressBarDone());
    }
    std::vector<int> bar;

private:
    std::mutex m_recording;
};

TEST(Canvas, PreviewShadingTakesTwoOfItsPhaseUnitsAndCountsItsRows) {
    const PixelPlane source = photo(false);
    const int shadingSteps = source.height();
    for (const int scale : {100, 150})
        for (const Mode mode : {Mode::Repetition, Mode::Reflection, Mode::Alignment}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", mode " << int(mode));
            PostSurfOption option = canvasOf({31, 23}, scattered);
            option.texture.scale = scale;
            option.texture.mode = mode;
            PixelPlane preview = source;
            BarRecorder progress;
            ASSERT_TRUE(PostSurf().MakePreview(nullptr, option, source.rect(), imageSize, preview, &progress));
            ASSERT_GT(progress.bar.size(), std::size_t(shadingSteps));
            const double end = progress.bar.back(), beforeShading = progress.bar.end()[-shadingSteps - 1];
            const double units = scale == 100 ? 3 : 4;
            EXPECT_NEAR((end - beforeShading) / end, 2 / units, 1e-3);
            EXPECT_NEAR(progress.bar.end()[-2] - beforeShading,
                        (end - beforeShading) * (shadingSteps - 1) / shadingSteps, 1);
            // The texture is laid over the picture tile by tile, so the bar moves on the way to the shading.
            EXPECT_TRUE(std::any_of(progress.bar.begin(), progress.bar.end() - shadingSteps - 1,
                                    [&](int done) { return done > 0 && done < beforeShading; }));
        }
}

TEST(CanvasExchange, SplitsTheUrlAndLimitsValues) {
    PostSurfPlugin record;
    record.loadFrom(PostSurfOption{true, {"bare.png", 500, -3}, -2.5, 0.236, 50, 25, 7});
    ptree tree;
    record.unloadTo(tree);
    record = {};
    record.loadFrom(tree);
    PostSurfOption back;
    record.unloadTo(back);
    EXPECT_EQ(back, (PostSurfOption{true, {"osfile://bare.png", 400, 0}, -1, 0.24, 50, 25, 7}));
}

// A host reads the record as plain bytes: its fields in their order, the name as UTF-8 in 1024 bytes, cut before a
// character that would not fit.
TEST(CanvasExchange, TheRecordHoldsTheNameInTheHostsArray) {
    static_assert(std::is_trivially_copyable_v<PostSurfPlugin> && std::is_standard_layout_v<PostSurfPlugin>);
    using R = PostSurfPlugin;
    static_assert(sizeof(R::name) == 1024);
    const std::size_t inOrder[] = {offsetof(R, on),        offsetof(R, isZip),      offsetof(R, name),
                                   offsetof(R, scale),     offsetof(R, mode),       offsetof(R, lightX),
                                   offsetof(R, lightY),    offsetof(R, brightness), offsetof(R, embossment),
                                   offsetof(R, distortion)};
    EXPECT_EQ(std::ranges::adjacent_find(inOrder, std::greater_equal()), std::end(inOrder));

    const PostSurfOption file{true, {QString::fromUtf8("osfile:///Gr\xc3\xbcn.png"), 150, 2}, 0.5, -0.25, 60, 30, 9};
    PostSurfPlugin record;
    record.loadFrom(file);
    EXPECT_FALSE(record.isZip);
    EXPECT_EQ(std::string(record.name), "/Gr\xc3\xbcn.png");
    EXPECT_EQ(record.option(), file);

    record.loadFrom(PostSurfOption{true, {"zipframe://" + QString(1022, 'n') + QString::fromUtf8("\xc3\xa9")}});
    EXPECT_TRUE(record.isZip);
    EXPECT_EQ(std::string(record.name), std::string(1022, 'n'));
    std::memset(record.name, 'y', sizeof record.name);
    EXPECT_EQ(record.option().texture.url, "zipframe://" + QString(1024, 'y')) << "A full array ends with it";
}

} // namespace
