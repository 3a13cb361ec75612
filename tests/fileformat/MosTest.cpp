// Mamiya/Leaf raw files from the test writer: plain, lossless-JPEG and paired rows, the maker-note records with the
// camera profile, the XMP exposure data, the camera curve, and hostile records.
#include "fileformat/RawLoad.h"
#include "fileformat/raw/mos/FileFormatMos.h"
#include "fileformat/raw/mos/MosFileStruct.h"
#include "fileformat/shared/RawCameras.h"

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

Loaded loadMos(const QByteArray& file, bool raw = true) {
    return loadRaw<FileFormat::FileFormatMos>(file, raw);
}

/// A scene whose first 2 x 2 cell is black, so that the estimated black of every colour is 0.
std::vector<quint16> mosScene(const MosSpec& spec) {
    std::vector<quint16> samples = cameraScene(spec.width, spec.height, 12);
    samples[0] = samples[1] = samples[spec.width] = samples[spec.width + 1] = 0;
    return samples;
}

TEST(Mos, PlainJpegAndPairedRowsGiveTheSamples) {
    struct Case {
        const char* name;
        bool jpeg;
        unsigned rowsData;
        bool big;
    };
    const Case cases[] = {
        {"plain words, big-endian", false, 0, true}, {"plain words, little-endian", false, 0, false},
        {"one lossless JPEG stream", true, 0, true}, {"rows in pairs, any non-zero count", false, 3, true},
        {"JPEG rows in pairs", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MosSpec spec;
        spec.jpeg = c.jpeg;
        spec.rowsData = c.rowsData;
        spec.big = c.big;
        spec.samples = mosScene(spec);
        const Loaded raw = loadMos(mosFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        ASSERT_EQ(raw.plane.size(), ISize(int(spec.width), int(spec.height)));
        // The camera curve's last input, 4095, is the white level.
        EXPECT_TRUE(sameValues(siteValues(raw.plane),
                               linearWindow(spec.samples, spec.width, 0, 0, spec.width, spec.height, 4095)));
    }
}

TEST(Mos, TheProfileGivesModelPatternOrientationAndExposure) {
    struct Case {
        QByteArray pattern;
        int rawRotation, imageRotation;
        Channel firstSite;
        unsigned orientation;
    };
    const Case cases[] = {
        {"0\n0\n0\n0", 0, 0, Channel::Red, 1},     // no red cell: index 0, red green / green blue
        {"2\n1\n2\n3", 0, 270, Channel::Green, 8}, // index 1: green red / blue green
        {"2\n1\n2\n3", 90, 0, Channel::Blue, 1},   // index 2: blue first; a turn of -90 stays 1
        {"0\n0\n1\n0", 90, 90, Channel::Red, 1},   // index 3 + 1 wraps to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString() + " " + std::to_string(c.rawRotation));
        MosSpec spec;
        spec.pattern = c.pattern;
        spec.rawRotation = c.rawRotation;
        spec.imageRotation = c.imageRotation;
        const Loaded raw = loadMos(mosFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        // (0, 0) holds its colour's lowest sample, which is its black: the same colour two sites on is brighter.
        EXPECT_GT(sampleAt<float>(raw.plane, c.firstSite, 2, 2), 0.0f);
        const auto filter = raw.metaData->GetSection("/TMP/FILTER_Raw");
        EXPECT_EQ(filter->GetValue("Orientation").toUInt(), c.orientation);
        EXPECT_EQ(filter->GetValue("Make").toString(), "Leaf");
        EXPECT_FLOAT_EQ(filter->GetValue("ExposureTime").toFloat(), 1.0f / 60);
        EXPECT_FLOAT_EQ(filter->GetValue("FNumber").toFloat(), 5.6f);
        EXPECT_EQ(filter->GetValue("ISO").toUInt(), 100u);
        // Neutrals 512 / 256 and 256 / 384: red twice green, blue two thirds of it.
        EXPECT_FLOAT_EQ(filter->GetValue("WhiteBalance0").toFloat() / filter->GetValue("WhiteBalance2").toFloat(),
                        3.0f);
    }
}

TEST(Mos, EachNeutralPairSetsItsFactorAndTheXmpComesFromTheFirstDirectory) {
    // The pairs are red over green and blue over green; one that is not whole leaves its factor at 1. The record
    // keeps the factors' proportion.
    const std::pair<QByteArray, float> cases[] = {
        {"512\n256", 2.0f},
        {"512\n256\n7", 2.0f},
        {"512\n256\n256\n384", 3.0f},
        {"512", 1.0f},
    };
    for (const auto& [neutrals, redOverBlue] : cases) {
        SCOPED_TRACE(neutrals.toStdString());
        MosSpec spec;
        spec.neutrals = neutrals;
        const Loaded raw = loadMos(mosFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        const auto filter = raw.metaData->GetSection("/TMP/FILTER_Raw");
        EXPECT_FLOAT_EQ(filter->GetValue("WhiteBalance0").toFloat() / filter->GetValue("WhiteBalance2").toFloat(),
                        redOverBlue);
    }
    // A packet of a later directory describes another picture than the raw one.
    for (const bool first : {true, false}) {
        MosSpec spec;
        spec.xmpInFirstDirectory = first;
        const Loaded raw = loadMos(mosFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        const auto filter = raw.metaData->GetSection("/TMP/FILTER_Raw");
        EXPECT_EQ(filter->GetValue("FNumber").toFloat() == 5.6f, first);
        EXPECT_EQ(raw.metaData->GetValue("/EXIF", "FNumber").isValid(), first);
    }
}

TEST(Mos, AnUnknownBackGetsTheLeafDefault) {
    // The first five bytes of the serial number, or all of a shorter one, are the key.
    MosSpec spec;
    for (const QByteArray& serial : {QByteArray("A"), QByteArray("LF123-456")}) {
        spec.serial = serial;
        const Loaded raw = loadMos(mosFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        const auto filter = raw.metaData->GetSection("/TMP/FILTER_Raw");
        // Neither is in the table: the Leaf default pair, not the generic matrix, and two different matrices.
        EXPECT_NE(filter->GetValue("ColorMatrix1"), filter->GetValue("ColorMatrix2"));
        EXPECT_DOUBLE_EQ(filter->GetValue("ColorMatrix1").toList().value(0).toDouble(), 1.1681);
        EXPECT_TRUE(filter->GetValue("Model").toString().isEmpty());
    }
}

TEST(Mos, HostileTonesAndRecordsLeaveNoCurveOrEndTheNote) {
    const QByteArray tones[] = {
        "", "4095", "0\n0\n4095", "0\n0\n0\n0", "0\n0\n4294967295\n65535", "0\n0\n5000\n65535\n4095\n65535"};
    for (const QByteArray& curve : tones) {
        SCOPED_TRACE(curve.toStdString());
        MosSpec spec;
        spec.tones = curve;
        spec.samples = mosScene(spec);
        const Loaded raw = loadMos(mosFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        // Without a camera curve the white level is that of the 16-bit samples.
        EXPECT_TRUE(sameValues(siteValues(raw.plane),
                               linearWindow(spec.samples, spec.width, 0, 0, spec.width, spec.height, 65535)));
    }
    // A record whose length passes the maker note's end, and one set that encloses itself deeply.
    QByteArray file = mosFile(MosSpec{});
    const qsizetype rows = file.indexOf("Rows_data");
    ASSERT_GT(rows, 0);
    file.replace(rows + 40, 4, QByteArray("\x7F\xFF\xFF\xF0", 4));
    EXPECT_TRUE(loadMos(file).ok);

    std::vector<LeafRecord> nested{{"deep_values", "1\n2", {}}};
    for (int depth = 0; depth < 40; ++depth)
        nested = {{"set_" + QByteArray::number(depth), {}, nested}};
    QBuffer buffer;
    const QByteArray note = leafRecords(nested, true);
    buffer.setData(QByteArray("MM\0*\0\0\0\0", 8) + note);
    buffer.open(QIODevice::ReadOnly);
    FileFormat::MosFileStruct reader(&buffer);
    FileFormat::PContainerNode root;
    reader.SetByteOrder(FileFormat::bigEndian);
    reader.ReadMakerNote(root, 8, unsigned(note.size()), nullptr);
    // The sets are read to a depth, and what lies deeper is left out.
    FileFormat::PContainerNode set = root.FindContainer("/TMP/MakerNote/set_39");
    int depth = 0;
    while (!set.IsEmpty() && set.SubContainerCount() == 1) {
        set = set.GetSubContainer(0);
        ++depth;
    }
    EXPECT_GT(depth, 4);
    EXPECT_LT(depth, 39);
}

TEST(Mos, ThePreviewKeepsThePicturesSenseAndABrokenOneDoesNotFailTheLoad) {
    FileFormat::FileFormatMos format;
    MosSpec spec;
    spec.preview = previewJpeg(12, 20);
    QBuffer buffer;
    buffer.setData(mosFile(spec));
    const std::list<ISize> sizes = format.GetThumbnailSizes(&buffer);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes.front(), ISize(20, 12));

    spec.preview = "not a JPEG at all";
    const QByteArray broken = mosFile(spec);
    const Loaded developed = loadMos(broken, false);
    ASSERT_TRUE(developed.ok) << developed.error.toStdString();
    QBuffer again;
    again.setData(broken);
    // The thumbnail comes from the preview alone, and says why there is none; so does the list of its sizes, with
    // the JPEG reader's reason.
    QImage image;
    EXPECT_FALSE(format.LoadThumbnail(&again, image, 16, nullptr));
    const QString reason = format.LastError();
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(image.isNull());
    format.ClearLastError();
    EXPECT_TRUE(format.GetThumbnailSizes(&again).empty());
    EXPECT_EQ(format.LastError(), reason);
}

} // namespace
} // namespace Nirax::Test
