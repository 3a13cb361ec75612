// Files put together by hand from the format's tables, without the program's writer: the older layout that earlier
// writers made, and damaged files.
#include "../FormatFixture.h"
#include "document/AdjustLayer.h"
#include "document/ArtisticLayer.h"
#include "document/LayerCombiner.h"
#include "document/LayerGroup.h"
#include "document/RasterLayer.h"
#include "document/Selection.h"
#include "document/adjustments/LevelsCurves.h"
#include "fileformat/native/FileFormatNirax.h"
#include "fileformat/native/NiraxFileStruct.h"

#include <QBuffer>
#include <QCoreApplication>

#include <zlib.h>

#include <gtest/gtest.h>

using namespace Nirax;
using namespace Nirax::Test;

namespace {

QByteArray u8(int v) {
    return QByteArray(1, char(v));
}
QByteArray u16(quint32 v) {
    return u8(int(v & 0xff)) + u8(int(v >> 8 & 0xff));
}
QByteArray u32(quint32 v) {
    return u16(v & 0xffff) + u16(v >> 16);
}
QByteArray f32(float v) {
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    return u32(bits);
}
QByteArray f64(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    return u32(quint32(bits)) + u32(quint32(bits >> 32));
}
QByteArray text(const QString& s) {
    QByteArray out;
    for (const QChar c : s)
        out += u16(c.unicode());
    return out + u16(0);
}
QByteArray zlibbed(const QByteArray& raw) {
    uLongf length = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(length), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(raw.constData()),
              uLong(raw.size()), Z_DEFAULT_COMPRESSION);
    out.truncate(qsizetype(length));
    return out;
}

/// A block: its header, its sub-blocks, and the tag table that lists them.
struct Block {
    QByteArray header;
    std::vector<std::pair<unsigned, QByteArray>> children = {};

    Block& add(unsigned tag, const QByteArray& bytes) {
        children.emplace_back(tag, bytes);
        return *this;
    }
    QByteArray bytes() const {
        QByteArray out = header, table;
        for (const auto& [tag, block] : children) {
            out += block;
            table += u32(tag) + u32(quint32(block.size()));
        }
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(table.constData()), uInt(table.size())));
        return out + table + u32(crc) + u32(quint32(table.size() + 4));
    }
};

const QByteArray signature("Nirax\r\n\0", 8);

QByteArray file(quint16 index, const Block& top) {
    Block whole = top;
    whole.header = u16(index);
    return signature + whole.bytes();
}

/// Channel records: the older layout has no kind byte, and is uniform when it ends right after the value.
QByteArray oldUniform(int width, int height, int value) {
    return u32(width) + u32(height) + u8(0xFF) + u8(value);
}
QByteArray oldTiled(int width, int height, std::vector<int> tiles) {
    QByteArray out = u32(width) + u32(height) + u8(0xFF);
    for (const int tile : tiles)
        out += u8(tile);
    return out;
}
QByteArray tiled(int width, int height, int type, std::vector<int> tiles) {
    QByteArray out = u32(width) + u32(height) + u8(type) + u8(0);
    for (const int tile : tiles)
        out += u8(tile);
    return out;
}

QByteArray plane(quint32 mask, std::vector<std::pair<unsigned, QByteArray>> channels) {
    Block block{u32(mask)};
    for (auto& [tag, bytes] : channels)
        block.add(tag, bytes);
    return block.bytes();
}

constexpr quint32 redGreenBlue = 1u << 2 | 1u << 3 | 1u << 4;
constexpr quint32 alphaBit = 1u << 13;

QByteArray layerHeader(unsigned id, const QString& name, bool active, unsigned mode = 2, float opacity = 1) {
    QByteArray out = u32(id) + text(name) + u32(1) + u32(0);
    for (int i = 0; i < 4; ++i)
        out += u32(0);
    out += u32(redGreenBlue | alphaBit) + u32(mode) + f32(opacity);
    for (const int level : {0, 0, 255, 255, 0, 0, 255, 255})
        out += u8(level);
    return out + u8(active ? 1 : 0);
}

QByteArray color(float r, float g, float b) {
    return u8(14) + u8(2) + f32(r) + f32(g) + f32(b);
}

