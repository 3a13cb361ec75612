// Camera raw formats that are known by name only: their files are refused with a text naming the format, and never
// handed on to the TIFF reader, which would open their small first directory as the photo.
#include "fileformat/FormatFixture.h"
#include "fileformat/shared/RawWriter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

using namespace DataStorage;

/// A plain 8-bit TIFF of 4 x 2 grey pixels.
QByteArray smallTiff() {
    RawImage image;
    image.width = 4;
    image.height = 2;
    image.bits = 8;
    image.samples.assign(8, 100);
    RawDirectory ifd0{RawFields(false), encodeChunks(image, false)};
    describeImage(image, ifd0.fields);
    ifd0.fields.shorts(262, {1});
    return tiffContainer(ifd0, {});
}

TEST(UnopenedRaw, FilesWithTheirExtensionsAreRefusedByName) {
    QTemporaryDir folder;
    FileFormatManager manager{false, false, true, true, false};
    const QByteArray tiff = smallTiff();
    const auto write = [&](const QString& name) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(tiff);
        return file.fileName();
    };
    PixelPlane plane;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    ASSERT_TRUE(manager.LoadPlane(write("plain.tif"), plane, metaData)) << manager.LastError().toStdString();
    EXPECT_EQ(plane.size(), ISize(4, 2));

    const std::pair<const char*, const char*> cases[] = {
        {"photo.nef", "Nikon raw files (NEF) cannot be opened"},
        {"photo.NRW", "Nikon raw files (NEF) cannot be opened"},
        {"photo.orf", "Olympus raw files (ORF) cannot be opened"},
        {"photo.arw", "Sony raw files (ARW) cannot be opened"},
        {"photo.pef", "Pentax raw files (PEF) cannot be opened"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const QString path = write(name);
        EXPECT_FALSE(manager.LoadPlane(path, plane, metaData));
        EXPECT_EQ(manager.LastError(), QString(text));
        QImage thumbnail;
        EXPECT_FALSE(manager.LoadThumbnail(path, thumbnail, 160));
        EXPECT_EQ(manager.LastError(), QString(text));
        // Neither the facts nor the metadata of the TIFF reader stand in for the photo's.
        ImageInfoStruct info;
        EXPECT_FALSE(manager.GetImageInfo(path, info));
        EXPECT_EQ(manager.LastError(), QString(text));
        shared_ptr<MetaData> facts = makeShared<MetaData>();
        EXPECT_FALSE(manager.LoadMetaInfo(path, facts));
        EXPECT_EQ(manager.LastError(), QString(text));
        EXPECT_TRUE(manager.GetThumbnailSizes(path).empty());
        EXPECT_FALSE(manager.LoadRawData(path, plane, metaData));
        EXPECT_EQ(manager.LastError(), QString(text));
    }
}

TEST(UnopenedRaw, TheRealNefOfTheSamplesGivesItsRefusal) {
    SKIP_WITHOUT_SAMPLES();
    FileFormatManager manager{false, false, true, true, false};
    const QString path = samplePath("raw/metadata-only/nikon-d70.nef");
    const QString refusal("Nikon raw files (NEF) cannot be opened");
    QImage thumbnail;
    EXPECT_FALSE(manager.LoadThumbnail(path, thumbnail, 160));
    EXPECT_EQ(manager.LastError(), refusal);
    ImageInfoStruct info;
    EXPECT_FALSE(manager.GetImageInfo(path, info));
    EXPECT_EQ(manager.LastError(), refusal);
    shared_ptr<MetaData> facts = makeShared<MetaData>();
    EXPECT_FALSE(manager.LoadMetaInfo(path, facts));
    EXPECT_EQ(manager.LastError(), refusal);
}

} // namespace
} // namespace Nirax::Test
