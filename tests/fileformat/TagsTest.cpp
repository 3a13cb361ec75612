#include "fileformat/MemoryReadWrite.h"
#include "fileformat/StandardMetaData.h"
#include "fileformat/tags/Rational.h"
#include "fileformat/tags/TagText.h"
#include "fileformat/tags/TagsFileStruct.h"

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QtEndian>

#include <ctime>
#include <random>

using namespace Nirax::Document;
using namespace Nirax::Document::FileFormat;

namespace {

const QByteArray header = QByteArray::fromHex("4d4d002a00000008");

PContainerNode readTags(const QByteArray& bytes) {
    MemoryDevice device(bytes);
    PContainerNode root;
    EXPECT_TRUE(TagsFileStruct(&device.buffer, 0).ReadMetaData(root));
    return root;
}

struct RawEntry {
    quint16 id;
    FieldType type;
    quint32 count;
    quint32 field;
};

/// Big-endian; 6 bytes and 12 an entry.
QByteArray directory(const std::vector<RawEntry>& entries, quint32 next = 0) {
    MemoryReadWrite writer(bigEndian);
    writer.WriteWord(quint16(entries.size()));
    for (const RawEntry& entry : entries) {
        writer.WriteWord(entry.id);
        writer.WriteWord(quint16(entry.type));
        writer.WriteLong(entry.count);
        writer.WriteLong(entry.field);
    }
    writer.WriteLong(next);
    return writer.Bytes();
}

PContainerNode photoDirectory() {
    PContainerNode ifd;
    ifd.AddNode(PDataNode("Make", QByteArray("Maker")));
    ifd.AddNode(PDataNode("ImageWidth", 640));
    ifd.AddNode(PDataNode("NoSuchTag", 1));
    ifd.AddNode(PDataNode("DateTime", QDateTime({2012, 3, 1}, {14, 5, 9})));
    ifd.AddNode(PDataNode("StripByteCounts", 5));
    PDataNode offsets("StripOffsets", 11);
    offsets.AddValue(22);
    ifd.AddNode(offsets);
    ifd.AddNode(PDataNode(thumbnailNodeName, QByteArray("jpeg")));
    PContainerNode exif = ifd.GetOrCreateContainer("EXIF");
    exif.AddNode(PDataNode("ExposureBiasValue", -0.5));
    exif.AddNode(PDataNode("FNumber", 2.8));
    exif.AddNode(PDataNode("UserComment", QString::fromUtf8("Grüße")));
    ifd.GetOrCreateContainer("Interoperability").AddNode(PDataNode("InteroperabilityIndex", "R98"));
    return ifd;
}

TEST(NodeTree, LookupsNeverFailAndNamesStayUnique) {
    PContainerNode root;
    root.GetOrCreateContainer("TMP").GetOrCreateContainer("Hints").AddNode(PDataNode("Make", 1));
    PContainerNode hints = root.FindContainer("/TMP//Hints");
    hints.AddNode(PDataNode("Model", 2));
    hints.AddNode(hints->dataNodes[0]);
    hints.GetDataNode("Make").SetAttribute("Id", "271");

    EXPECT_EQ(hints.DataNodeCount(), 2);
    EXPECT_EQ(hints.GetDataNode(1).Name(), "Make");
    EXPECT_EQ(hints.GetDataNode("Id", 271u).Name(), "Make");
    EXPECT_TRUE(root.FindContainer("TMP/Missing/Hints").IsEmpty());
    EXPECT_FALSE(hints.GetDataNode(2).GetValue().isValid());
}

TEST(NodeTree, ConvertsToMetaDataAndBack) {
    PContainerNode root = photoDirectory();
    for (const char* name : {"", "a//b"})
        root.GetOrCreateContainer(name).AddNode(PDataNode("Lost", 1));
    auto metaData = makeShared<MetaData>();
    NodeContainerToMetaData(metaData, root);
    EXPECT_EQ(metaData->GetValue("/", "StripOffsets"), (QVariantList{11, 22}));
    EXPECT_EQ(metaData->GetValue("/EXIF", "FNumber"), 2.8);

    PContainerNode back;
    MetaDataToNodeContainer(back, metaData);
    EXPECT_EQ(back.GetDataNode("StripOffsets").GetValue(1), 22);
    EXPECT_EQ(back.GetSubContainer("EXIF").DataNodeCount(), 3);
}

TEST(TagDirectories, SurviveWritingAndReading) {
    for (const quint16 byteOrder : {littleEndian, bigEndian}) {
        MemoryReadWrite file(byteOrder);
        file.WriteWord(byteOrder);
        file.WriteWord(42);
        file.WriteLong(8);
        std::vector<unsigned> patches;
        unsigned next = 0, offsets = 0, byteCounts = 0;
        EXPECT_EQ(TagsFileStruct::SaveTiffIfd(photoDirectory(), file, patches, next, offsets, byteCounts), 8u);
        EXPECT_EQ(next, 8 + 2 + 8 * ifdEntrySize);
        EXPECT_EQ(patches.size(), 8u);
        EXPECT_EQ(file.ReadArrayAt<quint32>(offsets, 2), (std::vector<quint32>{11, 22}));
        EXPECT_EQ(file.ReadArrayAt<quint32>(byteCounts, 1)[0], 5u);
        EXPECT_EQ(file.ReadArrayAt<quint32>(next - ifdFieldSize, 1)[0] % 2, 0u);

        const PContainerNode root = readTags(file.Bytes());
        const PContainerNode ifd = root.FindContainer("TMP/IFD0");
        EXPECT_EQ(ifd.GetDataNode(0).Name(), "ImageWidth");
        EXPECT_EQ(ifd.GetDataNode("Make").GetValue(), QByteArray("Maker"));
        EXPECT_EQ(ifd.GetDataNode("DateTime").GetValue(), QDateTime({2012, 3, 1}, {14, 5, 9}));
        EXPECT_EQ(ifd.GetDataNode(thumbnailNodeName).GetValue(), QByteArray("jpeg"));
        for (const PDataNode& node : std::vector(photoDirectory().GetSubContainer("EXIF")->dataNodes))
            EXPECT_EQ(root.GetSubContainer("EXIF").GetDataNode(node.Name()).GetValue(), node.GetValue());
    }
}

// A child written on its own joins its parent's values at a word boundary, its offsets moved to where it stands.
TEST(TagDirectories, AChildDirectoryIsLinkedAfterTheParentsValues) {
    PContainerNode exif("EXIF");
    exif.AddNode(PDataNode("ExposureTime", 0.01));
    const std::tuple<const char*, const char*, quint16> cases[] = {
        {"EXIF", "", TagId::ExifIfd},
        {"Interoperability", "EXIF", TagId::InteroperabilityIfd},
        {"Interoperability", "", 0},
        {"IPTC", "", 0},
    };
    for (const auto& [name, parent, id] : cases) {
        SCOPED_TRACE(name);
        MemoryReadWrite child(bigEndian), entries(bigEndian), data(bigEndian);
        std::vector<unsigned> childPatches, dataPatches;
        unsigned next = 0;
        ASSERT_EQ(TagsFileStruct::SaveTiffIfd(exif, child, childPatches, next), 1u);
        ASSERT_EQ(childPatches.size(), 1u);
        const QByteArray written = child.Bytes();
        entries.WriteWord(1);
        data.Write(QByteArray("odd\0\0", 5));
        const unsigned field =
            TagsFileStruct::WriteIfdTag(name, child, childPatches, entries, data, dataPatches, parent);
        if (id == 0) {
            EXPECT_EQ(field, 0u);
            EXPECT_EQ(entries.Size(), 2);
            EXPECT_EQ(data.Size(), 5);
            continue;
        }
        EXPECT_EQ(field, 10u);
        EXPECT_EQ(entries.Bytes().mid(2), directory({{id, FieldType::Long, 1, 6}}).mid(2, ifdEntrySize));
        EXPECT_EQ(data.Bytes().left(6), QByteArray("odd\0\0\0", 6));
        EXPECT_EQ(data.Size(), 6 + written.size());
        EXPECT_EQ(dataPatches, std::vector<unsigned>{6 + childPatches[0]});
        const quint32 before = qFromBigEndian<quint32>(written.constData() + childPatches[0]);
        EXPECT_EQ(data.ReadArrayAt<quint32>(dataPatches[0], 1)[0], before + 6);
        EXPECT_EQ(data.Bytes().mid(6, 2), written.left(2)) << "the child's entry count";
    }
}

TEST(TagDirectories, ADateAndTimeIsReadAsItStandsUpToItsZero) {
    const std::pair<QByteArray, bool> cases[] = {{"2012:03:01 14:05:09", true},
                                                 {QByteArray("2012:03:01 14:05:09\0:99", 23), true},
                                                 {" 2012:03:01 14:05:09", false},
                                                 {"2012:03:01 14:05:09 ", false}};
    for (const auto& [text, valid] : cases) {
        const QByteArray stored = text + '\0';
        const QByteArray file = header + directory({{306, FieldType::Ascii, quint32(stored.size()), 26}}) + stored;
        const QVariant read = readTags(file).FindContainer("TMP/IFD0").GetDataNode("DateTime").GetValue();
        EXPECT_EQ(read.toDateTime().isValid(), valid) << text.toStdString();
    }
}

/// Texts and bytes as a reader that keeps the whole field of a short value gives them back.
TEST(TagDirectories, TextsAndBytesAreWrittenAtTheirOwnLengthOnWordBoundaries) {
    using namespace Qt::Literals::StringLiterals;
    PContainerNode ifd("IFD0");
    ifd.AddNode(PDataNode("ImageDescription", "Odd text\0"_ba));
    ifd.AddNode(PDataNode("Make", "Maker\0\0\0"_ba));
    ifd.AddNode(PDataNode("Model", "AB\0\0"_ba));
    ifd.AddNode(PDataNode("YCbCrPositioning", 2));
    PContainerNode exif = ifd.GetOrCreateContainer("EXIF");
    exif.AddNode(PDataNode("ComponentsConfiguration", "\1\2\3"_ba));
    exif.AddNode(PDataNode("ImageUniqueID", "0123456789abcdef"_ba));
    PContainerNode gps = ifd.GetOrCreateContainer("GPS");
    gps.AddNode(PDataNode("GPSMapDatum", "WGS-84\0\0"_ba));
    gps.AddNode(PDataNode("GPSLatitudeRef", "N\0\0\0"_ba));
    gps.AddNode(PDataNode("GPSImgDirectionRef", "\0\0\0\0"_ba));
    gps.AddNode(PDataNode("GPSLongitudeRef", "W"_ba));
    gps.AddNode(PDataNode("GPSDateStamp", "2024:05:06"_ba));

    MemoryReadWrite file(bigEndian);
    file.Write(header);
    std::vector<unsigned> patches;
    unsigned next = 0;
    TagsFileStruct::SaveTiffIfd(ifd, file, patches, next);
    const PContainerNode root = readTags(file.Bytes());

    const std::tuple<const char*, const char*, unsigned> cases[] = {
        {"TMP/IFD0", "ImageDescription", 9},
        {"TMP/IFD0", "Make", 6},
        {"TMP/IFD0", "Model", 3},
        {"EXIF", "ComponentsConfiguration", 4},
        {"EXIF", "ImageUniqueID", 33},
        {"GPS", "GPSMapDatum", 7},
        {"GPS", "GPSLatitudeRef", 2},
        {"GPS", "GPSImgDirectionRef", 2},
        {"GPS", "GPSLongitudeRef", 2},
        {"GPS", "GPSDateStamp", 11},
    };
    for (const auto& [path, name, count] : cases) {
        const PDataNode node = root.FindContainer(path).GetDataNode(name);
        ASSERT_FALSE(node.IsEmpty()) << name;
        EXPECT_EQ(node.GetAttribute(TagAttribute::length).toUInt(), count) << name;
        if (const QVariant offset = node.GetAttribute(TagAttribute::offset); offset.isValid()) {
            EXPECT_EQ(offset.toUInt() % 2, 0u) << name;
        }
    }
    EXPECT_EQ(root.FindContainer("TMP/IFD0").GetDataNode("YCbCrPositioning").GetValue(), 2);
    EXPECT_EQ(root.FindContainer("EXIF").GetDataNode("ComponentsConfiguration").GetValue(), "\1\2\3\0"_ba);
}

// A node made for writing, of a type that no table row gives, is written as its type says.
TEST(TagDirectories, EntriesAreWrittenAtTheSizeAndInTheFormOfTheirTypeAndCount) {
    using enum FieldType;
    struct Case {
        FieldType type;
        quint32 count;
        QVariantList values;
        const char* field;     ///< In hex, big-endian.
        const char* outOfLine; ///< Empty for a value inside its field.
    };
    const Case cases[] = {
        {SByte, 3, {QByteArray("\x01\xFF\x7F")}, "01ff7f00", ""},
        {SByte, 6, {QByteArray("abc")}, "00000000", "616263000000"},
        {SShort, 2, {-2, 3}, "fffe0003", ""},
        {SShort, 3, {-1, 2, -32768}, "00000000", "ffff00028000"},
        {SLong, 1, {-5}, "fffffffb", ""},
        {Float, 1, {1.5}, "3fc00000", ""},
        {Float, 2, {0.25, -2.0}, "00000000", "3e800000c0000000"},
        {Double, 1, {0.1}, "00000000", "3fb999999999999a"},
        {Ascii, 6, {QByteArray("abc")}, "00000000", "616263000000"},
        {Undefined, 2, {QByteArray("abc")}, "61620000", ""},
        {Byte, 5, {QByteArray("\x01\x02")}, "00000000", "0102000000"},
        {Undefined, 3, {7, 8, 300}, "07082c00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.type)) + " x " + std::to_string(c.count));
        PDataNode node;
        node.SetName("Written");
        node.SetAttribute(TagAttribute::id, 4660);
        node.SetAttribute(TagAttribute::type, int(c.type));
        node.SetAttribute(TagAttribute::length, c.count);
        for (const QVariant& value : c.values)
            node.AddValue(value);
        MemoryReadWrite entries(bigEndian), data(bigEndian);
        const unsigned field = TagsFileStruct::WriteTag(node, entries, data);
        const QByteArray outOfLine = QByteArray::fromHex(c.outOfLine);
        EXPECT_EQ(field, outOfLine.isEmpty() ? 0u : 8u);
        const QByteArray head = QByteArray("1234") + QByteArray::number(int(c.type) + 0x10000, 16).right(4)
                                + QByteArray::number(c.count + 0x100000000ull, 16).right(8);
        EXPECT_EQ(entries.Bytes().toHex().toStdString(), (head + c.field).toStdString());
        EXPECT_EQ(data.Bytes().toHex().toStdString(), c.outOfLine);
    }
}

TEST(TagDirectories, ExifVersionIsWhatTheTagsNeedAndNeverOlderThanStated) {
    const std::tuple<QByteArray, const char*, QByteArray> cases[] = {
        {"0221", nullptr, "0221"},     {"0210", nullptr, "0220"},     {"", nullptr, "0220"},
        {"02x1", nullptr, "0220"},     {"0221", "LensModel", "0230"}, {"0220", "SensitivityType", "0230"},
        {"0232", "LensModel", "0232"},
    };
    for (const auto& [stated, tag, written] : cases) {
        auto metaData = makeShared<MetaData>();
        if (!stated.isEmpty())
            metaData.rw()->SetValue("/EXIF", "ExifVersion", stated);
        if (tag)
            metaData.rw()->SetValue("/EXIF", tag, QByteArray("x"));
        const PContainerNode exif = exifDirectory(metaData, {4, 3}, true);
        EXPECT_EQ(exif.GetDataNode("ExifVersion").GetValue().toByteArray(), written) << stated.data() << " " << tag;
    }
}

TEST(TagDirectories, EntriesAreReadByTheirType) {
    using enum FieldType;
    constexpr quint32 data = 8 + 6 + 8 * ifdEntrySize;
    const QByteArray file = header
                            + directory({{271, Ascii, 2, 0x41004344},
                                         {258, SShort, 2, 0xFFFE0003},
                                         {282, Rational, 2, data},
                                         {4660, Double, 1, data + 16},
                                         {TagId::Iptc, Long, 2, data + 24},
                                         {TagId::GpsIfd, Long, 1, data + 32},
                                         {315, Ascii, 4, 0x41004200},
                                         {TagId::XmlPacket, Byte, 4, 0x3c783e0a}})
                            + QByteArray::fromHex("0000000000000000 0000000500000000 3ff8000000000000 1c02190003616263")
                            + directory({{2, Long, 1, 7}});
    const PContainerNode root = readTags(file);
    const PContainerNode ifd = root.FindContainer("TMP/IFD0");
    EXPECT_EQ(ifd.GetDataNode("Make").GetValue(), QByteArray("A\0CD", 4));
    EXPECT_EQ(tagText(ifd.GetDataNode("Make").GetValue()), "A");
    EXPECT_EQ(ifd.GetDataNode("BitsPerSample")->values, (QVariantList{-2, 3}));
    EXPECT_EQ(ifd.GetDataNode("XResolution").GetValue(0), 0.0);
    EXPECT_TRUE(std::isinf(ifd.GetDataNode("XResolution").GetValue(1).toDouble()));
    EXPECT_EQ(ifd.GetDataNode("Unknown (4660)").GetValue(), 1.5);
    EXPECT_EQ(ifd.GetDataNode("Artist").GetValue(), QString("A"));
    EXPECT_EQ(root.GetSubContainer("IPTC").GetDataNode("Keywords").GetValue(), QString("abc"));
    EXPECT_EQ(root.GetSubContainer("GPS").GetDataNode("GPSLatitude").GetValue(), 7u);
    EXPECT_EQ(ifd.GetDataNode("XMLPacket").GetValue(), QByteArray("<x>\n"));
    EXPECT_EQ(root.GetSubContainer("XMP").GetDataNode("XMP").GetValue(), QByteArray("<x>\n"));
}

TEST(TagDirectories, LoopsAndHugeCountsLeaveAPartialTree) {
    using enum FieldType;
    const RawEntry width{256, Long, 1, 640};
    const PContainerNode loop = readTags(header + directory({width}, 26) + directory({}, 32) + directory({width}, 8));
    EXPECT_EQ(loop.GetSubContainer("TMP").SubContainerCount(), 2);
    EXPECT_FALSE(loop.FindContainer("TMP/IFD1").IsEmpty());

    for (const FieldType type : {Byte, SByte, Short, Long, Rational, Double, DateTime}) {
        const auto root = readTags(header + directory({width, {TagId::Iptc, type, 0xFFFFFFFF, 8}, {257, Long, 1, 1}}));
        EXPECT_EQ(root.FindContainer("TMP/IFD0").DataNodeCount(), 1);
    }
}

TEST(TagDirectories, NestingAndRepetitionAreBounded) {
    QByteArray nested = header;
    for (int i = 0; i < 50000; ++i)
        nested += directory({{TagId::SubIfds, FieldType::Long, 1, quint32(nested.size() + 18)}});
    int depth = 0;
    for (PContainerNode node = readTags(nested); !node.IsEmpty(); node = node.GetSubContainer(0))
        ++depth;
    EXPECT_LT(depth, 32);

    // Each of these claims the whole file.
    std::vector<RawEntry> entries;
    for (quint16 id = 1000; id < 21000; ++id)
        entries.push_back({id, FieldType::Short, 100000, 8});
    EXPECT_LT(readTags(header + directory(entries)).FindContainer("TMP/IFD0").DataNodeCount(), 100);
}

TEST(TagDirectories, MutatedFilesAreReadWithoutHarm) {
    MemoryReadWrite file(bigEndian);
    file.Write(header);
    std::vector<unsigned> patches;
    unsigned next = 0;
    TagsFileStruct::SaveTiffIfd(photoDirectory(), file, patches, next);
    std::mt19937 random(3);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = file.Bytes();
        for (int i = 0; i < 4; ++i)
            bytes[random() % bytes.size()] = char(random() % 2 ? random() : random() % 14);
        readTags(bytes.left(8 + random() % (2 * bytes.size())));
    }
}

TEST(TagText, CommentsKeepTheirCharacterCode) {
    EXPECT_EQ(encodeUserComment(QString("abc")), QByteArray("ASCII\0\0\0abc", 11));
    EXPECT_EQ(decodeUserComment(QByteArray("UNICODE\0H\0i\0!", 13)), QString("Hi"));
    EXPECT_EQ(decodeUserComment(QByteArray("UNICODE\0\xFE\xFF\0H\0\0\0x", 16)), QString("H"));
    const QByteArray undefined("\0\0\0\0\0\0\0\0abc", 11);
    EXPECT_EQ(encodeUserComment(decodeUserComment(undefined)), undefined);
}

TEST(TagText, ATimeInADaylightSavingGapKeepsItsClockReading) {
    const auto restore = qScopeGuard([zone = qgetenv("TZ")] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    EXPECT_EQ(formatTagDateTime(parseTagDateTime("2021:03:28 02:30:00")), "2021:03:28 02:30:00");
    EXPECT_FALSE(parseTagDateTime("    :  :     :  :  ").isValid());
}

TEST(Iptc, SurvivesReadingAndWriting) {
    const QByteArray block = QByteArray::fromHex("1c015a00031b2547 1c020000020004 1c02190002c3a4 1c0219000162")
                             + QByteArray::fromHex("1c02370008") + "20130507" + QByteArray::fromHex("1c023c000b")
                             + "143000+0000";
    PContainerNode root;
    EXPECT_TRUE(TagsFileStruct::ParseIPTC(root, QByteArray::fromHex("1c0301000178") + block));
    auto metaData = makeShared<MetaData>();
    NodeContainerToMetaData(metaData, root);
    EXPECT_EQ(metaData->GetValue("IPTC", "Keywords"), (QVariantList{QString::fromUtf8("ä"), "b"}));
    EXPECT_EQ(metaData->GetValue("IPTC", "DateCreated"), QDate(2013, 5, 7));
    EXPECT_EQ(metaData->GetValue("IPTC", "TimeCreated"), QTime(14, 30));
    EXPECT_EQ(TagsFileStruct::WriteIPTC(metaData), block);
}

TEST(Iptc, OddLengthsStayInStep) {
    PContainerNode root;
    EXPECT_TRUE(TagsFileStruct::ParseIPTC(root, QByteArray::fromHex("1c0200000400040000 1c025a00ff6162")));
    EXPECT_EQ(root.GetSubContainer("IPTC").GetDataNode("City").GetValue(), "ab");
    EXPECT_FALSE(TagsFileStruct::ParseIPTC(root, QByteArray::fromHex("1c025a800400")));
}

TEST(Rationals, AreSimpleAndNeverOverflow) {
    const std::pair<double, Rational> cases[] = {
        {0, {0, 1}},       {72, {72, 1}},   {2.8, {14, 5}},          {3.14159265358979, {355, 113}}, {-2.25, {-9, 4}},
        {0.004, {1, 250}}, {1e-12, {0, 1}}, {1e12, {2147483647, 1}}, {std::nan(""), {0, 1}},
    };
    for (const auto& [value, fraction] : cases)
        EXPECT_EQ(FloatToRational(value), fraction) << value;
    EXPECT_EQ(URational(-1.0), URational(0, 1));
    for (int i = 1; i < 200000; ++i)
        ASSERT_NEAR(double(Rational(i / 1e4)), i / 1e4, i * 1e-7);
}

} // namespace