QByteArray selection(const QString& name) {
    return Block{text(name) + u32(0) + u32(0) + u32(0) + u32(0) + u32(0) + u32(8) + u32(8)}
        .add(2, oldUniform(8, 8, 200))
        .bytes();
}

/// One tile of 8-bit samples, in a store without a codec byte: the stream's own zip with its marker byte.
QByteArray oldTileStore() {
    QByteArray samples(4097, '\0');
    for (int i = 0; i < 4096; ++i)
        samples[i + 1] = char(i % 251);
    const QByteArray coded = zlibbed(samples);
    return u16(quint32(coded.size())) + coded;
}

/// What an earlier writer made: channel records, masks and the tile store in their older layouts, the active
/// selection as an id, an adjustment of which only the kind is stored, and no resolution.
QByteArray oldLayoutFile() {
    const QByteArray raster =
        Block{layerHeader(7, "Old raster", true)}
            .add(5, oldUniform(16, 16, 128))
            // Of one tile, the record would be as long as a uniform one, and be taken for it.
            .add(0x800002, plane(1u << 2 | alphaBit, {{2, oldTiled(65, 64, {0, 0})}, {2, oldUniform(65, 64, 255)}}))
            .bytes();
    const QByteArray adjust = Block{layerHeader(8, "Levels", false) + u32(1)}.bytes();
    const QByteArray artistic = Block{layerHeader(9, "Art", false) + u32(0) + f32(1) + f32(0) + f32(1) + f32(0.5f)
                                      + color(1, 1, 1) + color(0.8f, 0.8f, 0.8f)}
                                    .add(9, plane(redGreenBlue | alphaBit, {{2, oldUniform(4, 4, 9)},
                                                                            {2, oldUniform(4, 4, 9)},
                                                                            {2, oldUniform(4, 4, 9)},
                                                                            {2, oldUniform(4, 4, 0)}}))
                                    .add(10, oldUniform(4, 4, 1))
                                    .add(11, oldUniform(4, 4, 2))
                                    .bytes();
    const QByteArray root =
        Block{layerHeader(0, "", false, 1)}.add(0x80000C, artistic).add(0x80000A, adjust).add(0x800007, raster).bytes();
    const QByteArray snapshot =
        Block{text("Old") + u32(64) + u32(64) + u32(redGreenBlue | alphaBit) + u8(0xFF) + u32(2)}
            .add(0x800006, root)
            .add(0x80000E, selection("A"))
            .add(0x80000E, selection("B"))
            .bytes();
    const QByteArray composite =
        plane(redGreenBlue, {{2, oldUniform(2, 2, 10)}, {2, oldUniform(2, 2, 20)}, {2, oldUniform(2, 2, 30)}});
    return file(5, Block{}.add(0x800001, composite).add(0x80000D, snapshot).add(13, oldTileStore()));
}

class NiraxFiles : public FormatTest {
protected:
    bool loadData(const QByteArray& bytes, snapshots_t& snapshots) {
        MemoryDevice device(bytes);
        return native.LoadData(&device.buffer, "nirax", snapshots, nullptr);
    }
    bool loadFlat(const QByteArray& bytes, PixelPlane& plane) {
        MemoryDevice device(bytes);
        shared_ptr<MetaData> meta(new MetaData);
        return native.LoadPlane(&device.buffer, "nirax", plane, meta, nullptr);
    }
    std::string error() const { return native.LastError().toStdString(); }

    FileFormatManager native{true, false, false, false, false};
};

