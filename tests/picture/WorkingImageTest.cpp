#include "picture/WorkingImage.h"

#include "datastorage/color/ProfileRegistry.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::DataStorage;

TEST(WorkingImage, TheLimitKeepsTheShapeAndAtLeastOnePixel) {
    EXPECT_EQ(workingSize({1536, 1024}, 1.5), (ISize{1536, 1024}));
    EXPECT_EQ(workingSize({4000, 3000}, 1.5), (ISize{1448, 1086}));
    EXPECT_EQ(workingSize({65536, 65536}, 1), (ISize{1024, 1024}));
    EXPECT_EQ(workingSize({100'000'000, 1}, 1).height, 1);
}

TEST(WorkingImage, EveryKindOfPlaneBecomesOpaqueStandardRgb) {
    for (const ColorSpace space : {ColorSpace::Gray, ColorSpace::RGB, ColorSpace::CMYK, ColorSpace::Lab}) {
        for (const ChannelType type : {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float}) {
            SCOPED_TRACE(testing::Message() << int(space) << ' ' << int(type));
            PixelPlane plane = Nirax::Test::seededPlane(standardChannels(space, false), type, {70, 20}, 1);
            ASSERT_TRUE(toWorkingImage(plane, 1, nullptr));
            EXPECT_EQ(plane.pixelFormat(), PixelFormat(standardChannels(ColorSpace::RGB, true), ChannelType::UInt8));
            EXPECT_EQ(plane.profile().get(), DefaultProfile(ColorSpace::RGB).get());
            EXPECT_EQ(std::ranges::min(Nirax::Test::flat<std::uint8_t>(plane, Channel::Alpha)), 255);
            EXPECT_GT(std::ranges::max(Nirax::Test::flat<std::uint8_t>(plane, Channel::Green)), 100);
        }
    }
}

TEST(WorkingImage, APaletteIsExpandedBeforeThePictureShrinks) {
    // Averaging the indices 0 and 2 would give the green between them.
    const std::uint32_t colors[] = {0xff0000c8, 0xff00ff00, 0xffc80000};
    PixelPlane plane(Nirax::Test::channelOf<std::uint8_t>({2048, 2048}, [](int x, int) { return x % 2 * 2; }),
                     PalettePtr(new DataPalette(colors)), {});
    ASSERT_TRUE(toWorkingImage(plane, 1, nullptr));
    EXPECT_EQ(plane.size(), (ISize{1024, 1024}));
    for (const auto& [channel, value] :
         {std::pair(Channel::Red, 100), {Channel::Green, 0}, {Channel::Blue, 100}, {Channel::Alpha, 255}})
        EXPECT_EQ(Nirax::Test::sampleAt<std::uint8_t>(plane, channel, 1000, 1020), value);
}
