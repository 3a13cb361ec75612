// The options of one BMP save. They start from the user's settings and are stored there again when the record goes.
#pragma once

#include "fileformat/FileSaveOptionsBase.h"
#include "fileformat/options/OptionKeys.h"

namespace Nirax::Document::FileFormat {

class FileSaveOptionsBMP : public FileSaveOptionsBase {
public:
    FileSaveOptionsBMP(const FileFormatBase* writer, ColorSpace space, ChannelType type, Caps imageCaps,
                       LostFeatures lostFeatures);
    ~FileSaveOptionsBMP() override { SaveOptions(); }

    void LoadOptions() { exchange(OptionKeys::Load); }
    void SaveOptions() { exchange(OptionKeys::Store); }

    /// Works out bitsPerPixel from the colour space and from whether transparency is kept.
    void UpdateBitsPerPixel();

    int bitsPerPixel = 0;
    bool compress = false; ///< Run-length coding, which excludes `flipped`.
    bool flipped = false;  ///< The top row is stored first.
    bool compressAllowed = false;
    ColorSpace colorSpace;

private:
    void exchange(OptionKeys::Direction direction);
};

} // namespace Nirax::Document::FileFormat
