// Reads TIFF-structured data (TIFF files, Exif blocks, most camera raw files) into the node tree, one data node an
// entry, and writes containers of that tree as directories. One thread.
#pragma once

#include "base/Geometry.h"
#include "fileformat/BaseReadWrite.h"
#include "fileformat/NodeTree.h"
#include "fileformat/tags/TagTypes.h"
#include "fileformat/tags/WritableTags.h"

#include <functional>
#include <list>
#include <set>

namespace Nirax::Document::FileFormat {

class TagsFileStruct : public BaseReadWrite {
public:
    /// The offsets of the directories read so far, before any base is added.
    using Visited = std::set<unsigned>;

    using BaseReadWrite::BaseReadWrite;

    /// Reads the byte-order word at the start of the device, adopts the order and returns the word.
    quint16 ReadFormat();

    /// Fills "TMP/IFD0" and its siblings, "EXIF", "GPS" and "IPTC". False only when the header cannot be read: damaged
    /// directories leave a partial tree.
    virtual bool ReadMetaData(PContainerNode root);
    /// The same tree, for a reader below a format that adds its own steps to ReadMetaData() that this one must skip.
    bool ReadTagTree(PContainerNode root);

    // The walks leave the position as they found it. An error ends a walk with false, and keeps what was read.

    /// Walks a chain of directories, whose offsets are relative to `base`, into children of `parent`. Those of a chain
    /// named "IFD" are numbered; those of any other merge into one container.
    bool ReadIFD(PContainerNode root, PContainerNode parent, unsigned offset, const QByteArray& name, Visited& visited,
                 unsigned base);
    bool ReadEXIF(PContainerNode root, unsigned offset, Visited& visited);
    bool ReadGPS(PContainerNode root, unsigned offset, Visited& visited);
    bool ReadNiraxIFD(PContainerNode ifd, unsigned offset, Visited& visited);

    /// Reads the entry at the current position into an empty node: its attributes and values, but no name.
    void GetTiffTag(PDataNode node, unsigned base);

    /// One of the images that a file holds.
    struct ImageData_t {
        unsigned pageNumber = 0;
        QByteArray path; ///< Of its directory in the tree.
        unsigned width = 0;
        unsigned height = 0;
        unsigned compression = 0;
        unsigned kind = 0;   ///< Bits of ImageKind.
        unsigned offset = 0; ///< Of its JPEG stream if it is one, else of its directory.
    };

    /// The images of the tree that was read from this file: pages in their order, then reduced images, and within a
    /// kind the larger first.
    std::vector<ImageData_t> GetImageDataList(const PContainerNode& root);

    // The same for the images that are of one of the kinds.
    std::list<QByteArray> GetListOfImages(const PContainerNode& root, unsigned kindMask);
    std::list<ISize> GetSizesOfImages(const PContainerNode& root, unsigned kindMask);

    // Hooks for the camera raw readers. The walk puts its position back after each.
    virtual void ReadMakerNote(PContainerNode root, unsigned offset, unsigned length, Visited* visited);
    virtual void ReadDNGPrivateData(PContainerNode ifd, unsigned offset);

    // These name a node by its "Id". The main table also decodes texts, dates and the user's comment.
    virtual void SetDescription(PDataNode node);
    virtual void SetMakerNoteDescription(PDataNode node);
    void SetNiraxDescription(PDataNode node);
    static void SetGPSDescription(PDataNode node);
    static void SetDNGDescription(PDataNode node);
    static void SetIPTCDescription(PDataNode node);

    /// Reads IPTC-IIM datasets into the child "IPTC". False when a read error stopped it.
    static bool ParseIPTC(PContainerNode container, const QByteArray& block);

    /// Stores the packet as the node "XMP" of the child "XMP".
    static bool ParseXMP(PContainerNode container, const void* packet, unsigned length);

    /// The "IPTC" section as IPTC-IIM datasets; empty when there are none.
    static QByteArray WriteIPTC(const shared_ptr<MetaData>& metadata);

    /// Gives `target` the name of `source`, and the "Id", "Type", "Length" and values with which the tag of that name
    /// in the table is written; a date and time becomes its text. False when the table has no such tag.
    static bool ValueToTag(const PDataNode& source, PDataNode& target, TagTable table);

    /// Appends the entry of a node that ValueToTag() filled to `entries`, and its value to `data`, at the next word
    /// boundary, when the value does not fit the entry. Returns the position in `entries` of the field that then holds
    /// the value's position in `data`, and 0 for a value in its entry.
    static unsigned WriteTag(const PDataNode& node, BaseReadWrite& entries, BaseReadWrite& data);

    /// Links a child directory that was written on its own into `child`, with the positions of its offsets in
    /// `childPatches`: appends to `entries` the entry that points at it, and to `data`, at the next word boundary, the
    /// child, its offsets moved by where it now stands and their positions added to `dataPatches`. The name picks the
    /// pointer: "EXIF", "GPS", "SubIFD...", and "Interoperability" under a parent named "EXIF". Returns the position
    /// of the entry's field in `entries`, and 0, leaving the child out, for any other name.
    static unsigned WriteIfdTag(const QByteArray& name, BaseReadWrite& child, const std::vector<unsigned>& childPatches,
                                BaseReadWrite& entries, BaseReadWrite& data, std::vector<unsigned>& dataPatches,
                                const QByteArray& parentName = {});

    /// Appends the container to `out`, whose end the caller has made even, as one directory with its values and its
    /// children "EXIF", "GPS" and "SubIFD...". Nodes whose names have no writable tag are left out. The positions of
    /// all offsets written are added to `patches`, and `next` gets that of the link to the next directory. Returns the
    /// number of entries; with none, nothing is written.
    static unsigned SaveTiffIfd(const PContainerNode& ifd, BaseReadWrite& out, std::vector<unsigned>& patches,
                                unsigned& next);

    /// Also tells where the values of the strip or tile offsets and byte counts stand, for filling them in later.
    static unsigned SaveTiffIfd(const PContainerNode& ifd, BaseReadWrite& out, std::vector<unsigned>& patches,
                                unsigned& next, unsigned& offsetsPosition, unsigned& byteCountsPosition);

private:
    enum class Follow { Chain, FirstOnly };

    /// Gets the offset of a directory that has entries and their number, with the position at the first of them.
    using DirectoryReader = std::function<void(unsigned offset, int entries)>;

    bool walk(unsigned offset, unsigned base, Visited& visited, Follow follow, const DirectoryReader& readDirectory);
    PDataNode readEntry(unsigned base);
    bool followSubDirectories(const PDataNode& entry, const PContainerNode& root, const PContainerNode& directory,
                              int& subIfdCount, Visited& visited, unsigned base);
    bool followImagePointer(const PDataNode& entry, const PContainerNode& root, const PContainerNode& directory,
                            Visited& visited, unsigned base);
    void followMakerNote(const PDataNode& entry, const PContainerNode& root, Visited& visited);
    void readThumbnail(PContainerNode directory, quint64 offset, quint32 length);

    void readValues(PDataNode& node, FieldType type, quint64 count, const QByteArray& field, unsigned base);
    QByteArray readPointed(quint64 position, quint64 length);
    void spend(quint64 memory);

    int m_depth = 0;
    quint64 m_memorySpent = 0;
};

/// The IPTC id, record x 65536 + dataset, under which the entry is written; false for a name that has none.
bool GetIPTCId(const MetaDataSection::Entry& entry, unsigned& id);

} // namespace Nirax::Document::FileFormat
