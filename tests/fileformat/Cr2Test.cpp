// CR2 files from the test writer: the raw frame in slices and the reduced sizes sample by sample, the maker note's
// records, the stream header, previews, the signature against the other raw classes, hostile slices and truncations,
// and the metadata-only file of the samples.
#include "fileformat/RawLoad.h"
#include "fileformat/raw/canon/CanonTables.h"
#include "fileformat/raw/canon/Cr2FileStruct.h"
#include "fileformat/raw/canon/FileFormatCr2.h"
#include "fileformat/raw/canon/FileFormatCrw.h"
#include "fileformat/raw/dng/FileFormatDng.h"
#include "fileformat/raw/srw/FileFormatSrw.h"
#include "fileformat/shared/Cr2Writer.h"
#include "fileformat/shared/RawWriter.h"
#include "fileformat/shared/SrwWriter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Nirax::Test {
namespace {

using namespace DataStorage;
using FileFormat::Cr2FileStruct;
using FileFormat::FileFormatCr2;

Loaded loadCr2(const QByteArray& file, bool raw = true) {
    return loadRaw<FileFormatCr2>(file, raw);
}

/// The reader of a file, with its metadata read.
struct Read {
    QBuffer buffer;
    std::unique_ptr<Cr2FileStruct> reader;
    PContainerNode root;
    bool ok = false;
    explicit Read(const QByteArray& file) {
        buffer.setData(file);
        buffer.open(QIODevice::ReadOnly);
        reader = std::make_unique<Cr2FileStruct>(&buffer);
        ok = reader->ReadMetaData(root);
    }
};

/// A mosaic frame whose masked border is black, so that the measured black level is 0.
Cr2Spec mosaicSpec(std::vector<quint32> segmentation = {}) {
    Cr2Spec spec;
    spec.left = 6;
    spec.frame = cr2Scene(spec.frameWidth, spec.frameRows);
    for (unsigned y = 0; y < spec.frameRows; ++y)
        for (unsigned x = 0; x < spec.frameWidth; ++x)
            if (x < spec.left || y < spec.top)
                spec.frame[y * spec.frameWidth + x] = 0;
    spec.segmentation = std::move(segmentation);
    return spec;
}

/// The reduced sizes' conversion of one pixel, as the camera maker's rule states it.
std::array<int, 3> sraw(unsigned modelId, unsigned code, int y, int cb, int cr) {
    const auto clamp = [](int v) { return std::clamp(v, 0, 65535); };
    if (modelId > 0x80000217) {
        const int q = int(4 * code + 4);
        const int b = qint16(quint16(4 * cb + q)), r = qint16(quint16(4 * cr + q));
        return {clamp(y + (200 * b + 22929 * r) / 16384), clamp(y + (-11751 * r - 5640 * b) / 16384),
                clamp(y + (29040 * b - 101 * r) / 16384)};
    }
    const int b = qint16(quint16(cb - 16384)), r = qint16(quint16(cr - 16384));
    const int e = (778 * b + 2048 * r) / 4096;
    return {clamp(y + r - 512), clamp(y - e - 512), clamp(y + b - 512)};
}

TEST(Cr2, RawDataOfEveryLayoutKeepsItsSamples) {
    struct Case {
        const char* name;
        std::vector<quint32> segmentation;
    };
    const Case mosaics[] = {
        {"one slice", {}},
        {"three slices", {2, 12, 16}},
        {"three slices of odd widths", {2, 13, 14}},
    };
    for (const Case& c : mosaics) {
        SCOPED_TRACE(c.name);
        const Cr2Spec spec = mosaicSpec(c.segmentation);
        const Loaded raw = loadCr2(cr2File(spec));
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        const unsigned width = spec.sensorWidth - spec.left - spec.right;
        const unsigned height = spec.sensorHeight - spec.top - spec.bottom;
        ASSERT_EQ(raw.plane.size(), ISize(int(width), int(height)));
        constexpr Channel channels[] = {Channel::Red, Channel::Green, Channel::Blue};
        constexpr unsigned rggb[4] = {0, 1, 1, 2};
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x) {
                const unsigned sx = x + spec.left, sy = y + spec.top;
                const float expected = float(spec.frame[sy * spec.frameWidth + sx]) / 4095.0f;
                const unsigned color = rggb[(sy & 1) * 2 + (sx & 1)];
                for (unsigned k = 0; k < 3; ++k)
                    ASSERT_FLOAT_EQ(sampleAt<float>(raw.plane, channels[k], int(x), int(y)),
                                    k == color ? expected : 0.0f)
                        << x << ", " << y << " colour " << k;
            }
    }

