#include "datastorage/color/ColorTransfer.h"

#include "../shared/WideGamut.h"
#include "datastorage/color/ProfileRegistry.h"
#include "datastorage/transfer/Staging.h"

#include <QColor>

#include <gtest/gtest.h>

#include <mutex>
#include <random>
#include <set>
#include <thread>

using namespace Nirax;
using namespace Nirax::DataStorage;
using Nirax::Test::wideGamutProfile;

namespace {

using Pixel = std::array<std::uint8_t, 3>;

const PixelFormat rgb(standardChannels(ColorSpace::RGB, false), ChannelType::UInt8);

/// Noise, with a few uniform tiles.
PixelPlane widePlane(ISize size) {
    std::mt19937 random(2);
    std::vector<std::uint8_t> noise(size.area() * 3);
    std::ranges::generate(noise, random);
    PixelPlane plane(rgb, size, wideGamutProfile());
    setData(plane, plane.rect(), noise.data(), size.width * 3, rgb);
    fill(plane, IRect(64, 0, 192, 128), Pixel{200, 100, 50}.data(), rgb);
    return plane;
}

/// Zero outside the plane.
std::vector<Pixel> pixelsOf(const PixelPlane& plane, const IRect& rect) {
    std::vector<Pixel> pixels(rect.area());
    getData(plane, rect, pixels.data(), rect.width() * 3, rgb);
    return pixels;
}

/// Notes the threads that convert.
class ThreadRecording : public CMM::cProcessing {
public:
    explicit ThreadRecording(const CMM::cProcessing& inner) : cProcessing(inner.XForm()), m_inner(inner) {}
    void Do(const void* input, void* output, int pixels) const override {
        {
            const std::scoped_lock lock(m_mutex);
            m_threads.insert(std::this_thread::get_id());
        }
        m_inner.Do(input, output, pixels);
    }
    std::set<std::thread::id> threads() const {
        const std::scoped_lock lock(m_mutex);
        return m_threads;
    }

private:
    const CMM::cProcessing& m_inner;
    mutable std::mutex m_mutex;
    mutable std::set<std::thread::id> m_threads;
};

/// The plain twin: the whole plane as one run.
PixelPlane convertedFlat(const PixelPlane& plane, const CMM::cProcessing& processing) {
    std::vector<Pixel> pixels(plane.size().area());
    processing.Do(pixelsOf(plane, plane.rect()).data(), pixels.data(), int(pixels.size()));
    PixelPlane result(rgb, plane.size());
    setData(result, result.rect(), pixels.data(), plane.width() * 3, rgb);
    return result;
}

struct ColorTransfer : testing::Test {
    PixelPlane blank(ISize size = {300, 310}) const { return {rgb, size}; }
    static bool same(const PixelPlane& a, const PixelPlane& b) {
        return pixelsOf(a, a.rect()) == pixelsOf(b, b.rect());
    }

    PixelPlane source = widePlane({330, 270});
    CMM::cProcessing::ptr_t processing = tGetProcessingCMM(source, blank());
    PixelPlane expected = convertedFlat(source, *processing);
};

} // namespace

TEST_F(ColorTransfer, CopiesEqualThePlainCopyOfAConvertedPlane) {
    const std::pair<IRect, IPoint> cases[] = {{source.rect(), {0, 0}},       {{-10, -10, 400, 400}, {-27, 9}},
                                              {{70, 3, 131, 66}, {128, 64}}, {source.rect(), {64, -5}},
                                              {source.rect(), {-3, 128}},    {{0, 0, 9, 9}, {500, 0}}};
    for (const auto& [rect, position] : cases) {
        PixelPlane converted = blank(), plain = blank();
        copy(converted, source, rect, position);
        copy(plain, expected, rgb.channels(), rect, position);
        EXPECT_TRUE(same(converted, plain)) << rect.left;
    }

    IRegion region(IRect(0, 0, 10, 10));
    region.Include(IRect(60, 20, 200, 140));
    PixelPlane converted = blank(), plain = blank();
    copy(converted, source, region, {5, 5});
    copy(plain, expected, rgb.channels(), region, {5, 5});
    EXPECT_TRUE(same(converted, plain));
}

TEST_F(ColorTransfer, PyramidsAndLevelsTakePart) {
    const DataPyramid wide(source);
    DataPyramid screen(rgb, source.size());
    copy(screen, wide, wide.rect(), {});
    EXPECT_TRUE(same(PixelPlane(screen), expected));
    EXPECT_FALSE(screen.changedRegion().isEmpty());

    PixelPlane whole = blank(source.size()), half = blank(wide.level(1).size());
    copy(whole, wide, wide.rect(), {});
    EXPECT_TRUE(same(whole, expected));
    copy(half, wide.level(1), half.rect(), {});
    EXPECT_TRUE(same(half, convertedFlat(PixelPlane(wide.level(1)), *processing)));
    copy(whole, DataPyramid(), wide.rect(), {});
    EXPECT_TRUE(same(whole, expected));
}

TEST_F(ColorTransfer, APlaneCanBeItsOwnSource) {
    PixelPlane plain = source;
    copy(plain, expected, rgb.channels(), source.rect(), {3, 70});
    copy(source, source, processing.get(), source.rect(), {3, 70});
    EXPECT_TRUE(same(source, plain));
}

