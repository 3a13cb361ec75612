// The layered document file: a signature, the index of the current snapshot, and blocks, each framed by the tag table
// of its parent, which ends the parent and lists the sizes of its sub-blocks in order. NiraxFileStruct writes a whole
// file; BlockFileStruct is a bounded window through which every block is read. All windows of one load work on one
// stream and so share one position: a reader that comes back to a window after another has read seeks first.
#pragma once

#include "document/adjustments/LevelsCurves.h"
#include "fileformat/BaseReadWrite.h"
#include "fileformat/FormatTypes.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/native/NiraxRecords.h"

#include <QFont>
#include <QImage>

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

namespace Nirax::Document {
class DocumentData;
struct snapshots_t;
struct ActiveLayers;
} // namespace Nirax::Document

namespace Nirax::Document::FileFormat {

class PContainerNode;
struct LayerLoad;

/// Block tags, unique only among the sub-blocks of one parent.
namespace NiraxTag {
enum : unsigned {
    Composite = 0x800001,
    LayerPlane = 0x800002,
    Thumbnail = 0x800003,
    SnapshotMetaData = 0x800004,
    MetaSection = 0x800005,
    Selection = 0x80000E,
    Snapshot = 0x80000D,
    DocumentMetaData = 0x80000F,
    Effects = 0x800010,
    Tiles = 30,
    TilesOld = 13,
    Channel = 25,
    ChannelOld = 2,
    Profile = 3,
    MetaValue = 4,
    Mask = 26,
    MaskOld = 5,
    Html = 7,
    Font = 8,
    ArtisticSource = 9,
    ArtisticA = 27,
    ArtisticB = 28,
    ArtisticC = 29,
    AdjustmentParameters = 31,
    ArtisticAOld = 10,
    ArtisticBOld = 11,
    ArtisticCOld = 12,
};
} // namespace NiraxTag

using TagList = std::vector<std::pair<unsigned, qint64>>;

class NiraxFileStruct : public BaseReadWrite {
public:
    static constexpr char signature[9] = "Nirax\r\n";

    explicit NiraxFileStruct(QIODevice* device);

    qint64 WriteSignature();
    bool ReadSignature();

    // Primitives; each returns the bytes written.
    qint64 WriteTagsTable(const TagList& entries);
    qint64 WritePackedLong(quint32 value) { return WritePackedLongLong(value); }
    qint64 WritePackedLongLong(quint64 value);
    qint64 WriteText(const QString& text);
    qint64 WriteTextBlock(const QString& text);
    qint64 WriteByteArray(const QByteArray& bytes);
    qint64 WriteChannelSet(const DataStorage::ChannelSet& channels);

    // Pixels: channel records register their tiles, which WriteTiles() stores once each at the end.
    qint64 WritePixelPlane(const PixelPlane& plane);
    qint64 WriteImage(const PixelPlane& plane) { return WritePixelPlane(plane); }
    qint64 WriteDataChannel(const DataChannel& channel);
    qint64 WriteMonotoneDataChannel(const DataChannel& channel);
    qint64 WriteTiles(eCodecType codec, ProgressData* progress);
    bool HasTiles() const { return !m_tiles.empty(); }

    // Snapshots and what they hold.
    qint64 WriteSnapshot(const SnapshotStruct& snapshot, bool keepStandardMetadata, bool keepProfile);
    qint64 WriteProfile(const SmartPtr<cProfile>& profile);
    qint64 WriteThumbnail(const PixelPlane& plane);
    /// The plane as a complete JPEG file of the JPEG format's own, without its profile; 0 for an empty plane. No block
    /// of the layout holds one.
    qint64 WriteJpegImage(const PixelPlane& plane);
    qint64 WriteLayer(const PNiraxLayerStruct& record);
    qint64 WriteLayerHeader(const NiraxLayerStruct& record);
    qint64 WriteFont(const QFont& font);
    qint64 WriteLayerEffects(const std::vector<shared_ptr<LayerEffect>>& effects);
    qint64 WriteAdjustment(const Adjustment& adjustment);
    qint64 WriteEffect(const LayerEffect& effect);
    qint64 WriteColor(const DataStorage::ColorExchange& color);
    qint64 WriteSelection(const shared_ptr<Selection>& selection);
    qint64 WriteMetaData(const shared_ptr<MetaData>& metaData, bool keepStandardMetadata);
    qint64 WriteMetaDataSection(const MetaDataSection& section);
    qint64 WriteMetaDataValue(const MetaDataSection::Entry& entry);

private:
    qint64 writeKindHeader(const NiraxLayerStruct& record);

    struct RegisteredTile {
        DataChannel holder; ///< one tile, shared with the channel it came from
    };
    std::unordered_map<const DataStorage::TileDescriptor*, int> m_tileNumbers;
    std::vector<RegisteredTile> m_tiles;
};

/// One entry of a tag table: the sub-block's tag, and where it lies after the parent's header.
struct TableElement {
    unsigned tag = 0;
    qint64 offset = 0;
    qint64 size = 0;
};
using Table = std::vector<TableElement>;

class BlockFileStruct;

/// A side as a file stores it, for reporting: only what an int cannot hold is held at its greatest.
inline int storedSide(quint32 stored) {
    return int(std::min<quint32>(stored, std::numeric_limits<int>::max()));
}

/// The reading side of the tile store: where each stored tile lies, and the tiles already decoded, which later
/// channels share.
class TilesDump {
public:
    TilesDump() = default;
    TilesDump(const BlockFileStruct& store, bool withCodecByte);

