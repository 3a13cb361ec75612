// Fujifilm raw files from the test writer: the five sensor layouts, the header, containers and directory, the
// per-model settings, the previews, and damaged headers and directories.
#include "fileformat/RawLoad.h"
#include "fileformat/raw/raf/FileFormatRaf.h"
#include "fileformat/raw/raf/RafFileStruct.h"
#include "fileformat/shared/RawCameras.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Nirax::Test {
namespace {

Loaded loadRaf(const QByteArray& file, bool raw = true) {
    return loadRaw<FileFormat::FileFormatRaf>(file, raw);
}

/// The linear mosaic that a layout delivers, from the writer's frames.
std::vector<float> expectedRaf(const RafSpec& spec, float white) {
    const unsigned m = spec.margin, w = spec.width - 2 * m, h = spec.height - 2 * m;
    const auto at = [&](const std::vector<quint16>& frame, unsigned x, unsigned y) {
        return float(frame[std::size_t(y) * spec.width + x]) / white;
    };
    std::vector<float> out;
    switch (spec.kind) {
    case RafKind::Folded:
        for (unsigned y = 0; y < h / 2; ++y)
            for (unsigned x = 0; x < 2 * w; ++x)
                out.push_back(at(spec.samples, m + x / 2, m + 2 * y + (x & 1)));
        break;
    case RafKind::Exr:
        // The first frame fills the odd columns, the second the even ones.
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < 2 * w; ++x)
                out.push_back(at(x & 1 ? spec.samples : spec.samples2, m + x / 2, m + y));
        break;
    case RafKind::SixBySix:
        // The whole width excess lies on the right.
        return linearWindow(spec.samples, spec.width, 0, m, w, h, white);
    default: return linearWindow(spec.samples, spec.width, m, m, w, h, white);
    }
    return out;
}

