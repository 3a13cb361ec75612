#include "publish/UploadImage.h"

#include "datastorage/pyramids/DataPyramid.h"
#include "datastorage/resample/Rescale.h"
#include "fileformat/MemoryReadWrite.h"
#include "settings/AppSettings.h"
#include "support/Planes.h"

#include <QImage>

#include <numeric>

#include <gtest/gtest.h>

namespace {

using namespace Nirax;
using namespace Nirax::DataStorage;
using namespace Nirax::Publish;

PixelPlane pictureOf(ISize size, ChannelType type = ChannelType::UInt8) {
    PixelPlane plane =
        Test::seededPlane(standardChannels(ColorSpace::RGB, false), type, size, 3, Test::Texture::Patchy);
    plane.setProfile(CMM::cProfile::Create_sRGB());
    return plane;
}

TEST(UploadImage, FitsTheLimitKeepingAspectAndProfile) {
    const struct {
        ISize picture;
        QSize limit;
        ISize expected;
    } cases[] = {
        {{400, 200}, {0, 0}, {400, 200}},   {{400, 200}, {500, 500}, {400, 200}}, {{400, 200}, {100, 100}, {100, 50}},
        {{400, 200}, {400, 0}, {400, 200}}, {{200, 400}, {120, 90}, {45, 90}},    {{1000, 2}, {10, 10}, {10, 1}},
    };
    for (const auto& c : cases) {
        const DataPyramid pyramid(pictureOf(c.picture));
        QString error;
        const PixelPlane plane = uploadPlane(pyramid, c.limit, error);
        EXPECT_EQ(plane.size(), c.expected) << c.picture.width << "x" << c.picture.height;
        EXPECT_TRUE(plane.profile()) << "the profile goes along";
        EXPECT_EQ(plane.channelType(), ChannelType::UInt8);
        EXPECT_TRUE(error.isEmpty());
    }
}

TEST(UploadImage, RescaledSamplesAreThePicture) {
    for (const ChannelType type : {ChannelType::UInt8, ChannelType::UInt16, ChannelType::Float}) {
        const DataPyramid pyramid(pictureOf({64, 32}, type));
        QString error;
        const PixelPlane plane = uploadPlane(pyramid, {16, 16}, error);
        ASSERT_EQ(plane.size(), (ISize{16, 8}));
        EXPECT_EQ(plane.channelType(), type);
        const auto mean = [](const std::vector<float>& samples) {
            return std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
        };
        const double source = mean(Nirax::Test::flat<float>(PixelPlane(pyramid.level(0)), Channel::Red));
        const double target = mean(Nirax::Test::flat<float>(plane, Channel::Red));
        EXPECT_GT(source, 0.1);
        EXPECT_NEAR(target, source, 0.05) << "the smaller picture keeps the brightness";
    }
}

TEST(UploadImage, ALargePictureIsRescaledFromTheLevelAtMostTwiceTheLimit) {
    // 400 x 300 for 102 x 102: one halving gives 200 x 150, which the cubic filter takes to 102 x 76 by itself.
    const struct {
        ISize picture;
        QSize limit;
        int level;
    } cases[] = {{{400, 300}, {102, 102}, 1}, {{800, 600}, {102, 102}, 2}, {{400, 300}, {250, 250}, 0}};
    for (const auto& c : cases) {
        const DataPyramid pyramid(pictureOf(c.picture));
        QString error;
        const PixelPlane plane = uploadPlane(pyramid, c.limit, error);
        ASSERT_TRUE(error.isEmpty());
        PixelPlane expected(plane.channelSet(), plane.channelType(), plane.size(), plane.profile());
        ASSERT_TRUE(rescaleBSpline(PixelPlane(pyramid.level(c.level)), expected));
        EXPECT_EQ(Nirax::Test::difference(plane, expected), "") << c.picture.width << " for " << c.limit.width();
    }
}

TEST(UploadImage, EncodesWithoutTouchingTheUserQuality) {
    applicationSettings().setValue("FileOptions/Jpeg/Quality", 40);
    const DataPyramid pyramid(pictureOf({120, 80}));
    QString error;
    const PixelPlane plane = uploadPlane(pyramid, {}, error);
    for (const char* format : {"jpeg", "png"}) {
        const QByteArray bytes = encodeUpload(plane, format, {}, error);
        ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();
        const QImage decoded = QImage::fromData(bytes, format);
        EXPECT_EQ(decoded.size(), QSize(120, 80)) << format;
    }
    EXPECT_EQ(applicationSettings().value("FileOptions/Jpeg/Quality").toUInt(), 40u);

    const QByteArray users = [&] {
        Document::FileFormat::FileFormatManager manager;
        Document::FileFormat::MemoryDevice file;
        const auto options = manager.GetNativeSaveOptions(&file.buffer, "jpeg", plane, {});
        options->OptionsToLostFeatures();
        EXPECT_TRUE(manager.Save(options));
        return file.buffer.data();
    }();
    EXPECT_GT(encodeUpload(plane, "jpeg", {}, error).size(), users.size()) << "quality 90 against the user's 40";
}

TEST(UploadImage, FailedEncodingGivesNothingToSend) {
    const DataPyramid pyramid(pictureOf({20, 20}));
    QString error;
    EXPECT_TRUE(encodeUpload(PixelPlane(pyramid.level(0)), "nosuchformat", {}, error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    ProgressData stopped;
    stopped.stopFlag = true;
    error.clear();
    EXPECT_TRUE(encodeUpload(PixelPlane(pyramid.level(0)), "png", {}, error, &stopped).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
