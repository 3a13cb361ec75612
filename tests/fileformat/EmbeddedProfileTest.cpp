// The profile that a loaded picture keeps, alike for every format that embeds one.
#include "fileformat/EmbeddedProfile.h"
#include "FormatFixture.h"
#include "datastorage/color/ProfileRegistry.h"
#include "fileformat/psd/FileFormatPSD.h"
#include "support/CriticalLog.h"

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Test;
using DataStorage::DefaultProfile;

namespace {

class EmbeddedProfiles : public FormatTest, public testing::WithParamInterface<const char*> {
protected:
    FileFormatManager formats{false, true, false, true, true};
};

INSTANTIATE_TEST_SUITE_P(, EmbeddedProfiles, testing::Values("jpg", "png", "tif", "psd"),
                         [](const auto& info) { return std::string(info.param); });

// A profile of another colour space cannot describe the pixels, even one without a description: every conversion
// of the picture fails, and a save that keeps it writes a profile that the format does not allow for such pixels.
// The standard profile of the file's space takes its place, for the picture, its thumbnail and its document.
TEST_P(EmbeddedProfiles, OneOfAnotherColourSpaceGivesWayToTheStandardOne) {
    const auto cmyk = makeSmart<cProfile>();
    ASSERT_TRUE(cmyk->Load(QStringLiteral(":/profile/cmyk.icc")));
    ASSERT_FALSE(cmyk->HasTag(CMM::icTagSignature::Description));
    PixelPlane picture = noise(ColorSpace::RGB, false, ChannelType::UInt8, {40, 30});
    picture.setProfile(cmyk);
    const QByteArray bytes = savedThrough(formats, GetParam(), picture);
    ASSERT_GT(bytes.size(), profileBytes(*cmyk).size() / 2) << "the file holds the profile";

    const CriticalLog log;
    MemoryDevice file(bytes);
    ASSERT_TRUE(formats.LoadPlane(&file.buffer, GetParam(), loaded, metaData)) << formats.LastError().toStdString();
    EXPECT_EQ(loaded.profile(), DefaultProfile(ColorSpace::RGB));
    QImage thumbnail;
    MemoryDevice again(bytes);
    EXPECT_TRUE(formats.LoadThumbnail(&again.buffer, GetParam(), thumbnail, 16));
    EXPECT_EQ(CriticalLog::take(), QStringList()) << "no conversion failed";

    if (GetParam() == std::string_view("psd")) {
        MemoryDevice document(bytes);
        snapshots_t snapshots;
        ASSERT_TRUE(FileFormatPSD().LoadData(&document.buffer, snapshots, nullptr));
        EXPECT_EQ(snapshots.list.at(0).document->Profile(), DefaultProfile(ColorSpace::RGB));
    }
}

} // namespace
