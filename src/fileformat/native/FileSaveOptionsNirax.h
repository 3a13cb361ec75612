// The options of one layered document save, and the snapshots that the format collects for it just before writing.
// They start from the user's settings and are stored there again when the record goes.
#pragma once

#include "fileformat/FileSaveOptionsBase.h"
#include "fileformat/native/NiraxRecords.h"

namespace Nirax::Document::FileFormat {

class FileSaveOptionsNirax : public FileSaveOptionsBase {
public:
    FileSaveOptionsNirax(const FileFormatBase* writer, ColorSpace space, ChannelType type, Caps imageCaps,
                         LostFeatures lostFeatures);
    ~FileSaveOptionsNirax() override { SaveOptions(); }

    /// Layers, transparency and the program's own information are always kept.
    void LoadOptions();
    void SaveOptions();

    ColorSpace colorSpace;
    quint16 bitsPerSample;
    std::vector<SnapshotStruct> snapshots;
    int currentSnapshot = 0;
    shared_ptr<MetaData> documentMetaData; ///< of the whole file; may be null
    eCodecType tileCodec = eCodecType::ZipPred;
    bool writeThumbnail = true;
};

} // namespace Nirax::Document::FileFormat
