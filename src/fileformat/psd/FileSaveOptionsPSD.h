// The options of one layered-format save. They start from the user's settings and are stored there again when the
// record goes.
#pragma once

#include "fileformat/FileSaveOptionsBase.h"
#include "fileformat/psd/PsdLayers.h"

namespace Nirax::Document::FileFormat {

class FileSaveOptionsPSD : public FileSaveOptionsBase {
public:
    /// `version` is 1 for the plain format and 2 for the large one.
    FileSaveOptionsPSD(const FileFormatBase* writer, ColorSpace space, ChannelType type, Caps imageCaps,
                       LostFeatures lostFeatures, quint16 version);
    ~FileSaveOptionsPSD() override { SaveOptions(); }

    void LoadOptions();
    void SaveOptions();

    quint16 version;
    ColorSpace colorSpace;
    quint16 bitsPerSample;
    /// The records of a layered document's current snapshot, bottom first; empty for a flat picture.
    std::vector<PSDLayerStruct> layers;
    std::set<quint32> activeLayerIndices;
};

} // namespace Nirax::Document::FileFormat
