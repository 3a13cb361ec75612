// The Samsung raw entry of the format registry: read only. Every request builds its own SrwFileStruct.
#pragma once

#include "fileformat/raw/RawFormat.h"
#include "fileformat/raw/srw/SrwFileStruct.h"

namespace Nirax::Document::FileFormat {

class FileFormatSRW : public RawFormat<SrwFileStruct> {
public:
    const char* Extension() const override { return "srw"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Samsung raw format(*.srw)");
    }
    eFileType FileFormatType() const override { return eFileType::SRW; }
    Caps BaseCaps() const override { return {}; }

protected:
    const char* className() const override { return "FileFormatSRW"; }
    /// A TIFF header whose first directory's Make starts "SAMSUNG" and whose Exif directory has a maker note.
    bool isRawFile(QIODevice* device) const override;
    QByteArray formatName() const override { return "SRW"; }

    void decode(SrwFileStruct& reader, PContainerNode& root, PixelPlane& mosaic, int factor,
                ProgressData* progress) const override;
    void develop(SrwFileStruct& reader, PContainerNode& root, PixelPlane& plane,
                 DevelopRequest& request) const override;
    bool imageFacts(SrwFileStruct& reader, ImageInfoStruct& info) const override { return reader.GetImageInfo(info); }
    RawFileFacts fileFacts(const SrwFileStruct& reader, const PContainerNode& root) const override;
    std::list<ISize> previewSizes(SrwFileStruct& reader, const PContainerNode& root) const override;
    bool loadPreview(SrwFileStruct& reader, const PContainerNode& root, PixelPlane& plane, unsigned size,
                     ProgressData* progress) const override;
};

} // namespace Nirax::Document::FileFormat
