// What the Fujifilm, Panasonic, Kodak and Mamiya readers share: each claims its own files and no other's, the
// registry opens them by their extensions before the TIFF reader, and the real files of the samples give their
// metadata and a preview or a clear error.
#include "fileformat/RawLoad.h"
#include "fileformat/raw/UnopenedRaw.h"
#include "fileformat/raw/canon/FileFormatCr2.h"
#include "fileformat/raw/canon/FileFormatCrw.h"
#include "fileformat/raw/dng/FileFormatDng.h"
#include "fileformat/raw/kdc/FileFormatKdc.h"
#include "fileformat/raw/mos/FileFormatMos.h"
#include "fileformat/raw/raf/FileFormatRaf.h"
#include "fileformat/raw/rw2/FileFormatRw2.h"
#include "fileformat/raw/srw/FileFormatSrw.h"
#include "fileformat/shared/Cr2Writer.h"
#include "fileformat/shared/RawCameras.h"
#include "fileformat/shared/RawWriter.h"
#include "fileformat/shared/SrwWriter.h"
#include "support/CriticalLog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

using namespace FileFormat;

/// One reader of each of the family.
struct Family {
    const FileFormatKdc kdc;
    const FileFormatMos mos;
    const FileFormatRaf raf;
    const FileFormatRw2 rw2;
    const FileFormatSRW srw;
};

/// A small CR2 and a small 12-bit CRW, each of its format's usual layout.
QByteArray smallCr2() {
    Cr2Spec spec;
    spec.frame = cr2Scene(spec.frameWidth, spec.frameRows);
    return cr2File(spec);
}

QByteArray smallCrw() {
    const CrwCamera camera{"12-bit", 48, 24, 12, false, 0, 2, 4, 4, 0};
    return crwFile(camera, crwScene(camera));
}

TEST(RawFamily, EachFileIsClaimedByItsOwnClassOnly) {
    const Family family;
    const auto& [kdc, mos, raf, rw2, srw] = family;
    const FileFormatBase* const classes[] = {&kdc, &mos, &raf, &rw2, &srw};
    Rw2Spec bigRw2;
    bigRw2.big = true;
    bigRw2.param = 0;
    struct Case {
        const char* name;
        QByteArray file;
        const FileFormatBase* owner;
    };
    const Case cases[] = {
        {"KDC", kdcFile(KdcSpec{}), &kdc},
        {"MOS", mosFile(MosSpec{}), &mos},
        {"RAF", rafFile(RafSpec{}), &raf},
        {"RW2, little-endian", rw2File(Rw2Spec{}), &rw2},
        {"RW2, big-endian", rw2File(bigRw2), &rw2},
        {"SRW", srwFile(SrwSpec{}), &srw},
        {"plain TIFF", tiffContainer({RawFields(false), {QByteArray(16, '\0')}, false}, {}), nullptr},
        {"RAF in other case", QByteArray("FujiFilm") + QByteArray(200, '\0'), nullptr},
        {"shorter than any signature", "FUJI", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const FileFormatBase* format : classes) {
            MemoryDevice memory(c.file);
            EXPECT_EQ(format->CanLoadFile(&memory.buffer), format == c.owner) << format->Extension();
            if (format != c.owner) {
                EXPECT_EQ(format->LastError(), "Bad File Format");
            }
        }
    }
}

TEST(RawFamily, FilterTextsGiveTheNameAndThenTheExtensionsWithNoBlank) {
    const Family family;
    const FileFormatCr2 cr2;
    const FileFormatCRW crw;
    const FileFormatDng dng;
    const FileFormatPef pef;
    const FileFormatNef nef;
    const FileFormatOrf orf;
    const FileFormatArw arw;
    const std::pair<const FileFormatBase*, const char*> cases[] = {
        {&cr2, "Canon raw format(*.cr2)"},
        {&crw, "Canon raw format(*.crw)"},
        {&dng, "Adobe Digital Negative(*.dng)"},
        {&family.kdc, "Kodak raw format(*.kdc)"},
        {&family.mos, "Mamiya RAW format(*.mos)"},
        {&family.raf, "Fujifilm raw format(*.raf)"},
        {&family.rw2, "Panasonic raw format(*.rw2 *.raw)"},
        {&family.srw, "Samsung raw format(*.srw)"},
        {&pef, "Pentax raw format(*.pef)"},
        {&nef, "Nikon raw format(*.nef *.nrw)"},
        {&orf, "Olympus raw format(*.orf)"},
        {&arw, "Sony raw format(*.arw)"},
    };
    for (const auto& [format, text] : cases)
        EXPECT_STREQ(format->SupportedExtensions(), text);
}