    struct Reduced {
        const char* name;
        unsigned blockSamples;
        quint32 modelId;
        std::vector<quint32> segmentation;
        unsigned right = 0; ///< an odd width leaves the last pair's right pixel out
    };
    const Reduced reduced[] = {
        {"4 samples a block, a right margin of one", 4, 0x80000999, {1, 16, 24}, 1},
        {"4 samples a block, offsets from zero", 4, 0x80000999, {1, 16, 24}},
        {"4 samples a block, offsets from the middle", 4, 0x02000000, {1, 20, 20}},
        {"6 samples a block, two rows each", 6, 0x80000999, {1, 30, 30}},
    };
    for (const Reduced& c : reduced) {
        SCOPED_TRACE(c.name);
        const unsigned blockSamples = c.blockSamples, rowsPerBlock = blockSamples / 2 - 1;
        const unsigned code = blockSamples == 4 ? 1 : 3;
        const bool middle = c.modelId <= 0x80000217;
        Cr2Spec spec;
        spec.blockSamples = blockSamples;
        spec.srawQuality = 1;
        spec.precision = 15;
        spec.modelId = c.modelId;
        spec.segmentation = c.segmentation;
        spec.left = spec.bottom = 0;
        spec.right = c.right;
        spec.top = 1;
        const unsigned pixels = 20, rows = 10, visible = pixels - c.right;
        spec.frameWidth = pixels / 2 * blockSamples;
        spec.frameRows = spec.top + rows / rowsPerBlock;
        spec.sensorWidth = pixels;
        spec.sensorHeight = spec.top + rows;
        for (unsigned y = 0; y < spec.frameRows; ++y)
            for (unsigned b = 0; b < pixels / 2; ++b) {
                for (unsigned l = 0; l < blockSamples - 2; ++l)
                    spec.frame.push_back(quint16(900 + 37 * b + 101 * y + 13 * l));
                spec.frame.push_back(quint16((middle ? 16384 : 0) + 50 * b - 200));
                spec.frame.push_back(quint16((middle ? 16384 : 0) + 300 - 70 * y));
            }
        // The first visible block is darker than black in every colour, so that the measured black level is 0.
        const std::size_t first = std::size_t(spec.frameWidth) * spec.top;
        for (unsigned l = 0; l < blockSamples - 2; ++l)
            spec.frame[first + l] = middle ? 300 : quint16(-30);
        spec.frame[first + blockSamples - 2] = middle ? 16384 : 0;
        spec.frame[first + blockSamples - 1] = middle ? 16384 : 0;

        const QByteArray file = cr2File(spec);
        const Loaded raw = loadCr2(file);
        ASSERT_TRUE(raw.ok) << raw.error.toStdString();
        EXPECT_TRUE(raw.warning.isEmpty()) << raw.warning.toStdString();
        ASSERT_EQ(raw.plane.size(), ISize(int(visible), int(rows)));
        // A stream cut in half still loads, and says that part of the picture is missing.
        const qsizetype scan = file.lastIndexOf(QByteArray::fromHex("FFDA"));
        const Loaded cut = loadCr2(file.left(scan + (file.size() - scan) / 2));
        ASSERT_TRUE(cut.ok) << cut.error.toStdString();
        EXPECT_EQ(cut.warning, errorText(ErrorText::PartOfPictureMissing));
        for (unsigned row = 0; row < rows; ++row)
            for (unsigned x = 0; x < visible; ++x) {
                const quint16* block = spec.frame.data() + std::size_t(spec.top + row / rowsPerBlock) * spec.frameWidth
                                       + std::size_t(x / 2) * blockSamples;
                const int y = qint16(block[2 * (row % rowsPerBlock) + x % 2]);
                const auto rgb = sraw(c.modelId, code, y, block[blockSamples - 2], block[blockSamples - 1]);
                const Channel channels[] = {Channel::Red, Channel::Green, Channel::Blue};
                for (unsigned k = 0; k < 3; ++k)
                    ASSERT_FLOAT_EQ(sampleAt<float>(raw.plane, channels[k], int(x), int(row)), float(rgb[k]) / 16383.0f)
                        << x << ", " << row << " colour " << k;
            }
    }
}

