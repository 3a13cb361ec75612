// Texels on their way to the card, and the judgement of the card.
#include "ViewportFixture.h"
#include "datastorage/color/ProfileRegistry.h"
#include "gpu/gl/Context.h"
#include "gpu/gl/Extensions.h"
#include "gpu/gl/Requirements.h"
#include "gpu/tiles/CacheEntry.h"
#include "gpu/tiles/TextureGrid.h"
#include "support/CriticalLog.h"

#include <QOpenGLContext>
#include <QScopedValueRollback>

#include <gtest/gtest.h>

namespace Nirax::GPU {
namespace {

using Test::eventually;
using Texture = ViewportFixture;

TEST_F(Texture, FallsBackToWiderFormatsAndMakesItsOwnMipmaps) {
    tGPUCaps& caps = *viewport.getGPUCaps();
    const QScopedValueRollback restore(caps);
    caps.textureFormats = {};
    caps.textureFormats[int(eTexFormat::BGRA8)] = true;
    caps.extensions.setFlag(OGL::SGIS_generate_mipmap, false);
    caps.maxTextureSize = 4;
    ASSERT_TRUE(viewport.MakeCurrentGPU());

    cTexture2D texture;
    texture.Init(100, 3, eTexFormat::L8, eTexAddr::Clamp, true, eTexFilter::Linear, eTexFilter::Linear);
    EXPECT_EQ(texture.Shape().size, (ISize{4, 2}));
    sTexLockInfo lock;
    ASSERT_TRUE(texture.Lock(lock, eTexCheck::Monotone));
    std::ranges::copy(std::array<std::uint8_t, 8>{0, 1, 10, 10, 1, 1, 12, 12}, lock.data.get());
    texture.Unlock(lock);

    std::array<QRgb, 2> texels{};
    glGetTexImage(GL_TEXTURE_2D, 1, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ(texels, (std::array{qRgb(0, 0, 0), qRgb(11, 11, 11)}));
    glGetTexImage(GL_TEXTURE_2D, 2, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ(texels[0], qRgb(6, 6, 6));
    EXPECT_FALSE(texture.Lock(lock, {0, 0, 5, 2}, eTexCheck::Upload));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    viewport.DoneCurrentGPU();
}

// Pushing no context releases the active one once; pushing it again makes it active once more.
TEST_F(Texture, PushingNoContextReleasesTheActiveOneOnce) {
    ASSERT_EQ(OGL::GetActiveContext(), nullptr);
    ASSERT_TRUE(viewport.MakeCurrentGPU());
    ASSERT_TRUE(viewport.MakeCurrentGPU());
    OGL::cContext* context = OGL::GetActiveContext();
    ASSERT_NE(context, nullptr);
    OGL::PushContext(nullptr);
    EXPECT_EQ(OGL::GetActiveContext(), context);
    OGL::PushContext(nullptr);
    EXPECT_EQ(OGL::GetActiveContext(), nullptr);
    OGL::PushContext(context);
    EXPECT_EQ(OGL::GetActiveContext(), context);
    viewport.DoneCurrentGPU();
    EXPECT_EQ(OGL::GetActiveContext(), nullptr);
}

// A single ink is inverted in its own type before it becomes a byte; what has no texture format writes nothing.
TEST(TexelData, InksAreInvertedBeforeTheyBecomeBytesAndUnshownChannelsGiveNothing) {
    using namespace DataStorage;
    struct Case {
        ChannelType type;
        float ink;
        std::uint8_t texel;
        std::uint8_t single; // where the whole tile holds that ink, and becomes a byte first
    };
    const Case cases[] = {
        {ChannelType::UInt8, 200.f / 255, 55, 55},
        {ChannelType::UInt16, 128.f / 65535, 254, 255}, // (65407 + 127) / 257, and 255 - (128 + 127) / 257
        {ChannelType::UInt16, 65535.f / 65535, 0, 0},
        {ChannelType::Float, 0.5f, 128, 127}, // 127.5 away from zero; 255 - 128
        {ChannelType::Float, 1.5f, 0, 0},
        {ChannelType::Double, 0.5f, 128, 127},
    };
    const ChannelSet channels = standardChannels(ColorSpace::CMYK, false);
    const auto texels = [&](ChannelType type, float first, float rest, const IRect& rect = {0, 0, 3, 2}) {
        PixelPlane plane(channels, type, {3, 2});
        const std::array<float, 4> inks{0, 0, 0, rest};
        fill(plane, plane.rect(), inks.data(), PixelFormat(channels, ChannelType::Float));
        const std::array<float, 4> firstInks{0, 0, 0, first};
        fill(plane, {0, 0, 1, 1}, firstInks.data(), PixelFormat(channels, ChannelType::Float));
        const DataPyramid pyramid(plane);
        sCacheEntry entry(&pyramid, {Channel::Black}, {});
        entry.Prepare();
        EXPECT_EQ(entry.TextureFormat(), eTexFormat::L8);
        std::array<std::uint8_t, 6> data{};
        EXPECT_TRUE(entry.GetData(0, rect, data.data(), rect.width()));
        return data;
    };
    for (const Case& each : cases) {
        const auto varied = texels(each.type, 0, each.ink);
        EXPECT_EQ(std::vector(varied.begin() + 1, varied.end()), std::vector<std::uint8_t>(5, each.texel))
            << &each - cases;
        EXPECT_EQ(varied[0], 255) << &each - cases;
        // Without the one texel of another value the piece read holds one value, but its tile does not.
        const auto right = texels(each.type, 0, each.ink, {1, 0, 3, 2});
        EXPECT_EQ(std::vector(right.begin(), right.begin() + 4), std::vector<std::uint8_t>(4, each.texel))
            << &each - cases;
        const auto single = texels(each.type, each.ink, each.ink);
        EXPECT_EQ(std::vector(single.begin(), single.end()), std::vector<std::uint8_t>(6, each.single))
            << &each - cases;
    }

    const DataPyramid empty;
    const Nirax::Test::CriticalLog log;
    sCacheEntry unshown(&empty, {}, {});
    EXPECT_EQ(log.take(), QStringList{"Unsupported channel set format\n"});
    EXPECT_EQ(unshown.TextureFormat(), eTexFormat::None);
    std::array<std::uint8_t, 4> untouched{1, 2, 3, 4};
    EXPECT_FALSE(unshown.GetData(0, {0, 0, 2, 2}, untouched.data(), 2));
    EXPECT_EQ(untouched, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

// Without Alpha the fourth byte of a texel is left for the upload, whether the texel is read directly or converted;
// samples that no colour transform reads are not shown. An entry knows its format as soon as it exists.
TEST(TexelData, AFourthByteWithoutAlphaIsLeftAndSamplesThatNoTransformReadsAreNotShown) {
    using namespace DataStorage;
    using Texels = std::array<std::uint8_t, 8>;
    constexpr Texels untouched{171, 171, 171, 171, 171, 171, 171, 171};
    const ChannelSet rgb = standardChannels(ColorSpace::RGB, false);
    const ProfilePtr sRGB = CMM::cProfile::Create_sRGB();
    const ProfilePtr monitor = ManagerCMM_Profile()->Get("*sRGB");
    const struct {
        const char* picture;
        ChannelType type;
        ProfilePtr profile;
        ChannelSet shown;
        eTexFormat format;
        Texels texels;
    } cases[] = {
        {"read directly", ChannelType::UInt8, {}, {}, eTexFormat::BGRX8, {30, 20, 10, 171, 60, 50, 40, 171}},
        {"converted", ChannelType::UInt8, sRGB, {}, eTexFormat::BGRX8, {30, 20, 10, 171, 60, 50, 40, 171}},
        {"without blue",
         ChannelType::UInt8,
         {},
         {Channel::Red, Channel::Green},
         eTexFormat::BGRX8,
         {0, 20, 10, 171, 0, 50, 40, 171}},
        {"of 64-bit floats", ChannelType::Double, {}, {}, eTexFormat::None, untouched},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.picture);
        PixelPlane plane(rgb, test.type, {2, 1});
        const std::uint8_t pixels[] = {10, 20, 30, 40, 50, 60};
        setData(plane, plane.rect(), pixels, 6, PixelFormat(rgb, ChannelType::UInt8));
        plane.setProfile(test.profile);
        const DataPyramid pyramid(plane);
        const Nirax::Test::CriticalLog log;
        sCacheEntry entry(&pyramid, test.shown, monitor);
        EXPECT_EQ(entry.TextureFormat(), test.format);
        Texels texels = untouched;
        EXPECT_EQ(entry.GetData(0, {0, 0, 2, 1}, texels.data(), 8), test.format != eTexFormat::None);
        EXPECT_EQ(texels, test.texels);
        EXPECT_EQ(log.take(),
                  test.format == eTexFormat::None ? QStringList{"Unsupported channel set format\n"} : QStringList());
    }
}

// An entry told that its source changed wholly converts it again where it is read, in the copy it already has.
TEST(TexelData, AConvertedCopyMadeAgainShowsTheSourceAsItIsNow) {
    using namespace DataStorage;
    const ChannelSet rgb = standardChannels(ColorSpace::RGB, false);
    const ProfilePtr sRGB = CMM::cProfile::Create_sRGB();
    const auto plane = [&](std::uint8_t red) {
        PixelPlane result(rgb, ChannelType::UInt8, {2, 1});
        const std::uint8_t pixels[] = {red, 20, 30, red, 50, 60};
        setData(result, result.rect(), pixels, 6, PixelFormat(rgb, ChannelType::UInt8));
        result.setProfile(sRGB);
        return result;
    };
    DataPyramid pyramid(plane(10));
    sCacheEntry entry(&pyramid, {}, ManagerCMM_Profile()->Get("*sRGB"));
    std::array<std::uint8_t, 8> texels{};
    ASSERT_TRUE(entry.GetData(0, {0, 0, 2, 1}, texels.data(), 8));
    EXPECT_EQ(texels[2], 10);

    pyramid = plane(200);
    entry.SourceFullDirty();
    entry.Prepare();
    ASSERT_TRUE(entry.GetData(0, {0, 0, 2, 1}, texels.data(), 8));
    EXPECT_EQ(texels[2], 200);
    EXPECT_EQ(texels[6], 200);
}

TEST(TextureGrids, LetGoOfTheirSourceAndFindOneAnew) {
    const DataStorage::DataPyramid pyramid(DataStorage::PixelPlane(
        DataStorage::standardChannels(DataStorage::ColorSpace::Gray, false), DataStorage::ChannelType::UInt8, {4, 4}));
    cTextureGrid grid;
    ASSERT_TRUE(grid.InitCache(&pyramid, {}, {}));
    const std::weak_ptr<sCacheEntry> shared = sCacheEntry::Get(&pyramid, {}, {});
    grid.ResetCacheEntry();
    EXPECT_FALSE(grid.IsValidCache());
    EXPECT_TRUE(shared.expired()) << "no other grid held it";
    EXPECT_TRUE(grid.InitCache(&pyramid, {}, {}));
}

// Before it has a context, a widget tells the mode that a request comes to: a windowed one takes the widget's size.
TEST(DisplayModes, ARequestIsCompletedWhenItIsMade) {
    FastViewport widget;
    sDisplayMode request;
    request.depthBits = 24;
    widget.SetDisplayModeGPU(request);
    const sDisplayMode mode = widget.DisplayModeGPU();
    EXPECT_EQ(std::pair(mode.width, mode.height), std::pair(widget.width(), widget.height()));
    EXPECT_GE(mode.colorBits, 0);
    EXPECT_EQ(mode.depthBits, 24);

    // It is compared with the mode as it was completed: the same open request after a change of size is a new one.
    widget.resize(widget.width() + 50, widget.height() + 20);
    widget.SetDisplayModeGPU(request);
    EXPECT_EQ(widget.DisplayModeGPU().width, widget.width());
    EXPECT_EQ(widget.DisplayModeGPU().height, widget.height());
}

// Once the context is made, the mode is what it was granted.
TEST_F(Texture, TheModeOfAContextIsWhatItWasGranted) {
    ASSERT_TRUE(viewport.MakeCurrentGPU());
    const QSurfaceFormat granted = QOpenGLContext::currentContext()->format();
    viewport.DoneCurrentGPU();
    const sDisplayMode mode = viewport.DisplayModeGPU();
    EXPECT_EQ(mode.depthBits, std::max(granted.depthBufferSize(), 0));
    EXPECT_EQ(mode.stencilBits, std::max(granted.stencilBufferSize(), 0));
    EXPECT_EQ(mode.alphaBits, std::max(granted.alphaBufferSize(), 0));
    EXPECT_EQ(mode.colorBits,
              granted.redBufferSize() + granted.greenBufferSize() + granted.blueBufferSize() + mode.alphaBits);
    EXPECT_EQ(mode.redBits, (mode.colorBits - mode.alphaBits) / 3);
    EXPECT_EQ(mode.blueBits, mode.redBits);
}

// A new mode on a widget that has a context gets a context of its own, and a windowed mode follows the widget's size
// also once the context is gone.
TEST_F(Texture, ANewModeReplacesTheContextAndAResizeIsKept) {
    const auto grantedStencil = [&] {
        EXPECT_TRUE(viewport.MakeCurrentGPU());
        const int bits = QOpenGLContext::currentContext()->format().stencilBufferSize();
        viewport.DoneCurrentGPU();
        return bits;
    };
    sDisplayMode request = viewport.DisplayModeGPU();
    ASSERT_EQ(request.stencilBits, 0);
    request.stencilBits = 8;
    viewport.SetDisplayModeGPU(request);
    ASSERT_TRUE(eventually([&] { return viewport.IsValidGPU() && !viewport.GrabFrame().isNull(); }));
    EXPECT_GE(grantedStencil(), 8);
    EXPECT_EQ(viewport.DisplayModeGPU().stencilBits, grantedStencil());

    viewport.resize(500, 350);
    ASSERT_TRUE(eventually([&] { return viewport.GrabFrame().width() == 500; }));
    viewport.hide();
    ASSERT_FALSE(viewport.IsValidGPU());
    const sDisplayMode mode = viewport.DisplayModeGPU();
    EXPECT_EQ(std::pair(mode.width, mode.height), std::pair(500, 350));
}

// A probe keeps the entry points of an extension that the string lists; those of another stay null.
TEST_F(Texture, AProbeKeepsTheEntryPointsOfItsExtension) {
    ASSERT_TRUE(viewport.MakeCurrentGPU());
    OGL::glBlendColorEXT = nullptr;
    OGL::glClientActiveTextureARB = nullptr;
    OGL::ProbeExtensions(OGL::EXT_blend_color | OGL::ARB_multitexture, "GL_ARB_multitexture");
    EXPECT_EQ(OGL::glBlendColorEXT, nullptr);
    EXPECT_EQ(reinterpret_cast<QFunctionPointer>(OGL::glClientActiveTextureARB),
              OGL::oglGetProcAddress("glClientActiveTextureARB"));
    EXPECT_NE(OGL::glClientActiveTextureARB, nullptr);
    viewport.DoneCurrentGPU();
}

TEST(Texels, AreTestedForASingleColor) {
    struct Case {
        eTexFormat format;
        std::vector<std::uint8_t> twoTexels;
        eMonotone state;
        unsigned color;
    };
    const Case cases[] = {
        {eTexFormat::A8, {0, 0}, eMonotone::UniformTransparent, 0},
        {eTexFormat::A8, {0, 1}, eMonotone::No, 0},
        {eTexFormat::L8, {0, 0}, eMonotone::Uniform, 0xFF000000},
        {eTexFormat::LA8, {5, 0, 6, 0}, eMonotone::Transparent, 0x050505},
        {eTexFormat::BGRA8, {1, 2, 3, 0, 4, 5, 6, 0}, eMonotone::Transparent, 0xFFFFFF},
        {eTexFormat::BGRA8, {1, 2, 3, 4, 1, 2, 3, 4}, eMonotone::Uniform, 0x04030201},
        {eTexFormat::BGRA8, {1, 2, 3, 0, 1, 2, 3, 4}, eMonotone::No, 0},
    };
    for (const Case& each : cases) {
        unsigned color = 0;
        EXPECT_EQ(CheckMonotone(color, each.twoTexels.data(), {2, 1}, each.format), each.state) << &each - cases;
        EXPECT_TRUE(each.state == eMonotone::No || color == each.color) << &each - cases;
    }
}

TEST(Card, ExtensionsAreWholeWords) {
    constexpr OGL::Extensions requested =
        OGL::ARB_texture_env_combine | OGL::EXT_texture_env_combine | OGL::EXT_bgra | OGL::TextureStorageHint;
    EXPECT_EQ(OGL::ProbeExtensions(requested, "GL_EXT_bgra8  GL_EXT_texture_env_combine"),
              OGL::EXT_texture_env_combine | OGL::TextureStorageHint);
}

// Only the lack of both combine extensions is worth a line, written as soon as the pair is probed.
TEST(Card, TellsOfMissingExtensionsInTheOrderOfTheProbe) {
    struct Case {
        OGL::Extensions requested;
        const char* offered;
        QStringList lines;
    };
    constexpr OGL::Extensions pair = OGL::ARB_texture_env_combine | OGL::EXT_texture_env_combine;
    const Case cases[] = {
        {pair | OGL::EXT_texture_env_add | OGL::NV_register_combiners,
         "GL_EXT_bgra",
         {"OGL extention XXX_texture_env_combine not found\n", "OGL extention 'GL_EXT_texture_env_add' not found\n",
          "OGL extention 'GL_NV_register_combiners' not found\n"}},
        {pair | OGL::EXT_texture_env_add, "GL_EXT_texture_env_add GL_EXT_texture_env_combine", {}},
        {OGL::ARB_texture_env_combine | OGL::EXT_bgra,
         "GL_EXT_bgra",
         {"OGL extention 'GL_ARB_texture_env_combine' not found\n"}},
    };
    for (const Case& each : cases) {
        const Nirax::Test::CriticalLog log;
        OGL::ProbeExtensions(each.requested, each.offered);
        EXPECT_EQ(Nirax::Test::CriticalLog::take().join('|').toStdString(), each.lines.join('|').toStdString())
            << &each - cases;
    }
}

TEST(Card, AWeakOneIsToldWhatItLacks) {
    tGPUCaps caps(0);
    ASSERT_TRUE(caps.Init(viewportExtensions));
    EXPECT_TRUE(MeetsViewportRequirements(caps));
    EXPECT_FALSE(caps.Supports(eTexFormat::BGRX8));

    caps.maxTextureSize = 64;
    caps.textureUnits = 1;
    caps.extensions.setFlag(OGL::ARB_multitexture, false);
    EXPECT_FALSE(MeetsViewportRequirements(caps));
    EXPECT_EQ(caps.testState, tGPUCaps::Failed);
    EXPECT_TRUE(caps.InitsErrorText().contains("caps:\n Too small texture size: 64x64\n Not enough blend stages: 1\n"
                                               " ARB_multitexture\n\nPlease send the log file"));
}

} // namespace
} // namespace Nirax::GPU