// A load stopped by its caller fails with a file error: LoadRawData logs it in every format, LoadPlane in all but
// CRW. A file whose metadata cannot be read fails with no line at all.
TEST(RawFamily, LoadsLogTheirFailureOnOneLineWhereTheFormatDoes) {
    const Family family;
    const FileFormatCr2 cr2;
    const FileFormatCRW crw;
    struct Case {
        const FileFormatBase* format;
        const char* name;
        QByteArray file;
        bool planeLogs;
    };
    const Case cases[] = {
        {&cr2, "FileFormatCr2", smallCr2(), true},
        {&crw, "FileFormatCRW", smallCrw(), false},
        {&family.kdc, "FileFormatKdc", kdcFile(KdcSpec{}), true},
        {&family.mos, "FileFormatMos", mosFile(MosSpec{}), true},
        {&family.raf, "FileFormatRaf", rafFile(RafSpec{}), true},
        {&family.rw2, "FileFormatRw2", rw2File(Rw2Spec{}), true},
        {&family.srw, "FileFormatSRW", srwFile(SrwSpec{}), true},
    };
    const CriticalLog log;
    const QString canceled = errorText(ErrorText::Canceled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressData stopped;
        stopped.stopFlag = true;
        PixelPlane plane;
        SmartPtr<cProfile> profile;
        auto metaData = makeShared<MetaData>();
        MemoryDevice loaded(c.file), raw(c.file);
        EXPECT_FALSE(c.format->LoadPlane(&loaded.buffer, plane, profile, metaData, nullptr, &stopped));
        EXPECT_EQ(c.format->LastError(), canceled);
        const QString planeLine = QString(c.name) + "::LoadPlane() : exception caught " + canceled + "\n";
        EXPECT_EQ(CriticalLog::take(), c.planeLogs ? QStringList{planeLine} : QStringList{});
        EXPECT_FALSE(c.format->LoadRawData(&raw.buffer, plane, profile, metaData, &stopped));
        EXPECT_EQ(c.format->LastError(), canceled);
        EXPECT_EQ(CriticalLog::take(),
                  QStringList{QString(c.name) + "::LoadRawData() : exception caught " + canceled + "\n"});
    }
}

TEST(RawFamily, TheRegistryOpensThemByExtensionBeforeTiff) {
    QTemporaryDir folder;
    FileFormatManager manager{false, false, true, true, false};
    KdcSpec kdc;
    kdc.preview = previewJpeg(16, 12);
    const std::tuple<const char*, QByteArray, ISize> cases[] = {
        {"photo.kdc", kdcFile(kdc), ISize(32, 20)},       {"photo.mos", mosFile(MosSpec{}), ISize(24, 14)},
        {"photo.raf", rafFile(RafSpec{}), ISize(36, 20)}, {"photo.rw2", rw2File(Rw2Spec{}), ISize(56, 16)},
        {"photo.raw", rw2File(Rw2Spec{}), ISize(56, 16)},
    };
    for (const auto& [name, bytes, size] : cases) {
        SCOPED_TRACE(name);
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        PixelPlane plane;
        shared_ptr<MetaData> metaData = makeShared<MetaData>();
        ASSERT_TRUE(manager.LoadPlane(file.fileName(), plane, metaData)) << manager.LastError().toStdString();
        EXPECT_EQ(plane.size(), size);
        EXPECT_EQ(plane.channelType(), ChannelType::UInt16);
        EXPECT_EQ(sampleAt<quint16>(plane, Channel::Alpha, 0, 0), 65535);
    }
}