TEST_F(NiraxFiles, AFileOfTheOlderLayoutLoadsAndTellsWhatItLost) {
    const QByteArray bytes = oldLayoutFile();
    snapshots_t snapshots;
    ASSERT_TRUE(loadData(bytes, snapshots)) << error();
    ASSERT_EQ(snapshots.list.size(), 1u);
    EXPECT_EQ(snapshots.active, -1); // the stored index names no snapshot: the last one is current
    const DocumentData& document = *snapshots.list[0].document;
    EXPECT_EQ(snapshots.list[0].name, "Old");
    const auto& children = document.Root()->GetChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->Name(), "Old raster");
    EXPECT_EQ(children[1]->Name(), "Levels");
    EXPECT_EQ(children[2]->Name(), "Art");

    const auto* raster = dynamic_cast<const RasterLayer*>(children[0].get());
    ASSERT_TRUE(raster && raster->Plane() && raster->Mask());
    EXPECT_EQ(sampleAt<uchar>(*raster->Plane(), Channel::Red, 5, 1), uchar((64 + 5) % 251));
    EXPECT_EQ(sampleAt<uchar>(*raster->Plane(), Channel::Red, 64, 1), uchar(64 % 251));
    EXPECT_EQ(sampleAt<uchar>(*raster->Plane(), Channel::Alpha, 5, 1), 255);
    EXPECT_EQ(sampleAt<uchar>(*raster->Mask(), 3, 3), 128);
    EXPECT_EQ(document.GetActiveLayers().ids, std::vector<unsigned>{raster->Id()});

    const auto* adjust = dynamic_cast<const AdjustLayer*>(children[1].get());
    // Only the kind was stored: the levels come back with their defaults, and the loss is told.
    ASSERT_TRUE(adjust && adjust->GetAdjustment());
    EXPECT_EQ(adjust->GetAdjustment()->Type(), Adjustment::eType::Levels);
    EXPECT_TRUE(static_cast<const Adjustment_Levels&>(*adjust->GetAdjustment()).Params().empty());
    EXPECT_TRUE(native.LastWarning().contains("default parameters")) << native.LastWarning().toStdString();

    const auto* art = dynamic_cast<const ArtisticLayer*>(children[2].get());
    ASSERT_TRUE(art && art->DataHolder() && art->DataHolder()->paintExtra);
    EXPECT_EQ(sampleAt<uchar>(*art->DataHolder()->paintExtra, 1, 1), 2);
    EXPECT_FALSE(art->DataHolder()->texture);

    ASSERT_EQ(document.GetSelections().size(), 2u);
    EXPECT_EQ(document.GetSelection(document.ActiveSelection(), false)->Name(), "B");
    EXPECT_EQ(document.GetMetaData()->GetValue("/STD", "XResolution").toDouble(), 72.0);

    PixelPlane flat;
    ASSERT_TRUE(loadFlat(bytes, flat)) << error();
    EXPECT_EQ(sampleAt<uchar>(flat, Channel::Green, 1, 1), 20);
    EXPECT_FALSE(flat.hasChannel(Channel::Alpha)); // the composite as stored; only its layer is made opaque
}

/// The snapshot of the older file, with one layer record in place of its tree, and a thumbnail where one is given.
QByteArray withRoot(const QByteArray& root, const QByteArray& store = oldTileStore(), unsigned storeTag = 13,
                    const QByteArray& thumbnail = {}, quint32 compositeWidth = 2) {
    const QByteArray snapshot = Block{text("") + u32(64) + u32(64) + u32(redGreenBlue | alphaBit) + u8(0xFF) + u32(0)}
                                    .add(0x800006, root)
                                    .bytes();
    Block top;
    top.add(0x800001, plane(redGreenBlue, {{2, oldUniform(int(compositeWidth), 2, 10)},
                                           {2, oldUniform(int(compositeWidth), 2, 20)},
                                           {2, oldUniform(int(compositeWidth), 2, 30)}}));
    if (!thumbnail.isEmpty())
        top.add(0x800003, thumbnail);
    return file(0, top.add(0x80000D, snapshot).add(storeTag, store));
}

QByteArray rootWith(const QByteArray& raster) {
    return Block{layerHeader(0, "", false, 1)}.add(0x800007, raster).bytes();
}

/// A file whose one raster layer has a plane of that mask, holding one channel record.
QByteArray rasterWithMask(quint32 mask) {
    return withRoot(
        rootWith(Block{layerHeader(1, "r", false)}.add(0x800002, plane(mask, {{2, oldUniform(8, 8, 7)}})).bytes()));
}