TEST(Cr2, BlackLevelFromTheMaskedColumnsIsTakenOffTheWhite) {
    Cr2Spec spec = mosaicSpec();
    for (unsigned y = 0; y < spec.frameRows; ++y)
        for (unsigned x = 0; x < spec.left; ++x)
            spec.frame[y * spec.frameWidth + x] = 256;
    Read read(cr2File(spec));
    ASSERT_TRUE(read.ok);
    // Columns 3 to 5 of the masked border: half the left margin and three more.
    EXPECT_EQ(read.reader->blackMask.left, 3u);
    EXPECT_EQ(read.reader->blackMask.right, 6u);
    read.reader->SetCodec();
    PixelPlane mosaic;
    read.reader->ReadImage(mosaic, nullptr);
    ASSERT_EQ(read.reader->BlackLevel.size(), 3u);
    for (const unsigned short black : read.reader->BlackLevel)
        EXPECT_NEAR(black, 256, 1);
    EXPECT_EQ(read.reader->WhiteLevel,
              4095u - *std::min_element(read.reader->BlackLevel.begin(), read.reader->BlackLevel.end()));
    EXPECT_EQ(read.reader->AutoNeutral.size(), 3u);
}

TEST(Cr2, MakerNoteFillsTheSensor) {
    Cr2Spec spec = mosaicSpec();
    Read plain(cr2File(spec));
    ASSERT_TRUE(plain.ok);
    const Cr2FileStruct& sensor = *plain.reader;
    EXPECT_EQ(sensor.Make, "Canon");
    EXPECT_EQ(sensor.Model, "Canon EOS Virn");
    EXPECT_EQ(sensor.ModelId, 0x80000999u);
    EXPECT_EQ(sensor.LensInfo, (std::vector<float>{18, 55, 3.5f, 5.6f}));
    EXPECT_NEAR(sensor.FNumber, 5.6f, 1e-4);
    EXPECT_EQ(sensor.ISO, 400u);
    EXPECT_EQ(sensor.BitsPerSample, 12u);
    EXPECT_EQ(sensor.WhiteLevel, 4095u);
    EXPECT_EQ(sensor.MarginLeft, 6u);
    EXPECT_EQ(sensor.MarginTop, 2u);
    EXPECT_EQ(sensor.MarginRight, 2u);
    EXPECT_EQ(sensor.MarginBottom, 2u);
    EXPECT_EQ(sensor.MosaicType, int(FileFormat::MosaicKind::Bayer));
    EXPECT_EQ(sensor.sliceWidths, (std::vector<unsigned>{40}));
    EXPECT_EQ(plain.root.FindContainer("/TMP/MakerNote").GetDataNode("ModelID").GetValue().toUInt(), 0x80000999u);
    EXPECT_FALSE(plain.root.FindContainer("/TMP/MakerNote/SensorInfo").IsEmpty());
    EXPECT_TRUE(plain.root.FindContainer("/TMP/MakerNote").GetDataNode("Unknown (224)").IsEmpty());

    // The margin table: a fixed right margin, and a left margin taken down to 0.
    struct Margins {
        quint32 modelId;
        unsigned left, right, expectedLeft, expectedRight;
    };
    for (const Margins& m :
         {Margins{0x02920000, 30, 2, 10, 8}, Margins{0x02460000, 100, 2, 0, 0}, Margins{0x80000999, 30, 2, 30, 2}}) {
        SCOPED_TRACE(m.modelId);
        Cr2Spec table = spec;
        table.modelId = m.modelId;
        table.left = m.left;
        table.right = m.right;
        table.sensorWidth = 200;
        Read read(cr2File(table));
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.reader->MarginLeft, m.expectedLeft);
        EXPECT_EQ(read.reader->MarginRight, m.expectedRight);
    }

    // The camera's orientation overrides that of IFD0; a value it does not know leaves it.
    for (const auto& [stored, expected] : {std::pair{0, 1}, {1, 6}, {2, 8}, {3, 3}}) {
        SCOPED_TRACE(stored);
        Cr2Spec turned = spec;
        turned.orientation = 3;
        turned.modelId = 0x80000169;
        turned.cameraInfo = QByteArray(60, '\0');
        turned.cameraInfo[48] = char(stored);
        Read read(cr2File(turned));
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.reader->Orientation, expected);
    }

    // Reduced sizes keep the white balance in AnalogBalance, and lose no rows at the bottom.
    Cr2Spec reduced = spec;
    reduced.srawQuality = 2;
    reduced.colorBalance.assign(582, 0);
    reduced.colorBalance[25] = 600, reduced.colorBalance[26] = 300, reduced.colorBalance[27] = 400;
    reduced.colorBalance[28] = 500;
    Read small(cr2File(reduced));
    ASSERT_TRUE(small.ok);
    EXPECT_EQ(small.reader->MosaicType, 0);
    EXPECT_EQ(small.reader->MarginBottom, 0u);
    EXPECT_EQ(small.reader->AsShotNeutral, (std::vector<double>{1, 1, 1}));
    EXPECT_DOUBLE_EQ(small.reader->AnalogBalance(0, 0), 2.0);
    EXPECT_DOUBLE_EQ(small.reader->AnalogBalance(2, 2), 1.25);

    // A maker note without entries, or without the raw directory, is no CR2 picture.
    Cr2Spec empty = spec;
    empty.makerNoteEntries = 0;
    EXPECT_FALSE(Read(cr2File(empty)).ok);
    Cr2Spec noRaw = spec;
    noRaw.rawDirectory = false;
    EXPECT_FALSE(Read(cr2File(noRaw)).ok);
}

