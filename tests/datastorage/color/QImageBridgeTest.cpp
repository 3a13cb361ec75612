#include "datastorage/color/QImageBridge.h"

#include "../shared/WideGamut.h"
#include "datastorage/color/CheatScaled.h"
#include "datastorage/pyramids/PyramidScaledPP.h"
#include "datastorage/transfer/PyramidTransfer.h"

#include <QColorTransform>

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::DataStorage;
using enum Channel;

namespace {

QImage gradient(int width = 130, int height = 70) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(60 + x * 130 / width, 80 + y * 100 / height, 120, 255 - x % 200));
    }
    return image;
}

int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format())
        return 255;
    int largest = 0;
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i)
        largest = std::max(largest, std::abs(a.constBits()[i] - b.constBits()[i]));
    return largest;
}

PixelPlane uniformPlane(std::initializer_list<Channel> channels, std::array<std::uint8_t, 5> pixel,
                        ISize size = {5, 4}) {
    const PixelFormat format(channels, ChannelType::UInt8);
    PixelPlane plane(format, size);
    fill(plane, plane.rect(), pixel.data(), format);
    return plane;
}

PixelPlane indexedPlane(ISize size = {5, 4}, std::initializer_list<Channel> channels = {Indexed}) {
    PixelPlane plane = uniformPlane(channels, {1, 0x60}, size);
    plane.setPalette(makeSmart<DataPalette>(std::array{0xFF000000u, 0xFF102030u}));
    return plane;
}

QImage imageOf(const PixelPlane& plane, bool forceRGB = false) {
    QImage image;
    EXPECT_TRUE(DataStorage2QImage(image, plane, forceRGB));
    return image;
}

} // namespace

TEST(QImageBridge, ColoursConvertAsTheToolkitConvertsThem) {
    QImage wide = gradient();
    wide.applyColorTransform(QColorSpace(QColorSpace::SRgb).transformationToColorSpace(Nirax::Test::wideGamutSpace()));

    QImage inPlace = gradient();
    ConvertQImage_sRGBtoProfile(inPlace, Nirax::Test::wideGamutProfile());
    EXPECT_LE(largestDifference(inPlace, wide), 1);

    PixelPlane plane(ChannelSet{Red, Green, Blue, Alpha, Mask}, ChannelType::UInt16, {},
                     Nirax::Test::wideGamutProfile());
    QImage2DataStorage(plane, gradient(), true);
    EXPECT_LE(largestDifference(imageOf(plane), gradient()), 1);
    plane.setProfile({});
    EXPECT_LE(largestDifference(imageOf(plane), wide), 1);

    QImage2DataStorage(plane, gradient());
    EXPECT_EQ(imageOf(plane), gradient());
}

TEST(QImageBridge, PyramidsAreLoadedAndShown) {
    DataPyramid pyramid;
    QImage2DataStorage(pyramid, gradient());
    QImage image;
    DataStorage2QImage(image, PyramidScaledPP(PixelPlane(pyramid)));
    EXPECT_EQ(image, gradient());
}

TEST(QImageBridge, GreyImagesBecomeGreyPlanes) {
    QImage indexed(3, 1, QImage::Format_Indexed8);
    indexed.setColorTable({0xFFFFFFFF, 0xFF404040});
    std::ranges::copy(std::array<uchar, 3>{0, 1, 9}, indexed.bits());
    QImage gray(3, 1, QImage::Format_Grayscale8);
    std::ranges::copy(std::array<uchar, 3>{255, 64, 9}, gray.bits());

    for (const QImage& image : {indexed, gray}) {
        PixelPlane plane;
        QImage2DataStorage(plane, image, false, true);
        ASSERT_TRUE((plane.channelSet() == ChannelSet{Gray, Alpha}));
        std::array<uchar, 6> samples{};
        getData(plane, plane.rect(), samples.data(), 6, plane.pixelFormat());
        EXPECT_EQ(samples, (std::array<uchar, 6>{255, 255, 64, 255, 9, 255}));
    }
}