QByteArray nested(int depth) {
    QByteArray group = Block{layerHeader(1, "deepest", false)}.bytes();
    for (int level = 0; level < depth; ++level)
        group = Block{layerHeader(1, "group", false)}.add(0x800006, group).bytes();
    return Block{layerHeader(0, "", false, 1)}.add(0x800006, group).bytes();
}

TEST_F(NiraxFiles, DamagedFilesFailWithAMessage) {
    const QByteArray sound = oldLayoutFile();
    QByteArray lastZero = sound;
    lastZero[7] = 1;
    QByteArray flippedSize = sound;
    flippedSize[flippedSize.size() - 14] = char(flippedSize[flippedSize.size() - 14] ^ 0x40);
    QByteArray hugeTable = sound;
    hugeTable.replace(hugeTable.size() - 4, 4, u32(0x7FFFFFF0));

    const QByteArray mixedTypes = withRoot(rootWith(
        Block{layerHeader(1, "r", false)}
            .add(0x800002, plane(1u << 2 | 1u << 3, {{25, tiled(64, 64, 0xFF, {0})}, {25, tiled(64, 64, 0xFE, {0})}}))
            .bytes()));
    const QByteArray unequalChannels = withRoot(
        rootWith(Block{layerHeader(1, "r", false)}
                     .add(0x800002, plane(1u << 2 | 1u << 3, {{2, oldUniform(8, 8, 1)}, {2, oldUniform(9, 8, 1)}}))
                     .bytes()));
    const QByteArray hugeChannel =
        withRoot(rootWith(Block{layerHeader(1, "r", false)}
                              .add(0x800002, plane(1u << 2, {{25, tiled(200000, 200000, 0xFF, {0})}}))
                              .bytes()));
    // The offset follows the id, the name "r", the state and the locks.
    QByteArray farHeader = layerHeader(1, "r", false);
    farHeader.replace(16, 4, u32(0x80000000));
    const QByteArray farLayer =
        withRoot(rootWith(Block{farHeader}.add(0x800002, plane(1u << 2, {{25, tiled(64, 64, 0xFF, {0})}})).bytes()));
    const QByteArray rasterWithoutPlane = withRoot(rootWith(Block{layerHeader(1, "r", false)}.bytes()));
    const QByteArray storeNumberBeyond = withRoot(rootWith(
        Block{layerHeader(1, "r", false)}.add(0x800002, plane(1u << 2, {{25, tiled(64, 64, 0xFF, {5})}})).bytes()));
    // The store ends right after the length word of a uniform tile: its value would lie beyond it.
    const QByteArray uniformTileCut = withRoot(
        rootWith(
            Block{layerHeader(1, "r", false)}.add(0x800002, plane(1u << 2, {{25, tiled(64, 64, 0xFF, {0})}})).bytes()),
        u16(1));

    // The group is made before its mask is read: under the leak checker this shows that it is not lost.
    const QByteArray groupMask =
        withRoot(Block{layerHeader(0, "", false, 1)}
                     .add(0x800006, Block{layerHeader(1, "g", false)}.add(26, tiled(200000, 200000, 0xFF, {0})).bytes())
                     .bytes());

    QByteArray textFields = u32(0) + u32(0) + f32(0);
    for (const double value : {1.0, 1.0, 0.0, 0.0, 72.0, 72.0})
        textFields += f64(value);
    const QByteArray hugeText =
        withRoot(Block{layerHeader(0, "", false, 1)}
                     .add(0x800009,
                          Block{layerHeader(1, "t", false) + textFields + u8(1)}.add(7, u32(0x7FFFFFF0) + "xx").bytes())
                     .bytes());
    QByteArray hugeBox = textFields;
    hugeBox.replace(0, 8, u32(1 << 30) + u32(1 << 30));
    const QByteArray textBox = withRoot(Block{layerHeader(0, "", false, 1)}
                                            .add(0x800009, Block{layerHeader(1, "t", false) + hugeBox + u8(1)}.bytes())
                                            .bytes());

    // Adjustment parameters out of their ranges, or counts larger than any record holds.
    const auto adjusted = [](unsigned code, const QByteArray& parameters) {
        return withRoot(Block{layerHeader(0, "", false, 1)}
                            .add(0x80000A, Block{layerHeader(1, "a", false) + u32(code)}.add(31, parameters).bytes())
                            .bytes());
    };
    const QByteArray levelsGamma = adjusted(1, u32(1) + u32(2) + f32(0) + f32(1) + f32(0) + f32(0) + f32(1));
    const QByteArray levelsChannel = adjusted(1, u32(1) + u32(99) + f32(0) + f32(1) + f32(1) + f32(0) + f32(1));
    const QByteArray levelsCount = adjusted(1, u32(0xFFFFFFFF));
    const QByteArray curvePoints = adjusted(2, u32(1) + u32(2) + u8(1) + u32(0x40000000) + f32(0) + f32(0));
    const QByteArray curveSamples = adjusted(2, u32(1) + u32(2) + u8(0) + u32(0) + u32(0x40000000));
    const QByteArray curveNaN =
        adjusted(2, u32(1) + u32(2) + u8(1) + u32(2) + f32(0) + f32(std::nanf("")) + f32(1) + f32(1) + u32(0));
    const QByteArray thresholdRange = adjusted(7, u32(101));
    const QByteArray posterizeStep = adjusted(8, u32(0) + u32(2));
    const QByteArray truncatedHue = adjusted(5, f32(0) + f32(0) + f32(0) + f32(0));

    const struct {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"levels gamma of zero", levelsGamma, "Damaged file!"},
        {"levels of no channel", levelsChannel, "Damaged file!"},
        {"levels count", levelsCount, "Damaged file!"},
        {"curve point count", curvePoints, "Damaged file!"},
        {"curve sample count", curveSamples, "Damaged file!"},
        {"curve point not a number", curveNaN, "Damaged file!"},
        {"threshold above 100", thresholdRange, "Damaged file!"},
        {"posterize step of zero", posterizeStep, "Damaged file!"},
        {"hue record cut short", truncatedHue, "Read beyond of file!"},
        {"signature", lastZero, "Not a picture"},
        {"table entry", flippedSize, "CRC error!"},
        {"table length", hugeTable, "Damaged file!"},
        {"one tile in two sample types", mixedTypes, "Damaged file!"},
        {"channels of two sizes", unequalChannels, "Damaged file!"},
        {"channel larger than its record", hugeChannel, "Damaged file!"},
        {"raster layer without pixels", rasterWithoutPlane, "Damaged file!"},
        {"layer offset beyond any canvas", farLayer, "Damaged file!"},
        {"tile beyond the store", storeNumberBeyond, "Read error!"},
        {"uniform tile cut at the end of the store", uniformTileCut, "Read beyond of file!"},
        {"plane mask of id 0", rasterWithMask(1u | 1u << 2), "Damaged file!"},
        {"plane mask of no channel id", rasterWithMask(1u << 25), "Damaged file!"},
        {"plane mask of more than 24 channels", rasterWithMask(0xFFFFFFFEu), "Damaged file!"},
        {"groups nested too deep", withRoot(nested(200)), "Damaged file!"},
        {"group mask larger than its record", groupMask, "Damaged file!"},
        {"text longer than its block could hold", hugeText, "Damaged file!"},
        {"text box larger than any canvas", textBox, "Damaged file!"},
        {"no snapshot", file(0, Block{}.add(0x800001, plane(1u << 2, {{2, oldUniform(2, 2, 1)}}))), "Damaged file!"},
    };
    for (const auto& test : cases) {
        snapshots_t snapshots;
        EXPECT_FALSE(loadData(test.bytes, snapshots)) << test.name;
        EXPECT_EQ(error(), QCoreApplication::translate("FileFormat", test.error).toStdString()) << test.name;
        EXPECT_TRUE(snapshots.list.empty()) << test.name;
    }
    // A file without snapshots has no facts to tell; one without a composite is still a document.
    const FileFormatNirax format;
    MemoryDevice empty(file(0, Block{}.add(0x800001, plane(1u << 2, {{2, oldUniform(2, 2, 1)}}))));
    shared_ptr<MetaData> meta(new MetaData);
    EXPECT_FALSE(format.LoadMetaInfo(&empty.buffer, meta));
    const QByteArray noComposite =
        file(0, Block{}.add(0x80000D, Block{text("") + u32(4) + u32(4) + u32(1u << 1) + u8(0xFF) + u32(0)}
                                          .add(0x800006, Block{layerHeader(0, "", false, 1)}.bytes())
                                          .bytes()));
    PixelPlane flat;
    EXPECT_FALSE(loadFlat(noComposite, flat));
    EXPECT_EQ(error(), "Damaged file!");
    snapshots_t snapshots;
    EXPECT_TRUE(loadData(noComposite, snapshots)) << error();
}