TEST(Raf, EveryLayoutGivesItsMosaic) {
    struct Case {
        const char* name;
        RafKind kind;
        bool packed, lowFirst;
        ISize size;
        int mosaicType;
        Channel firstSite; ///< the colour of the picture's first site, its pattern moved by the margins
    };
    const Case cases[] = {
        {"Bayer, plain words", RafKind::Bayer, false, false, {36, 20}, 5, Channel::Red},
        {"Bayer, 12 bits packed high first", RafKind::Bayer, true, false, {36, 20}, 5, Channel::Red},
        {"Bayer, 12 bits packed low first", RafKind::Bayer, true, true, {36, 20}, 5, Channel::Red},
        {"6 x 6 pattern, stored last cell first", RafKind::SixBySix, false, false, {36, 20}, 4, Channel::Red},
        {"diagonal grid", RafKind::Diagonal, false, false, {36, 20}, 2, Channel::Blue},
        {"diagonal grid in folded rows, sums of two runs", RafKind::Folded, false, false, {72, 10}, 2, Channel::Blue},
        {"two interleaved frames", RafKind::Exr, false, false, {72, 20}, 3, Channel::Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RafSpec spec;
        spec.kind = c.kind;
        spec.packed = c.packed;
        spec.lowFirst = c.lowFirst;
        spec.samples = cameraScene(spec.width, spec.height, 12);
        spec.samples2 = cameraScene(spec.width, spec.height, 12);
        std::reverse(spec.samples2.begin(), spec.samples2.end());
        const Loaded raw = loadRaf(rafFile(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        ASSERT_EQ(raw.plane.size(), c.size);
        EXPECT_TRUE(sameValues(siteValues(raw.plane), expectedRaf(spec, c.packed ? 4095 : 16383)));
        EXPECT_EQ(raw.metaData->GetSection("/TMP/FILTER_Raw")->GetValue("MosaicType").toInt(), c.mosaicType);
        EXPECT_GT(sampleAt<float>(raw.plane, c.firstSite, 0, 0), 0.0f);

        const Loaded developed = loadRaf(rafFile(spec), false);
        ASSERT_TRUE(developed.ok) << developed.error.toStdString();
        EXPECT_GT(developed.plane.width(), 0);
    }
}

// A folded row is two stored rows: a file that ends between them counts none of that row's samples in its levels, as
// it writes none of them.
TEST(Raf, AFoldedRowCutBetweenItsStoredRowsCountsNothing) {
    RafSpec spec;
    spec.kind = RafKind::Folded;
    const QByteArray file = rafFile(spec);
    const auto counted = [](const QByteArray& bytes, bool cut) {
        QBuffer device;
        device.setData(bytes);
        device.open(QIODevice::ReadOnly);
        FileFormat::RafFileStruct reader(&device);
        EXPECT_TRUE(reader.ReadMetaData(PContainerNode()));
        if (cut) {
            // The margin's rows, five folded rows, and the first stored row of the sixth, of two bytes a sample.
            const quint64 storedRow = quint64(reader.SensorWidth) * 4;
            const quint64 kept = reader.Strips.offsets.at(0) + storedRow * (reader.MarginTop + 2 * 5 + 1);
            device.close();
            device.setData(bytes.left(qsizetype(kept)));
            device.open(QIODevice::ReadOnly);
        }
        FileFormat::RafFileStruct again(&device);
        EXPECT_TRUE(again.ReadMetaData(PContainerNode()));
        again.SetCodec();
        PixelPlane plane;
        again.ReadFujiImage(plane, nullptr);
        quint64 total = 0;
        for (const auto& histogram : again.Histograms)
            total = std::accumulate(histogram.begin(), histogram.end(), total);
        return std::pair(total, quint64(again.Width));
    };
    const auto [whole, width] = counted(file, false);
    EXPECT_EQ(whole, width * (spec.height - 2 * spec.margin) / 2);
    EXPECT_EQ(counted(file, true).first, 5 * width);
}

TEST(Raf, TheHeaderDirectoryAndExifFillTheSensor) {
    RafSpec spec;
    spec.orientation = 6;
    QBuffer buffer;
    buffer.setData(rafFile(spec));
    buffer.open(QIODevice::ReadOnly);
    FileFormat::RafFileStruct reader(&buffer);
    FileFormat::PContainerNode root;
    ASSERT_TRUE(reader.ReadMetaData(root));
    EXPECT_EQ(reader.Model, "Virn RAF");
    EXPECT_EQ(reader.Make, "FUJIFILM");
    EXPECT_EQ(reader.Orientation, 6);
    EXPECT_EQ(reader.ISO, 100u);
    EXPECT_FLOAT_EQ(reader.FNumber, 8.0f);
    // WB_GRGBLevels 302, 604, 302, 453 over the container's levels.
    EXPECT_FLOAT_EQ(reader.WhiteBalance[0], 2.0f);
    EXPECT_FLOAT_EQ(reader.WhiteBalance[2], 1.5f);
    EXPECT_EQ(reader.SensorWidth, spec.width);
    EXPECT_EQ(reader.MarginTop, 2u);
    // The record that no table names, and the record whose values are fewer than its length.
    EXPECT_FALSE(root.FindContainer("/TMP/MakerNote").GetDataNode("Unknown (17185)").IsEmpty());
    EXPECT_EQ(root.FindContainer("/TMP/MakerNote").GetDataNode("FujiLayout").GetValue().toByteArray().size(), 4);

    // Turned by the file: the image facts, the metadata and the developed picture all exchange the sides.
    FileFormat::FileFormatRaf format;
    FileFormat::ImageInfoStruct info;
    ASSERT_TRUE(format.GetImageInfo(&buffer, info));
    EXPECT_EQ(ISize(info.width, info.height), ISize(20, 36));
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    ASSERT_TRUE(format.LoadMetaInfo(&buffer, metaData));
    EXPECT_EQ(metaData->GetSection("/STD")->GetValue("Width").toInt(), 20);
    EXPECT_EQ(metaData->GetSection("/STD")->GetValue("Height").toInt(), 36);
    const Loaded developed = loadRaf(rafFile(spec), false);
    ASSERT_TRUE(developed.ok) << developed.error.toStdString();
    EXPECT_EQ(developed.plane.size(), ISize(20, 36));
}

TEST(Raf, DiagonalSensorsShowSquarePixels) {
    // The stored sites are 1/sqrt(2) apart across and sqrt(2) down.
    FileFormat::FileFormatRaf format;
    RafSpec spec;
    spec.kind = RafKind::Diagonal;
    QBuffer buffer;
    buffer.setData(rafFile(spec));
    FileFormat::ImageInfoStruct info;
    ASSERT_TRUE(format.GetImageInfo(&buffer, info));
    EXPECT_EQ(ISize(info.width, info.height), ISize(int(36 * 0.70710677f + 0.5f), int(20 * 1.4142135f + 0.5f)));
}

// The diagonal and EXR layouts give their turn by 45 degrees a share of its own after the demosaicing: the bar never
// runs back, nor beyond its end.
TEST(Raf, TheTurnOfDiagonalLayoutsHasItsOwnShareOfTheProgress) {
    for (const RafKind kind : {RafKind::Bayer, RafKind::Diagonal, RafKind::Folded, RafKind::Exr}) {
        SCOPED_TRACE(int(kind));
        RafSpec spec;
        spec.kind = kind;
        BarTrace progress;
        const Loaded loaded = loadRaw<FileFormat::FileFormatRaf>(rafFile(spec), false, &progress);
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        EXPECT_TRUE(progress.steady());
    }
}

TEST(Raf, ComposedOrientationsFollowTheTurns) {
    using FileFormat::composeOrientations;
    EXPECT_EQ(composeOrientations(6, 1), 6);
    EXPECT_EQ(composeOrientations(6, 6), 3);
    EXPECT_EQ(composeOrientations(6, 8), 1);
    EXPECT_EQ(composeOrientations(6, 3), 8);
    EXPECT_EQ(composeOrientations(1, 2), 2);
}

TEST(Raf, PreviewsComeFromTheExifThumbnailOrTheEmbeddedJpeg) {
    FileFormat::FileFormatRaf format;
    RafSpec spec;
    spec.preview = previewJpeg(320, 240, "Virn RAF");
    QBuffer buffer;
    buffer.setData(rafFile(spec));
    const std::list<ISize> sizes = format.GetThumbnailSizes(&buffer);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.front(), ISize(320, 240));
    QImage small, large;
    ASSERT_TRUE(format.LoadThumbnail(&buffer, small, 16, nullptr)) << format.LastError().toStdString();
    EXPECT_EQ(small.size(), QSize(16, 12));
    ASSERT_TRUE(format.LoadThumbnail(&buffer, large, 100, nullptr)) << format.LastError().toStdString();
    EXPECT_EQ(large.size(), QSize(100, 75));
}

TEST(Raf, DamagedHeadersAndDirectoriesFailCleanlyOrAreSkipped) {
    const QByteArray good = rafFile(RafSpec{});
    const auto patched = [&](qsizetype at, const QByteArray& bytes) {
        QByteArray file = good;
        file.replace(at, bytes.size(), bytes);
        return file;
    };
    const quint32 directory = quint32(uchar(good[92])) << 24 | quint32(uchar(good[93])) << 16
                              | quint32(uchar(good[94])) << 8 | uchar(good[95]);
    struct Case {
        const char* name;
        QByteArray file;
        bool opens;
        bool warns = false;
    };
    const Case cases[] = {
        {"the JPEG offset past the end", patched(84, "\x7F\xFF\xFF\xFF"), false},
        {"the raw offset past the end", patched(100, "\x7F\xFF\xFF\xFF"), false},
        {"a directory of 256 records is skipped", patched(directory, QByteArray("\0\0\x01\0", 4)), true},
        {"a record longer than the file ends the directory", patched(directory + 6, "\xFF\xFF"), true},
        {"cut inside the bottom margin of the raw data", good.left(good.size() - 300), true},
        {"cut inside the rows of the picture", good.left(good.size() - 1200), true, true},
        {"cut in the header", good.left(90), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded raw = loadRaf(c.file);
        EXPECT_EQ(raw.ok, c.opens) << raw.error.toStdString();
        if (!c.opens) {
            EXPECT_FALSE(raw.error.isEmpty());
        }
        // Only a picture that lost rows is said to be damaged.
        EXPECT_EQ(!raw.warning.isEmpty(), c.warns) << raw.warning.toStdString();
    }
}

} // namespace
} // namespace Nirax::Test