TEST(Cr2, WhiteBalanceOfEveryRecordLayout) {
    struct Case {
        const char* name;
        std::size_t values;  ///< of the colour record (0: none)
        std::vector<int> at; ///< red level, its green, blue level, its green
        bool asBytes;
        int shotWhiteBalance; ///< for the camera record; -1: no ShotInfo
        float red, blue;
    };
    const Case cases[] = {
        {"2560 values", 2560, {71, 72, 74, 73}, false, -1, 1.5f, 0.8f},
        {"653 values", 653, {34, 35, 37, 36}, false, -1, 1.5f, 0.8f},
        {"582 values", 582, {25, 26, 28, 27}, false, -1, 1.5f, 0.8f},
        {"582 values stored as bytes", 582, {25, 26, 28, 27}, true, -1, 1.5f, 0.8f},
        {"700 values", 700, {63, 64, 66, 65}, false, -1, 1.5f, 0.8f},
        {"100 values: too short, the camera record unread", 100, {63, 64, 66, 65}, false, 5, 1.0f, 1.0f},
        {"camera record, setting 5", 0, {59, 58, 60, 61}, false, 5, 1.5f, 0.8f},
        {"camera record, setting 20", 0, {3, 2, 4, 5}, false, 20, 1.5f, 0.8f},
        {"camera record, no setting", 0, {11, 10, 12, 13}, false, -1, 1.5f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cr2Spec spec = mosaicSpec();
        std::vector<quint32>& record = c.values ? spec.colorBalance : spec.cameraWhiteBalance;
        record.assign(c.values ? c.values : 80, 7);
        if (c.at[0] < int(record.size())) {
            record[std::size_t(c.at[0])] = 600, record[std::size_t(c.at[1])] = 400;
            record[std::size_t(c.at[2])] = 400, record[std::size_t(c.at[3])] = 500;
        }
        if (c.values == 100)
            spec.cameraWhiteBalance.assign(80, 300);
        spec.colorBalanceAsBytes = c.asBytes;
        spec.shotWhiteBalance = c.shotWhiteBalance;
        Read read(cr2File(spec));
        ASSERT_TRUE(read.ok);
        EXPECT_FLOAT_EQ(read.reader->WhiteBalance[0], c.red);
        EXPECT_FLOAT_EQ(read.reader->WhiteBalance[2], c.blue);
        EXPECT_FLOAT_EQ(read.reader->WhiteBalance[1], 1.0f);
    }
}

TEST(Cr2, MakerNoteNamesAndColourMatrices) {
    using FileFormat::Canon::cr2MakerNoteName;
    EXPECT_EQ(cr2MakerNoteName(169), "ColorBalance");
    EXPECT_EQ(cr2MakerNoteName(16385), "ColorBalance");
    EXPECT_EQ(cr2MakerNoteName(160), "ProccessingInfo");
    EXPECT_EQ(cr2MakerNoteName(16387), "ColorInfo");
    for (const unsigned unknown : {0u, 17u, 155u, 225u, 16386u})
        EXPECT_EQ(cr2MakerNoteName(unknown), "Unknown (" + QByteArray::number(unknown) + ")");

    Read read(cr2File(mosaicSpec()));
    ASSERT_TRUE(read.ok);
    Cr2FileStruct& sensor = *read.reader;
    // A model of the table with an identity balance keeps its matrices; an unknown one gets the default, which the
    // balance scales row by row.
    sensor.ModelId = 0x80000169;
    sensor.SetMatrix();
    EXPECT_DOUBLE_EQ(sensor.ColorMatrix1(0, 0), 0.7064);
    EXPECT_DOUBLE_EQ(sensor.ColorMatrix2(2, 2), 0.7326);
    sensor.ModelId = 0;
    sensor.AnalogBalance = DMatrix::AsDiagonal({2.0, 1.0, 0.5});
    sensor.SetMatrix();
    EXPECT_DOUBLE_EQ(sensor.ColorMatrix1(0, 0), 2 * 1.9627);
    EXPECT_DOUBLE_EQ(sensor.ColorMatrix2(2, 2), 0.5 * 1.3492);
    EXPECT_DOUBLE_EQ(sensor.ColorMatrix1(1, 1), 1.9161);
}

/// A reader over a TIFF header followed by the given lossless-JPEG header, positioned at it.
struct HeaderRead {
    QBuffer buffer;
    std::unique_ptr<Cr2FileStruct> reader;
    bool ok = false;
    explicit HeaderRead(const QByteArray& jpeg) {
        buffer.setData(QByteArray("II\x2a\0\x10\0\0\0CR\x02\0\0\0\0\0", 16) + jpeg);
        buffer.open(QIODevice::ReadOnly);
        reader = std::make_unique<Cr2FileStruct>(&buffer);
        reader->Seek(16);
        ok = reader->ReadHeader();
    }
};

QByteArray segment(quint16 marker, const QByteArray& payload) {
    return numbers({marker, quint32(payload.size() + 2)}, 2, true) + payload;
}

TEST(Cr2, StreamHeader) {
    const QByteArray start = QByteArray::fromHex("FFD8");
    // Three components, predictor 1, and the point transform.
    const auto scanOf = [](char transform) {
        return segment(0xFFDA, QByteArray::fromHex(QByteArray("030100020003000100") + '0' + transform));
    };
    const QByteArray scan = scanOf('0');
    const auto frame = [](unsigned precision, unsigned sampling) {
        return segment(0xFFC3, QByteArray::fromHex(QByteArray::number(precision, 16).rightJustified(2, '0') + "0010"
                                                   + "0100" + "03" + "01" + QByteArray::number(sampling, 16) + "00"
                                                   + "02110003" + "1100"));
    };
    struct Case {
        const char* name;
        QByteArray jpeg;
        bool ok;
        unsigned precision, width, components, code;
    };
    const Case cases[] = {
        {"15 bits, 2 x 1", start + frame(15, 0x21) + scan, true, 15, 128, 4, 1},
        {"15 bits, 2 x 2", start + frame(15, 0x22) + scan, true, 15, 128, 6, 3},
        {"14 bits, point transform 2", start + frame(14, 0x11) + scanOf('2'), true, 12, 256, 3, 0},
        {"no start of image", frame(14, 0x11) + scan, false, 0, 0, 0, 0},
        {"a scan too short for its components", start + frame(14, 0x11) + segment(0xFFDA, QByteArray::fromHex("03")),
         false, 14, 256, 3, 0},
        {"a segment length under 2", start + numbers({0xFFC3, 1}, 2, true) + scan, false, 0, 0, 0, 0},
        {"a frame too short for its component", start + segment(0xFFC3, QByteArray::fromHex("0e0010")) + scan, false, 0,
         0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeaderRead read(c.jpeg + QByteArray(32, '\0'));
        EXPECT_EQ(read.ok, c.ok);
        EXPECT_EQ(read.reader->precision, c.precision);
        EXPECT_EQ(read.reader->frameWidth, c.width);
        EXPECT_EQ(read.reader->components, c.components);
        EXPECT_EQ(read.reader->samplingCode, c.code);
        EXPECT_EQ(read.reader->ByteOrder(), FileFormat::littleEndian) << "the reader's own order comes back";
    }
    // Of two table segments the second stands.
    HeaderRead tables(start + segment(0xFFC4, "first") + segment(0xFFC4, "second!") + frame(14, 0x11) + scan);
    EXPECT_TRUE(tables.ok);
    EXPECT_EQ(tables.reader->huffmanTables, (std::vector<uchar>{'s', 'e', 'c', 'o', 'n', 'd', '!'}));
}

TEST(Cr2, SignatureBelongsToCr2FilesOnly) {
    const QByteArray cr2 = cr2File(mosaicSpec());
    QByteArray big = cr2;
    big.replace(0, 4, QByteArray("MM\0\x2a", 4));
    const CrwCamera camera{"10-bit", 48, 24, 10, false, 0, 2, 4, 4, 0};
    RawImage small;
    small.width = small.height = 8;
    small.samples.assign(64, 100);
    struct Case {
        const char* name;
        QByteArray file;
        bool cr2;
    };
    const Case cases[] = {
        {"CR2", cr2, true},
        {"big-endian CR2", big, false},
        {"eleven bytes", cr2.left(11), false},
        {"CRW", crwFile(camera, crwScene(camera)), false},
        {"SRW", srwFile(SrwSpec()), false},
        {"DNG", dngFile(small, RawFields(false).bytes(50706, QByteArray::fromHex("01040000"))), false},
        {"plain TIFF", tiffContainer({RawFields(false), {QByteArray(16, '\0')}, false}, {}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer buffer;
        buffer.setData(c.file);
        FileFormatCr2 format;
        EXPECT_EQ(format.CanLoadFile(&buffer), c.cr2);
        if (!c.cr2) {
            EXPECT_EQ(format.LastError(), errorText(ErrorText::BadFileFormat));
        }
    }
    const auto refusedBy = [&](const FileFormat::FileFormatBase& other) {
        QBuffer buffer;
        buffer.setData(cr2);
        EXPECT_FALSE(other.CanLoadFile(&buffer)) << other.Extension();
    };
    refusedBy(FileFormat::FileFormatCRW());
    refusedBy(FileFormat::FileFormatSRW());
    refusedBy(FileFormat::FileFormatDng());
}

TEST(Cr2, HostileSlicesMarginsAndTruncations) {
    struct Case {
        const char* name;
        Cr2Spec spec;
    };
    Cr2Spec pastTheLine = mosaicSpec({2, 16, 16});
    Cr2Spec marginPastSlice = mosaicSpec({3, 4, 28});
    Cr2Spec threeSamples = mosaicSpec();
    threeSamples.srawQuality = 1;
    Cr2Spec countPastWidth = mosaicSpec({0xFFFF, 1, 1});
    // A sensor row and a count of slices of 32 bits each, which are not to size anything before they are checked.
    Cr2Spec countOf32Bits = mosaicSpec({0xFFFFFF00u, 1, 1});
    countOf32Bits.wideNumbers = true;
    countOf32Bits.sensorWidth = 0xFFFFFF00u;
    const Case cases[] = {
        {"slices wider than the sensor", pastTheLine},
        {"a left margin wider than its slice", marginPastSlice},
        {"a reduced size of two samples a block", threeSamples},
        {"more slices than the sensor has columns", countPastWidth},
        {"a sensor and a count of slices of 32 bits", countOf32Bits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded raw = loadCr2(cr2File(c.spec));
        EXPECT_FALSE(raw.ok);
        EXPECT_EQ(raw.error, errorText(ErrorText::DamagedFile));
    }

    // The stream ends inside the third slice: its lower rows stay black, the first two slices are whole.
    const Cr2Spec spec = mosaicSpec({2, 12, 16});
    const QByteArray whole = cr2File(spec);
    const QByteArray cut = whole.left(whole.size() - 90);
    const Loaded partial = loadCr2(cut);
    ASSERT_TRUE(partial.ok) << partial.error.toStdString();
    EXPECT_EQ(partial.warning, errorText(ErrorText::PartOfPictureMissing));
    EXPECT_TRUE(loadCr2(whole).warning.isEmpty());
    const auto sum = [&](int x, int y) {
        return sampleAt<float>(partial.plane, Channel::Red, x, y) + sampleAt<float>(partial.plane, Channel::Green, x, y)
               + sampleAt<float>(partial.plane, Channel::Blue, x, y);
    };
    const int last = partial.plane.height() - 1;
    EXPECT_GT(sum(10, last), 0.0f);
    EXPECT_EQ(sum(partial.plane.width() - 1, last), 0.0f);
    EXPECT_GT(sum(partial.plane.width() - 1, 0), 0.0f);

    // No stream at all is no picture; and every truncation fails or loads, none crashes.
    const qsizetype scan = whole.lastIndexOf(QByteArray::fromHex("FFDA"));
    EXPECT_EQ(loadCr2(whole.left(scan + 12)).error, errorText(ErrorText::DamagedFile));
    for (int size = 0; size < whole.size(); size += 11)
        (void)loadCr2(whole.left(size), false);
}

TEST(Cr2, PreviewsAreOfferedAndABrokenOneDoesNotStopTheLoad) {
    std::vector<uchar> pixels(64 * 48 * 3, 140);
    Cr2Spec spec = mosaicSpec();
    spec.preview = lossyJpeg(pixels.data(), 64, 48, 3, 90);
    spec.thumbnail = lossyJpeg(pixels.data(), 16, 12, 3, 90);
    const QByteArray file = cr2File(spec);
    FileFormatCr2 format;
    QBuffer buffer;
    buffer.setData(file);
    const std::list<ISize> sizes = format.GetThumbnailSizes(&buffer);
    EXPECT_EQ(sizes, (std::list<ISize>{ISize(64, 48), ISize(16, 12)})) << "the small RGB picture of IFD2 is not one";
    QImage image;
    ASSERT_TRUE(format.LoadThumbnail(&buffer, image, 32, nullptr)) << format.LastError().toStdString();
    EXPECT_EQ(std::max(image.width(), image.height()), 32);
    // Larger than every stored picture: no thumbnail, rather than an empty picture reported as one.
    QImage none;
    EXPECT_FALSE(format.LoadThumbnail(&buffer, none, 100, nullptr));
    EXPECT_TRUE(none.isNull());

    // The stored picture chosen is the thumbnail or nothing: one that cannot be decoded fails the request with its
    // reason, and no other one stands in.
    Cr2Spec cutPreview = spec;
    cutPreview.preview = spec.preview.left(spec.preview.size() / 2);
    QBuffer cutFile;
    cutFile.setData(cr2File(cutPreview));
    QImage fallback;
    format.ClearLastError();
    EXPECT_FALSE(format.LoadThumbnail(&cutFile, fallback, 32, nullptr));
    EXPECT_FALSE(format.LastError().isEmpty());
    EXPECT_TRUE(fallback.isNull());
    QImage smaller;
    ASSERT_TRUE(format.LoadThumbnail(&cutFile, smaller, 12, nullptr)) << format.LastError().toStdString();
    EXPECT_EQ(std::max(smaller.width(), smaller.height()), 12);

    Cr2Spec broken = spec;
    broken.preview = spec.preview.left(60);
    broken.thumbnail.clear();
    QBuffer brokenFile;
    brokenFile.setData(cr2File(broken));
    PixelPlane plane;
    SmartPtr<cProfile> profile;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    QImage preview;
    ASSERT_TRUE(format.LoadPlane(&brokenFile, plane, profile, metaData, &preview, nullptr))
        << format.LastError().toStdString();
    EXPECT_EQ(plane.size(), ISize(32, 20));
    EXPECT_TRUE(preview.isNull()) << "a stored preview that cannot be read gives none, and the load succeeds";
    // The load's preview is the reduced-resolution picture of IFD1, whatever its size, not the full-size one of IFD0
    // that a thumbnail of 160 would take.
    Cr2Spec large = spec;
    const std::vector<uchar> more(200 * 150 * 3, 140);
    large.preview = lossyJpeg(more.data(), 200, 150, 3, 90);
    QBuffer largeFile;
    largeFile.setData(cr2File(large));
    QImage stored;
    ASSERT_TRUE(format.LoadPlane(&largeFile, plane, profile, metaData, &stored, nullptr));
    EXPECT_EQ(stored.size(), QSize(16, 12));
}

TEST(Cr2, EveryEntryPointAgreesOnATurnedPicture) {
    Cr2Spec spec = mosaicSpec();
    spec.orientation = 6;
    const QByteArray file = cr2File(spec);
    FileFormatCr2 format;
    QBuffer buffer;
    buffer.setData(file);
    ImageInfoStruct info;
    ASSERT_TRUE(format.GetImageInfo(&buffer, info)) << format.LastError().toStdString();
    EXPECT_EQ(ISize(info.width, info.height), ISize(20, 32));
    EXPECT_EQ(std::pair(info.bitsPerSample, info.channelCount), std::pair(int(spec.precision), 1));
    // Borders that leave no rows give the facts, and false.
    Cr2Spec noRows = spec;
    noRows.top = noRows.sensorHeight - noRows.bottom;
    QBuffer noRowsFile;
    noRowsFile.setData(cr2File(noRows));
    ImageInfoStruct empty;
    EXPECT_FALSE(format.GetImageInfo(&noRowsFile, empty));
    EXPECT_EQ(std::tuple(empty.width, empty.height, empty.bitsPerSample, empty.channelCount), std::tuple(0, 32, 12, 1));
    shared_ptr<MetaData> meta = makeShared<MetaData>();
    ASSERT_TRUE(format.LoadMetaInfo(&buffer, meta));
    EXPECT_EQ(meta->GetValue("/STD", "Width").toInt(), 20);
    EXPECT_EQ(meta->GetValue("/STD", "Height").toInt(), 32);
    EXPECT_EQ(meta->GetValue("/TMP/FileHints", "FileFormat").toByteArray(), "CR2");
    const QVariant unit = meta->GetValue("/STD", "ResolutionUnit");
    EXPECT_EQ(std::pair(unit.typeId(), unit.toInt()), std::pair(int(QMetaType::Int), 2)) << "a signed integer";
    const Loaded picture = loadCr2(file, false);
    ASSERT_TRUE(picture.ok) << picture.error.toStdString();
    EXPECT_EQ(picture.plane.size(), ISize(20, 32));
    EXPECT_EQ(picture.plane.channelType(Channel::Red), ChannelType::UInt16);
    // The raw data stay as the sensor holds them.
    EXPECT_EQ(loadCr2(file).plane.size(), ISize(32, 20));
}

TEST(Cr2, TheRegistryOpensCr2BeforeTiff) {
    QTemporaryDir folder;
    QFile out(folder.filePath("photo.cr2"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(cr2File(mosaicSpec()));
    out.close();
    FileFormatManager manager{false, false, true, true, false};
    PixelPlane plane;
    shared_ptr<MetaData> metaData = makeShared<MetaData>();
    ASSERT_TRUE(manager.LoadPlane(out.fileName(), plane, metaData)) << manager.LastError().toStdString();
    EXPECT_EQ(plane.size(), ISize(32, 20));
    EXPECT_EQ(metaData->GetValue("/TMP/FileHints", "FileFormat").toByteArray(), "CR2");
}

TEST(Cr2, TheMetadataOnlyFileOfTheSamples) {
    SKIP_WITHOUT_SAMPLES();
    FileFormatManager manager{false, false, true, true, false};
    const QString path = samplePath("raw/metadata-only/canon-350d.cr2");
    shared_ptr<MetaData> info = makeShared<MetaData>();
    ASSERT_TRUE(manager.LoadMetaInfo(path, info)) << manager.LastError().toStdString();
    EXPECT_EQ(info->GetValue("/TMP/FileHints", "FileFormat").toByteArray(), "CR2");
    EXPECT_EQ(info->GetValue("/TMP/FILTER_Raw", "Model").toString(), "Canon EOS 350D DIGITAL");
    EXPECT_EQ(info->GetValue("/TMP/MakerNote", "ModelID").toUInt(), 0x80000189u);
    // The balance of the 582-value record: red above 1, blue above 1, as under daylight.
    EXPECT_GT(info->GetValue("/TMP/FILTER_Raw", "WhiteBalance0").toFloat(), 1.0f);
    EXPECT_GT(info->GetValue("/TMP/FILTER_Raw", "WhiteBalance2").toFloat(), 1.0f);
    // The sample data were removed: that is said, not shown as black; and so is a preview cut short.
    PixelPlane picture;
    shared_ptr<MetaData> meta = makeShared<MetaData>();
    EXPECT_FALSE(manager.LoadPlane(path, picture, meta));
    EXPECT_EQ(manager.LastError(), errorText(ErrorText::DamagedFile));
    // Its stored pictures are cut short too, so it has no thumbnail.
    QImage thumbnail;
    EXPECT_FALSE(manager.LoadThumbnail(path, thumbnail, 160));
    EXPECT_TRUE(thumbnail.isNull());
}

} // namespace
} // namespace Nirax::Test