TEST_F(NiraxFiles, MaskBitsAboveTheLastChannelIdArePassedOver) {
    snapshots_t snapshots;
    ASSERT_TRUE(loadData(rasterWithMask(1u << 2 | 0xFE000000u), snapshots)) << error();
    const auto& children = snapshots.list[0].document->Root()->GetChildren();
    ASSERT_EQ(children.size(), 1u);
    const auto* raster = dynamic_cast<const RasterLayer*>(children[0].get());
    ASSERT_TRUE(raster && raster->Plane());
    EXPECT_EQ(raster->Plane()->channelSet(ChannelFilter::Color), ChannelSet{Channel::Red});
    EXPECT_EQ(sampleAt<uchar>(*raster->Plane(), Channel::Red, 3, 3), 7);
}

/// A whole JPEG stream of an RGB picture in one colour.
QByteArray jpegOf(ISize size, uchar value) {
    PixelPlane picture(ChannelSet{Channel::Red, Channel::Green, Channel::Blue}, ChannelType::UInt8, size);
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
        picture.channelWriteOnly(channel)->fillRect(picture.rect(), &value);
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    Document::FileFormat::NiraxFileStruct(&device).WriteJpegImage(picture);
    return device.data();
}

TEST_F(NiraxFiles, AStoredThumbnailOfAnySizeIsDecodedUnlessItsStreamCannotHoldIt) {
    // A frame header claiming 65000 by 65000 pixels for a stream of a few hundred bytes.
    QByteArray claimsTooMuch = jpegOf({8, 8}, 90);
    const qsizetype frame = claimsTooMuch.indexOf(QByteArray::fromHex("ffc0"));
    ASSERT_GT(frame, 0);
    claimsTooMuch.replace(frame + 5, 4, QByteArray::fromHex("fde8fde8"));
    const struct {
        const char* name;
        QByteArray jpeg;
        QSize thumbnail;
    } cases[] = {
        {"wider than any writer of the format makes", jpegOf({5120, 1280}, 90), {256, 64}},
        {"taller", jpegOf({640, 5120}, 90), {32, 256}},
        {"larger than its stream", claimsTooMuch, {0, 0}},
    };
    const FileFormatNirax format;
    for (const auto& test : cases) {
        MemoryDevice device(withRoot(Block{layerHeader(0, "", false, 1)}.bytes(), oldTileStore(), 13, test.jpeg));
        QImage image;
        const bool loaded = format.LoadThumbnail(&device.buffer, image, 256, nullptr);
        EXPECT_EQ(loaded, !test.thumbnail.isEmpty()) << test.name;
        EXPECT_EQ(image.size(), test.thumbnail) << test.name;
        if (!loaded)
            EXPECT_EQ(format.LastError(), QCoreApplication::translate("FileFormat", "Damaged file!")) << test.name;
        else
            EXPECT_NEAR(qRed(image.pixel(10, 10)), 90, 2) << test.name;
    }
}

