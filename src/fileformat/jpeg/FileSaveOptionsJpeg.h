// The options of one JPEG save. They start from the user's settings and are stored there again when the record goes.
#pragma once

#include "fileformat/FileSaveOptionsBase.h"
#include "fileformat/options/OptionKeys.h"

namespace Nirax::Document::FileFormat {

class FileSaveOptionsJpeg : public FileSaveOptionsBase {
public:
    FileSaveOptionsJpeg(const FileFormatBase* writer, ColorSpace space, ChannelType type, Caps imageCaps,
                        LostFeatures lostFeatures);
    ~FileSaveOptionsJpeg() override { SaveOptions(); }

    void LoadOptions() { exchange(OptionKeys::Load); }
    void SaveOptions() { exchange(OptionKeys::Store); }

    /// The values are the JPEG library's codes for the colour space of its input.
    enum class ColorKind { Gray = 1, RGB = 2, CMYK = 4 };

    unsigned quality = 90; ///< 0 to 100.
    ColorKind colorKind = ColorKind::RGB;

private:
    void exchange(OptionKeys::Direction direction);
};

} // namespace Nirax::Document::FileFormat
