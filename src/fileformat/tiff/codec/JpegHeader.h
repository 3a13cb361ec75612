// The tables and the frame under which JPEG data in a TIFF file are decoded. Both stay in force from chunk to chunk
// until a segment replaces them. Whatever cannot be right, or is not sequential Huffman data, throws "Damaged file!".
#pragma once

#include "base/Geometry.h"
#include "fileformat/codec/HuffmanTree.h"
#include "fileformat/tiff/TiffDirectory.h"
#include "fileformat/tiff/codec/JpegBlocks.h"

#include <map>
#include <optional>

namespace Nirax::Document::FileFormat {
class BaseReadWrite;
}

namespace Nirax::Document::FileFormat::Codecs::JpegCoding {

class Header {
public:
    /// The numbers of a component's tables.
    struct Selectors {
        int quantisation = 0;
        int dc = 0;
        int ac = 0;
    };

    /// Starts from the directory's layout, with no tables.
    explicit Header(const TiffDirectory& image);

    /// Reads the tables of a stream of segments, such as the tag "JPEGTables". True when it ends with an end of image.
    bool ReadTables(BaseReadWrite& stream);

    // The old style's table i at an offset in the file, which they advance past it. Component i takes it.
    void ReadDQTable(BaseReadWrite& file, int i, quint64& offset);
    void ReadDCTable(BaseReadWrite& file, int i, quint64& offset);
    void ReadACTable(BaseReadWrite& file, int i, quint64& offset);

    /// Reads up to the coded data of the chunk at the current position, which may have no header at all.
    void ReadJpegHeader(BaseReadWrite& file);

    /// Whether the first three components are luma and chroma.
    bool isTransformed() const;

    ISize blocksInMcu;
    int rows; ///< The most that a chunk may hold.
    int restartInterval = 0;
    std::vector<Selectors> components;
    std::map<int, QuantisationTable> quantisationTables;
    std::map<int, HuffmanTree> dcTables;
    std::map<int, HuffmanTree> acTables;

private:
    class Segment;

    template <class Read>
    void readOldStyleTable(BaseReadWrite& file, int i, quint64& offset, int Selectors::*selector, Read read);
    void readTables(uchar marker, Segment& segment);
    void readHuffmanTable(Segment& segment, bool ac, int number);
    void readQuantisationTable(Segment& segment, bool wide, int number);
    void readFrame(Segment& segment);
    void readScan(Segment& segment);
    void readApplicationData(uchar marker, const QByteArray& data);

    int m_width;
    int m_bits;
    bool m_photometricIsRgb;

    // What the present chunk says about its colours.
    bool m_jfif = false;
    std::optional<uchar> m_transform;
    QByteArray m_identifiers;
};

} // namespace Nirax::Document::FileFormat::Codecs::JpegCoding