// Above the stored thumbnail's size the composite is decoded, and the snapshot it belongs to is read as a flat load
// reads it: a damaged metadata block fails both.
TEST_F(NiraxFiles, ACompositeThumbnailFailsWithTheSnapshotsDamagedMetadata) {
    const auto withMetaData = [](const QByteArray& metaData) {
        Block snapshot{text("") + u32(64) + u32(64) + u32(redGreenBlue | alphaBit) + u8(0xFF) + u32(0)};
        if (!metaData.isEmpty())
            snapshot.add(0x800004, metaData);
        snapshot.add(0x800006, Block{layerHeader(0, "", false, 1)}.bytes());
        const QByteArray composite = plane(
            redGreenBlue, {{2, oldUniform(300, 2, 10)}, {2, oldUniform(300, 2, 20)}, {2, oldUniform(300, 2, 30)}});
        return file(0, Block{}.add(0x800001, composite).add(0x80000D, snapshot.bytes()).add(13, oldTileStore()));
    };
    const struct {
        const char* name;
        QByteArray metaData;
        QSize thumbnail;
    } cases[] = {
        {"no metadata", {}, {300, 2}},
        {"damaged metadata", QByteArray("\x01\x02\x03\x04\x05\x06", 6), {0, 0}},
    };
    const FileFormatNirax format;
    for (const auto& test : cases) {
        const QByteArray bytes = withMetaData(test.metaData);
        MemoryDevice device(bytes);
        QImage image;
        EXPECT_EQ(format.LoadThumbnail(&device.buffer, image, 300, nullptr), !test.thumbnail.isEmpty()) << test.name;
        EXPECT_EQ(image.size(), test.thumbnail) << test.name;
        PixelPlane flat;
        EXPECT_EQ(loadFlat(bytes, flat), !test.thumbnail.isEmpty()) << test.name;
        if (test.thumbnail.isEmpty()) {
            EXPECT_EQ(format.LastError(), QCoreApplication::translate("FileFormat", "Damaged file!")) << test.name;
        }
    }
}

