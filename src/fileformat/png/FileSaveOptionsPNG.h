// The options of one PNG save. They start from the user's settings and are stored there again when the record goes.
#pragma once

#include "fileformat/FileSaveOptionsBase.h"
#include "fileformat/options/OptionKeys.h"

namespace Nirax::Document::FileFormat {

class FileSaveOptionsPNG : public FileSaveOptionsBase {
public:
    FileSaveOptionsPNG(const FileFormatBase* writer, ColorSpace space, ChannelType type, Caps imageCaps,
                       LostFeatures lostFeatures);
    ~FileSaveOptionsPNG() override { SaveOptions(); }

    void LoadOptions() { exchange(OptionKeys::Load); }
    void SaveOptions() { exchange(OptionKeys::Store); }

    /// The bits of a PNG colour type.
    enum ColorTypeBit : quint8 { HasPalette = 1, HasColor = 2, HasAlpha = 4 };

    /// Works out colorType from the colour space and from whether transparency is kept.
    void UpdateColorType();

    int bitDepth = 8;
    unsigned compression = 6; ///< The deflate level, 0 to 9.
    bool interlaced = false;
    bool resolution = true; ///< Whether the resolution is written.
    quint8 colorType = 0;   ///< For the panel; the writer works out its own.
    ColorSpace colorSpace;

private:
    void exchange(OptionKeys::Direction direction);
};

} // namespace Nirax::Document::FileFormat
