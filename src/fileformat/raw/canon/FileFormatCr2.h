// The CR2 entry of the format registry: Canon's TIFF-based raw files. Read only; every request builds its own
// Cr2FileStruct.
#pragma once

#include "fileformat/raw/RawFormat.h"
#include "fileformat/raw/canon/Cr2FileStruct.h"

namespace Nirax::Document::FileFormat {

class FileFormatCr2 : public RawFormat<Cr2FileStruct> {
public:
    const char* Extension() const override { return "cr2"; }
    const char* SupportedExtensions() const override {
        return QT_TRANSLATE_NOOP("FileFormat", "Canon raw format(*.cr2)");
    }
    eFileType FileFormatType() const override { return eFileType::Cr2; }

protected:
    const char* className() const override { return "FileFormatCr2"; }
    /// "II", 42 and "CR" version 2.0 at byte 8. Big-endian files are not CR2.
    bool isRawFile(QIODevice* device) const override;
    QByteArray formatName() const override { return "CR2"; }

    void decode(Cr2FileStruct& reader, PContainerNode& root, PixelPlane& mosaic, int factor,
                ProgressData* progress) const override;
    void develop(Cr2FileStruct& reader, PContainerNode& root, PixelPlane& plane,
                 DevelopRequest& request) const override;
    DevelopWeights weights(const Cr2FileStruct& reader) const override;
    /// The depth comes from the header of the raw data, which a file may lack.
    bool factsComplete(const Cr2FileStruct& reader) const override { return reader.BitsPerSample != 0; }
    RawFileFacts fileFacts(const Cr2FileStruct& reader, const PContainerNode& root) const override;
    std::list<ISize> previewSizes(Cr2FileStruct& reader, const PContainerNode& root) const override;
    /// A load's preview is a reduced-resolution picture of the file; one that cannot be read gives none.
    bool loadPlanePreview(Cr2FileStruct& reader, const PContainerNode& root, PixelPlane& plane) const override;
    bool loadPreview(Cr2FileStruct& reader, const PContainerNode& root, PixelPlane& plane, unsigned size,
                     ProgressData* progress) const override;
};

} // namespace Nirax::Document::FileFormat