// The sizes are read from the records as stored, and nothing is made of them: no side is too large to be listed.
TEST_F(NiraxFiles, ThumbnailSizesListTheCompositeAsStored) {
    const FileFormatNirax format;
    for (const auto& [stored, listed] : {std::pair(300000u, 300000), {300001u, 300001}, {0x90000000u, INT_MAX}}) {
        MemoryDevice device(withRoot(Block{layerHeader(0, "", false, 1)}.bytes(), oldTileStore(), 13, {}, stored));
        EXPECT_EQ(format.GetThumbnailSizes(&device.buffer), std::list<ISize>{ISize(listed, 2)}) << stored;
    }
}

TEST_F(NiraxFiles, AStoredOpacityIsClampedAsTheCombinerClampsIt) {
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float stored, read;
    } cases[] = {{0.25f, 0.25f}, {-infinity, 0}, {infinity, 1}, {-0.5f, 0}, {7, 1}, {std::nanf(""), 0}};
    for (const auto& c : cases) {
        const QByteArray bytes = withRoot(Block{layerHeader(0, "", false, 1)}
                                              .add(0x800006, Block{layerHeader(1, "g", false, 1, c.stored)}.bytes())
                                              .bytes());
        snapshots_t snapshots;
        ASSERT_TRUE(loadData(bytes, snapshots)) << error();
        const auto& children = snapshots.list[0].document->Root()->GetChildren();
        ASSERT_EQ(children.size(), 1u);
        ASSERT_TRUE(children[0]->Combiner());
        EXPECT_EQ(children[0]->Combiner()->OpacityCoeff(), c.read) << c.stored;
    }
}

TEST_F(NiraxFiles, EveryCutAndManyFlippedBytesFailCleanly) {
    const QByteArray sound = oldLayoutFile();
    std::mt19937 random(7);
    for (qsizetype cut = 0; cut < sound.size(); cut += 3) {
        snapshots_t snapshots;
        PixelPlane flat;
        EXPECT_FALSE(loadData(sound.left(cut), snapshots)) << cut;
        EXPECT_FALSE(error().empty()) << cut;
        EXPECT_FALSE(loadFlat(sound.left(cut), flat)) << cut;
        EXPECT_FALSE(error().empty()) << cut;
    }
    for (int round = 0; round < 400; ++round) {
        QByteArray damaged = sound;
        const auto at = qsizetype(random() % quint32(damaged.size() - 8)) + 8;
        damaged[at] = char(damaged[at] ^ char(1 << (random() % 8)));
        snapshots_t snapshots;
        PixelPlane flat;
        if (!loadData(damaged, snapshots)) {
            EXPECT_FALSE(error().empty()) << at;
        }
        if (!loadFlat(damaged, flat)) {
            EXPECT_FALSE(error().empty()) << at;
        }
    }
}

} // namespace