    /// Makes tile `tileIndex` of the channel the stored tile.
    void ReadTile(DataChannel& channel, int tileIndex, quint64 storeNumber);

private:
    std::shared_ptr<BlockFileStruct> m_store;
    std::shared_ptr<Codecs::BaseCodec> m_codec;
    std::vector<qint64> m_positions;
    std::map<quint64, DataChannel> m_read; ///< each holding the one decoded tile
};

/// A window from `start` to `start + length` of the file stream. Typed reads beyond it throw "Read beyond of file!".
class BlockFileStruct {
public:
    /// The deepest nesting of blocks that a file may have.
    static constexpr int maximumDepth = 64;
    /// The bytes of a short deflate stream beyond its ratio: the header, the block codes and the check sum.
    static constexpr qint64 deflateFraming = 64;

    BlockFileStruct(NiraxFileStruct& io, qint64 start, qint64 length);
    /// A sub-block of this window; the offset counts from this window's start.
    BlockFileStruct Open(qint64 offset, qint64 length) const;
    BlockFileStruct Open(const TableElement& entry, qint64 contentStart) const {
        return Open(contentStart + entry.offset, entry.size);
    }

    qint64 Size() const { return m_length; }
    qint64 Position() const { return m_io->Position() - m_start; }
    bool Seek(qint64 position);
    qint64 Left() const { return std::max<qint64>(m_length - Position(), 0); }
    /// Whether the rest of the window, deflated at the densest, could hold `bytes` decoded bytes: a longer count is
    /// damage, refused before anything is allocated for it.
    bool CouldHold(qint64 bytes) const { return bytes <= Left() * Expansion::deflate + deflateFraming; }
    NiraxFileStruct& Stream() const { return *m_io; }

    uchar GetChar() { return read<uchar>(); }
    quint16 ReadWord() { return read<quint16>(); }
    quint32 ReadLong() { return read<quint32>(); }
    quint64 ReadLongLong() { return read<quint64>(); }
    float ReadFloat() { return read<float>(); }
    double ReadDouble() { return read<double>(); }
    qint32 ReadInt() { return qint32(read<quint32>()); }

    Table ReadTable();
    quint32 ReadPackedLong();
    quint64 ReadPackedLongLong();
    QString ReadText();
    QString ReadTextBlock();
    QByteArray ReadByteArray();
    DataStorage::ChannelSet ReadChannelSet();

    // Pixels.
    /// Returns the position right after the record's own bytes.
    qint64 ReadDataChannel(TilesDump& dump, DataChannel& channel, ProgressData* progress, bool oldLayout = false);
    void ReadPixelPlane(TilesDump& dump, PixelPlane& plane, ProgressData* progress);
    ISize GetPixelPlaneSize();

    // Snapshots, thumbnails and image facts.
    void ReadSnapshot(TilesDump& dump, snapshots_t& snapshots, ProgressData* progress, QStringList& losses);
    void ReadSnapshot(TilesDump& dump, SmartPtr<cProfile>& profile, shared_ptr<MetaData>& metaData);
    bool ReadSnapshotInfo(ImageInfoStruct& info);
    bool ReadProfile(SmartPtr<cProfile>& profile);
    void ReadThumbnail(QImage& image, int limit);
    ISize GetThumbnailSize();

    // Layers.
    void ReadLayer(unsigned kind, TilesDump& dump, DocumentData& document, ActiveLayers& active, unsigned parent,
                   ProgressData* progress, QStringList& losses);
    QFont ReadFont();
    void ReadLayerEffects(std::vector<shared_ptr<LayerEffect>>& effects);
    /// Reads the parameters of `adjustment`'s kind; values outside their ranges are damage.
    void ReadAdjustment(Adjustment& adjustment);
    shared_ptr<LayerEffect> ReadEffect(unsigned tag);
    void ReadColor(DataStorage::ColorExchange& color);

    // Selections and metadata.
    void ReadSelection(TilesDump& dump, Selection& selection);
    bool ReadMetaData(TilesDump& dump, shared_ptr<MetaData>& metaData);

    template <FileElement T>
    T read() {
        require(Position() + qint64(sizeof(T)) <= m_length && Position() >= 0,
                QT_TRANSLATE_NOOP("FileFormat", "Read beyond of file!"));
        return m_io->ReadValue<T>();
    }

private:
    NiraxLayerStruct readLayerHeader();
    void readLayerExtras(Layer& layer, const Table& table, qint64 contentStart, TilesDump& dump, bool effects,
                         ProgressData* progress, double maskShare, bool oldMask = true);
    // One for each kind of layer record. A group is added before its children, each under the one before.
    void readGroupLayer(const LayerLoad& load);
    void readRasterLayer(const LayerLoad& load);
    void readTextLayer(const LayerLoad& load);
    void readAdjustLayer(const LayerLoad& load);
    void readArtisticLayer(const LayerLoad& load);
    // The parameters of adjustments.
    /// A count of channels, each followed by what `readOne` reads into its entry of the parameters.
    template <class Params, class ReadOne>
    Params readPerChannel(const ReadOne& readOne);
    /// A finite value from `low` to `high`.
    float readWithin(float low, float high);
    DataStorage::LevelsParams readLevels();
    DataStorage::CurvesParams readCurves();
    bool readMetaDataSection(TilesDump& dump, PContainerNode parent);
    bool readMetaDataValue(TilesDump& dump, PContainerNode parent);

    NiraxFileStruct* m_io;
    qint64 m_start;
    qint64 m_length;
    int m_depth = 0;
};

/// The first entry with the tag, or else the first with the older tag; null when there is neither.
const TableElement* findEntry(const Table& table, unsigned tag, unsigned oldTag = 0);

/// Gives a picture without transparency an opaque Alpha, so that it is shown and not taken for an invisible layer.
void addOpaqueAlpha(PixelPlane& plane);

/// Throws "Damaged file!" unless the condition holds.
void requireSound(bool condition);

} // namespace Nirax::Document::FileFormat
