// The options of one layered-format save. They start from the user's settings and are stored there again when the
// record goes.
#pragma once

#include "fileformat/FileSaveOptionsBase.h"
#include "fileformat/psd/PsdLayers.h"

namespace Nirax::Document::FileFormat {

class FileSaveOptionsPSD : public FileSaveOptionsBase {
public:
    /// The version, 1 or 2, comes from the format that writes.
    FileSaveOptionsPSD(const FileFormatBase* writer, ColorSpace space, ChannelType type, Caps imageCaps,
                       LostFeatures lostFeatures);
    ~FileSaveOptionsPSD() override { SaveOptions(); }

    void LoadOptions();
    void SaveOptions();

    quint16 version = 1;
    ColorSpace colorSpace;
    quint16 bitsPerSample;
    /// The records of a layered document's current snapshot, bottom first; empty for a flat picture.
    std::vector<PSDLayerStruct> layers;
    std::set<quint32> selectedLayerIds;
};

} // namespace Nirax::Document::FileFormat