TEST_F(ColorTransfer, BuffersStartAtTheRequestedCorner) {
    const IRect rect(-5, -7, 340, 200);
    std::vector<Pixel> read(rect.area());
    getData(source, rect, read.data(), rect.width() * 3, processing.get());
    EXPECT_TRUE(read == pixelsOf(expected, rect));

    PixelPlane target = blank(source.size());
    setData(target, rect, pixelsOf(source, rect).data(), rect.width() * 3, processing.get());
    EXPECT_TRUE(pixelsOf(target, rect) == read);

    const IRect spot(100, 250, 101, 251);
    fill(target, IRect(90, 240, 999, 999), pixelsOf(source, spot).data(), processing.get());
    EXPECT_EQ(pixelsOf(target, spot), pixelsOf(expected, spot));
}

TEST_F(ColorTransfer, ALevelIsBroughtUpToDateOnlyWhereARegionReadsIt) {
    const DataPyramid wide(widePlane({512, 512}));
    const PyramidLevel& half = wide.level(1);
    IRegion region(IRect(0, 0, 10, 10));
    region.Include(IRect(200, 200, 210, 210));
    PixelPlane converted = blank(half.size());
    copy(converted, half, processing.get(), region, {});

    IRegion unread(half.rect());
    unread.Exclude(IRect(0, 0, 64, 64));
    unread.Exclude(IRect(192, 192, 256, 256));
    EXPECT_EQ(half.invalidRegion().area(), unread.area());
    EXPECT_FALSE(half.invalidRegion().intersects(IRect(0, 0, 10, 10)));
    PixelPlane plain = blank(half.size());
    copy(plain, convertedFlat(PixelPlane(half), *processing), rgb.channels(), region, {});
    EXPECT_TRUE(same(converted, plain));
}

TEST_F(ColorTransfer, ReadsAndWritesLeaveTheThreadsScratchBuffersAlone) {
    // Float inks with alpha take more than the buffers' first size for a tile of pixels.
    const PixelFormat inks(standardChannels(ColorSpace::CMYK, true), ChannelType::Float);
    const auto cmyk = DefaultProfile(ColorSpace::CMYK);
    PixelPlane printed(inks, {300, 200}, cmyk);
    const auto fromInks = GetDirectProcessingCMM(inks, cmyk, qrgbaFormat(), {});
    const auto toInks = GetDirectProcessingCMM(qrgbaFormat(), {}, inks, cmyk);
    ASSERT_TRUE(fromInks && toInks);

    constexpr std::size_t held = 65536;
    std::byte* input = GetCMMInpBuf(held, false);
    std::byte* output = GetCMMOutBuf(held, false);
    std::memset(input, 0x5a, held);
    std::memset(output, 0xa5, held);
    const IRect rect(3, 5, 290, 190);
    std::vector<Pixel> pixels(rect.area());
    std::vector<QRgb> colors(rect.area());
    getData(source, rect, pixels.data(), rect.width() * 3, processing.get());
    setData(source, rect, pixels.data(), rect.width() * 3, processing.get());
    getData(printed, rect, colors.data(), rect.width() * 4, fromInks.get());
    setData(printed, rect, colors.data(), rect.width() * 4, toInks.get());

    EXPECT_EQ(GetCMMInpBuf(held, false), input);
    EXPECT_EQ(GetCMMOutBuf(held, false), output);
    EXPECT_TRUE(std::all_of(input, input + held, [](std::byte b) { return b == std::byte{0x5a}; }));
    EXPECT_TRUE(std::all_of(output, output + held, [](std::byte b) { return b == std::byte{0xa5}; }));
}

TEST_F(ColorTransfer, ReadsAndWritesConvertOnTheCallersThread) {
    const ThreadRecording recording(*processing);
    std::vector<Pixel> pixels(source.size().area());
    getData(source, source.rect(), pixels.data(), source.width() * 3, &recording);
    setData(source, source.rect(), pixels.data(), source.width() * 3, &recording);
    EXPECT_EQ(recording.threads(), std::set{std::this_thread::get_id()});
}

TEST_F(ColorTransfer, AStoreOfOtherChannelsOrTypesIsLeftAlone) {
    for (const PixelFormat& format :
         {PixelFormat({Channel::Red}, ChannelType::UInt8), PixelFormat(rgb.channels(), ChannelType::UInt16)}) {
        PixelPlane target(format, source.size());
        copy(target, source, processing.get(), source.rect(), {});
        EXPECT_TRUE(target.channelReadOnly(Channel::Red)->isMonotone());
    }
}

TEST(ColorCopy, ConvertsInksAndCarriesAlphaAlong) {
    const PixelFormat cmyka(standardChannels(ColorSpace::CMYK, true), ChannelType::UInt16);
    PixelPlane inks(cmyka, {70, 70});
    fill(inks, inks.rect(), std::array<std::uint16_t, 5>{65535, 0, 0, 0, 100 * 257}.data(), cmyka);
    PixelPlane screen(qrgbaFormat(), inks.size());
    copy(screen, inks, inks.rect(), {});

    QRgb pixel = 0;
    getData(screen, IRect(69, 69, 70, 70), &pixel, 4, qrgbaFormat());
    EXPECT_EQ(qAlpha(pixel), 100);
    EXPECT_NEAR(QColor(pixel).hue(), 190, 15);

    EXPECT_TRUE(isCompatible(inks, DefaultProfile(ColorSpace::CMYK)));
    EXPECT_FALSE(isCompatible(screen, DefaultProfile(ColorSpace::CMYK)));
    EXPECT_TRUE(isCompatible(PixelPlane(), DefaultProfile(ColorSpace::CMYK)));
    EXPECT_TRUE(isCompatible(PixelPlane(ChannelSet{Channel::Indexed}, ChannelType::UInt8, {1, 1}), wideGamutProfile()));
}