TEST(QImageBridge, EachKindOfPlaneGetsItsImageFormat) {
    PixelPlane mixed = uniformPlane({Gray, Alpha}, {255, 9});
    mixed.addChannel(Gray, ChannelType::Double);
    const struct {
        PixelPlane plane;
        bool forceRGB;
        QImage::Format format;
        QRgb pixel;
    } cases[] = {
        {uniformPlane({Red, Green, Blue, Mask}, {1, 2, 3, 4}), false, QImage::Format_RGB32, 0xFF010203},
        {uniformPlane({Gray, Alpha}, {64, 9}), false, QImage::Format_Indexed8, 0xFF404040},
        {uniformPlane({Gray, Mask}, {255, 9}), true, QImage::Format_RGB32, 0xFFFFFFFF},
        {mixed, true, QImage::Format_ARGB32, 0x09FFFFFF},
        {uniformPlane({Mask}, {64}), false, QImage::Format_Indexed8, 0xFF404040},
        {uniformPlane({Mask}, {64}), true, QImage::Format_RGB32, 0xFF000000},
        {indexedPlane(), false, QImage::Format_Indexed8, 0xFF102030},
        {indexedPlane(), true, QImage::Format_RGB32, 0xFF102030},
        {indexedPlane({5, 4}, {Indexed, Alpha}), true, QImage::Format_ARGB32, 0x60102030},
    };
    for (const auto& each : cases) {
        const QImage image = imageOf(each.plane, each.forceRGB);
        EXPECT_EQ(image.format(), each.format) << &each - cases;
        EXPECT_EQ(image.pixel(4, 3), each.pixel) << &each - cases;
    }
    EXPECT_TRUE(imageOf({}).isNull());
}

TEST(QImageBridge, AChannelIsDrawnInItsColour) {
    DataChannel channel({3, 1}, ChannelType::Float);
    setData(channel, channel.rect(), std::array{-1.0f, 0.5f, 7.0f}.data(), 12);
    QImage image;
    DataChannel2QImage(image, &channel, QColor(255, 100, 0), true);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(128, 50, 0));
    EXPECT_EQ(image.pixel(2, 0), qRgb(255, 100, 0));
}

TEST(CheatScaled, AveragesFourSamplesAndKeepsAtLeastOnePixel) {
    QImage image(2, 2, QImage::Format_ARGB32);
    std::ranges::copy(std::array<QRgb, 4>{0xFF0000FF, 0x01000000, 0xFF00FF00, 0x01FF0000},
                      reinterpret_cast<QRgb*>(image.bits()));
    EXPECT_EQ(CheatScaled(image, 0, 0).pixel(0, 0), 0x803F3F3Fu);
    EXPECT_EQ(CheatScaled_FitToSize(gradient(900, 1), 30).size(), QSize(30, 1));
    EXPECT_EQ(CheatScaled_ToHeight(image, 9).size(), QSize(9, 9));
    EXPECT_TRUE(CheatScaled_ToWidth({}, 5).isNull());
}

TEST(Thumbnails, FitTheSizeAndKeepTheColours) {
    PixelPlane mixed = uniformPlane({Red, Green, Blue}, {16, 32, 48}, {1000, 500});
    mixed.addChannel(Green, ChannelType::UInt16);
    const struct {
        PixelPlane plane;
        int size;
        QSize expected;
        QRgb pixel;
    } cases[] = {
        {mixed, 40, {40, 20}, 0xFF102030},
        {mixed, 600, {600, 300}, 0xFF102030},
        {mixed, 2000, {1000, 500}, 0xFF102030},
        {indexedPlane({60, 200}), 50, {15, 50}, 0xFF102030},
        {uniformPlane({Mask}, {64}, {900, 1}), 30, {30, 1}, 0xFF404040},
    };
    for (const auto& each : cases) {
        QImage image;
        ASSERT_TRUE(ThumbnailToQImage(image, each.plane, each.size));
        EXPECT_EQ(image.size(), each.expected) << &each - cases;
        EXPECT_EQ(image.pixel(image.rect().bottomRight()), each.pixel) << &each - cases;
    }
}
