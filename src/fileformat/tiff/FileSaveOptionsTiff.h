// The options of one TIFF save. They start from the user's settings and are stored there again when the record goes.
#pragma once

#include "fileformat/ByteOrder.h"
#include "fileformat/FileSaveOptionsBase.h"
#include "fileformat/options/OptionKeys.h"
#include "fileformat/tiff/TiffDirectory.h"

namespace Nirax::Document::FileFormat {

class FileSaveOptionsTiff : public FileSaveOptionsBase {
public:
    enum Division : unsigned { Whole, Strips, Tiles };

    FileSaveOptionsTiff(const FileFormatBase* writer, ColorSpace space, ChannelType type, const ISize& size,
                        Caps imageCaps, LostFeatures lostFeatures);
    ~FileSaveOptionsTiff() override { SaveOptions(); }

    void LoadOptions();
    void SaveOptions();

    /// JPEG takes only 8-bit pictures that are saved without transparency.
    bool AllowsCompression(quint16 code) const;

    /// One that is not allowed gives none. JPEG also makes the samples interleaved and the strips whole rows of blocks.
    void SetCompression(quint16 code);
    void SetRowsPerStrip(unsigned rows);

    unsigned quality = 100;
    quint16 compression = TiffCompression::None;
    quint16 planar = TIFFPlanarConfiguration::Chunky;
    ColorSpace colorSpace;
    quint16 byteOrder = littleEndian;

    // These follow from the picture's size.
    Division division = Whole;
    unsigned tileWidth = 64;
    unsigned tileHeight = 64;
    unsigned rowsPerStrip = 20;
    bool wholeAllowed;
    quint16 bitsPerSample;
    unsigned minRowsPerStrip = 1;
    unsigned maxRowsPerStrip;
    bool stripsAllowed;

private:
    void exchange(OptionKeys& keys);
};

} // namespace Nirax::Document::FileFormat
