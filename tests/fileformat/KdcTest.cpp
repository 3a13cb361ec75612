// Kodak raw files from the test writer: packed strips, the private directory, the raw sub-directory among reduced
// ones, the preview, and files that lack what a raw image needs.
#include "fileformat/RawLoad.h"
#include "fileformat/raw/kdc/FileFormatKdc.h"
#include "fileformat/shared/RawCameras.h"

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

Loaded loadKdc(const QByteArray& file, bool raw = true) {
    return loadRaw<FileFormat::FileFormatKdc>(file, raw);
}

TEST(Kdc, PackedStripsGiveTheSamples) {
    struct Case {
        const char* name;
        unsigned width, rowsPerStrip;
        unsigned imageOffset;
    };
    const Case cases[] = {
        {"one strip", 32, 0, 0},
        {"strips of 7 rows, the packing running on", 32, 7, 0},
        {"an odd width, a row starting inside a byte", 31, 0, 0},
        {"the private image offset", 32, 0, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KdcSpec spec;
        spec.width = c.width;
        spec.rowsPerStrip = c.rowsPerStrip;
        spec.imageOffset = c.imageOffset;
        spec.samples = cameraScene(spec.width, spec.height, 12);
        const Loaded raw = loadKdc(kdcFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        ASSERT_EQ(raw.plane.size(), ISize(int(spec.width), int(spec.height)));
        EXPECT_TRUE(sameValues(siteValues(raw.plane),
                               linearWindow(spec.samples, spec.width, 0, 0, spec.width, spec.height, 4095)));
        // Pattern 1 0 / 2 1: green first, then red; blue starts the second row.
        EXPECT_GT(sampleAt<float>(raw.plane, Channel::Green, 0, 0), 0.0f);
        EXPECT_GT(sampleAt<float>(raw.plane, Channel::Red, 1, 0), 0.0f);
        EXPECT_GT(sampleAt<float>(raw.plane, Channel::Blue, 0, 1), 0.0f);
    }
}

TEST(Kdc, MetadataReachesTheSensorAndTheTree) {
    KdcSpec spec;
    spec.levels = {512, 256, 384};
    const Loaded raw = loadKdc(kdcFile(spec));
    ASSERT_TRUE(raw.ok) << raw.error.toStdString();
    const auto value = [&](const char* path, const char* name) {
        return raw.metaData->GetSection(path)->GetValue(name);
    };
    EXPECT_EQ(value("/TMP/FILTER_Raw", "Model").toString(), "Virn KDC");
    EXPECT_FLOAT_EQ(value("/TMP/FILTER_Raw", "WhiteBalance0").toFloat(), 2.0f);
    EXPECT_FLOAT_EQ(value("/TMP/FILTER_Raw", "WhiteBalance2").toFloat(), 1.5f);
    EXPECT_FLOAT_EQ(value("/TMP/FILTER_Raw", "ExposureTime").toFloat(), 0.125f);
    EXPECT_EQ(value("/TMP/FileHints", "FileFormat").toString(), "KDC");
    // The camera-info block hangs under the maker note.
    EXPECT_EQ(value("/TMP/MakerNote/CameraInfo", "SerialNumber").toUInt(), 777u);
    // A model that the table does not know takes the generic matrix for both illuminants.
    EXPECT_EQ(value("/TMP/FILTER_Raw", "ColorMatrix1"), value("/TMP/FILTER_Raw", "ColorMatrix2"));
}

TEST(Kdc, FilesWithoutARawImageAreDamaged) {
    KdcSpec noPattern;
    noPattern.pattern = false;
    // An image offset too short to hold its seventeenth value says nowhere where the raw image is.
    KdcSpec shortOffset;
    shortOffset.imageOffset = 16;
    for (const KdcSpec& spec : {noPattern, shortOffset}) {
        const Loaded raw = loadKdc(kdcFile(spec));
        EXPECT_FALSE(raw.ok);
        EXPECT_EQ(raw.error, "Damaged file!");
    }
}

TEST(Kdc, ThePreviewServesThumbnailsAndABrokenOneDoesNotFailTheLoad) {
    FileFormat::FileFormatKdc format;
    KdcSpec spec;
    spec.preview = previewJpeg(320, 240, "Virn KDC");
    QBuffer buffer;
    buffer.setData(kdcFile(spec));
    const std::list<ISize> sizes = format.GetThumbnailSizes(&buffer);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.front(), ISize(320, 240));
    QImage image;
    ASSERT_TRUE(format.LoadThumbnail(&buffer, image, 80, nullptr)) << format.LastError().toStdString();
    EXPECT_EQ(image.size(), QSize(80, 60));

    spec.preview = QByteArray("\xFF\xD8 not a picture", 16);
    const Loaded developed = loadKdc(kdcFile(spec), false);
    ASSERT_TRUE(developed.ok) << developed.error.toStdString();
    EXPECT_EQ(developed.plane.size(), ISize(int(spec.width), int(spec.height)));
}

} // namespace
} // namespace Nirax::Test
