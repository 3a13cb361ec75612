// The CRW entry of the format registry: Canon's CIFF raw files and the headerless files of some PowerShot cameras.
// Read only; every request builds its own CrwFileStruct.
#pragma once

#include "fileformat/raw/RawFormat.h"
#include "fileformat/raw/canon/CrwFileStruct.h"

namespace Nirax::Document::FileFormat {

class FileFormatCRW : public RawFormat<CrwFileStruct> {
public:
    const char* Extension() const override { return "crw"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Canon raw format(*.crw)");
    }
    eFileType FileFormatType() const override { return eFileType::CRW; }
    Caps BaseCaps() const override { return {}; }

protected:
    const char* className() const override { return "FileFormatCRW"; }
    /// "II" or "MM" with "HEAPCCDR" at byte 6, or one of the headerless sizes.
    bool isRawFile(QIODevice* device) const override;
    QByteArray formatName() const override { return "CRW"; }
    /// Only a failed LoadRawData() is logged.
    bool logsFailures(const char* operation) const override { return qstrcmp(operation, "LoadRawData") == 0; }

    void decode(CrwFileStruct& reader, PContainerNode& root, PixelPlane& mosaic, int factor,
                ProgressData* progress) const override;
    void develop(CrwFileStruct& reader, PContainerNode& root, PixelPlane& plane,
                 DevelopRequest& request) const override;
    /// Without a stored preview large enough, a thumbnail is developed from the raw data at half size.
    int thumbnailFactor(const CrwFileStruct&, unsigned) const override { return 2; }
    /// At half size a four-colour plane still holds one colour a site and is demosaiced; an RGB one is made of whole
    /// cells and has no Alpha.
    bool demosaicsReduced(const CrwFileStruct& reader) const override { return reader.FourColor; }
    bool developedThumbnailFailsQuietly() const override { return true; }
    bool previewFromRawData() const override { return true; }
    bool thumbnailFromRawData() const override { return true; }
    std::list<ISize> previewSizes(CrwFileStruct& reader, const PContainerNode& root) const override;
    bool loadPreview(CrwFileStruct& reader, const PContainerNode& root, PixelPlane& plane, unsigned size,
                     ProgressData* progress) const override;
};

} // namespace Nirax::Document::FileFormat
