#include "FormatFixture.h"
#include "cmm/GammaTable.h"
#include "datastorage/color/ProfileRegistry.h"
#include "fileformat/EmbeddedProfile.h"
#include "fileformat/jpeg/FileSaveOptionsJpeg.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/tags/TagsFileStruct.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Test;
using DataStorage::DefaultProfile;

namespace {

class Jpeg : public FormatTest {
protected:
    /// Loads the file with fresh metadata and saves it as a JPEG file in the scratch folder. Empty on a failure.
    QString savedCopy(const QString& path) {
        metaData = makeShared<MetaData>();
        const QString copy = scratchPath("copy.jpg");
        QFile target(copy);
        const bool done = manager.LoadPlane(path, loaded, metaData) && target.open(QIODevice::WriteOnly)
                          && target.write(saved("jpg", loaded)) > 0;
        EXPECT_TRUE(done) << error();
        return done ? copy : QString();
    }
};

QImage upright(const QByteArray& bytes) {
    MemoryDevice file(bytes);
    QImageReader reader(&file.buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

void atBest(FileSaveOptionsJpeg& options) {
    options.quality = 100;
}

TEST_F(Jpeg, SamplesOpenUprightAndStaySoWhenSaved) {
    SKIP_WITHOUT_SAMPLES();
    for (const char* folder : {"jpeg/cameras", "jpeg/orientation", "jpeg/damaged"}) {
        for (const QFileInfo& file : samplesIn(folder, "*.jpg")) {
            SCOPED_TRACE(qPrintable(file.fileName()));
            const QByteArray bytes = contentsOf(file.filePath());
            QImage preview;
            ASSERT_TRUE(load(bytes, &preview)) << error();
            EXPECT_EQ(distance(loaded, upright(bytes)), 0);
            EXPECT_EQ(std::max(preview.width(), preview.height()), std::min<int>(256, saveSizeOf(loaded)));
            ImageInfoStruct info;
            EXPECT_TRUE(manager.GetImageInfo(file.filePath(), info));
            EXPECT_EQ(ISize(info.width, info.height), loaded.size());
            EXPECT_LE(distance(loaded, upright(saved<FileSaveOptionsJpeg>("jpg", loaded, atBest))), 5);
        }
    }
}

/// The tags and records that describe the photograph, as the independent reader lists them, by group and name.
QJsonObject cameraTags(const QString& path) {
    QProcess reader;
    reader.start("exiftool",
                 {"-j", "-G1", "-n", "-IFD0:all", "-ExifIFD:all", "-GPS:all", "-InteropIFD:all", "-IPTC:all", path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).array().at(0).toObject();
}

TEST_F(Jpeg, CameraTagsSurviveALoadAndASave) {
    SKIP_WITHOUT_SAMPLES();
    if (QStandardPaths::findExecutable("exiftool").isEmpty())
        GTEST_SKIP() << "exiftool is not installed";
    // What the format's rules make anew: the stream's layout, sizes, the upright picture, the writer and the time
    // of writing, and the places of the directories.
    const QStringList replaced{"SourceFile",
                               "IFD0:Orientation",
                               "IFD0:Software",
                               "IFD0:ModifyDate",
                               "IFD0:ExifOffset",
                               "IFD0:GPSInfo",
                               "ExifIFD:ExifImageWidth",
                               "ExifIFD:ExifImageHeight",
                               "ExifIFD:ExifVersion",
                               "ExifIFD:ComponentsConfiguration",
                               "ExifIFD:ColorSpace",
                               "ExifIFD:CompressedBitsPerPixel",
                               "ExifIFD:InteropOffset",
                               "ExifIFD:MakerNoteUnknown",
                               "IFD0:XResolution",
                               "IFD0:YResolution",
                               "IFD0:ResolutionUnit"};
    for (const QFileInfo& file : samplesIn("jpeg/cameras", "*.jpg")) {
        SCOPED_TRACE(qPrintable(file.fileName()));
        const QString copy = savedCopy(file.filePath());
        ASSERT_FALSE(copy.isEmpty());
        const QJsonObject before = cameraTags(file.filePath()), after = cameraTags(copy);
        ASSERT_FALSE(after.isEmpty());
        // Rationals are written within a millionth of the value; a text may lose the spaces that end it.
        const auto same = [](const QJsonValue& a, const QJsonValue& b) {
            bool numbers = false, alsoNumber = false;
            const double x = a.toVariant().toString().toDouble(&numbers),
                         y = b.toVariant().toString().toDouble(&alsoNumber);
            if (numbers && alsoNumber)
                return std::abs(x - y) <= std::abs(x) * 1e-6;
            return a == b || (a.isString() && b.isString() && a.toString().trimmed() == b.toString().trimmed());
        };
        QStringList lost;
        for (auto tag = before.begin(); tag != before.end(); ++tag)
            if (!replaced.contains(tag.key()) && !same(after.value(tag.key()), tag.value()))
                lost += tag.key() + ": " + tag.value().toVariant().toString() + " became "
                        + after.value(tag.key()).toVariant().toString();
        EXPECT_EQ(lost.join('\n').toStdString(), "");
    }
}

/// The warnings of the independent reader's check of a file, without its count of them.
QSet<QString> validationWarnings(const QString& path) {
    QProcess reader;
    reader.start("exiftool", {"-q", "-validate", "-warning", "-a", "-s3", path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return {"exiftool failed"};
    QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    lines.removeFirst(); // "OK", or "3 Warnings".
    return {lines.begin(), lines.end()};
}

TEST_F(Jpeg, CameraFilesGainNoValidationWarningWhenSaved) {
    SKIP_WITHOUT_SAMPLES();
    if (QStandardPaths::findExecutable("exiftool").isEmpty())
        GTEST_SKIP() << "exiftool is not installed";
    for (const char* folder : {"jpeg/cameras", "photos"}) {
        for (const QFileInfo& file : samplesIn(folder, "*.jpg")) {
            SCOPED_TRACE(qPrintable(file.fileName()));
            const QString copy = savedCopy(file.filePath());
            ASSERT_FALSE(copy.isEmpty());
            const QSet<QString> added = validationWarnings(copy) - validationWarnings(file.filePath());
            EXPECT_EQ(QStringList(added.begin(), added.end()).join('\n').toStdString(), "");
        }
    }
}

TEST_F(Jpeg, SavedExifKeepsTheLoadedLayoutTagsAndAddsThoseItLacks) {
    const PixelPlane picture = noise(ColorSpace::RGB, false);
    for (const bool loadedFromACamera : {true, false}) {
        SCOPED_TRACE(loadedFromACamera);
        metaData = makeShared<MetaData>();
        metaData.rw()->SetValue("/EXIF", "FNumber", 2.8);
        if (loadedFromACamera) {
            metaData.rw()->SetValue("/TMP/IFD0", "YCbCrPositioning", 2);
            metaData.rw()->SetValue("/EXIF", "ExifVersion", QByteArray("0221"));
            metaData.rw()->SetValue("/EXIF", "ComponentsConfiguration", QByteArray("\1\2\3\0", 4));
        }
        ASSERT_TRUE(load(saved("jpg", picture)));
        EXPECT_EQ(metaData->GetValue("/TMP/IFD0", "YCbCrPositioning").toInt(), loadedFromACamera ? 2 : 1);
        EXPECT_EQ(metaData->GetValue("/EXIF", "ExifVersion").toByteArray(), loadedFromACamera ? "0221" : "0220");
        EXPECT_EQ(metaData->GetValue("/EXIF", "ComponentsConfiguration").toByteArray(), QByteArray("\1\2\3\0", 4));
        EXPECT_EQ(metaData->GetValue("/EXIF", "FlashpixVersion").toByteArray(), "0100");
    }
}

TEST_F(Jpeg, GreyAndInksSurvive) {
    for (const ColorSpace space : {ColorSpace::Gray, ColorSpace::CMYK}) {
        const PixelPlane picture = noise(space, false);
        ASSERT_TRUE(load(saved<FileSaveOptionsJpeg>("jpg", picture, atBest)));
        EXPECT_EQ(loaded.profile(), DefaultProfile(space));
        EXPECT_EQ(samples(Channel::Alpha), std::vector(75 * 67, 255));
        loaded.dropChannel(Channel::Alpha);
        EXPECT_EQ(difference(loaded, picture, 2.1 / 255), "");
    }
}

TEST_F(Jpeg, TransparencyBecomesWhiteAndIsReported) {
    for (const ColorSpace space : {ColorSpace::RGB, ColorSpace::CMYK}) {
        PixelPlane picture = noise(space, false, ChannelType::UInt16);
        picture.addChannel(Channel::Alpha, ChannelType::UInt16);
        const QImage image = upright(saved<FileSaveOptionsJpeg>("jpg", picture, [](auto& options) {
            EXPECT_EQ(options.lost, eLostFeatures::Alpha | eLostFeatures::BitDepth);
        }));
        EXPECT_EQ(image.pixel(30, 30), qRgb(255, 255, 255));
    }
}

TEST_F(Jpeg, ProfileExifAndIptcSurviveUnlessUnticked) {
    const auto large = makeSmart<cProfile>(*DefaultProfile(ColorSpace::RGB));
    large->SetTag(CMM::icTagSignature::Description, QString("Large profile"));
    for (const auto tag : {CMM::icTagSignature::RedCurve, CMM::icTagSignature::BlueCurve}) {
        std::vector<quint16> ramp(tag == CMM::icTagSignature::RedCurve ? 50000 : 51000);
        for (std::size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = quint16(i * 65535 / (ramp.size() - 1));
        large->SetTag(tag, CMM::cGammaTable(ramp));
    }
    ASSERT_GT(profileBytes(*large).size(), 200000);
    PixelPlane picture = noise(ColorSpace::RGB, false);
    picture.setProfile(large);
    metaData.rw()->SetValue("/STD", "Author", "Ada Author");
    metaData.rw()->SetValue("/EXIF", "FNumber", 2.8);
    metaData.rw()->SetValue("/IPTC", "City", "Reykjavik");
    for (const auto& [key, value] : {std::pair("XResolution", 118.11), {"YResolution", 59.0}, {"ResolutionUnit", 3.0}})
        metaData.rw()->SetValue("/STD", key, value);

    const QByteArray full = saved("jpg", picture), png = saved("png", picture);
    const QByteArray bare = saved<FileSaveOptionsJpeg>("jpg", picture, [](auto& options) { options.used = {}; });
    for (const char* text : {"Large profile", "Ada Author", "Reykjavik", "0220"}) {
        EXPECT_TRUE(full.contains(text)) << text;
        EXPECT_FALSE(bare.contains(text)) << text;
    }
    for (const QByteArray& bytes : {png, full}) {
        ASSERT_TRUE(load(bytes));
        EXPECT_EQ(profileBytes(*loaded.profile()), profileBytes(*large));
    }
    EXPECT_DOUBLE_EQ(metaData->GetValue("/EXIF", "FNumber").toDouble(), 2.8);
    EXPECT_EQ(metaData->GetValue("/IPTC", "City").toString(), "Reykjavik");
    EXPECT_NEAR(metaData->GetValue("/STD", "XResolution").toDouble(), 118.11, 1e-4);
    EXPECT_EQ(metaData->GetValue("/STD", "ResolutionUnit").toInt(), 3);
}

TEST_F(Jpeg, XmpAndGpsSurviveInJpegAndTiff) {
    const QByteArray packet = "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF/></x:xmpmeta>";
    const PixelPlane picture = noise(ColorSpace::RGB, false);
    for (const char* extension : {"jpg", "tif"}) {
        SCOPED_TRACE(extension);
        metaData = makeShared<MetaData>();
        metaData.rw()->SetValue("/XMP", "XMP", packet);
        metaData.rw()->SetValue("/GPS", "GPSLatitudeRef", QByteArray("N"));
        metaData.rw()->SetValue("/GPS", "GPSLatitude", QVariantList{64.0, 8.0, 30.5});
        metaData.rw()->SetValue("/GPS", "GPSAltitude", 42.25);
        ASSERT_TRUE(load(saved(extension, picture)));
        EXPECT_EQ(metaData->GetValue("/XMP", "XMP").toByteArray(), packet);
        EXPECT_EQ(metaData->GetValue("/GPS", "GPSLatitudeRef").toByteArray().left(1), "N");
        EXPECT_EQ(metaData->GetValue("/GPS", "GPSLatitude"), (QVariantList{64.0, 8.0, 30.5}));
        EXPECT_DOUBLE_EQ(metaData->GetValue("/GPS", "GPSAltitude").toDouble(), 42.25);
    }
}

// A TIFF file keeps its packet in its first directory; a JPEG file has a segment of its own for it, and only that.
TEST_F(Jpeg, AnXmpPacketFromATiffDirectoryIsStoredOnce) {
    const QByteArray packet = "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF/></x:xmpmeta>";
    metaData.rw()->SetValue("/XMP", "XMP", packet);
    const QString tiff = scratchPath("described.tif");
    QFile file(tiff);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(saved("tif", noise(ColorSpace::Lab, false))) > 0);
    file.close();

    const QString copy = savedCopy(tiff);
    ASSERT_FALSE(copy.isEmpty());
    ASSERT_FALSE(metaData->GetValue("/TMP/IFD0", "XMLPacket").isNull()) << "the TIFF reader keeps it in its directory";
    EXPECT_EQ(contentsOf(copy).count(packet), 1);
    ASSERT_TRUE(load(contentsOf(copy)));
    EXPECT_EQ(metaData->GetValue("/XMP", "XMP").toByteArray(), packet);
    EXPECT_TRUE(metaData->GetValue("/TMP/IFD0", "XMLPacket").isNull());

    if (QStandardPaths::findExecutable("exiftool").isEmpty())
        GTEST_SKIP() << "exiftool is not installed";
    QProcess reader;
    reader.start("exiftool", {"-q", "-validate", "-warning", "-a", copy});
    ASSERT_TRUE(reader.waitForFinished(60000));
    EXPECT_FALSE(reader.readAllStandardOutput().contains("Non-standard XMP"));
}

TEST_F(Jpeg, LargeExifLosesOnlyItsThumbnail) {
    const PixelPlane picture = noise(ColorSpace::RGB, false, ChannelType::UInt8, {300, 150});
    const auto sizesWith = [&](int commentLength) {
        metaData.rw()->SetValue("/EXIF", "UserComment", QString(commentLength, 'x'));
        MemoryDevice file(saved("jpg", picture));
        EXPECT_TRUE(load(file.buffer.data()));
        EXPECT_EQ(metaData->GetValue("/EXIF", "UserComment").toString().size(), commentLength);
        return manager.GetCodec("jpg", FileFormatManager::eAction::Open, 0, true)->GetThumbnailSizes(&file.buffer);
    };
    EXPECT_EQ(sizesWith(10), (std::list<ISize>{{300, 150}, {256, 128}}));
    EXPECT_EQ(sizesWith(60000), (std::list<ISize>{{300, 150}}));
}

TEST_F(Jpeg, EmbeddedStreamsDecodeReducedAndLeaveTheReaderBehindThem) {
    const QByteArray stream = saved("jpg", noise(ColorSpace::RGB, false));
    MemoryReadWrite reader(littleEndian, QByteArray(1000, 'a') + stream + QByteArray(5000, 'z'));
    JpegFileStruct jpeg(&reader, 1000);
    EXPECT_EQ(jpeg.Position(), 0);
    jpeg.ReadHeader(true, false);
    jpeg.ReadScaledImage(loaded, 8, false, 6, nullptr);
    EXPECT_EQ(loaded.size(), ISize(9, 10));
    EXPECT_FALSE(loaded.hasChannel(Channel::Alpha));
    EXPECT_EQ(reader.Position(), 1000 + stream.size());

    EXPECT_THROW(JpegFileStruct(&reader, 999).ReadHeader(true, false), FileFormatError);
    EXPECT_TRUE(load(stream.chopped(2000))) << "a stream that is cut short still decodes";

    StreamDevice sequential(stream);
    JpegFileStruct fromStream(&sequential, true);
    EXPECT_EQ(fromStream.ReadHeader(true, false), JPEG_HEADER_OK);
    fromStream.ReadImage(loaded, 1, nullptr);
    EXPECT_EQ(loaded.size(), ISize(75, 67)) << "a device that cannot go back is read from where it stands";
}

TEST_F(Jpeg, TheScreenResolutionStandsInWhereNoFileGivesOne) {
    for (const auto& [stored, perInch] : {std::pair(300, 300), {0, 72}}) {
        SCOPED_TRACE(stored);
        applicationSettings().setValue("Units/ScreenResolution", stored);
        metaData = makeShared<MetaData>();
        const QByteArray bmp = saved("bmp", noise(ColorSpace::RGB, false));
        EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 38), qint32(perInch * 39.375));
        const QByteArray jpeg = saved("jpg", noise(ColorSpace::RGB, false));
        ASSERT_EQ(jpeg.mid(6, 5), QByteArray("JFIF", 5));
        EXPECT_EQ(qFromBigEndian<quint16>(jpeg.constData() + 14), perInch);
        const QByteArray withoutJfif = jpeg.left(2) + jpeg.mid(4 + qFromBigEndian<quint16>(jpeg.constData() + 4));
        ASSERT_TRUE(load(withoutJfif)) << error();
        EXPECT_EQ(metaData->GetValue("/STD", "XResolution").toInt(), perInch);
    }
}

TEST_F(Jpeg, AStreamCutShortOpensAndSaysThatPartIsMissing) {
    const PixelPlane picture = noise(ColorSpace::RGB, false, ChannelType::UInt8, {64, 256});
    const QByteArray whole = saved("jpg", picture);
    ASSERT_TRUE(load(whole));
    EXPECT_EQ(manager.LastWarning(), "");
    const qsizetype scan = whole.lastIndexOf("\xFF\xDA"); // Stuffed bytes keep it out of the coded data.
    ASSERT_TRUE(load(whole.left(scan + (whole.size() - scan) / 2))) << error();
    EXPECT_EQ(loaded.size(), ISize(64, 256));
    EXPECT_EQ(manager.LastWarning(), "The file is damaged, and part of the picture is missing.");
    ASSERT_TRUE(load(whole)) << "the next load starts without a warning";
    EXPECT_EQ(manager.LastWarning(), "");
}

TEST_F(Jpeg, DamagedDataThatTheLibraryPassesOverOpensAndSaysThatPartIsMissing) {
    const QByteArray whole = saved("jpg", noise(ColorSpace::RGB, false, ChannelType::UInt8, {64, 256}));
    const qsizetype scan = whole.lastIndexOf("\xFF\xDA"), end = whole.size() - 2;
    const qsizetype middle = scan + (end - scan) / 2;
    const std::pair<const char*, QByteArray> cases[] = {
        {"extraneous bytes", QByteArray(whole).insert(scan, "abc")},
        {"a bad Huffman code", QByteArray(whole).replace(middle, 64, hex("FF00").repeated(32))},
        {"a stray marker", QByteArray(whole).replace(middle, 2, hex("FFD3"))},
    };
    for (const auto& [damage, bytes] : cases) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(load(bytes)) << error();
        EXPECT_EQ(loaded.size(), ISize(64, 256));
        EXPECT_EQ(manager.LastWarning(), "The file is damaged, and part of the picture is missing.");
    }
}

TEST_F(Jpeg, ProgressiveStreamsGetNeitherEndlessScansNorUnbackedMemory) {
    const auto stream = [](const char* sides, int scans) {
        const QByteArray noLongerCodes(15, 0);
        return hex("FFD8 FFDB0043 00") + QByteArray(64, 1) + hex("FFC20011 08") + hex(sides)
               + hex("03 011100 021100 031100") + hex("FFC40014 00 01") + noLongerCodes + hex("00")
               + hex("FFC40014 10 01") + noLongerCodes + hex("00") + hex("FFDA000C 03 0100 0200 0300 000000 1F")
               + hex("FFDA0008 01 0100 013F00 7F").repeated(scans) + hex("FFD9");
    };
    ASSERT_TRUE(load(stream("0008 0008", 1))) << error();
    EXPECT_EQ(samples(Channel::Red), std::vector(64, 128));
    for (const QByteArray& hostile : {stream("0008 0008", 1000), stream("4000 4000", 1) + QByteArray(250'000, 0)}) {
        EXPECT_FALSE(load(hostile));
        EXPECT_EQ(error(), "Damaged file!");
    }
}

TEST(JpegSegmentsTest, SortsChunksAndStaysInsideThePayload) {
    JpegSegments segments;
    for (const char* chunk : {"0203 62", "0003 78", "0103 61", "0409 79", "0303 63"})
        segments.ICCMarkerParserMethod(JpegIdentifier::icc.toByteArray() + QByteArray::fromHex(chunk));
    EXPECT_EQ(segments.iccChunks.join(), "abc");

    const QByteArray head = JpegIdentifier::resources.toByteArray() + JpegIdentifier::iptcResource.toByteArray();
    for (const auto& [resource, iptc] : {std::pair("ff00 00000003 61626300", ""), {"0000 ffffffff 616263", "abc"}}) {
        JpegSegments single;
        single.App13MarkerParserMethod(head + QByteArray::fromHex(resource));
        EXPECT_EQ(single.iptc(), iptc);
    }
}

/// An image resource as the resource block of a JPEG or PSD file holds it, with an empty name.
QByteArray imageResource(quint16 id, const QByteArray& data) {
    MemoryReadWrite resource(bigEndian);
    resource.Write(QByteArrayView("8BIM"));
    resource.WriteWord(id);
    resource.WriteWord(0);
    resource.WriteLong(quint32(data.size()));
    resource.Write(data);
    if (data.size() % 2 != 0)
        resource.PutChar(0);
    return resource.Bytes();
}

/// The file with these resources in segments of their own after its start, cut where `cuts` say.
QByteArray withResources(QByteArray jpeg, const QByteArray& resources, const std::vector<qsizetype>& cuts) {
    qsizetype from = 0, at = 2;
    for (const qsizetype to : cuts) {
        const QByteArray payload = JpegIdentifier::resources.toByteArray() + resources.mid(from, to - from);
        MemoryReadWrite segment(bigEndian);
        segment.WriteWord(0xFF00 | JpegMarker::Resources);
        segment.WriteWord(quint16(payload.size() + 2));
        segment.Write(payload);
        jpeg.insert(at, segment.Bytes());
        at += segment.Size();
        from = to;
    }
    return jpeg;
}

TEST_F(Jpeg, IptcIsFoundAmongOtherResourcesAndAcrossSegments) {
    auto described = makeShared<MetaData>();
    described.rw()->SetValue("/IPTC", "City", "Reykjavik");
    described.rw()->SetValue("/IPTC", "Keywords", QVariantList{"harbour", "boats"});
    const QByteArray records = TagsFileStruct::WriteIPTC(described);
    constexpr quint16 resolution = 0x03ED, digest = 0x0425, iptc = 0x0404;
    const QByteArray resources = imageResource(resolution, QByteArray(16, 1)) + imageResource(iptc, records)
                                 + imageResource(digest, QByteArray(16, 2));
    metaData.rw()->SetValue("/XMP", "XMP", QByteArray("<x:xmpmeta xmlns:x='adobe:ns:meta/'/>"));
    const QByteArray plain = saved("jpg", noise(ColorSpace::RGB, false));
    for (const std::vector<qsizetype>& cuts : {std::vector{resources.size()}, {40, resources.size()}}) {
        ASSERT_TRUE(load(withResources(plain, resources, cuts))) << error();
        EXPECT_EQ(metaData->GetValue("/IPTC", "City").toString(), "Reykjavik");
        EXPECT_EQ(metaData->GetValue("/IPTC", "Keywords"), (QVariantList{"harbour", "boats"}));
        EXPECT_FALSE(metaData->GetValue("/XMP", "XMP").isNull());
    }
}

} // namespace
