#include "fileformat/raw/RawSupport.h"
#include "fileformat/BaseReadWrite.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/raw/MosaicRows.h"
#include "fileformat/raw/TiffRaw.h"
#include "support/Planes.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace Nirax::Test {
namespace {

using namespace Document::FileFormat;

TEST(RawSupport, JpegPreviewIsReducedAndTurned) {
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 90));
    QByteArray bytes(1000, 'x'); // the raw file's own data before the preview
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&jpeg, "JPEG", 95));
    bytes += jpeg.data();
    QBuffer file(&bytes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    BaseReadWrite reader(&file, littleEndian);

    DataStorage::PixelPlane plane;
    readJpegPreview(reader, 1000, plane, 70, 6, nullptr);
    EXPECT_EQ(plane.size(), ISize(50, 80)); // a quarter, still 80 long, turned
    EXPECT_NEAR(sampleAt<uchar>(plane, DataStorage::Channel::Red, 25, 40), 200, 4);

    // The reduction is the largest that still reaches the size, whichever reader holds the preview: any side reaches
    // 0, none the picture's own size.
    const std::pair<unsigned, ISize> sizes[] = {{0, ISize(40, 25)}, {160, ISize(160, 100)}, {ownSize, ISize(320, 200)}};
    for (const auto& [side, reduced] : sizes) {
        SCOPED_TRACE(side);
        readJpegPreview(reader, 1000, plane, side, 1, nullptr);
        EXPECT_EQ(plane.size(), reduced);
        DataStorage::PixelPlane held;
        ASSERT_TRUE(readJpegBytes(jpeg.data(), held, side, 1, false, nullptr));
        EXPECT_EQ(held.size(), reduced);
    }
    EXPECT_THROW(readJpegPreview(reader, quint64(bytes.size()) + 5, plane, 0, 1, nullptr), FileFormatError);
}

TEST(RawSupport, ExifFillsTheSensor) {
    PContainerNode root;
    PContainerNode tmp = root.GetOrCreateContainer("TMP");
    PContainerNode ifd0 = tmp.GetOrCreateContainer("IFD0");
    ifd0.AddNode(PDataNode("Make", QByteArray("Canon\0", 6)));
    ifd0.AddNode(PDataNode("Model", QByteArray("Canon EOS 6D\0\0", 14)));
    ifd0.AddNode(PDataNode("Orientation", 6));
    PContainerNode exif = root.GetOrCreateContainer("EXIF");
    exif.AddNode(PDataNode("ExposureTime", 0.004));
    exif.AddNode(PDataNode("ISOSpeedRatings", 800));
    exif.AddNode(PDataNode("FNumber", 5.6));
    exif.AddNode(PDataNode("FocalLength", -3.0)); // taken as it stands

    CameraSensor sensor;
    ExifToSensor(root, sensor);
    EXPECT_EQ(sensor.Make, QStringLiteral("Canon"));
    EXPECT_EQ(sensor.Model, QStringLiteral("Canon EOS 6D"));
    EXPECT_EQ(sensor.Orientation, 6);
    EXPECT_FLOAT_EQ(sensor.ExposureTime, 0.004f);
    EXPECT_EQ(sensor.ISO, 800u);
    EXPECT_FLOAT_EQ(sensor.FNumber, 5.6f);
    EXPECT_EQ(sensor.FocalLength, -3.0f);
    EXPECT_EQ(sensor.ApertureValue, 0.0f);

    // The largest aperture stands where the file gives no other; the aperture used wins over it.
    exif.AddNode(PDataNode("MaxApertureValue", 3.0));
    ExifToSensor(root, sensor);
    EXPECT_FLOAT_EQ(sensor.ApertureValue, 3.0f);
    exif.AddNode(PDataNode("ApertureValue", 5.0));
    ExifToSensor(root, sensor);
    EXPECT_FLOAT_EQ(sensor.ApertureValue, 5.0f);
    // An aperture of f/1.0 is 0 in the file, and wins as well; an ISO below 0 is none.
    exif.GetDataNode("ApertureValue").SetValue(0.0);
    exif.GetDataNode("ISOSpeedRatings").SetValue(-100);
    ExifToSensor(root, sensor);
    EXPECT_EQ(sensor.ApertureValue, 0.0f);
    EXPECT_EQ(sensor.ISO, 0u);
}

constexpr ColorMatrixEntry entries[] = {
    {0x100, 3, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {0x200, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, false},
};
constexpr ColorMatrixTable table{entries, {0, 3, {3, 0, 0, 0, 3, 0, 0, 0, 3}, {}, false}};

TEST(RawSupport, MatrixTablesFindTheirModelOrTheDefault) {
    CameraSensor sensor;
    sensor.ModelId = 0x100;
    table.apply(sensor);
    EXPECT_EQ(sensor.ColorMatrix1(2, 1), 0.8);
    EXPECT_EQ(sensor.ColorMatrix2(2, 2), 1.0);

    sensor.ModelId = 0x200;
    sensor.ColorPlanes = 4;
    table.apply(sensor);
    ASSERT_EQ(sensor.ColorMatrix1.rows(), 4);
    EXPECT_EQ(sensor.ColorMatrix1(3, 2), 12.0);
    EXPECT_EQ(sensor.ColorMatrix2(3, 2), 12.0); // one matrix serves both

    sensor.ModelId = 0x150;
    table.apply(sensor);
    EXPECT_EQ(sensor.ColorMatrix1(0, 0), 3.0);
    EXPECT_EQ(sensor.ColorMatrix1(3, 0), 0.0); // the default knows three planes
}

} // namespace
} // namespace Nirax::Test

namespace Nirax::Test {
namespace {

/// Counts the pieces that the cursor starts.
class CountingCodec : public Codecs::BaseCodec {
public:
    using BaseCodec::BaseCodec;
    void Reset() override { ++resets; }
    int resets = 0;
};

TEST(RawSupport, StripCursorSeeksEachPieceOnceAndSkipsMissingOnes) {
    QByteArray bytes;
    for (int i = 0; i < 64; ++i)
        bytes.append(char(i));
    QBuffer file(&bytes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    BaseReadWrite reader(&file, littleEndian);
    auto codec = std::make_shared<CountingCodec>(&reader);
    reader.SetCodec(codec);

    // Three rows a piece; the third piece lies beyond the file, the fourth is not listed at all.
    StripCursor cursor(reader, {10, 40, 1000}, {30, 24}, 3);
    std::vector<int> firstBytes;
    for (unsigned y = 0; y < 12; ++y) {
        const bool present = cursor.beginRow(y);
        EXPECT_EQ(present, y < 6) << y;
        if (present && y % 3 == 0)
            firstBytes.push_back(reader.GetChar());
    }
    EXPECT_EQ(firstBytes, (std::vector<int>{10, 40}));
    EXPECT_EQ(codec->resets, 2);
}

} // namespace
} // namespace Nirax::Test