TEST(RawFamily, TheRealFilesGiveTheirMetadataAndAPreviewOrAClearError) {
    SKIP_WITHOUT_SAMPLES();
    struct Case {
        const char* file;
        const FileFormatBase* format;
        const char* model;
    };
    const FileFormatRaf raf;
    const FileFormatRw2 rw2;
    const Case cases[] = {
        {"raw/metadata-only/fujifilm-s5pro.raf", &raf, "FinePix S5Pro"},
        {"raw/metadata-only/panasonic-lx3.rw2", &rw2, "DMC-LX3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QFile file(samplePath(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        shared_ptr<MetaData> metaData = makeShared<MetaData>();
        ASSERT_TRUE(c.format->LoadMetaInfo(&file, metaData)) << c.format->LastError().toStdString();
        EXPECT_EQ(metaData->GetSection("/TMP/FILTER_Raw")->GetValue("Model").toString(), c.model);
        // A RW2's tag 282 is no resolution: the picture keeps 72 per inch, and the ISO is IFD0's.
        if (c.format == &rw2) {
            EXPECT_EQ(metaData->GetValue("/STD", "XResolution").toDouble(), 72.0);
            EXPECT_EQ(metaData->GetValue("/STD", "YResolution").toDouble(), 72.0);
            EXPECT_EQ(metaData->GetValue("/TMP/FILTER_Raw", "ISO").toUInt(),
                      metaData->GetValue("/TMP/IFD0", "ISO").toUInt());
        }
        // The files keep their stored previews (the RW2's is 8 x 8) but not their raw data.
        QImage image;
        if (c.format->LoadThumbnail(&file, image, 160, nullptr)) {
            EXPECT_FALSE(image.isNull());
            EXPECT_LE(std::max(image.width(), image.height()), 160);
        } else {
            EXPECT_FALSE(c.format->LastError().isEmpty());
        }
    }
}

QByteArray refusedDng(const std::function<void(RawFields&)>& change);

// The image facts are those of the sensor: one channel of its depth. The sample type stays as the caller set it.
TEST(RawFamily, ImageFactsGiveOneChannelOfTheSensorsDepth) {
    const Family family;
    const auto& [kdc, mos, raf, rw2, srw] = family;
    const FileFormatDng dng;
    Rw2Spec tenBits;
    tenBits.bits = 10;
    struct Case {
        const char* name;
        const FileFormatBase* format;
        QByteArray file;
        ISize size;
        int bits;
    };
    const Case cases[] = {
        {"KDC", &kdc, kdcFile(KdcSpec{}), {32, 20}, 12},           {"MOS", &mos, mosFile(MosSpec{}), {24, 14}, 16},
        {"RAF", &raf, rafFile(RafSpec{}), {36, 20}, 14},           {"RW2", &rw2, rw2File(Rw2Spec{}), {56, 16}, 12},
        {"RW2 of 10 bits", &rw2, rw2File(tenBits), {56, 16}, 10},  {"SRW", &srw, srwFile(SrwSpec{}), {40, 26}, 12},
        {"DNG", &dng, refusedDng([](RawFields&) {}), {16, 8}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDevice device(c.file);
        ImageInfoStruct info;
        info.channelType = ChannelType::Float;
        ASSERT_TRUE(c.format->GetImageInfo(&device.buffer, info)) << c.format->LastError().toStdString();
        EXPECT_EQ(ISize(info.width, info.height), c.size);
        EXPECT_EQ(info.bitsPerSample, c.bits);
        EXPECT_EQ(info.channelCount, 1);
        EXPECT_EQ(info.colorSpace, ColorSpace::RGB);
        EXPECT_EQ(info.channelType, ChannelType::Float);
    }

    // A picture of no rows still gives its facts, and false. A DNG's metadata pass refuses an empty active area, so
    // that its facts stay as they were.
    KdcSpec kdcEmpty;
    kdcEmpty.height = 0;
    MosSpec mosEmpty;
    mosEmpty.height = 0;
    RafSpec rafEmpty;
    rafEmpty.height = 2 * rafEmpty.margin;
    Rw2Spec rw2Empty;
    rw2Empty.top = rw2Empty.height;
    SrwSpec srwEmpty;
    srwEmpty.height = 2; // the rows of its top margin
    const Case empty[] = {
        {"KDC", &kdc, kdcFile(kdcEmpty), {32, 0}, 12},
        {"MOS", &mos, mosFile(mosEmpty), {24, 0}, 16},
        {"RAF", &raf, rafFile(rafEmpty), {36, 0}, 14},
        {"RW2", &rw2, rw2File(rw2Empty), {56, 0}, 12},
        {"SRW", &srw, srwFile(srwEmpty), {40, 0}, 12},
        {"DNG",
         &dng,
         refusedDng([](RawFields& f) {
             f.longs(50829, {4, 0, 4, 16});
         }),
         {-1, -1},
         -1},
    };
    for (const Case& c : empty) {
        SCOPED_TRACE(c.name);
        MemoryDevice device(c.file);
        ImageInfoStruct info{-1, -1, -1, -1, ColorSpace::None, ChannelType::Float};
        EXPECT_FALSE(c.format->GetImageInfo(&device.buffer, info));
        const bool filled = c.bits > 0;
        EXPECT_EQ(std::tuple(info.width, info.height, info.bitsPerSample, info.channelCount, info.colorSpace),
                  std::tuple(c.size.width, c.size.height, c.bits, filled ? 1 : -1,
                             filled ? ColorSpace::RGB : ColorSpace::None));
        EXPECT_EQ(info.channelType, ChannelType::Float);
        // Every request that reads more refuses such a file.
        PixelPlane plane;
        SmartPtr<cProfile> profile;
        shared_ptr<MetaData> none;
        QImage thumbnail;
        EXPECT_FALSE(c.format->LoadPlane(&device.buffer, plane, profile, none, nullptr, nullptr));
        EXPECT_FALSE(c.format->LoadThumbnail(&device.buffer, thumbnail, 16, nullptr));
    }
}

/// A DNG of a small Bayer mosaic, the fields changed as the case asks.
QByteArray refusedDng(const std::function<void(RawFields&)>& change) {
    RawImage image;
    image.width = 16;
    image.height = 8;
    image.samples.assign(16 * 8, 1000);
    RawFields fields(false);
    fields.bytes(50706, QByteArray::fromHex("01040000")).shorts(262, {32803});
    fields.shorts(33421, {2, 2}).bytes(33422, QByteArray::fromHex("00010102"));
    fields.srationals(50721, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    change(fields);
    return dngFile(image, fields);
}

// The signature test leaves the device where it ends, for the reader to position again: CR2 at its mark at 8, CRW at
// its signature at 6, the peeks of RAF and RW2 at 0, the walks of the first directory inside it. A stream cannot be
// tested and is no file of the format, so that the next format may try it. Metadata asked for with no object to fill
// are refused after the test.
TEST(RawFamily, TheSignatureTestLeavesTheDeviceWhereItEndsAndRefusesAStream) {
    const Family family;
    const FileFormatCr2 cr2;
    const FileFormatCRW crw;
    const FileFormatDng dng;
    constexpr qint64 insideTheDirectory = -1;
    struct Case {
        const FileFormatBase* format;
        QByteArray file;
        qint64 position;
    };
    const Case cases[] = {
        {&cr2, smallCr2(), 8},
        {&crw, smallCrw(), 6},
        {&family.raf, rafFile(RafSpec{}), 0},
        {&family.rw2, rw2File(Rw2Spec{}), 0},
        {&family.kdc, kdcFile(KdcSpec{}), insideTheDirectory},
        {&family.mos, mosFile(MosSpec{}), insideTheDirectory},
        {&family.srw, srwFile(SrwSpec{}), insideTheDirectory},
        {&dng, refusedDng([](RawFields&) {}), insideTheDirectory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format->Extension());
        MemoryDevice file(c.file);
        ASSERT_TRUE(c.format->CanLoadFile(&file.buffer)) << c.format->LastError().toStdString();
        if (c.position == insideTheDirectory)
            EXPECT_GT(file.buffer.pos(), 8);
        else
            EXPECT_EQ(file.buffer.pos(), c.position);
        PixelPlane plane;
        SmartPtr<cProfile> profile;
        auto metaData = makeShared<MetaData>();
        EXPECT_TRUE(c.format->LoadPlane(&file.buffer, plane, profile, metaData, nullptr, nullptr))
            << c.format->LastError().toStdString();

        // Asked for metadata with nothing to fill, a format still tests the file first.
        shared_ptr<MetaData> none;
        MemoryDevice foreign(QByteArray(64, 'x'));
        EXPECT_FALSE(c.format->LoadMetaInfo(&foreign.buffer, none));
        EXPECT_EQ(c.format->LastError().toStdString(), "Bad File Format");
        c.format->ClearLastError();
        EXPECT_FALSE(c.format->LoadMetaInfo(&file.buffer, none));
        EXPECT_EQ(c.format->LastError().toStdString(), "") << "its own file: nothing to say";

        StreamDevice stream(c.file);
        EXPECT_FALSE(c.format->CanLoadFile(&stream));
        EXPECT_EQ(c.format->LastError().toStdString(), "Bad File Format");
    }
}

// A file that a reader takes as its own and refuses gives the same reason, in words, whether it is opened, its facts
// are asked for or its metadata read, through the reader and through the registry.
TEST(RawFamily, ARefusedFileGivesOneReasonInWordsAtEveryEntry) {
    QTemporaryDir folder;
    const FileFormatManager manager{false, false, true, true, false};
    const FileFormatDng dng;
    const FileFormatRaf raf;
    RafSpec brokenPreview;
    brokenPreview.preview = previewJpeg(16, 8, "Virn RAF");
    // A marker that no JPEG has, just after the start of the preview.
    brokenPreview.preview.insert(2, QByteArray::fromHex("FF2E0004AAAA"));
    struct Case {
        const char* name;
        const FileFormatBase* format;
        QByteArray file;
        const char* reason;
    };
    const Case cases[] = {
        {"VC-5", &dng, refusedDng([](RawFields& f) { f.shorts(259, {9}); }),
         "The picture is stored with VC-5 compression, which cannot be read."},
        {"ZSTD", &dng, refusedDng([](RawFields& f) { f.shorts(259, {50000}); }),
         "The picture is stored with ZSTD compression, which cannot be read."},
        {"WebP", &dng, refusedDng([](RawFields& f) { f.shorts(259, {50001}); }),
         "The picture is stored with WebP compression, which cannot be read."},
        {"LZMA", &dng, refusedDng([](RawFields& f) { f.shorts(259, {34925}); }),
         "The picture is stored with LZMA compression, which cannot be read."},
        {"an unknown compression", &dng, refusedDng([](RawFields& f) { f.shorts(259, {4711}); }),
         "The picture is stored with a compression that cannot be read (number 4711)."},
        {"matrices that do not fit", &dng, refusedDng([](RawFields& f) {
             f.rationals(50727, {1, 1, 1}).srationals(50721, {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1});
         }),
         "The colour matrices of the file are damaged."},
        {"a RAF whose preview is damaged", &raf, rafFile(brokenPreview),
         "The file is damaged: its preview picture cannot be read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString("refused.") + c.format->Extension());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.file) == c.file.size());
        file.close();

        PixelPlane plane;
        SmartPtr<cProfile> profile;
        shared_ptr<MetaData> metaData = makeShared<MetaData>();
        ImageInfoStruct info;
        MemoryDevice loaded(c.file), facts(c.file), meta(c.file);
        EXPECT_FALSE(c.format->LoadPlane(&loaded.buffer, plane, profile, metaData, nullptr, nullptr));
        EXPECT_EQ(c.format->LastError().toStdString(), c.reason);
        EXPECT_FALSE(c.format->GetImageInfo(&facts.buffer, info));
        EXPECT_EQ(c.format->LastError().toStdString(), c.reason);
        EXPECT_FALSE(c.format->LoadMetaInfo(&meta.buffer, metaData));
        EXPECT_EQ(c.format->LastError().toStdString(), c.reason);

        EXPECT_FALSE(manager.LoadPlane(path, plane, metaData));
        EXPECT_EQ(manager.LastError().toStdString(), c.reason);
        EXPECT_FALSE(manager.GetImageInfo(path, info));
        EXPECT_EQ(manager.LastError().toStdString(), c.reason);
        EXPECT_FALSE(manager.LoadMetaInfo(path, metaData));
        EXPECT_EQ(manager.LastError().toStdString(), c.reason);
    }
}

// A RAF's embedded JPEG and a RW2's JpgFromRaw can be smaller than the thumbnail in their Exif block, as in files whose
// raw data are gone. A RW2 lists and takes its JpgFromRaw alone, at any size. A RAF lists its embedded JPEG, and the
// Exif thumbnail after it only where that lies as the JPEG does; it takes the Exif thumbnail where that reaches the
// size asked for, and its embedded JPEG, whatever its size, otherwise.
TEST(RawFamily, TheLargestStoredPreviewServesWhereNoneIsLargeEnough) {
    // An 8 x 8 picture behind the Exif block of a 16 x 12 one, whose thumbnail is 16 x 12.
    const QByteArray withExif = previewJpeg(16, 12, "Virn RAW");
    const qsizetype exifEnd = 4 + (qsizetype(uchar(withExif[4])) << 8 | uchar(withExif[5]));
    const std::vector<uchar> grey(8 * 8 * 3, 100);
    const QByteArray preview = withExif.left(exifEnd) + lossyJpeg(grey.data(), 8, 8, 3, 90).mid(2);
    RafSpec raf;
    raf.preview = preview;
    Rw2Spec rw2;
    rw2.preview = preview;
    const FileFormatRaf rafFormat;
    const FileFormatRw2 rw2Format;
    struct Case {
        const FileFormatBase* format;
        QByteArray file;
        std::list<ISize> sizes;
        std::vector<std::pair<unsigned, QSize>> thumbnails; ///< size asked for, image given
    };
    RafSpec rafAlike;
    rafAlike.preview = withExif;
    const Case cases[] = {
        // The Exif thumbnail reduced by 2 for 8, whole for 12; the embedded JPEG for 100.
        {&rafFormat, rafFile(raf), {{8, 8}, {16, 12}}, {{8u, QSize(8, 6)}, {12u, QSize(12, 9)}, {100u, QSize(8, 8)}}},
        {&rafFormat, rafFile(rafAlike), {{16, 12}, {16, 12}}, {{100u, QSize(16, 12)}}},
        {&rw2Format, rw2File(rw2), {{8, 8}}, {{8u, QSize(8, 8)}, {12u, QSize(8, 8)}, {100u, QSize(8, 8)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format->Extension());
        MemoryDevice memory(c.file);
        const std::list<ISize> sizes = c.format->GetThumbnailSizes(&memory.buffer);
        EXPECT_EQ(sizes, c.sizes);
        for (const auto& [asked, given] : c.thumbnails) {
            QImage image;
            ASSERT_TRUE(c.format->LoadThumbnail(&memory.buffer, image, asked, nullptr))
                << c.format->LastError().toStdString();
            EXPECT_EQ(image.size(), given) << asked;
        }
    }
}

// Where no stored preview serves the size asked for, these readers have no thumbnail: they list no size for one,
// answer false and leave the image as it was, as a load does with its preview. A RW2 develops its raw data instead.
TEST(RawFamily, WithoutAStoredPreviewThatServesThereIsNoThumbnail) {
    const FileFormatCr2 cr2;
    const Family f;
    Cr2Spec bare;
    bare.frame = cr2Scene(bare.frameWidth, bare.frameRows);
    Cr2Spec smallOnly = bare;
    const std::vector<uchar> grey(16 * 12 * 3, 120);
    smallOnly.thumbnail = lossyJpeg(grey.data(), 16, 12, 3, 90);
    KdcSpec kdcSmall;
    kdcSmall.preview = previewJpeg(32, 24, "Virn KDC");
    KdcSpec kdcBare;
    kdcBare.preview = previewJpeg(32, 24);
    RafSpec rafBroken;
    rafBroken.breakPreview = true;
    struct Case {
        const char* name;
        const FileFormatBase* format;
        QByteArray file;
        unsigned asked;
        std::list<ISize> sizes;
        bool made;
    };
    const Case cases[] = {
        {"CR2 without previews", &cr2, cr2File(bare), 16, {}, false},
        {"CR2 with a smaller one", &cr2, cr2File(smallOnly), 100, {{16, 12}}, false},
        {"KDC without previews", &f.kdc, kdcFile(KdcSpec{}), 16, {}, false},
        {"KDC with a smaller one", &f.kdc, kdcFile(kdcSmall), 100, {{32, 24}, {16, 12}}, false},
        {"KDC whose preview has no metadata", &f.kdc, kdcFile(kdcBare), 100, {}, false},
        {"MOS without previews", &f.mos, mosFile(MosSpec{}), 16, {}, false},
        {"RAF whose preview is broken", &f.raf, rafFile(rafBroken), 16, {}, false},
        {"SRW without previews", &f.srw, srwFile(SrwSpec{}), 16, {}, false},
        {"RW2 without previews", &f.rw2, rw2File(Rw2Spec{}), 16, {{28, 8}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDevice memory(c.file);
        EXPECT_EQ(c.format->GetThumbnailSizes(&memory.buffer), c.sizes);
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::cyan);
        const QImage before = image;
        EXPECT_EQ(c.format->LoadThumbnail(&memory.buffer, image, c.asked, nullptr), c.made)
            << c.format->LastError().toStdString();
        if (c.made)
            EXPECT_LE(std::max(image.width(), image.height()), int(c.asked));
        else
            EXPECT_EQ(image, before);
    }

    // What breaks a RAF's embedded JPEG in its decoding is said, where its Exif thumbnail is too small to serve: its
    // first component names a quantization table that it does not define, which shows only once decoding starts.
    QByteArray jpeg = previewJpeg(320, 240, "Virn RAF");
    const qsizetype frame = jpeg.lastIndexOf(QByteArray::fromHex("FFC0"));
    ASSERT_GT(frame, 0);
    jpeg[frame + 12] = 3;
    RafSpec rafCut;
    rafCut.preview = jpeg;
    MemoryDevice memory(rafFile(rafCut));
    ASSERT_EQ(f.raf.GetThumbnailSizes(&memory.buffer).front(), ISize(320, 240)) << "the header still reads";
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    const QImage before = image;
    f.raf.ClearLastError();
    EXPECT_FALSE(f.raf.LoadThumbnail(&memory.buffer, image, 200, nullptr));
    EXPECT_EQ(image, before);
    EXPECT_FALSE(f.raf.LastError().isEmpty());
}

TEST(RawFamily, TruncationsAndFlippedBytesNeverCrash) {
    // Under the sanitizers these must end in false or a partial picture, never a crash or a hang.
    KdcSpec kdc;
    kdc.preview = previewJpeg(16, 12);
    MosSpec mos;
    mos.jpeg = true;
    RafSpec exr;
    exr.kind = RafKind::Exr;
    const std::pair<const FileFormatBase*, QByteArray> files[] = {
        {new FileFormatKdc, kdcFile(kdc)},
        {new FileFormatMos, mosFile(mos)},
        {new FileFormatRaf, rafFile(exr)},
        {new FileFormatRw2, rw2File(Rw2Spec{})},
    };
    for (const auto& [format, whole] : files) {
        const std::unique_ptr<const FileFormatBase> owner(format);
        SCOPED_TRACE(format->Extension());
        for (qsizetype length : {qsizetype(8), qsizetype(64), whole.size() / 3, whole.size() / 2, whole.size() - 7}) {
            MemoryDevice memory(whole.left(length));
            PixelPlane plane;
            SmartPtr<cProfile> profile;
            shared_ptr<MetaData> metaData = makeShared<MetaData>();
            format->LoadPlane(&memory.buffer, plane, profile, metaData, nullptr, nullptr);
        }
        for (qsizetype at = 0; at < whole.size(); at += 37) {
            QByteArray file = whole;
            file[at] = char(~file[at]);
            MemoryDevice memory(file);
            PixelPlane plane;
            SmartPtr<cProfile> profile;
            shared_ptr<MetaData> metaData = makeShared<MetaData>();
            QImage image;
            format->LoadRawData(&memory.buffer, plane, profile, metaData, nullptr);
            format->LoadThumbnail(&memory.buffer, image, 16, nullptr);
        }
    }
}

} // namespace
} // namespace Nirax::Test
